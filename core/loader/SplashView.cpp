/*
 * Drives the alpha of two opacity groups, at once for showing and as a single tween for hiding.
 * Both calls dereference the groups, so the view must be wired first.
 */
#include "core/loader/SplashView.h"

#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"

namespace Orvanta::Modules::Loader::UI {
namespace {

constexpr float kIconFadeSeconds = 0.3f;
constexpr float kSplashFadeSeconds = 0.2f;

}  // namespace

SplashView::SplashView(engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup,
                       engine::Ref<engine::ui::CanvasGroup> iconCanvasGroup)
    : _mainCanvasGroup(std::move(mainCanvasGroup)), _iconCanvasGroup(std::move(iconCanvasGroup)) {}

void SplashView::ShowFast() {
    _iconCanvasGroup->SetAlpha(1);
    _mainCanvasGroup->SetAlpha(1);
}

engine::Tween SplashView::Hide() {
    // Appended tweens run one after the other, so the main group starts fading only once the
    // icon's 0.3 s are over.
    return engine::Sequence::Create()
        .Append(engine::tween::Fade(*_iconCanvasGroup, 0, kIconFadeSeconds))
        .Append(engine::tween::Fade(*_mainCanvasGroup, 0, kSplashFadeSeconds));
}

}  // namespace Orvanta::Modules::Loader::UI
