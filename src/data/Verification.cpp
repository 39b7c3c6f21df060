// The verification registry, its run over every module, the one failure
// message and the program's self-check.
#include "data/Verification.h"

#include "base/MsgDlgTypes.h"
#include "base/ProgramState.h"
#include "base/Shell.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"

// Filled by AddModule, run in registration order by VerifyAll, and emptied by ResetVerification.
TVerificationManager VerificationManager;
// Makes VerificationFailed show its dialog only once; ResetVerification clears it.
bool VerificationHasFailed = false;

namespace {
// The bool exists only so that ResetVerification is registered with the data layer's state reset
// during static initialisation.
[[maybe_unused]] const bool VerificationRegistered = RegisterStateReset(
    TStateLayer::Data, "VerificationManager, VerificationHasFailed", ResetVerification);
} // namespace

namespace {

constexpr int ModulePauseMs = 400;

const char* const FailureText =
    "Severe Software Error:  Verification Failed\r\n\r\n"
    "One or more of the Program/Data Files have failed Validation.\r\n\r\n"
    "This problem could be caused by any of the following:-\r\n\r\n"
    "1) This Software may have been Tampered with.\r\n"
    "2) Faulty Installation or Files Deleted\r\n"
    "3) Your computer may be infected with a Virus\r\n\r\n"
    "Recommendation:-\r\n\r\n"
    "Re-install this Software again.";

} // namespace

// A null module is ignored. The same module added twice is kept twice and verified twice.
void TVerificationManager::AddModule(TVerifiableObject* Module) {
    if (Module)
        FModules.push_back(Module);
}

void TVerificationManager::Clear() {
    FModules.clear();
}

std::vector<std::string> TVerificationManager::ModuleNames() const {
    std::vector<std::string> Names;
    Names.reserve(FModules.size());
    for (TVerifiableObject* Module : FModules)
        Names.push_back(Module->GetModuleName());
    return Names;
}

void TVerificationManager::VerifyAll(TVerifyView& View) {
    View.FillModuleList(ModuleNames());
    View.SetButtonsEnabled(false);
    View.Repaint();

    // By index: a module's Verify may register further modules.
    bool LastPassed = false;
    // Count is taken before the loop, so modules registered during the run are not verified in
    // this pass. The size check keeps the index valid if the list shrinks while a module runs.
    const size_t Count = FModules.size();
    for (size_t i = 0; i < Count && i < FModules.size(); ++i) {
        LastPassed = FModules[i]->Verify();
        Shell().Pause(ModulePauseMs);
        // The tick index matches the position in the name list shown at the start.
        if (LastPassed)
            View.TickModule(static_cast<int>(i));
    }
    // Only the last module decides; a failing one has normally ended the
    // program through VerificationFailed already.
    if (Count > 0 && LastPassed)
        View.SetStatus("Verification Complete - Passed.");

    if (View.AutoClose())
        View.CloseWindow();
    else
        View.SetButtonsEnabled(true);
}

// Later calls return at once, so a second failure raises no second dialog and no second Terminate.
void VerificationFailed() {
    if (VerificationHasFailed)
        return;
    ShowMsgDlg(mkCritical, MsgHeightLarge, true,
               TxTranslate("TVerification", "Verification Failed!"), FailureText, mbsOK);
    VerificationHasFailed = true;
    Shell().Terminate();
}

void ResetVerification() {
    VerificationManager.Clear();
    VerificationHasFailed = false;
}

// Shows the fingerprint in the shell's verify status before returning it.
std::string FingerprintForVerify(const std::string& FileName, int64_t Skip) {
    std::string Fingerprint = FileFingerprint(FileName, Skip);
    Shell().SetVerifyStatus(Fingerprint);
    return Fingerprint;
}

namespace {

// The template is accepted only if it has 41 printable ASCII characters and exactly one '%', and
// that '%' starts "%d". A "%%" or a lone '%' fails.
bool KeyTemplateIsWellFormed(const std::string& Template) {
    if (Template.size() != 41)
        return false;
    size_t Percents = 0;
    for (unsigned char C : Template) {
        if (C < 32 || C > 126)
            return false;
        if (C == '%')
            ++Percents;
    }
    return Percents == 1 && Template.find("%d") != std::string::npos;
}

// The sample has a tab, CR and LF (below 32, left alone by the mirroring) and a two-byte UTF-8
// character. Each index must encipher to a non-empty text that differs from the sample and
// deciphers back to it exactly.
bool CipherRoundTrips() {
    static const std::string Sample = "Tarvix\tself-check 0123456789 \xC3\xA9\r\n|end";
    for (int Index : {0, 1, 7, 1000003}) {
        const std::string Enciphered = EncodeLine(Sample, Index);
        if (Enciphered.empty() || Enciphered == Sample || DecodeLine(Enciphered, Index) != Sample)
            return false;
    }
    // The key must depend on the line index.
    return EncodeLine(Sample, 0) != EncodeLine(Sample, 1);
}

} // namespace

bool TAppVerify::Verify() {
    bool Passed = false;
    try {
        // An ETxError, for example bad Base64, counts as a failure. Any other exception leaves
        // Verify unhandled.
        Passed = KeyTemplateIsWellFormed(KeyTemplate()) && CipherRoundTrips();
    } catch (const ETxError&) {
        Passed = false;
    }
    if (!Passed)
        VerificationFailed();
    return Passed;
}
