#pragma once

namespace Orvanta::Core::Audio::DataModel {

// The player's audio settings, kept in the preferences under the class's full name
// "Orvanta.Core.Audio.DataModel.AudioManagerDataModel"; the settings come with the sound system.
class AudioManagerDataModel {};

}  // namespace Orvanta::Core::Audio::DataModel
