/*
 * Turns an XML property list into a tree of values that own their texts, so the parsed document
 * may go once parse returns. load hands a file's contents to parse, which lets read walk down from
 * the root dictionary, and read and readEntries call each other for nested dictionaries. Lookups
 * in the finished tree end in one shared absent value where nothing matches.
 */
#include "services/Plist.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "core/Text.h"
#include "services/Files.h"

namespace stagekit {
namespace {

// Reading recurses, so a garbled file must not choose the depth.
constexpr int kDeepestNesting = 64;

const Plist kAbsent;

// Without a plist or dict element this is a null node, which read turns into an absent value.
pugi::xml_node rootDictionary(const pugi::xml_document& document) {
    return document.child("plist").child("dict");
}

}  // namespace

Plist Plist::load(Files& files, const std::string& name) {
    Plist root = parse(files.read(name, kLargestPlist));
    if (!root.exists()) files.reportMissing(name);
    return root;
}

Plist Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    return document.load_buffer(xml.data(), xml.size()) ? read(rootDictionary(document), 0) : Plist{};
}

Plist Plist::read(pugi::xml_node element, int depth) {
    Plist value;
    // The root has depth 0, so a value at depth 64 is still read and one at 65 becomes absent.
    if (element.type() != pugi::node_element || depth > kDeepestNesting) return value;

    const std::string_view type = element.name();
    if (type == "dict") {
        value.kind_ = Kind::Dictionary;
        value.readEntries(element, depth);
    } else if (type == "array") {
        value.kind_ = Kind::Array;
        for (const pugi::xml_node item : element.children()) value.items_.push_back(read(item, depth + 1));
    } else {
        value.kind_ = Kind::Text;
        // A boolean is an empty element, so its name has to serve as its text.
        value.text_ = type == "true" || type == "false" ? type : element.child_value();
    }
    return value;
}

// The map sorts the entries, which the binary search in operator[] relies on, and lets the later
// of two equal keys win. A key followed directly by another key is skipped.
void Plist::readEntries(pugi::xml_node dictionary, int depth) {
    std::map<std::string, Plist> entries;
    for (const pugi::xml_node key : dictionary.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (std::string_view(value.name()) != "key") entries[key.child_value()] = read(value, depth + 1);
    }
    for (auto& [key, entry] : entries) {
        entry.key_ = key;
        items_.push_back(std::move(entry));
    }
}

const Plist& Plist::operator[](std::string_view key) const {
    if (kind_ != Kind::Dictionary) return kAbsent;
    const auto entry = std::lower_bound(items_.begin(), items_.end(), key,
                                        [](const Plist& item, auto wanted) { return item.key_ < wanted; });
    return entry != items_.end() && entry->key_ == key ? *entry : kAbsent;
}

const Plist& Plist::at(std::size_t index) const {
    return kind_ == Kind::Array && index < items_.size() ? items_[index] : kAbsent;
}

float Plist::number(float otherwise) const {
    return leadingFloat(text_).value_or(otherwise);
}

}  // namespace stagekit
