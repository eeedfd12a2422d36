#include "migration/documents/ReactPersistThemes.h"

#include <string>

#include "engine/text/NumberParse.h"
#include "migration/converters/TextShapes.h"
#include "migration/converters/TextViews.h"

namespace Client::Scripts::React::Models::PersistFiles {
namespace {

using engine::json::JsonError;
using engine::json::TextArguments;
using namespace Serialization;

[[noreturn]] void Refuse(std::string_view key, const Text& text, const std::string& reason) {
    throw JsonError("member \"" + std::string(key) + "\": " + reason, std::string(key),
                    text ? engine::json::Dump(Json(*text)) : "null");
}

// The JSON text under key, which must be there: absent for empty text or "null".
template <class T>
std::optional<T> Nested(const TextArguments& texts, std::string_view key) {
    const Text text = texts[key];
    if (!text)
        Refuse(key, text, "no text to read");
    if (text->empty() || IsNullText(*text))
        return std::nullopt;
    return ParseArgument<std::optional<T>>(text, key);
}

std::int32_t Number(const TextArguments& texts, std::string_view key) {
    const Text text = texts[key];
    if (!text)
        return 0;
    if (auto number = engine::ParseInt32(*text))
        return *number;
    Refuse(key, text, "the text is no 32-bit integer");
}

bool Boolean(const TextArguments& texts, std::string_view key) {
    const Text text = texts[key];
    if (!text)
        return false;
    if (auto flag = OptionalFlag(text))
        return *flag;
    Refuse(key, text, "the text is no flag");
}

}  // namespace

ReactPersistThemes::ReactPersistThemes(const engine::json::TextArguments& texts)
    : Theme(Nested<PersistReactTheme>(texts, "theme")),
      ThemeIndex(Number(texts, "themeIndex")),
      ExpectedIndex(Number(texts, "expectedIndex")),
      LoopedIndex(Number(texts, "loopedIndex")),
      NextTheme(Nested<PersistReactTheme>(texts, "nextTheme")),
      TodayDate(texts["todayDate"]),
      TodayThemes(Nested<std::vector<PersistReactTheme>>(texts, "todayThemes")),
      TodayCompletedThemesCount(Number(texts, "todayCompletedThemesCount")),
      ActiveTodayThemeIndex(texts["activeTodayThemeIndex"]),
      IsThemesLoading(Boolean(texts, "isThemesLoading")),
      ModeLevels(Number(texts, "modeLevels")),
      ModeWords(Number(texts, "modeWords")),
      IsNewGame(Boolean(texts, "isNewGame")),
      ThemesMapping(Nested<std::vector<com::orvanta::quintavo::ThemesMapping>>(texts, "themesMapping")) {}

}  // namespace Client::Scripts::React::Models::PersistFiles
