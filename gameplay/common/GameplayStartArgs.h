#pragma once

#include "gameplay/common/StartArgs.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/lifecycle/IGameplayContext.h"

namespace Client::GameLifecycle::Data {

// The start arguments the level reports carry ("level_total_mode"): the theme and daily contexts' own, an
// empty record for any other context.
inline StartArgs GetStartArgs(const Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext& context) {
    if (const auto* main = dynamic_cast<const MainGameplayContext*>(&context))
        return main->StartArgs;
    if (const auto* daily = dynamic_cast<const DailyGameplayContext*>(&context))
        return daily->StartArgs;
    return {};
}

}  // namespace Client::GameLifecycle::Data
