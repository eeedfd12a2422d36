/*
 * Runs a save as a detached task and deals with its exceptions here, since no caller awaits it to
 * receive them.
 */
#include "services/user/BackgroundSave.h"

#include <exception>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Client::Scripts::DataManger::Services {
namespace {

// Both parameters are taken by value, so the coroutine owns them after StartBackgroundSave has
// returned. A cancelled save ends silently.
engine::Task<> ObserveSave(engine::Task<bool> save, std::string path) {
    try {
        co_await save;
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        engine::Log::Error("The saved file " + path + " could not be written: " + error.what());
    }
}

}  // namespace

void StartBackgroundSave(engine::Task<bool> save, std::string path) {
    ObserveSave(std::move(save), std::move(path)).Forget();
}

}  // namespace Client::Scripts::DataManger::Services
