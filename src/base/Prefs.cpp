// The settings record, its defaults, and reading and writing Tarvix.ini.
#include "base/Prefs.h"

#include "base/AppGlobals.h"
#include "base/IniFile.h"
#include "base/MsgDlgTypes.h"
#include "base/ProgramFiles.h"
#include "base/ProgramState.h"
#include "base/Shell.h"
#include "base/TextUtils.h"
#include "base/Translate.h"
#include "base/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <type_traits>
#include <variant>

TTxPrefs AppPrefs;
TTxPrefs PreviewPrefs;

namespace {
[[maybe_unused]] const bool PrefsRegistered =
    RegisterStateReset(TStateLayer::Base, "AppPrefs, PreviewPrefs", ResetPrefsGlobals);
} // namespace

namespace {

// A field of the record, by its form in the file: a switch, a byte (the
// low 8 bits of the stored integer) or a text.
using TPrefsField =
    std::variant<bool TTxPrefs::*, uint8_t TTxPrefs::*, int TTxPrefs::*, std::string TTxPrefs::*>;
// A text's default may depend on the user's folders, so it is worked out
// when asked for.
using TPrefsDefault = std::variant<bool, uint8_t, int, std::string (*)()>;

// How a save treats a key.
enum class TPrefsWrite {
    Always,
    // A switch the user sets in the file by hand: read and compared, never
    // written, so saved files keep their layout.
    Never,
    // Written while RememberWindow is on and taken out of the file while it
    // is off, so the file is as it would be without the choice.
    WhileRemembering,
    // A later addition: written once the file holds it or it differs from
    // its default, so the file of a user who never set it keeps its layout.
    OnceSet,
    // Written only by the save of its group (SavePrefsGroup), which runs when
    // the user changes it; a save of the record leaves its line as it is.
    OnChange,
    // A later key of a group: written by the save of its group once the file
    // holds it or it differs from its default.
    OnChangeOnceSet,
};

struct TPrefsKey {
    const char* Section;
    const char* Key;
    TPrefsField Field;
    TPrefsDefault Default;
    TPrefsWrite Write = TPrefsWrite::Always;
    TPrefsGroup Group = TPrefsGroup::None; // of an OnChange key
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
    {"General", "BookmarksCloseButton", &TTxPrefs::BookmarksCloseButton, false, TPrefsWrite::Never},
    {"Language", "ActiveColl", &TTxPrefs::ActiveColl,
     [] { return std::string(DefaultActiveColl); }},
    {"RemoteAudio", "RemoteAudioServer", &TTxPrefs::RemoteAudioServer,
     [] { return std::string(DefaultRemoteAudioServer); }},
    {"RemoteAudio", "DiskCacheDir", &TTxPrefs::DiskCacheDir,
     [] { return (UserCachePath.empty() ? AppPath : UserCachePath) + "DiskCache"; }},
    {"RemoteAudio", "EnableRemoteAudio", &TTxPrefs::EnableRemoteAudio, false},
    {"ColorScheme", "ColorScheme", &TTxPrefs::ColorScheme, uint8_t(0)},
    {"ColorScheme", "ColorWordHL", &TTxPrefs::ColorWordHL, uint8_t(1)},
    {"MainWindow", "RememberWindow", &TTxPrefs::RememberWindow, false,
     TPrefsWrite::WhileRemembering},
    {"MainWindow", "Left", &TTxPrefs::WindowLeft, 0, TPrefsWrite::WhileRemembering},
    {"MainWindow", "Top", &TTxPrefs::WindowTop, 0, TPrefsWrite::WhileRemembering},
    {"MainWindow", "Width", &TTxPrefs::WindowWidth, 0, TPrefsWrite::WhileRemembering},
    {"MainWindow", "Height", &TTxPrefs::WindowHeight, 0, TPrefsWrite::WhileRemembering},
    {"MainWindow", "Maximised", &TTxPrefs::WindowMaximised, false, TPrefsWrite::WhileRemembering},
    {"View", "SideBySide", &TTxPrefs::SideBySide, false, TPrefsWrite::OnceSet},
    {"General", "InterfaceLanguage", &TTxPrefs::InterfaceLanguage, [] { return std::string(); },
     TPrefsWrite::OnceSet},
    {"View", "Zoom", &TTxPrefs::Zoom, ZoomDefault, TPrefsWrite::OnChange, TPrefsGroup::Zoom},
    {"Search", "IgnoreArabicMarksRightToLeft", &TTxPrefs::IgnoreMarksRightToLeft, true,
     TPrefsWrite::OnChange, TPrefsGroup::SearchChoices},
    {"Search", "IgnoreArabicMarksLeftToRight", &TTxPrefs::IgnoreMarksLeftToRight, false,
     TPrefsWrite::OnChange, TPrefsGroup::SearchChoices},
    {"Search", "OtherSpellings", &TTxPrefs::OtherSpellings, false, TPrefsWrite::OnChange,
     TPrefsGroup::SearchChoices},
    {"Search", "VerseQuoteLinks", &TTxPrefs::VerseQuoteLinks, false, TPrefsWrite::OnChange,
     TPrefsGroup::SearchChoices},
    {"View", "CiteBy", &TTxPrefs::CiteBy, [] { return std::string(); }, TPrefsWrite::OnceSet},
    {"Search", "MatchWordForms", &TTxPrefs::MatchWordForms, false, TPrefsWrite::OnChangeOnceSet,
     TPrefsGroup::SearchChoices},
};

// Which keys ForEachPref visits.
enum class TPrefsKeys {
    All,
    Written, // the keys a save of the record writes
    Removed, // the keys a save of the record takes out of the file
    Group,   // the keys of one group
};

bool KeyIn(const TPrefsKey& K, TPrefsKeys Which, bool Remembering, TPrefsGroup Group) {
    switch (Which) {
    case TPrefsKeys::All:
        return true;
    case TPrefsKeys::Written:
        return K.Write == TPrefsWrite::Always || K.Write == TPrefsWrite::OnceSet ||
               (K.Write == TPrefsWrite::WhileRemembering && Remembering);
    case TPrefsKeys::Removed:
        return K.Write == TPrefsWrite::WhileRemembering && !Remembering;
    case TPrefsKeys::Group:
        return K.Group == Group;
    }
    return false;
}

// Calls F(Section, Key, Field of A, Field of B, Default) for every key (or
// only those a save of A writes or removes, or those of one Group); the
// fields and the default are of the key's own type. With a SavedIn file, a
// key written only once set is left out while it has its default and the
// file does not hold it.
template <class TRecordA, class TRecordB, class TFunc>
void ForEachPref(TRecordA& A, TRecordB& B, TFunc&& F, TPrefsKeys Which = TPrefsKeys::All,
                 const TIniFile* SavedIn = nullptr, TPrefsGroup Group = TPrefsGroup::None) {
    for (const TPrefsKey& K : PrefsKeys) {
        if (!KeyIn(K, Which, A.RememberWindow, Group))
            continue;
        std::visit(
            [&](auto Member) {
                using TValue = std::decay_t<decltype(A.*Member)>;
                TValue Default{};
                if constexpr (std::is_same_v<TValue, std::string>)
                    Default = std::get<std::string (*)()>(K.Default)();
                else
                    Default = std::get<TValue>(K.Default);
                if (SavedIn &&
                    (K.Write == TPrefsWrite::OnceSet || K.Write == TPrefsWrite::OnChangeOnceSet) &&
                    A.*Member == Default &&
                    !SavedIn->ValueExists(K.Section, K.Key))
                    return;
                F(K.Section, K.Key, A.*Member, B.*Member, Default);
            },
            K.Field);
    }
}

} // namespace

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

namespace {

// Reads the keys of Which (and Group) from Ini into AppPrefs.
void ReadPrefs(const TIniFile& Ini, TPrefsKeys Which, TPrefsGroup Group = TPrefsGroup::None) {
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
            else if constexpr (std::is_same_v<TValue, int>)
                Field = Ini.ReadInteger(Section, Key, Default);
            else
                Field = Ini.ReadString(Section, Key, Default);
        },
        Which, nullptr, Group);
}

} // namespace

void LoadPrefs(const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    // A save cut short by a crash leaves its temporary file; the next start
    // clears it away.
    RemoveStaleSaveFiles(Name);
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    ReadPrefs(Ini, TPrefsKeys::All);
    ValidatePrefs(AppPrefs);
}

std::string LoadInterfaceLanguage(const std::string& FileName) {
    TIniFile Ini;
    Ini.LoadFromFile(FileName.empty() ? PrefsFileName() : FileName);
    for (const TPrefsKey& K : PrefsKeys)
        if (std::holds_alternative<std::string TTxPrefs::*>(K.Field) &&
            std::get<std::string TTxPrefs::*>(K.Field) == &TTxPrefs::InterfaceLanguage)
            return TrimText(Ini.ReadString(K.Section, K.Key, std::string()));
    return std::string();
}

void LoadPrefsGroup(TPrefsGroup Group, const std::string& FileName) {
    TIniFile Ini;
    Ini.LoadFromFile(FileName.empty() ? PrefsFileName() : FileName);
    ReadPrefs(Ini, TPrefsKeys::Group, Group);
}

bool SaveSettingsFile(const TIniFile& Ini, const std::string& Name) {
    const std::string Folder = std::filesystem::path(Name).parent_path().string();
    if (!Folder.empty() && !MakeFolderPath(Folder).empty())
        return false;
    return Ini.SaveToFile(Name);
}

namespace {

// Writes the keys a save of AppPrefs writes and takes out those it removes;
// Only, when given, limits both to the keys it accepts. With a Group, writes
// the keys of that group alone.
void WritePrefs(TIniFile& Ini, bool (*Only)(const char* Section, const char* Key) = nullptr,
                TPrefsGroup Group = TPrefsGroup::None) {
    const bool OfGroup = Group != TPrefsGroup::None;
    ForEachPref(
        AppPrefs, AppPrefs,
        [&Ini, Only](const char* Section, const char* Key, const auto& Value, const auto&,
                     const auto&) {
            if (Only && !Only(Section, Key))
                return;
            using TValue = std::decay_t<decltype(Value)>;
            if constexpr (std::is_same_v<TValue, bool>)
                Ini.WriteBool(Section, Key, Value);
            else if constexpr (std::is_same_v<TValue, uint8_t> || std::is_same_v<TValue, int>)
                Ini.WriteInteger(Section, Key, Value);
            else
                Ini.WriteString(Section, Key, Value);
        },
        OfGroup ? TPrefsKeys::Group : TPrefsKeys::Written, &Ini, Group);
    if (OfGroup)
        return;
    ForEachPref(
        AppPrefs, AppPrefs,
        [&Ini, Only](const char* Section, const char* Key, const auto&, const auto&, const auto&) {
            if (!Only || Only(Section, Key))
                Ini.DeleteKey(Section, Key);
        },
        TPrefsKeys::Removed);
}

} // namespace

bool SavePrefs(const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    // Start from the present file so that keys this program does not know
    // survive the save.
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    WritePrefs(Ini);
    return SaveSettingsFile(Ini, Name);
}

bool SavePrefsGroup(TPrefsGroup Group, const std::string& FileName) {
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    WritePrefs(Ini, nullptr, Group);
    return SaveSettingsFile(Ini, Name);
}

bool SaveRememberedWindow(const std::string& FileName) {
    if (!AppPrefs.RememberWindow)
        return true;
    const std::string Name = FileName.empty() ? PrefsFileName() : FileName;
    TIniFile Ini;
    Ini.LoadFromFile(Name);
    WritePrefs(Ini, [](const char* Section, const char* Key) {
        return SameTextTrim(Section, "MainWindow") ||
               (SameTextTrim(Section, "Language") && SameTextTrim(Key, "ActiveColl"));
    });
    return SaveSettingsFile(Ini, Name);
}

bool FitWindowPlace(const TScreenRect& Kept, const std::vector<TScreenRect>& Screens,
                    TScreenRect& Place) {
    if (Kept.Width <= 0 || Kept.Height <= 0 || Screens.empty())
        return false;
    // The screen that holds most of the window.
    const TScreenRect* Best = &Screens.front();
    long long BestArea = 0;
    for (const TScreenRect& S : Screens) {
        const long long W = std::min<long long>(Kept.Left + Kept.Width, S.Left + S.Width) -
                            std::max<long long>(Kept.Left, S.Left);
        const long long H = std::min<long long>(Kept.Top + Kept.Height, S.Top + S.Height) -
                            std::max<long long>(Kept.Top, S.Top);
        if (W > 0 && H > 0 && W * H > BestArea) {
            BestArea = W * H;
            Best = &S;
        }
    }
    const TScreenRect& S = *Best;
    Place.Width = std::min(Kept.Width, S.Width);
    Place.Height = std::min(Kept.Height, S.Height);
    Place.Left = static_cast<int>(std::clamp<long long>(
        Kept.Left, S.Left, static_cast<long long>(S.Left) + S.Width - Place.Width));
    Place.Top = static_cast<int>(std::clamp<long long>(
        Kept.Top, S.Top, static_cast<long long>(S.Top) + S.Height - Place.Height));
    return true;
}

void ResetPrefsGlobals() {
    AppPrefs = TTxPrefs();
    PreviewPrefs = TTxPrefs();
}

namespace {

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
    LoadPrefsGroup(TPrefsGroup::Zoom, FileName);
    return ClampZoom(AppPrefs.Zoom);
}

bool SaveZoom(int Percent, const std::string& FileName) {
    AppPrefs.Zoom = ClampZoom(Percent);
    return SavePrefsGroup(TPrefsGroup::Zoom, FileName);
}

void WarnPrefsNotSaved() {
    // Asked again here: a folder that cannot be made is the likeliest cause,
    // and its message names it.
    const std::string Folder = std::filesystem::path(PrefsFileName()).parent_path().string();
    std::string FolderProblem = Folder.empty() ? std::string() : MakeFolderPath(Folder);
    if (!FolderProblem.empty())
        FolderProblem = "\r\n\r\n" + FolderProblem;
    ShowMsgDlg(mkWarning, MsgHeightMedium, true, TxTranslate("TTxPrefs", "Preferences Not Saved"),
               TxArgs(TxTranslate("TTxPrefs",
                                  "Your preferences could not be written to the settings "
                                  "file\r\n%1%2\r\n\r\nThey are in use until Tarvix is closed, "
                                  "but will be lost then."),
                      {PrefsFileName(), FolderProblem}),
               mbsOK);
}
