#pragma once
// The lines of a file as written, each with its line end, for comparing a
// recording line by line.

#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l + "\n");
    return out;
}
