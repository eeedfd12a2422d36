/*
 * Prepares three data providers in sequence, the user record's first, with the game language read
 * between the first and the other two.
 */
#include "app/loading/InitProvidersFoldersLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Loading {

InitProvidersFoldersLoadingStage::InitProvidersFoldersLoadingStage(
    std::shared_ptr<DataManger::AppDataProvider::AssetsDataProvider> assetsDataProvider,
    std::shared_ptr<DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider,
    std::shared_ptr<DataManger::AppDataProvider::UserDataProvider> userDataProvider)
    : _assetsDataProvider(std::move(assetsDataProvider)),
      _levelsDataProvider(std::move(levelsDataProvider)),
      _userDataProvider(std::move(userDataProvider)) {}

int InitProvidersFoldersLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterGdprAccepted;
}

engine::Task<> InitProvidersFoldersLoadingStage::LoadAsync(engine::CancellationToken) {
    co_await _userDataProvider->InitializeAsync();
    // Read once, after the user provider has finished, and kept in a local: the assets and the
    // levels are prepared for the same language.
    const auto language = Orvanta::Localizations::AppLocalization::CurrentLanguage();
    _assetsDataProvider->Initialize(language);
    co_await _levelsDataProvider->InitializeAsync(language);
    // Comes after the awaited initialisation, so these listeners cannot run on a levels provider
    // that is still being prepared.
    _levelsDataProvider->AddFetchRemoteListeners();
}

}  // namespace Client::Loading
