/*
 * Shows a class picture and colour, holds a tooltip that is due once, and builds the tweens that
 * bring the badge in and out. UpdatedBadge stores the tooltip text and due flag, and OpenTooltip
 * later turns them into a request for its listeners. Content is taken while the game object is
 * active, so ActivatedBadge(true) has to come before Initialize or UpdatedBadge.
 */
#include "screens/widgets/menu/ClassBadge.h"

#include "core/tools/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

using Orvanta::Core::Tools::Extensions::Translate;
using Scripts::DataManger::Services::BadgeInfoData;

namespace {

constexpr float kAppearDuration = 0.2f;

}  // namespace

void ClassBadge::Awake() {
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    _rectTransform = GetComponent<engine::ui::RectTransform>();
}

void ClassBadge::OnDestroy() {
    _onOpenGoalsTooltip.RemoveAll();
}

bool ClassBadge::BadgeActive() const {
    return GetGameObject().ActiveSelf();
}

void ClassBadge::ActivatedBadge(bool active) {
    GetGameObject().SetActive(active);
}

void ClassBadge::Initialize(const BadgeInfoData& info) {
    if (!BadgeActive())
        return;
    if (_icon)
        _icon->SetSprite(
            info.IconData.Icon.empty() ? nullptr : engine::render::SpriteLibrary::Load(info.IconData.Icon));
    if (_additionalIcon)
        _additionalIcon->SetColor(info.IconData.Color);
}

void ClassBadge::UpdatedBadge(const BadgeInfoData& info) {
    // Tested here as well, because the early return inside Initialize would not keep the tooltip
    // fields from changing.
    if (!BadgeActive())
        return;
    Initialize(info);
    // Without a title the picture and colour are new, but the tooltip text and due flag stay as
    // they were.
    if (info.Title.empty())
        return;
    _tooltipText = engine::Format(Translate("class_achieved"), info.Title);
    _isNeededShowTooltip = info.IsNeedShowTooltip;
}

void ClassBadge::OpenTooltip() {
    if (!_isNeededShowTooltip || !_rectTransform)
        return;
    const engine::Vector3 position = _rectTransform->Position();
    TooltipRequest request;
    // Half the height is counted down from Position(): y = 500 with a height of 100 gives 500 -
    // (50 + 18) = 432.
    request.WorldPoint = {position.x, position.y - (_rectTransform->GetRect().height / 2 + kTooltipGap)};
    request.Position = Orvanta::UI::Tooltips::PreferredPosition::Lower;
    // The text is copied into the callback, so a later UpdatedBadge does not change a request
    // already sent.
    request.ContentInit = [text =
                               _tooltipText](Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent& content) {
        if (!text.empty())
            content.SetText(text);
    };
    _onOpenGoalsTooltip.Invoke(request);
    _isNeededShowTooltip = false;
}

void ClassBadge::PrepareForAppearAnimation() {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
    GetTransform().SetLocalScale({0, 0, 0});
}

engine::Sequence ClassBadge::Show() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(GetTransform(), 1.0f, kAppearDuration));
    if (_canvasGroup)
        sequence.Join(engine::tween::Fade(*_canvasGroup, 1, kAppearDuration));
    // IsActive turns true when the tweens have ended, not when Show is called.
    sequence.AppendCallback([this] { _isActive = true; });
    return sequence;
}

engine::Sequence ClassBadge::Hide() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(GetTransform(), 0.0f, kAppearDuration));
    if (_canvasGroup)
        sequence.Join(engine::tween::Fade(*_canvasGroup, 0, kAppearDuration));
    // The game object itself stays active, so a hidden badge still takes content.
    sequence.AppendCallback([this] { _isActive = false; });
    return sequence;
}

}  // namespace Client::Widgets
