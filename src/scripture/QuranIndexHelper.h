// The scripture index module over QIndex.dbx in the program folder. The
// program creates it at start and frees it at the end; nothing reads its items.
#pragma once

#include "scripture/BasicTreeManager.h"

class TQuranIndexHelper : public TBasicTreeManager {
public:
    // Bound to AppPath + "QIndex.dbx".
    TQuranIndexHelper();

    TStringList IndexStrings;
};

#include <memory>

// The program's one scripture index module, made by CreateQuranIndexHelper
// once the program folder is known and kept to the end of the run.
extern std::unique_ptr<TQuranIndexHelper> QuranIndexHelper;
void CreateQuranIndexHelper();
void ResetQuranIndexHelper();
