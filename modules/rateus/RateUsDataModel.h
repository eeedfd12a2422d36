#pragma once

#include <tuple>

#include "data/models/APlayerPrefsDataModel.h"

namespace Orvanta::RateUs {

// Whether the player was sent to the store's review; kept under "Orvanta.RateUs.RateUsDataModel".
class RateUsDataModel : public Core::DataModel::PlayerPrefs::APlayerPrefsDataModel<RateUsDataModel> {
  public:
    bool RateUsSubmitted = false;

    void SetRateUsSubmitted() {
        RateUsSubmitted = true;
        Save();
    }

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"RateUsSubmitted", &RateUsDataModel::RateUsSubmitted}};
    }
};

}  // namespace Orvanta::RateUs
