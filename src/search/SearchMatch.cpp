// Matching a prepared hadith text (see SearchMatch.h).
#include "search/SearchMatch.h"

#include "base/TextUtils.h"
#include "search/ArabicFold.h"
#include "search/FoldedSearch.h"
#include "search/SearchOptions.h"
#include "search/WordForms.h"

#include <memory>

std::vector<std::string> SearchSpellings(const TSearchOptions& Options) {
    // Spellings are compared through UpperCaseAscii, so only ASCII letter case is ignored. For
    // example, "ABU" with others {"abu", "", "Abū"} gives {"ABU", "Abū"}. The search text always
    // comes first.
    std::vector<std::string> Texts;
    if (Options.SearchText.empty())
        return Texts;
    Texts.push_back(Options.SearchText);
    for (const std::string& Other : Options.OtherSpellings) {
        if (Other.empty())
            continue;
        bool Known = false;
        for (const std::string& Text : Texts)
            Known = Known || UpperCaseAscii(Text) == UpperCaseAscii(Other);
        if (!Known)
            Texts.push_back(Other);
    }
    return Texts;
}

namespace {

// The folded search of a spelling, made once for the many hadiths of a run.
const TFoldedSearch& FoldedSearchFor(const std::string& Spelling, TFoldCase Case, bool WholeWord) {
    // Each entry keys a search by spelling, case mode and whole-word switch.
    struct TMade {
        std::string Spelling;
        TFoldCase Case;
        bool WholeWord;
        std::unique_ptr<TFoldedSearch> Search;
    };
    // A run looks for a few spellings at most.
    constexpr size_t Kept = 8;
    // The cache is thread_local, so each searching thread has its own and no lock is needed. The
    // unique_ptr keeps each search at a fixed address when the vector grows.
    thread_local std::vector<TMade> Made;
    for (const TMade& M : Made)
        if (M.Case == Case && M.WholeWord == WholeWord && M.Spelling == Spelling)
            return *M.Search;
    // With eight entries made, the oldest one made is dropped, whatever its use, before a new one
    // is added.
    if (Made.size() >= Kept)
        Made.erase(Made.begin());
    Made.push_back(
        {Spelling, Case, WholeWord, std::make_unique<TFoldedSearch>(Spelling, Case, WholeWord)});
    return *Made.back().Search;
}

} // namespace

TSearchMatch MatchSearchText(const TSearchOptions& Options, const std::string& Text) {
    TSearchMatch Match;
    if (Options.SearchText.empty())
        return Match;
    // Word forms overrule case, whole-word and folding. The spellings are tried in order, and the
    // first to hit wins.
    if (Options.WordForms) {
        for (const std::string& Spelling : SearchSpellings(Options)) {
            const int Position = FindStemsIn(FormStems(Spelling), Text);
            if (Position >= 0) {
                Match.Position = Position;
                Match.Spelling = Spelling;
                return Match;
            }
        }
        return Match;
    }
    // With no folding and no other spellings, a single plain search of the typed text suffices.
    if (!Options.IgnoreMarks && Options.OtherSpellings.empty()) {
        Match.Position =
            FindTextFrom(Options.SearchText, Text, 0, Options.CaseSensitive, Options.WholeWord);
        if (Match.Found())
            Match.Spelling = Options.SearchText;
        return Match;
    }
    // Without case sensitivity, folding compares ASCII letters upper-cased.
    const TFoldCase Case = Options.CaseSensitive ? TFoldCase::Exact : TFoldCase::AsciiUpper;
    for (const std::string& Spelling : SearchSpellings(Options)) {
        // Other spellings without folding use the same plain search as the single-text path, once
        // per spelling.
        const int Position =
            Options.IgnoreMarks
                ? FoldedSearchFor(Spelling, Case, Options.WholeWord).Find(Text).Start
                : FindTextFrom(Spelling, Text, 0, Options.CaseSensitive, Options.WholeWord);
        if (Position >= 0) {
            Match.Position = Position;
            Match.Spelling = Spelling;
            return Match;
        }
    }
    return Match;
}

std::string HighlightFoldedText(const std::string& Text, const std::string& Pattern,
                                const std::string& Colour) {
    // An empty pattern after folding would match everywhere, so the text is returned unchanged.
    const std::u32string Wanted = FoldedPattern(Pattern);
    if (Wanted.empty() || Text.empty())
        return Text;
    const TFoldedText Folded = FoldArabicText(Text);
    std::string Result;
    Result.reserve(Text.size());
    size_t Copied = 0;
    size_t From = 0;
    for (;;) {
        // Start and End are byte offsets into the original Text, while From counts folded
        // characters. Resuming at EndChar keeps matches from overlapping.
        const TFoldMatch Match = FindFolded(Wanted, Folded, TFoldCase::Unicode, false, From);
        if (!Match.Found())
            break;
        const auto Start = static_cast<size_t>(Match.Start);
        const auto End = static_cast<size_t>(Match.End);
        // The untouched text between the previous match and this one is copied first, then the
        // match is wrapped.
        Result.append(Text, Copied, Start - Copied);
        Result += "<B><FONT COLOR=" + Colour + ">";
        Result.append(Text, Start, End - Start);
        Result += "</FONT></B>";
        Copied = End;
        From = Match.EndChar;
    }
    Result.append(Text, Copied, std::string::npos);
    return Result;
}
