/*
 * Turns theme and level keys into server paths, cache files and texture keys, and moves picture
 * bytes between the server, the cache folders and the textures manager. Initialize has to run
 * before a cache path is built, because both picture folders are empty until then. Downloads all
 * go through LoadServerBytes, which wraps an order with a callback in a task that can be awaited.
 * Textures share one set of keys: a fact picture uses its level key as text, a theme picture its
 * icon name and the tutorial picture its file name.
 */
#include "services/providers/AssetsDataProvider.h"

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "data/providers/ServerRequestParams.h"
#include "engine/io/Paths.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "gametools/GameConstants.h"
#include "gametools/RemoteConfigHelper.h"
#include "gametools/ThemesIconNamesHelper.h"
#include "services/providers/ContentPaths.h"
#include "services/providers/LanguageName.h"
#include "services/textures/TexturesManager.h"
#include "ui/localization/AppLocalization.h"
#include "ui/screen/Screen.h"

namespace Client::DataManger::AppDataProvider {

namespace {

using Client::Managers::TexturesManager;
using engine::io::Bytes;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::OrderTaskProvider;
using Orvanta::Core::DataManager::OrderTaskResultDataType;
using Orvanta::Core::DataManager::Provider::ServerPathType;
using Orvanta::Core::DataManager::Provider::ServerProvider;
using Orvanta::Core::DataManager::Provider::ServerRequestParams;

constexpr const char* kCacheFileExtension = ".icon";

}  // namespace

// The host is joined to both templates once; the numbered places stay open until a path is asked
// for, as in "db/factV2/{0}/{1}/{2}". The cache root is read here too, so DM must know its
// persistent path before this object is built.
AssetsDataProvider::AssetsDataProvider()
    : _cachePath(engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache")),
      _serverThemeIconByIdPathTemplate(JoinPath({HOST, SERVER_THEME_ICON_BY_ID_PATH_TEMPLATE})),
      _serverFactIconPathTemplate(JoinPath({HOST, SERVER_FACT_IMAGE_PATH_TEMPLATE})) {}

std::string AssetsDataProvider::FactImageType() {
    return Orvanta::UI::Screen::IsTablet() ? "fact_tab_img" : "fact_img";
}

// The fact folder is shared by all languages and is set only here; the theme folder depends on the
// language and can be changed later on its own.
void AssetsDataProvider::Initialize(Language language) {
    _factIconsFolder = engine::io::PathJoin(_cachePath, FACTS_FOLDER);
    InitThemesFolderIfRequired(language);
    DM::InitFolder({_factIconsFolder});
}

// Only the folder in use changes. Files of the former language stay on disk and are found again
// after switching back.
void AssetsDataProvider::InitThemesFolderIfRequired(Language language) {
    _themeIconsFolder = engine::io::PathJoin(_cachePath, LanguageName(language), THEMES_ICONS_FOLDER);
    DM::InitFolder({_themeIconsFolder});
}

std::string AssetsDataProvider::ThemeImagePath(const std::string& iconName) const {
    return engine::io::PathJoin(_themeIconsFolder, iconName + kCacheFileExtension);
}

std::string AssetsDataProvider::FactImagePath(std::int64_t levelKey) const {
    return engine::io::PathJoin(_factIconsFolder, std::to_string(levelKey) + kCacheFileExtension);
}

engine::Task<AssetsDataProvider::TexturePtr> AssetsDataProvider::LoadCachedThemeIconAsync(std::string name) {
    std::optional<Bytes> bytes = co_await LoadLocalImageBytes(ThemeImagePath(name));
    // A missing or empty file ends here with null, and the textures manager is not asked.
    if (!bytes || bytes->empty())
        co_return nullptr;
    co_return co_await CreateTextureFromBytes(std::move(name), std::move(bytes));
}

// Missing bytes are passed on as they are and come back as a null texture, which the fact picture
// loaders rely on instead of checking the bytes themselves.
engine::Task<AssetsDataProvider::TexturePtr> AssetsDataProvider::CreateTextureFromBytes(
    std::string key, std::optional<Bytes> bytes) {
    return TexturesManager::LoadTextureAsync(std::move(key), std::move(bytes),
                                             engine::render::FilterMode::Point);
}

engine::Task<std::optional<Bytes>> AssetsDataProvider::LoadLocalImageBytes(std::string path) {
    return DM::Files().LoadBytesAsync(std::move(path));
}

// The path decides what is fetched, while the icon type and theme key decide the file name.
// Nothing compares them, so the caller must build the path from the same type and key.
engine::Task<bool> AssetsDataProvider::LoadThemeImageFromServerAsyncWithRetryPolicyAndSave(
    std::string path, Scripts::Data::IconType imageType, std::int64_t themeId) {
    std::optional<Bytes> bytes = co_await LoadServerImageBytesWithRetryPolicy(std::move(path));
    std::string file = ThemeImagePath(Tools::ThemesIconNamesHelper::GetIconName(themeId, imageType));
    // A download without bytes is passed on as an empty array, for which the save answers false
    // and leaves no file.
    co_return co_await DM::Files().SaveBytesAsync(std::move(file), bytes.value_or(Bytes{}));
}

engine::Task<AssetsDataProvider::TexturePtr> AssetsDataProvider::LoadFactImageFromServerAsync(
    std::int64_t levelKey, ControlPtr serverRequestControl) {
    std::optional<Bytes> bytes =
        co_await LoadServerImageBytes(GetPathForFactImage(levelKey), serverRequestControl);
    const std::string key = std::to_string(levelKey);
    // Checked after the download rather than before it, since another load may have put a texture
    // under this key during the wait. Callers then share that one texture.
    if (TexturePtr kept = TexturesManager::GetTexture(key, false))
        co_return kept;
    // The bytes are copied into this call, not moved, because the write below still needs them.
    TexturePtr texture = co_await CreateTextureFromBytes(key, bytes);
    // A null texture skips the write, so bytes that gave no picture do not reach the cache. The
    // caller gets the texture without waiting for the file, which may appear some frames later.
    if (texture)
        DM::Files().SaveBytesAsync(FactImagePath(levelKey), std::move(*bytes)).Forget();
    co_return texture;
}

engine::Task<AssetsDataProvider::TexturePtr> AssetsDataProvider::LoadFactImageFromDiskAsync(
    std::int64_t levelKey) {
    std::optional<Bytes> bytes = co_await LoadLocalImageBytes(FactImagePath(levelKey));
    const std::string key = std::to_string(levelKey);
    // A texture that is already kept wins over the file, even though the file has been read by
    // now.
    if (TexturePtr kept = TexturesManager::GetTexture(key, false))
        co_return kept;
    co_return co_await CreateTextureFromBytes(key, std::move(bytes));
}

engine::Task<AssetsDataProvider::TexturePtr> AssetsDataProvider::LoadTutorialFactImageFromCacheAsync() {
    // The file name doubles as the texture key, so the phone and tablet pictures are kept apart.
    std::string name = Orvanta::UI::Screen::IsTablet() ? TUTORIAL_FACT_TABLET : TUTORIAL_FACT_PHONE;
    std::optional<Bytes> bytes = co_await DM::Streaming().LoadBytesAsync(
        engine::StreamingAssets::FileUrl(TUTORIAL_FACT_FOLDER + ("/" + name)));
    co_return co_await CreateTextureFromBytes(std::move(name), std::move(bytes));
}

std::string AssetsDataProvider::GetPathForThemeIcon(std::int64_t themeId, Scripts::Data::IconType iconType,
                                                    const std::string& groupKey) const {
    // Encoding the group key keeps a slash in it from adding a path level: "../up" becomes
    // "..%2Fup".
    return engine::Format(_serverThemeIconByIdPathTemplate, PathSegment(groupKey),
                          Scripts::Data::IconTypeName(iconType), themeId);
}

std::string AssetsDataProvider::GetPathForFactImage(std::int64_t levelKey) const {
    // The group is looked up on each call, so the path can differ after a change of language.
    // Whoever wants to stop a download should keep the path it was started with.
    std::string groupKey = Tools::RemoteConfigHelper::GetThemesGroupKey(
        Orvanta::Localizations::AppLocalization::CurrentLanguage());
    return engine::Format(_serverFactIconPathTemplate, PathSegment(groupKey), levelKey, FactImageType());
}

engine::Task<std::optional<Bytes>> AssetsDataProvider::LoadServerImageBytes(std::string path,
                                                                            ControlPtr serverRequestControl) {
    return LoadServerBytes(std::move(path), std::move(serverRequestControl), false);
}

// No request control is passed, so the path is the handle by which such a download can be stopped.
engine::Task<std::optional<Bytes>> AssetsDataProvider::LoadServerImageBytesWithRetryPolicy(std::string path) {
    return LoadServerBytes(std::move(path), nullptr, true);
}

// Places an order and suspends until its callback has run. An order that is stopped also ends the
// wait, with no bytes.
engine::Task<std::optional<Bytes>> AssetsDataProvider::LoadServerBytes(std::string path, ControlPtr control,
                                                                       bool retry) {
    struct Request {
        bool done = false;
        std::optional<Bytes> bytes;
    };
    // Owned by both the callback and this coroutine, so the record lives as long as either still
    // needs it.
    auto request = std::make_shared<Request>();
    // The provider, the byte type and the path together identify the order;
    // StopImageLoadingForServersAll has to use the same three to find it.
    auto builder = DM::OrderTask().GetOrderTaskBuilder<Bytes>(OrderTaskProvider::ServersAll,
                                                              OrderTaskResultDataType::Bytes, path, 0);
    builder
        .SetServerRequestParams(
            ServerRequestParams(path, ServerPathType::AllHosts, ServerProvider::DEFAULT_SERVICE_ID))
        .SetCallback([request](std::optional<Bytes> bytes) {
            // The bytes are stored before the flag is set, because the flag is what lets the
            // waiter go on to read them.
            request->bytes = std::move(bytes);
            request->done = true;
        });
    if (control)
        builder.SetServerRequestControl(std::move(control));
    // An empty answer counts as a failure just like a missing one, so both lead to another try.
    if (retry)
        builder
            .SetNeedRestartChecker([](const std::optional<Bytes>& bytes) { return !bytes || bytes->empty(); })
            .SetRestartDelays(GameConstants::Retries::IMAGES_DEFAULT);
    builder.BuildAndOrder();
    // The callback may already have run while the order was being placed; then there is nothing to
    // wait for.
    if (!request->done) {
        // Named before it is awaited: a capturing closure inside an awaited expression is destroyed twice by
        // this compiler.
        engine::Task<> answered = engine::WaitUntil([request] { return request->done; });
        co_await answered;
    }
    co_return std::move(request->bytes);
}

void AssetsDataProvider::StopImageLoadingForServersAll(const std::string& path) {
    // Also called from destructors while the App ends, when the queue is gone.
    if (auto* queue = DM::FindOrderTask())
        queue->CancelTask<Bytes>(OrderTaskProvider::ServersAll, path);
}

// The file is named by the bare number, so 5021 removes "5021.icon" and not
// "5021_mobile_illustration.icon". The texture is left as it is.
void AssetsDataProvider::RemoveLocalImage(std::int64_t key) {
    DM::Files().Remove(ThemeImagePath(std::to_string(key)), true);
}

void AssetsDataProvider::UnloadTexture(const std::string& name, bool force) {
    TexturesManager::UnloadTexture(name, force);
}

// Texture and file go together: a texture left behind would be handed out by the next load in
// place of the newly fetched picture.
void AssetsDataProvider::ClearFactImageCache(std::int64_t key) {
    TexturesManager::UnloadTexture(std::to_string(key), true);
    DM::Files().Remove(FactImagePath(key), true);
}

// The name serves as both texture key and file name, and only the folder of the language in use is
// touched.
void AssetsDataProvider::ClearThemeImagesCache(const std::string& name) {
    TexturesManager::UnloadTexture(name, true);
    DM::Files().Remove(ThemeImagePath(name), true);
}

// Tells only that the file is there; its content is not looked at.
bool AssetsDataProvider::IsThemeImageExists(const std::string& imageName) const {
    return DM::Files().Exist(ThemeImagePath(imageName));
}

}  // namespace Client::DataManger::AppDataProvider
