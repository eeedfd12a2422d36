/*
 * Turns packaged text assets into text, bytes and decoded values. The awaitable loads go through
 * LoadEngineObjectAsync; the callback loads go through LoadTextAsset, whose routine hands the
 * asset to a lambda that converts it, decodes it where needed and calls back. The two forms treat
 * bad content differently: awaitable JSON throws, while the other decoding loads here give the
 * empty value.
 */
#include "data/providers/ResourcesProvider.h"

#include <exception>
#include <utility>

#include "engine/errors/Errors.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

using engine::Task;
using engine::TextAsset;

// A null asset gives nothing but an asset without content gives an empty string, so callers can
// tell a missing resource from an empty one.
std::optional<std::string> TextOf(const std::shared_ptr<TextAsset>& asset) {
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

std::optional<Bytes> BytesOf(const std::shared_ptr<TextAsset>& asset) {
    return asset ? std::optional(asset->Bytes()) : std::nullopt;
}

// What the JSON serializer says of a missing text.
[[noreturn]] void ThrowNoText(const std::string& path) {
    throw engine::ArgumentError("ResourcesProvider: no text asset at \"" + path + "\" to read as JSON");
}

}  // namespace

std::optional<std::string> ResourcesProvider::LoadString(const std::string& path) const {
    return TextOf(LoadEngineObject<TextAsset>(path));
}

std::optional<Bytes> ResourcesProvider::LoadBytes(const std::string& path) const {
    return BytesOf(LoadEngineObject<TextAsset>(path));
}

Task<std::optional<std::string>> ResourcesProvider::LoadStringAsync(std::string path) {
    co_return TextOf(co_await LoadEngineObjectAsync<TextAsset>(std::move(path)));
}

Task<std::optional<Bytes>> ResourcesProvider::LoadBytesAsync(std::string path) {
    co_return BytesOf(co_await LoadEngineObjectAsync<TextAsset>(std::move(path)));
}

void ResourcesProvider::LoadTextAsset(std::string path, AssetCallback<TextAsset> onLoaded) {
    // Path and callback are moved into the routine, which takes them by value, so they live as
    // long as the request is pending.
    Tools::CoroutineManager::StartCoroutineStatic(
        LoaderCoroutine<TextAsset>(std::move(path), std::move(onLoaded)));
}

void ResourcesProvider::LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) {
    // This lambda is never empty, so the routine calls it each time and onLoaded has to be tested
    // here; calling an empty std::function throws.
    LoadTextAsset(std::move(path), [onLoaded = std::move(onLoaded)](std::shared_ptr<TextAsset> asset) {
        if (onLoaded)
            onLoaded(TextOf(asset));
    });
}

void ResourcesProvider::LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) {
    LoadTextAsset(std::move(path), [onLoaded = std::move(onLoaded)](std::shared_ptr<TextAsset> asset) {
        if (onLoaded)
            onLoaded(BytesOf(asset));
    });
}

Task<LoadedValue> ResourcesProvider::LoadBinaryValueAsync(std::string path, StreamDecoder decode) {
    if (path.empty())
        co_return nullptr;
    std::optional<Bytes> bytes = co_await LoadBytesAsync(std::move(path));
    co_return DecodeBytesOrNothing(decode, bytes);
}

void ResourcesProvider::LoadBinaryValueAsync(std::string path, StreamDecoder decode,
                                             std::function<void(LoadedValue)> onLoaded) {
    LoadTextAsset(std::move(path), [decode = std::move(decode),
                                    onLoaded = std::move(onLoaded)](std::shared_ptr<TextAsset> asset) {
        LoadedValue value = DecodeBytesOrNothing(decode, BytesOf(asset));
        if (onLoaded)
            onLoaded(std::move(value));
    });
}

Task<LoadedValue> ResourcesProvider::LoadJsonValueAsync(std::string path, TextDecoder decode) {
    // Without this test an empty path would yield no text below and throw instead of completing
    // with the empty value.
    if (path.empty())
        co_return nullptr;
    // The path is copied, not moved, because ThrowNoText still needs it for its message.
    std::optional<std::string> text = co_await LoadStringAsync(path);
    if (!text)
        ThrowNoText(path);
    co_return decode(*text);
}

void ResourcesProvider::LoadJsonValueAsync(std::string path, TextDecoder decode,
                                           std::function<void(LoadedValue)> onLoaded) {
    LoadTextAsset(std::move(path), [decode = std::move(decode),
                                    onLoaded = std::move(onLoaded)](std::shared_ptr<TextAsset> asset) {
        if (onLoaded)
            onLoaded(DecodeTextOrNothing(decode, TextOf(asset)));
    });
}

Task<LoadedValue> ResourcesProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path) {
    if (path.empty())
        co_return nullptr;
    std::optional<Bytes> bytes = co_await LoadBytesAsync(std::move(path));
    co_return DecodeMessageOrNothing(parse, bytes);
}

void ResourcesProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                               std::function<void(LoadedValue)> onLoaded) {
    LoadTextAsset(std::move(path), [parse = std::move(parse),
                                    onLoaded = std::move(onLoaded)](std::shared_ptr<TextAsset> asset) {
        LoadedValue message;
        // The length is not tested, so zero bytes are parsed too and give, for a StringValue, a
        // message with the value "". The message stays null when the asset is missing or parsing
        // throws.
        if (asset) {
            try {
                message = DecodeMessage(parse, asset->Bytes());
            } catch (const std::exception&) {
            }
        }
        // Called outside the try block, so an exception thrown by the callback itself is not
        // swallowed.
        if (onLoaded)
            onLoaded(std::move(message));
    });
}

}  // namespace Orvanta::Core::DataManager::Provider
