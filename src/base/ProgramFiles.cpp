// The names of the program's own files.
#include "base/ProgramFiles.h"

#include "base/AppGlobals.h"

// The three built-in document files; ProgramFileNames appends them, then the collection files,
// after its fixed names.
const char* const BuiltInDocumentNames[3] = {"Introduction.dbi", "HadithScience.dbi",
                                             "Distribution.dbi"};
const char* const BuiltInCollectionNames[3] = {"DorAnv_Arabic.dbh", "DorAnv_English.dbh",
                                               "Fenwir_English.dbh"};

TStringList ProgramFileNames() {
    // Only the last path part of the executable: for "/opt/app/tarvix" rfind gives 8, so "tarvix";
    // with no "/" rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
    TStringList Names = {AppExeName.substr(AppExeName.rfind('/') + 1),
                         "Gloss.dbx",
                         "HIndex.dbx",
                         "QIndex.dbx",
                         "QRemoteAud.dbx",
                         BookmarksFileName,
                         BookmarksBackupName,
                         ArabicScriptureFileName,
                         EnglishScriptureFileName,
                         PrefsBaseName};
    Names.insert(Names.end(), std::begin(BuiltInDocumentNames), std::end(BuiltInDocumentNames));
    Names.insert(Names.end(), std::begin(BuiltInCollectionNames), std::end(BuiltInCollectionNames));
    return Names;
}

bool IsProgramFileName(const std::string& Name) {
    // Both sides are upper-cased, so the match ignores ASCII case: "gloss.DBX" matches
    // "Gloss.dbx". The list is rebuilt on every call.
    const std::string Wanted = UpperCaseAscii(Name);
    for (const std::string& Own : ProgramFileNames())
        if (UpperCaseAscii(Own) == Wanted)
            return true;
    return false;
}
