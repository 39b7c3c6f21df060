// The remote recitation module.
#include "online/RemoteAudio.h"

#include "base/AppGlobals.h"
#include "base/MsgDlgTypes.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/TxError.h"
#include "base/UserFolders.h"
#include "data/LineCipher.h"
#include "online/CacheFolder.h"
#include "scripture/AudioIndexWriter.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int IndexHeaderLines = 4;
const char* const ServerFolder = "/Quran_RAM/";

// The absolute number of a verse that exists, else 0. A verse number beyond
// its chapter would otherwise name a verse of a later chapter.
int VerseNumber(int Chapter, int Verse) {
    if (!IsValidChapter(Chapter) || Verse < 1 || Verse > ChapterVerseCount(Chapter))
        return 0;
    return AbsoluteVerseNumber(Chapter, Verse);
}

// A name from the index is used as a file name inside the cache folder, so it
// must not climb out of it or name the folder itself.
bool IsPlainCacheName(const std::string& Name) {
    return IsValidAudioFileName(Name) && Name.find("..") == std::string::npos;
}

// Reports the busy state to the owner for the lifetime of one request.
class TBusyScope {
public:
    explicit TBusyScope(const std::function<void(bool)>& OnBusy) : FOnBusy(OnBusy) {
        if (FOnBusy)
            FOnBusy(true);
    }
    ~TBusyScope() {
        if (FOnBusy)
            FOnBusy(false);
    }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    const std::function<void(bool)>& FOnBusy;
};

bool StartsWithFolded(const std::string& Text, size_t From, const std::string& Prefix) {
    return Text.size() - From >= Prefix.size() &&
           UpperCaseAscii(Text.substr(From, Prefix.size())) == UpperCaseAscii(Prefix);
}

// The header line Name ("Content-Type") of a response header, its value
// trimmed; empty when there is none.
std::string HeaderValue(const std::string& Header, const std::string& Name) {
    for (const std::string& Line : TextToLines(Header))
        if (StartsWithFolded(Line, 0, Name + ":"))
            return TrimText(Line.substr(Name.size() + 1));
    return std::string();
}

} // namespace

bool IsRecitationReply(const std::string& Header, const std::string& Body) {
    if (TrimText(Body).empty())
        return false;
    // An error or login page sent with status 200.
    const std::string Type = UpperCaseAscii(HeaderValue(Header, "Content-Type"));
    if (Type.find("TEXT/HTML") != std::string::npos ||
        Type.find("APPLICATION/XHTML") != std::string::npos)
        return false;
    size_t Start = Body.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (Start < Body.size() && static_cast<unsigned char>(Body[Start]) <= 32)
        ++Start;
    return !StartsWithFolded(Body, Start, "<!DOCTYPE HTML") &&
           !StartsWithFolded(Body, Start, "<HTML");
}

namespace {

void ShowDownloadFailed(int Code) {
    ShowMsgDlg(mkWarning, MsgHeightMedium, true,
               TxTranslate("TQRemoteAudio", "Remote Recitation Server Error"),
               TxArgs(TxTranslate("TQRemoteAudio",
                                  "Corvale was unable to download the RealAudio MetaData from the "
                                  "Recitation Server.\r\n\r\nReason: -\r\n%1\r\n\r\nCheck the "
                                  "\"Remote Audio\" settings which can be accessed from the "
                                  "\"Options\" Menu. Please also ensure that your internet "
                                  "connection is active."),
                      {QuoteText(TQRemoteAudio::HttpStatusText(Code))}),
               mbsOK);
}

void ShowUnusableName(int Chapter, int Verse) {
    ShowMsgDlg(mkWarning, MsgHeightMedium, true,
               TxTranslate("TQRemoteAudio", "Recitation Not Available"),
               TxArgs(TxTranslate("TQRemoteAudio",
                                  "The recitation index holds no usable file name for verse %1, so "
                                  "its recitation is neither downloaded nor played.\r\n\r\n"
                                  "Re-install this Software to restore the recitation index."),
                      {FormatVerseRef(Chapter, Verse)}),
               mbsOK);
}

} // namespace

TQRemoteAudio::TQRemoteAudio(const std::string& ExpectedFingerprint)
    : FExpectedFingerprint(ExpectedFingerprint) {}

std::string TQRemoteAudio::IndexFileName() {
    return AppPath + "QRemoteAud.dbx";
}

std::string TQRemoteAudio::CachePath(const std::string& Name) const {
    return WithoutTrailingBackslash(FCacheFolder) + "/" + Name;
}

bool TQRemoteAudio::Verify() {
    CheckCacheFolder();
    const std::string File = IndexFileName();
    if (!FileExists(File)) {
        VerificationFailed();
        return false;
    }
    const std::string Fingerprint = FingerprintForVerify(File, 0);
    if (!Fingerprint.empty() && Fingerprint == FExpectedFingerprint)
        return true;
    VerificationFailed();
    return false;
}

TAudioIndexContent ReadAudioIndexFile(const std::string& FileName) {
    TAudioIndexContent Index;
    std::string Content;
    if (!LoadFileText(FileName, Content))
        return Index;
    Index.Read = true;
    const TStringList Stored = TextToLines(Content);
    Index.StoredLines = Stored.size();
    for (size_t I = 0; I < Stored.size(); ++I) {
        try {
            Index.Lines.push_back(DecodeLine(Stored[I], static_cast<int>(I)));
        } catch (const ETxError& Error) {
            Index.Problem = Error.what();
            break;
        }
    }
    return Index;
}

void TQRemoteAudio::LoadAudioIndex() {
    FIndexDeferred = false;
    if (VerificationHasFailed)
        return;
    const TAudioIndexContent Index = ReadAudioIndexFile(IndexFileName());
    if (!Index.Read)
        return;
    const size_t Verses =
        Index.Lines.size() > IndexHeaderLines ? Index.Lines.size() - IndexHeaderLines : 0;
    for (size_t I = 0; I < Verses && I < static_cast<size_t>(TotalVerseCount); ++I)
        SetVerseFile(static_cast<int>(I) + 1, Index.Lines[IndexHeaderLines + I]);
    // A damaged line ends the load (the verses read before it stay), as do
    // more lines than verses: the cache folder is checked only after a whole index.
    if (!Index.Problem.empty() || Verses > static_cast<size_t>(TotalVerseCount))
        return;
    CheckCacheFolder();
}

std::string TQRemoteAudio::VerseFileName(int Chapter, int Verse) {
    if (FIndexDeferred)
        LoadAudioIndex();
    return VerseFile(VerseNumber(Chapter, Verse));
}

void TQRemoteAudio::PlayVerse(int Chapter, int Verse) {
    if (VerseNumber(Chapter, Verse) == 0)
        return;
    TBusyScope Busy(OnBusy);
    const std::string Name = VerseFileName(Chapter, Verse);
    if (!IsPlainCacheName(Name)) {
        ShowUnusableName(Chapter, Verse);
        return;
    }
    const std::string Local = CachePath(Name);
    if (!FileExists(Local)) {
        std::string Body, Header;
        int Code = HttpGet(FServer, ServerFolder + Name, "", "", Body, Header);
        // A cached file is opened on every later click and never fetched
        // again: only a recitation file that arrived whole is kept.
        if (Code == hsOK && !IsRecitationReply(Header, Body))
            Code = hsUnknown;
        if (Code != hsOK) {
            ShowDownloadFailed(Code);
            return;
        }
        // The folder may have gone since the start; and the file appears
        // whole or not at all, so a failed write never leaves a file that a
        // later click would take for a cached recitation.
        if (!FCacheFolder.empty())
            ForceFolder(FCacheFolder);
        if (!SaveTextToFileAtomic(Body, Local))
            throw ETxError("Cannot create file \"" + Local + "\".");
    }
    if (OpenFile)
        OpenFile(Local);
}

void TQRemoteAudio::PlayVerseRef(const std::string& Ref) {
    const auto [Chapter, Verse] = ParseVerseRef(Ref);
    PlayVerse(Chapter, Verse);
}

void TQRemoteAudio::CheckCacheFolder() {
    if (FCacheFolder.empty())
        return;
    MakeFolderPath(FCacheFolder); // a failure shows, naming the folder, at the first recitation
}

void TQRemoteAudio::SetCacheFolder(const std::string& Value) {
    FCacheFolder = ResolveCacheFolder(Value);
}

void TQRemoteAudio::ClearCache() {
    std::set<std::string> Names;
    for (int Number = 1; Number <= TotalVerseCount; ++Number)
        if (IsPlainCacheName(VerseFile(Number)))
            Names.insert(VerseFile(Number));
    const TCacheClearPlan Plan = PlanCacheClear(FCacheFolder, Names);
    if (!Plan.Refusal.empty()) {
        ShowMsgDlg(mkWarning, MsgHeightMedium, true,
                   TxTranslate("TQRemoteAudio", "Not a Temporary Files Folder!"),
                   TxArgs(TxTranslate("TQRemoteAudio",
                                      "The temporary files location\r\n%1\r\nis %2, which is never "
                                      "used for temporary files, so nothing has been "
                                      "deleted.\r\n\r\nChoose another folder with \"Choose "
                                      "Folder\"."),
                          {Plan.Folder, Plan.Refusal}),
                   mbsOK);
        return;
    }
    if (ShowMsgDlg(mkConfirmation, MsgHeightSmall, true,
                   TxTranslate("TQRemoteAudio", "Delete Temporary files?"),
                   TxArgs(TxTranslate("TQRemoteAudio", "Would you like to delete the temporary "
                                                       "files?\r\n\r\nFolder: %1"),
                          {Plan.Folder}),
                   mbsYesNo) == mrNo)
        return;
    // Read-only files go too: on this platform removing a file depends only on
    // its folder. Links are removed themselves, never followed.
    for (const std::string& File : Plan.Files) {
        std::error_code RemoveEc;
        fs::remove(File, RemoveEc);
    }
}

int TQRemoteAudio::HttpGet(const std::string& Host, const std::string& Path,
                           const std::string& Proxy, const std::string& ProxyPort,
                           std::string& Body, std::string& Header) {
    Body.clear();
    Header.clear();
    if (!FHttpClient)
        return hsNoAnswer;
    const int Port = Proxy.empty() ? 0 : ProxyPortFromText(ProxyPort);
    THttpResponse Response = FHttpClient->Get(HttpUrl(Host, Path), HttpTimeoutMs, Proxy, Port);
    if (!Response.Connected)
        return hsNoAnswer;
    Body = std::move(Response.Body);
    Header = std::move(Response.Header);
    // A body that broke off is not what the server sent, whatever its status.
    return Response.Truncated ? hsUnknown : HttpStatusFromHeader(Header);
}

int TQRemoteAudio::HttpStatusFromHeader(const std::string& Header) {
    const size_t Blank = Header.find(' ');
    if (Blank == std::string::npos)
        return hsUnknown;
    // Cut at any white space, not only a blank: a status line without a
    // reason phrase ends with its line break.
    size_t End = Blank + 1;
    while (End < Header.size() && static_cast<unsigned char>(Header[End]) > 32)
        ++End;
    const std::string Status = Header.substr(Blank + 1, End - Blank - 1);
    if (!IsIntegerText(Status))
        return hsUnknown;
    switch (StrToInt(Status)) {
    case 200:
        return hsOK;
    case 400:
        return hsBadRequest;
    case 401:
        return hsAuthorisationRequired;
    case 403:
        return hsForbidden;
    case 404:
        return hsNotFound;
    case 500:
        return hsInternalServerError;
    default:
        return hsUnknown;
    }
}

std::string TQRemoteAudio::HttpStatusText(int Code) {
    switch (Code) {
    case hsOK:
        return "OK";
    case hsNoAnswer:
        return "Unable to connect to Server";
    case hsBadRequest:
        return "Bad Request";
    case hsAuthorisationRequired:
        return "Authorisation Required";
    case hsForbidden:
        return "Forbidden by Server";
    case hsNotFound:
        return "Not Found on Server";
    case hsInternalServerError:
        return "Internal Server Error";
    default:
        return "Status Unknown";
    }
}
