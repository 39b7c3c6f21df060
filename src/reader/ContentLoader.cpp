// Loading a program folder's content with every missing or bad file skipped.
#include "reader/ContentLoader.h"

#include "base/AppGlobals.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"
#include "base/TxError.h"
#include "data/Verification.h"
#include "hadith/CategoryHelper.h"
#include "hadith/CollectionManager.h"
#include "hadith/HadithHelper.h"
#include "scripture/MainDoc.h"
#include "scripture/MainDocManager.h"
#include "scripture/ResourceFile.h"
#include "scripture/TransManager.h"

#include <algorithm>
#include <exception>

// RightToLeft is true here and false in the English entry below; CreateModule passes it to the
// module.
const TScriptureModuleInfo ArabicScriptureInfo{
    ArabicScriptureFileName,
    "Arabic",
    "Qur'anic Arabic Script.",
    "None (This is the Original Script)",
    "<FONT FACE=\"Traditional Arabic\" SIZE=\"5\">",
    true,
};

const TScriptureModuleInfo EnglishScriptureInfo{
    EnglishScriptureFileName,
    "English (Saheeh International)",
    "The English translation by Saheeh International, first published in Saudi Arabia in 1997.",
    "Saheeh International (Umm Muhammad)",
    "<FONT FACE=\"Verdana\" SIZE=\"2\">",
    false,
};

// The modules are freed with the report right after this body, so the registry is reset only when
// it still points at one of them; a report whose modules were never registered leaves TransManager
// alone.
TLoadReport::~TLoadReport() {
    const auto Registered = [](const std::unique_ptr<TQuranDLLHelper>& Module) {
        return Module && TransManager.IsRegistered(Module.get());
    };
    // The registry must not keep pointers to modules freed here.
    if (Registered(ArabicScripture) || Registered(EnglishScripture))
        TransManager.Reset();
}

namespace {

// A file that two steps reject (a built-in one found again by the folder
// scan) is noted once.
void Note(TLoadReport& Report, const std::string& Text) {
    // Compares with every line noted so far, so a text noted twice keeps only its first place in
    // Problems.
    if (std::find(Report.Problems.begin(), Report.Problems.end(), Text) == Report.Problems.end())
        Report.Problems.push_back(Text);
}

std::unique_ptr<TQuranDLLHelper> CreateModule(const TScriptureModuleInfo& Info,
                                              TLoadReport& Report) {
    // AppPath must be set already; LoadProgramFolder sets it before the first step.
    const std::string File = AppPath + Info.FileName;
    if (!FileExists(File)) {
        Note(Report, std::string(Info.FileName) + ": missing, scripture module skipped");
        return nullptr;
    }
    // Checked here so that a damaged module is skipped: the module itself
    // would end the program when it reads the text later.
    std::string Text;
    // Text is read only to prove the resource is there and readable, and is then dropped.
    if (!ReadResource(File, "QDATA", Text)) {
        Note(Report, std::string(Info.FileName) + ": not a scripture module file (no readable "
                                                  "QDATA resource), skipped");
        return nullptr;
    }
    // The folder is taken as it is: its module is checked against the
    // fingerprint it has now, which still catches a change during the run.
    auto Module =
        std::make_unique<TQuranDLLHelper>(File, FileFingerprint(File, 0), Info.RightToLeft);
    Module->SetLanguage(Info.LanguageName, Info.Description);
    Module->SetTranslator(Info.Translator);
    Module->SetFontTag(Info.FontTag);
    return Module;
}

// A built-in collection, registered when its file is there and valid.
THadithHelper* AddBuiltInCollection(const std::string& Name, TLoadReport& Report) {
    const std::string File = AppPath + Name;
    if (!FileExists(File)) {
        Note(Report, Name + ": missing, collection skipped");
        return nullptr;
    }
    std::unique_ptr<THadithHelper> Collection;
    // A constructor that throws and one that yields an invalid collection are noted alike.
    try {
        Collection = std::make_unique<THadithHelper>(File);
    } catch (const std::exception&) {
        Collection.reset();
    }
    if (!Collection || !Collection->IsValid()) {
        Note(Report, Name + ": not a valid collection file, skipped");
        return nullptr;
    }
    // Ownership passes to HadithCollManager; the pointer it hands back is what the caller uses to
    // set the Arabic or English collection.
    return HadithCollManager.AddCollection(std::move(Collection));
}

} // namespace

void LoadBuiltInDocuments(TLoadReport& Report) {
    // Each name is tried on its own; a missing or bad one is noted and the loop goes on to the
    // next.
    for (const char* Name : BuiltInDocumentNames) {
        const std::string File = AppPath + Name;
        if (!FileExists(File)) {
            Note(Report, std::string(Name) + ": missing, document skipped");
            continue;
        }
        std::unique_ptr<TMainDoc> Doc;
        // Only ETxError is caught here; any other exception leaves this step and
        // LoadProgramFolder.
        try {
            Doc = std::make_unique<TMainDoc>(File);
        } catch (const ETxError&) {
            Doc.reset();
        }
        if (!Doc || !Doc->IsValid()) {
            Note(Report, std::string(Name) + ": not a valid main document, skipped");
            continue;
        }
        MainDocManager.AddDocument(std::move(Doc));
    }
}

void CreateScriptureModules(TLoadReport& Report) {
    // Both modules are created before either is registered, so a missing Arabic one does not stop
    // the English one; a null slot is neither registered nor set as the Arabic or English module.
    Report.ArabicScripture = CreateModule(ArabicScriptureInfo, Report);
    Report.EnglishScripture = CreateModule(EnglishScriptureInfo, Report);
    if (Report.ArabicScripture)
        TransManager.RegisterModule(Report.ArabicScripture.get());
    if (Report.EnglishScripture)
        TransManager.RegisterModule(Report.EnglishScripture.get());
    if (Report.ArabicScripture)
        TransManager.SetArabicModule(Report.ArabicScripture.get());
    if (Report.EnglishScripture)
        TransManager.SetEnglishModule(Report.EnglishScripture.get());
}

void LoadBuiltInCollections(TLoadReport& Report) {
    // Index 0 is the Arabic collection and 1 the English one; a skipped one leaves its designation
    // unset.
    if (THadithHelper* Arabic = AddBuiltInCollection(BuiltInCollectionNames[0], Report))
        HadithCollManager.SetArabicModule(Arabic);
    if (THadithHelper* English = AddBuiltInCollection(BuiltInCollectionNames[1], Report))
        HadithCollManager.SetEnglishModule(English);
    // The third one is loaded with the others; here it is only looked for.
    if (!FileExists(AppPath + BuiltInCollectionNames[2]))
        Note(Report, std::string(BuiltInCollectionNames[2]) + ": missing");
}

void LoadFurtherDocuments(TLoadReport& Report) {
    // The manager's bad list keeps what earlier loads rejected; only entries past Before are new.
    // Example: 2 entries before and 5 after notes entries 2, 3 and 4.
    const size_t Before = MainDocManager.BadDocuments().size();
    MainDocManager.LoadDocuments();
    const TStringList& Bad = MainDocManager.BadDocuments();
    for (size_t I = Before; I < Bad.size(); ++I)
        Note(Report, Bad[I] + ": not a valid main document, skipped");
}

void LoadFurtherCollections(TLoadReport& Report) {
    const size_t Before = HadithCollManager.BadCollections().size();
    HadithCollManager.LoadCollections();
    const TStringList& Bad = HadithCollManager.BadCollections();
    for (size_t I = Before; I < Bad.size(); ++I)
        Note(Report, Bad[I] + ": not a valid collection file, skipped");
}

void LoadCategoryTree(TLoadReport& Report) {
    // The note names HIndex.dbx whatever FileName returns.
    const std::string File = HadithCatHelper.FileName();
    if (!FileExists(File)) {
        Note(Report, "HIndex.dbx: missing, categories skipped");
        return;
    }
    try {
        HadithCatHelper.LoadCategories();
    } catch (const ETxError& E) {
        // The loader's error text goes into the note; only ETxError is caught.
        Note(Report, std::string("HIndex.dbx: ") + E.what() + ", categories skipped");
    }
}

void LoadScriptureTexts(TLoadReport& Report) {
    // Runs last, after every registration; a module skipped at creation is null and left out.
    for (TQuranDLLHelper* Module : {Report.ArabicScripture.get(), Report.EnglishScripture.get()})
        if (Module)
            Module->LoadText();
}

bool LoadProgramFolder(const std::string& Dir, TLoadReport& Report) {
    SetAppPath(Dir);
    InitLineCipher();
    // Report may already hold lines from earlier calls; the result counts only lines this call
    // adds, and a text already present is not added again, so it does not count either.
    const size_t Before = Report.Problems.size();
    // Creation steps of the main window, then the loading of its first showing.
    LoadBuiltInDocuments(Report);
    CreateScriptureModules(Report);
    LoadBuiltInCollections(Report);
    LoadFurtherDocuments(Report);
    LoadFurtherCollections(Report);
    LoadCategoryTree(Report);
    LoadScriptureTexts(Report);
    // Read once after all steps: a failed check during any of them adds this one line.
    if (VerificationHasFailed)
        Note(Report, "a content module failed its check; later content was not loaded");
    return Report.Problems.size() == Before;
}
