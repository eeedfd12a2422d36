#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace Client::Scripts::DataManger::Services {

// Lets a save of a player's file run on without anybody waiting for it. A save that answers false has already
// been logged by its provider; one that throws is logged here as an error naming the file.
void StartBackgroundSave(engine::Task<bool> save, std::string path);

}  // namespace Client::Scripts::DataManger::Services
