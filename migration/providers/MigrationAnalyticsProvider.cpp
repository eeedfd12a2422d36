/*
 * Carries one flag from the persisted analytics document into the player preferences, once the
 * document has been loaded.
 */
#include "migration/providers/MigrationAnalyticsProvider.h"

#include "core/tools/PlayerPrefsExtensions.h"
#include "migration/documents/AppDocuments.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Providers::Migrations {

using Enums::TypeReactFolder;

engine::Task<> MigrationAnalyticsProvider::SyncAnalytics() {
    engine::Task<std::optional<Models::PersistFiles::PersistAnalytics>> loading =
        _localStorage->LoadAsync<Models::PersistFiles::PersistAnalytics>(
            TypeReactFolder::Persist, ReactConstants::Persists::REACT_ANALYTICS);
    const std::optional<Models::PersistFiles::PersistAnalytics> analytics = co_await loading;
    // The key is written only for a true flag; an absent document or a false flag leaves any
    // stored value untouched.
    if (analytics && analytics->CpaConditionSent)
        Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions::SetBool(CPA_CONDITION_MET_KEY, true);
}

}  // namespace Client::Scripts::React::Providers::Migrations
