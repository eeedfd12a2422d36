#pragma once

#include <string>
#include <utility>

#include "data/prefs/PrefsEntry.h"
#include "data/prefs/PrefsText.h"
#include "engine/event/Event.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::DataManager {

// A preference entry with a real value and a visible one, the value shown to the player. The real value is
// loaded on first use (both values take it then) and written to the store by every Set, without flushing the
// store; the visible value may lag behind until the owner lets it catch up (UpdateVisible, SetVisible, or a
// Set that changes it). A currency changes its real balance at once and shows the award later. Main thread
// only.
template <class T>
class ComplexPrefsValue {
  public:
    explicit ComplexPrefsValue(std::string key, T defaultValue = T{})
        : Key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
    virtual ~ComplexPrefsValue() = default;

    std::string Key;
    // Raised with the new visible value whenever the visible value is set.
    engine::Event<T> OnVisibleChanged;

    // The text form of the visible value.
    virtual std::string ToString() { return Tools::Extensions::PrefsText(GetVisibleValue()); }

    // True while the store has no entry under Key; false as soon as a Set has written one, flushed or not.
    virtual bool IsNew() const { return !engine::PlayerPrefs::HasKey(Key); }

    const T& GetValue() {
        if (!_inited) {
            _value = Load(_defaultValue);
            _visibleValue = _value;
            _inited = true;
        }
        return _value;
    }

    const T& GetVisibleValue() {
        if (!_inited)
            return GetValue();
        return _visibleValue;
    }

    // Replaces the real value and writes it; with changeVisible the visible value follows and is announced.
    void Set(T value, bool changeVisible = true) {
        _value = value;
        _inited = true;
        Save();
        if (changeVisible) {
            _visibleValue = std::move(value);
            OnVisibleChanged.Invoke(_visibleValue);
        }
    }

    // The visible value catches up with the real value in memory (nothing is loaded: before the first load
    // or set this publishes the type's empty value).
    void UpdateVisible() {
        _visibleValue = _value;
        OnVisibleChanged.Invoke(_visibleValue);
    }

    // Shows a value without changing the real value or the store.
    void SetVisible(T value) {
        _visibleValue = std::move(value);
        OnVisibleChanged.Invoke(_visibleValue);
    }

    // The default a later first load falls back to; no effect once loaded.
    void UpdateDefaultValue(T value) { _defaultValue = std::move(value); }

  protected:
    ComplexPrefsValue(const ComplexPrefsValue&) = default;
    ComplexPrefsValue& operator=(const ComplexPrefsValue&) = default;

    virtual void Save() = 0;
    virtual T Load(const T& defaultValue) = 0;

  private:
    bool _inited = false;
    T _defaultValue;
    T _value{};
    T _visibleValue{};
};

// A ComplexPrefsValue kept as its PrefsEntry. Set writes the entry only; the store reaches storage at its
// next flush.
template <class T>
class TypedComplexPrefsValue : public ComplexPrefsValue<T> {
  public:
    using ComplexPrefsValue<T>::ComplexPrefsValue;

  protected:
    void Save() override { Tools::Extensions::PrefsEntry<T>::Write(this->Key, this->GetValue()); }
    T Load(const T& defaultValue) override {
        return Tools::Extensions::PrefsEntry<T>::Read(this->Key, defaultValue);
    }
};

using ComplexPrefsString = TypedComplexPrefsValue<std::string>;
using ComplexPrefsBool = TypedComplexPrefsValue<bool>;
using ComplexPrefsFloat = TypedComplexPrefsValue<float>;

}  // namespace Orvanta::Core::DataManager
