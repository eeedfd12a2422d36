#pragma once

#include <memory>
#include <tuple>

#include "migration/storage/IAsyncLocalStorage.h"

namespace Client::Scripts::React::Providers::Migrations {

// Carries over that the previous edition already sent its CPA event: the preference "cpa_condition_met".
class MigrationAnalyticsProvider {
  public:
    using Dependencies = std::tuple<Data::IAsyncLocalStorage>;
    static constexpr const char* CPA_CONDITION_MET_KEY = "cpa_condition_met";

    explicit MigrationAnalyticsProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage)
        : _localStorage(std::move(localStorage)) {}

    // Sets the flag when "persist-analytics" says the event was sent; otherwise leaves it as it is.
    engine::Task<> SyncAnalytics();

  private:
    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
};

}  // namespace Client::Scripts::React::Providers::Migrations
