/*
 * Drives the provider against files on disk and a scripted content server, checking that a load
 * ends in a message or in nothing. The fixture's Await and Step move the frames on which loads
 * progress, so a test decides when a reply, a cancellation or a retry is seen. Within a test,
 * valid payloads carry different numbers of days, which tell where a result came from.
 */
#include "services/providers/ProtobufDataProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "DailyGoals.pb.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "services/providers/testing/ContentServerFixture.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::DateTimeKind;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::Provider::MessageParser;
using Orvanta::Core::DataManager::Provider::ServerRequestControl;

pb::DailyGoalsConfig Config(int daysToIncrease) {
    pb::DailyGoalsConfig config;
    config.set_daystoincreaselevel(daysToIncrease);
    return config;
}

class ProtobufDataProviderTest : public testing::ContentServerFixture {
  protected:
    std::optional<pb::DailyGoalsConfig> LoadCached(const std::string& path) {
        auto task = protobuf.LoadCachedProtobufAsync(path, MessageParser<pb::DailyGoalsConfig>());
        return Await(task);
    }
    // Makes one attempt, without the retry policy. A null control is a valid argument: the request
    // still gets the client headers.
    std::optional<pb::DailyGoalsConfig> LoadFromServer(
        const std::string& path, std::shared_ptr<ServerRequestControl> control = nullptr) {
        auto task =
            protobuf.LoadProtobufDataFromServer(path, MessageParser<pb::DailyGoalsConfig>(), control, 0);
        return Await(task);
    }
    std::string File(const std::string& name) const {
        return engine::io::PathJoin(app->PersistentDataPath(), name);
    }

    ProtobufDataProvider protobuf{headers};
};

TEST_F(ProtobufDataProviderTest, ACacheFileItsTmpTwinOrNothing) {
    // Three states of a cache file: whole, present only as its temporary twin, and damaged beside
    // a whole twin.
    engine::io::WriteAllText(File("goals.bin"), Config(3).SerializeAsString());
    engine::io::WriteAllText(File("interrupted.bin.tmp"), Config(4).SerializeAsString());
    engine::io::WriteAllText(File("damaged.bin"), "\xff\xff not a message");
    engine::io::WriteAllText(File("damaged.bin.tmp"), Config(5).SerializeAsString());

    EXPECT_EQ(LoadCached(File("goals.bin"))->daystoincreaselevel(), 3);
    EXPECT_EQ(LoadCached(File("interrupted.bin"))->daystoincreaselevel(), 4);
    EXPECT_EQ(LoadCached(File("damaged.bin"))->daystoincreaselevel(), 5);
    EXPECT_FALSE(LoadCached(File("never-written.bin")));
    // An empty path gives nothing, like a missing file.
    EXPECT_FALSE(LoadCached(""));
}

TEST_F(ProtobufDataProviderTest, AServerMessageOrNothing) {
    ServeRaw("db/goals", TestReply().Body(Config(6).SerializeAsString()));
    // Zero bytes are a valid encoding of a message with no fields set, so parsing alone would
    // accept this body; the provider has to answer nothing for it.
    ServeRaw("db/empty", TestReply().Body(""));
    ServeRaw("db/garbage", TestReply().Body("\xff\xff not a message"));

    EXPECT_EQ(LoadFromServer("db/goals")->daystoincreaselevel(), 6);
    EXPECT_FALSE(LoadFromServer("db/empty"));
    EXPECT_FALSE(LoadFromServer("db/garbage"));
    EXPECT_FALSE(LoadFromServer("db/missing"));
    const auto requests = RequestsFor("db/goals");
    ASSERT_EQ(requests.size(), 1u);
    // No control was passed, so these headers show that one was made and stamped on the way.
    EXPECT_EQ(requests[0].headers.Find("X-Client-Id"), "empty_user");
    EXPECT_TRUE(requests[0].headers.Find("X-Session-Id"));
}

TEST_F(ProtobufDataProviderTest, ADocumentNotNewerThanTheSavedDateIsNotDownloaded) {
    ServeRaw("db/goals", TestReply()
                             .Body(Config(6).SerializeAsString())
                             .Header("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT"));
    auto sameDate = std::make_shared<ServerRequestControl>();
    // Equal to the served Last-Modified to the second: 07:28:00 is not newer than 07:28:00, so no
    // GET may be sent.
    sameDate->SetLastModifiedSaved(DateTime(2015, 10, 21, 7, 28, 0, DateTimeKind::Utc));
    EXPECT_FALSE(LoadFromServer("db/goals", sameDate));
    EXPECT_EQ(server.RequestCount("GET", "/db/goals"), 0);

    auto older = std::make_shared<ServerRequestControl>();
    // Earlier than the served date, so the same document now counts as newer and is downloaded.
    older->SetLastModifiedSaved(DateTime(2015, 10, 20, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(LoadFromServer("db/goals", older)->daystoincreaselevel(), 6);
}

TEST_F(ProtobufDataProviderTest, ShouldCancelEndsTheWaitAtTheNextFrame) {
    // The 30-second delay keeps the reply away, so that the load ends through the control and not
    // through an answer.
    ServeRaw("db/slow", TestReply().Body(Config(1).SerializeAsString()).Delay(std::chrono::seconds(30)));
    auto control = std::make_shared<ServerRequestControl>();
    auto task =
        protobuf.LoadProtobufDataFromServer("db/slow", MessageParser<pb::DailyGoalsConfig>(), control, 0);
    Step();
    control->SetShouldCancel(true);
    Step();
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
}

TEST_F(ProtobufDataProviderTest, TheRetryingLoadTriesAgainUntilAMessageComes) {
    ServeRaw("db/goals", TestReply().Body(""));
    auto task = protobuf.LoadProtobufDataFromServerWithRetryPolicy(
        "db/goals", MessageParser<pb::DailyGoalsConfig>(), nullptr);
    // The reply is replaced only after the first attempt has stopped, so the message can come from
    // a later attempt alone.
    StepUntil([&] { return performance->stops == 1; });
    ServeRaw("db/goals", TestReply().Body(Config(9).SerializeAsString()));
    // 18 steps of 0.25 seconds make 4.5 seconds, still inside the pause before the next attempt.
    for (int i = 0; i < 18; ++i)
        Step(0.25f);
    EXPECT_EQ(Starts(), 1);
    // Three more steps reach 5.25 seconds, by which time the second attempt must have started.
    for (int i = 0; i < 3; ++i)
        Step(0.25f);
    EXPECT_EQ(Starts(), 2);
    EXPECT_EQ(Await(task)->daystoincreaselevel(), 9);
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
