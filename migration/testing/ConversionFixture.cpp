/*
 * Runs the conversion over a temporary legacy folder and reads back what it wrote. The constructor
 * points the static roots at temporary folders, starts the services and fixes the clock. Run then
 * drives one conversion through a new service, and Progress and User parse the resulting files.
 * Storage and analytics are shared by the services made here, so a second Run starts from what the
 * first one left.
 */
#include "migration/testing/ConversionFixture.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Testing {

ConversionFixture::ConversionFixture() : with(std::make_unique<ConversionServices>()) {
    ReactConstants::SetApplicationReact(legacy.Path().string());
    engine::Resources::SetRoot(resources.Path().string());
    engine::StreamingAssets::SetRoot(resources.Path().string());
    EXPECT_TRUE(with->Start(*app)) << "the remote configuration came up";
    At(2024, 3, 5);
    service = MakeService();
}

ConversionFixture::~ConversionFixture() = default;

// The given time less the fixed offset is the UTC instant: At(2024, 3, 5) means 12:00 local, so
// 10:00 UTC. An hour below 2 falls on the previous UTC day.
void ConversionFixture::At(int year, int month, int day, int hour) {
    const engine::DateTime local(year, month, day, hour, 0, 0);
    // Assigning directly would build the new scope first and destroy the old one after it, out of
    // nesting order.
    wallTime.reset();
    wallTime = std::make_unique<engine::ScopedWallTime>(
        std::make_shared<engine::ManualWallClock>(
            engine::DateTime::SpecifyKind(local - engine::TimeSpan(2, 0, 0), engine::DateTimeKind::Utc)
                .ToTimePoint()),
        engine::TimeZone::Fixed(engine::TimeSpan(2, 0, 0)));
}

std::shared_ptr<Services::MigrationReactToEngineService> ConversionFixture::MakeService() {
    return with->MakeService(storage, analytics);
}

void ConversionFixture::Run() {
    service = MakeService();
    Await(service->MigrateData());
}

namespace {

template <class Message>
std::optional<Message> ReadMessage(const std::string& path) {
    // A missing file and one that does not parse both give nullopt, so a caller cannot tell them
    // apart.
    if (!engine::io::FileExists(path))
        return std::nullopt;
    const engine::io::Bytes bytes = engine::io::ReadAllBytes(path);
    Message message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return std::nullopt;
    return message;
}

}  // namespace

std::optional<com::orvanta::quintavo::ProgressData> ConversionFixture::Progress(
    Orvanta::Localizations::SystemLanguageOrvanta language) {
    return ReadMessage<com::orvanta::quintavo::ProgressData>(
        Services::MigrationReactToEngineService::ProgressFilePath(language));
}

std::optional<com::orvanta::quintavo::UserData> ConversionFixture::User() {
    return ReadMessage<com::orvanta::quintavo::UserData>(
        Services::MigrationReactToEngineService::UserFilePath());
}

std::string ConversionFixture::DataPath(const std::string& relative) const {
    return engine::io::PathJoin(app->PersistentDataPath(), "LocalContainer", relative);
}

}  // namespace Client::Scripts::React::Testing
