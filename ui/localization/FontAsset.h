#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "engine/resources/DataAsset.h"
#include "engine/ui/Font.h"

namespace Orvanta::Localizations {

// A font of the game: a packaged data asset naming a font installed on the machine, by family and style
// (fontconfig), else by its file's name among the machine's font files. The font handle the texts use is
// named by the file's path, which is how the renderer finds it; a font that is not installed keeps its
// family and style as its name and is logged.
//
//     {"$type": "FontAsset", "Family": "Noto Sans", "Style": "Black", "FileName": "NotoSans-Black.ttf"}
class FontAsset : public engine::DataAsset {
  public:
    std::string Family;
    std::string Style = "Regular";
    std::string FileName;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"Family", &FontAsset::Family}, Field{"Style", &FontAsset::Style},
                          Field{"FileName", &FontAsset::FileName}};
    }

    // The asset of a font file of the machine, as made for a script the game's fonts lack; none when the
    // file cannot be read.
    static std::shared_ptr<FontAsset> FromFile(const std::string& path);

    const std::shared_ptr<engine::ui::Font>& GetFont() const { return _font; }
    // The font file, empty when none was found.
    const std::string& File() const { return _file; }

    // Registers the asset type "FontAsset" with the packaged resources of the current App.
    static void RegisterAssetType();

  private:
    void Resolve();

    std::string _file;
    std::shared_ptr<engine::ui::Font> _font;
};

}  // namespace Orvanta::Localizations
