#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/providers/ServerRequestControl.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "ui/elements/LoaderAnimation.h"

namespace Client::Widgets {

// A view with one image element whose texture it loads by a 64-bit key. It is idle (no key, or released),
// waiting (a key and a load-start condition it asks once per frame tick), loading, or showing a texture.
// Initialize without a condition loads at once; with one the view listens to MainTimer's tick until the
// condition allows the load, and a load that brought nothing is tried again at a later tick. A view that is
// loading or showing does not start another load: Dispose releases it (and it is released first at the next
// Initialize when the re-initialisation condition of the last call answers true).
//
// A completion that arrives for a released load (its control cancelled) or for a key the view no longer holds
// is ignored and its texture released through UnloadTextureInner, so a re-bound view never shows the previous
// item's picture and is free to load its own. Textures come from TexturesManager by the key's decimal text
// unless a subclass fetches them otherwise. The loader plays only when set and _useLoader is true.
class AImageView : public engine::Component {
  public:
    using TexturePtr = std::shared_ptr<engine::ui::Texture>;
    using TextureAction = std::function<void(TexturePtr)>;
    using Condition = std::function<bool()>;

    // Settings, wired by the template.
    engine::Ref<engine::ui::RawImage> _image;
    engine::Ref<Orvanta::UI::Elements::LoaderAnimation> _loader;
    bool _useLoader = false;

    virtual void Initialize(std::int64_t key, Condition loadStartPredicate = {}, Condition customReinitPredicate = {});
    virtual void Dispose();

    bool IsReady() const { return _loadedTexture; }
    bool IsLoading() const { return _loadingTexture; }
    std::int64_t Key() const { return _keyInner; }
    const TexturePtr& Texture() const { return _texture; }
    const std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl>& RequestControl() const { return _requestControl; }
    engine::ui::RectTransform* ImageRect() const;

  protected:
    void OnDestroy() override;

    virtual void OnTick();
    // Fetches the key's texture and calls done with it, or with null on failure.
    virtual void LoadTextureInner(std::int64_t key, TextureAction done);
    // Gives up a running fetch.
    virtual void StopLoadingTextureInner(std::int64_t key, TextureAction done);
    // Releases a texture that was shown (the view always passes false).
    virtual void UnloadTextureInner(std::int64_t key, bool force);
    virtual void OnLoaded(TexturePtr texture);

  private:
    void Load(std::int64_t key, TextureAction onComplete);
    // The completion of one load: it reaches OnLoaded only while that load is the view's own.
    TextureAction Completion(std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control, std::int64_t key);
    void ShowLoader();
    void HideLoader();

    std::int64_t _keyInner = 0;
    TexturePtr _texture;
    bool _loadingTexture = false;
    bool _loadedTexture = false;
    std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> _requestControl;
    TextureAction _onComplete;
    bool _subscribeTick = false;
    Condition _loadStartPredicate;
    Condition _customReinitPredicate;
};

}  // namespace Client::Widgets
