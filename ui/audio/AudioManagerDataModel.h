#pragma once

#include <tuple>

#include "data/models/APlayerPrefsDataModel.h"
#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::Audio::DataModel {

// The player's audio switches, kept in the preferences under the class's full name
// "Orvanta.Core.Audio.DataModel.AudioManagerDataModel" once the player has changed one. Loaded with the other
// preference models at start-up; the sound system reads and changes them.
class AudioManagerDataModel final
    : public Core::DataModel::PlayerPrefs::APlayerPrefsDataModel<AudioManagerDataModel> {
  public:
    // Music on.
    bool AmbientEnabled = true;
    // Sound effects on.
    bool SfxEnabled = true;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"AmbientEnabled", &AudioManagerDataModel::AmbientEnabled},
                          engine::json::Field{"SfxEnabled", &AudioManagerDataModel::SfxEnabled}};
    }
};

}  // namespace Orvanta::Core::Audio::DataModel
