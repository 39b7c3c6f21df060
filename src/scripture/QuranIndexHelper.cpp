// The scripture index module.
#include "scripture/QuranIndexHelper.h"

#include "base/AppGlobals.h"

// The tree manager is bound to QIndex.dbx in the program folder, with 0 as its second argument.
TQuranIndexHelper::TQuranIndexHelper() : TBasicTreeManager(AppPath + "QIndex.dbx", 0) {}

std::unique_ptr<TQuranIndexHelper> QuranIndexHelper;

void CreateQuranIndexHelper() {
    // A second call replaces and destroys any earlier instance.
    QuranIndexHelper = std::make_unique<TQuranIndexHelper>();
}

void ResetQuranIndexHelper() {
    // After this, QuranIndexHelper is null.
    QuranIndexHelper.reset();
}
