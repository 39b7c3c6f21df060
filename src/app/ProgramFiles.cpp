// The names of the program's own files.
#include "app/ProgramFiles.h"

#include "app/AppGlobals.h"
#include "app/ContentLoader.h"
#include "app/Prefs.h"
#include "search/BookmarkList.h"

TStringList ProgramFileNames() {
    // The program's own name is what follows the last '/' of AppExeName. With no '/', rfind gives
    // npos and npos + 1 wraps to 0, so the whole name is kept.
    TStringList Names = {AppExeName.substr(AppExeName.rfind('/') + 1),
                         "Gloss.dbx",
                         "HIndex.dbx",
                         "QIndex.dbx",
                         "QRemoteAud.dbx",
                         BookmarksFileName,
                         BookmarksBackupName,
                         ArabicScriptureInfo.FileName,
                         EnglishScriptureInfo.FileName,
                         PrefsBaseName};
    Names.insert(Names.end(), std::begin(BuiltInDocumentNames), std::end(BuiltInDocumentNames));
    Names.insert(Names.end(), std::begin(BuiltInCollectionNames), std::end(BuiltInCollectionNames));
    return Names;
}

bool IsProgramFileName(const std::string& Name) {
    // Both sides are upper-cased in ASCII only, so "gloss.DBX" matches "Gloss.dbx". The list is
    // built afresh on every call.
    const std::string Wanted = UpperCaseAscii(Name);
    for (const std::string& Own : ProgramFileNames())
        if (UpperCaseAscii(Own) == Wanted)
            return true;
    return false;
}
