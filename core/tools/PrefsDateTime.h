#pragma once

#include "core/tools/PlayerPrefsExtensions.h"
#include "data/prefs/PrefsValue.h"
#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools::Extensions {

// A date preference, kept as PlayerPrefsExtensions keeps dates: every Set writes it and saves the store. A
// stored text that holds no date reads as the default, logged as an error naming the key.
class PrefsDateTime : public PrefsValue<engine::DateTime> {
  public:
    using PrefsValue::PrefsValue;

  protected:
    void Save() override { PlayerPrefsExtensions::SetDate(Key, Value()); }
    engine::DateTime Load(const engine::DateTime& defaultValue) override {
        return PlayerPrefsExtensions::GetDateOrDefault(Key, defaultValue);
    }
};

}  // namespace Orvanta::Core::Tools::Extensions
