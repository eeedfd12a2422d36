/*
 * Prepares a test to run game screens against the resources in the source tree. The constructor
 * sets the asset roots, registers the asset types and initializes the data manager; the helpers
 * then start remote configuration, audio or the English texts for the tests that need them.
 * Asynchronous starts are waited for with StepUntil. Render goes last, since it draws whatever is
 * open at that moment and hands the image to SaveRender.
 */
#include "screens/testing/ScreensFixture.h"

#include "screens/testing/Renders.h"

#include <cstdlib>
#include <filesystem>

#include "data/providers/DM.h"
#include "data/providers/StreamingConfig.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/ui/Display.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "platform/remoteconfig/RemoteConfigValue.h"
#include "ui/localization/FontAsset.h"
#include "ui/localization/FontsSystem.h"
#include "ui/localization/LocalizationManager.h"

namespace Client::testing {
namespace {

std::string SourceFolder() {
    // An unset variable falls back to the current directory, so the test must then run from the
    // source root.
    const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
    return source ? source : ".";
}

}  // namespace

ScreensFixture::ScreensFixture() {
    engine::Resources::SetRoot(SourceFolder() + "/resources");
    engine::StreamingAssets::SetRoot(SourceFolder() + "/resources/StreamingAssets");
    Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
    Orvanta::Localizations::FontAsset::RegisterAssetType();
    Orvanta::Localizations::FontsSystem::RegisterAssetType();
    Orvanta::Core::DataManager::DM::Initialize();
    app->GetPlatform().urlOpener = urls;
}

void ScreensFixture::StartRemoteConfiguration() {
    using namespace Orvanta::RemoteConfig;
    // Both sets of defaults are registered before the manager initializes, so they are in place
    // once the wait below ends.
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(
        RemoteDefaults{{"freeHints", std::make_shared<RemoteConfigValue>(5, "freeHints")}});
    Orvanta::FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
}

void ScreensFixture::TearDown() {
    // The audio manager was built with the inherited ads, so this reference is dropped before the
    // base tears down.
    audio.reset();
    WindowsFixture::TearDown();
}

void ScreensFixture::StartAudio(const std::vector<std::string>& clips) {
    auto sounds = std::make_shared<Orvanta::Core::Audio::SoundsConfig>();
    // Each clip is keyed by its own name, so a name listed twice leaves one entry.
    for (const std::string& clip : clips)
        sounds->Sounds.insert_or_assign(clip, std::make_shared<engine::AudioClip>(clip, 0.1f));
    auto dataModel = std::make_shared<Orvanta::Core::Audio::DataModel::AudioManagerDataModel>();
    dataModel->Load();
    audio = std::make_shared<Orvanta::Core::Audio::AudioManager>(
        std::make_shared<Orvanta::Core::Audio::SoundsLibrary>(
            std::vector{sounds}, std::vector<std::shared_ptr<Orvanta::Core::Audio::ModuleSoundsConfig>>{}),
        dataModel, ads);
    audio->Initialize();
}

void ScreensFixture::LoadEnglish() {
    auto task = Orvanta::Localizations::LocalizationManager::Initialize(
        Orvanta::Localizations::SystemLanguageOrvanta::English, true);
    StepUntil([&] { return task.IsCompleted(); });
    // A failed assertion returns from this method only; the calling test body goes on.
    ASSERT_TRUE(task.GetResult());
}

std::string ScreensFixture::Render(const std::string& name) {
    // The display takes the same size as the target below, so the layout fills the image exactly.
    engine::ui::Display::SetSize({540, 960});
    auto target = engine::render::RenderTarget::Offscreen(540, 960);
    engine::render::UiRenderer renderer(*target);
    renderer.SetClearColor(engine::Color::FromBytes(0xE1, 0xEF, 0xFF));  // the game's light background
    Steps(10);  // the canvases follow the display; the controls' tints settle
    renderer.DrawFrame();
    return SaveRender(*target, name);
}

}  // namespace Client::testing
