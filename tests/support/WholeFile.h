#pragma once
// A test's own files read and written whole, bytes as they are.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tw::test {

// The file's bytes; empty when it cannot be read.
inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes `text` as the file's whole content, making its folder first.
inline void WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace tw::test
