#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "core/container/AModuleConfig.h"
#include "core/container/IModuleInstaller.h"

namespace Orvanta::RateUs {

// The rating prompt module's configuration asset "RateUsConfig": the defaults of its two remote thresholds.
class RateUsConfig : public Modules::Base::AModuleConfig {
  public:
    std::int32_t DefaultLevelsValue = 10;          // "games_count_for_rate_us"
    std::int32_t DefaultRepeatIntervalValue = 20;  // "games_count_for_repeat_rate_us"

    std::unique_ptr<Modules::Base::IModuleInstaller> GetModuleInstaller() override;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple_cat(
            AModuleConfig::JsonFields(),
            std::tuple{Field{"DefaultLevelsValue", &RateUsConfig::DefaultLevelsValue},
                       Field{"DefaultRepeatIntervalValue", &RateUsConfig::DefaultRepeatIntervalValue}});
    }

    static void RegisterAssetType();
};

// Registers the configuration, then single instances of the module, its thresholds, its two stages, its
// analytics and its data model.
class RateUsModuleInstaller : public Modules::Base::IModuleInstaller {
  public:
    explicit RateUsModuleInstaller(std::shared_ptr<RateUsConfig> config) : _config(std::move(config)) {}
    void Install(engine::di::ContainerBuilder& builder) override;

  private:
    std::shared_ptr<RateUsConfig> _config;
};

}  // namespace Orvanta::RateUs
