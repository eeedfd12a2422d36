#pragma once

#include <google/protobuf/message_lite.h>

#include <string>

#include "engine/tasks/Task.h"

namespace Client::DataManger::AppDataProvider {

// Saves a player's file through the data manager's file provider, which encodes the message inside the call
// (it is taken as it stands) and writes it on a worker: saves of one file land in call order, and a load of
// the file meanwhile gives the newest saved message. Gives the provider's success flag and logs an error
// naming the file when it is false; errors of the file layer pass through.
engine::Task<bool> SaveSavedMessageAsync(const google::protobuf::MessageLite& message, std::string path);

}  // namespace Client::DataManger::AppDataProvider
