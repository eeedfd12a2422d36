/*
 * Keeps the player's progress in one file per language, with loads going through the data
 * manager's file queue and saves handed to SaveSavedMessageAsync. Both take their path from
 * GetProgressSavePath, so they agree on the file. A load that yields no message passes the path to
 * KeepUnreadableFileAside before it answers, so a damaged file is copied before a later save can
 * replace it.
 */
#include "services/providers/ProgressDataProvider.h"

#include <memory>

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "engine/io/Paths.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "services/providers/LanguageName.h"
#include "services/providers/SavedMessages.h"
#include "services/providers/UnreadableFiles.h"

namespace Client::DataManger::AppDataProvider {

namespace {

using com::orvanta::quintavo::ProgressData;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::OrderTaskProvider;
using Orvanta::Localizations::SystemLanguageOrvanta;

}  // namespace

// Each path is built from the one before it, so the members must stay declared in this order in
// the class.
ProgressDataProvider::ProgressDataProvider()
    : _savesPath(engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "saves")),
      _themesProgressFolder(engine::io::PathJoin(_savesPath, "progress")),
      _progressSavePathTemplate(engine::io::PathJoin(_themesProgressFolder, THEME_PROGRESS_PATH_TEMPLATE)) {}

engine::Task<> ProgressDataProvider::InitializeAsync() {
    DM::InitFolder({_savesPath, _themesProgressFolder});
    return engine::Task<>::CompletedTask();
}

const std::string& ProgressDataProvider::GetProgressSavePath(SystemLanguageOrvanta language) const {
    // The returned reference stays valid when more languages are added, because an unordered_map
    // does not move its elements on a rehash. English gives "progress_English.bin".
    auto found = _progressSavePaths.find(language);
    if (found == _progressSavePaths.end())
        found = _progressSavePaths
                    .emplace(language, engine::Format(_progressSavePathTemplate, LanguageName(language)))
                    .first;
    return found->second;
}

engine::Task<std::optional<ProgressData>> ProgressDataProvider::LoadProgressAsync(
    SystemLanguageOrvanta language) {
    std::string path = GetProgressSavePath(language);
    struct Request {
        bool done = false;
        std::optional<ProgressData> progress;
    };
    // Shared with the callback, which may run after this coroutine's own frame is gone.
    auto request = std::make_shared<Request>();
    DM::OrderTask()
        .GetOrderTaskBuilderProtobuf<ProgressData>(OrderTaskProvider::Files, {}, path, 0)
        .SetCallback([request](std::optional<ProgressData> progress) {
            request->progress = std::move(progress);
            request->done = true;
        })
        .BuildAndOrder();
    // The callback may already have run inside BuildAndOrder; then there is nothing to wait for.
    if (!request->done) {
        // Named before it is awaited: a capturing closure inside an awaited expression is destroyed twice by
        // this compiler.
        engine::Task<> answered = engine::WaitUntil([request] { return request->done; });
        co_await answered;
    }
    // An empty result covers both a missing and a damaged file; a missing one leaves nothing to
    // keep.
    if (!request->progress)
        KeepUnreadableFileAside(path);
    co_return std::move(request->progress);
}

engine::Task<bool> ProgressDataProvider::SaveProgressAsync(const ProgressData& progress,
                                                           SystemLanguageOrvanta language) {
    return SaveSavedMessageAsync(progress, GetProgressSavePath(language));
}

}  // namespace Client::DataManger::AppDataProvider
