#include <iostream>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/resources/Resources.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "modules/PackagedContent.h"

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

    engine::AppOptions options;
    options.clock = line.headless ? engine::FrameClock::Fixed : engine::FrameClock::Real;
    options.dataFolder = line.dataFolder;
    engine::App app(options);
    engine::Resources::SetRoot(line.resourcesFolder);
    Modules::RegisterPackagedContent();
    AddStartScene(app.Scenes());
    app.Scenes().LoadScene(0);
    int exitCode = app.Run(line.frames);
    engine::Log::Info("Quintavo stopped after " + std::to_string(app.GetTime().frameCount) + " frames");
    return exitCode;
}
