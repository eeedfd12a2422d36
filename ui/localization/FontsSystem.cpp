/*
 * Finds a font file on the machine for a language and adds it as a fallback behind the loaded game
 * fonts. The constructor seeds the fragment lists, the asset loader fills _fontAssets, and
 * SetLanguage picks the list that GenerateFontAsset works through. The game fonts have to be
 * loaded before SetLanguage runs, because a new fallback is given to the fonts held at that
 * moment.
 */
#include "ui/localization/FontsSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/SystemFonts.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Localizations {

FontsSystem::FontsSystem() {
    using Language = SystemLanguageOrvanta;
    const FontsList chinese{{"PingFang", "NotoSansCJK", "DroidSansFallback"}};
    _fontsForLanguagesNew[Language::Chinese] = chinese;
    _fontsForLanguagesNew[Language::ChineseSimplified] = chinese;
    _fontsForLanguagesNew[Language::ChineseTraditional] = chinese;
    _fontsForLanguagesNew[Language::Japanese] = {
        {"HiraginoSans", "PingFang", "NotoSansCJK", "DroidSansFallback"}};
    _fontsForLanguagesNew[Language::Korean] = {
        {"AppleSDGothicNeo", "PingFang", "NotoSansCJK", "DroidSansFallback"}};
}

void FontsSystem::SetLanguage(SystemLanguageOrvanta language) {
    auto entry = _fontsForLanguagesNew.find(language);
    // With the built-in entries and the flag off, German ends here: ready at once, with no font
    // file looked up.
    if (entry == _fontsForLanguagesNew.end() && !_isLoadAllFonts) {
        _isReady = true;
        return;
    }
    GenerateFontAsset(entry != _fontsForLanguagesNew.end() ? entry->second.Fonts : _defaultFonts);
}

void FontsSystem::GenerateFontAsset(const std::vector<std::string>& fontNames) {
    const std::vector<std::string> paths = engine::platform::ListFontFiles();
    std::shared_ptr<FontAsset> generated;
    for (const std::string& name : fontNames) {
        // The fragment may sit anywhere in the path and case counts; when several files match, the
        // first in the machine's list is taken.
        auto path = std::ranges::find_if(paths, [&](const std::string& p) { return p.find(name) != p.npos; });
        if (path == paths.end())
            continue;
        // Returning instead of trying the next fragment keeps a less preferred font from being
        // added as well.
        if (std::ranges::find(_generatedOSFonts, *path) != _generatedOSFonts.end())
            return;  // made by an earlier call, and a fallback since
        // A null result moves on to the next fragment, not to another file matching the same one.
        generated = FontAsset::FromFile(*path);
        if (generated)
            break;
        engine::Log::Warning("[FontsSystem] The font file " + *path + " cannot be read");
    }
    // _isReady keeps its value here; if still false, LocalizationManager goes back to the default
    // language.
    if (!generated)
        return;
    _generatedOSFonts.push_back(generated->File());
    _generatedAssets.push_back(generated);
    for (const auto& asset : _fontAssets)
        asset->GetFont()->AddFallbackFont(generated->GetFont());
    _isReady = true;
}

void FontsSystem::RegisterAssetType() {
    engine::Resources::RegisterAssetType<FontsSystem>("FontsSystem", [](std::string_view text) {
        // JSON supplies paths alone, so the assets are loaded here, and one missing asset fails
        // the whole configuration.
        auto system = std::make_shared<FontsSystem>(engine::json::FromJson<FontsSystem>(text));
        for (const std::string& path : system->_fontAssetPaths) {
            auto asset = engine::Resources::Load<FontAsset>(path);
            if (!asset)
                throw engine::json::JsonError("_fontAssets: no font asset \"" + path + "\"");
            system->_fontAssets.push_back(std::move(asset));
        }
        return system;
    });
}

}  // namespace Orvanta::Localizations
