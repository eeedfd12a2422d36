/*
 * Shows a still creative and reports what the player does with it. Initialize binds the buttons
 * once, fills the texts and colours, and awaits the picture before it announces the pop-up.
 * Install presses leave the pop-up open, while the cancel button destroys it. OnDestroy clears a
 * flag shared with any pending Initialize, which then stops before touching the view.
 */
#include "ads/crosspromo/views/PopupCreativeView.h"

#include <utility>

#include "ads/crosspromo/manager/CrossPromoManager.h"
#include "ads/crosspromo/service/AppDataCrossPromo.h"
#include "ads/crosspromo/views/ColorSchemeConfig.h"
#include "ads/crosspromo/views/CreativeLinks.h"
#include "ads/crosspromo/views/CreativePicture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"

namespace Orvanta::CrossPromo {

engine::Task<> PopupCreativeView::Initialize(CreativeData creativeData, ColorScheme colorScheme) {
    // A second Initialize must not add the handlers again, or one press would count as two clicks.
    if (!std::exchange(_bound, true)) {
        // A copy of the template would share the template's flag.
        _alive = std::make_shared<bool>(true);
        _getButton->OnClick().Add(this, &PopupCreativeView::GetButtonClick);
        _getButtonImage->OnClick().Add(this, &PopupCreativeView::GetButtonClick);
        _cancelButton->OnClick().Add(this, &PopupCreativeView::CancelButtonClick);
    }
    _creativeData = std::move(creativeData);
    _title->SetText(_creativeData.Title);
    _description->SetText(_creativeData.Text);
    _getButtonText->SetText(_creativeData.InstallButtonText);
    _cancelButtonText->SetText(_creativeData.CloseButtonText);
    const ColorSchemeConfig& colors = ColorSchemeConfig::Of(colorScheme);
    _background->SetColor(colors.PopupBackgroundColor);
    _title->SetColor(colors.PopupTitleColor);
    _description->SetColor(colors.PopupTextColor);
    _cancelButtonText->SetColor(colors.PopupSecondButtonTextColor);
    ReleaseCreativePicture(_texture);

    // The local copy keeps the flag readable after the view and its members are gone.
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<engine::Bytes> picture =
        co_await AppDataCrossPromo::GetFileBytesAsync(_creativeData.Image, "");
    if (!*alive)
        co_return;
    _texture = DecodeCreativePicture(picture, "crosspromo-popup-" + std::to_string(_creativeData.Key));
    if (_texture) {
        _image->SetTexture(_texture);
        _image->SetColor(engine::Color::White());
    }
    // Reached with or without a picture: a failed load still counts as an appearance and an
    // impression.
    _onAppear.Invoke();
    CrossPromoManager::TrackCreativeImpression(_creativeData);
}

void PopupCreativeView::GetButtonClick() {
    CrossPromoManager::TrackCreativeClick(_creativeData);
    _onClick.Invoke();
    OpenCreativeLink(_creativeData.Link);
}

void PopupCreativeView::CancelButtonClick() {
    // Listeners are told before the view is destroyed.
    _onClose.Invoke();
    engine::Destroy(GetGameObject());
}

void PopupCreativeView::OnDestroy() {
    // The flag is null on an object that was never initialized, such as the template.
    if (_alive)
        *_alive = false;
    ReleaseCreativePicture(_texture);
}

}  // namespace Orvanta::CrossPromo
