/*
 * Finds assets by path in two stages and keeps what it loads. EntriesAt and EntriesUnder turn a
 * path or folder into candidate entries, from registered templates and from file names, without
 * opening a file; LoadEntry then turns an entry into an object through MakeAsset and caches it.
 * All of this shares one ResourcesState held by the current App, so registrations, listings and
 * loaded objects belong to that App. SetRoot must come before a lookup that wants files, while a
 * lookup of templates alone works without it.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

using detail::AssetEntry;
using detail::AssetKinds;

constexpr std::string_view kDataExtension = ".asset";
constexpr std::string_view kTypeKey = "$type";

struct ResourcesState {
    std::string root;
    // The transparent std::less<> lets EntriesAt look up a string_view without building a string.
    std::map<std::string, Resources::TemplateMaker, std::less<>> templates;
    std::unordered_map<std::string, std::function<std::shared_ptr<DataAsset>(std::string_view)>> assetTypes;
    std::unordered_map<std::string, std::shared_ptr<Object>> loaded;
    // Cache keys of the loads now in progress, which LoadEntry uses to detect an asset that loads
    // itself.
    std::unordered_set<std::string> loading;
    // The files of each folder looked into, listed once: the packaged resources do not change while the
    // game runs.
    std::unordered_map<std::string, std::vector<std::filesystem::path>> folderFiles;
};

ResourcesState& State() {
    return App::Current().Local<ResourcesState>();
}

std::string_view LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string JoinRelative(std::string_view folder, std::string_view name) {
    return folder.empty() ? std::string(name) : std::string(folder) + "/" + std::string(name);
}

bool Wanted(AssetEntry::Kind kind, const AssetKinds& kinds) {
    switch (kind) {
        case AssetEntry::Kind::Template:
            return kinds.templates;
        case AssetEntry::Kind::Data:
            return kinds.data;
        case AssetEntry::Kind::Text:
            return kinds.text;
    }
    return false;
}

// The kind of a file of the folder; hidden files are no assets.
std::optional<AssetEntry::Kind> FileKind(const std::filesystem::path& file) {
    if (file.filename().string().starts_with('.'))
        return std::nullopt;
    // Anything but ".asset" counts as text, even a file with no extension.
    return file.extension() == kDataExtension ? AssetEntry::Kind::Data : AssetEntry::Kind::Text;
}

// An empty path passes, since it means the whole folder to EntriesUnder; EntriesAt rejects it
// beforehand.
bool CheckPath(std::string_view path) {
    if (detail::StaysInsideFolder(path))
        return true;
    Log::Warning("Resources: the path \"" + std::string(path) + "\" leaves the packaged-resources folder.");
    return false;
}

// The two folder arguments descend together: one is opened on disk, the other builds the entry's
// path. From "levels", a file "a.txt" in the child "hard" becomes "levels/hard/a.txt". A missing
// folder adds nothing. The disk is listed on each call, without the listings FilesIn keeps.
void CollectFiles(const std::string& folder, const std::string& relativeFolder, const AssetKinds& kinds,
                  std::vector<AssetEntry>& entries) {
    if (!io::FolderExists(folder))
        return;
    for (const std::filesystem::path file : io::ListFiles(folder))
        if (auto kind = FileKind(file); kind && Wanted(*kind, kinds))
            entries.push_back({*kind, JoinRelative(relativeFolder, file.filename().string())});
    for (const std::filesystem::path child : io::ListFolders(folder))
        if (!child.filename().string().starts_with('.'))
            CollectFiles(child.string(), JoinRelative(relativeFolder, child.filename().string()), kinds,
                         entries);
}

// The files of a folder below the root, listed on the first look.
const std::vector<std::filesystem::path>& FilesIn(const std::string& relativeFolder) {
    ResourcesState& state = State();
    auto found = state.folderFiles.find(relativeFolder);
    if (found == state.folderFiles.end()) {
        std::string folder = io::PathJoin(Resources::Root(), relativeFolder);
        std::vector<std::filesystem::path> files;
        if (io::FolderExists(folder))
            for (std::string& file : io::ListFiles(folder))
                files.emplace_back(std::move(file));
        // A missing folder is remembered as an empty listing. Rehashing an unordered_map leaves
        // references to its elements valid, so the returned one holds until SetRoot clears the
        // map.
        found = state.folderFiles.emplace(relativeFolder, std::move(files)).first;
    }
    return found->second;
}

// The prefix keeps a template "a" apart from a file named "a" without extension, which would
// otherwise share one cache slot.
std::string CacheKey(const AssetEntry& entry) {
    return (entry.kind == AssetEntry::Kind::Template ? "template:" : "file:") + entry.path;
}

std::shared_ptr<Object> MakeDataAsset(const AssetEntry& entry, ResourcesState& state) {
    std::string text = io::ReadAllText(io::PathJoin(Resources::Root(), entry.path));
    json::Document document = json::Parse(text);
    // A document that is not an object takes the same error path as one with no type.
    auto type = document.is_object() ? document.find(kTypeKey) : document.end();
    if (type == document.end() || !type->is_string())
        throw ResourceError("the data asset has no \"$type\" text naming its type");
    auto loader = state.assetTypes.find(type->get<std::string>());
    if (loader == state.assetTypes.end())
        throw ResourceError("no loader is registered for the asset type \"" + type->get<std::string>() +
                            "\"");
    auto load = loader->second;  // a loader may register types while it runs
    std::shared_ptr<DataAsset> asset = load(text);
    if (!asset)
        throw ResourceError("the loader of \"" + type->get<std::string>() + "\" gave no asset");
    // Set after the loader has run, so the file's name replaces one the loader gave:
    // "levels/a.asset" is named "a".
    asset->SetName(std::filesystem::path(entry.path).stem().string());
    return asset;
}

std::shared_ptr<Object> MakeAsset(const AssetEntry& entry, ResourcesState& state) {
    switch (entry.kind) {
        case AssetEntry::Kind::Template: {
            // The lookup needs no check: template entries are built from keys of this map, and
            // nothing erases from it.
            auto make = state.templates.find(entry.path)->second;
            std::shared_ptr<GameObject> root = make();
            if (!root || !root->IsTemplate())
                throw ResourceError("the template \"" + entry.path + "\" was made as no template object");
            return root;
        }
        case AssetEntry::Kind::Data:
            return MakeDataAsset(entry, state);
        case AssetEntry::Kind::Text:
            return std::make_shared<TextAsset>(std::filesystem::path(entry.path).stem().string(),
                                               io::ReadAllBytes(io::PathJoin(Resources::Root(), entry.path)));
    }
    return nullptr;
}

}  // namespace

void Resources::SetRoot(std::string folder) {
    ResourcesState& state = State();
    state.root = std::move(folder);
    // Listings are keyed by folder relative to the root, so those of the old root would answer for
    // the new one.
    state.folderFiles.clear();
}

const std::string& Resources::Root() {
    const std::string& root = State().root;
    if (root.empty())
        throw InvalidOperationError("The packaged-resources folder is not set.");
    return root;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // Taken before path is moved away below; "windows/Main" gives the name "Main".
    std::string name(LastPart(path));
    RegisterTemplateMaker(std::move(path), [name = std::move(name), builder = std::move(builder)] {
        auto root = GameObject::CreateTemplate(name);
        builder(*root);
        return root;
    });
}

void Resources::RegisterTemplateMaker(std::string path, TemplateMaker maker) {
    if (path.empty() || !detail::StaysInsideFolder(path))
        throw ArgumentError("RegisterTemplate: \"" + path + "\" is no path inside the packaged resources.");
    auto& templates = State().templates;
    if (templates.contains(path))
        throw ArgumentError("RegisterTemplate: \"" + path + "\" has a template already.");
    templates.emplace(std::move(path), std::move(maker));
}

void Resources::AddAssetType(std::string typeName, AnyAssetLoader loader) {
    auto& types = State().assetTypes;
    if (types.contains(typeName))
        throw ArgumentError("RegisterAssetType: \"" + typeName + "\" is registered already.");
    types.emplace(std::move(typeName), std::move(loader));
}

std::vector<AssetEntry> Resources::EntriesAt(std::string_view path, AssetKinds kinds) {
    std::vector<AssetEntry> entries;
    if (path.empty() || !CheckPath(path))
        return entries;
    if (kinds.templates && State().templates.contains(path))
        entries.push_back({AssetEntry::Kind::Template, std::string(path)});
    // Leaving here keeps Root from being called, so template lookups do not throw when no folder
    // is set.
    if (!kinds.data && !kinds.text)
        return entries;
    // "levels/level_1" splits into "levels/" and "level_1". The folder part keeps its slash, so
    // appending a file name gives the entry path "levels/level_1.txt". The stem drops the last
    // extension only, so "a.b.txt" is found as "a.b".
    std::string_view name = LastPart(path);
    std::string_view relativeFolder = path.substr(0, path.size() - name.size());
    for (const std::filesystem::path& file : FilesIn(std::string(relativeFolder)))
        if (auto kind = FileKind(file); kind && Wanted(*kind, kinds) && file.stem() == name)
            entries.push_back({*kind, std::string(relativeFolder) + file.filename().string()});
    return entries;
}

std::vector<AssetEntry> Resources::EntriesUnder(std::string_view folder, AssetKinds kinds) {
    std::vector<AssetEntry> entries;
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    if (!CheckPath(folder))
        return entries;
    // The closing slash keeps "levels2/a" out of "levels"; the empty prefix matches every
    // template.
    std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    if (kinds.templates)
        for (const auto& [path, builder] : State().templates)
            if (path.starts_with(prefix))
                entries.push_back({AssetEntry::Kind::Template, path});
    if (kinds.data || kinds.text)
        CollectFiles(io::PathJoin(Root(), folder), std::string(folder), kinds, entries);
    // Stable, so a template stays ahead of a file with an equal path.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; });
    return entries;
}

// Loads may nest, as a loader or template maker can load other assets. An object enters the cache
// only once complete, and a failed load is not cached, so the next request tries again.
std::shared_ptr<Object> Resources::LoadEntry(const AssetEntry& entry) {
    ResourcesState& state = State();
    std::string key = CacheKey(entry);
    if (auto found = state.loaded.find(key); found != state.loaded.end())
        return found->second;
    // If a loads b and b loads a, the second request for a finds its key here and throws. The
    // throw lies outside the try block, so the key stays until the outer load of a removes it.
    if (!state.loading.insert(key).second)
        throw ResourceError("The resource \"" + entry.path + "\" refers to itself.");
    std::shared_ptr<Object> asset;
    try {
        asset = MakeAsset(entry, state);
    } catch (const std::exception& error) {
        state.loading.erase(key);
        // Each nesting level wraps the message again, so the final text names the chain of
        // resources from the outermost to the one that failed.
        throw ResourceError("Cannot load the resource \"" + entry.path + "\": " + error.what());
    }
    state.loading.erase(key);
    state.loaded.emplace(std::move(key), asset);
    return asset;
}

// The work passed by LoadAsync shares ownership of its request, so the load completes even if the
// caller drops the request.
void Resources::RunNextFrame(std::function<void()> work) {
    App::Current().AddLoopItem(LoopPhase::EarlyUpdate, [work = std::move(work)] {
        work();
        return false;
    });
}

}  // namespace engine
