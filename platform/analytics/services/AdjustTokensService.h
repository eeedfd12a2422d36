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
// order (a later source's token replaces an earlier one of the same event), and handed as a whole to the
// attribution platform. It is built once the remote configuration is initialised (at construction when it
// is already) and once more when the first fetch succeeds, unless the fetched values were already in force.
class AdjustTokensService {
  public:
    using Dependencies = std::tuple<engine::di::All<Interfaces::IAdjustTokens>>;
    using Tokens = Core::Tools::OrderedDictionary<std::string, std::string>;

    explicit AdjustTokensService(
        std::vector<std::shared_ptr<Interfaces::IAdjustTokens>> adjustTokensProviders);

    // The table last built; empty before the first build.
    const Tokens& AdjustTokens() const { return _state->tokens; }

  private:
    struct State {
        std::vector<std::shared_ptr<Interfaces::IAdjustTokens>> providers;
        Tokens tokens;

        void UpdateAdjustTokens();
    };

    // Shared with the remote configuration's handlers, which may outlive the service.
    std::shared_ptr<State> _state;
};

}  // namespace Orvanta::Analytics::Services
