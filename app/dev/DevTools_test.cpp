/*
 * Checks the developer helpers through real objects and messages: the component that turns its
 * object off, the console line that stays hidden while its text changes, and the two text forms of
 * a protobuf message. The fixture supplies the running app that the game objects need.
 */
#include <gtest/gtest.h>

#include "CpaAnalyticsData.pb.h"
#include "app/dev/DevGameObject.h"
#include "app/dev/DevelopConsole.h"
#include "app/dev/ProtobufLogExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace Client::Tools {
namespace {

namespace Readable = Scripts::Cheats::CheatsExtensions::ProtobufLogExtensions;

using DevToolsTest = engine::testing::AppFixture;

TEST_F(DevToolsTest, ADevelopmentObjectSwitchesItselfOffWhenItWakes) {
    engine::GameObject& placed = engine::GameObject::Create("DevOnly");
    placed.AddComponent<DevGameObject>();
    EXPECT_FALSE(placed.ActiveSelf());
}

TEST_F(DevToolsTest, TheConsoleHidesItsTextAndOnlyChangesIt) {
    engine::GameObject& object = engine::GameObject::Create("Console");
    // The object is inactive while it is put together, so the console wakes only after SetText has
    // given it a text to hide.
    object.SetActive(false);
    auto& text = object.AddComponent<engine::ui::Text>();
    auto& console = object.AddComponent<DevelopConsole>();
    console.SetText(&text);
    object.SetActive(true);
    console.UpdateConsoleLog("saved 3 files");
    EXPECT_FALSE(text.Enabled());
    EXPECT_EQ(text.GetText(), "saved 3 files");
}

TEST_F(DevToolsTest, MessagesReadAsIndentedJsonOrDiagnosticText) {
    com::orvanta::quintavo::CpaAnalyticsData data;
    EXPECT_EQ(Readable::ToReadableJson(&data, false), "{}");
    // The unset currentDate is missing even with defaults on, because the printer's option covers
    // primitive and repeated fields but not unset submessages.
    EXPECT_EQ(Readable::ToReadableJson(&data, true),
              "{\n  \"completedDates\": [],\n  \"todayCompletedLevelsCount\": 0\n}");

    data.set_todaycompletedlevelscount(3);
    // 86400 seconds are exactly one day after the epoch, hence 1970-01-02 in the JSON, while the
    // diagnostic text keeps the raw seconds.
    data.mutable_currentdate()->set_seconds(86400);
    EXPECT_EQ(Readable::ToReadableJson(&data, false),
              "{\n  \"currentDate\": \"1970-01-02T00:00:00Z\",\n  \"todayCompletedLevelsCount\": 3\n}");
    EXPECT_EQ(Readable::ToDiagnostic(&data), "currentDate { seconds: 86400 } todayCompletedLevelsCount: 3");

    EXPECT_EQ(Readable::ToReadableJson(nullptr, true), std::nullopt);
    EXPECT_EQ(Readable::ToDiagnostic(nullptr), "<null>");
}

}  // namespace
}  // namespace Client::Tools
