// The content commands of tarvix-pack (build, collection, verify, inspect),
// run as the built tool over the real sources and over small broken ones.
#include "data/LineCipher.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders ctest passes, else those the build compiled in.
std::string Env(const char* Name) {
    // A set environment variable wins. The compiled-in folders apply only when both macros are
    // defined, and only for these two names. Any other unset name gives an empty string, which
    // callers treat as "not at hand".
    if (const char* Value = std::getenv(Name))
        return Value;
#if defined(TARVIX_TEST_SOURCE_DIR) && defined(TARVIX_TEST_DIST_DIR)
    if (std::string(Name) == "TARVIX_SOURCE_DIR")
        return TARVIX_TEST_SOURCE_DIR;
    if (std::string(Name) == "TARVIX_DIST_DIR")
        return TARVIX_TEST_DIST_DIR;
#endif
    return "";
}

// Binary mode keeps the bytes exactly as stored, so two builds can be compared byte for byte. A
// file that cannot be opened yields an empty string rather than an error.
std::string ReadBytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// Truncating replaces the whole file, so a damaged copy never keeps a tail of its old bytes.
void WriteBytes(const fs::path& File, const std::string& Bytes) {
    std::ofstream Out(File, std::ios::binary | std::ios::trunc);
    Out << Bytes;
}

// Status starts at -1, so a result that was never filled from a run cannot pass as success (0) or
// failure (1).
struct TResult {
    int Status = -1;
    std::string Out, Err;
};

std::string Tool() {
    return FindPackTool();
}

// The :: prefix reaches the global RunTool from ToolRun.h, which this same-named overload would
// otherwise hide. The run's fields are copied into the local result type.
TResult RunTool(const std::vector<std::string>& Args, const TTempDir& Scratch) {
    const TToolRun R = ::RunTool(Tool(), Args, Scratch.Path());
    TResult Result;
    Result.Status = R.Status;
    Result.Out = R.Out;
    Result.Err = R.Err;
    return Result;
}

// This is a plain substring test. Checks on tool output match fragments, not whole lines.
bool Holds(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

// A small collection source without a database; Field lines are spliced in.
std::string CollectionSource(const std::string& Format, const std::string& HadithFields,
                             const std::string& ExtraTop = "") {
    // Builds the text of a one-hadith collection source. Format becomes text_format, and
    // HadithFields becomes the body of the single hadith object. ExtraTop is inserted right after
    // the "align" entry's comma and before "hadiths", so any extra top-level entry must end with
    // its own comma.
    return "{\"file\": \"Small.dbh\", \"install\": \"extra\", \"group\": \"SMALL\",\n"
           " \"name\": \"Small Sample\", \"text_format\": \"" +
           Format +
           "\", \"word_highlight\": false,\n"
           " \"font\": \"FACE=\\\"Verdana\\\" SIZE=\\\"2\\\"\", \"translator\": \"T\",\n"
           " \"description\": \"D\", \"rtl_text\": false, \"rtl_info\": false, \"align\": "
           "\"LEFT\"," +
           ExtraTop + "\n \"hadiths\": [{" + HadithFields + "}]}\n";
}

class PackContentCommands : public ::testing::Test {
protected:
    // One build of the real sources, shared by the tests that only read it.
    static void SetUpTestSuite() {
        // When the tool or the source folder is missing, Built stays null, and SetUp then skips
        // every test. The real build runs once for the whole suite, because several tests only
        // read its output.
        if (Tool().empty() || Env("TARVIX_SOURCE_DIR").empty())
            return;
        Built = std::make_unique<TTempDir>();
        BuildResult = RunTool({"build", "--out", Built->File("dist"), "--sources", Sources(),
                               "--fingerprints-header", Built->File("Fingerprints.h")},
                              *Built);
    }
    // Releases the shared build folder once, after the suite's last test.
    static void TearDownTestSuite() { Built.reset(); }

    // Build failure is asserted here, not in SetUpTestSuite. Each test then fails with the build's
    // stderr instead of running against a missing folder.
    void SetUp() override {
        if (Tool().empty() || !Built)
            GTEST_SKIP() << "tarvix-pack or the content sources are not at hand";
        ASSERT_EQ(BuildResult.Status, 0) << BuildResult.Err;
    }

    static std::string Sources() { return Env("TARVIX_SOURCE_DIR") + "/content"; }
    // The package folder handed to build as --npm, found under the content sources.
    static std::string Package() { return Sources() + "/npm/node_modules/quran-json"; }
    // These dereference Built, so they are valid only in tests that SetUp did not skip.
    static std::string BuiltDist() { return Built->File("dist"); }
    static std::string BuiltHeader() { return Built->File("Fingerprints.h"); }

    // A copy of the built program folder to damage.
    std::string CopyOfBuild() {
        // Every call copies into the same "copy" path in Scratch. A recursive copy without an
        // overwrite option fails on files that already exist, so the caller must remove the copy
        // before calling again.
        const std::string Copy = Scratch.File("copy");
        fs::copy(BuiltDist(), Copy, fs::copy_options::recursive);
        return Copy;
    }

    TResult Run(const std::vector<std::string>& Args) { return RunTool(Args, Scratch); }

    // Built and BuildResult are static because the static suite hooks fill them. Scratch is a
    // fresh folder for each test.
    static std::unique_ptr<TTempDir> Built;
    static TResult BuildResult;
    TTempDir Scratch;
};

// Out-of-class definitions of the fixture's static members. Built starts null until SetUpTestSuite
// runs.
std::unique_ptr<TTempDir> PackContentCommands::Built;
TResult PackContentCommands::BuildResult;

} // namespace

TEST_F(PackContentCommands, VerifyPassesOnTheProgramFolderOfTheBuild) {
    // The folder the build system made, checked against its generated header.
    const std::string Dist = Env("TARVIX_DIST_DIR");
    // The build system's own folder is checked only when it exists and holds HIndex.dbx. Its
    // expected values come from generated/BuiltInFingerprints.h beside that folder.
    if (!Dist.empty() && fs::exists(Dist + "/HIndex.dbx")) {
        const fs::path Header =
            fs::path(Dist).parent_path() / "generated" / "BuiltInFingerprints.h";
        const TResult R = Run({"verify", Dist, "--expect", Header.string()});
        EXPECT_EQ(R.Status, 0) << R.Out << R.Err;
    }
    // The suite's own build must always pass against the header it wrote itself.
    const TResult R = Run({"verify", BuiltDist(), "--expect", BuiltHeader()});
    EXPECT_EQ(R.Status, 0) << R.Out << R.Err;
    EXPECT_TRUE(Holds(R.Out, "all content files are sound"));
}

TEST_F(PackContentCommands, BuildTwiceGivesTheSameBytes) {
    const TResult R = Run({"build", "--out", Scratch.File("again"), "--sources", Sources(), "--npm",
                           Package(), "--fingerprints-header", Scratch.File("again.h")});
    ASSERT_EQ(R.Status, 0) << R.Err;
    int Files = 0;
    // Each regular file of the first build is compared with the file at the same relative path in
    // the second build. Files counts them, so a change in the number of files fails the check
    // against 13.
    for (const auto& Entry : fs::recursive_directory_iterator(BuiltDist())) {
        if (!Entry.is_regular_file())
            continue;
        const fs::path Relative = fs::relative(Entry.path(), BuiltDist());
        EXPECT_EQ(ReadBytes(Entry.path()), ReadBytes(Scratch.File("again") / Relative)) << Relative;
        ++Files;
    }
    EXPECT_EQ(Files, 13);
    // The fingerprints header must also come out the same from both runs.
    EXPECT_EQ(ReadBytes(BuiltHeader()), ReadBytes(Scratch.File("again.h")));
    // The collection command makes the same file as the build.
    const TResult One = Run({"collection", Sources() + "/collections/Fenwir_English.json", "--out",
                             Scratch.File("Fenwir.dbh")});
    // Building one collection alone must give exactly the bytes that the full build wrote for it.
    ASSERT_EQ(One.Status, 0) << One.Err;
    EXPECT_EQ(ReadBytes(Scratch.File("Fenwir.dbh")),
              ReadBytes(BuiltDist() + "/Fenwir_English.dbh"));
}

TEST_F(PackContentCommands, VerifyReportsEachDamagedOrMissingFile) {
    struct TCase {
        const char* File;
        std::function<void(const fs::path&)> Damage;
    };
    // FlipByte(At) returns a damage step that toggles the lowest bit of byte At. The offset is
    // clamped to the last byte, so a large offset still damages a smaller file: At 400000 on a
    // 1000-byte file flips byte 999.
    const auto FlipByte = [](size_t At) {
        return [At](const fs::path& File) {
            std::string Bytes = ReadBytes(File);
            Bytes[std::min(At, Bytes.size() - 1)] ^= 0x01;
            WriteBytes(File, Bytes);
        };
    };
    // Keeps the first half, rounded down. For example, a 1001-byte file becomes 500 bytes.
    const auto Truncate = [](const fs::path& File) {
        const std::string Bytes = ReadBytes(File);
        WriteBytes(File, Bytes.substr(0, Bytes.size() / 2));
    };
    // Each case names a file relative to the program folder and one way to damage it. Gloss.dbx is
    // deleted outright to cover a missing file.
    const TCase Cases[] = {
        {"Gloss.dbx", [](const fs::path& File) { fs::remove(File); }},
        {"Fenwir_English.dbh", FlipByte(20000)},
        {"extra/Fenwir_NCR.dbh", FlipByte(3000)},
        {"HadithScience.dbi", Truncate},
        {"HIndex.dbx", FlipByte(700)},
        {"CvModule2.dll", FlipByte(400000)},
        {"CvModule1.dll", Truncate},
        {"QRemoteAud.dbx", Truncate},
    };
    for (const TCase& Case : Cases) {
        // Every case damages a fresh copy, so exactly one file is wrong in each verify run. The
        // report must then name that file.
        const std::string Copy = CopyOfBuild();
        Case.Damage(fs::path(Copy) / Case.File);
        const TResult R = Run({"verify", Copy, "--expect", BuiltHeader()});
        EXPECT_EQ(R.Status, 1) << Case.File;
        // The file name followed by ": " must appear in stdout. This shows the report line belongs
        // to that file, not just that verify failed.
        EXPECT_TRUE(Holds(R.Out, std::string(Case.File) + ": ")) << Case.File << "\n" << R.Out;
        fs::remove_all(Copy);
    }
    // Sound files against a header that expects other values.
    WriteBytes(Scratch.File("wrong.h"),
               "inline constexpr const char* GlossFingerprint = \"1-2=3-4\";\n");
    const TResult R = Run({"verify", BuiltDist(), "--expect", Scratch.File("wrong.h")});
    EXPECT_EQ(R.Status, 1);
    EXPECT_TRUE(Holds(R.Out, "Gloss.dbx: fingerprint")) << R.Out;
    EXPECT_TRUE(Holds(R.Out, "holds no HIndexFingerprint")) << R.Out;
}

TEST_F(PackContentCommands, SourceMistakesFailWithFileAndField) {
    struct TCase {
        std::string Source;
        std::string Message; // expected in the error, after the file name
    };
    // A valid hadith body with text and category. Most cases add to it or replace it so that
    // exactly one field is wrong.
    const std::string Hadith = "\"text\": [\"A text.\"], \"category\": \"Faith\"";
    // Each source has one mistake. Message is the part of stderr that must name the offending
    // field path, such as hadiths[0].text[1], or the rule broken.
    const TCase Cases[] = {
        {CollectionSource("PLAIN", Hadith, " \"grup\": \"X\","), "grup: unknown field \"grup\""},
        {CollectionSource("PLAIN", Hadith + ", \"catgory\": \"Faith\""),
         "hadiths[0].catgory: unknown field"},
        {CollectionSource("PLAIN", "\"text\": \"A text.\""), "hadiths[0].text: expected a list"},
        {CollectionSource("PLAIN", "\"text\": [\"A\", 7]"),
         "hadiths[0].text[1]: expected a string"},
        {CollectionSource("PLAIN", Hadith + ", \"classification\": [\"RR_GOOD\"]"),
         "\"RR_GOOD\" is not a classification code"},
        {CollectionSource("PLAIN", "\"text\": [\"Hadith 1=one\"]"), "the hadith's own label"},
        {CollectionSource("PLAIN", Hadith + ", \"id\": \"5\""), "hadiths[0].id: only collections"},
        {CollectionSource("ANSI", Hadith), "text_format: \"ANSI\" is not"},
        {CollectionSource("CODEPAGE[1252]", "\"text\": [\"1 \xE2\x88\x92 2\"]"),
         "U+2212 is not in code page 1252"},
        {CollectionSource("PLAIN", "\"text\": [\"<<QVERSE:2:280-287>>\"]"),
         "hadiths[0].text: verse tag \"2:280-287\" names verses outside 1-286"},
        {CollectionSource("PLAIN", "\"text\": [\"<<QVERSE:115:1>>\"]"), "names no chapter"},
        {CollectionSource("PLAIN", "\"text\": [\"<<QVERSE:2:255\"]"), "without its closing"},
        {CollectionSource("PLAIN", Hadith + ", \"information\": [\"<<QVERSE:1:1>>\"]"),
         "hadiths[0].information: verse tags are not rendered"},
        {"{\"file\": 1}", "file: expected a string"},
        {"{\"file\": \"x.dbh\",", "not valid JSON"},
    };
    // Every case reuses Broken.json and requires four things: exit status 1, the source path in
    // stderr, the message, and no Broken.dbh left behind.
    for (const TCase& Case : Cases) {
        const std::string File = Scratch.Write("Broken.json", Case.Source);
        const TResult R = Run({"collection", File, "--out", Scratch.File("Broken.dbh")});
        EXPECT_EQ(R.Status, 1) << Case.Message;
        EXPECT_TRUE(Holds(R.Err, File)) << R.Err;
        EXPECT_TRUE(Holds(R.Err, Case.Message)) << R.Err;
        EXPECT_FALSE(fs::exists(Scratch.File("Broken.dbh")));
    }
}

TEST_F(PackContentCommands, BuildFailsOnAMistakeInAnySource) {
    struct TCase {
        const char* File;
        std::string From, To;
        const char* Message;
    };
    const TCase Cases[] = {
        {"documents/Introduction.json", "\"sort_priority\": 10", "\"sort_priority\": \"10\"",
         "documents/Introduction.json: sort_priority: expected a whole number"},
        {"glossary/Gloss.json", "\"marked\": false", "\"markd\": false",
         "glossary/Gloss.json: terms[0].markd: unknown field"},
        {"glossary/Gloss.json", "\"Aadab\"", "\"Adalah\"",
         "terms[2].term: \"Adalah\" is also a spelling of \"Adab\""},
        {"categories/HIndex.txt", "\tPillars of Islam", "\t\t\tPillars of Islam",
         "categories/HIndex.txt:5: \"Pillars of Islam\" is more than one level below"},
        {"collections/Fenwir_English.json", "\"category\": \"Faith>Intention and Sincerity\"",
         "\"category\": \"Faith>Intentions\"", "\"Faith>Intentions\" is not a path"},
    };
    for (const TCase& Case : Cases) {
        // Each case starts from a fresh copy of the four source folders, so only this case's
        // single edit differs from the real sources. The npm package is still read from the
        // original.
        const fs::path Copy = Scratch.File("sources");
        fs::remove_all(Copy);
        fs::create_directories(Copy);
        for (const char* Folder : {"categories", "collections", "documents", "glossary"})
            fs::copy(Sources() + "/" + Folder, Copy / Folder, fs::copy_options::recursive);
        std::string Text = ReadBytes(Copy / Case.File);
        const size_t At = Text.find(Case.From);
        // When the text to replace is no longer in the source file, the test stops here, because
        // the case would otherwise build unedited sources.
        ASSERT_NE(At, std::string::npos) << Case.File << ": the sources changed";
        // Only the first occurrence of From is replaced.
        WriteBytes(Copy / Case.File, Text.replace(At, Case.From.size(), Case.To));
        const TResult R = Run({"build", "--out", Scratch.File("out"), "--sources", Copy.string(),
                               "--npm", Package()});
        EXPECT_EQ(R.Status, 1) << Case.File;
        EXPECT_TRUE(Holds(R.Err, Case.Message)) << R.Err;
    }
}

TEST_F(PackContentCommands, TextFormatsReadBackThroughTheLoader) {
    struct TCase {
        std::string Format, Text, ReadBack;
    };
    // PLAIN keeps UTF-8 as written. NCR reads back non-ASCII characters as decimal references: é
    // is U+00E9, 233, and the Arabic letter is U+0633, 1587. Under code page 1252, the euro sign
    // comes back as the reference &#8364;.
    const TCase Cases[] = {
        {"PLAIN", "caf\xC3\xA9 \xD8\xB3", "caf\xC3\xA9 \xD8\xB3"},
        {"NCR", "caf\xC3\xA9 \xD8\xB3", "caf&#233; &#1587;"},
        // Stored as the byte E9; the reader gives it back as UTF-8.
        {"CODEPAGE[1252]", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 &#8364;"},
    };
    for (const TCase& Case : Cases) {
        // The chain field is set as well, so each format is also checked on a second text field.
        const std::string File = Scratch.Write(
            "Small.json", CollectionSource(Case.Format, "\"text\": [\"" + Case.Text +
                                                            "\"], \"chain\": \"Narrated X:\""));
        TResult R = Run({"collection", File, "--out", Scratch.File("Small.dbh")});
        ASSERT_EQ(R.Status, 0) << R.Err;
        // The compact output has no spaces after colons, which the exact fragments below rely on.
        R = Run({"inspect", Scratch.File("Small.dbh"), "--compact"});
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_TRUE(Holds(R.Out, "\"valid\":true")) << R.Out;
        EXPECT_TRUE(Holds(R.Out, "\"text\":\"" + Case.ReadBack + "\"")) << Case.Format << R.Out;
        EXPECT_TRUE(Holds(R.Out, "\"chain\":\"Narrated X:\"")) << R.Out;
    }
}

TEST_F(PackContentCommands, InspectPrintsWhatTheLoadersRead) {
    struct TCase {
        const char* File;
        std::vector<const char*> Parts;
    };
    // The expected fragments come from the real build's content. A change to that content changes
    // these counts and captions.
    const TCase Cases[] = {
        {"DorAnv_English.dbh", {"\"kind\":\"collection\"", "\"hadithCount\":17", "\"valid\":true"}},
        {"Introduction.dbi", {"\"docName\":\"MDOC_INTRODUCTION\"", "\"sortPriority\":10"}},
        {"HIndex.dbx", {"\"caption\":\"Qur'anic Ahadith\",\"level\":0", "\"count\":54"}},
        {"Gloss.dbx", {"\"term\":\"Salat\"", "\"kind\":\"glossary\""}},
        {"QRemoteAud.dbx", {"\"file\":\"114006.ram\",\"verse\":\"114.006\"", "\"count\":6240"}},
        {"CvModule2.dll", {"\"lineCount\":6350", "\"114|", "\"count\":6236"}},
    };
    // Every fragment is checked independently, so one failure names its file and fragment without
    // hiding the others.
    for (const TCase& Case : Cases) {
        const TResult R = Run({"inspect", BuiltDist() + "/" + Case.File, "--compact"});
        EXPECT_EQ(R.Status, 0) << Case.File << R.Err;
        for (const char* Part : Case.Parts)
            EXPECT_TRUE(Holds(R.Out, Part)) << Case.File << ": " << Part;
    }

    // Bookmarks: one record a line, "||" fields, enciphered with the line number.
    const std::string Marks = EncodeLine("3||Salat||Glossary Term: Salat||Salat", 0) + "\r\n" +
                              EncodeLine("6||#2,FENWIR||Hadith: #2,FENWIR||HGROUP_FENWIR_2", 1) +
                              "\r\n";
    // Written under the bookmark file name in Scratch, then inspected. The HGROUP_FENWIR_2
    // record's last field must come back as its data.
    TResult R = Run({"inspect", Scratch.Write("TxBookmarks.dbx", Marks), "--compact"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(Holds(R.Out, "\"data\":[\"HGROUP_FENWIR_2\"]")) << R.Out;
    EXPECT_TRUE(Holds(R.Out, "\"kindName\":\"Glossary Term\"")) << R.Out;

    // A damaged line makes the file invalid, but the records after it are
    // listed: the program's list reads past it the same way.
    const std::string Damaged = EncodeLine("3||Salat||Glossary Term: Salat||Salat", 0) + "\r\n" +
                                EncodeLine("nine||x||y", 1) + "\r\n" +
                                EncodeLine("6||#2,FENWIR||Hadith: #2,FENWIR||HGROUP_FENWIR_2", 2) +
                                "\r\n";
    R = Run({"inspect", Scratch.Write("Damaged.cbk", Damaged), "--compact"});
    EXPECT_EQ(R.Status, 1);
    EXPECT_TRUE(Holds(R.Out, "\"count\":2")) << R.Out;
    EXPECT_TRUE(Holds(R.Out, "\"line\":2")) << R.Out;
    EXPECT_TRUE(Holds(R.Out, "\"reason\":\"line 1: 'nine' is not a bookmark type\"")) << R.Out;
}

TEST_F(PackContentCommands, InspectOfADamagedFileSaysInvalidAndFails) {
    struct TCase {
        const char* Name;
        std::function<std::string(const std::string&)> Damage; // of the built file's bytes
        const char* Source;
    };
    // Flip toggles the lowest bit of the middle byte. Half keeps the first half of the file.
    const auto Flip = [](const std::string& Bytes) {
        std::string Out = Bytes;
        Out[Out.size() / 2] ^= 0x01;
        return Out;
    };
    const auto Half = [](const std::string& Bytes) { return Bytes.substr(0, Bytes.size() / 2); };
    // Name is the file written in Scratch. Cases with a null Source replace the bytes wholesale
    // instead of damaging a built file.
    const TCase Cases[] = {
        {"Fenwir_English.dbh", Flip, "Fenwir_English.dbh"},
        {"Introduction.dbi", Half, "Introduction.dbi"},
        {"CvModule1.dll", Half, "CvModule1.dll"},
        {"HIndex.dbx", [](const std::string&) { return std::string("not!base64\r\n"); }, nullptr},
        {"Cv.dll", [](const std::string&) { return std::string("MZ\x90"); }, nullptr},
        {"TxBookmarks.dbx", [](const std::string&) { return EncodeLine("nine||x||y", 0) + "\r\n"; },
         nullptr},
    };
    for (const TCase& Case : Cases) {
        const std::string Bytes =
            Case.Damage(Case.Source ? ReadBytes(BuiltDist() + "/" + Case.Source) : std::string());
        const TResult R = Run({"inspect", Scratch.Write(Case.Name, Bytes), "--compact"});
        EXPECT_EQ(R.Status, 1) << Case.Name;
        // On failure, only the first 300 characters of the output are shown, to keep the message
        // short.
        EXPECT_TRUE(Holds(R.Out, "\"valid\":false")) << Case.Name << R.Out.substr(0, 300);
        EXPECT_TRUE(Holds(R.Out, "\"reason\":\"")) << Case.Name;
    }
}
