#pragma once

#include <string>

namespace Orvanta::Core::DataModel::PlayerPrefs {

// A piece of saved state kept as one entry of the preferences store.
class IPlayerPrefsDataModel {
  public:
    virtual ~IPlayerPrefsDataModel() = default;

    virtual std::string GetPrefsKey() const = 0;
    virtual bool Exists() const = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void Delete() = 0;
};

}  // namespace Orvanta::Core::DataModel::PlayerPrefs
