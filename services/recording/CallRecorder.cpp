#include "services/recording/CallRecorder.h"

#include "engine/log/Log.h"

namespace Client::Services {

void CallRecorder::Record(std::string call) {
    engine::Log::Info("[" + _owner + "] " + call + " (not built yet)");
    _calls.push_back(std::move(call));
}

}  // namespace Client::Services
