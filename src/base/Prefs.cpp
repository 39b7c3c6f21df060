// The settings record, its defaults, and reading and writing Tarvix.ini.
#include "base/Prefs.h"

#include "base/AppGlobals.h"
#include "base/IniFile.h"
#include "base/MsgDlgTypes.h"
#include "base/ProgramState.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "base/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <pwd.h>
#include <system_error>
#include <type_traits>
#include <unistd.h>
#include <variant>

TTxPrefs AppPrefs;
TTxPrefs PreviewPrefs;

namespace {
[[maybe_unused]] const bool PrefsRegistered =
    RegisterStateReset(TStateLayer::Base, "AppPrefs, PreviewPrefs", ResetPrefsGlobals);
} // namespace

namespace {

std::string EnvValue(const char* Name) {
    const char* V = std::getenv(Name);
    return V ? std::string(V) : std::string();
}

// A field of the record, by its form in the file: a switch, a byte (the
// low 8 bits of the stored integer) or a text.
using TPrefsField = std::variant<bool TTxPrefs::*, uint8_t TTxPrefs::*, std::string TTxPrefs::*>;
// A text's default may depend on the user's folders, so it is worked out
// when asked for.
using TPrefsDefault = std::variant<bool, uint8_t, std::string (*)()>;

struct TPrefsKey {
    const char* Section;
    const char* Key;
    TPrefsField Field;
    TPrefsDefault Default;
    // False for a switch the user sets in the file by hand: read and
    // compared, never written, so saved files keep their layout.
    bool Saved = true;
    // A later addition: written once the file holds it or it differs from
    // its default, so the file of a user who never set it keeps its layout.
    bool OnlyOnceSet = false;
};

// Every setting once: defaults, reading, writing and comparing all go
// through this table. The order is the order keys are written in.
const TPrefsKey PrefsKeys[] = {
    {"General", "Maximise", &TTxPrefs::Maximise, false},
    {"General", "NewsOnStart", &TTxPrefs::NewsOnStart, true},
    {"General", "StartUpTips", &TTxPrefs::StartUpTips, true},
    {"General", "AutoHCount", &TTxPrefs::AutoHCount, false},
    {"General", "HighlightGlossWords", &TTxPrefs::HighlightGlossWords, true},
    {"General", "HelpHints", &TTxPrefs::HelpHints, true},
    {"General", "BookmarksCloseButton", &TTxPrefs::BookmarksCloseButton, false, false},
    {"Language", "ActiveColl", &TTxPrefs::ActiveColl,
     [] { return std::string(DefaultActiveColl); }},
    {"RemoteAudio", "RemoteAudioServer", &TTxPrefs::RemoteAudioServer,
     [] { return std::string(DefaultRemoteAudioServer); }},
    {"RemoteAudio", "DiskCacheDir", &TTxPrefs::DiskCacheDir,
     [] { return (UserCachePath.empty() ? AppPath : UserCachePath) + "DiskCache"; }},
    {"RemoteAudio", "EnableRemoteAudio", &TTxPrefs::EnableRemoteAudio, false},
    {"ColorScheme", "ColorScheme", &TTxPrefs::ColorScheme, uint8_t(0)},
    {"ColorScheme", "ColorWordHL", &TTxPrefs::ColorWordHL, uint8_t(1)},
    {"View", "SideBySide", &TTxPrefs::SideBySide, false, true, true},
};

// Calls F(Section, Key, Field of A, Field of B, Default) for every key (or
// only those a save writes); the fields and the default are of the key's own
// type.
// With a SavedIn file, only the keys a save writes to it.
template <class TRecordA, class TRecordB, class TFunc>
void ForEachPref(TRecordA& A, TRecordB& B, TFunc&& F, const TIniFile* SavedIn = nullptr) {
    for (const TPrefsKey& K : PrefsKeys) {
        if (SavedIn && !K.Saved)
            continue;
        std::visit(
            [&](auto Member) {
                using TValue = std::decay_t<decltype(A.*Member)>;
                TValue Default{};
                if constexpr (std::is_same_v<TValue, std::string>)
                    Default = std::get<std::string (*)()>(K.Default)();
                else
                    Default = std::get<TValue>(K.Default);
                if (SavedIn && K.OnlyOnceSet && A.*Member == Default &&
                    !SavedIn->ValueExists(K.Section, K.Key))
                    return;
                F(K.Section, K.Key, A.*Member, B.*Member, Default);
            },
            K.Field);
    }
}

} // namespace

std::string HomeFolder() {
    std::string Home = EnvValue("HOME");
    if (!Home.empty())
        return Home;
    if (const passwd* Pw = ::getpwuid(::getuid()))
        if (Pw->pw_dir)
            return Pw->pw_dir;
    return std::string();
}

bool TTxPrefs::operator==(const TTxPrefs& Other) const {
    bool Same = true;
    ForEachPref(*this, Other,
                [&Same](const char*, const char*, const auto& A, const auto& B, const auto&) {
                    Same = Same && A == B;
                });
    return Same;
}

void SetDefaultPrefs(TTxPrefs& P) {
    ForEachPref(P, P, [](const char*, const char*, auto& Field, auto&, const auto& Default) {
        Field = Default;
    });
}

void ValidatePrefs(TTxPrefs& P) {
    TTxPrefs D;
    SetDefaultPrefs(D);
    if (TrimText(P.RemoteAudioServer).empty())
        P.RemoteAudioServer = D.RemoteAudioServer;
    if (TrimText(P.DiskCacheDir).empty())
        P.DiskCacheDir = D.DiskCacheDir;
    if (TrimText(P.ActiveColl).empty())
        P.ActiveColl = D.ActiveColl;
}

std::string PrefsFileName() {
    const std::string Config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    // Without any home folder the settings stay beside the program.
    return Config.empty() ? AppPath + PrefsBaseName : Config + "/Tarvix/" + PrefsBaseName;
}

void LoadPrefs(const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    // A save cut short by a crash leaves its temporary file; the next start
    // clears it away.
    RemoveStaleSaveFiles(Name);
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    TTxPrefs& P = AppPrefs;
    ForEachPref(
        P, P,
        [&Ini](const char* Section, const char* Key, auto& Field, auto&, const auto& Default) {
            using TValue = std::decay_t<decltype(Field)>;
            if constexpr (std::is_same_v<TValue, bool>)
                Field = Ini.ReadBool(Section, Key, Default);
            else if constexpr (std::is_same_v<TValue, uint8_t>)
                // The schemes are bytes: only the low 8 bits of the stored integer count.
                Field = static_cast<uint8_t>(Ini.ReadInteger(Section, Key, Default) & 0xFF);
            else
                Field = Ini.ReadString(Section, Key, Default);
        });
    ValidatePrefs(P);
}

bool SaveSettingsFile(const TIniFile& Ini, const std::string& Name) {
    const std::string Folder = std::filesystem::path(Name).parent_path().string();
    if (!Folder.empty() && !MakeFolderPath(Folder).empty())
        return false;
    return Ini.SaveToFile(Name);
}

bool SavePrefs(const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    // Start from the present file so that keys this program does not know
    // survive the save.
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    ForEachPref(
        AppPrefs, AppPrefs,
        [&Ini](const char* Section, const char* Key, const auto& Value, const auto&, const auto&) {
            using TValue = std::decay_t<decltype(Value)>;
            if constexpr (std::is_same_v<TValue, bool>)
                Ini.WriteBool(Section, Key, Value);
            else if constexpr (std::is_same_v<TValue, uint8_t>)
                Ini.WriteInteger(Section, Key, Value);
            else
                Ini.WriteString(Section, Key, Value);
        },
        &Ini);

    return SaveSettingsFile(Ini, Name);
}

void ResetPrefsGlobals() {
    AppPrefs = TTxPrefs();
    PreviewPrefs = TTxPrefs();
}

namespace {

const char* const SecView = "View";
const char* const KeyZoom = "Zoom";
constexpr int ZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

} // namespace

int ClampZoom(int Percent) {
    return std::clamp(Percent, ZoomMin, ZoomMax);
}

int NextZoom(int Percent, int Direction) {
    if (Direction == 0)
        return ZoomDefault;
    const int P = ClampZoom(Percent);
    if (Direction > 0) {
        for (int Step : ZoomSteps)
            if (Step > P)
                return Step;
        return ZoomMax;
    }
    for (auto It = std::rbegin(ZoomSteps); It != std::rend(ZoomSteps); ++It)
        if (*It < P)
            return *It;
    return ZoomMin;
}

int LoadZoom(const std::string& FileName) {
    TIniFile Ini;
    Ini.LoadFromFile(FileName.empty() ? PrefsFileName() : FileName);
    return ClampZoom(Ini.ReadInteger(SecView, KeyZoom, ZoomDefault));
}

bool SaveZoom(int Percent, const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    Ini.WriteInteger(SecView, KeyZoom, ClampZoom(Percent));
    return SaveSettingsFile(Ini, Name);
}

void WarnPrefsNotSaved() {
    // Asked again here: a folder that cannot be made is the likeliest cause,
    // and its message names it.
    const std::string Folder = std::filesystem::path(PrefsFileName()).parent_path().string();
    std::string FolderProblem = Folder.empty() ? std::string() : MakeFolderPath(Folder);
    if (!FolderProblem.empty())
        FolderProblem = "\r\n\r\n" + FolderProblem;
    ShowMsgDlg(mkWarning, MsgHeightMedium, true, "Preferences Not Saved",
               "Your preferences could not be written to the settings file\r\n" + PrefsFileName() +
                   FolderProblem +
                   "\r\n\r\nThey are in use until Tarvix is closed, but will be lost then.",
               mbsOK);
}
