#include "data/providers/DM.h"

#include "data/order/OrderTask.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/loop/App.h"

namespace Orvanta::Core::DataManager {

namespace {

struct DataManagerState {
    std::shared_ptr<Provider::FileProvider> files;
    // Missing until the providers of packaged resources, content servers and streaming assets are set up.
    std::shared_ptr<Provider::ResourcesProvider> resources;
    std::shared_ptr<Provider::ServerProvider> server;
    std::shared_ptr<Provider::StreamingAssetsProvider> streaming;
    std::shared_ptr<DataManager::OrderTask> orderTask;
};

DataManagerState& State() {
    return engine::App::Current().Local<DataManagerState>();
}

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

std::shared_ptr<Provider::ILoadSerializeProvider> DM::LoadProvider(OrderTaskProvider provider) {
    switch (provider) {
        case OrderTaskProvider::Files:
            return State().files;
        default:
            return nullptr;
    }
}

std::shared_ptr<Provider::ISaveSerializeProvider> DM::SaveProvider() {
    return State().files;
}

void DM::CopyFileFromStreaming(std::string from, std::string to, bool replace,
                               std::function<void(bool)> endCallback,
                               Provider::LoadCallback<Provider::Bytes> onLoaded) {
    Files();  // throws before anything starts when there is no file provider
    std::function<void()> failed = CopyFailed(endCallback, onLoaded);
    auto store = [to, endCallback, onLoaded](std::string body) {
        Provider::Bytes bytes(body.begin(), body.end());
        if (onLoaded)
            onLoaded(bytes);
        Files().SaveBytesAsync(to, std::move(bytes), endCallback);
    };
    Tools::CoroutineManager::StartCoroutineStatic(Provider::CopyFromStreamingRoutine(
        std::move(from), std::move(to), replace, endCallback, std::move(store), std::move(failed)));
}

}  // namespace Orvanta::Core::DataManager
