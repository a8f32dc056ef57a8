/*
 * Decides which language is in force and finds texts in it. A valid saved choice wins over the
 * device's language. `ZyrMultiLanguageString` settles the language anew at each call, so a newly
 * saved choice shows in the next text that is fetched.
 */
#include "shell/Language.h"

#include <algorithm>
#include <set>

#include "bridge/Application.h"
#include "kit/Globals.h"
#include "scene/Stage.h"

namespace tovaline {
namespace {

constexpr const char* kHasChosenKey = "IsLocalAppLanguage";
constexpr const char* kChoiceKey = "MyMultiLanguageID";

}  // namespace

int languageIdOf(std::string_view code) {
    const auto* entry = std::ranges::find(LanguageCodeTable, code);
    return entry == LanguageCodeTable.end() ? kEnglish : static_cast<int>(entry - LanguageCodeTable.begin());
}

std::optional<int> savedLanguageChoice() {
    const int choice = settings().getInt(kChoiceKey);
    // The id later serves as an index, so one outside the table counts as no choice at all.
    const bool isKnown = choice >= 0 && choice < std::ssize(LanguageCodeTable);
    return settings().getBool(kHasChosenKey) && isKnown ? std::optional(choice) : std::nullopt;
}

// One flush for both, so that no kill can leave a choice without its language.
void saveLanguageChoice(int languageId) {
    settings().setBool(kHasChosenKey, true).setInt(kChoiceKey, languageId).flush();
}

void settleLanguage() {
    const std::optional<int> choice = savedLanguageChoice();
    LanguageID = choice ? *choice : Application::instance().getCurrentLanguageID();
}

const char* ZyrMultiLanguageString(std::string key) {
    settleLanguage();
    const Plist& translation = (*towerPositions)[key].at(LanguageID);
    if (translation.isText()) return translation.text().c_str();

    // Insertion never moves the strings of a set, so pointers handed out earlier stay valid. A key
    // that is asked for again yields the string stored the first time.
    static std::set<std::string> untranslated;
    return untranslated.insert(std::move(key)).first->c_str();
}

}  // namespace tovaline
