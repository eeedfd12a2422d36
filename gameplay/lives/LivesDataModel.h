#pragma once

#include <cstdint>
#include <tuple>

#include "data/models/APlayerPrefsDataModel.h"
#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::Lives {

// The lives' stored record, kept in the preferences under "Orvanta.Core.Lives.LivesDataModel" and loaded with
// the other preference models at start-up. Moments are tick counts of the device's local clock; 0 means none.
class LivesDataModel final : public DataModel::PlayerPrefs::APlayerPrefsDataModel<LivesDataModel> {
  public:
    // The moment from which the current restore period counts.
    std::int64_t LastRestoreTimeTicks() const { return _lastRestoreTimeTicks; }
    void SetLastRestoreTimeTicks(std::int64_t ticks) { _lastRestoreTimeTicks = ticks; }
    // The end of the unlimited period; a past moment means none.
    std::int64_t UnlimitedEndTimeTicks() const { return _unlimitedEndTimeTicks; }
    void SetUnlimitedEndTimeTicks(std::int64_t ticks) { _unlimitedEndTimeTicks = ticks; }
    // When the deposited life was put down.
    std::int64_t DepositDateTimeTicks() const { return _depositDateTimeTicks; }
    void SetDepositDateTimeTicks(std::int64_t ticks) { _depositDateTimeTicks = ticks; }

    // A level was started and not ended.
    bool HasLiveOnDeposit = false;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{Field{"_lastRestoreTimeTicks", &LivesDataModel::_lastRestoreTimeTicks},
                          Field{"_unlimitedEndTimeTicks", &LivesDataModel::_unlimitedEndTimeTicks},
                          Field{"_depositDateTimeTicks", &LivesDataModel::_depositDateTimeTicks},
                          Field{"HasLiveOnDeposit", &LivesDataModel::HasLiveOnDeposit}};
    }

  private:
    std::int64_t _lastRestoreTimeTicks = 0;
    std::int64_t _unlimitedEndTimeTicks = 0;
    std::int64_t _depositDateTimeTicks = 0;
};

}  // namespace Orvanta::Core::Lives
