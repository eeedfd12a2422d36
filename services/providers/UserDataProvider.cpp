/*
 * Keeps the user record in one file and draws the first user name. InitializeAsync waits for the
 * session and sets the path that loading and saving share; until then the path is empty. Loading
 * falls back to an empty record, and saving goes through the common helper that logs failures.
 */
#include "services/providers/UserDataProvider.h"

#include "core/tools/SessionManager.h"
#include "core/tools/StringExtensions.h"
#include "data/providers/DM.h"
#include "engine/io/Paths.h"
#include "engine/random/Random.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "services/providers/SavedMessages.h"
#include "services/providers/UnreadableFiles.h"

namespace Client::DataManger::AppDataProvider {

namespace {

using com::orvanta::quintavo::UserData;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::Provider::MessageParser;
using Orvanta::Core::Tools::SessionManager;

}  // namespace

UserDataProvider::UserDataProvider()
    : _cachePath(engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache")) {}

engine::Task<> UserDataProvider::InitializeAsync() {
    if (!SessionManager::SessionStarted())
        co_await engine::WaitUntil([] { return SessionManager::SessionStarted(); });
    std::string folder = engine::io::PathJoin(_cachePath, USER_FOLDER_NAME);
    _cacheUserPath = engine::io::PathJoin(folder, CACHED_NAME_FILE_NAME);
    DM::InitFolder({folder});
}

engine::Task<UserData> UserDataProvider::LoadUserDataAsync() {
    // Nothing comes back both for a missing file and for an unreadable one; the existence check in
    // KeepUnreadableFileAside tells them apart.
    std::optional<UserData> stored =
        co_await DM::Files().LoadProtobufAsync(MessageParser<UserData>(), _cacheUserPath);
    if (stored)
        co_return std::move(*stored);
    // Must come before the empty record is returned, since the caller's next save would overwrite
    // the damaged file. Without a path there is nothing to keep.
    if (!_cacheUserPath.empty())
        KeepUnreadableFileAside(_cacheUserPath);
    co_return UserData();
}

engine::Task<bool> UserDataProvider::SaveUserDataAsync(const UserData& userData) {
    return SaveSavedMessageAsync(userData, _cacheUserPath);
}

std::string UserDataProvider::GetFirstUserName() const {
    // The upper bound of Range is excluded, hence the + 1: Range(1, 34) yields 1 to 33.
    int number = engine::Random::Range(FIRST_NAME_MIN, FIRST_NAME_MAX + 1);
    return Orvanta::Core::Tools::Extensions::Translate(engine::Format(USER_NAME_FORMAT, number));
}

}  // namespace Client::DataManger::AppDataProvider
