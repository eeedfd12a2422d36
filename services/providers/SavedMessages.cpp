/*
 * Passes a save on to the shared file provider and turns a false answer into a log entry.
 */
#include "services/providers/SavedMessages.h"

#include "data/providers/DM.h"
#include "engine/log/Log.h"

namespace Client::DataManger::AppDataProvider {

// The path is taken by value, so the coroutine still owns it for the error text after the wait.
engine::Task<bool> SaveSavedMessageAsync(const google::protobuf::MessageLite& message, std::string path) {
    using Orvanta::Core::DataManager::DM;
    bool saved = co_await DM::Files().SaveProtobufAsync(message, path);
    if (!saved)
        engine::Log::Error("The saved file " + (path.empty() ? std::string("(no path)") : path) +
                           " could not be written");
    co_return saved;
}

}  // namespace Client::DataManger::AppDataProvider
