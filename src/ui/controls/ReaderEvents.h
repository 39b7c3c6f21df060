// What a screen reader is told beyond what Qt tells by itself, and what it is
// spared. A reader handles events one by one: thousands of steps of a
// progress bar, or names given to controls of windows nobody has seen, keep
// it from speaking at all.
#pragma once

class QAccessibleEvent;
class QAccessibleInterface;

// False for an event no reader needs: a progress bar's value that stays in the
// same tenth of its range as the value last told, or that of a bar in a window
// the reader is not in, or a change of the name or description of a control
// whose window was never shown.
bool ReaderNeedsEvent(QAccessibleEvent& Event);

// A list, tree or table taking the focus: its current item, which the reader
// should hear instead of the bare view (nullptr for any other event).
QAccessibleInterface* FocusedItemOf(QAccessibleEvent& Event);
