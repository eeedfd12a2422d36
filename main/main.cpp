#include <malloc.h>

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/ClientLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/platform/Platform.h"
#include "engine/render/DesktopHost.h"
#include "main/CommandLine.h"
#include "main/RemoteValues.h"
#include "main/Script.h"
#include "main/StartScene.h"
#include "migration/storage/ReactConstants.h"
#include "modules/PackagedContent.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace {

// This machine, running the application as the build states it.
engine::Platform ProgramPlatform(const std::string& productName) {
    engine::ApplicationInfo application;
    application.identifier = QUINTAVO_APPLICATION_ID;
    application.productName = productName;
    application.version = QUINTAVO_VERSION;
    application.buildNumber = QUINTAVO_BUILD_NUMBER;
    return engine::DesktopPlatform(std::move(application), engine::ScreenInfo{});
}

// The script's commands; throws ScriptError for an unreadable file or line.
std::vector<ScriptCommand> ReadScript(const std::string& file) {
    std::ifstream stream(file);
    if (!stream)
        throw ScriptError(file + ": cannot be read");
    std::stringstream text;
    text << stream.rdbuf();
    return ParseScript(text.str(), file);
}

constexpr std::pair<int, int> kWindowPoints{432, 768};      // a portrait phone's proportions
constexpr std::pair<int, int> kHeadlessPixels{1080, 1920};  // the default screen

}  // namespace

int main(int argc, char** argv) {
    // Frames, glyph pages and rasterised art are large buffers made and freed as screens come and go: each is
    // mapped on its own and given back when freed. Left to itself, glibc raises this threshold to the size of
    // the first such buffer freed, and later ones stay in the heap, resident once freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    CommandLine line;
    try {
        line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "quintavo: " << e.what() << "\n" << CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (std::optional<std::string> problem = line.PrepareFolders()) {
        std::cerr << "quintavo: " << *problem << "\n";
        return 2;
    }
    if (std::optional<std::string> missing = Modules::MissingPackagedFile(line.resourcesFolder)) {
        std::cerr << "quintavo: the resources folder '" << line.resourcesFolder << "' has no " << *missing
                  << "\n";
        return 2;
    }

    std::vector<ScriptCommand> script;
    if (!line.scriptFile.empty()) {
        try {
            script = ReadScript(line.scriptFile);
        } catch (const ScriptError& e) {
            std::cerr << "quintavo: " << e.what() << "\n";
            return 2;
        }
    }
    // A file that does not read is reported once the log is up; the run goes on with the defaults.
    std::optional<std::map<std::string, std::string>> remoteValues;
    std::optional<std::string> remoteValuesProblem;
    if (!line.remoteConfigFile.empty()) {
        try {
            remoteValues = ReadRemoteValues(line.remoteConfigFile);
        } catch (const RemoteValuesError& e) {
            remoteValues.emplace();
            remoteValuesProblem = e.what();
        }
    }
    if (!line.headless && !engine::render::SdlVideo::DisplayAvailable()) {
        std::cerr << "quintavo: there is no display to open a window on; use --headless to run without one\n";
        return 2;
    }

    engine::AppOptions options;
    options.clock = line.headless ? engine::FrameClock::Fixed : engine::FrameClock::Real;
    options.dataFolder = line.dataFolder;
    options.platform = ProgramPlatform(options.productName);
    engine::App app(options);
    Client::Scripts::React::ReactConstants::SetApplicationReact(line.legacyFolder);
    Client::UsePackagedFolders(line.resourcesFolder);
    try {
        Client::RegisterPackagedContent();
        Modules::ApplyPackagedSettings();
        Modules::LoadStartUpAssets();
    } catch (const std::exception& e) {
        std::cerr << "quintavo: the resources folder '" << line.resourcesFolder
                  << "' cannot be read: " << e.what() << "\n";
        return 2;
    }
    if (remoteValuesProblem)
        engine::Log::Error("Ignored: " + *remoteValuesProblem);
    // Without a file the service holds what it last delivered to this data folder.
    if (remoteValues)
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(*remoteValues));
    if (line.consentRegion)
        sdks::consent::ConsentControl::Current().SetConsentRequired(true);
    if (!line.deeplink.empty())
        app.GetPlatform().links->SetAbsoluteUrl(line.deeplink);
    Client::ClientLifetimeScope::UseMockupAds(line.mockupAds);
    if (!line.headless || line.audio)
        engine::MixerAudioBackend::InstallIfAvailable();

    auto [width, height] = line.size.value_or(line.headless ? kHeadlessPixels : kWindowPoints);
    std::unique_ptr<engine::render::DesktopHost> host;
    try {
        host = std::make_unique<engine::render::DesktopHost>(
            app, !line.headless, engine::Vector2(static_cast<float>(width), static_cast<float>(height)));
    } catch (const engine::render::SdlError& e) {
        std::cerr << "quintavo: " << e.what() << "\n";
        return 1;
    }
    auto screenshot = [&host](const std::string& file) {
        try {
            host->SaveScreenshot(file);
        } catch (const engine::render::SdlError& e) {
            engine::Log::Error(e.what());
        }
    };
    std::unique_ptr<ScriptPlayer> player;
    if (!line.scriptFile.empty()) {
        auto input = std::make_shared<engine::ScriptedInput>();
        engine::Input::SetSource(input);
        player = std::make_unique<ScriptPlayer>(std::move(script), input, screenshot, line.scriptFile);
    }

    AddStartScene(app.Scenes());
    app.Scenes().LoadScene(0);
    // A scripted run ends once its script has played (a failed check has already ended it with code 1).
    int exitCode = host->Run(line.frames, [&player, &app] {
        if (!player)
            return;
        player->AfterFrame();
        if (player->Finished() && !app.QuitRequested())
            app.Quit(0);
    });
    if (!line.screenshotFile.empty()) {
        // The last frame once more: a window's shown picture cannot be read back after it was presented.
        host->Renderer().DrawFrame();
        screenshot(line.screenshotFile);
    }
    engine::Log::Info("Quintavo stopped after " + std::to_string(app.GetTime().frameCount) + " frames");
    // A start-up that stopped on a fault leaves its loader behind the splash.
    auto* loader = app.Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>();
    return loader && loader->StartUpFailed() && exitCode == 0 ? 1 : exitCode;
}
