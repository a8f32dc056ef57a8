// Property lists written the short way, for tests that need a small file.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace tovaline::plist {

// A piece of finished XML. The one-argument constructors are implicit, so that nested braces can
// mix text, numbers and whole values.
struct Value {
    Value(const char* text) : xml("<string>" + std::string(text) + "</string>") {}
    // Numbers are written as strings with six decimals: 0.5 becomes 0.500000.
    Value(double number) : Value(std::to_string(number).c_str()) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    // The content goes in unescaped, which lets values nest; plain text must not contain markup
    // characters.
    Value(const std::string& tag, const std::string& content)
        : xml('<' + tag + '>' + content + "</" + tag + '>') {}

    std::string xml;
};

using Entries = std::initializer_list<std::pair<std::string, Value>>;

inline Value dict(Entries entries) {
    std::string content;
    // Entries keep the order in which they are written, and a repeated key is written twice.
    for (const auto& [key, value] : entries) content += Value("key", key).xml + value.xml;
    return {"dict", content};
}

inline Value array(std::initializer_list<Value> items) {
    std::string content;
    for (const Value& item : items) content += item.xml;
    return {"array", content};
}

inline std::string file(Entries entries) {
    return Value("plist", dict(entries).xml).xml;
}

}  // namespace tovaline::plist
