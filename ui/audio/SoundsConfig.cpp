/*
 * Turns the text of a sound configuration asset into a table of clips. The registered loader makes
 * a new config of its type and calls LoadFrom, which reads ids and paths and loads a clip for each
 * path.
 */
#include "ui/audio/SoundsConfig.h"

#include <tuple>

#include "core/tools/SerializableDictionary.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "ui/audio/WavClip.h"

namespace Orvanta::Core::Audio {

namespace {

// The stored form: ids to resource paths.
struct SoundsConfigFile {
    SerializableDictionary::SerializableDictionary<std::string, std::string> Sounds;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Sounds", &SoundsConfigFile::Sounds}};
    }
};

template <class T>
void Register() {
    engine::Resources::RegisterAssetType<T>(T::kTypeName, [](std::string_view text) {
        auto config = std::make_shared<T>();
        config->LoadFrom(text);
        return config;
    });
}

}  // namespace

void ASoundsConfig::LoadFrom(std::string_view text) {
    // Parsed before the table is cleared, so an exception from the parser leaves the old sounds in
    // place.
    const auto file = engine::json::FromJson<SoundsConfigFile>(text);
    Sounds.clear();
    for (const auto& [id, path] : file.Sounds)
        Sounds.insert_or_assign(id, path.empty() ? nullptr : LoadWavClip(path));
}

void SoundsConfig::RegisterAssetType() {
    Register<SoundsConfig>();
}

void ModuleSoundsConfig::RegisterAssetType() {
    Register<ModuleSoundsConfig>();
}

}  // namespace Orvanta::Core::Audio
