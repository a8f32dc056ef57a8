// A language id is the position of a two-letter code in `LanguageCodeTable`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovaline {

inline constexpr std::array<std::string_view, 55> LanguageCodeTable{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

inline constexpr int kEnglish = 13;

/// The languages that the pop-up offers, by button. Only these have a title picture.
inline constexpr std::array PopupLanguageIds{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, kEnglish};

/// English unless the code is exactly one of the table's.
int languageIdOf(std::string_view code);

/// The language that the player chose in the pop-up, if any.
std::optional<int> savedLanguageChoice();
void saveLanguageChoice(int languageId);

/// Sets `LanguageID` to the player's choice or, failing that, to the device's language.
void settleLanguage();

/// The English text `key` in the language in force, or the key itself when there is no translation.
/// The text lives as long as the game.
const char* ZyrMultiLanguageString(std::string key);

}  // namespace tovaline
