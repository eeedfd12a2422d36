#include "core/tools/NonFatalErrors.h"

#include <atomic>

#include "engine/log/Log.h"

namespace Orvanta::Core::Tools {
namespace {

std::atomic<INonFatalErrorReporter*> current{nullptr};

}  // namespace

void NonFatalErrors::LogException(const std::exception& error) {
    if (INonFatalErrorReporter* reporter = current.load())
        reporter->LogException(error);
    else
        engine::Log::Exception(error, "Non-fatal error");
}

INonFatalErrorReporter* NonFatalErrors::Install(INonFatalErrorReporter* reporter) {
    return current.exchange(reporter);
}

}  // namespace Orvanta::Core::Tools
