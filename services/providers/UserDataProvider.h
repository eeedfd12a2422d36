#pragma once

#include <string>

#include "User.pb.h"
#include "engine/tasks/Task.h"

namespace Client::DataManger::AppDataProvider {

// The user record, one Protocol Buffers file for all languages:
// <data folder>/LocalContainer/cache/user/cached_user.bin, and the first user name. The file's path is set by
// InitializeAsync, which must have finished before the record is loaded or saved. Main thread only.
class UserDataProvider final {
  public:
    static constexpr const char* USER_NAME_FORMAT = "user_{0}";
    static constexpr const char* USER_FOLDER_NAME = "user";
    static constexpr const char* CACHED_NAME_FILE_NAME = "cached_user.bin";
    // The numbers of the first user names' keys, both included.
    static constexpr int FIRST_NAME_MIN = 1;
    static constexpr int FIRST_NAME_MAX = 33;

    UserDataProvider();

    // Waits, checking once per frame, until the first session has started; then sets the file's path and
    // creates the user folder where missing.
    engine::Task<> InitializeAsync();

    // The stored record; a new, empty one (not written) when there is none or it cannot be read. A file that
    // exists but holds no message is first kept aside (KeepUnreadableFileAside).
    engine::Task<com::orvanta::quintavo::UserData> LoadUserDataAsync();

    // Writes the record as it stands at the call, before returning. The answer is the file provider's
    // success flag; a failure is logged with the file's path.
    engine::Task<bool> SaveUserDataAsync(const com::orvanta::quintavo::UserData& userData);

    // The translation of "user_<n>", n drawn evenly from FIRST_NAME_MIN to FIRST_NAME_MAX with the App's
    // random source.
    std::string GetFirstUserName() const;

    const std::string& CacheUserPath() const { return _cacheUserPath; }

  private:
    std::string _cachePath;
    std::string _cacheUserPath;
};

}  // namespace Client::DataManger::AppDataProvider
