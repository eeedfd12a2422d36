#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/providers/FileProvider.h"
#include "data/providers/LoadProviderInterfaces.h"
#include "data/providers/ServerProvider.h"
#include "data/providers/StreamingConfig.h"

namespace Orvanta::Core::DataManager::Provider {

// Reads the files shipped in the streaming-assets folder by their addresses
// (engine::StreamingAssets::FileUrl), through the server provider's requests, the same way on every platform;
// it never opens a file itself. Paths go to the server provider unchanged, as Clear requests of the "Default
// Service". It adds the conversions to binary content and Protocol Buffers messages, and answers which files
// are shipped from the configuration asset "StreamingConfig" of the packaged resources, loaded in the
// background from its construction on (DM::Resources() must exist by then). Saves nothing; main thread only.
//
// Failures: text is the empty text, bytes are nothing (a file of length 0 counts as failed), binary content
// and messages are nothing. The awaitable forms also give nothing for content that cannot be read. The
// callback binary load reads on a worker thread; content it cannot read is an error of its handler (reported
// as unobserved) and onLoaded is not called. The callback message load logs content that does not parse and
// calls back with nothing.
class StreamingAssetsProvider final : public ILoadStringSerializeProvider,
                                      public ILoadBytesSerializeProvider,
                                      public ILoadBinarySerializeProvider,
                                      public ILoadJsonSerializeProvider,
                                      public ILoadProtobufSerializeProvider {
  public:
    static constexpr const char* STREAMING_CONFIG_PATH = "StreamingConfig";

    StreamingAssetsProvider(std::shared_ptr<FileProvider> fileProvider,
                            std::shared_ptr<ServerProvider> serverProvider);

    engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) override;
    void LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) override;
    engine::Task<std::optional<Bytes>> LoadBytesAsync(std::string path) override;
    void LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) override;

    // False for every file until the configuration has loaded, and for good when there is none. See
    // StreamingConfig::IsFileExits.
    bool IsFileExist(const std::string& filePath, bool isFullPath) const;

  protected:
    engine::Task<LoadedValue> LoadBinaryValueAsync(std::string path, StreamDecoder decode) override;
    void LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                              std::function<void(LoadedValue)> onLoaded) override;
    engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) override;
    void LoadJsonValueAsync(std::string path, TextDecoder decode,
                            std::function<void(LoadedValue)> onLoaded) override;
    engine::Task<LoadedValue> LoadProtobufValueAsync(MessageDecoder parse, std::string path) override;
    void LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                std::function<void(LoadedValue)> onLoaded) override;

  private:
    // Filled by the background load; shared with it, so a provider that goes first leaves it nothing to
    // reach.
    struct ConfigSlot {
        std::shared_ptr<StreamingConfig> config;
    };

    static engine::Task<> LoadStreamingConfigAsync(std::shared_ptr<ConfigSlot> slot);

    std::shared_ptr<ConfigSlot> _streamingConfig = std::make_shared<ConfigSlot>();
    // Kept as the data manager hands it over; no load uses it.
    std::shared_ptr<FileProvider> _fileProvider;
    std::shared_ptr<ServerProvider> _serverProvider;
};

}  // namespace Orvanta::Core::DataManager::Provider
