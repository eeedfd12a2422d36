#pragma once

#include "gametools/ADefaultAnalyticsService.h"

namespace Client::Scripts::React::Services {

// The start and the end of a conversion run, reported to Firebase with the common parameters.
class ReactAnalyticsService : public Client::Scripts::Analytics::Services::ADefaultAnalyticsService {
  public:
    static constexpr const char* MIGRATION_START = "migration_start";
    static constexpr const char* MIGRATION_END = "migration_end";

    virtual void StartMigrationProgress();
    virtual void FinishMigrationProgress();
};

}  // namespace Client::Scripts::React::Services
