#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Saves.pb.h"
#include "User.pb.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallTime.h"
#include "migration/fixtures/ConversionServices.h"
#include "migration/fixtures/LegacyFolder.h"
#include "migration/services/MigrationReactToEngineService.h"
#include "migration/storage/AndroidLocalStorage.h"

namespace Client::Scripts::React::Testing {

// The start and end events a run reports.
class RecordingReactAnalytics : public Services::ReactAnalyticsService {
  public:
    void StartMigrationProgress() override { Events.push_back(MIGRATION_START); }
    void FinishMigrationProgress() override { Events.push_back(MIGRATION_END); }
    std::vector<std::string> Events;
};

// A fresh App whose legacy files folder is a temporary folder, on the local day 2024-03-05 (noon, two hours
// ahead of UTC), with the conversion's services built as the root scope builds them.
class ConversionFixture : public engine::testing::AppFixture {
  protected:
    ConversionFixture();
    ~ConversionFixture() override;

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // Puts the local clock at the given local time.
    void At(int year, int month, int day, int hour = 12);
    void Write(const std::vector<LegacyFile>& files) { WriteFolder(legacy.Path(), files); }
    void Write(const std::string& relative, const std::string& text) { Write({{relative, text}}); }

    // A new service over the same storage and services: the state of a new start.
    std::shared_ptr<Services::MigrationReactToEngineService> MakeService();
    // Runs the conversion once with a new service.
    void Run();

    std::optional<com::orvanta::quintavo::ProgressData> Progress(
        Orvanta::Localizations::SystemLanguageOrvanta language);
    std::optional<com::orvanta::quintavo::UserData> User();
    std::string DataPath(const std::string& relative) const;

    engine::io::testing::TempFolder legacy;
    engine::io::testing::TempFolder resources;  // no packaged files
    std::unique_ptr<engine::ScopedWallTime> wallTime;
    std::shared_ptr<Data::IAsyncLocalStorage> storage = std::make_shared<Data::AndroidLocalStorage>();
    std::shared_ptr<RecordingReactAnalytics> analytics = std::make_shared<RecordingReactAnalytics>();
    std::unique_ptr<ConversionServices> with;
    std::shared_ptr<Services::MigrationReactToEngineService> service;
};

}  // namespace Client::Scripts::React::Testing
