/*
 * Gives its owner a private directory for files and reads files back as strings, in binary mode
 * both ways so that the bytes stay as they are.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tovaline {

/// A fresh temporary directory that goes away with all it holds.
class ScratchDirectory {
public:
    ScratchDirectory() {
        // mkdtemp replaces the X's in place, so it needs a writable string, and the path is taken
        // from it afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "tovaline-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        path_ = pattern;
    }
    ~ScratchDirectory() {
        // With an error code, remove_all does not throw for a file it cannot delete, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace tovaline
