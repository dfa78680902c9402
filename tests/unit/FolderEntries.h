// What a folder holds, for tests of writes that must leave nothing else behind.
#pragma once
#include <dirent.h>
#include <algorithm>
#include <string>
#include <vector>

// The names in a folder but . and .., sorted.
inline std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}
