/*
 * Takes one image through load, show and release, using two flags for the state and a shared
 * request control that identifies the current load. Initialize stores the key and either loads in
 * the call or leaves the start to OnTick; both go through Load, which wraps the answer in a
 * Completion. The completion compares its captured control and key with the view's present ones
 * before OnLoaded may touch the image.
 */
#include "screens/widgets/library/AImageView.h"

#include <string>
#include <utility>

#include "core/tools/MainTimer.h"
#include "engine/object/GameObject.h"
#include "services/textures/TexturesManager.h"

namespace Client::Widgets {

using Orvanta::Core::DataManager::Provider::ServerRequestControl;
using Orvanta::Core::Tools::MainTimer;

void AImageView::Initialize(std::int64_t key, Condition loadStartPredicate, Condition customReinitPredicate) {
    // The condition asked here is the one stored by the previous call. Dispose releases by
    // _keyInner, so it has to run before the new key is stored.
    if (_customReinitPredicate && _customReinitPredicate())
        Dispose();
    _loadStartPredicate = std::move(loadStartPredicate);
    _customReinitPredicate = std::move(customReinitPredicate);
    _keyInner = key;
    if (!_loadStartPredicate) {
        ShowLoader();
        Load(_keyInner, nullptr);
        return;
    }
    // The flag keeps a repeated Initialize from adding a second handler, which would ask the
    // condition twice per tick.
    if (!_subscribeTick)
        MainTimer::OnTick().Add(this, &AImageView::OnTick);
    _subscribeTick = true;
}

void AImageView::OnTick() {
    if (_loadingTexture || _loadedTexture)
        return;
    if (!_loadStartPredicate || _loadStartPredicate()) {
        ShowLoader();
        Load(_keyInner, nullptr);
    }
}

void AImageView::Load(std::int64_t key, TextureAction onComplete) {
    if (_loadingTexture || _loadedTexture)
        return;
    // The flag and the control are set before the fetch, because an answer delivered inside
    // LoadTextureInner is checked against them and clears the flag.
    _loadingTexture = true;
    _onComplete = std::move(onComplete);
    _requestControl = std::make_shared<ServerRequestControl>();
    LoadTextureInner(key, Completion(_requestControl, key));
}

AImageView::TextureAction AImageView::Completion(std::shared_ptr<ServerRequestControl> control, std::int64_t key) {
    return [self = engine::Ref<AImageView>(*this), control = std::move(control), key](TexturePtr texture) {
        if (!self)
            return;
        // Example: key 20 is loading when Initialize stores 21. The control still matches but the
        // key does not, so 20 is unloaded and the flag cleared. After a Dispose the flag may
        // belong to a newer load, so a released answer leaves it alone.
        const bool released = control->ShouldCancel() || control != self->_requestControl;
        if (released || key != self->_keyInner) {
            if (texture)
                self->UnloadTextureInner(key, false);
            if (!released)
                self->_loadingTexture = false;  // this load ended; the present key may load at a later tick
            return;
        }
        self->OnLoaded(std::move(texture));
    };
}

void AImageView::OnLoaded(TexturePtr texture) {
    if (!texture) {
        _loadingTexture = false;
        _loadedTexture = false;
        return;
    }
    _texture = std::move(texture);
    _loadingTexture = false;
    _loadedTexture = true;
    if (_image) {
        _image->SetTexture(_texture);
        _image->GetGameObject().SetActive(true);
        _image->SetAlpha(1);
    }
    HideLoader();
    if (_onComplete)
        _onComplete(_texture);
}

void AImageView::Dispose() {
    MainTimer::OnTick().Remove(this, &AImageView::OnTick);
    _subscribeTick = false;
    if (_image) {
        _image->GetGameObject().SetActive(false);
        _image->SetTexture(nullptr);
        _image->SetAlpha(0);
    }
    HideLoader();
    if (_loadingTexture) {
        // The control is taken from the view and cancelled before the stop, so an answer that
        // comes during the stop already counts as released.
        std::shared_ptr<ServerRequestControl> control = std::move(_requestControl);
        control->SetShouldCancel(true);
        StopLoadingTextureInner(_keyInner, Completion(control, _keyInner));
    }
    if (_loadedTexture) {
        UnloadTextureInner(_keyInner, false);
        _texture.reset();
    }
    _requestControl.reset();
    _loadingTexture = false;
    _loadedTexture = false;
}

void AImageView::OnDestroy() {
    Dispose();
    // Cleared after Dispose, which still needs the key to stop or unload.
    _keyInner = -1;
}

engine::ui::RectTransform* AImageView::ImageRect() const {
    return _image ? &_image->GetRectTransform() : nullptr;
}

void AImageView::LoadTextureInner(std::int64_t key, TextureAction done) {
    Managers::TexturesManager::LoadTexture(std::to_string(key), std::nullopt, std::move(done),
                                           engine::render::FilterMode::Bilinear);
}

void AImageView::StopLoadingTextureInner(std::int64_t key, TextureAction done) {
    Managers::TexturesManager::StopLoadingTexture(std::to_string(key), std::move(done));
}

void AImageView::UnloadTextureInner(std::int64_t key, bool force) {
    Managers::TexturesManager::UnloadTexture(std::to_string(key), force);
}

void AImageView::ShowLoader() {
    if (_loader && _useLoader)
        _loader->Play();
}

void AImageView::HideLoader() {
    if (_loader && _useLoader)
        _loader->Stop();
}

}  // namespace Client::Widgets
