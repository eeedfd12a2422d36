#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/tools/OrderedDictionary.h"
#include "engine/di/ContainerBuilder.h"
#include "platform/analytics/IAdjustTokens.h"

namespace Orvanta::Analytics::Services {

// The table of attribution event tokens, built from every token source the container knows, in registration
// order; a later source's token replaces an earlier one of the same event.
class AdjustTokensService {
  public:
    using Dependencies = std::tuple<engine::di::All<Interfaces::IAdjustTokens>>;

    explicit AdjustTokensService(
        std::vector<std::shared_ptr<Interfaces::IAdjustTokens>> adjustTokensProviders);

    const Core::Tools::OrderedDictionary<std::string, std::string>& AdjustTokens() const {
        return _adjustTokens;
    }

  private:
    void UpdateAdjustTokens();

    std::vector<std::shared_ptr<Interfaces::IAdjustTokens>> _adjustTokensProviders;
    Core::Tools::OrderedDictionary<std::string, std::string> _adjustTokens;
};

}  // namespace Orvanta::Analytics::Services
