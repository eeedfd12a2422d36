#include "sdks/firebase/FirebaseRemoteConfig.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "sdks/common/SdkError.h"
#include "sdks/common/StateFile.h"
#include "sdks/firebase/FirebaseApp.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace sdks::firebase {
namespace {

constexpr const char* kService = "Remote Config";
constexpr const char* kCacheFile = "firebase-remote-config.json";

// The cache file: {"active": {key: text}, "fetched": {key: text}}; "fetched" only while a fetch waits for
// activation.
template <class Values>
Values ReadValues(const engine::json::Document& document, const char* member) {
    Values values;
    for (const auto& [key, text] : document.at(member).items())
        values.emplace(key, text.template get<std::string>());
    return values;
}

}  // namespace

RemoteConfigControl& RemoteConfigControl::Current() {
    return engine::App::Current().Local<RemoteConfigControl>();
}

FirebaseRemoteConfig::FirebaseRemoteConfig() : _cachePath(StateFilePath(kCacheFile)) {
    // The cache is outside input: a file that does not read is one error naming it, and no values are kept.
    std::optional<engine::json::Document> cache = ReadStateFile(_cachePath, engine::LogLevel::Error);
    if (!cache)
        return;
    try {
        _active = ReadValues<Values>(*cache, "active");
        if (cache->contains("fetched"))
            _fetched = ReadValues<Values>(*cache, "fetched");
    } catch (const std::exception& error) {
        _active.clear();
        _fetched.reset();
        engine::Log::Error("Stand-in state file " + _cachePath +
                           " is unreadable and is ignored: it holds no remote values (" + error.what() + ")");
    }
}

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
    return engine::App::Current().Local<FirebaseRemoteConfig>();
}

engine::Task<> FirebaseRemoteConfig::FetchAsync(engine::TimeSpan cacheExpiration) {
    auto& control = RemoteConfigControl::Current();
    control._lastCacheExpiration = cacheExpiration;
    Answer<> answer = control._fetch.Next();
    Values values = control._serviceValues
                        ? Values(control._serviceValues->begin(), control._serviceValues->end())
                        : _fetched.value_or(_active);
    _lastFetchStatus = FetchStatus::Pending;
    co_await Arrival(answer.timing);
    if (answer.Failed()) {
        _lastFetchStatus = FetchStatus::Failure;
        LogFirebase(FirebaseLogLevel::Warning, kService, "fetch failed: " + *answer.failure);
        throw SdkError("Remote configuration fetch failed: " + *answer.failure);
    }
    _fetched = std::move(values);
    _lastFetchStatus = FetchStatus::Success;
    Save();
    LogFirebase(FirebaseLogLevel::Info, kService, "fetched " + std::to_string(_fetched->size()) + " values");
}

engine::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
    Answer<> answer = RemoteConfigControl::Current()._activate.Next();
    co_await Arrival(answer.timing);
    if (answer.Failed())
        throw SdkError("Remote configuration activation failed: " + *answer.failure);
    if (!_fetched)
        co_return false;
    _active = std::move(*_fetched);
    _fetched.reset();
    Save();
    LogFirebase(FirebaseLogLevel::Info, kService, "activated " + std::to_string(_active.size()) + " values");
    co_return true;
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const {
    auto found = _active.find(key);
    if (found == _active.end())
        return ConfigValue(ValueSource::Static, "");
    return ConfigValue(ValueSource::Remote, found->second);
}

void FirebaseRemoteConfig::Save() const {
    engine::json::Document cache = {{"active", _active}};
    if (_fetched)
        cache["fetched"] = *_fetched;
    WriteStateFile(_cachePath, cache);
}

}  // namespace sdks::firebase
