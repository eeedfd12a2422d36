#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/tools/SerializableDictionary.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"
#include "model/SystemLanguageOrvanta.h"
#include "ui/localization/FontAsset.h"

namespace Orvanta::Localizations {

// Font-name fragments in order of preference, matched against the paths of the machine's font files.
struct FontsList {
    std::vector<std::string> Fonts;

    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Fonts", &FontsList::Fonts}}; }
};

class FontsForLanguagesOrvanta
    : public SerializableDictionary::SerializableDictionary<SystemLanguageOrvanta, FontsList> {};

// The fonts configuration, the packaged data asset "FontsSystemConfig": for the scripts the game's own fonts
// lack (Chinese, Japanese, Korean), a font of the machine is found by name fragments and added as a fallback
// of every game font, once per file for the whole run.
//
//     {"$type": "FontsSystem", "_fontAssets": ["Heavy SDF", "Medium SDF", "Regular SDF", "Multi SDF"],
//      "_defaultFonts": [], "_isLoadAllFonts": false,
//      "_fontsForLanguagesNew": {"m_keys": [22], "m_values": [{"Fonts": ["NotoSansCJK-Regular"]}]}}
//
// Without "_fontsForLanguagesNew" the CJK languages keep their built-in fragments.
class FontsSystem : public engine::DataAsset {
  public:
    FontsSystem();

    // A fallback is in place for the language set last, or none is needed; never false again once true.
    bool IsReady() const { return _isReady; }
    void Initialize(SystemLanguageOrvanta language) { SetLanguage(language); }
    // A language with fragments of its own, or any language when every one takes the default fragments, gets
    // a fallback font; any other needs none.
    void SetLanguage(SystemLanguageOrvanta language);

    const std::vector<std::shared_ptr<FontAsset>>& FontAssets() const { return _fontAssets; }
    const std::vector<std::string>& GeneratedOSFonts() const { return _generatedOSFonts; }

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"_defaultFonts", &FontsSystem::_defaultFonts},
                          Field{"_isLoadAllFonts", &FontsSystem::_isLoadAllFonts},
                          Field{"_fontAssets", &FontsSystem::_fontAssetPaths},
                          Field{"_fontsForLanguagesNew", &FontsSystem::_fontsForLanguagesNew}};
    }

    // Registers the asset type "FontsSystem" with the packaged resources of the current App; its loader
    // loads the font assets it names.
    static void RegisterAssetType();

  private:
    void GenerateFontAsset(const std::vector<std::string>& fontNames);

    bool _isReady = false;
    std::vector<std::string> _defaultFonts;
    bool _isLoadAllFonts = false;
    std::vector<std::string> _fontAssetPaths;
    std::vector<std::shared_ptr<FontAsset>> _fontAssets;
    FontsForLanguagesOrvanta _fontsForLanguagesNew;
    std::vector<std::string> _generatedOSFonts;
    // The fonts made from the machine's files, kept for the whole run.
    std::vector<std::shared_ptr<FontAsset>> _generatedAssets;
};

}  // namespace Orvanta::Localizations
