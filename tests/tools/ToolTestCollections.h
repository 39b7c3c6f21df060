// Small collections the content tool's tests write into a program folder.
#pragma once

#include "hadith/CollectionWriter.h"

#include <string>
#include <vector>

// Collection ID/Name whose hadith N has Texts[N-1] as its text, no chain.
inline TCollectionSource ToolTestCollection(const std::string& ID, const std::string& Name,
                                            const std::vector<std::string>& Texts) {
    TCollectionSource S;
    S.ID = ID;
    S.Name = Name;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    for (const std::string& Text : Texts)
        S.Records.push_back({"", Text});
    return S;
}
