/*
 * Reads assets up to a size limit and replaces saved files by way of a draft. Each asset is
 * measured first, and one that is too large is reported once by name and not read. A save writes
 * and syncs a draft beside the file, then renames it over the old one; the clean-up finds leftover
 * drafts by the same naming rule, so the two must change together.
 */
#include "services/Files.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>

#include "core/Log.h"
#include "core/Text.h"

namespace stagekit {
namespace {

// The process id keeps two running games out of each other's draft.
std::filesystem::path draftOf(const std::filesystem::path& file, pid_t process) {
    // Process 412 saving `save.dat` writes `save.dat.412.new`. Lying in the same directory, it can
    // be renamed without crossing file systems.
    return formatted("%s.%d.new", file.c_str(), process);
}

/// A draft of this process's id is also left over: a save never outlasts its call, so one with that id
/// ran before.
bool hasEnded(pid_t process) {
    // Signal 0 sends nothing and only asks whether the process exists. Any error but `ESRCH`, such
    // as a lack of permission, counts as still running.
    return process == getpid() || (kill(process, 0) != 0 && errno == ESRCH);
}

/// Writes a new file, and fails if anything is at its name already: a link is never written through.
std::error_code writeToDisk(const std::filesystem::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) return {errno, std::generic_category()};
    // The bytes go from the C library's buffer to the system and then to the disk; the chain stops
    // at the first step that fails.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Taken before `fclose`, which may change `errno`.
    const std::error_code error(written ? 0 : errno, std::generic_category());
    std::fclose(file);
    return error;
}

}  // namespace

bool isRegularFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

bool Files::fits(const std::string& name, std::uintmax_t largest) {
    return sizeIfFits(name, largest).has_value();
}

std::optional<std::uintmax_t> Files::sizeOf(const std::string& name) const {
    if (!isRegularFile(asset(name))) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(asset(name), error);
    if (error) return std::nullopt;
    return size;
}

// A size equal to `largest` still fits. Only a file that is too large is reported here; a missing
// one gives nothing, silently.
std::optional<std::uintmax_t> Files::sizeIfFits(const std::string& name, std::uintmax_t largest) {
    const std::optional<std::uintmax_t> size = sizeOf(name);
    if (!size) return std::nullopt;
    if (*size > largest) {
        reportMissing(name, formatted("it has %ju bytes, and no file of its kind may have more than %ju",
                                      *size, largest));
        return std::nullopt;
    }
    return size;
}

// No more than the size it had when it was measured: a file that grows meanwhile cannot grow the game.
std::string Files::read(const std::string& name, std::uintmax_t largest) {
    const std::optional<std::uintmax_t> size = sizeIfFits(name, largest);
    if (!size) return {};
    std::string bytes(*size, '\0');
    std::ifstream file(asset(name), std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what really arrived: nothing if the file did not open, less if it shrank.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

void Files::reportMissing(const std::string& name, std::string_view why) {
    // The name alone decides, so a second report with another reason stays silent too.
    if (!reported_.insert(name).second) return;
    if (why.empty()) {
        logWarning("missing or broken asset \"%s\"", name.c_str());
    } else {
        logWarning("broken asset \"%s\": %.*s", name.c_str(), static_cast<int>(why.size()), why.data());
    }
    if (onMissing) onMissing(name);
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::filesystem::path draft = draftOf(file, getpid());
    // `writeToDisk` refuses an existing name, so a draft left under this process's id would block
    // the save.
    std::filesystem::remove(draft, ignored);
    std::error_code error = writeToDisk(draft, content);
    if (!error) std::filesystem::rename(draft, file, error);
    if (error) std::filesystem::remove(draft, ignored);
    return error;
}

void removeLeftDrafts(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path name = entry->path().filename();
        if (!name.string().starts_with(prefix)) continue;
        const std::optional<int> process = leadingInt(name.string().substr(prefix.size()));
        std::error_code ignored;
        // Zero and negative ids would make `kill` ask about process groups. Rebuilding the name
        // spares files that merely look similar, such as `save.dat.412.bak`.
        if (process && *process > 0 && name == draftOf(file, *process).filename() && hasEnded(*process))
            std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace stagekit
