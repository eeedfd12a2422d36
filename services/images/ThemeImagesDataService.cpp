/*
 * Fills a file cache with two pictures per theme and, separately, reads textures from it.
 * LoadImageAsync downloads what is missing through a map of running paths, which turns away a
 * second download of the same path, and the theme is announced once both files exist. GetBigImage
 * and GetSmallImage remember the names they loaded, and the unload methods work from those names.
 * The methods that reset the service cancel the running downloads before they touch textures or
 * files.
 */
#include "services/images/ThemeImagesDataService.h"

#include <exception>
#include <utility>

#include "gametools/ThemesIconNamesHelper.h"
#include "ui/screen/Screen.h"

namespace Client::Scripts::DataManger::Services {

using Client::Tools::ThemesIconNamesHelper;

ThemeImagesDataService::ThemeImagesDataService(std::shared_ptr<AssetsDataProvider> assetsDataProvider,
                                               std::shared_ptr<UserDataService> userDataService)
    : _assetsDataProvider(std::move(assetsDataProvider)), _userDataService(std::move(userDataService)) {}

ThemeImagesDataService::IconType ThemeImagesDataService::BigImageType() {
    return Orvanta::UI::Screen::IsTablet() ? IconType::tablet_illustration : IconType::mobile_illustration;
}

ThemeImagesDataService::IconType ThemeImagesDataService::SmallImageType() {
    return Orvanta::UI::Screen::IsTablet() ? IconType::icon_tablet_illustration
                                           : IconType::icon_mobile_illustration;
}

Orvanta::Localizations::SystemLanguageOrvanta ThemeImagesDataService::CurrentLanguage() const {
    return _userDataService->LevelsLanguage();
}

engine::Task<ThemeImagesDataService::TexturePtr> ThemeImagesDataService::GetBigImage(std::int64_t themeKey) {
    std::string name = ThemesIconNamesHelper::GetBigIconName(themeKey);
    if (!_assetsDataProvider->IsThemeImageExists(name))
        co_return nullptr;
    TexturePtr texture = co_await LoadThemeIconFromCacheAsync(name);
    // One big name is kept at a time: reading theme 2 after theme 1 replaces the name, and
    // UnloadBigImage then releases theme 2's texture alone.
    _loadedBigImageName = std::move(name);
    co_return texture;
}

engine::Task<ThemeImagesDataService::TexturePtr> ThemeImagesDataService::GetSmallImage(
    std::int64_t themeKey) {
    std::string name = ThemesIconNamesHelper::GetSmallIconName(themeKey);
    if (!_assetsDataProvider->IsThemeImageExists(name))
        co_return nullptr;
    TexturePtr texture = co_await LoadThemeIconFromCacheAsync(name);
    // Small names gather in a set, so an icon read twice is still unloaded once, and a read that
    // gave no texture leaves no name behind.
    if (texture)
        _loadedSmallImageNames.insert(std::move(name));
    co_return texture;
}

engine::Task<ThemeImagesDataService::TexturePtr> ThemeImagesDataService::LoadThemeIconFromCacheAsync(
    std::string name) {
    co_return co_await _assetsDataProvider->LoadCachedThemeIconAsync(std::move(name));
}

engine::Task<> ThemeImagesDataService::LoadImageAsync(std::int64_t themeKey, std::string groupKey) {
    // A picture this call or another downloads announces the theme itself when it completes the pair; this
    // call announces a pair it found cached.
    const bool bigCached =
        _assetsDataProvider->IsThemeImageExists(ThemesIconNamesHelper::GetBigIconName(themeKey));
    if (!bigCached)
        co_await LoadThemeImageFromServerAndSaveAsync(themeKey, groupKey, BigImageType());
    // Checked only after the wait for the big picture, so a small one that another call saved
    // meanwhile is found here and not fetched again.
    const bool smallCached =
        _assetsDataProvider->IsThemeImageExists(ThemesIconNamesHelper::GetSmallIconName(themeKey));
    if (!smallCached)
        co_await LoadThemeImageFromServerAndSaveAsync(themeKey, groupKey, SmallImageType());
    if (bigCached && smallCached)
        _onSomeImageLoaded.Invoke(themeKey);
}

engine::Task<> ThemeImagesDataService::LoadCachedOrServerImagesForThemesAsync(
    std::optional<com::orvanta::quintavo::ActualThemesList> themes) {
    if (!themes)
        co_return;
    // The coroutine owns the list, which was passed by value, so the reference to a theme stays
    // valid across the waits. One theme's load ends before the next one's starts.
    for (const com::orvanta::quintavo::ThemeData& theme : themes->themesdata())
        co_await LoadImageAsync(theme.key(), theme.groupkey());
}

engine::Task<bool> ThemeImagesDataService::LoadThemeImageFromServerAndSaveAsync(std::int64_t themeKey,
                                                                                std::string groupKey,
                                                                                IconType iconType) {
    std::string path = _assetsDataProvider->GetPathForThemeIcon(themeKey, iconType, groupKey);
    // The call that owns the running download also makes the announcement. This one returns at
    // once, without waiting for the file.
    if (_serverRequestPaths.contains(path))
        co_return false;
    const std::uint64_t download = ++_downloads;
    _serverRequestPaths.emplace(path, download);
    bool saved = false;
    std::exception_ptr error;
    try {
        saved = co_await _assetsDataProvider->LoadThemeImageFromServerAsyncWithRetryPolicyAndSave(
            path, iconType, themeKey);
    } catch (...) {
        // Held back until the map entry is gone: an entry left behind by a failure would make
        // later loads of this path return false until the next CancelLoading.
        error = std::current_exception();
    }
    // Say this is download 1. If CancelLoading empties the map and a newer load stores 2 under the
    // same path, download 1 resumes, finds 2 and leaves that entry in place.
    auto entry = _serverRequestPaths.find(path);
    if (entry != _serverRequestPaths.end() && entry->second == download)
        _serverRequestPaths.erase(entry);
    if (error)
        std::rethrow_exception(error);
    // The picture that lands first finds its partner missing and stays silent; the one that
    // completes the pair raises the event.
    if (saved && BothImagesCached(themeKey))
        _onSomeImageLoaded.Invoke(themeKey);
    co_return saved;
}

// The names follow the kind of device, so a pair cached for a phone does not count on a tablet.
bool ThemeImagesDataService::BothImagesCached(std::int64_t themeKey) const {
    return _assetsDataProvider->IsThemeImageExists(ThemesIconNamesHelper::GetBigIconName(themeKey)) &&
           _assetsDataProvider->IsThemeImageExists(ThemesIconNamesHelper::GetSmallIconName(themeKey));
}

void ThemeImagesDataService::CancelLoading() {
    for (const auto& [path, download] : _serverRequestPaths)
        _assetsDataProvider->StopImageLoadingForServersAll(path);
    // Without this a new load of a stopped path could be turned away as a duplicate.
    _serverRequestPaths.clear();
}

void ThemeImagesDataService::UnloadBigImage() {
    if (!_loadedBigImageName)
        return;
    _assetsDataProvider->UnloadTexture(*_loadedBigImageName, true);
    _loadedBigImageName.reset();
}

void ThemeImagesDataService::UnloadSmallImages() {
    for (const std::string& name : _loadedSmallImageNames)
        _assetsDataProvider->UnloadTexture(name, true);
    _loadedSmallImageNames.clear();
}

void ThemeImagesDataService::UnloadImages() {
    UnloadBigImage();
    UnloadSmallImages();
}

void ThemeImagesDataService::ClearAndUnloadCache() {
    CancelLoading();
    UnloadImages();
    // Raised last, when the tracked names are already empty, so a picture that a listener asks for
    // in response is tracked afresh.
    _onAppConfigFetched.Invoke();
}

void ThemeImagesDataService::ClearAndUnloadCache(const std::vector<std::int64_t>& keys) {
    // Stops the downloads of every theme, not just of the given keys. One still running for a
    // listed theme could otherwise save its file again after the deletion.
    CancelLoading();
    for (std::int64_t key : keys) {
        _assetsDataProvider->ClearThemeImagesCache(ThemesIconNamesHelper::GetBigIconName(key));
        _assetsDataProvider->ClearThemeImagesCache(ThemesIconNamesHelper::GetSmallIconName(key));
    }
}

void ThemeImagesDataService::RemoveAllListenersOnLoadingEvent() {
    _onSomeImageLoaded.RemoveAll();
    _onAppConfigFetched.RemoveAll();
}

engine::Task<> ThemeImagesDataService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    CancelLoading();
    UnloadImages();
    // The folder follows the levels language held in the user data, not the argument. The
    // downloads were stopped first, so that those begun for the previous language do not carry on
    // into the new folder.
    _assetsDataProvider->InitThemesFolderIfRequired(CurrentLanguage());
    co_return;
}

void ThemeImagesDataService::Dispose() {
    CancelLoading();
    UnloadImages();
    RemoveAllListenersOnLoadingEvent();
}

}  // namespace Client::Scripts::DataManger::Services
