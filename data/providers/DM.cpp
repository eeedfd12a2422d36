/*
 * Holds the current App's providers and order queue in one state object that the App creates on
 * first use, and hands them out through static accessors. Initialize fills that state in
 * dependency order; until then the accessors that return references throw, while LoadProvider,
 * SaveProvider and FindOrderTask give null. The streaming copies check that their providers exist,
 * then leave the download to a shared helper; the callback form gets the downloaded body back here
 * and saves it through the file provider.
 */
#include "data/providers/DM.h"

#include "engine/io/Paths.h"

#include "data/order/OrderTask.h"
#include "data/providers/ResourcesProvider.h"
#include "data/providers/ServerProvider.h"
#include "data/providers/StreamingAssetsProvider.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/loop/App.h"

namespace Orvanta::Core::DataManager {

namespace {

struct DataManagerState;
// The state of the current App's data manager while it lives; destructors that run while the App ends look
// here rather than create a state again.
DataManagerState* liveState = nullptr;

struct DataManagerState {
    DataManagerState() { liveState = this; }
    ~DataManagerState() {
        // Clears the pointer only when it still names this state, so the end of an older state
        // cannot hide a newer one.
        if (liveState == this)
            liveState = nullptr;
    }
    DataManagerState(const DataManagerState&) = delete;
    DataManagerState& operator=(const DataManagerState&) = delete;

    std::shared_ptr<Provider::FileProvider> files;
    std::shared_ptr<Provider::ResourcesProvider> resources;
    std::shared_ptr<Provider::ServerProvider> server;
    std::shared_ptr<Provider::StreamingAssetsProvider> streaming;
    std::shared_ptr<DataManager::OrderTask> orderTask;
};

DataManagerState& State() {
    return engine::App::Current().Local<DataManagerState>();
}

// Turns a missing member into an error naming it. The reference shares no ownership, so it must
// not be kept across a later Initialize, which replaces the member.
template <class T>
T& Require(const std::shared_ptr<T>& member, const char* name) {
    if (!member)
        throw engine::InvalidOperationError(std::string("DM has no ") + name +
                                            ": DM::Initialize sets it up.");
    return *member;
}

}  // namespace

std::string DM::PersistentPath() {
    return engine::App::Current().PersistentDataPath();
}

void DM::Initialize() {
    DataManagerState& state = State();
    state.files = std::make_shared<Provider::FileProvider>();
    // Walks the data root with its inner folders; a root that does not exist yet, as on a first
    // start, is skipped.
    Provider::FileProvider::RemoveLeftovers(engine::io::PathJoin(PersistentPath(), MAIN_FOLDER));
    state.resources = std::make_shared<Provider::ResourcesProvider>();
    state.server = std::make_shared<Provider::ServerProvider>();
    // Its configuration loads through the resources provider, which must be in place first.
    state.streaming = std::make_shared<Provider::StreamingAssetsProvider>(state.files, state.server);
    state.orderTask = std::make_shared<DataManager::OrderTask>();
}

void DM::InitFolder(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        engine::io::CreateFolder(folder);
}

Provider::FileProvider& DM::Files() {
    return Require(State().files, "file provider");
}

Provider::ResourcesProvider& DM::Resources() {
    return Require(State().resources, "resources provider");
}

Provider::ServerProvider& DM::Server() {
    return Require(State().server, "server provider");
}

Provider::StreamingAssetsProvider& DM::Streaming() {
    return Require(State().streaming, "streaming-assets provider");
}

DataManager::OrderTask& DM::OrderTask() {
    return Require(State().orderTask, "order queue");
}

// Also null when an earlier accessor call created the state but Initialize has not filled it.
DataManager::OrderTask* DM::FindOrderTask() {
    return liveState ? liveState->orderTask.get() : nullptr;
}

// Hands out shared ownership, so a provider taken here outlives a second Initialize for as long as
// the caller holds it.
std::shared_ptr<Provider::ILoadSerializeProvider> DM::LoadProvider(OrderTaskProvider provider) {
    switch (provider) {
        case OrderTaskProvider::Files:
            return State().files;
        case OrderTaskProvider::Resources:
            return State().resources;
        case OrderTaskProvider::StreamingAssets:
            return State().streaming;
        case OrderTaskProvider::Server:
        case OrderTaskProvider::ServersAll:
            return State().server;
    }
    return nullptr;
}

std::shared_ptr<Provider::ISaveSerializeProvider> DM::SaveProvider() {
    return State().files;
}

engine::Task<std::optional<Provider::Bytes>> DM::CopyFileFromStreamingAsync(std::string from, std::string to,
                                                                            bool replace) {
    // This is no coroutine itself, so a missing provider throws from the call and not through the
    // returned task.
    return Provider::CopyFileFromStreamingAsync(Streaming(), Files(), std::move(from), std::move(to),
                                                replace);
}

void DM::CopyFileFromStreaming(std::string from, std::string to, bool replace,
                               std::function<void(bool)> endCallback,
                               Provider::LoadCallback<Provider::Bytes> onLoaded) {
    Files();  // throws before anything starts when there is no file provider
    std::function<void()> failed = CopyFailed(endCallback, onLoaded);
    // The target path is copied here because the original is moved into the routine below.
    // onLoaded runs before the save starts, so it can get the bytes even when endCallback later
    // reports false.
    auto store = [to, endCallback, onLoaded](std::string body) {
        Provider::Bytes bytes(body.begin(), body.end());
        if (onLoaded)
            onLoaded(bytes);
        // The file provider is looked up again when the download ends, so the save uses the one in
        // place at that moment.
        Files().SaveBytesAsync(to, std::move(bytes), endCallback);
    };
    Tools::CoroutineManager::StartCoroutineStatic(Provider::CopyFromStreamingRoutine(
        std::move(from), std::move(to), replace, endCallback, std::move(store), std::move(failed)));
}

}  // namespace Orvanta::Core::DataManager
