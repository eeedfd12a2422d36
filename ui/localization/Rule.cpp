/*
 * The prefix and postfix join after the placeholders are filled and before the capitals are made,
 * so braces in them stay literal while their letters are raised with the rest.
 */
#include "ui/localization/Rule.h"

#include "core/tools/StringExtensions.h"
#include "engine/text/CaseMapping.h"
#include "ui/localization/LocalizationManager.h"

namespace Orvanta::Localizations {

std::string Rule::GetKeyTranslate() const {
    if (key.empty())
        return "";
    return Core::Tools::Extensions::Translate(key, EmptyIfNotTranslate);
}

std::string Rule::GetText() const {
    std::string text = GetKeyTranslate();
    // Without formats the translation is not run through the formatter, so a "{0}" in it stays
    // visible.
    if (!formats.empty()) {
        std::vector<engine::FormatArgument> arguments(formats.begin(), formats.end());
        text = engine::FormatComposite(text, arguments);
    }
    text = prefix + text + postfix;
    if (!Upcase)
        return text;
    if (LocalizationManager::CurrentLanguage() == SystemLanguageOrvanta::Turkish)
        return engine::ToUpper(text, "en-US");
    return engine::ToUpperInvariant(text);
}

}  // namespace Orvanta::Localizations
