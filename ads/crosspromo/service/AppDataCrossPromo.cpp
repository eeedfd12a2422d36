/*
 * Talks to the cross-promotion service and keeps the creatives' files on disk. Calls to the API go
 * through one helper that turns any failure into an empty text; the list and the bundle map then
 * pass through decryption before they are parsed. Files come from a separate set of content
 * servers, held per App, which starts with the built-in ones and is replaced by stored or freshly
 * fetched ones. A downloaded file is saved in the cache folder first and then served from there.
 * Initialize has to run before files are stored, because it sets up that folder.
 */
#include "ads/crosspromo/service/AppDataCrossPromo.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ads/crosspromo/data/CrossPromoSettings.h"
#include "ads/crosspromo/data/PlayerPrefsData.h"
#include "ads/crosspromo/service/OrvantaIdTool.h"
#include "core/tools/DateTimeExtensions.h"
#include "core/tools/GeoTool.h"
#include "core/tools/LocaleTool.h"
#include "data/crypto/CryptoJsStaticHelper.h"
#include "data/order/OrderTask.h"
#include "data/order/OrderTaskBuilder.h"
#include "data/providers/DM.h"
#include "data/providers/FileProvider.h"
#include "data/providers/ServerProvider.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/net/UrlEscape.h"
#include "engine/tasks/Await.h"
#include "engine/time/DateTime.h"

namespace Orvanta::CrossPromo {
namespace {

using Core::DataManager::CryptoJsStaticHelper;
using Core::DataManager::DM;
using Core::DataManager::OrderTaskProvider;
using Core::DataManager::OrderTaskResultDataType;
using Core::DataManager::Provider::PostParameters;
using Core::DataManager::Provider::ServerPathType;
using Core::DataManager::Provider::ServerProvider;
using Core::DataManager::Provider::ServerRequestControl;
using Core::DataManager::Provider::ServerRequestParams;

constexpr const char* kContentServersSubUrl = "/servers/content";
constexpr const char* kContentServersSubUrlTest = "/servers/test/content";
constexpr const char* kSyncSubUrl = "/user/creatives-and-sync";
constexpr const char* kSyncSubUrlTest = "/user/test/creatives-and-sync";
constexpr const char* kSchemesSubUrl = "/apps/bundle-map/";
constexpr const char* kSchemesSubUrlTest = "/apps/test/bundle-map";
constexpr const char* kMetricsImpressionSubUrl = "/metrics/show";
constexpr const char* kMetricsClickSubUrl = "/metrics/click";
constexpr const char* kMetricsInstallSubUrl = "/metrics/install";
// Has no leading slash, unlike the paths above: it is not joined to the API root but requested
// from the content servers.
constexpr const char* kFilesSubUrl = "api/v1/apps/files/";

// Kept as App-local state, so a new App starts again from the built-in servers. An empty optional
// means the settings have not been read yet, which differs from a list with no entries.
struct ClientState {
    std::optional<std::vector<std::string>> contentServers;
};

// Returns a reference into the App's state, so assigning to it replaces the list for later
// callers.
std::vector<std::string>& Servers() {
    auto& state = engine::App::Current().Local<ClientState>();
    if (!state.contentServers)
        state.contentServers = CrossPromoSettings::Current().ContentServers;
    return *state.contentServers;
}

std::string Address(const char* subUrl) {
    return CrossPromoSettings::Current().ApiRoot + subUrl;
}

std::filesystem::path CacheFolder() {
    return std::filesystem::path(DM::PersistentPath()) / DM::MAIN_FOLDER;
}

// The extension is appended as given and must bring its own dot: "va" with ".mov" gives "va.mov".
std::string LocalPath(const std::string& fileName, const std::string& ext) {
    return (CacheFolder() / (fileName + ext)).string();
}

bool IsWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

// The content servers of a JSON array of texts; only absolute web addresses are kept. Throws the reader's
// error for anything else.
std::vector<std::string> ReadServers(const std::string& json) {
    std::vector<std::string> servers;
    // Both the parsing and the conversion can throw, for broken JSON as well as for an array with
    // something other than texts in it.
    for (const std::string& server : nlohmann::json::parse(json).get<std::vector<std::string>>()) {
        if (IsWebAddress(server))
            servers.push_back(server);
        else
            engine::Log::Warning("[CrossPromo] A content server that is not a web address is left out: " +
                                 server);
    }
    return servers;
}

// The list is stored before the provider is told, so ContentServers and the hosts used for
// downloads agree.
void ApplyServers(std::vector<std::string> servers) {
    Servers() = std::move(servers);
    ServerProvider::SetDatabaseHosts(Servers(), AppDataCrossPromo::ContentServiceId);
}

// The answer's text, or the empty text when the request failed or no API root is set.
engine::Task<std::string> Request(std::string address, std::optional<PostParameters> form,
                                  ServerProvider& provider) {
    // Without a root the address would be a bare path, so no request is made and the caller sees
    // an ordinary failure.
    if (CrossPromoSettings::Current().ApiRoot.empty())
        co_return std::string();
    auto control = std::make_shared<ServerRequestControl>();
    control->SetPostParams(std::move(form));
    // The address is already complete, with root and path.
    ServerRequestParams params(std::move(address), ServerPathType::Clear, ServerProvider::DEFAULT_SERVICE_ID);
    params.SetTimeout(AppDataCrossPromo::RequestTimeoutSeconds);
    // A missing text and a thrown error both end as the empty text, which leaves callers a single
    // failure case. A successful answer with an empty body looks the same to them.
    try {
        const std::optional<std::string> text = co_await provider.LoadStringAsync(params, control);
        co_return text.value_or(std::string());
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[CrossPromo] A request failed: ") + error.what());
        co_return std::string();
    }
}

// The document's JSON, or the empty text when it is not Base64 or does not decrypt.
std::string Decrypt(const std::string& document) {
    try {
        return CryptoJsStaticHelper::DecryptAes(document, CrossPromoSettings::Current().PassPhrase);
    } catch (const std::exception&) {
        // The error could name the key material: only the fact is logged.
        engine::Log::Warning("[CrossPromo] A document of the service does not decrypt.");
        return std::string();
    }
}

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void AppDataCrossPromo::Initialize() {
    DM::InitFolder({CacheFolder().string()});
    // The built-in content servers serve until the service names others.
    ServerProvider::InitializeDatabases(Servers(), "", "", ContentServiceId);
}

const std::vector<std::string>& AppDataCrossPromo::ContentServers() {
    return Servers();
}

// The name comes from the service and is joined to the cache folder, so it must not lead out of
// it. "va" passes; "..", "a/b", "a\b" and "c:x" do not.
bool AppDataCrossPromo::IsPlainFileName(const std::string& fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of("/\\") == std::string::npos && fileName.find(':') == std::string::npos;
}

// Applies servers in order of freshness: the current ones first, then those stored by an earlier
// run, then the service's answer. If the request fails, the stored or current ones stay in use.
engine::Task<> AppDataCrossPromo::UpdateContentServers(bool test) {
    ServerProvider::InitializeDatabases(Servers(), "", "", ContentServiceId);
    const std::string stored = PlayerPrefsData::ContentServersJson();
    if (!stored.empty()) {
        try {
            // A stored text that cannot be read is just logged, because the request below can
            // still bring a good one.
            ApplyServers(ReadServers(stored));
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("[CrossPromo] The stored content servers are ignored: ") +
                                 error.what());
        }
    }
    const std::string answer = co_await Request(
        Address(test ? kContentServersSubUrlTest : kContentServersSubUrl), std::nullopt, DM::Server());
    if (answer.empty())
        co_return;
    // Read before anything is stored: an answer that is not an array of texts throws here, reaches
    // the caller and leaves the stored and current servers untouched.
    std::vector<std::string> fresh = ReadServers(answer);
    // Stores the answer as received. Entries left out now are filtered again when the text is next
    // read.
    PlayerPrefsData::SetContentServersJson(answer);
    ApplyServers(std::move(fresh));
}

engine::Task<std::optional<CreativeDataList>> AppDataCrossPromo::SyncDataAndGetCreatives(
    std::string userId, std::optional<AppSchemeData> appSchemeData, std::vector<std::string> apps,
    float firstEcpm, bool test) {
    // The entry supplies the scheme and app id for the form and is needed again to parse the list,
    // so nothing is sent without it.
    if (!appSchemeData)
        throw std::invalid_argument("[CrossPromo] The sync needs this game's entry of the bundle map.");
    const std::string lastAccess =
        std::to_string(Core::Tools::Extensions::Timestamp(engine::DateTime::Now()));
    const std::string geo = co_await Core::Tools::GeoTool::GetCountryCodeAsync();
    const std::string language = Core::Tools::LocaleTool::GetLocale();

    PostParameters form;
    form.Add("userId", userId);
    form.Add("os", std::string("android"));
    form.Add("urlScheme", appSchemeData->UrlScheme);
    form.Add("appId", appSchemeData->AppId);
    // The list travels in one form field as JSON text, for example ["a","b"].
    form.Add("apps", nlohmann::json(apps).dump());
    form.Add("lastAccess", lastAccess);
    form.Add("geo", geo);
    form.Add("language", language);
    form.Add("first_ecpm", FloatText(firstEcpm));
    // A device without an advertising id sends the field empty instead of leaving it out.
    form.Add("idfa", OrvantaIdTool::GetGAID().value_or(std::string()));

    const std::string answer =
        co_await Request(Address(test ? kSyncSubUrlTest : kSyncSubUrl), std::move(form), DM::Server());
    // A failed request gives no list, which the manager takes as a reason to try again later.
    if (answer.empty())
        co_return std::nullopt;
    co_return CreativeDataList::Parse(Decrypt(answer), *appSchemeData);
}

// Returns at once while the report runs on by itself. A failed report is not repeated here;
// onSuccess is the caller's one sign that it arrived, which is how an install stays unsettled
// until the service has answered.
void AppDataCrossPromo::TrackCreative(TrackType type, std::string appId, std::string creativeId,
                                      std::function<void()> onSuccess) {
    const char* subUrl = type == TrackType::Impression ? kMetricsImpressionSubUrl
                         : type == TrackType::Click    ? kMetricsClickSubUrl
                         : type == TrackType::Install  ? kMetricsInstallSubUrl
                                                       : "";
    PostParameters form;
    form.Add("appId", std::move(appId));
    form.Add("creativeId", std::move(creativeId));
    // The closure captures nothing on purpose. It is destroyed when this method returns, while the
    // coroutine may still be waiting; values passed as parameters are kept in the coroutine's own
    // frame.
    auto report = [](std::string address, PostParameters fields,
                     std::function<void()> success) -> engine::Task<> {
        const std::string answer = co_await Request(std::move(address), std::move(fields), DM::Server());
        // An empty answer counts as a failure, so the service has to send some text back for the
        // callback to run.
        if (!answer.empty() && success)
            success();
    };
    report(Address(subUrl), std::move(form), std::move(onSuccess)).Forget();
}

engine::Task<std::optional<AppSchemesData>> AppDataCrossPromo::RequestUrlSchemes(bool test) {
    // Request takes the provider by reference. This one lives in the coroutine's frame and so
    // lasts until the awaited answer is in.
    ServerProvider provider;
    const std::string answer =
        co_await Request(Address(test ? kSchemesSubUrlTest : kSchemesSubUrl), std::nullopt, provider);
    if (answer.empty())
        co_return std::nullopt;
    co_return AppSchemesData::Parse(Decrypt(answer));
}

// Gives the bytes from the cache when the file is there; otherwise orders the download, waits for
// its callback, saves the file and returns the same bytes. The result is empty for a name that is
// not plain and for a failed or empty download.
engine::Task<std::optional<engine::Bytes>> AppDataCrossPromo::GetFileBytesAsync(std::string fileName,
                                                                                std::string ext) {
    if (!IsPlainFileName(fileName)) {
        engine::Log::Warning("[CrossPromo] A creative file name that is not a plain name is not used: " +
                             fileName);
        co_return std::nullopt;
    }
    const std::string path = LocalPath(fileName, ext);
    if (std::filesystem::exists(path))
        co_return co_await DM::Files().LoadBytesAsync(path);

    struct Download {
        bool done = false;
        std::optional<engine::Bytes> bytes;
    };
    // Shared between the callback and this coroutine, so the callback has a valid place to write
    // whichever of them ends last.
    auto download = std::make_shared<Download>();
    // Escaping applies to the request alone; the local path keeps the name as it is. A name "a b"
    // is asked for as "a%20b" and stored as "a b".
    const std::string requestPath = kFilesSubUrl + engine::net::EscapeUrlPercent(fileName);
    ServerRequestParams params(requestPath, ServerPathType::AllHosts, ContentServiceId);
    params.SetTimeout(DownloadTimeoutSeconds);
    DM::OrderTask()
        .GetOrderTaskBuilder<engine::Bytes>(OrderTaskProvider::ServersAll, OrderTaskResultDataType::Bytes,
                                            requestPath, 0)
        .SetServerRequestParams(params)
        .SetCallback([download](const std::optional<engine::Bytes>& bytes) {
            download->bytes = bytes;
            download->done = true;
        })
        .BuildAndOrder();
    // The order may already have been answered inside BuildAndOrder, and then there is nothing to
    // wait for.
    if (!download->done) {
        // Named before it is awaited: a capturing closure inside an awaited expression is destroyed twice by
        // this compiler.
        engine::Task<> ended = engine::WaitUntil([download] { return download->done; });
        co_await ended;
    }
    // An empty body is treated as a failed download and is not saved, since a cached empty file
    // would be taken for the creative from then on.
    if (!download->bytes || download->bytes->empty())
        co_return std::nullopt;
    // Awaited before returning, so that GetLocalFilePath can look for the file right after this
    // call.
    co_await DM::Files().SaveBytesAsync(path, *download->bytes);
    co_return std::move(download->bytes);
}

// Like GetFileBytesAsync but answers with a path, for callers that need a file and not its bytes.
// A cached file is found without being read into memory.
engine::Task<std::optional<std::string>> AppDataCrossPromo::GetLocalFilePath(std::string fileName,
                                                                             std::string ext) {
    // An empty name means the creative has no such file, so it ends here without the warning that
    // other unusable names get.
    if (fileName.empty())
        co_return std::nullopt;
    if (IsPlainFileName(fileName) && IsFileExist(fileName, ext))
        co_return LocalPath(fileName, ext);
    const std::optional<engine::Bytes> bytes = co_await GetFileBytesAsync(fileName, ext);
    // Having the bytes does not prove that they reached the disk, so the file is checked again
    // before its path is given out.
    if (bytes && IsFileExist(fileName, ext))
        co_return LocalPath(fileName, ext);
    co_return std::nullopt;
}

bool AppDataCrossPromo::IsFileExist(const std::string& fileName, const std::string& ext) {
    if (!IsPlainFileName(fileName))
        return false;
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as
    // missing, and so does a folder of that name.
    return std::filesystem::is_regular_file(LocalPath(fileName, ext), error);
}

}  // namespace Orvanta::CrossPromo
