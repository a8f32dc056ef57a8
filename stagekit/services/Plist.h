#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace stagekit {

class Files;

/// The largest plist that ships, the hair salon's places, has 33 KB. Each byte of a plist costs many in
/// memory once it is read, so a larger file is taken for a broken one.
inline constexpr std::uintmax_t kLargestPlist = 1 << 20;

/// A value of an XML property list: a dictionary, an array or a text. Numbers and booleans are texts.
/// Asking for what is not there gives an absent value, so lookups can be chained without tests.
class Plist {
public:
    /// The root dictionary of an asset. A missing or broken file is reported and gives an absent value,
    /// which reads like an empty dictionary.
    static Plist load(Files& files, const std::string& name);
    static Plist parse(std::string_view xml);

    bool exists() const { return kind_ != Kind::Absent; }
    bool isText() const { return kind_ == Kind::Text; }

    /// An entry of a dictionary.
    const Plist& operator[](std::string_view key) const;
    /// An item of an array.
    const Plist& at(std::size_t index) const;

    /// The items of an array, or the entries of a dictionary in the order of their keys.
    const std::vector<Plist>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return key_; }

    /// Empty unless the value is a text.
    const std::string& text() const { return text_; }
    float number(float otherwise = 0) const;
    bool isTrue() const { return text_ == "true"; }

private:
    enum class Kind { Absent, Text, Array, Dictionary };

    static Plist read(pugi::xml_node element, int depth);
    void readEntries(pugi::xml_node dictionary, int depth);

    Kind kind_ = Kind::Absent;
    std::string key_;
    std::string text_;
    std::vector<Plist> items_;
};

}  // namespace stagekit
