#include "data/order/ServerAllHostsTaskKinds.h"

#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::DataManager {
namespace {

using namespace std::chrono_literals;
using engine::net::testing::TestHttpServer;
using engine::net::testing::TestReply;
using google::protobuf::StringValue;
using Provider::ServerPathType;
using Provider::ServerProvider;
using Provider::ServerRequestControl;
using Provider::ServerRequestParams;
using ::testing::ElementsAre;
using ::testing::Optional;

class ServerAllHostsTaskTest : public engine::testing::AppFixture {
  protected:
    ServerAllHostsTaskTest() {
        DM::Initialize();
        ServerProvider::InitializeDatabases({server.Url("/a/"), server.Url("/b/")}, "", "",
                                            ServerProvider::DEFAULT_SERVICE_ID);
        server.SetReply("/a/doc", TestReply().Status(500));
        server.SetReply("/b/doc", TestReply().Body("from b"));
    }

    OrderTaskBuilder<std::string> TextBuilder(const std::string& path) {
        return DM::OrderTask().GetOrderTaskBuilder<std::string>(OrderTaskProvider::ServersAll,
                                                                OrderTaskResultDataType::String, path);
    }

    TestHttpServer server;
    std::vector<std::optional<std::string>> texts;
    Provider::LoadCallback<std::string> keepText = [this](const std::optional<std::string>& text) {
        texts.push_back(text);
    };
};

TEST_F(ServerAllHostsTaskTest, WithoutSettingsThePathIsAskedOfEveryHostOfTheDefaultService) {
    TextBuilder("doc").SetCallback(keepText).BuildAndOrder();
    StepUntil([&] { return !texts.empty(); });
    EXPECT_THAT(texts, ElementsAre(Optional(std::string("from b"))));
    EXPECT_EQ(ServerProvider::GetDatabaseCurrentHost(ServerProvider::DEFAULT_SERVICE_ID), server.Url("/b/"));
}

TEST_F(ServerAllHostsTaskTest, TheCallersSettingsAndControlAreUsed) {
    StringValue hi;
    hi.set_value("hi");
    server.SetReply("/b/other", TestReply().Body(hi.SerializeAsString()));
    auto control = std::make_shared<ServerRequestControl>();
    std::vector<std::optional<StringValue>> messages;
    DM::OrderTask()
        .GetOrderTaskBuilderProtobuf(OrderTaskProvider::ServersAll, Provider::MessageParser<StringValue>(),
                                     "key")
        .SetServerRequestParams(
            ServerRequestParams("other", ServerPathType::AllHosts, ServerProvider::DEFAULT_SERVICE_ID))
        .SetServerRequestControl(control)
        .SetCallback([&](const std::optional<StringValue>& message) { messages.push_back(message); })
        .BuildAndOrder();
    StepUntil([&] { return !messages.empty(); });
    ASSERT_TRUE(messages[0]);
    EXPECT_EQ(messages[0]->value(), "hi");
    EXPECT_EQ(control->ResultStatus(), Provider::ResponseStatus::Success);
    EXPECT_EQ(server.RequestCount("GET", "/a/key"), 0);
}

TEST_F(ServerAllHostsTaskTest, CancellingThroughTheQueueStopsTheRequest) {
    server.SetReply("/a/slow", TestReply().Body("late").Delay(30s));
    server.SetReply("/b/slow", TestReply().Body("from b"));
    auto control = std::make_shared<ServerRequestControl>();
    TextBuilder("slow").SetServerRequestControl(control).SetCallback(keepText).BuildAndOrder();
    StepUntil([&] { return server.RequestCount("GET", "/a/slow") == 1; });

    DM::OrderTask().CancelTask<std::string>(OrderTaskProvider::ServersAll, "slow");
    EXPECT_THAT(texts, ElementsAre(std::nullopt));
    EXPECT_TRUE(control->ShouldCancel());
    StepUntil([&] { return control->ResultStatus() == Provider::ResponseStatus::ClientCanceled; });
    Steps(5);
    EXPECT_EQ(server.RequestCount("GET", "/b/slow"), 0);
    EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
