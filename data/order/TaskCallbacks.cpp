#include "data/order/TaskCallbacks.h"

#include <exception>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::DataManager {

void LogTaskError(const char* what, const std::string& path) {
    try {
        throw;
    } catch (const engine::OperationCanceledException&) {
    } catch (...) {
        engine::Log::Exception(std::current_exception(),
                               std::string("[OrderTask] ") + what + " for \"" + path + "\" failed");
    }
}

}  // namespace Orvanta::Core::DataManager
