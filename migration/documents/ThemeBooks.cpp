#include "migration/documents/ThemeBooks.h"

#include "engine/text/NumberParse.h"
#include "migration/converters/TextShapes.h"
#include "migration/converters/TextViews.h"
#include "model/EnumMemberName.h"

namespace Client::Scripts::React::Models::PersistFiles {

namespace pb = com::orvanta::quintavo;
using namespace Serialization;

namespace {

pb::BookStates StateOf(const Text& text) {
    if (!text)
        return pb::UNAVAILABLE;
    const std::string_view trimmed = Trim(*text);
    const auto* type = pb::BookStates_descriptor();
    for (int i = 0; i < type->value_count(); ++i)
        if (pb::PascalCaseMemberName(type->value(i)->name()) == trimmed)
            return static_cast<pb::BookStates>(type->value(i)->number());
    if (auto number = engine::ParseInt32(trimmed))
        return static_cast<pb::BookStates>(*number);
    return pb::UNAVAILABLE;
}

}  // namespace

ThemeBooks::ThemeBooks(const engine::json::TextArguments& texts)
    : Key(LongNumber(texts["key"]).value_or(0)),
      Name(texts["name"]),
      Prior(WholeNumber(texts["prior"])),
      NameBGColor(texts["nameBGColor"]),
      Type(texts["type"]),
      Levels(ParseArgument<std::optional<std::vector<::Client::Scripts::Data::Levels::ReactThemeLevel>>>(
                 texts["levels"], "levels")
                 .value_or(std::vector<::Client::Scripts::Data::Levels::ReactThemeLevel>{})),
      Preview(texts["preview"]),
      LastUpdate(texts["lastUpdate"]),
      Publish(Flag(texts["publish"])),
      Lang(texts["lang"]),
      LevelsCount(WholeNumber(texts["levelsCount"])),
      BarBGColor(texts["barBGColor"]) {}

BookProgress::BookProgress(const engine::json::TextArguments& texts)
    : State(StateOf(texts["state"])),
      LevelsCount(OptionalWholeNumber(texts["levelsCount"])),
      LastOpenTime(texts["lastOpenTime"]) {}

}  // namespace Client::Scripts::React::Models::PersistFiles
