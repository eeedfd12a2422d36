/*
 * Hands three named stub sources to the analytics parameters provider and reads back the name of
 * the selected one. The provider is reached through static calls, so Current needs no object, but
 * one must have been constructed for these names to appear.
 */
#include "screens/routing/testing/AnalyticsModes.h"

#include <utility>

namespace Client::Routing::testing {
namespace {

class NamedSource final : public Scripts::DataManger::Services::IAdsAnalyticsParamsGetter {
  public:
    explicit NamedSource(std::string name) : _name(std::move(name)) {}
    std::string AnalyticsMode() const override { return _name; }
    std::int32_t AnalyticsLevelTotalMode() const override { return 0; }
    std::int32_t AnalyticsLevel() const override { return 0; }

  private:
    std::string _name;
};

}  // namespace

AnalyticsModes::AnalyticsModes() {
    // The arguments go by position, so swapping two would make tests read the wrong mode.
    Scripts::Analytics::AdditionalParamsProvider::SetServices(
        std::make_shared<NamedSource>("main"), std::make_shared<NamedSource>("daily"),
        std::make_shared<NamedSource>("quiz"));
}

std::string AnalyticsModes::Current() {
    const auto current = Scripts::Analytics::AdditionalParamsProvider::AdsAnalyticsParamsGetter();
    return current ? current->AnalyticsMode() : "none";
}

}  // namespace Client::Routing::testing
