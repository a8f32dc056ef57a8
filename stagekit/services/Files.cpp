#include "services/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/Log.h"

namespace stagekit {
namespace {

std::error_code writeToDisk(const std::filesystem::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {errno, std::generic_category()};
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const std::error_code error(written ? 0 : errno, std::generic_category());
    std::fclose(file);
    return error;
}

}  // namespace

std::string Files::read(const std::string& name) const {
    std::ifstream file(asset(name), std::ios::binary);
    std::ostringstream bytes;
    if (file) bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Files::reportMissing(const std::string& name) {
    if (!reported_.insert(name).second) return;
    logWarning("missing or broken asset \"%s\"", name.c_str());
    if (onMissing) onMissing(name);
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // The process id keeps two running games out of each other's draft.
    const std::filesystem::path draft = formatted("%s.%d.new", file.c_str(), getpid());
    std::error_code error = writeToDisk(draft, content);
    if (!error) std::filesystem::rename(draft, file, error);
    if (error) std::filesystem::remove(draft, ignored);
    return error;
}

}  // namespace stagekit
