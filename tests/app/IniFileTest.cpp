/*
 * Exercises an INI reader and writer that loads text or a file, looks values up by section and key
 * without regard to case, and writes CR LF text back. Reading takes the first of duplicate keys,
 * trims unquoted values and strips one pair of matching double or single quotes. It skips comment
 * lines and counts as keys only those lines that have an equals sign and sit inside a section.
 * Writing into loaded text changes matched lines in place and keeps comments, blank lines and
 * unknown sections. It puts a new key after the last key of its section and appends a new section
 * at the end.
 */
#include "base/IniFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A file as another editor may have left it: odd case, blanks, quotes,
// comments, a duplicate key, a key before any section and CR LF endings.
const char* const SampleText = "\xEF\xBB\xBF"
                               "Orphan=1\r\n"
                               "[General]\r\n"
                               "; Maximise=1\r\n"
                               "  maximise = 1  \r\n"
                               "Maximise=0\r\n"
                               "Empty=\r\n"
                               "Quoted=\"  padded  \"\r\n"
                               "Single='x'\r\n"
                               "HalfQuoted=\"abc\r\n"
                               "Inner=a=b\r\n"
                               "NoEquals\r\n"
                               "\r\n"
                               "[ Language ]\n"
                               "ActiveColl=  G::Name (Arabic)\n";

} // namespace

TEST(IniFile, ReadsValuesAsTheSettingsFileAlwaysWasRead) {
    TIniFile Ini;
    Ini.LoadFromText(SampleText);
    struct Case {
        const char* Section;
        const char* Key;
        const char* Expected;
    };
    // Each case names the section and key as asked and the value expected, where "<default>" means
    // the key was not found. The key before the first section is lost, "; Maximise" is a comment,
    // and a lone quote is kept as part of the value.
    const Case Cases[] = {
        {"General", "Maximise", "1"}, // the first of two equal keys, any case
        {"GENERAL", "MAXIMISE", "1"},
        {"General", "Empty", ""}, // present but empty is not the default
        {"General", "Quoted", "  padded  "},
        {"General", "Single", "x"},
        {"General", "HalfQuoted", "\"abc"},
        {"General", "Inner", "a=b"},
        {"General", "NoEquals", "<default>"},
        {"General", "; Maximise", "<default>"},
        {"General", "Orphan", "<default>"},
        {"General", "ActiveColl", "<default>"}, // keys belong to their section
        {"Language", "ActiveColl", "G::Name (Arabic)"},
        {"Missing", "Key", "<default>"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Ini.ReadString(C.Section, C.Key, "<default>"), C.Expected)
            << C.Section << "/" << C.Key;
    // An empty value still counts as present, and these lookups ignore case too.
    EXPECT_TRUE(Ini.ValueExists("general", "empty"));
    EXPECT_FALSE(Ini.ValueExists("General", "Orphan"));
    EXPECT_TRUE(Ini.SectionExists("language"));
}

TEST(IniFile, IntegersAndBooleansFallBackToTheirDefaultWhenUnreadable) {
    struct Case {
        const char* Stored;
        int Integer;     // read with default 77
        bool BoolFromNo; // read with default false
        bool BoolFromYes;
    };
    // ReadInteger takes decimal text with an optional sign and surrounding blanks, and gives the
    // default for anything else, including a value past INT_MAX, hex and trailing text. ReadBool,
    // by these cases, is false only for a readable 0 and gives the default for unreadable text,
    // even "true".
    const Case Cases[] = {
        {"12", 12, true, true},
        {" -3 ", -3, true, true},
        {"+7", 7, true, true},
        {"0", 0, false, false},
        {"2147483647", INT_MAX, true, true},
        {"-2147483648", INT_MIN, true, true},
        {"2147483648", 77, false, true},
        {"12abc", 77, false, true},
        {"abc", 77, false, true},
        {"true", 77, false, true},
        {"0x10", 77, false, true},
        {"", 77, false, true},
        {"-", 77, false, true},
        {"1 2", 77, false, true},
    };
    for (const Case& C : Cases) {
        // A fresh object for each case, so no value carries over.
        TIniFile Ini;
        Ini.LoadFromText(std::string("[S]\nK=") + C.Stored + "\n");
        EXPECT_EQ(Ini.ReadInteger("S", "K", 77), C.Integer) << C.Stored;
        EXPECT_EQ(Ini.ReadBool("S", "K", false), C.BoolFromNo) << C.Stored;
        EXPECT_EQ(Ini.ReadBool("S", "K", true), C.BoolFromYes) << C.Stored;
    }
}

TEST(IniFile, WritingANewFileKeepsTheOrderOfWriting) {
    TIniFile Ini;
    Ini.WriteBool("General", "B", true);
    Ini.WriteString("Other", "S", "text");
    Ini.WriteBool("General", "A", false);
    Ini.WriteInteger("Other", "N", -5);
    // Sections appear in the order of their first write, and keys keep their write order within
    // them even when writes to two sections interleave; booleans are written as 1 and 0.
    EXPECT_EQ(Ini.ToText(), "[General]\r\nB=1\r\nA=0\r\n[Other]\r\nS=text\r\nN=-5\r\n");
}

TEST(IniFile, WritingIntoAnExistingFileChangesOnlyTheWrittenKeys) {
    TIniFile Ini;
    Ini.LoadFromText("; settings\n"
                     "[general]\n"
                     "maximise=1\n"
                     "; a note\n"
                     "Extra=keep me\n"
                     "\n"
                     "[Unknown]\n"
                     "X=1\n");
    // The lookup matches "[general]" and "maximise" without regard to case, and the stored
    // spelling is kept in the output.
    Ini.WriteBool("General", "Maximise", false);
    Ini.WriteBool("General", "NewsOnStart", true);
    Ini.WriteString("Language", "ActiveColl", "Name");
    // The new key lands after "Extra=keep me", the section's last key, and before its blank line.
    EXPECT_EQ(Ini.ToText(), "; settings\r\n"
                            "[general]\r\n"
                            "maximise=0\r\n"
                            "; a note\r\n"
                            "Extra=keep me\r\n"
                            "NewsOnStart=1\r\n"
                            "\r\n"
                            "[Unknown]\r\n"
                            "X=1\r\n"
                            "[Language]\r\n"
                            "ActiveColl=Name\r\n");
}

TEST(IniFile, DeletingAKeyLeavesTheRestAndDropsASectionLeftEmpty) {
    TIniFile Ini;
    Ini.LoadFromText("[General]\n"
                     "A=1\n"
                     "; kept with its section\n"
                     "B=2\n"
                     "[mainwindow]\n"
                     "left=5\n"
                     "\n"
                     "[Other]\n"
                     "X=1\n");
    // Deletes match without case, and a missing key or section is ignored.
    Ini.DeleteKey("General", "a");
    Ini.DeleteKey("MainWindow", "Left");
    Ini.DeleteKey("Other", "Missing");
    Ini.DeleteKey("Missing", "X");
    // [mainwindow] loses its only key and is dropped together with its blank line, while the
    // comment keeps [General].
    EXPECT_EQ(Ini.ToText(), "[General]\r\n"
                            "; kept with its section\r\n"
                            "B=2\r\n"
                            "[Other]\r\n"
                            "X=1\r\n");
    Ini.DeleteKey("General", "B"); // a comment keeps the section
    EXPECT_TRUE(Ini.SectionExists("General"));
    EXPECT_FALSE(Ini.ValueExists("General", "B"));
}

TEST(IniFile, StringValuesComeBackAsWrittenThroughTheFileText) {
    // Values with blanks at the edges, quotes or nothing at all must come back unchanged, both
    // from memory and after a ToText and LoadFromText round trip.
    const std::string Values[] = {
        "plain",    "  leading", "trailing\t", "\"quoted\"", "'single'", "\"half",
        "in\"side", "",          " ",          "a=b;c",      "é ü",
    };
    for (const std::string& V : Values) {
        TIniFile Out;
        Out.WriteString("S", "K", V);
        EXPECT_EQ(Out.ReadString("S", "K", "<default>"), V) << V;
        TIniFile In;
        In.LoadFromText(Out.ToText());
        EXPECT_EQ(In.ReadString("S", "K", "<default>"), V) << Out.ToText();
    }
}

TEST(IniFile, LineBreaksInAValueCannotAddKeys) {
    TIniFile Out;
    Out.WriteString("S", "K", "folder\r\n[S]\nInjected=1");
    TIniFile In;
    In.LoadFromText(Out.ToText());
    EXPECT_FALSE(In.ValueExists("S", "Injected"));
    // The CR and LF are removed rather than replaced, so the would-be section header and key stay
    // inside K's value.
    EXPECT_EQ(In.ReadString("S", "K", ""), "folder[S]Injected=1");
}

TEST(IniFile, FileRoundTripAndMissingFile) {
    TTempDir Dir;
    TIniFile Ini;
    // A missing file reports false and leaves nothing loaded.
    EXPECT_FALSE(Ini.LoadFromFile(Dir.File("none.ini")));
    EXPECT_FALSE(Ini.SectionExists("S"));
    Ini.WriteInteger("S", "N", 4);
    ASSERT_TRUE(Ini.SaveToFile(Dir.File("a.ini")));
    TIniFile Back;
    ASSERT_TRUE(Back.LoadFromFile(Dir.File("a.ini")));
    EXPECT_EQ(Back.ReadInteger("S", "N", 0), 4);
    // Saving into a folder that does not exist reports false.
    EXPECT_FALSE(Ini.SaveToFile(Dir.File("no such folder/a.ini")));
}
