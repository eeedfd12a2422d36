#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/providers/IDataProvider.h"
#include "data/providers/ServerRequestControl.h"
#include "engine/io/Bytes.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "model/SystemLanguageOrvanta.h"
#include "model/records/IconType.h"

namespace Client::DataManger::AppDataProvider {

// The pictures that go with the content: theme illustrations and icons, the fact picture of a level and the
// shipped fact picture of the tutorial. It knows their server paths, cache files and texture keys; callers
// decide when to fetch and which copy wins. Pictures travel and are cached as the encoded bytes the server
// sends; the textures manager decodes them (point-filtered) when a texture is asked for.
//
// Cache files: <data>/LocalContainer/cache/<Language>/themes_icons/<icon name>.icon (one folder per language)
// and <data>/LocalContainer/cache/fact_icons/<level key>.icon (shared). Main thread only; needs DM.
class AssetsDataProvider final : public Orvanta::Core::DataManager::Provider::IDataProvider {
  public:
    using TexturePtr = std::shared_ptr<engine::ui::Texture>;
    using ControlPtr = std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;

    static constexpr const char* THEMES_ICONS_FOLDER = "themes_icons";
    static constexpr const char* FACTS_FOLDER = "fact_icons";
    static constexpr const char* PROD_HOST = "db";
    static constexpr const char* HOST = "db";
    static constexpr const char* SERVER_THEME_ICON_BY_ID_PATH_TEMPLATE = "themegroup-id/{0}/{1}/{2}";
    static constexpr const char* SERVER_FACT_IMAGE_PATH_TEMPLATE = "factV2/{0}/{1}/{2}";
    // The tutorial's fact pictures in the streaming-assets folder.
    static constexpr const char* TUTORIAL_FACT_FOLDER = "embedded/fact_image";
    static constexpr const char* TUTORIAL_FACT_TABLET = "tutorial_fact_table.png";
    static constexpr const char* TUTORIAL_FACT_PHONE = "tutorial_fact_mobile.png";

    AssetsDataProvider();

    // "fact_tab_img" on a tablet, else "fact_img".
    static std::string FactImageType();

    // Sets both cache folders and creates them where missing.
    void Initialize(Language language);
    // Points theme pictures at the language's folder, creating it where missing (after a change of language).
    void InitThemesFolderIfRequired(Language language);

    engine::Task<TexturePtr> LoadCachedThemeIconAsync(std::string name);
    engine::Task<TexturePtr> CreateTextureFromBytes(std::string key, std::optional<engine::io::Bytes> bytes);
    engine::Task<std::optional<engine::io::Bytes>> LoadLocalImageBytes(std::string path);
    // Downloads with retries from the path (see GetPathForThemeIcon) and writes the theme picture file; the
    // answer is whether it was written (false, and no file, when no bytes came).
    engine::Task<bool> LoadThemeImageFromServerAsyncWithRetryPolicyAndSave(std::string path,
                                                                           Scripts::Data::IconType imageType,
                                                                           std::int64_t themeId);
    // Downloads the level's fact picture once, even when its texture is already kept, in which case that
    // texture is given (its use count unchanged) and nothing is written. Otherwise the texture made from the
    // bytes; the bytes are then written to the cache without waiting.
    engine::Task<TexturePtr> LoadFactImageFromServerAsync(std::int64_t levelKey,
                                                          ControlPtr serverRequestControl);
    engine::Task<TexturePtr> LoadFactImageFromDiskAsync(std::int64_t levelKey);
    engine::Task<TexturePtr> LoadTutorialFactImageFromCacheAsync();

    // "db/themegroup-id/<group>/<icon type>/<theme key>", the group key one path segment.
    std::string GetPathForThemeIcon(std::int64_t themeId, Scripts::Data::IconType iconType,
                                    const std::string& groupKey) const;
    // "db/factV2/<group of the current language>/<level key>/<fact picture type>".
    std::string GetPathForFactImage(std::int64_t levelKey) const;

    // One download on all hosts of the "Default Service", without client headers; nothing when it fails.
    engine::Task<std::optional<engine::io::Bytes>> LoadServerImageBytes(std::string path,
                                                                        ControlPtr serverRequestControl);
    // Downloads again after each of the picture delays while no bytes come; ends only with bytes or when
    // stopped (StopImageLoadingForServersAll), then with nothing.
    engine::Task<std::optional<engine::io::Bytes>> LoadServerImageBytesWithRetryPolicy(std::string path);
    void StopImageLoadingForServersAll(const std::string& path);

    // Deletes the theme picture file named by the key, and its ".tmp" twin.
    void RemoveLocalImage(std::int64_t key);
    void UnloadTexture(const std::string& name, bool force);
    // Drops the texture by force and deletes the cache file and its ".tmp" twin.
    void ClearFactImageCache(std::int64_t key);
    void ClearThemeImagesCache(const std::string& name);
    bool IsThemeImageExists(const std::string& imageName) const;

    std::string ThemeImagePath(const std::string& iconName) const;
    std::string FactImagePath(std::int64_t levelKey) const;

  private:
    engine::Task<std::optional<engine::io::Bytes>> LoadServerBytes(std::string path, ControlPtr control,
                                                                   bool retry);

    std::string _cachePath;
    std::string _themeIconsFolder;
    std::string _factIconsFolder;
    std::string _serverThemeIconByIdPathTemplate;
    std::string _serverFactIconPathTemplate;
};

}  // namespace Client::DataManger::AppDataProvider
