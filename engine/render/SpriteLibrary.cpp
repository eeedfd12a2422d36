/*
 * Builds sprites from SVG files and keeps them by name in storage that belongs to the current App,
 * so asking again for a name returns the same shared sprite. Load takes the size from ImageFiles,
 * makes a texture from the file name and that size, and joins it with the border read from the
 * side file.
 */
#include "engine/render/SpriteLibrary.h"

#include <fstream>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/render/ImageFiles.h"

namespace engine::render {
namespace {

struct LoadedSprites {
    std::unordered_map<std::string, std::shared_ptr<ui::Sprite>> byName;
};

constexpr float kPlaceholderSize = 64;

Vector4 ReadBorder(const std::string& name) {
    std::ifstream file(ImageFiles::PathOf("sprites/" + name + ".border"));
    // Having no border file is an ordinary case and passes silently; a file that opens but holds
    // fewer than four numbers is logged.
    if (!file)
        return {};
    Vector4 border;
    if (!(file >> border.x >> border.y >> border.z >> border.w)) {
        Log::Warning("Sprite border of " + name + " is not four numbers (left bottom right top)");
        return {};
    }
    return border;
}

}  // namespace

std::shared_ptr<ui::Sprite> SpriteLibrary::Load(const std::string& name) {
    auto& sprites = App::Current().Local<LoadedSprites>().byName;
    if (auto found = sprites.find(name); found != sprites.end())
        return found->second;
    std::string file = "sprites/" + name + ".svg";
    std::optional<Vector2> size = ImageFiles::NaturalSize(file);
    // A failed read still ends in a stored sprite, so later calls return it from the map and do
    // not log again.
    if (!size) {
        Log::Error("Sprite " + name + " cannot be read from " + file);
        size = Vector2(kPlaceholderSize, kPlaceholderSize);
    }
    auto texture = std::make_shared<ui::Texture>(file, static_cast<int>(size->x), static_cast<int>(size->y));
    auto sprite = ui::Sprite::FromTexture(std::move(texture), ReadBorder(name));
    sprites.emplace(name, sprite);
    return sprite;
}

}  // namespace engine::render
