/*
 * Runs the data migration as a loading stage that completes only once MigrateData has completed.
 */
#include "migration/states/MigrationReactToEngineState.h"

namespace Client::Scripts::React::States {

engine::Task<> MigrationReactToEngineState::LoadAsync(engine::CancellationToken) {
    engine::Task<> migrating = _service->MigrateData();
    co_await migrating;
}

}  // namespace Client::Scripts::React::States
