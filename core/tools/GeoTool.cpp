#include "core/tools/GeoTool.h"

#include "core/tools/NonFatalErrors.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include "core/tools/LocaleTool.h"
#include "core/tools/NativePlugins.h"
#include "core/tools/PersistentService.h"
#include "core/tools/TaskHelper.h"
#include "engine/errors/Errors.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/Uri.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Await.h"

namespace Orvanta::Core::Tools {
namespace {

constexpr std::chrono::seconds kServiceTimeout{4};

struct GeoState {
    // Unknown until a search has given a code; the empty text is a result too.
    std::optional<std::string> countryCode;
    bool ipRequestProcess = false;
    GeoToolConfig config;
};

GeoState& State() {
    return ServiceState<GeoState>();
}

bool IsKnown(const std::optional<std::string>& code) {
    return code && !code->empty();
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The answer comes from outside: only a two-letter code is taken.
bool IsCountryCode(const std::string& text) {
    return text.size() == 2 && IsAsciiLetter(text[0]) && IsAsciiLetter(text[1]);
}

// The member `key` of an object, or null when `json` is no object or lacks it.
const engine::json::Document* Member(const engine::json::Document* json, const char* key) {
    if (!json || !json->is_object())
        return nullptr;
    auto found = json->find(key);
    return found == json->end() ? nullptr : &*found;
}

// location.country.code of the service's answer, when the answer is a JSON object that has it as a code.
std::optional<std::string> CountryCodeOfAnswer(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    engine::json::Document answer;
    try {
        answer = engine::json::Parse(text);
    } catch (const engine::json::JsonError&) {
        return std::nullopt;
    }
    const engine::json::Document* code = Member(Member(Member(&answer, "location"), "country"), "code");
    if (!code || !code->is_string() || !IsCountryCode(code->get<std::string>()))
        return std::nullopt;
    return code->get<std::string>();
}

// The service's answer as text; the empty text when the service is not configured or the request fails.
engine::Task<std::string> AskService(GeoToolConfig config) {
    if (config.ServiceUrl.empty())
        co_return std::string();
    std::string address;
    try {
        address = engine::net::ResolveUri(
            config.ServiceUrl, "/?key=" + engine::net::EscapeUrl(config.AccessToken) + "&pretty=true");
    } catch (const engine::ArgumentError&) {
        engine::Log::Warning("GeoTool: the geolocation service address is not an absolute address.");
        co_return std::string();
    }
    auto request = engine::net::WebRequest::Get(std::move(address));
    request->SetTimeout(kServiceTimeout);
    co_await request->SendAsync();
    if (!request->IsSuccess() || request->DownloadedBytes() == 0)
        co_return std::string();
    co_return request->Text();
}

std::string DeviceRegion() {
    try {
        return LocaleTool::GetRegion();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string GeoTool::GetCountryCode() {
    GeoState& state = State();
    if (IsKnown(state.countryCode))
        return *state.countryCode;
    RequestCountryCode().Forget();
    return {};
}

namespace {

// The plug-in's answer; a failing plug-in counts as no answer (reported), so the search goes on to the service
// instead of leaving its waiters without a code.
std::optional<std::string> PluginCountryCode() {
    try {
        return NativePlugins::Geolocation().GetCountryCode();
    } catch (const std::exception& error) {
        NonFatalErrors::LogException(error);
        return std::nullopt;
    }
}

}  // namespace

engine::Task<std::string> GeoTool::GetCountryCodeAsync() {
    if (!State().ipRequestProcess)
        RequestCountryCode().Forget();
    co_await TaskHelper::WaitUntil([] { return State().countryCode.has_value(); });
    co_return *State().countryCode;
}

engine::Task<std::string> GeoTool::RequestCountryCode() {
    GeoState& state = State();
    if (IsKnown(state.countryCode))
        co_return *state.countryCode;

    state.countryCode = PluginCountryCode();
    if (state.countryCode)
        co_return *state.countryCode;

    if (state.ipRequestProcess) {
        co_await engine::WaitWhile([] { return State().ipRequestProcess; });
        co_return State().countryCode.value_or(std::string());
    }

    state.ipRequestProcess = true;
    const std::string answer = co_await AskService(state.config);
    if (std::optional<std::string> code = CountryCodeOfAnswer(answer))
        state.countryCode = std::move(code);
    state.ipRequestProcess = false;

    if (!IsKnown(state.countryCode))
        state.countryCode = DeviceRegion();
    co_return *state.countryCode;
}

void GeoTool::Configure(GeoToolConfig config) {
    State().config = std::move(config);
}

}  // namespace Orvanta::Core::Tools
