// Creating, registering and reading the content modules of a program folder.
// The program and the tools run the same sequence: the program checks every
// module against the fingerprint it was built with and ends at a failure;
// tools take the folder as it is and skip and note what is missing or damaged.
#pragma once

#include "base/ProgramFiles.h"
#include "base/TextUtils.h"
#include "scripture/QuranDLLHelper.h"

#include <memory>
#include <string>

class TAppVerify;
class THadithHelper;
class TQRemoteAudio;

// Settings of the two built-in scripture modules.
struct TScriptureModuleInfo {
    const char* FileName;
    const char* LanguageName;
    const char* Description;
    const char* Translator;
    const char* FontTag;
    bool RightToLeft;
};

extern const TScriptureModuleInfo ArabicScriptureInfo;
extern const TScriptureModuleInfo EnglishScriptureInfo;

// How the sequence checks what it reads. Program: every module is checked
// against the fingerprints below and registered for verification, the
// glossary and the remote audio index are created too, and a missing or
// damaged built-in file ends the run through VerificationFailed. Otherwise
// (tools) the folder is taken as it is.
struct TContentChecks {
    bool Program = false;
    std::string Categories;
    std::string Glossary;
    std::string ArabicScripture;
    std::string EnglishScripture;
    std::string RemoteAudio;
};

// What a load skipped, and the modules it created. The scripture modules
// are registered with TransManager, which only refers to them: keep the
// report as long as pages are built. Destroying a report that holds modules
// empties TransManager.
struct TLoadReport {
    TLoadReport();
    TLoadReport(const TLoadReport&) = delete;
    TLoadReport& operator=(const TLoadReport&) = delete;
    ~TLoadReport();

    // One line per file that was missing, damaged or rejected.
    TStringList Problems;
    std::unique_ptr<TQuranDLLHelper> ArabicScripture;
    std::unique_ptr<TQuranDLLHelper> EnglishScripture;
    // The program's own modules; the built-in collections are owned by
    // HadithCollManager.
    std::unique_ptr<TAppVerify> AppVerify;
    std::unique_ptr<TQRemoteAudio> RemoteAudio;
    THadithHelper* ArabicCollection = nullptr;
    THadithHelper* EnglishCollection = nullptr;
};

// The creation steps, from AppPath: the application check, documents,
// registries, scripture modules, built-in collections, the remote audio index.
void CreateContentModules(const TContentChecks& Checks, TLoadReport& Report);
// The reading steps: further documents and collections, categories, the
// glossary, the scripture texts. The program reads nothing once a module
// has failed its check.
void LoadContentModules(const TContentChecks& Checks, TLoadReport& Report);

// Reads a program folder into the global registries as a tool does: sets
// AppPath, initialises the line cipher, then creates and reads the modules.
// Registries are filled as they are (callers start from reset ones).
// Returns true when nothing was skipped.
bool LoadProgramFolder(const std::string& Dir, TLoadReport& Report);

// The tools' steps of the sequence, for callers that need only some of them.
// Each reads from AppPath and notes what it skips in Report.
void LoadBuiltInDocuments(TLoadReport& Report);
void CreateScriptureModules(TLoadReport& Report);
void LoadBuiltInCollections(TLoadReport& Report);
void LoadFurtherDocuments(TLoadReport& Report);
void LoadFurtherCollections(TLoadReport& Report);
void LoadCategoryTree(TLoadReport& Report);
void LoadScriptureTexts(TLoadReport& Report);
