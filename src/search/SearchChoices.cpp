// The remembered search choices (see SearchChoices.h).
#include "search/SearchChoices.h"

// A constant initialiser (the constructor is constexpr and AppPrefs static),
// so the view is bound before any other file's initialiser may use it.
TSearchChoices AppSearchChoices(AppPrefs);

void LoadSearchChoices(const std::string& FileName) {
    LoadPrefsGroup(TPrefsGroup::SearchChoices, FileName);
}

bool SaveSearchChoices(const std::string& FileName) {
    return SavePrefsGroup(TPrefsGroup::SearchChoices, FileName);
}
