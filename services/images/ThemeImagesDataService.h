#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.pb.h"
#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "model/records/IconType.h"
#include "services/providers/AssetsDataProvider.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The two pictures of every theme, a big illustration and a small icon of this device's kinds: each is
// downloaded once into the image cache of the levels language and loaded into a texture when a screen asks.
// It keeps track of the textures it loaded and of the downloads in flight, one per server path. Main thread
// only.
class ThemeImagesDataService final : public ::Client::Services::Reload::IGlobalReInitable,
                                     public engine::di::IDisposable {
  public:
    using AssetsDataProvider = ::Client::DataManger::AppDataProvider::AssetsDataProvider;
    using Dependencies = std::tuple<AssetsDataProvider, UserDataService>;
    using TexturePtr = AssetsDataProvider::TexturePtr;
    using IconType = Scripts::Data::IconType;

    ThemeImagesDataService(std::shared_ptr<AssetsDataProvider> assetsDataProvider,
                           std::shared_ptr<UserDataService> userDataService);

    static IconType BigImageType();
    static IconType SmallImageType();
    Orvanta::Localizations::SystemLanguageOrvanta CurrentLanguage() const;

    // The picture from the cache only; none, without a download, when it is not cached.
    engine::Task<TexturePtr> GetBigImage(std::int64_t themeKey);
    engine::Task<TexturePtr> GetSmallImage(std::int64_t themeKey);
    // Makes sure both pictures of the theme are cached, the big one first. OnSomeImageLoaded is raised once
    // for the theme: by this call when it finds both cached, else by the download that completes the pair,
    // whichever call started it.
    engine::Task<> LoadImageAsync(std::int64_t themeKey, std::string groupKey);
    engine::Task<> LoadCachedOrServerImagesForThemesAsync(
        std::optional<com::orvanta::quintavo::ActualThemesList> themes);

    void CancelLoading();
    void UnloadBigImage();
    void UnloadSmallImages();
    void UnloadImages();
    // After a change of the themes group: stops the downloads, unloads the textures (the files stay) and
    // raises OnAppConfigFetched.
    void ClearAndUnloadCache();
    // Stops the downloads and deletes both pictures of each theme, texture and file.
    void ClearAndUnloadCache(const std::vector<std::int64_t>& keys);
    void RemoveAllListenersOnLoadingEvent();

    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;
    void Dispose() override;

    // Both pictures of the theme of this key are cached.
    engine::Event<std::int64_t>& OnSomeImageLoaded() { return _onSomeImageLoaded; }
    engine::Event<>& OnAppConfigFetched() { return _onAppConfigFetched; }

    // The names of the textures loaded through this service.
    const std::set<std::string>& LoadedSmallImageNames() const { return _loadedSmallImageNames; }
    const std::optional<std::string>& LoadedBigImageName() const { return _loadedBigImageName; }

  private:
    // Downloads one picture of the theme unless its path is already downloading; true when it was saved.
    // A saved picture that completes the theme's pair raises OnSomeImageLoaded.
    engine::Task<bool> LoadThemeImageFromServerAndSaveAsync(std::int64_t themeKey, std::string groupKey,
                                                            IconType iconType);
    engine::Task<TexturePtr> LoadThemeIconFromCacheAsync(std::string name);
    bool BothImagesCached(std::int64_t themeKey) const;

    std::shared_ptr<AssetsDataProvider> _assetsDataProvider;
    std::shared_ptr<UserDataService> _userDataService;
    // The server paths being downloaded, each with the number of its download, so that a download stopped
    // and followed by a newer one of the same path leaves the newer one's entry.
    std::map<std::string, std::uint64_t> _serverRequestPaths;
    std::uint64_t _downloads = 0;
    std::set<std::string> _loadedSmallImageNames;
    std::optional<std::string> _loadedBigImageName;
    engine::Event<std::int64_t> _onSomeImageLoaded;
    engine::Event<> _onAppConfigFetched;
};

}  // namespace Client::Scripts::DataManger::Services
