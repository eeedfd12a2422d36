/*
 * Builds the parts a MAX unit depends on and hands the same ones to each unit it makes. Tests call
 * Prepare for the remote values and stored revenue, then MakeUnit. Async store work is driven by
 * stepping the app until it completes.
 */
#include "ads/engine/testing/MaxStandInFixture.h"

#include <algorithm>

#include "core/tools/SessionManager.h"
#include "data/providers/DM.h"
#include "engine/object/GameObject.h"

namespace Orvanta::AdsEngine::testing {

MaxStandInFixture::MaxStandInFixture() {
    Core::DataManager::DM::Initialize();
    Core::Tools::SessionManager::SetSessionNumber(2);
    // Created in the body, after the data manager is initialized, unlike the members built in the
    // header.
    store = std::make_shared<AdsEngineDataStore>();
    watcher = &engine::GameObject::Create("AdsSessionWatcher").AddComponent<AdsSessionWatcher>();
    keys->ApplovinSdkKey = "sdk-key";
    keys->InterstitialKey = "main";
    keys->RewardedKey = "reward";
    keys->BannerKey = "banner";
    provider->Initialize();
}

void MaxStandInFixture::TearDown() {
    // Units hold the provider too, so they are released first, then the fixture's own reference,
    // then the base.
    keptUntilTearDown.clear();
    provider.reset();
    AdsEngineFixture::TearDown();
}

void MaxStandInFixture::Prepare(std::map<std::string, std::string> remote, float storedRevenue) {
    FetchRemote(std::move(remote));
    auto loading = store->LoadAsync();
    StepUntil([&] { return loading.IsCompleted(); });
    // Zero or less means no stored revenue: the store stays as it was read.
    if (storedRevenue <= 0)
        return;
    auto average = store->SetAverageRevenue(storedRevenue);
    // Each save is finished before the next begins, and both before the test goes on.
    StepUntil([&] { return average.IsCompleted(); });
    auto first = store->SetFirstRevenue(storedRevenue);
    StepUntil([&] { return first.IsCompleted(); });
}

std::shared_ptr<MaxAdUnit> MaxStandInFixture::MakeUnit() {
    auto unit = std::make_shared<MaxAdUnit>(
        MaxAdUnitDependencies{provider, platform, analytics, keys, store, watcher});
    // The fixture shares ownership, so a unit lives until TearDown even if the test drops its
    // pointer.
    keptUntilTearDown.push_back(unit);
    return unit;
}

int MaxStandInFixture::Loads(const std::string& adUnit) const {
    const auto& calls = control.Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "LoadInterstitial " + adUnit));
}

}  // namespace Orvanta::AdsEngine::testing
