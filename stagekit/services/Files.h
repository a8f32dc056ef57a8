#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace stagekit {

/// Where the assets lie, and the one directory that the game may write to.
class Files {
public:
    Files(std::filesystem::path assets, std::filesystem::path writable)
        : assets_(std::move(assets)), writable_(std::move(writable)) {}

    std::filesystem::path asset(const std::string& name) const { return assets_ / name; }
    /// The bytes of an asset; none when it cannot be read or is no regular file.
    std::string read(const std::string& name) const;
    const std::filesystem::path& writableDirectory() const { return writable_; }

    /// Warns of an asset that is missing or broken, the first time only.
    void reportMissing(const std::string& name);

    /// Told of each name that `reportMissing` warns of.
    std::function<void(const std::string& name)> onMissing;

private:
    std::filesystem::path assets_;
    std::filesystem::path writable_;
    std::set<std::string> reported_;
};

/// Whether `file` is a regular file, or a link to one. Nothing else can be an asset or a saved file: a
/// reader would wait on a pipe for ever, and take a folder's size for its length.
bool isRegularFile(const std::filesystem::path& file);

/// Replaces a file in one step: whatever happens, it holds all of its old content or all of the new.
/// The error, when there is one, says why it holds the old.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

/// Removes the drafts of `file` that saves left behind when their process was killed.
void removeLeftDrafts(const std::filesystem::path& file);

}  // namespace stagekit
