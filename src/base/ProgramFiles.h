// The names of the files the program itself keeps in its folder, so that a
// file brought in from outside (an installed collection) never takes one.
#pragma once

#include "base/TextUtils.h"

#include <string>

// The settings file, in the user's configuration folder (base/Prefs.h).
inline constexpr const char* PrefsBaseName = "Tarvix.ini";
inline constexpr const char* BookmarksFileName = "TxBookmarks.dbx";
inline constexpr const char* BookmarksBackupName = "Bookmarks.bak";
// The two built-in scripture modules: Arabic, then English.
inline constexpr const char* ArabicScriptureFileName = "CvModule1.dll";
inline constexpr const char* EnglishScriptureFileName = "CvModule2.dll";
// The built-in files, in the order the start-up reads them.
extern const char* const BuiltInDocumentNames[3];
extern const char* const BuiltInCollectionNames[3]; // Arabic, English, then one only tested

// Every such file name: the program, its content files, the bookmarks and
// their backup, the settings file.
TStringList ProgramFileNames();
// True when Name (a bare file name) is one of them, in any letter case.
bool IsProgramFileName(const std::string& Name);
