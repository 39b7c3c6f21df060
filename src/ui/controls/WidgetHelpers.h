// Helper routines for list boxes, trees and focus that need widgets (the tree
// path helpers work on any tree through controls/TreeHelpers.h).
#pragma once

class QCheckBox;
class QColor;
class QLineEdit;
class QListWidget;
class QTreeView;
class QWidget;

// Selects the first entry of List that begins with the text of Edit
// (letters a-z compared without case); with no such entry, or an empty
// text, the selection stays as it is.
void ListTypeAhead(QLineEdit* Edit, QListWidget* List);
// Gives Control the focus only if it is showing and its window is visible.
void SafeFocus(QWidget* Control);
void ScrollTreeToTop(QTreeView* Tree);
// Escape anywhere in Window closes it, as it does a dialog.
void CloseOnEscape(QWidget* Window);
// A check box on a black window: white caption, and a white box whose tick
// is black, so a ticked box never looks like a disabled one; a white frame
// marks it when it has the keyboard's focus.
void StyleDarkCheckBox(QCheckBox* Box);
// Text of W (and of its children that keep its palette) in C: window text
// and the text of edits and lists alike.
void SetTextColour(QWidget* W, const QColor& C);
// Contrast ratio of two colours as readability guidelines measure it (1 to
// 21; 4.5 and above reads well as ordinary text).
double ContrastRatio(const QColor& A, const QColor& B);
