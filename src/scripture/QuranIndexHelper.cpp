// The scripture index module.
#include "scripture/QuranIndexHelper.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"

TQuranIndexHelper::TQuranIndexHelper() : TBasicTreeManager(AppPath + "QIndex.dbx", 0) {}

std::unique_ptr<TQuranIndexHelper> QuranIndexHelper;

namespace {
[[maybe_unused]] const bool QuranIndexRegistered =
    RegisterStateReset(TStateLayer::Content, "QuranIndexHelper", ResetQuranIndexHelper);
} // namespace

void CreateQuranIndexHelper() {
    QuranIndexHelper = std::make_unique<TQuranIndexHelper>();
}

void ResetQuranIndexHelper() {
    QuranIndexHelper.reset();
}
