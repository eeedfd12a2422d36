/*
 * Loads the font asset for a type once per App and hands its font to the text on the same object.
 * Awake finds the text and then calls SwitchFont, which can be called again after _fontType
 * changes.
 */
#include "ui/localization/FontSwitcher.h"

#include <map>
#include <memory>

#include "engine/loop/App.h"
#include "engine/resources/Resources.h"
#include "ui/localization/FontAsset.h"

namespace Orvanta::Localizations {
namespace {

struct FontMap {
    std::map<FontType, std::shared_ptr<FontAsset>> fonts;
};

const char* TypeName(FontType type) {
    switch (type) {
        case FontType::Heavy:
            return "Heavy";
        case FontType::Medium:
            return "Medium";
        case FontType::Regular:
            return "Regular";
        case FontType::Multi:
            return "Multi";
    }
    // Reached for a number outside the enum, which then counts as Regular.
    return "Regular";
}

}  // namespace

std::string FontSwitcher::AssetPath(FontType type) {
    return std::string(TypeName(type)) + " SDF";
}

void FontSwitcher::SwitchFont() {
    auto& cache = engine::App::Current().Local<FontMap>().fonts;
    auto cached = cache.find(_fontType);
    // Tests for the entry, not for its pointer, so a failed load stored as null is not tried
    // again.
    if (cached == cache.end())
        cached = cache.emplace(_fontType, engine::Resources::Load<FontAsset>(AssetPath(_fontType))).first;
    if (_text)
        _text->SetFont(cached->second ? cached->second->GetFont() : nullptr);
}

void FontSwitcher::Awake() {
    _text = GetComponent<engine::ui::Text>();
    SwitchFont();
}

}  // namespace Orvanta::Localizations
