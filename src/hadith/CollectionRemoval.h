// Removing a collection the user installed: which files go with it (the
// category file it names, when no other collection beside it names the same
// one), refusing the collections that belong to the installation, and taking
// it out of the registry at once. Notes and bookmarks are kept by group and
// hadith number in files of their own, which removal never touches, so they
// come back when the collection is installed again.
#pragma once

#include "base/TextUtils.h"

#include <string>

class THadithCollManager;
class THadithCatHelper;

struct TCollectionRemoval {
    std::string CollectionName;
    std::string CollectionFile; // full path
    TStringList CategoryFiles;  // full paths of the category files that go with it
    // The category entries the removed files gave the tree (an imported
    // book's branch), taken out of it with them.
    TStringList BranchLines;
    // Why the collection cannot be removed; empty when it can.
    std::string Refusal;
};

// What removing the registered collection KeyOrName (a view key or a
// name) would delete. Refused: a collection not registered, one of the
// program folder, the built-in Arabic or English collection, and one that
// does not lie in the user's data folder.
TCollectionRemoval PlanCollectionRemoval(const THadithCollManager& Manager,
                                         const std::string& KeyOrName);

// The confirmation question: the collection, the files that go with it and
// that notes and bookmarks stay.
std::string CollectionRemovalQuestion(const TCollectionRemoval& Plan);

struct TCollectionRemoved {
    bool Removed = false;
    bool WasActiveView = false; // the Active View must be chosen again
    std::string Problem;        // what went wrong, when anything did
};

// Deletes the files of a plan that was not refused and takes the collection
// out of the registry and its branch out of the categories. When the
// collection file cannot be deleted nothing changes. Frees the collection:
// the caller stops whatever still reads it first.
TCollectionRemoved RemoveInstalledCollection(THadithCollManager& Manager,
                                             THadithCatHelper& Categories,
                                             const TCollectionRemoval& Plan);
