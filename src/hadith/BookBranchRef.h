// The branch file an imported collection names in its header: a category
// branch of the book's chapters, found beside the collection and used only
// while its text is unaltered. Read by the import, the collection manager
// and the removal of collections.
#pragma once

#include "base/TextUtils.h"

#include <string>

// A bare file name that lies beside the collection, and the fingerprint of
// its text.
struct TBookBranchRef {
    std::string Name; // empty when the collection names none
    std::string Fingerprint;
};
// The header field that names the branch file Name of text BranchText.
std::string BookBranchField(const std::string& Name, const std::string& BranchText);
// From the collection's (enciphered) header lines.
TBookBranchRef BookBranchRefOf(const TStringList& HeaderLines);
// From the header of a collection file, reading nothing after it.
TBookBranchRef ReadBookBranchRef(const std::string& CollectionFile);
// True when File holds the branch Ref names, unaltered.
bool IsBookBranchFile(const std::string& File, const TBookBranchRef& Ref);
