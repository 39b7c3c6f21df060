// The scripture text module read from a module file.
#include "scripture/QuranDLLHelper.h"

#include "base/Shell.h"
#include "data/LineCipher.h"
#include "scripture/ChapterTable.h"
#include "scripture/ResourceFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// The qualified call runs this class's Verify directly, with no virtual dispatch, so the module is
// checked as soon as its file name and expected fingerprint are stored. If the check fails, it
// calls VerificationFailed, and LoadText then returns early because VerificationHasFailed is set.
TQuranDLLHelper::TQuranDLLHelper(const std::string& AFileName,
                                 const std::string& AExpectedFingerprint, bool ARightToLeft) {
    FileName = AFileName;
    ExpectedFingerprint = AExpectedFingerprint;
    RightToLeft = ARightToLeft;
    TQuranDLLHelper::Verify();
}

void TQuranDLLHelper::SetLanguage(const std::string& Name, const std::string& ADescription) {
    LanguageName = Name;
    Description = ADescription;
}

void TQuranDLLHelper::SetTranslator(const std::string& Text) {
    Translator = Text;
}

void TQuranDLLHelper::SetFontTag(const std::string& Tag) {
    FontTag = Tag;
}

// There are two checks in order: the file must exist, then the fingerprint of its contents must
// equal ExpectedFingerprint exactly. Either failure is reported through VerificationFailed and
// gives false.
bool TQuranDLLHelper::Verify() {
    if (!FileExists(FileName)) {
        VerificationFailed();
        return false;
    }
    const std::string Fingerprint = FingerprintForVerify(FileName, 0);
    if (Fingerprint != ExpectedFingerprint) {
        VerificationFailed();
        return false;
    }
    return true;
}

void TQuranDLLHelper::LoadText() {
    if (VerificationHasFailed)
        return;
    // ModuleHandle is set before the read, so it names the file even when the resource turns out
    // to be missing.
    ModuleHandle = FileName;
    std::string Text;
    if (!ReadResource(FileName, "QDATA", Text)) {
        VerificationFailed();
        return;
    }
    // The lines are built in a local list and swapped in, so TextLines is replaced in one step and
    // the old lines leave with the local.
    TStringList Lines = TextToLines(Text);
    Shell().ProcessEvents();
    TextLines.swap(Lines);
    Shell().ProcessEvents();

    // Without an init window, the text stays loaded and only the progress display is skipped.
    if (!Shell().HasInitWindow()) {
        Shell().ShowPlainMessage("AppfrmInit Base Class is Nil!");
        return;
    }
    const int Count = static_cast<int>(TextLines.size());
    // Progress runs from 0 to Count - 1. For an empty text the maximum is -1 and the loop does
    // nothing.
    InitProgressMax(Count - 1);
    for (int I = 0; I < Count; ++I) {
        InitProgressPos(I);
        Shell().ProcessEvents();
    }
}

std::string TQuranDLLHelper::GetChapterTitle(int Chapter) {
    return ChapterName(Chapter, 2);
}

int TQuranDLLHelper::VerseLineIndex(int Chapter, int Verse) {
    // Saturates instead of overflowing for absurd verse numbers.
    const int64_t Index = int64_t{ChapterLineOffset(Chapter)} + Verse;
    // For example, an offset of 10 plus a Verse of INT_MAX is over INT_MAX in 64 bits, so the
    // result clamps to INT_MAX instead of wrapping to a negative index.
    return static_cast<int>(std::clamp<int64_t>(Index, INT_MIN, INT_MAX));
}

std::string TQuranDLLHelper::GetVerseText(int Chapter, int Verse) {
    const int Index = VerseLineIndex(Chapter, Verse);
    std::string Result;
    // A verse outside its chapter would land on a neighbour's line.
    if (Verse >= 1 && Verse <= ChapterVerseCount(Chapter) &&
        Index < static_cast<int>(TextLines.size())) {
        // The stored line is reversed and then mirrored to get the plain "N|text" line. TextAfter
        // then keeps what follows the verse's own prefix, for example the text after "5|" for
        // verse 5.
        const std::string Plain = MirrorChars(ReverseText(TextLines[static_cast<size_t>(Index)]));
        Result = TextAfter(Plain, std::to_string(Verse) + "|");
    }
    // The wrapper is added even when no verse was found, so an empty result still carries the
    // tags.
    if (RightToLeft)
        Result = "<BDO DIR=RTL>" + Result + "</BDO>";
    return Result;
}

// ParseVerseRef only splits the reference; GetVerseText does all the range checking.
std::string TQuranDLLHelper::GetVerseTextByRef(const std::string& Ref) {
    const auto [Chapter, Verse] = ParseVerseRef(Ref);
    return GetVerseText(Chapter, Verse);
}

// The search runs on the displayed text, which includes the BDO wrapper of right-to-left modules,
// and starts at position 0.
int TQuranDLLHelper::FindInVerse(int Chapter, int Verse, const std::string& Pattern,
                                 bool CaseSensitive, bool WholeWord) {
    return FindTextFrom(Pattern, GetVerseText(Chapter, Verse), 0, CaseSensitive, WholeWord);
}
