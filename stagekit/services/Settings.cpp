#include "services/Settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "core/Log.h"
#include "core/Text.h"
#include "services/Files.h"

namespace stagekit {
namespace {

/// Far more than the game ever writes. A larger file is damaged, and reading it would cost its size
/// many times over in memory.
constexpr std::uintmax_t kLargestFile = 1 << 20;

bool isReadable(const std::filesystem::path& file, const std::filesystem::file_status& status) {
    if (!std::filesystem::is_regular_file(status)) return false;
    std::error_code error;
    return std::filesystem::file_size(file, error) <= kLargestFile && !error;
}

/// The character that stands in for one which could not be kept.
constexpr std::string_view kReplacement = "\uFFFD";

struct Letter {
    char32_t code = 0;
    std::size_t bytes = 0;
};

/// How many bytes of UTF-8 a character takes whose first byte is `lead`; 0 when no character starts so.
std::size_t lengthFrom(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xc2) return 0;  // a byte inside a character, or the start of one written too long
    if (lead < 0xe0) return 2;
    if (lead < 0xf0) return 3;
    return lead < 0xf5 ? 4 : 0;
}

/// The character that `text` starts with, or nothing where its UTF-8 is not well formed.
std::optional<Letter> firstLetter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t bytes = lengthFrom(lead);
    if (bytes == 0 || bytes > text.size()) return {};
    char32_t code = bytes == 1 ? lead : lead & (0x7f >> bytes);
    for (std::size_t at = 1; at < bytes; ++at) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xc0) != 0x80) return {};
        code = code << 6 | (next & 0x3f);
    }
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[bytes] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return {};
    return Letter{code, bytes};
}

/// XML 1.0 can hold these characters and no others, not even as references.
bool isXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xd7ff) ||
           (code >= 0xe000 && code <= 0xfffd) || code >= 0x10000;
}

/// A file from elsewhere, or a damaged one, may hold control characters or bytes that are no UTF-8. Each
/// such character, or byte, is written as U+FFFD: dropped, it could join what stood apart, as "1", a bell
/// and "0" would read 10.
std::string asXmlText(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Letter> letter = firstLetter(text);
        const std::size_t bytes = letter ? letter->bytes : 1;
        kept += letter && isXmlCharacter(letter->code) ? text.substr(0, bytes) : kReplacement;
        text.remove_prefix(bytes);
    }
    return kept;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    removeLeftDrafts(file_);
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(file_, ignored);
    if (!std::filesystem::exists(status)) return;

    // The reader would take a folder's or a pipe's length for the file's, or wait on a pipe for ever.
    pugi::xml_document document;
    if (!isReadable(file_, status) || !document.load_file(file_.c_str()) ||
        !document.child("settings")) {
        setDamagedFileAside();
        return;
    }
    for (const pugi::xml_node setting : document.child("settings").children("setting")) {
        values_[setting.attribute("key").value()] = setting.attribute("value").value();
    }
}

void Settings::setDamagedFileAside() {
    std::error_code error;
    std::filesystem::path aside = file_.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = formatted("%s.damaged-%d", file_.c_str(), copy);
    }
    std::filesystem::rename(file_, aside, error);
    mayWrite_ = !error;
    if (error) {
        logWarning("%s is damaged and cannot be moved (%s); settings will not be saved", file_.c_str(),
                   error.message().c_str());
    } else {
        logWarning("the saved settings are damaged; they were set aside as %s", aside.c_str());
    }
}

bool Settings::getBool(const std::string& key) const {
    return getString(key) == "true";
}

int Settings::getInt(const std::string& key) const {
    return leadingInt(getString(key)).value_or(0);
}

float Settings::getFloat(const std::string& key) const {
    return leadingFloat(getString(key)).value_or(0);
}

std::string Settings::getString(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

Settings& Settings::setBool(const std::string& key, bool value) {
    return setString(key, value ? "true" : "false");
}

Settings& Settings::setInt(const std::string& key, int value) {
    return setString(key, std::to_string(value));
}

Settings& Settings::setFloat(const std::string& key, float value) {
    std::array<char, 32> digits{};
    return setString(key, {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

Settings& Settings::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = values_.try_emplace(key);
    hasChanged_ |= isNew || entry->second != value;
    entry->second = value;
    return *this;
}

void Settings::flush() {
    if (!hasChanged_ || !mayWrite_) return;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node setting = root.append_child("setting");
        setting.append_attribute("key") = asXmlText(key).c_str();
        setting.append_attribute("value") = asXmlText(value).c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");

    const std::error_code error = replaceFile(file_, xml.str());
    hasChanged_ = static_cast<bool>(error);
    if (error && !std::exchange(hasWarned_, true)) {
        logWarning("cannot save the settings to %s: %s", file_.c_str(), error.message().c_str());
    }
}

}  // namespace stagekit
