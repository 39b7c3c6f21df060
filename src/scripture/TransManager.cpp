// The registry of scripture text modules.
#include "scripture/TransManager.h"

#include "base/Shell.h"
#include "base/TxError.h"

// Modules register with this one global registry, and verse tables read their Arabic and English
// modules from it.
TQTransManager TransManager;

namespace {

// Modules are matched by pointer identity, not by name. A null or unlisted module gives -1.
int IndexOfModule(const std::vector<TQuranHelper*>& Modules, const TQuranHelper* Module) {
    if (!Module)
        return -1;
    for (size_t I = 0; I < Modules.size(); ++I)
        if (Modules[I] == Module)
            return static_cast<int>(I);
    return -1;
}

} // namespace

// The first registered module whose LanguageName matches Name under SameTextTrim is returned. Each
// entry is dereferenced, which holds because RegisterModule never stores null.
TQuranHelper* TQTransManager::FindModule(const std::string& Name) const {
    for (TQuranHelper* Module : Modules)
        if (SameTextTrim(Module->LanguageName, Name))
            return Module;
    return nullptr;
}

// This is true for any module with a registered name, even when that name belongs to another
// object.
bool TQTransManager::IsRegistered(TQuranHelper* Module) const {
    return Module && FindModule(Module->LanguageName) != nullptr;
}

void TQTransManager::RegisterModule(TQuranHelper* Module) {
    if (Module && !IsRegistered(Module))
        Modules.push_back(Module);
}

void TQTransManager::SetArabicModule(TQuranHelper* Module) {
    ArabicIndex = -1;
    // An index is kept rather than a pointer; the getters bounds-check it, so after Reset they
    // return null.
    ArabicIndex = IndexOfModule(Modules, Module);
    if (ArabicIndex < 0)
        throw ETxError("Arabic Quran Module not Registered");
}

void TQTransManager::SetEnglishModule(TQuranHelper* Module) {
    EnglishIndex = -1;
    // As with the Arabic module, the index stays -1 when the exception is thrown.
    EnglishIndex = IndexOfModule(Modules, Module);
    if (EnglishIndex < 0)
        throw ETxError("English Quran Module not Registered");
}

TQuranHelper* TQTransManager::ArabicModule() const {
    if (ArabicIndex < 0 || ArabicIndex >= static_cast<int>(Modules.size()))
        return nullptr;
    return Modules[static_cast<size_t>(ArabicIndex)];
}

TQuranHelper* TQTransManager::EnglishModule() const {
    if (EnglishIndex < 0 || EnglishIndex >= static_cast<int>(Modules.size()))
        return nullptr;
    return Modules[static_cast<size_t>(EnglishIndex)];
}

// Every module is verified even when an earlier one fails, since each module reports its own
// failure, and the result is always true.
bool TQTransManager::Verify() {
    for (TQuranHelper* Module : Modules) {
        Module->Verify();
        Shell().Pause(200);
    }
    return true;
}

void TQTransManager::Reset() {
    ArabicIndex = -1;
    EnglishIndex = -1;
    // The modules are only dropped from the list, never freed.
    Modules.clear();
}
