#pragma once

#include <google/protobuf/message_lite.h>

#include <string>

#include "engine/tasks/Task.h"

namespace Client::DataManger::AppDataProvider {

// Saves a player's file through the data manager's file provider, whose message save writes inside the call:
// the message is taken as it stands, and saves of one file land in call order. Gives the provider's success
// flag and logs an error naming the file when it is false; errors of the file layer pass through.
engine::Task<bool> SaveSavedMessageAsync(const google::protobuf::MessageLite& message, std::string path);

}  // namespace Client::DataManger::AppDataProvider
