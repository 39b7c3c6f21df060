// The remote recitation module: index loading and verification, verse file
// names, the cache, downloads and their failures, and the HTTP helpers.
#include "online/RemoteAudio.h"

#include "base/AppGlobals.h"
#include "base/TxError.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"
#include "scripture/AudioIndexWriter.h"
#include "support/FakeShell.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// One request as the module sent it, so tests can check its address, timeout and proxy.
struct TSentRequest {
    std::string Url;
    int TimeoutMs;
    std::string ProxyHost;
    int ProxyPort;
};

class TFakeHttpClient : public THttpClient {
public:
    // Records every request, then hands out the queued replies in order.
    THttpResponse Get(const std::string& Url, int TimeoutMs, const std::string& ProxyHost,
                      int ProxyPort) override {
        Requests.push_back({Url, TimeoutMs, ProxyHost, ProxyPort});
        if (Replies.empty())
            return THttpResponse{};
        THttpResponse R = Replies.front();
        Replies.pop_front();
        return R;
    }
    // A connected reply with a raw header. The module reads the status from the header text, so a
    // header with no status line can be tested too.
    void Answer(const std::string& Header, const std::string& Body) {
        THttpResponse R;
        R.Connected = true;
        R.Header = Header;
        R.Body = Body;
        Replies.push_back(R);
    }

    std::deque<THttpResponse> Replies; // none left: no answer
    std::vector<TSentRequest> Requests;
};

// Writes an index whose lines are exactly the given names, even names the
// writer would refuse.
void WriteRawIndex(const std::string& FileName, const TStringList& Names) {
    // The names follow the header lines, and the position given to EncodeLine counts from the
    // first header line.
    TStringList Lines = AudioIndexHeader();
    Lines.insert(Lines.end(), Names.begin(), Names.end());
    std::string Text;
    for (size_t I = 0; I < Lines.size(); ++I)
        Text += EncodeLine(Lines[I], static_cast<int>(I)) + "\r\n";
    ASSERT_TRUE(SaveTextToFile(Text, FileName));
}

std::vector<std::string> FilesUnder(const std::string& Folder) {
    std::vector<std::string> Names;
    std::error_code Ec;
    // The error code ends the walk quietly, so a missing folder lists nothing. Because
    // symlink_status is used, links are listed as files and not walked into. The list is sorted so
    // it can be compared with EXPECT_EQ.
    for (auto It = fs::recursive_directory_iterator(Folder, Ec);
         !Ec && It != fs::recursive_directory_iterator(); It.increment(Ec))
        if (!fs::is_directory(It->symlink_status()))
            Names.push_back(fs::relative(It->path(), Folder).string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

class RemoteAudioTest : public ::testing::Test {
protected:
    // Each test gets its own app folder with the cache inside it. OpenFile only records the path
    // and reports success, and OnBusy records each busy change so tests can check that the changes
    // come in pairs.
    void SetUp() override {
        ResetAppGlobals();
        ResetVerification();
        SetAppPath(Dir.Path());
        Audio.SetCacheFolder(Dir.File("Cache"));
        Audio.SetServer("audio.example");
        Audio.SetHttpClient(&Http);
        Audio.OpenFile = [this](const std::string& Path) {
            Opened.push_back(Path);
            return true;
        };
        Audio.OnBusy = [this](bool Busy) { BusyStates.push_back(Busy); };
    }
    void TearDown() override {
        ResetVerification();
        ResetAppGlobals();
    }
    // Writes the full default index and loads it.
    void LoadDefaultIndex() {
        ASSERT_TRUE(WriteAudioIndex(IndexFile(), DefaultAudioVerseFiles()));
        Audio.LoadAudioIndex();
    }
    std::string IndexFile() const { return Dir.File("QRemoteAud.dbx"); }

    TTempDir Dir;
    TFakeShell FakeShell;
    TFakeHttpClient Http;
    TQRemoteAudio Audio;
    std::vector<std::string> Opened;
    std::vector<bool> BusyStates;
};

// The full warning for a 404 reply; its reason line is the status text.
const std::string DownloadFailedText =
    "Corvale was unable to download the RealAudio MetaData from the Recitation Server.\r\n\r\n"
    "Reason: -\r\n\"Not Found on Server\"\r\n\r\n"
    "Check the \"Remote Audio\" settings which can be accessed from the \"Options\" Menu. "
    "Please also ensure that your internet connection is active.";

} // namespace

// VerseFileName maps a chapter and verse to that verse's index line. Each chapter is bounded by
// its own verse count, so 1:8 and 114:7 give nothing, as do chapters 0, 115 and -1.
TEST_F(RemoteAudioTest, LoadedIndexNamesEveryVerseAndNothingElse) {
    LoadDefaultIndex();
    EXPECT_TRUE(fs::is_directory(Dir.File("Cache"))) << "loading prepares the cache folder";
    struct Case {
        int Chapter, Verse;
        const char* Name;
    };
    const Case Cases[] = {
        {1, 1, "001001.ram"},
        {1, 7, "001007.ram"},
        {2, 1, "002001.ram"},
        {2, 255, "002255.ram"},
        {114, 6, "114006.ram"},
        // Pairs that name no verse; a verse beyond its chapter must not
        // reach into the next chapter.
        {0, 0, ""},
        {1, 8, ""},
        {2, 0, ""},
        {115, 1, ""},
        {-1, 1, ""},
        {114, 7, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Chapter) + ":" + std::to_string(C.Verse));
        EXPECT_EQ(Audio.VerseFileName(C.Chapter, C.Verse), C.Name);
    }
    EXPECT_EQ(Audio.GetModuleName(), "Remote Audio Recitation Module");
}

TEST_F(RemoteAudioTest, IncompleteOrDamagedIndexesLoadQuietly) {
    // A partial index gives the verses it names.
    ASSERT_TRUE(WriteAudioIndex(IndexFile(), {"a.ram", "b.ram", "c.ram"}));
    Audio.LoadAudioIndex();
    EXPECT_EQ(Audio.VerseFileName(1, 3), "c.ram");
    EXPECT_EQ(Audio.VerseFileName(1, 4), "");

    // More lines than verses: every verse is read, the rest ignored.
    TStringList Long = DefaultAudioVerseFiles();
    Long.push_back("extra.ram");
    // Has one name more than there are verses; the last verse, 114:6, still gets its name.
    WriteRawIndex(IndexFile(), Long);
    TQRemoteAudio Full;
    Full.LoadAudioIndex();
    EXPECT_EQ(Full.VerseFileName(114, 6), "114006.ram");

    // A line that is not enciphered text ends the load, keeping the verses
    // read before it; a damaged header line leaves nothing to keep.
    std::string Text;
    ASSERT_TRUE(BuildAudioIndex({"a.ram", "b.ram", "c.ram"}, Text));
    TStringList IndexLines = TextToLines(Text);
    // Index 6 is the third name, because the header takes indexes 0 to 3, as the six lines read
    // before the stop show.
    IndexLines[6] = "!!not base64!!";
    Dir.Write("QRemoteAud.dbx", LinesToText(IndexLines));
    TQRemoteAudio Damaged;
    EXPECT_NO_THROW(Damaged.LoadAudioIndex());
    EXPECT_EQ(Damaged.VerseFileName(1, 1), "a.ram");
    EXPECT_EQ(Damaged.VerseFileName(1, 2), "b.ram");
    EXPECT_EQ(Damaged.VerseFileName(1, 3), "");
    // The content tool reads through the same reader and is told where and why.
    const TAudioIndexContent Read = ReadAudioIndexFile(IndexFile());
    EXPECT_TRUE(Read.Read);
    EXPECT_EQ(Read.Lines.size(), 6u);
    EXPECT_FALSE(Read.Problem.empty());
    EXPECT_EQ(Read.StoredLines, IndexLines.size());
    // Damaging a header line instead leaves no verse at all.
    IndexLines[1] = "!!not base64!!";
    Dir.Write("QRemoteAud.dbx", LinesToText(IndexLines));
    TQRemoteAudio DamagedHeader;
    EXPECT_NO_THROW(DamagedHeader.LoadAudioIndex());
    EXPECT_EQ(DamagedHeader.VerseFileName(1, 1), "");

    fs::remove(IndexFile());
    TQRemoteAudio Missing;
    EXPECT_NO_THROW(Missing.LoadAudioIndex());
    EXPECT_EQ(Missing.VerseFileName(1, 1), "");
    // None of these loads shows a message.
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(RemoteAudioTest, ADeferredIndexIsReadAtTheFirstLookUpOnly) {
    ASSERT_TRUE(WriteAudioIndex(IndexFile(), {"a.ram", "b.ram"}));
    // While the index is deferred, VerseFile returns nothing and does not load it; the first
    // VerseFileName loads it and ends the deferred state.
    Audio.DeferAudioIndex();
    EXPECT_EQ(Audio.VerseFile(1), "");
    EXPECT_EQ(Audio.VerseFileName(1, 2), "b.ram");
    EXPECT_FALSE(Audio.AudioIndexDeferred());
    // Read once: a later change of the file is not seen.
    ASSERT_TRUE(WriteAudioIndex(IndexFile(), {"x.ram", "y.ram"}));
    EXPECT_EQ(Audio.VerseFileName(1, 1), "a.ram");
}

TEST_F(RemoteAudioTest, NothingIsLoadedAfterAFailedVerification) {
    ASSERT_TRUE(WriteAudioIndex(IndexFile(), DefaultAudioVerseFiles()));
    // After a failed verification, the index is not read at all.
    VerificationHasFailed = true;
    Audio.LoadAudioIndex();
    EXPECT_EQ(Audio.VerseFileName(1, 1), "");
}

TEST_F(RemoteAudioTest, VerifyChecksTheIndexFingerprint) {
    ASSERT_TRUE(WriteAudioIndex(IndexFile(), DefaultAudioVerseFiles()));
    // The fingerprint of the written index is the value the module is built with.
    const std::string Fingerprint = FileFingerprint(IndexFile(), 0);
    ASSERT_FALSE(Fingerprint.empty());

    TQRemoteAudio Good(Fingerprint);
    Good.SetCacheFolder(Dir.File("deep/er/Cache"));
    // Success sends the fingerprint to the shell's status and makes the cache folder, with all its
    // nested levels.
    EXPECT_TRUE(Good.Verify());
    EXPECT_FALSE(VerificationHasFailed);
    EXPECT_EQ(FakeShell.VerifyStatus, std::vector<std::string>{Fingerprint});
    EXPECT_TRUE(fs::is_directory(Dir.File("deep/er/Cache")));
    EXPECT_TRUE(FakeShell.Messages.empty());

    // A wrong or never-set expected value fails, once.
    for (const std::string& Expected : {Fingerprint + "x", std::string()}) {
        ResetVerification();
        TQRemoteAudio Wrong(Expected);
        EXPECT_FALSE(Wrong.Verify());
        EXPECT_TRUE(VerificationHasFailed);
    }
    // Two failures, each shown as one critical message.
    ASSERT_EQ(FakeShell.Messages.size(), 2u);
    EXPECT_EQ(FakeShell.Messages[0].Kind, mkCritical);
    EXPECT_EQ(FakeShell.Messages[0].Heading, "Verification Failed!");

    // Without the file: failed, and the cache folder is still prepared.
    ResetVerification();
    fs::remove(IndexFile());
    const size_t StatusesBefore = FakeShell.VerifyStatus.size();
    Good.SetCacheFolder(Dir.File("Other"));
    // Without the file, Verify fails and reports no fingerprint, yet still makes the cache folder.
    EXPECT_FALSE(Good.Verify());
    EXPECT_TRUE(VerificationHasFailed);
    EXPECT_TRUE(fs::is_directory(Dir.File("Other")));
    EXPECT_EQ(FakeShell.VerifyStatus.size(), StatusesBefore) << "no fingerprint of a missing file";
}

TEST_F(RemoteAudioTest, FirstPlayFetchesAndCachesLaterPlaysOpenTheCachedFile) {
    LoadDefaultIndex();
    // The body's LF is stored as CRLF, including one after the last line.
    Http.Answer("HTTP/1.1 200 OK\r\nContent-Type: audio/x-pn-realaudio\r\n",
                "rtsp://audio.example/002255.rm\nsecond line");
    Audio.PlayVerseRef("002.255");

    ASSERT_EQ(Http.Requests.size(), 1u);
    EXPECT_EQ(Http.Requests[0].Url, "http://audio.example/Quran_RAM/002255.ram");
    EXPECT_EQ(Http.Requests[0].TimeoutMs, 2500);
    EXPECT_EQ(Http.Requests[0].ProxyHost, "");
    const std::string Local = Dir.File("Cache/002255.ram");
    EXPECT_EQ(Dir.Read("Cache/002255.ram"), "rtsp://audio.example/002255.rm\r\nsecond line\r\n");
    EXPECT_EQ(Opened, std::vector<std::string>{Local});
    // Busy is set for the download and cleared after it.
    EXPECT_EQ(BusyStates, (std::vector<bool>{true, false}));

    Audio.PlayVerse(2, 255);
    EXPECT_EQ(Http.Requests.size(), 1u) << "a cached verse is never fetched again";
    EXPECT_EQ(Opened, (std::vector<std::string>{Local, Local}));
    // Only the verse file is left in the cache, with no temporary file beside it.
    EXPECT_EQ(FilesUnder(Dir.File("Cache")), std::vector<std::string>{"002255.ram"});
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(RemoteAudioTest, FailedDownloadWarnsAndLeavesNothingInTheCache) {
    LoadDefaultIndex();
    struct Case {
        bool Connected;
        const char* Header;
        const char* Reason;
    };
    // The reason is the text for the status. A failed connection gives "Unable to connect", and a
    // status without a text of its own, such as 302, gives "Status Unknown".
    const Case Cases[] = {
        {true, "HTTP/1.1 404 Not Found\r\nServer: x\r\n", "\"Not Found on Server\""},
        {false, "", "\"Unable to connect to Server\""},
        {true, "HTTP/1.0 403 Forbidden\r\n", "\"Forbidden by Server\""},
        {true, "HTTP/1.1 302 Found\r\nLocation: /x\r\n", "\"Status Unknown\""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Reason);
        FakeShell.Messages.clear();
        BusyStates.clear();
        THttpResponse R;
        R.Connected = C.Connected;
        R.Header = C.Header;
        R.Body = "<html>error page</html>";
        Http.Replies.push_back(R);
        Audio.PlayVerse(1, 1);

        ASSERT_EQ(FakeShell.Messages.size(), 1u);
        const TRecordedMessage& M = FakeShell.Messages[0];
        EXPECT_EQ(M.Kind, mkWarning);
        EXPECT_EQ(M.Height, MsgHeightMedium);
        EXPECT_EQ(M.Buttons, mbsOK);
        EXPECT_EQ(M.Heading, "Remote Recitation Server Error");
        EXPECT_NE(M.Text.find("Reason: -\r\n" + std::string(C.Reason) + "\r\n\r\n"),
                  std::string::npos);
        EXPECT_TRUE(Opened.empty());
        // Nothing is written to the cache on failure, not even the error page's body.
        EXPECT_TRUE(FilesUnder(Dir.File("Cache")).empty());
        EXPECT_EQ(BusyStates, (std::vector<bool>{true, false}));
    }
    FakeShell.Messages.clear();
    Http.Answer("HTTP/1.1 404 Not Found\r\n", "");
    Audio.PlayVerse(1, 1);
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    EXPECT_EQ(FakeShell.Messages[0].Text, DownloadFailedText);

    // No retry on its own; the next click asks the server again.
    Http.Answer("HTTP/1.1 200 OK\r\n", "x");
    Audio.PlayVerse(1, 1);
    // Four failed cases, the 404 and this successful play make six requests, one per play, and
    // only the last one opens a file.
    EXPECT_EQ(Http.Requests.size(), 6u);
    EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(RemoteAudioTest, PairsThatNameNoVerseDoNothing) {
    LoadDefaultIndex();
    // Malformed refs, zeros and pairs beyond a chapter: none of them asks the server, sets busy or
    // shows a message.
    for (const char* Ref : {"", "x.y", "000.000", "001.008", "115.001", "002.000"}) {
        SCOPED_TRACE(Ref);
        Audio.PlayVerseRef(Ref);
    }
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_TRUE(BusyStates.empty());
    EXPECT_TRUE(FakeShell.Messages.empty());
}

TEST_F(RemoteAudioTest, NamesThatWouldLeaveTheCacheFolderAreRefused) {
    const TStringList Names = {"../evil.ram", "a/b.ram", "..", "/etc/evil.ram",
                               "a\\b.ram",    "x..y",    ".",  "sub/../../evil.ram"};
    WriteRawIndex(IndexFile(), Names); // verse 1:k holds Names[k-1]
    Audio.LoadAudioIndex();
    ASSERT_EQ(Audio.VerseFileName(1, 1), "../evil.ram");

    for (int Verse = 1; Verse <= static_cast<int>(Names.size()); ++Verse) {
        SCOPED_TRACE(Names[static_cast<size_t>(Verse - 1)]);
        FakeShell.Messages.clear();
        // Chapter 1 has seven verses, so the eighth name belongs to verse 2:1.
        Audio.PlayVerse(Verse <= 7 ? 1 : 2, Verse <= 7 ? Verse : 1);
        ASSERT_EQ(FakeShell.Messages.size(), 1u);
        // A name that could lead outside the cache, or is "." or contains "..", is refused with a
        // message before any request is made.
        EXPECT_EQ(FakeShell.Messages[0].Heading, "Recitation Not Available");
    }
    // The index named no file for verse 2:2.
    FakeShell.Messages.clear();
    Audio.PlayVerse(2, 2);
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    // A verse without a name gets a message that names it in the CCC.VVV form.
    EXPECT_NE(FakeShell.Messages[0].Text.find("002.002"), std::string::npos);

    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_TRUE(Opened.empty());
    EXPECT_FALSE(fs::exists(Dir.File("evil.ram")));
    // Busy states come in pairs and end in false, so no refusal leaves the module busy.
    EXPECT_EQ(BusyStates.size() % 2, 0u);
    EXPECT_FALSE(BusyStates.back());
}

TEST_F(RemoteAudioTest, UnwritableCacheRaisesTheFileErrorAndEndsTheBusyState) {
    LoadDefaultIndex();
    Dir.Write("NotAFolder", "x");
    Audio.SetCacheFolder(Dir.File("NotAFolder"));
    Http.Answer("HTTP/1.1 200 OK\r\n", "data");
    try {
        // The cache folder is a file, so the download cannot be saved, and the ETxError reaches
        // the caller.
        Audio.PlayVerse(1, 1);
        FAIL() << "the write must fail";
    } catch (const ETxError& E) {
        // The message names the folder that cannot be made.
        EXPECT_EQ(
            std::string(E.what()).rfind("Cannot create the folder \"" + Dir.File("NotAFolder"), 0),
            0u)
            << E.what();
    }
    EXPECT_TRUE(Opened.empty());
    // Busy still ends and nothing is opened, even though the error escapes.
    EXPECT_EQ(BusyStates, (std::vector<bool>{true, false}));
}

TEST_F(RemoteAudioTest, ClearCacheDeletesOnlyRecitationFilesOfTheFolder) {
    LoadDefaultIndex();
    const std::string Cache = Dir.File("Cache/");
    fs::create_directories(Cache + "sub");
    Dir.Write("Cache/001001.ram", "a");
    // A left-over temporary file of an index name, with characters after ".tmp", is removed, while
    // a bare ".tmp" is kept.
    Dir.Write("Cache/001001.ram.tmp4711_0", "left by a crash");
    Dir.Write("Cache/001002.ram", "c");
    // A read-only recitation file is removed as well.
    fs::permissions(Cache + "001002.ram", fs::perms::owner_read);
    Dir.Write("Outside.txt", "keep");
    // The link's target lies outside the cache folder.
    fs::create_symlink(Dir.File("Outside.txt"), Cache + "001003.ram");
    // Not recitation files of the index, or not in the folder itself.
    for (const char* Other : {"Cache/notes.txt", "Cache/001001.ram.bak", "Cache/001001.ramx",
                              "Cache/999999.ram", "Cache/001001.ram.tmp", "Cache/sub/002001.ram"})
        Dir.Write(Other, "mine");
    // Sorted the same way FilesUnder returns its list.
    const std::vector<std::string> Others = {"001001.ram.bak", "001001.ram.tmp", "001001.ramx",
                                             "999999.ram",     "notes.txt",      "sub/002001.ram"};

    FakeShell.Answers = {mrNo};
    Audio.ClearCache();
    ASSERT_EQ(FakeShell.Messages.size(), 1u);
    const TRecordedMessage M = FakeShell.Messages[0];
    EXPECT_EQ(M.Kind, mkConfirmation);
    EXPECT_EQ(M.Height, MsgHeightSmall);
    EXPECT_EQ(M.Heading, "Delete Temporary files?");
    EXPECT_EQ(M.Text,
              "Would you like to delete the temporary files?\r\n\r\nFolder: " + Dir.File("Cache"));
    EXPECT_EQ(M.Buttons, mbsYesNo);
    // On the answer No nothing is deleted: the four recitation files and all the others are still
    // there.
    EXPECT_EQ(FilesUnder(Cache).size(), Others.size() + 4);

    FakeShell.Answers = {mrYes};
    Audio.ClearCache();
    // On the answer Yes only the files that are not recitation files remain.
    EXPECT_EQ(FilesUnder(Cache), Others);
    EXPECT_EQ(Dir.Read("Outside.txt"), "keep") << "links are removed, never followed";

    // A missing cache folder: asked, nothing else happens.
    Audio.SetCacheFolder(Dir.File("Missing"));
    EXPECT_NO_THROW(Audio.ClearCache());
    // Clearing does not create a missing folder.
    EXPECT_FALSE(fs::exists(Dir.File("Missing")));
}

TEST_F(RemoteAudioTest, FoldersThatAreNoCacheAreRefused) {
    LoadDefaultIndex();
    TTempDir Home;
    TScopedEnv HomeEnv("HOME", Home.Path());
    TScopedEnv ConfigEnv("XDG_CONFIG_HOME", Home.File("config"));
    fs::create_directories(Home.File("config/Tarvix"));
    // Root, the app folder, the app folder reached through "..", the home folder and the program's
    // config folder are all refused.
    const std::string Folders[] = {"/", Dir.Path(), Dir.File("Cache/.."), Home.Path(),
                                   Home.File("config/Tarvix/")};
    for (const std::string& Folder : Folders) {
        SCOPED_TRACE(Folder);
        FakeShell.Messages.clear();
        FakeShell.Answers = {mrYes};
        // Root cannot be written, so its file goes in the app folder; every other folder gets a
        // file named like a verse file in the folder itself.
        const std::string Victim = (Folder == "/" ? Dir.Path() : Folder) + "/001001.ram";
        SaveTextToFile("someone's file", Victim);
        Audio.SetCacheFolder(Folder);
        Audio.ClearCache();
        ASSERT_EQ(FakeShell.Messages.size(), 1u) << "refused without a question";
        EXPECT_EQ(FakeShell.Messages[0].Kind, mkWarning);
        EXPECT_EQ(FakeShell.Messages[0].Heading, "Not a Temporary Files Folder!");
        EXPECT_NE(FakeShell.Messages[0].Text.find(Folder), std::string::npos);
        // The warning names the folder, and the file survives.
        EXPECT_TRUE(fs::exists(Victim));
    }
}

TEST_F(RemoteAudioTest, RelativeCacheFolderLiesInTheUsersCacheFolder) {
    LoadDefaultIndex();
    TTempDir CacheHome;
    TScopedEnv CacheEnv("XDG_CACHE_HOME", CacheHome.Path());
    Audio.SetCacheFolder("DiskCache");
    // A relative name is placed in Tarvix under XDG_CACHE_HOME, and an absolute one is kept as
    // given.
    EXPECT_EQ(Audio.CacheFolder(), CacheHome.File("Tarvix/DiskCache"));
    Audio.SetCacheFolder("/abs/olute");
    EXPECT_EQ(Audio.CacheFolder(), "/abs/olute");

    // The working folder plays no part: a fetched file goes to the user's
    // cache, and clearing looks there.
    Audio.SetCacheFolder("DiskCache");
    Http.Answer("HTTP/1.1 200 OK\r\n", "rtsp://audio.example/001001.rm");
    Audio.PlayVerse(1, 1);
    EXPECT_TRUE(fs::exists(CacheHome.File("Tarvix/DiskCache/001001.ram")));
    FakeShell.Answers = {mrYes};
    Audio.ClearCache();
    EXPECT_FALSE(fs::exists(CacheHome.File("Tarvix/DiskCache/001001.ram")));
}

TEST(RemoteAudioHttp, StatusFromHeaderAndItsText) {
    struct Case {
        const char* Header;
        int Code;
        const char* Text;
    };
    // Code 0 is for 200, codes 2 to 6 are for 400, 401, 403, 404 and 500, and code 7 is for any
    // other status or a header with no readable status. The status is the number after the first
    // field, so a 200 without a reason phrase is still OK.
    const Case Cases[] = {
        {"HTTP/1.1 200 OK\r\nServer: x\r\n", 0, "OK"},
        {"HTTP/1.1 200\r\nServer: x\r\n", 0, "OK"}, // no reason phrase
        {"HTTP/1.0 400 Bad Request", 2, "Bad Request"},
        {"HTTP/1.0 401 Unauthorized", 3, "Authorisation Required"},
        {"HTTP/1.0 403 Forbidden", 4, "Forbidden by Server"},
        {"HTTP/1.0 404 Not Found", 5, "Not Found on Server"},
        {"HTTP/1.1 500 Internal Server Error", 6, "Internal Server Error"},
        {"HTTP/1.1 301 Moved Permanently", 7, "Status Unknown"},
        {"HTTP/1.1 abc Bad", 7, "Status Unknown"},
        {"HTTP/1.1", 7, "Status Unknown"},
        {"", 7, "Status Unknown"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Header);
        const int Code = TQRemoteAudio::HttpStatusFromHeader(C.Header);
        EXPECT_EQ(Code, C.Code);
        EXPECT_EQ(TQRemoteAudio::HttpStatusText(Code), C.Text);
    }
    // Code 1, which stands for no connection, has its own text, and a code past the table reads as
    // unknown.
    EXPECT_EQ(TQRemoteAudio::HttpStatusText(1), "Unable to connect to Server");
    EXPECT_EQ(TQRemoteAudio::HttpStatusText(99), "Status Unknown");
}

TEST(RemoteAudioHttp, HttpGetBuildsTheAddressAndProxy) {
    TFakeHttpClient Http;
    TQRemoteAudio Audio;
    Audio.SetHttpClient(&Http);
    std::string Body = "stale", Header = "stale";

    struct Case {
        const char* Host;
        const char* Path;
        const char* Proxy;
        const char* ProxyPort;
        const char* Url;
        int Port;
    };
    const Case Cases[] = {
        {"host", "Quran_RAM/x", "", "", "http://host/Quran_RAM/x", 0},
        {"host", "/Quran_RAM/x", "", "3128", "http://host/Quran_RAM/x", 0},
        {"127.0.0.1:8081", "/a", "proxy.local", "3128", "http://127.0.0.1:8081/a", 3128},
        {"http://host/", "a", "proxy.local", "port", "http://host/a", 8080},
        {"host", "", "proxy.local", "", "http://host/", 8080},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Url);
        Http.Answer("HTTP/1.1 404 Not Found\r\n", "body");
        EXPECT_EQ(Audio.HttpGet(C.Host, C.Path, C.Proxy, C.ProxyPort, Body, Header), 5);
        EXPECT_EQ(Body, "body");
        const TSentRequest& R = Http.Requests.back();
        EXPECT_EQ(R.Url, C.Url);
        EXPECT_EQ(R.ProxyHost, C.Proxy);
        EXPECT_EQ(R.ProxyPort, C.Port);
    }
    // No answer: code 1 and nothing from an earlier call remains.
    EXPECT_EQ(Audio.HttpGet("host", "/x", "", "", Body, Header), 1);
    EXPECT_EQ(Body, "");
    EXPECT_EQ(Header, "");

    Audio.SetHttpClient(nullptr);
    // Without a client the result is the same as with no answer.
    EXPECT_EQ(Audio.HttpGet("host", "/x", "", "", Body, Header), 1);
}
