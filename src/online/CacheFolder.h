// The rules of the recitation cache folder: where a setting puts it, which
// folders can never be one, and which of its files clearing it deletes.
#pragma once

#include <set>
#include <string>
#include <vector>

// $XDG_CACHE_HOME/Tarvix, else ~/.cache/Tarvix.
std::string UserCacheFolder();
// The folder a cache setting names; a relative one lies in the user's cache
// folder, never in the working folder. An empty setting stays empty.
std::string ResolveCacheFolder(const std::string& Setting);

struct TCacheClearPlan {
    std::string Folder;             // the resolved folder
    std::string Refusal;            // why it can never be a cache; empty when it can
    std::vector<std::string> Files; // what clearing deletes, full paths
};
// What clearing the cache of Setting does. Only recitation files (Names,
// from the audio index) lying in the folder itself and their temporary
// files are deleted, never anything else. The file system's root, the
// program folder, the home folder and the settings folder are refused.
TCacheClearPlan PlanCacheClear(const std::string& Setting, const std::set<std::string>& Names);
