// The content files the build puts into the program folder, read through
// the program's own loaders: counts, verse texts against the scripture
// package, links between documents, and the generated expected fingerprints.
#include "BuiltInFingerprints.h"
#include "base/Shell.h"
#include "controls/MemoryTree.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"
#include "base/TextUtils.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "hadith/CategoryHelper.h"
#include "hadith/Classification.h"
#include "hadith/HadithHelper.h"
#include "scripture/ChapterTable.h"
#include "glossary/GlossaryHelper.h"
#include "scripture/MainDoc.h"
#include "scripture/QuranDLLHelper.h"
#include "support/FakeShell.h"
#include "support/ReferenceCipher.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// The folders ctest passes, else those the build compiled in; with a "/".
std::string EnvDir(const char* Name) {
    // The environment variable wins over the compiled-in paths, which are used only when both
    // macros are defined; with neither, the result is empty, and SetUp then skips.
    if (const char* Value = std::getenv(Name))
        return std::string(Value) + "/";
#if defined(TARVIX_TEST_SOURCE_DIR) && defined(TARVIX_TEST_DIST_DIR)
    if (std::string(Name) == "TARVIX_SOURCE_DIR")
        return TARVIX_TEST_SOURCE_DIR "/";
    if (std::string(Name) == "TARVIX_DIST_DIR")
        return TARVIX_TEST_DIST_DIR "/";
#endif
    return std::string();
}

std::string DistDir() {
    return EnvDir("TARVIX_DIST_DIR");
}

// The explicit length keeps any embedded zero bytes in the result.
std::string Utf8(const QString& Text) {
    const QByteArray Bytes = Text.toUtf8();
    return std::string(Bytes.constData(), static_cast<size_t>(Bytes.size()));
}

QJsonObject JsonFile(const std::string& FileName) {
    std::string Text;
    // An unreadable file gives an empty object, as does text that is not a JSON object; lookups on
    // it return undefined values, so the assertions that follow fail instead of crashing.
    if (!LoadFileText(FileName, Text))
        return QJsonObject();
    return QJsonDocument::fromJson(QByteArray(Text.data(), static_cast<qsizetype>(Text.size())))
        .object();
}

// The HREF or NAME values of an HTML text.
TStringList Attributes(const std::string& Html, const std::string& Attribute) {
    TStringList Values;
    const std::string Open = Attribute + "=\"";
    // The search is case-sensitive and accepts only double-quoted values, restarting one character
    // past each match; "<A HREF=\"MDOC_X\">" yields "MDOC_X", and an unterminated quote ends the
    // scan.
    for (size_t At = Html.find(Open); At != std::string::npos; At = Html.find(Open, At + 1)) {
        const size_t End = Html.find('"', At + Open.size());
        if (End == std::string::npos)
            break;
        Values.push_back(Html.substr(At + Open.size(), End - At - Open.size()));
    }
    return Values;
}

// A verse text without the right-to-left block of the Arabic module.
std::string VerseBody(const std::string& Html) {
    // The tags are removed before trimming, so an Arabic slot whose only content is the BDO
    // wrapper reduces to "".
    return TrimText(RemoveAll(RemoveAll(Html, "<BDO DIR=RTL>"), "</BDO>"));
}

class BuiltContent : public ::testing::Test {
protected:
    void SetUp() override {
        Dist = DistDir();
        // Without a distribution folder or its category index, every test in this fixture is
        // skipped.
        if (Dist.empty() || !FileExists(Dist + "HIndex.dbx"))
            GTEST_SKIP() << "no built content in TARVIX_DIST_DIR";
        // The verification state is cleared before and after each test, so a failure flag set in
        // one test cannot show up in the next.
        ResetVerification();
    }
    void TearDown() override { ResetVerification(); }

    std::string Dist;
    TFakeShell Shell;
};

TEST_F(BuiltContent, ScriptureModulesHoldEveryVerseOfThePackage) {
    const std::string Verses =
        EnvDir("TARVIX_SOURCE_DIR") + "content/npm/node_modules/quran-json/dist/verses/";
    struct TCase {
        int Chapter, Verse;
    };
    for (const bool English : {false, true}) {
        const std::string File = Dist + (English ? "CvModule2.dll" : "CvModule1.dll");
        // The fingerprint is computed from the file itself, so this test checks text loading and
        // not the shipped constant; the third argument is true for the Arabic module.
        TQuranDLLHelper Module(File, FileFingerprint(File, 0), !English);
        Module.LoadText();
        ASSERT_FALSE(VerificationHasFailed) << File;
        // The module holds 6350 lines, but only the verse slots with a non-empty body across every
        // chapter are counted and compared with 6236.
        EXPECT_EQ(Module.TextLines.size(), 6350u) << File;

        int Readable = 0;
        for (int C = 1; C <= ChapterCount; ++C)
            for (int V = 1; V <= ChapterVerseCount(C); ++V)
                Readable += VerseBody(Module.GetVerseText(C, V)).empty() ? 0 : 1;
        EXPECT_EQ(Readable, 6236) << File;

        // Each verse file of the package names its verse by absolute number.
        for (const TCase& Case : {TCase{2, 255}, TCase{114, 6}, TCase{1, 1}}) {
            const QJsonObject Source = JsonFile(
                Verses + std::to_string(AbsoluteVerseNumber(Case.Chapter, Case.Verse)) + ".json");
            ASSERT_EQ(Source.value("number").toInt(), Case.Verse);
            std::string Expected =
                English ? Utf8(Source.value("translations").toObject().value("en").toString())
                        : Utf8(Source.value("text").toString());
            ASSERT_FALSE(Expected.empty());
            // The Arabic module returns its text inside the right-to-left block, so the expected
            // text gets the same wrapper.
            if (!English)
                Expected = "<BDO DIR=RTL>" + Expected + "</BDO>";
            EXPECT_EQ(Module.GetVerseText(Case.Chapter, Case.Verse), Expected)
                << File << " " << Case.Chapter << ":" << Case.Verse;
        }
        // Beyond its chapter a verse has no text.
        EXPECT_EQ(VerseBody(Module.GetVerseText(114, 7)), "");
    }
}

TEST_F(BuiltContent, RecitationIndexNamesEveryVerseInOrder) {
    std::string Text;
    ASSERT_TRUE(LoadFileText(Dist + "QRemoteAud.dbx", Text));
    const TStringList Lines = TextToLines(Text);
    ASSERT_EQ(Lines.size(), 6240u);
    // Line 4 + k names the verse whose absolute number is k + 1.
    const std::map<int, std::string> Expected = {
        {4, "001001.ram"},
        {4 + AbsoluteVerseNumber(2, 255) - 1, "002255.ram"},
        {6239, "114006.ram"},
    };
    for (const auto& [Index, Name] : Expected)
        EXPECT_EQ(DecodeLine(Lines[Index], Index), Name) << "line " << Index;
}

TEST_F(BuiltContent, CollectionsLoadWithTheirCounts) {
    // Equal bounds require an exact count, while the high upper bound for Fenwir only asks for at
    // least 40.
    const std::map<std::string, std::pair<int, int>> Files = {
        // file -> (least hadiths, most hadiths)
        {"DorAnv_Arabic.dbh", {17, 17}},      {"DorAnv_English.dbh", {17, 17}},
        {"Fenwir_English.dbh", {40, 100000}}, {"extra/DorAnv_Dutch.dbh", {17, 17}},
        {"extra/Fenwir_NCR.dbh", {5, 5}},
    };
    std::set<std::string> Groups;
    for (const auto& [File, Range] : Files) {
        THadithHelper Collection(Dist + File);
        ASSERT_TRUE(Collection.IsValid()) << File << ": " << Collection.LoadError();
        EXPECT_GE(Collection.HadithCount(), Range.first) << File;
        EXPECT_LE(Collection.HadithCount(), Range.second) << File;
        // There is one stored line per hadith.
        EXPECT_EQ(Collection.HadithLines().size(), static_cast<size_t>(Collection.HadithCount()));
        for (int N = 1; N <= Collection.HadithCount(); ++N) {
            EXPECT_FALSE(TrimText(Collection.GetHadithText(N)).empty()) << File << " " << N;
            // The classification is a comma-separated list in which each entry is "Unclassified"
            // or a known code.
            for (const std::string& Code : SplitText(Collection.GetClassification(N), ","))
                EXPECT_TRUE(Code == "Unclassified" || IsClassificationCode(Code))
                    << File << " " << N << " " << Code;
        }
    }
    // The group's collections number the same hadiths alike.
    THadithHelper Arabic(Dist + "DorAnv_Arabic.dbh");
    THadithHelper English(Dist + "DorAnv_English.dbh");
    // The Arabic and English DorAnv files share their collection ID and give each hadith number
    // the same category.
    EXPECT_EQ(Arabic.CollectionID(), English.CollectionID());
    for (int N = 1; N <= English.HadithCount(); ++N)
        EXPECT_EQ(Arabic.GetCategory(N), English.GetCategory(N)) << N;
}

TEST_F(BuiltContent, FenwirReadsBackAsItsSourceSays) {
    const QJsonObject Source =
        JsonFile(EnvDir("TARVIX_SOURCE_DIR") + "content/collections/Fenwir_English.json");
    const QJsonArray Hadiths = Source.value("hadiths").toArray();
    THadithHelper Collection(Dist + "Fenwir_English.dbh");
    // Hadith N is element N - 1 of the source array.
    ASSERT_EQ(Collection.HadithCount(), Hadiths.size());
    for (int N = 1; N <= Collection.HadithCount(); ++N) {
        const QJsonObject H = Hadiths.at(N - 1).toObject();
        std::string Text, Information;
        for (const QJsonValue& Paragraph : H.value("text").toArray())
            Text += (Text.empty() ? "" : "<BR><BR>") + Utf8(Paragraph.toString());
        for (const QJsonValue& Item : H.value("information").toArray())
            Information += (Information.empty() ? "" : "<BP>") + Utf8(Item.toString());
        EXPECT_EQ(Collection.GetHadithText(N), Text) << N;
        EXPECT_EQ(Collection.GetNarratorChain(N), Utf8(H.value("chain").toString())) << N;
        const std::string Category = Utf8(H.value("category").toString());
        EXPECT_EQ(Collection.GetCategory(N), Category.empty() ? "Uncategorised" : Category) << N;
        if (!Information.empty()) {
            EXPECT_EQ(Collection.GetInformation(N), Information) << N;
        }
    }
}

TEST_F(BuiltContent, SampleTextsCarryTheirCorrections) {
    struct TCase {
        std::string File;
        std::string Hadith;      // "#" and its number, or its database row id
        TStringList Has, HasNot; // in the text or the information
    };
    const std::string Dutch = "extra/DorAnv_Dutch.dbh", English = "DorAnv_English.dbh";
    const TCase Cases[] = {
        {"Fenwir_English.dbh",
         "#47",
         {"\"Among the best of you are those who are best in character.\"",
          "Sahih al-Bukhari 3559; Sahih Muslim 2321"},
         {"\"The best of you are those who are best"}},
        {Dutch, "5926", {"zal al zijn zonden vergeven"}, {"schulden"}},
        {Dutch,
         "1053",
         {"Ik geef mij(n wil) over aan U;", "betuig U berouw. En met Uw hulp argumenteer ik",
          "(tegen mijn tegenstanders, de ongelovigen)"},
         {"ten behoeve", "En met Uw hulp. En met Uw hulp"}},
        {Dutch, "5891", {"tegen luiheid en kindsheid op hoge leeftijd"}, {}},
        {Dutch, "5888", {"wereldse aandoeningen"}, {"werdeldse"}},
        {English, "5927", {"the most beloved"}, {"must beloved"}},
        {English,
         "5855",
         {"no partner (in Lordship or in worship or in the Names and the Qualities), and"},
         {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.File + " " + Case.Hadith);
        // "#47" gives N = 47; a row id leaves N at 0 until the source lookup below.
        int N = Case.Hadith[0] == '#' ? std::stoi(Case.Hadith.substr(1)) : 0;
        if (N == 0) {
            // The sources list the database rows in hadith order.
            const std::string Name = Case.File.substr(Case.File.rfind('/') + 1);
            const QJsonArray Hadiths =
                JsonFile(EnvDir("TARVIX_SOURCE_DIR") + "content/collections/" +
                         Name.substr(0, Name.find('.')) + ".json")
                    .value("hadiths")
                    .toArray();
            for (qsizetype I = 0; I < Hadiths.size(); ++I)
                if (Utf8(Hadiths.at(I).toObject().value("id").toString()) == Case.Hadith)
                    N = static_cast<int>(I) + 1;
        }
        THadithHelper Collection(Dist + Case.File);
        ASSERT_TRUE(Collection.IsValid());
        ASSERT_GE(N, 1);
        // The text and the information are joined, so a phrase passes in either part, while a
        // HasNot phrase must appear in neither.
        const std::string Text = Collection.GetHadithText(N) + Collection.GetInformation(N);
        for (const std::string& Part : Case.Has)
            EXPECT_NE(Text.find(Part), std::string::npos) << Part;
        for (const std::string& Part : Case.HasNot)
            EXPECT_EQ(Text.find(Part), std::string::npos) << Part;
    }
}

TEST_F(BuiltContent, CategoryTreeBuildsAndHoldsEveryCollectionCategory) {
    // The index is opened with its generated fingerprint, and Verify must accept the file before
    // the 54 lines are counted.
    THadithCatHelper Categories(Dist + "HIndex.dbx", HIndexFingerprint);
    EXPECT_TRUE(Categories.Verify());
    Categories.LoadCategories();
    EXPECT_EQ(Categories.Lines().size(), 54u);
    TMemoryTree Tree;
    Categories.BuildCategoryTree(Tree, Tree.AddChild(nullptr, "Hadith Categories"));

    std::set<std::string> Paths;
    std::vector<std::string> Stack;
    for (const std::string& Line : Categories.Lines()) {
        const TCategoryLine Entry = THadithCatHelper::ParseCategoryLine(Line);
        // Truncating the stack to the line's level keeps only its ancestors before its caption is
        // pushed; level 0 "A" followed by level 1 "B" gives "A>B".
        Stack.resize(static_cast<size_t>(Entry.Level));
        Stack.push_back(Entry.Caption);
        std::string Path;
        for (const std::string& Caption : Stack)
            Path += (Path.empty() ? "" : ">") + Caption;
        // Paths are upper-cased, so categories match regardless of ASCII case.
        Paths.insert(UpperCaseAscii(Path));
    }
    EXPECT_TRUE(Paths.count(UpperCaseAscii(ScriptureCategoryName)));
    EXPECT_TRUE(Paths.count("UNCATEGORISED"));
    // Every category a collection uses must appear as a path in the index.
    for (const char* File : {"DorAnv_Arabic.dbh", "DorAnv_English.dbh", "Fenwir_English.dbh"}) {
        THadithHelper Collection(Dist + File);
        for (int N = 1; N <= Collection.HadithCount(); ++N)
            EXPECT_TRUE(Paths.count(UpperCaseAscii(Collection.GetCategory(N))))
                << File << " " << N << ": " << Collection.GetCategory(N);
    }
}

TEST_F(BuiltContent, GlossaryLoadsAndFindsItsTerms) {
    TGlossaryHelper Glossary(Dist + "Gloss.dbx", GlossFingerprint);
    EXPECT_TRUE(Glossary.Verify());
    Glossary.LoadGlossary();
    EXPECT_GE(Glossary.TermCount(), 120);
    for (const char* Word : {"Salat", "salah", "Namaz"})
        EXPECT_EQ(Glossary.GetTerm(std::max(0, Glossary.FindTerm(Word))).Term, "Salat") << Word;
}

TEST_F(BuiltContent, DocumentLinksAndClassificationAnchorsResolve) {
    std::map<std::string, std::unique_ptr<TMainDoc>> Documents;
    for (const char* File : {"Introduction.dbi", "HadithScience.dbi", "Distribution.dbi"}) {
        auto Document = std::make_unique<TMainDoc>(Dist + File);
        ASSERT_TRUE(Document->IsValid()) << File;
        // Documents are keyed by DocName, which is the name that MDOC_ links use, not by file
        // name.
        Documents[Document->DocName()] = std::move(Document);
    }
    ASSERT_EQ(Documents.size(), 3u);
    for (const auto& [Name, Document] : Documents)
        for (const std::string& Link : Attributes(Document->BodyText(), "HREF"))
            if (Link.find("MDOC_") != std::string::npos) {
                EXPECT_TRUE(Documents.count(Link)) << Name << " links to " << Link;
            }

    // A classification link scrolls to every anchor holding HCLASS_ + its
    // group: each group needs exactly one.
    ASSERT_TRUE(Documents.count("MDOC_HADITH_SCIENCE"));
    const TStringList Anchors = Attributes(Documents["MDOC_HADITH_SCIENCE"]->BodyText(), "NAME");
    for (const TClassificationRow& Row : ClassificationTable) {
        // The key is "HCLASS_" plus the first two characters of the code, so a code starting "XY"
        // needs exactly one anchor whose name contains "HCLASS_XY"; matching is by substring.
        const std::string Key = "HCLASS_" + std::string(Row.Code).substr(0, 2);
        EXPECT_EQ(
            std::count_if(Anchors.begin(), Anchors.end(),
                          [&](const std::string& A) { return A.find(Key) != std::string::npos; }),
            1)
            << Row.Code;
    }
}

TEST_F(BuiltContent, GeneratedFingerprintsMatchTheBuiltFiles) {
    const std::pair<const char*, const char*> Expected[] = {
        {HIndexFingerprint, "HIndex.dbx"},
        {GlossFingerprint, "Gloss.dbx"},
        {ArabicScriptureFingerprint, "CvModule1.dll"},
        {EnglishScriptureFingerprint, "CvModule2.dll"},
        {RemoteAudioFingerprint, "QRemoteAud.dbx"},
    };
    // Each generated constant must equal the fingerprint computed from its built file.
    for (const auto& [Fingerprint, File] : Expected)
        EXPECT_EQ(FileFingerprint(Dist + File, 0), Fingerprint) << File;
    // The scripture modules accept their files with these values.
    TQuranDLLHelper Arabic(Dist + "CvModule1.dll", ArabicScriptureFingerprint, true);
    TQuranDLLHelper English(Dist + "CvModule2.dll", EnglishScriptureFingerprint, false);
    // Building the helpers with the generated values must not set the verification failure flag.
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_NE(std::string(EnglishModuleLanguageName).find("English"), std::string::npos);
}

TEST_F(BuiltContent, EveryLineOfEveryFileDecodesAsTheReferenceCipherDoes) {
    // The line routines were rewritten for speed; every shipped line must
    // still read back byte for byte as before, errors included.
    size_t Lines = 0, Files = 0;
    // directory_iterator is not recursive, so only files at the top level of the distribution
    // folder are checked, not those under extra/.
    for (const auto& Entry : std::filesystem::directory_iterator(Dist)) {
        const std::string Ext = Entry.path().extension().string();
        if (Ext != ".dbh" && Ext != ".dbx" && Ext != ".dbi" && Ext != ".dll")
            continue;
        std::string Text;
        ASSERT_TRUE(LoadFileText(Entry.path().string(), Text));
        const TStringList FileLines = TextToLines(Text);
        ++Files;
        for (size_t I = 0; I < FileLines.size(); ++I, ++Lines) {
            const int Index = static_cast<int>(I);
            std::string Expected;
            // When the reference decoder throws, DecodeLine must throw ETxError as well; otherwise
            // the two results must be equal.
            try {
                Expected = ReferenceDecodeLine(FileLines[I], Index);
            } catch (const ETxError&) {
                EXPECT_THROW(DecodeLine(FileLines[I], Index), ETxError);
                continue;
            }
            ASSERT_EQ(DecodeLine(FileLines[I], Index), Expected)
                << Entry.path().filename() << " line " << I;
        }
    }
    // The minimum counts keep a nearly empty distribution folder from passing without checking
    // anything.
    EXPECT_GE(Files, 10u);
    EXPECT_GT(Lines, 10000u);
}

} // namespace
