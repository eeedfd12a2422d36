/*
 * Brings up what theme tests need for one run of the game and tears it down for the next.
 * StartContent works in order of dependence: remote configuration, levels, assets, then the user
 * record, stepping the app until the awaited work is done. The constructor and NextRun share it,
 * so a restarted run begins in the same way as the first.
 */
#include "services/themes/testing/ThemesContentFixture.h"

#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Scripts::DataManger::testing {

using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::RemoteConfig::RemoteConfigManager;

ThemesContentFixture::ThemesContentFixture() {
    StartContent();
}

void ThemesContentFixture::NextRun() {
    // The services go in the reverse order of their making, so users are released before what they
    // use, and all before the base class restarts.
    userDataService.reset();
    userDataProvider.reset();
    levels.reset();
    assets.reset();
    ContentServerFixture::NextRun();
    StartContent();
}

void ThemesContentFixture::SetThemesGroup(const std::string& groupKey) {
    using namespace Orvanta::RemoteConfig;
    RemoteDefaults defaults;
    // The group "g" becomes the value "themes/g/".
    defaults.Add("themesSuburlEN", std::make_shared<RemoteConfigValue>("themes/" + groupKey + "/", "unset"));
    RemoteConfigManager::RegisterValues(defaults);
}

void ThemesContentFixture::UseTablet() {
    engine::ScreenInfo& screen = app->GetPlatform().screen;
    screen.width = screen.height = 2048;
    screen.density = 2;
}

void ThemesContentFixture::ServePicture(const std::string& path, const engine::io::Bytes& bytes) {
    ServeRaw(path, engine::net::testing::TestReply().Body(std::string(bytes.begin(), bytes.end())));
}

void ThemesContentFixture::StartContent() {
    // Registered at each start, so NextRun puts the group back to "g" even after a test has chosen
    // another.
    SetThemesGroup("g");
    Orvanta::FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    levels = std::make_shared<LevelsDataProvider>(groupKeys, headers);
    engine::Task<> initialized = levels->InitializeAsync(SystemLanguageOrvanta::English);
    Await(initialized);
    assets = std::make_shared<AssetsDataProvider>();
    assets->Initialize(SystemLanguageOrvanta::English);
    userDataProvider = std::make_shared<Services::UserDataService::UserDataProvider>();
    engine::Task<> userFolder = userDataProvider->InitializeAsync();
    Await(userFolder);
    userDataService = std::make_shared<Services::UserDataService>(userDataProvider);
    // Has to finish before a test reads the record, as UserData() throws until then.
    engine::Task<> userRecord = userDataService->LoadDataAsync();
    Await(userRecord);
}

}  // namespace Client::Scripts::DataManger::testing
