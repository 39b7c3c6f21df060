// Tests of the text utilities: the tagged-field extraction the data files rely
// on, word search, splitting, conversions and the file helpers.
#include "base/TextUtils.h"

#include "base/TxError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// Sample header in the tagged-field format: each field is <<TAG:value>>, the fields are joined by
// '|', and the last one is closed by ">>+".
const std::string HeaderLine = "<<ID:Bk1>>|<<N:Book One>>|<<HCOUNT:42>>+";

// ---- extraction primitives --------------------------------------------------------

struct TExtractCase {
    // Label printed with a failing case.
    const char* What;
    // Function under test. The one-delimiter functions go through the Before and After adapters,
    // so every entry shares this signature.
    std::string (*Fn)(const std::string&, const std::string&, const std::string&);
    // Close is ignored by the one-delimiter functions.
    std::string Text, Open, Close, Expected;
};

// Drops the unused third argument so that TextBefore fits the case table.
std::string Before(const std::string& T, const std::string& D, const std::string&) {
    return TextBefore(T, D);
}
std::string After(const std::string& T, const std::string& D, const std::string&) {
    return TextAfter(T, D);
}

TEST(TextUtils, ExtractionPrimitives) {
    // In HeaderLine, ">>" first occurs at byte 8, before "|<<N:" at byte 10. TextBetween looks for
    // the closing literal from the start of the text, so a later field needs a closing literal
    // that occurs only after it, such as ">>|<<HCOUNT". Plain ">>" gives "", while TextAfterBefore
    // searches only after the opening literal and finds "Book One".
    const TExtractCase Cases[] = {
        {"first field", TextBetween, HeaderLine, "<<ID:", ">>", "Bk1"},
        {"later field by its own closing literal", TextBetween, HeaderLine, "|<<N:", ">>|<<HCOUNT",
         "Book One"},
        {"closing literal before opening one", TextBetween, HeaderLine, "|<<N:", ">>", ""},
        {"last field closed by >>+", TextBetween, HeaderLine, "|<<HCOUNT:", ">>+", "42"},
        {"missing field", TextBetween, HeaderLine, "|<<TF:", ">>", ""},
        {"missing closing literal", TextBetween, "<<ID:x", "<<ID:", ">>", ""},
        {"empty opening literal", TextBetween, HeaderLine, "", ">>", ""},
        {"empty closing literal", TextBetween, HeaderLine, "<<ID:", "", ""},
        {"first occurrence of a repeated tag wins", TextBetween, "<<T:a>>|<<T:b>>", "<<T:", ">>",
         "a"},
        {"blanks inside a value stay", TextBetween, "<<N: x >>", "<<N:", ">>", " x "},
        {"tags are case-sensitive", TextBetween, "<<id:x>>", "<<ID:", ">>", ""},
        {"close begins inside open", TextBetween, "ab:cd", "ab:", "b:", ""},
        {"close right after open", TextBetween, "<<ID:>>", "<<ID:", ">>", ""},
        {"close searched after open", TextAfterBefore, HeaderLine, "|<<N:", ">>", "Book One"},
        {"TextAfterBefore without close", TextAfterBefore, "<<N:x", "<<N:", ">>", ""},
        {"TextAfterBefore without open", TextAfterBefore, "x>>", "<<N:", ">>", ""},
        {"TextAfter keeps a second delimiter", After, "a=b=c", "=", "", "b=c"},
        {"TextAfter of absent delimiter", After, "abc", "=", "", ""},
        {"TextAfter of empty delimiter", After, "abc", "", "", ""},
        {"TextAfter at the very end", After, "abc=", "=", "", ""},
        {"TextBefore of absent delimiter is empty", Before, "abc", "=", "", ""},
        {"TextBefore of empty delimiter", Before, "abc", "", "", ""},
        {"TextBefore of first occurrence", Before, "a=b=c", "=", "", "a"},
        {"TextBefore with multi-byte delimiter", Before, "BDORTL:x|ALIGN:y", "|ALIGN:", "",
         "BDORTL:x"},
    };
    for (const TExtractCase& C : Cases)
        EXPECT_EQ(C.Fn(C.Text, C.Open, C.Close), C.Expected) << C.What;
}

// ---- comparison ---------------------------------------------------------------------

TEST(TextUtils, TrimAndSameTextTrim) {
    // Every code below 33 counts as blank at either edge, \x01 and line breaks included; inner
    // blanks stay.
    EXPECT_EQ(TrimText("\x01 \tab c\r\n "), "ab c");
    EXPECT_EQ(TrimText(std::string("\0a\0", 3)), "a") << "NUL is a code below 33 too";
    EXPECT_EQ(TrimText(" \t "), "");
    EXPECT_EQ(TrimText("\xA0x\xA0"), "\xA0x\xA0") << "bytes above 127 are not blanks";

    // Each case holds two texts and whether SameTextTrim must report them equal.
    struct {
        std::string A, B;
        bool Same;
    } const Cases[] = {
        {" abc\t", "ABC", true},
        {"Hadith", "hADITH", true},
        {"", " \r\n", true},
        {"ab c", "abc", false},
        {"\xC3\xA9", "\xC3\x89", false}, // only a-z fold: UTF-8 e-acute vs E-acute
        {"a", "a ", true},
        {"[z]", "[Z]", true},
        {"`{", "@[", false}, // neighbours of the letter ranges must not fold
    };
    for (const auto& C : Cases)
        EXPECT_EQ(SameTextTrim(C.A, C.B), C.Same) << "'" << C.A << "' vs '" << C.B << "'";
}

TEST(TextUtils, ContainsAndListLookups) {
    // ContainsText is case-sensitive: "B" is not in "abc".
    EXPECT_TRUE(ContainsText("b", "abc"));
    EXPECT_FALSE(ContainsText("B", "abc"));
    // An empty needle is never contained, not even in an empty text.
    EXPECT_FALSE(ContainsText("", "abc"));
    EXPECT_FALSE(ContainsText("", ""));

    // " beta " tests blanks around an item; "Gamma" appears twice, once with a bar and a value, to
    // separate the whole-item lookup from the before-bar lookup.
    const TLines List = {"Alpha", " beta ", "Gamma|12", "delta|3|x", "Gamma"};
    // The lookup ignores case and the blanks around " beta ".
    EXPECT_EQ(IndexOfSameText(List, "BETA"), 1);
    // "Gamma|12" is compared whole and does not match, so the answer is the plain "Gamma" at 4.
    EXPECT_EQ(IndexOfSameText(List, "gamma"), 4);
    EXPECT_EQ(IndexOfSameText(List, "omega"), -1);
    EXPECT_EQ(IndexOfSameText({}, "x"), -1);

    // Only the part before the first '|' counts, so "gamma" matches "Gamma|12" at 2, earlier than
    // the plain entry at 4.
    EXPECT_EQ(IndexOfSameTextBeforeBar(List, "gamma"), 2);
    EXPECT_EQ(IndexOfSameTextBeforeBar(List, "DELTA"), 3);
    EXPECT_EQ(IndexOfSameTextBeforeBar(List, "alpha"), 0) << "an item without a bar counts whole";
    // Text after the bar is never compared.
    EXPECT_EQ(IndexOfSameTextBeforeBar(List, "12"), -1);
    EXPECT_EQ(IndexOfSameTextBeforeBar(List, ""), -1);
    // An empty name matches an item whose bar comes first.
    EXPECT_EQ(IndexOfSameTextBeforeBar({"|x"}, ""), 0);

    EXPECT_EQ(CompareInt(1, 2), -1);
    EXPECT_EQ(CompareInt(2, 2), 0);
    // INT_MAX - INT_MIN does not fit in an int; this extreme checks that the sign still comes out
    // right.
    EXPECT_EQ(CompareInt(INT_MAX, INT_MIN), 1);
}

// ---- word search --------------------------------------------------------------------

TEST(TextUtils, WordDelimiterSet) {
    // All control codes and the space are delimiters.
    for (int C = 0; C <= 32; ++C)
        EXPECT_TRUE(IsWordDelimiter(static_cast<unsigned char>(C))) << C;
    // Every ASCII punctuation sign and symbol; "&" and ";" matter most, as
    // they end the character references of the texts (patience&quot;).
    for (char C : std::string(" .?!-+=(){}[]<>,'\";:\\/_*&#@%|~`^$"))
        EXPECT_TRUE(IsWordDelimiter(static_cast<unsigned char>(C))) << C;
    // DEL counts as a delimiter.
    EXPECT_TRUE(IsWordDelimiter(127));
    for (char C : std::string("aZz09"))
        EXPECT_FALSE(IsWordDelimiter(static_cast<unsigned char>(C))) << C;
    // A byte above 127 is part of a longer character, judged whole.
    for (int C = 128; C <= 255; ++C)
        EXPECT_EQ(IsWordDelimiter(static_cast<unsigned char>(C)), false) << C;
}

TEST(TextUtils, WordBoundaryCharacters) {
    // Each case gives a code point and whether IsWordBoundary must call it a boundary.
    struct TCase {
        const char* Name;
        char32_t Code;
        bool Boundary;
    };
    const TCase Cases[] = {
        // Word characters: letters, marks, digits.
        {"Latin letter", U'a', false},
        {"e acute", 0x00E9, false},
        {"Arabic letter jeem", 0x062C, false},
        {"Arabic fatha (mark)", 0x064E, false},
        {"combining acute (mark)", 0x0301, false},
        {"superscript alef (mark)", 0x0670, false},
        {"tatweel (letter modifier)", 0x0640, false},
        {"digit", U'7', false},
        {"Arabic-Indic digit three", 0x0663, false},
        {"CJK ideograph", 0x6F22, false},
        // Joiners and the soft hyphen stand inside words.
        {"zero-width non-joiner", 0x200C, false},
        {"zero-width joiner", 0x200D, false},
        {"soft hyphen", 0x00AD, false},
        // Boundaries: punctuation, symbols, spaces, format characters.
        {"left double quotation mark", 0x201C, true},
        {"right double quotation mark", 0x201D, true},
        {"right single quotation mark", 0x2019, true},
        {"Arabic comma", 0x060C, true},
        {"Arabic semicolon", 0x061B, true},
        {"Arabic question mark", 0x061F, true},
        {"Arabic full stop", 0x06D4, true},
        {"guillemet", 0x00AB, true},
        {"ornate right parenthesis", 0xFD3F, true},
        {"em dash", 0x2014, true},
        {"ellipsis", 0x2026, true},
        {"copyright sign (symbol)", 0x00A9, true},
        {"euro sign (symbol)", 0x20AC, true},
        {"no-break space", 0x00A0, true},
        {"ideographic space", 0x3000, true},
        {"left-to-right mark", 0x200E, true},
        {"right-to-left mark", 0x200F, true},
        {"Arabic letter mark", 0x061C, true},
        {"byte order mark", 0xFEFF, true},
        {"ampersand", U'&', true},
        {"past Unicode", 0x110000, false},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(IsWordBoundary(C.Code), C.Boundary) << C.Name;

    // Read from UTF-8 either side of a byte offset; a broken character is a
    // word character.
    const std::string Text = "\u201Cx\u200F\xD9";
    // Layout: U+201C takes bytes 0 to 2, 'x' is byte 3, U+200F takes bytes 4 to 6, and the lone
    // \xD9 is byte 7, for 8 bytes in all. Offset 0 is the text start, which counts as a boundary.
    EXPECT_TRUE(WordBoundaryBefore(Text, 0));
    // The character before offset 3 is the quotation mark.
    EXPECT_TRUE(WordBoundaryBefore(Text, 3));
    // The character before offset 4 is 'x', a word character.
    EXPECT_FALSE(WordBoundaryBefore(Text, 4));
    // WordBoundaryAfter judges the character starting at the offset, here the right-to-left mark.
    EXPECT_TRUE(WordBoundaryAfter(Text, 4));
    // At 7 stands the lone lead byte, which is read as a word character.
    EXPECT_FALSE(WordBoundaryAfter(Text, 7));
    EXPECT_FALSE(WordBoundaryBefore(Text, 8));
    // Offset 8 is the end of the text, which counts as a boundary.
    EXPECT_TRUE(WordBoundaryAfter(Text, 8));
    EXPECT_FALSE(WordBoundaryBefore(Text, 2)); // inside the quotation mark
    EXPECT_FALSE(WordBoundaryAfter(Text, 1));
}

TEST(TextUtils, FindWholeWord) {
    struct {
        std::string Pattern, Text;
        bool CaseSensitive;
        int Expected;
    } const Cases[] = {
        {"the", "there is", true, -1},      // only the start of a longer word
        {"the", "other", true, -1},         // only inside a longer word
        {"the", "thee", true, -1},          // one longer, ending the text
        {"word", "the word. end", true, 4}, // followed by a full stop
        {"word", "word", true, 0},          // the whole text
        {"ab", "abab", true, -1},           // two copies without a delimiter
        {"ab", "abab ab", true, 5},         // a later free copy is found
        {"WORD", "a word", false, 2},       // case-insensitive
        {"WORD", "a word", true, -1},       // case-sensitive
        {"word", "(word)", true, 1},        // brackets delimit
        {"word", "x\tword\n", true, 2},     // control codes delimit
        {"word", "\xD9word", true, -1},     // a broken character is a letter
        {"word", "words word", true, 6},    // first copy rejected, second found
        {"", "any text", true, -1},         // empty pattern names no word
        {"longer", "long", true, -1},       // pattern longer than text
        {"a-b", "x a-b y", true, 2},        // pattern holding a delimiter
        {"\xC3\xA9t\xC3\xA9", "un \xC3\xA9t\xC3\xA9.", true, 3},
        {"aa", "aaa aa", true, 4},   // left-to-right without overlap
        {"x-x", "yx-x-x", true, -1}, // the free copy overlaps a rejected one
    };
    // After a rejected copy, the search continues from that copy's end. "abab" with "ab" rejects 0
    // (followed by 'a') and 2 (preceded by 'b'). "aaa aa" rejects 0, searches on from 2 and finds
    // 4. "yx-x-x" rejects 1, resumes at 4 and never tries the copy at 3.
    for (const auto& C : Cases)
        EXPECT_EQ(FindWholeWord(C.Pattern, C.Text, C.CaseSensitive), C.Expected)
            << "'" << C.Pattern << "' in '" << C.Text << "'";
}

TEST(TextUtils, FindTextFrom) {
    // Seventeen bytes: "One" at 0, "two" at 4, "one" at 9, "TWO" at 13, "." at 16.
    const std::string Text = "One two, one TWO.";
    struct {
        std::string Pattern;
        int Start;
        bool CaseSensitive, WholeWord;
        int Expected;
    } const Cases[] = {
        {"two", 0, true, false, 4},
        {"two", 5, true, false, -1},
        {"two", 5, false, false, 13}, // case-folded search of the rest
        {"one", 0, false, false, 0},
        {"one", 1, false, false, 9}, // position counts from the text start
        {"ne", 0, false, true, -1},  // whole word: inside "One"
        {"TWO", 5, true, true, 13},
        {"two", -5, true, false, 4},  // a negative start searches from the start
        {"two", 17, true, false, -1}, // start at the end: empty part
        {"two", 1000, true, false, -1},
        {"two", INT_MIN, true, false, 4},
        {"two", INT_MAX, true, true, -1},
        {"", 0, true, false, -1},   // empty pattern finds nothing
        {".", 16, true, false, 16}, // last character
    };
    // Start is a byte offset into Text, and the result counts from the start of the text, not from
    // Start.
    for (const auto& C : Cases)
        EXPECT_EQ(FindTextFrom(C.Pattern, Text, C.Start, C.CaseSensitive, C.WholeWord), C.Expected)
            << "'" << C.Pattern << "' from " << C.Start;
    // In an empty text, every start is at or past the end.
    EXPECT_EQ(FindTextFrom("a", "", 0, true, false), -1);
}

// ---- building and splitting -------------------------------------------------------

TEST(TextUtils, ReplaceAllAndRemoveAll) {
    struct {
        std::string Text, Pattern, Replacement, Expected;
    } const Cases[] = {
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
        {"", "a", "x", ""},
        {"a.b.c", ".", "<BR>", "a<BR>b<BR>c"},
        {"xAx", "A", "a", "xax"},
        {"xax", "A", "b", "xax"},     // case-sensitive
        {"ab", "ab", "abab", "abab"}, // the replacement is not searched again
        {"<VER><VER>", "<VER>", "", ""},
    };
    // Matches are taken leftmost and without overlap, so "aaa" with "aa" becomes "ba".
    for (const auto& C : Cases)
        EXPECT_EQ(ReplaceAll(C.Text, C.Pattern, C.Replacement), C.Expected)
            << C.Text << " / " << C.Pattern;

    // A match inside a longer run is removed too: "117=" loses its "17=" and leaves "1".
    EXPECT_EQ(RemoveAll("17=a|117=b", "17="), "a|1b");
    EXPECT_EQ(RemoveAll("abc", ""), "abc");
}

TEST(TextUtils, SplitText) {
    struct {
        std::string Text, Sep;
        TLines Expected;
    } const Cases[] = {
        {"", ",", {}},
        {"a,b,", ",", {"a", "b", ""}}, // a trailing separator: empty last item
        {"a,b\r\n", ",", {"a", "b"}},  // a trailing line break: none
        {" a , b ", ",", {"a", "b"}},
        {"a|b\nc\rd\r\ne", "|", {"a", "b", "c", "d", "e"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",", ",", {"", ""}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"a,b", "", {"a,b"}}, // an empty separator only splits lines
        {"a\n\nb", ",", {"a", "", "b"}},
        {"solo", ",", {"solo"}},
        {"x\r", ",", {"x"}},
    };
    // A trailing line break adds no empty item, but a trailing separator does; items are trimmed,
    // and each line break also splits.
    for (const auto& C : Cases)
        EXPECT_EQ(SplitText(C.Text, C.Sep), C.Expected) << "'" << C.Text << "'";
    // Items of the comma list are trimmed.
    EXPECT_EQ(SplitCommaList("Sahih, Hasan ,Da'if"), (TLines{"Sahih", "Hasan", "Da'if"}));
}

TEST(TextUtils, ReverseAndQuote) {
    EXPECT_EQ(ReverseText("abc"), "cba");
    EXPECT_EQ(ReverseText(""), "");
    // Characters are reversed, but a CR LF pair stays CR then LF.
    EXPECT_EQ(ReverseText("ab\r\ncd"), "dc\r\nba") << "line breaks keep their order";
    // Reversing twice gives back the text.
    EXPECT_EQ(ReverseText(ReverseText("x\r\ny\r\n")), "x\r\ny\r\n");

    // QuoteText adds a quote only on a side that lacks one, so "\"a" gets just the closing quote.
    struct {
        std::string Text, Expected;
    } const Cases[] = {
        {"", "\"\""},       {"a", "\"a\""}, {"\"a", "\"a\""}, {"a\"", "\"a\""},
        {"\"a\"", "\"a\""}, {"\"", "\"\""}, // a lone quote gets its closing partner
        {"\"\"", "\"\""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(QuoteText(C.Text), C.Expected) << C.Text;
    // QuoteTextAlways adds a pair even around quotes that are already there.
    EXPECT_EQ(QuoteTextAlways("\"a\""), "\"\"a\"\"");
    EXPECT_EQ(QuoteTextAlways(""), "\"\"");
}

TEST(TextUtils, IntToZeroPadded) {
    struct {
        int64_t Value;
        int Width;
        std::string Expected;
    } const Cases[] = {
        {7, 3, "007"},        {12345, 3, "123"}, // a longer text is cut
        {0, 3, "000"},        {999, 3, "999"},
        {-7, 3, "-07"},                      // the sign counts towards the width
        {-12345, 3, "-12"},   {42, 0, "42"}, // no width: the plain number
        {-42, -5, "-42"},     {INT64_MIN, 0, "-9223372036854775808"},
        {INT64_MAX, 2, "92"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(IntToZeroPadded(C.Value, C.Width), C.Expected) << C.Value << "/" << C.Width;

    // Widths are capped at 256: 255 zeros, then the digit.
    const std::string Capped = IntToZeroPadded(5, 100000);
    EXPECT_EQ(Capped.size(), 256u);
    EXPECT_EQ(Capped.back(), '5');
    EXPECT_EQ(Capped.find_first_not_of('0'), 255u);
}

TEST(TextUtils, YesNoFlag) {
    EXPECT_EQ(YesNoFlag(true), "Y");
    EXPECT_EQ(YesNoFlag(false), "N");
    EXPECT_TRUE(YesNoFlag(std::string("Y")));
    // Only the exact text "Y" is true: not lower case, not with blanks, not a longer word.
    for (const char* Text : {"y", "N", "Yes", " Y", ""})
        EXPECT_FALSE(YesNoFlag(std::string(Text))) << Text;
}

TEST(TextUtils, IntegerConversion) {
    struct {
        std::string Text;
        bool Valid;
        int Value;
    } const Cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  42\r\n", true, 42},
        {"+7", true, 7},
        {"-7", true, -7},
        {"007", true, 7},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"4 2", false, 0},
        {"42a", false, 0},
        {"abc", false, 0},
        {"--1", false, 0},
        {"1.0", false, 0},
        {std::string("4\0", 2), true, 4}, // a trailing NUL is trimmed like any control code
        {std::string("4\0"
                     "2",
                     3),
         false, 0},
    };
    // Each case checks all three entry points: the test, the parse with a default, and the
    // throwing parse.
    for (const auto& C : Cases) {
        EXPECT_EQ(IsIntegerText(C.Text), C.Valid) << "'" << C.Text << "'";
        EXPECT_EQ(StrToIntDef(C.Text, -99), C.Valid ? C.Value : -99) << "'" << C.Text << "'";
        if (C.Valid)
            EXPECT_EQ(StrToInt(C.Text), C.Value);
        else
            EXPECT_THROW(StrToInt(C.Text), EConvertError) << "'" << C.Text << "'";
    }

    // Checks the exact message wording, caught through ETxError.
    try {
        StrToInt("abc");
        FAIL() << "no error raised";
    } catch (const ETxError& E) {
        EXPECT_STREQ(E.what(), "'abc' is not a valid integer value");
    }
}

// ---- string lists -------------------------------------------------------------------

TEST(TextUtils, TextToLinesAndBack) {
    struct {
        std::string Text;
        TLines Lines;
    } const Cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}}, // LF then a separate CR
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {std::string("a\0b", 3), {std::string("a\0b", 3)}}, // NUL is data, not an end
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TextToLines(C.Text), C.Lines) << "'" << C.Text << "'";

    // An empty list gives an empty text, with no line break.
    EXPECT_EQ(LinesToText({}), "");
    // Every line, the last one too, ends with CR LF.
    EXPECT_EQ(LinesToText({"a", "", "b"}), "a\r\n\r\nb\r\n");
    const TLines Lines = {"x", "", " y "};
    // The round trip keeps empty lines and the blanks around " y ".
    EXPECT_EQ(TextToLines(LinesToText(Lines)), Lines);
}

TEST(TextUtils, NameValueAccess) {
    // The name is what precedes the first '=' and the value what follows it, so the value may
    // itself hold '='.
    EXPECT_EQ(NameOf("12=a=b"), "12");
    EXPECT_EQ(ValueOf("12=a=b"), "a=b");
    // Without an '=', both name and value are empty.
    EXPECT_EQ(NameOf("no sign"), "");
    EXPECT_EQ(ValueOf("no sign"), "");
    EXPECT_EQ(NameOf("=v"), "");
    EXPECT_EQ(ValueOf("=v"), "v");

    // "117" comes before "17" to catch a match on the end of a name; "17" appears twice to show
    // which entry wins.
    const TLines Table = {"117=far", "17=near", "Key=Mixed", "plain", "=empty name", "17=second"};
    EXPECT_EQ(IndexOfName(Table, "17"), 1) << "the name must match whole, not as a suffix";
    EXPECT_EQ(ValueByName(Table, "17"), "near") << "first entry wins";
    EXPECT_EQ(ValueByName(Table, "117"), "far");
    EXPECT_EQ(ValueByName(Table, "KEY"), "Mixed") << "names compare without case";
    EXPECT_EQ(IndexOfName(Table, "plain"), -1) << "an entry without '=' has no name";
    // "=empty name" at index 4 has an empty name; "plain" at 3 has no name at all.
    EXPECT_EQ(IndexOfName(Table, ""), 4);
    EXPECT_EQ(ValueByName(Table, "7"), "");
    EXPECT_EQ(ValueByName({}, "1"), "");
}

// ---- files ------------------------------------------------------------------------------

TEST(TextUtilsFiles, SizeAndExistence) {
    TTempDir Dir;
    Dir.Write("five.txt", "12345");
    Dir.Write("empty.txt", "");
    ::mkdir(Dir.File("sub").c_str(), 0755);

    EXPECT_EQ(FileSizeOf(Dir.File("five.txt")), 5);
    EXPECT_EQ(FileSizeOf(Dir.File("empty.txt")), 0);
    EXPECT_EQ(FileSizeOf(Dir.File("missing")), -1);
    // A folder has no size here, so the result is -1, the same as for a missing file.
    EXPECT_EQ(FileSizeOf(Dir.File("sub")), -1);
    EXPECT_EQ(FileSizeOf(""), -1);

    // An empty file still exists.
    EXPECT_TRUE(FileExists(Dir.File("empty.txt")));
    EXPECT_FALSE(FileExists(Dir.File("missing")));
    // A folder does not count as a file.
    EXPECT_FALSE(FileExists(Dir.File("sub")));
    EXPECT_FALSE(FileExists(""));
}

TEST(TextUtilsFiles, ListFolder) {
    TTempDir Dir;
    for (const char* Name : {"b.dbh", "A.DBH", "c.dbhx", "d.txt", ".hidden.dbh", "noext"})
        Dir.Write(Name, "x");
    ::mkdir(Dir.File("sub.dbh").c_str(), 0755);
    ::mkdir(Dir.File("other").c_str(), 0755);
    // A link to a file is listed like a file.
    ASSERT_EQ(::symlink("b.dbh", Dir.File("link.dbh").c_str()), 0);
    // The dangling link appears in none of the expected lists below.
    ASSERT_EQ(::symlink("missing", Dir.File("dangling.dbh").c_str()), 0);

    // Each case gives the mask, the attribute set, the names expected after "kept", and the return
    // value.
    struct {
        std::string Mask;
        uint32_t Attributes;
        TLines Expected;
        bool Result;
    } const Cases[] = {
        {"*.dbh", faArchive, {"A.DBH", "b.dbh", "link.dbh"}, true},
        {"*.dbh", faAnyFile, {".hidden.dbh", "A.DBH", "b.dbh", "link.dbh", "sub.dbh"}, true},
        {"*.DBH", faArchive, {"A.DBH", "b.dbh", "link.dbh"}, true},
        {"*", faDirectory, {"other", "sub.dbh"}, true},
        {"?.dbh", faArchive, {"A.DBH", "b.dbh"}, true},
        {"*.*", faArchive, {"A.DBH", "b.dbh", "c.dbhx", "d.txt", "link.dbh", "noext"}, true},
        {"noext", faArchive, {"noext"}, true},
        {"*.zip", faAnyFile, {}, false},
        {"*.txt", faDirectory, {}, false},
        {"", faAnyFile, {}, false},
    };
    // The names are compared in order: the listing is sorted without regard to case, so
    // ".hidden.dbh" comes first and "A.DBH" precedes "b.dbh". "*.DBH" also matches lower case,
    // faArchive leaves out dot-names and folders, and "*.*" matches "noext" too.
    for (const auto& C : Cases) {
        // The list starts with "kept": ListFolder appends and never clears, even when it finds
        // nothing.
        TLines List = {"kept"};
        // The result is true only when at least one name was found.
        EXPECT_EQ(ListFolder(Dir.Path() + C.Mask, C.Attributes, List), C.Result) << C.Mask;
        TLines Expected = {"kept"};
        Expected.insert(Expected.end(), C.Expected.begin(), C.Expected.end());
        EXPECT_EQ(List, Expected) << C.Mask << " / " << C.Attributes;
    }

    TLines List;
    // A missing folder gives false and adds nothing.
    EXPECT_FALSE(ListFolder(Dir.File("nowhere/*.dbh"), faAnyFile, List));
    EXPECT_TRUE(List.empty());
}

TEST(TextUtilsFiles, WithoutTrailingBackslash) {
    // Only one trailing '/' is removed per call.
    EXPECT_EQ(WithoutTrailingBackslash("/a/b/"), "/a/b");
    EXPECT_EQ(WithoutTrailingBackslash("/a/b//"), "/a/b/");
    EXPECT_EQ(WithoutTrailingBackslash("/a/b"), "/a/b");
    EXPECT_EQ(WithoutTrailingBackslash(""), "");
}

TEST(TextUtilsFiles, DeleteFolderTree) {
    TTempDir Dir;
    const std::string Root = Dir.File("cache");
    ::mkdir(Root.c_str(), 0755);
    ::mkdir((Root + "/deep").c_str(), 0755);
    ::mkdir((Root + "/deep/er").c_str(), 0755);
    Dir.Write("cache/a.ram", "x");
    Dir.Write("cache/deep/b.ram", "y");
    Dir.Write("cache/deep/er/c.ram", "z");
    ::chmod((Root + "/a.ram").c_str(), 0444);
    ::chmod((Root + "/deep/er").c_str(), 0555); // read-only folder: made normal first

    // Something outside the tree, reachable only through links inside it.
    ::mkdir(Dir.File("outside").c_str(), 0755);
    Dir.Write("outside/keep.txt", "keep");
    ASSERT_EQ(::symlink(Dir.File("outside").c_str(), (Root + "/dirlink").c_str()), 0);
    ASSERT_EQ(::symlink(Dir.File("outside/keep.txt").c_str(), (Root + "/filelink").c_str()), 0);

    // A trailing separator is accepted, and false as the third argument keeps the root folder.
    EXPECT_TRUE(DeleteFolderTree(Root + "/", true, false));
    struct stat St;
    EXPECT_EQ(::stat(Root.c_str(), &St), 0) << "the folder itself stays without RemoveFolder";
    TLines Left;
    // The root is listed with "*"; false means nothing is left, the read-only file and folder
    // included.
    EXPECT_FALSE(ListFolder(Root + "/*", faAnyFile, Left));
    EXPECT_EQ(Dir.Read("outside/keep.txt"), "keep") << "links are removed, never followed";
    // lstat looks at the link itself, so -1 means the link entry is gone, while the test above
    // shows its target was kept.
    EXPECT_EQ(::lstat((Root + "/dirlink").c_str(), &St), -1);

    Dir.Write("cache/again.txt", "x");
    // The root is given here without a trailing '/'; true as the third argument removes the folder
    // itself.
    EXPECT_TRUE(DeleteFolderTree(Root, false, true));
    EXPECT_EQ(::stat(Root.c_str(), &St), -1);

    EXPECT_FALSE(DeleteFolderTree(Root, false, true)) << "a missing folder";
    EXPECT_FALSE(DeleteFolderTree(Dir.File("outside/keep.txt"), false, true)) << "a file";
    ASSERT_EQ(::symlink(Dir.File("outside").c_str(), Dir.File("toplink").c_str()), 0);
    // A link to a folder is refused, even though following it would reach a folder, and its target
    // stays intact.
    EXPECT_FALSE(DeleteFolderTree(Dir.File("toplink"), false, true)) << "a link to a folder";
    EXPECT_EQ(Dir.Read("outside/keep.txt"), "keep");
    EXPECT_FALSE(DeleteFolderTree("", false, false));
}

TEST(TextUtilsFiles, LoadFileLinesSplitsAsTextToLinesAtAnyPieceSize) {
    TTempDir Dir;
    std::mt19937 Random(356);
    // Pieces include CR, LF, CR LF and LF CR, so line ends of every kind end up next to each
    // other.
    const std::string Pieces[] = {"a", "bc", "\r", "\n", "\r\n", "\n\r", "\xD8\xA7", "\0"};
    for (int Round = 0; Round < 300; ++Round) {
        std::string Text;
        // Zero to 39 pieces, so empty files occur.
        const size_t Parts = Random() % 40;
        for (size_t I = 0; I < Parts; ++I)
            Text += std::string(Pieces[Random() % std::size(Pieces)]);
        const std::string File = Dir.Write("lines", Text);
        // Reads in pieces as small as one byte put chunk borders between CR and LF; the pair must
        // still make a single line break, as TextToLines does on the whole text.
        for (size_t Chunk : {1u, 2u, 3u, 5u, 64u, 65536u}) {
            // The list starts non-empty to show that a load replaces it rather than appending.
            TStringList Lines{"old"};
            ASSERT_TRUE(LoadFileLines(File, Lines, Chunk));
            ASSERT_EQ(Lines, TextToLines(Text)) << "round " << Round << ", pieces of " << Chunk;
        }
    }
    TStringList Lines{"old"};
    EXPECT_FALSE(LoadFileLines(Dir.File("missing"), Lines));
    // A failed load leaves the list empty.
    EXPECT_TRUE(Lines.empty());
    // A folder path fails as well.
    EXPECT_FALSE(LoadFileLines(Dir.Path(), Lines));
}

TEST(TextUtilsFiles, LoadFileText) {
    TTempDir Dir;
    // Bytes must come back unchanged: no line-break rewriting, and NUL and \xFF kept.
    const std::string Bytes("a\r\nb\0\xFF\n", 7);
    Dir.Write("bin", Bytes);
    // The text starts non-empty to show that a load replaces it.
    std::string Text = "old";
    ASSERT_TRUE(LoadFileText(Dir.File("bin"), Text));
    EXPECT_EQ(Text, Bytes);

    Dir.Write("empty", "");
    ASSERT_TRUE(LoadFileText(Dir.File("empty"), Text));
    EXPECT_EQ(Text, "");

    // On failure the old text stays, unlike LoadFileLines, which empties its list.
    Text = "unchanged";
    EXPECT_FALSE(LoadFileText(Dir.File("missing"), Text));
    EXPECT_FALSE(LoadFileText(Dir.Path(), Text));
    EXPECT_EQ(Text, "unchanged");

    const std::string Large(300000, 'q');
    Dir.Write("large", Large);
    ASSERT_TRUE(LoadFileText(Dir.File("large"), Text));
    EXPECT_EQ(Text, Large);
}

TEST(TextUtilsFiles, SaveTextNormalisesLineBreaks) {
    TTempDir Dir;
    struct {
        std::string Text, OnDisk;
    } const Cases[] = {
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"line\r\n", "line\r\n"},
        {"", ""},
        {"\xD8\xA7", "\xD8\xA7\r\n"},
    };
    // Both save routes must write the same bytes: every line break becomes CR LF, the last line
    // gets one too, and an empty text writes an empty file.
    for (const auto& C : Cases) {
        ASSERT_TRUE(SaveTextToFile(C.Text, Dir.File("plain.txt")));
        EXPECT_EQ(Dir.Read("plain.txt"), C.OnDisk);
        ASSERT_TRUE(SaveTextToFileAtomic(C.Text, Dir.File("atomic.txt")));
        EXPECT_EQ(Dir.Read("atomic.txt"), C.OnDisk);
    }
    // Saving over a longer file truncates it.
    ASSERT_TRUE(SaveTextToFile("short", Dir.File("plain.txt")));
    EXPECT_EQ(Dir.Read("plain.txt"), "short\r\n") << "an old longer content is cut";

    // A missing parent folder, or a folder as the target, makes the save fail.
    EXPECT_FALSE(SaveTextToFile("x", Dir.File("nowhere/file.txt")));
    EXPECT_FALSE(SaveTextToFile("x", Dir.Path()));
}

TEST(TextUtilsFiles, AtomicSaveLeavesNoTraces) {
    TTempDir Dir;
    const std::string Target = Dir.File("TxBookmarks.dbx");
    ASSERT_TRUE(SaveTextToFileAtomic("one", Target));
    ::chmod(Target.c_str(), 0640);
    // The second save replaces an existing file whose mode was set to 0640 above.
    ASSERT_TRUE(SaveTextToFileAtomic("two", Target));
    EXPECT_EQ(Dir.Read("TxBookmarks.dbx"), "two\r\n");
    struct stat St;
    ASSERT_EQ(::stat(Target.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    // A target that cannot be replaced (a folder) fails and leaves it as it was.
    ::mkdir(Dir.File("taken").c_str(), 0755);
    Dir.Write("taken/inside", "i");
    // A folder as the target makes the save fail, and the folder's contents stay.
    EXPECT_FALSE(SaveTextToFileAtomic("x", Dir.File("taken")));
    EXPECT_EQ(Dir.Read("taken/inside"), "i");

    EXPECT_FALSE(SaveTextToFileAtomic("x", Dir.File("nowhere/file.txt")));
    EXPECT_FALSE(SaveTextToFileAtomic("x", ""));

    TLines Names;
    // The listing is sorted without regard to case, so "taken" comes before "TxBookmarks.dbx".
    ListFolder(Dir.Path() + "*", faAnyFile, Names);
    EXPECT_EQ(Names, (TLines{"taken", "TxBookmarks.dbx"})) << "no temporary file is left";
}

} // namespace
