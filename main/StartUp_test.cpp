#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "modules/PackagedContent.h"

namespace {

// The program's start-up as main runs it, from the repository's packaged resources, on the manual clock.
class StartUpTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override {
        engine::Resources::SetRoot(CommandLine::DefaultResourcesFolder());
        Client::RegisterPackagedContent();
        Modules::ApplyPackagedSettings();
        AddStartScene(app->Scenes());
        app->Scenes().LoadScene(0);
    }

    std::vector<std::string> StageLines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.message.starts_with("Loading stage "))
                lines.push_back(entry.message);
        return lines;
    }

    engine::ScopedLogCapture log;
};

TEST_F(StartUpTest, ThePackagedRootScopeRunsTheWholeStartUpToItsEnd) {
    Steps(200);

    ASSERT_TRUE(log->Contains(engine::LogLevel::Info, "Start-up complete"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    std::vector<std::string> stages = StageLines();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "Loading stage InitializeLives (priority 1600)");
    EXPECT_EQ(app->Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>(), nullptr)
        << "the loader destroyed itself";
    EXPECT_NE(app->Scenes().FindObjectOfType<Client::ClientLifetimeScope>(), nullptr)
        << "the root scope stays";
}

}  // namespace
