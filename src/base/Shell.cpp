// The installed shell and the forwarding routines.
#include "base/Shell.h"

#include <iostream>

namespace {

class TQuietShell : public TShell {
public:
    int ShowMessage(uint8_t, int, bool, const std::string& Heading, const std::string& Text,
                    uint16_t Buttons) override {
        std::cerr << Heading << ": " << Text << '\n';
        // Yes/no questions are answered yes rather than OK, so a caller that tests for mrYes sees
        // the affirmative answer.
        if (Buttons == mbsYesNo || Buttons == mbsYesNoCancel)
            return mrYes;
        return mrOk;
    }
};

TQuietShell QuietShell;
// The shell in use until SetShell is called; it is never null.
TShell* CurrentShell = &QuietShell;

} // namespace

void TShell::ShowPlainMessage(const std::string& Text) { std::cerr << Text << '\n'; }

TShell& Shell() { return *CurrentShell; }

// Passing null puts the quiet default back, so Shell() never dereferences null.
void SetShell(TShell* NewShell) { CurrentShell = NewShell ? NewShell : &QuietShell; }

int ShowMsgDlg(uint8_t Kind, int Height, bool ColouredHeading, const std::string& Heading,
               const std::string& Text, uint16_t Buttons) {
    return Shell().ShowMessage(Kind, Height, ColouredHeading, Heading, Text, Buttons);
}

// These go to whichever shell is installed; the quiet default ignores them, since TQuietShell
// overrides none of the progress methods.
void InitCaption(const std::string& Text) { Shell().SetLoadCaption(Text); }
void InitProgressMax(int Value) { Shell().SetProgressMax(Value); }
void InitProgressPos(int Value) { Shell().SetProgressPos(Value); }
