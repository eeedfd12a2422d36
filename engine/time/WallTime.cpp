#include "engine/time/WallTime.h"

#include <mutex>
#include <utility>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Filled on first use, so the system zone is read only when someone asks for it.
WallTime::Source& InstalledSource() {
    static WallTime::Source source{std::make_shared<SystemWallClock>(), TimeZone::System()};
    return source;
}

WallTime::Source Exchange(WallTime::Source next) {
    std::lock_guard lock(SourceMutex());
    return std::exchange(InstalledSource(), std::move(next));
}

}  // namespace

WallTime::Source WallTime::Current() {
    std::lock_guard lock(SourceMutex());
    return InstalledSource();
}

ScopedWallTime::ScopedWallTime(std::shared_ptr<const IWallClock> clock, TimeZone zone)
    : _previous(clock ? Exchange({std::move(clock), std::move(zone)})
                      : throw ArgumentError("ScopedWallTime needs a clock")) {}

ScopedWallTime::ScopedWallTime(TimeZone zone) : ScopedWallTime(WallTime::Clock(), std::move(zone)) {}

ScopedWallTime::~ScopedWallTime() {
    Exchange(std::move(_previous));
}

}  // namespace engine
