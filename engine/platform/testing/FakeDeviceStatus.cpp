/*
 * Answers storage queries from the value the test set, recording the path first so that a failing
 * query leaves it too.
 */
#include "engine/platform/testing/FakeDeviceStatus.h"

#include "engine/io/IoError.h"

namespace engine {

std::uint64_t FakeDeviceStatus::AvailableStorageBytes(const std::string& path) const {
    lastStoragePath = path;
    if (!availableStorage)
        throw io::IoError("statvfs", path, "No such device");
    return *availableStorage;
}

}  // namespace engine
