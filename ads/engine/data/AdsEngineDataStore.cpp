/*
 * Keeps the two revenues in one protobuf message, read from its file once and written whole after
 * each set. LoadAsync is the one place that first fills `_data`, and the setters await it before
 * they touch the message, so a set may come before any load.
 */
#include "ads/engine/data/AdsEngineDataStore.h"

#include <filesystem>

#include "ads/engine/AdsEngineTexts.h"
#include "ads/engine/data/PlayerPrefsData.h"
#include "data/providers/DM.h"
#include "data/providers/MessageParser.h"
#include "engine/log/Log.h"

namespace Orvanta::AdsEngine {

using Core::DataManager::DM;

AdsEngineDataStore::AdsEngineDataStore() {
    const std::filesystem::path folder =
        std::filesystem::path(DM::PersistentPath()) / Texts::kDataFolder / Texts::kDataSubfolder;
    _folderPath = folder.string();
    _filePath = (folder / Texts::kDataFile).string();
    DM::InitFolder({_folderPath});
}

engine::Task<> AdsEngineDataStore::LoadAsync() {
    if (_data)
        co_return;
    std::optional<AdsEngineData> stored = co_await DM::Files().LoadProtobufAsync(
        Core::DataManager::Provider::MessageParser<AdsEngineData>(), _filePath);
    // Another load may have finished during the read, and a set may have followed it; without this
    // second check the older file content would overwrite the new value.
    if (_data)
        co_return;
    if (stored) {
        _data = std::move(*stored);
        co_return;
    }
    // Tells an unreadable file from a missing one, so a first start logs nothing.
    if (std::filesystem::exists(_filePath))
        engine::Log::Warning("The ad engine's data file cannot be read; the stored revenues start over: " +
                             _filePath);
    AdsEngineData fresh;
    fresh.set_firstrevenue(PlayerPrefsData::InterstitialFirstRevenue());
    fresh.set_averagerevenue(PlayerPrefsData::InterstitialAverageRevenue());
    _data = std::move(fresh);
}

void AdsEngineDataStore::StartLoad() {
    LoadAsync().Forget();
}

engine::Task<> AdsEngineDataStore::SetFirstRevenue(float revenue) {
    co_await LoadAsync();
    SetFirstRevenue(*_data, revenue);
    co_await Save();
}

engine::Task<> AdsEngineDataStore::SetAverageRevenue(float revenue) {
    co_await LoadAsync();
    SetAverageRevenue(*_data, revenue);
    co_await Save();
}

engine::Task<> AdsEngineDataStore::Save() {
    // The copy stays fixed while the save is awaited, even if another set changes `_data`.
    const AdsEngineData copy = *_data;
    co_await DM::Files().SaveProtobufAsync(copy, _filePath);
}

}  // namespace Orvanta::AdsEngine
