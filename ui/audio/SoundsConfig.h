#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/tools/OrderedDictionary.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/DataAsset.h"

namespace Orvanta::Core::Audio {

// Sound ids to clips. An id may hold no clip: it is known and plays nothing.
class AudioClipDictionary : public Core::Tools::OrderedDictionary<std::string, engine::AudioClipPtr> {};

// A sound configuration asset. Its file keeps the table in the serializable-dictionary form, each value the
// resource path of a WAV file ("sounds/tap"), or the empty text for an id without a clip:
// {"$type": "SoundsConfig", "Sounds": {"m_keys": ["tap"], "m_values": ["sounds/tap"]}}.
// Loading the asset loads its clips; a clip that cannot be loaded is warned about and left empty.
class ASoundsConfig : public engine::DataAsset {
  public:
    AudioClipDictionary Sounds;

    // Replaces the table with the one of an asset file's text, loading its clips.
    void LoadFrom(std::string_view text);
};

// The game's sounds, registered by the game's root scope.
class SoundsConfig final : public ASoundsConfig {
  public:
    static constexpr const char* kTypeName = "SoundsConfig";
    static void RegisterAssetType();
};

// A module's own sounds, looked up after the game's.
class ModuleSoundsConfig final : public ASoundsConfig {
  public:
    static constexpr const char* kTypeName = "ModuleSoundsConfig";
    static void RegisterAssetType();
};

}  // namespace Orvanta::Core::Audio
