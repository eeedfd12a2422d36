#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/prefs/ComplexPrefsInt.h"
#include "engine/di/EntryPoints.h"
#include "gameplay/currencies/ICurrencyManager.h"

namespace Orvanta::Core::Currencies {

// The base of every currency: the balance is a preference integer under the currency's key, with a visible
// value whose OnVisibleChanged is the currency's only change notification. A balance takes its default once,
// at the first access (or the first successful remote fetch) while the preferences hold no entry; a later
// change of the remote default never touches an existing balance. Every change is written and flushed at
// once. Nothing bounds a balance.
class ACurrencyManager : public ICurrencyManager,
                         public engine::di::IInitializable,
                         public engine::di::IDisposable {
  public:
    using Interfaces = std::tuple<ICurrencyManager>;

    void InitializeDefaultValue() final;
    void UpdateVisible() final;
    std::int32_t Get() final;
    bool CanUse(std::int32_t count) final;
    bool Use(std::int32_t count, bool changeVisible) final;
    void Set(std::int32_t count, bool changeVisible) final;
    void Add(std::int32_t count, bool changeVisible) final;
    // Follows the remote configuration's fetches: a successful one writes the default where there is no
    // entry.
    void Initialize() final;
    void Dispose() final;

    // The starting balance, read from the remote configuration at each call (which throws before the remote
    // configuration is initialised).
    virtual std::int32_t DefaultValue() const = 0;

    DataManager::ComplexPrefsInt& Data() { return _data; }

  protected:
    explicit ACurrencyManager(std::string playerPrefsKey);
    const std::string& PlayerPrefsKey() const { return _data.Key; }

  private:
    void OnFetchComplete(bool success);

    DataManager::ComplexPrefsInt _data;
};

}  // namespace Orvanta::Core::Currencies
