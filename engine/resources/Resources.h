#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/TextAsset.h"

namespace engine {

namespace detail {

// One asset of the packaged resources, before it is loaded.
struct AssetEntry {
    enum class Kind { Template, Data, Text };
    Kind kind;
    // The template's path, or the file's path relative to the folder, with its extension.
    std::string path;
};

// The kinds of asset among which a load of T looks.
struct AssetKinds {
    bool templates;
    bool data;
    bool text;
};

template <class T>
constexpr AssetKinds KindsFor() {
    if constexpr (!std::is_base_of_v<Object, T>)
        return {true, true, true};  // an interface, which any kind may implement
    else
        return {std::is_base_of_v<T, GameObject> || std::is_base_of_v<Component, T>,
                std::is_base_of_v<T, DataAsset> || std::is_base_of_v<DataAsset, T>,
                std::is_base_of_v<T, TextAsset>};
}

// The asset as a T; for a component type, that component of a template.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Object>& asset) {
    if constexpr (std::is_base_of_v<Component, T>) {
        auto* root = dynamic_cast<GameObject*>(asset.get());
        T* component = root ? root->GetComponent<T>() : nullptr;
        return component ? std::shared_ptr<T>(asset, component) : nullptr;
    } else {
        return std::dynamic_pointer_cast<T>(asset);
    }
}

}  // namespace detail

// The packaged resources: assets the game ships in one folder (resources/), found by their path relative to
// it, with forward slashes and without extension ("WindowsManager", "levels/level_1"). The program sets the
// folder; its state lives in the current App. Main thread only.
//
// An asset at a path is one of:
// - a template (prefab): registered by game code with a builder, made on first load (a component type loads
//   the template's component);
// - a data asset: a file "<path>.asset" holding a JSON object whose "$type" names a registered asset type,
// read
//   by that type's loader;
// - a text asset: any other file "<path>.<ext>", as raw bytes and decoded text.
// Loaded assets are kept, so every load of a path gives the same object. A typed load gives the first asset
// at the path that is a T (templates first, then files in name order), or nothing. A path that leaves the
// folder finds nothing and is logged.
class Resources {
  public:
    using TemplateBuilder = std::function<void(GameObject& root)>;
    using TemplateMaker = std::function<std::shared_ptr<GameObject>()>;
    template <class T>
    using AssetLoader = std::function<std::shared_ptr<T>(std::string_view text)>;

    static void SetRoot(std::string folder);
    // The folder; throws InvalidOperationError when it is not set.
    static const std::string& Root();

    // The builder fills a new template object named after the path's last part. Throws ArgumentError when the
    // path has a template already.
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    // A template that game code makes whole, root and all (a window built in code under its own name). Throws
    // ArgumentError as RegisterTemplate does; loading it throws ResourceError when the maker gives no
    // template object.
    static void RegisterTemplateMaker(std::string path, TemplateMaker maker);

    // The loader of data assets whose "$type" is typeName: it makes the asset from the file's text.
    template <class T>
    static void RegisterAssetType(std::string typeName, AssetLoader<T> loader) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from DataAsset");
        AddAssetType(std::move(typeName),
                     [loader = std::move(loader)](std::string_view text) -> std::shared_ptr<DataAsset> {
                         return loader(text);
                     });
    }
    // A data asset type that is a JSON record (engine/json): the file's members overwrite the record's
    // defaults.
    template <json::Record T>
    static void RegisterAssetType(std::string typeName) {
        RegisterAssetType<T>(std::move(typeName), [](std::string_view text) {
            return std::make_shared<T>(json::FromJson<T>(text));
        });
    }

    // The asset at the path that is a T, or empty. Throws ResourceError when the asset cannot be loaded.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        for (const auto& entry : EntriesAt(path, detail::KindsFor<T>()))
            if (auto asset = detail::AssetAs<T>(LoadEntry(entry)))
                return asset;
        return nullptr;
    }

    // Every asset in the folder and its sub-folders that is a T, ordered by path ("" is the whole folder).
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& entry : EntriesUnder(folder, detail::KindsFor<T>()))
            if (auto asset = detail::AssetAs<T>(LoadEntry(entry)))
                assets.push_back(std::move(asset));
        return assets;
    }

    // Loads the asset at the next frame; the request is done from then on.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        RunNextFrame(
            [request, path = std::string(path)] { request->Complete([&path] { return Load<T>(path); }); });
        return request;
    }

  private:
    using AnyAssetLoader = std::function<std::shared_ptr<DataAsset>(std::string_view text)>;

    static void AddAssetType(std::string typeName, AnyAssetLoader loader);
    static std::vector<detail::AssetEntry> EntriesAt(std::string_view path, detail::AssetKinds kinds);
    static std::vector<detail::AssetEntry> EntriesUnder(std::string_view folder, detail::AssetKinds kinds);
    static std::shared_ptr<Object> LoadEntry(const detail::AssetEntry& entry);
    static void RunNextFrame(std::function<void()> work);
};

}  // namespace engine
