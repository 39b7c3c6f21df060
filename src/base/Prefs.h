// The user's settings: the record, its defaults, and the settings file
// Tarvix.ini in the user's configuration folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The range of the zoom of the page views, in percent.
inline constexpr int ZoomDefault = 100;
inline constexpr int ZoomMin = 50;
inline constexpr int ZoomMax = 300;

// A record as constructed is blank (every switch off, both schemes 0), but
// for the keys written only when the user changes them, which start at their
// defaults as they did when each had a record of its own; the defaults a
// missing key takes are set by SetDefaultPrefs.
struct TTxPrefs {
    bool Maximise = false;
    bool NewsOnStart = false;
    bool StartUpTips = false;
    bool HighlightGlossWords = false;
    bool HelpHints = false;
    bool AutoHCount = false;
    bool EnableRemoteAudio = false;
    // A Close button in the bookmarks window. Read only: set by hand in the
    // file, where saves leave it as it is.
    bool BookmarksCloseButton = false;
    // Every hadith page and category page also shows the hadith in the other
    // collections of its group, in columns beside the Active View's.
    bool SideBySide = false;
    std::string ActiveColl;        // a view key or a collection name
    std::string RemoteAudioServer; // host name of the recitation server
    std::string DiskCacheDir;      // folder of fetched recitations
    // Scheme numbers: 0 Green, 1 Gold, 2 Aqua, 3 Blue, 4 Purple, 5 Silver. A
    // number outside 0..5 read from the file is kept as it is.
    uint8_t ColorScheme = 0; // wallpaper of the scheme panels
    uint8_t ColorWordHL = 0; // everything coloured in pages and trees
    // Chosen in the preferences, off unless chosen: the main window's size
    // and place and the Active View are kept as the reader leaves them. The
    // [MainWindow] keys are in the file only while it is on.
    bool RememberWindow = false;
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0; // 0: no size kept yet
    int WindowHeight = 0;
    bool WindowMaximised = false;
    // The zoom of the page views in percent, as the file holds it (ClampZoom
    // brings it into range where it is used).
    int Zoom = ZoomDefault;
    // The search choices (search/SearchChoices.h): Arabic folding for
    // right-to-left collections and for the others, other spellings, and the
    // links under verse tables, word forms.
    bool IgnoreMarksRightToLeft = true;
    bool IgnoreMarksLeftToRight = false;
    bool OtherSpellings = false;
    bool VerseQuoteLinks = false;
    // The numbering scheme a hadith is cited by beside its number in copied
    // hadiths, search results and reports; empty: the collection's own
    // number alone.
    std::string CiteBy;
    // Search by word forms; off unless chosen.
    bool MatchWordForms = false;
    // The language of the windows: empty for the system's, "en" for English,
    // else the code of a translated language. Read once at start.
    std::string InterfaceLanguage;

    bool operator==(const TTxPrefs& Other) const;
    bool operator!=(const TTxPrefs& Other) const { return !(*this == Other); }
};

inline constexpr const char* DefaultRemoteAudioServer = "audio.tarvix.org";
inline constexpr const char* DefaultActiveColl = "DORREL_ANVESH::Dorrel and Anvesh (Arabic)";

// The settings in force, and the ones tried in an open settings window.
extern TTxPrefs AppPrefs;
extern TTxPrefs PreviewPrefs;

void SetDefaultPrefs(TTxPrefs& P);
// Replaces a blank server, cache folder or Active View by its default.
void ValidatePrefs(TTxPrefs& P);

// $XDG_CONFIG_HOME/Tarvix/Tarvix.ini, else ~/.config/Tarvix/Tarvix.ini.
std::string PrefsFileName();

// Reads the settings file (PrefsFileName() when FileName is empty) into
// AppPrefs; a missing file or key gives the defaults.
void LoadPrefs(const std::string& FileName = std::string());
// Writes AppPrefs whole and atomically, creating the folder when needed;
// other sections and keys of an existing file are kept. False when the file
// could not be written, in which case the old file is unchanged.
[[nodiscard]] bool SavePrefs(const std::string& FileName = std::string());

// The interface language saved in the settings file (PrefsFileName() when
// FileName is empty), read alone before any window exists; empty when the
// file or key is missing.
std::string LoadInterfaceLanguage(const std::string& FileName = std::string());

// Tells the user the settings in force could not be written and will be lost
// at the next start.
void WarnPrefsNotSaved();

// Back to the empty records of program start (tests).
void ResetPrefsGlobals();

// The keys written only when the user changes them, each group by its own
// save, so the file of a user who never does stays as it was; a save of the
// whole record leaves their lines as they are.
enum class TPrefsGroup { None, Zoom, SearchChoices };
// Reads the keys of Group from the settings file (PrefsFileName() when
// FileName is empty) into AppPrefs; a missing file or key gives the default.
void LoadPrefsGroup(TPrefsGroup Group, const std::string& FileName = std::string());
// Writes the keys of Group from AppPrefs, keeping every other line of the
// file; false when the file could not be written (it is then unchanged).
[[nodiscard]] bool SavePrefsGroup(TPrefsGroup Group, const std::string& FileName = std::string());

// The zoom of the page views, in percent: a row of the settings written only
// when the user zooms (TPrefsGroup::Zoom).
// Percent brought into ZoomMin..ZoomMax.
int ClampZoom(int Percent);
// The next step of the zoom scale from Percent: larger when Direction > 0,
// smaller when it is < 0; the default when Direction is 0.
int NextZoom(int Percent, int Direction);
// Reads the saved zoom into AppPrefs (PrefsFileName() when FileName is
// empty) and gives it: the default when the file or key is missing, clamped
// when the saved value is out of range.
int LoadZoom(const std::string& FileName = std::string());
// Sets the zoom of AppPrefs and writes its key alone, keeping everything else
// in the file. False when the file could not be written.
bool SaveZoom(int Percent, const std::string& FileName = std::string());

// With RememberWindow on, writes the [MainWindow] keys and ActiveColl of
// AppPrefs alone, keeping everything else in the file; true without writing
// when it is off. False when the file could not be written.
bool SaveRememberedWindow(const std::string& FileName = std::string());

// A window rectangle in screen pixels.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TScreenRect& O) const {
        return Left == O.Left && Top == O.Top && Width == O.Width && Height == O.Height;
    }
};
// Where a kept window goes on the screens there are now (their free areas):
// no larger than the screen it is most on (the first when on none), and
// moved onto it whole. Nothing when no size was kept or there is no screen.
bool FitWindowPlace(const TScreenRect& Kept, const std::vector<TScreenRect>& Screens,
                    TScreenRect& Place);

class TIniFile;
// Writes Ini to the settings file Name atomically, creating its folder when
// needed; false when it could not be written.
[[nodiscard]] bool SaveSettingsFile(const TIniFile& Ini, const std::string& Name);
