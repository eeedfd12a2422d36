#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/providers/testing/RecordingPerformance.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/net/testing/TestHttpServer.h"
#include "engine/testing/RestartFixture.h"
#include "services/providers/IFeaturesGroupKeys.h"
#include "services/providers/ServerRequestControlHeadersService.h"

namespace Client::DataManger::AppDataProvider::testing {

// Group keys a test sets.
class FixedGroupKeys final : public IFeaturesGroupKeys {
  public:
    std::string DailyGoalsGroup() const override { return dailyGoalsGroup; }
    std::string QuizGroup() const override { return quizGroup; }

    std::string dailyGoalsGroup;
    std::string quizGroup;
};

// An App with the data manager initialised and a local content server as the only host of the "Default
// Service"; documents are served encrypted with the configured content pass phrase. The network metrics are
// recorded (`performance`), so a test can count the requests started and step until they have ended.
// NextRun restarts the application over the same data folder and sets the same up again.
class ContentServerFixture : public engine::testing::RestartFixture {
  protected:
    ContentServerFixture();

    void NextRun();
    // Requests started so far in this run.
    int Starts() const;

    // Serves the JSON text at the server-relative path ("db/..."), encrypted as the content servers do.
    void Serve(std::string_view path, std::string_view json);
    // Serves the body as it is.
    void ServeRaw(std::string_view path, engine::net::testing::TestReply reply);
    // Makes these the hosts of the "Default Service", in order.
    static void UseHosts(const std::vector<std::string>& hosts);
    // An address where nothing answers: the connection is refused.
    static std::string DeadHost();

    // The requests the server received for the server-relative path.
    std::vector<engine::net::testing::RecordedRequest> RequestsFor(std::string_view path) const;

    // Steps frames until the task completes and gives its result (rethrowing its error).
    template <class Task>
    decltype(auto) Await(Task& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // The packaged resources: none.
    engine::io::testing::TempFolder resources;
    engine::net::testing::TestHttpServer server;
    std::shared_ptr<Orvanta::Core::DataManager::testing::RecordingPerformance> performance;
    std::shared_ptr<ServerRequestControlHeadersService> headers =
        std::make_shared<ServerRequestControlHeadersService>(
            std::make_shared<Scripts::DataManger::Services::UserDataService>(
                std::make_shared<UserDataProvider>()));
};

}  // namespace Client::DataManger::AppDataProvider::testing
