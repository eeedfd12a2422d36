#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/ClientLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "modules/PackagedContent.h"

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

}  // namespace

int main(int argc, char** argv) {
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

    engine::AppOptions options;
    options.clock = line.headless ? engine::FrameClock::Fixed : engine::FrameClock::Real;
    options.dataFolder = line.dataFolder;
    options.platform = ProgramPlatform(options.productName);
    engine::App app(options);
    engine::Resources::SetRoot(line.resourcesFolder);
    Client::RegisterPackagedContent();
    Modules::ApplyPackagedSettings();
    AddStartScene(app.Scenes());
    app.Scenes().LoadScene(0);
    int exitCode = app.Run(line.frames);
    engine::Log::Info("Quintavo stopped after " + std::to_string(app.GetTime().frameCount) + " frames");
    // A start-up that stopped on a fault leaves its loader behind the splash.
    auto* loader = app.Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>();
    return loader && loader->StartUpFailed() && exitCode == 0 ? 1 : exitCode;
}
