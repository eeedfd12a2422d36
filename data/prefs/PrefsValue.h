#pragma once

#include <string>
#include <utility>

#include "data/prefs/PrefsEntry.h"
#include "engine/event/Event.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::Tools::Extensions {

// One preference entry of type T under a store key. The value is loaded from the engine's preferences the
// first time it is read (creating the wrapper touches nothing), kept in memory and written back by every
// Set. Two wrappers on one key do not see each other's changes once both are loaded. Main thread only.
template <class T>
class PrefsValue {
  public:
    explicit PrefsValue(std::string key, T defaultValue = T{})
        : Key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
    virtual ~PrefsValue() = default;

    std::string Key;
    // Raised by every Set that is not silent, with the new value.
    engine::Event<T> OnUpdate;

    // The current value; the first read loads it, falling back to the default.
    const T& Value() {
        if (!_inited) {
            _value = Load(_defaultValue);
            _inited = true;
        }
        return _value;
    }

    // Replaces the value without loading the old one, saves it, and raises OnUpdate unless isSilent.
    void Set(T value, bool isSilent = false) {
        _value = std::move(value);
        _inited = true;
        Save();
        if (!isSilent)
            OnUpdate.Invoke(_value);
    }

  protected:
    PrefsValue(const PrefsValue&) = default;
    PrefsValue& operator=(const PrefsValue&) = default;

    virtual void Save() = 0;
    virtual T Load(const T& defaultValue) = 0;

    // The value itself (loaded first), for a wrapper whose value is changed in place.
    T& MutableValue() {
        Value();
        return _value;
    }

  private:
    bool _inited = false;
    T _defaultValue;
    T _value{};
};

// A PrefsValue kept as its PrefsEntry: every Set writes the entry and flushes the whole store to storage at
// once, so these suit values that change rarely.
template <class T>
class TypedPrefsValue : public PrefsValue<T> {
  public:
    using PrefsValue<T>::PrefsValue;

  protected:
    void Save() override {
        PrefsEntry<T>::Write(this->Key, this->Value());
        engine::PlayerPrefs::Save();
    }
    T Load(const T& defaultValue) override { return PrefsEntry<T>::Read(this->Key, defaultValue); }
};

using PrefsString = TypedPrefsValue<std::string>;
using PrefsBool = TypedPrefsValue<bool>;

}  // namespace Orvanta::Core::Tools::Extensions
