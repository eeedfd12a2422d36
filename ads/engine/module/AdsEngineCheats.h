#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "ads/engine/services/TimedAdsDisableService.h"
#include "ads/networks/max/IMaxSdkProvider.h"
#include "platform/cheats/CheatsContracts.h"
#include "platform/cheats/CheatsSection.h"

namespace Orvanta::AdsEngine {

// Where a debug window hands a builder the section it adds to.
class ICheatsSections {
  public:
    virtual ~ICheatsSections() = default;
    virtual Cheats::CheatsSection& Section(const std::string& caption) = 0;
};

// The ad engine's section of the debug menu: the MAX mediation debugger, the developers' switches that turn
// interstitials and rewarded ads off, their two price overrides (negative prices become 0) and a one-minute
// ads pause. Registered only when an installer asks for it; the program has no debug window to show it.
class AdsEngineCheats : public Cheats::IGlobalCheatsBuilder {
  public:
    using Interfaces = std::tuple<Cheats::IGlobalCheatsBuilder>;
    using Dependencies = std::tuple<ICheatsSections, Applovin::IMaxSdkProvider, TimedAdsDisableService>;
    static constexpr const char* kSectionName = "Ads Engine";

    AdsEngineCheats(std::shared_ptr<ICheatsSections> sections, std::shared_ptr<Applovin::IMaxSdkProvider> max,
                    std::shared_ptr<TimedAdsDisableService> disableService);
    void Build() override;

  private:
    std::shared_ptr<ICheatsSections> _sections;
    std::shared_ptr<Applovin::IMaxSdkProvider> _max;
    std::shared_ptr<TimedAdsDisableService> _disableService;
};

}  // namespace Orvanta::AdsEngine
