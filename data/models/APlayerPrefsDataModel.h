#pragma once

#include <string>
#include <tuple>
#include <typeinfo>

#include "data/models/ClassName.h"
#include "data/models/IPlayerPrefsDataModel.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::DataModel::PlayerPrefs {

// A preference data model: the JSON fields of the concrete model TSelf (its JsonFields(), engine/json) are
// kept as one JSON text in the preferences, under the full name of its class ("Orvanta.Core.Lives.
// LivesDataModel"), so every model of a class shares one entry. Loads and saves at once; main thread only.
template <class TSelf>
class APlayerPrefsDataModel : public IPlayerPrefsDataModel {
  public:
    using Interfaces = std::tuple<IPlayerPrefsDataModel>;

    std::string GetPrefsKey() const override { return FullClassName(typeid(*this)); }
    bool Exists() const override { return engine::PlayerPrefs::HasKey(GetPrefsKey()); }
    // Overwrites the fields from the stored text; without an entry they keep their values. A text that is no
    // JSON of the fields (malformed, or a value of the wrong kind) changes nothing, so a model loaded at
    // start-up starts from its defaults; it is logged as an error naming the key.
    void Load() override {
        try {
            engine::json::FromJsonOverwrite(engine::PlayerPrefs::GetString(GetPrefsKey()), Self());
        } catch (const engine::json::JsonError& error) {
            engine::Log::Error("[APlayerPrefsDataModel] The stored \"" + GetPrefsKey() +
                               "\" does not read and is ignored: " + error.what());
        }
    }
    // Stores the fields and flushes the store.
    void Save() override {
        engine::PlayerPrefs::SetString(GetPrefsKey(), engine::json::ToJson(static_cast<const TSelf&>(*this)));
        engine::PlayerPrefs::Save();
    }
    // Removes the entry and flushes the store.
    void Delete() override {
        engine::PlayerPrefs::DeleteKey(GetPrefsKey());
        engine::PlayerPrefs::Save();
    }

  protected:
    APlayerPrefsDataModel() = default;

  private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
};

}  // namespace Orvanta::Core::DataModel::PlayerPrefs
