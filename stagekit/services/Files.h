#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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
    /// Whether an asset is a regular file of at most `largest` bytes. A larger one is reported as broken:
    /// no file that ships comes near the bound of its kind, and reading it would cost its size and more.
    bool fits(const std::string& name, std::uintmax_t largest);
    /// The size of an asset that is a regular file, without a word of one that is not.
    std::optional<std::uintmax_t> sizeOf(const std::string& name) const;
    /// The bytes of an asset that fits; none otherwise, or when it cannot be read.
    std::string read(const std::string& name, std::uintmax_t largest);
    const std::filesystem::path& writableDirectory() const { return writable_; }

    /// Warns of an asset that is missing or broken, the first time only, and says why when it knows.
    void reportMissing(const std::string& name, std::string_view why = {});

    /// Told of each name that `reportMissing` warns of.
    std::function<void(const std::string& name)> onMissing;

private:
    std::optional<std::uintmax_t> sizeIfFits(const std::string& name, std::uintmax_t largest);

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
