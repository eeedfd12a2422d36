/*
 * Makes loads without a request fail through their task: the unreachable co_return turns each
 * function into a coroutine, which captures the throw.
 */
#include "ads/engine/units/APrebidAdUnit.h"

#include <stdexcept>

namespace Orvanta::AdsEngine {

engine::Task<> APrebidAdUnit::LoadRewarded() {
    throw std::logic_error("A pre-bidding unit loads only through a request.");
    co_return;
}

engine::Task<> APrebidAdUnit::LoadInterstitial() {
    throw std::logic_error("A pre-bidding unit loads only through a request.");
    co_return;
}

}  // namespace Orvanta::AdsEngine
