/*
 * Reads a shipped table straight from its file into a map, so that tests can look up real texts
 * without starting the localisation manager. The check over the offered languages loads one such
 * table for each.
 */
#include "ui/localization/testing/ShippedTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Lockit.pb.h"
#include "engine/io/Files.h"
#include "ui/localization/AppLocalization.h"

namespace Orvanta::Localizations::testing {

// Throws when the file does not parse as a table, so a broken file is not taken for an empty one.
ShippedTexts::ShippedTexts(std::string_view code) {
    const std::string path =
        std::string(QUINTAVO_SHIPPED_TABLES_DIR) + "/lockit_" + std::string(code) + ".bin";
    com::orvanta::modules::LockitLangContainer table;
    if (!table.ParseFromString(engine::io::ReadAllText(path)))
        throw std::runtime_error("unreadable text table " + path);
    for (const auto& [key, text] : table.langcontainer())
        _texts.emplace(key, text);
}

// A key held with an empty text gives that empty text; the flag matters just for a missing key.
std::string ShippedTexts::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    if (const std::string* text = Find(key))
        return *text;
    return emptyIfNotFound ? std::string() : std::string(key);
}

// The pointer leads into the map and is valid as long as this object lives.
const std::string* ShippedTexts::Find(std::string_view key) const {
    auto found = _texts.find(key);
    return found != _texts.end() ? &found->second : nullptr;
}

void ExpectEveryShippedTableTranslates(std::initializer_list<std::string_view> keys) {
    for (auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = AppLocalization::GetLanguageString(language);
        const ShippedTexts table(code);
        for (std::string_view key : keys) {
            const std::string* text = table.Find(key);
            // A missing key ends the whole check here, before the text is dereferenced; an empty
            // text is recorded and the loop goes on.
            ASSERT_NE(text, nullptr) << code << " lacks " << key;
            EXPECT_FALSE(text->empty()) << code << ": " << key;
        }
    }
}

}  // namespace Orvanta::Localizations::testing
