/*
 * Fills and animates the window shown after a solved level. Initialize sets the fact, its picture
 * and the clue rows, then starts EnableScrollAsync, which waits a frame, measures the layout and
 * turns on scrolling and the switch button only if the content is too tall. From then on scroll
 * changes lead to UpdateSwitch, which keeps the button's label, triangle and click target in step
 * with _isOnTop. The show and hide callbacks run the flags and the tutorial pulse. Handlers and
 * the scroll tween live until OnDestroy.
 */
#include "screens/windows/WinWindow.h"

#include <algorithm>

#include "engine/object/Lifetime.h"
#include "engine/tasks/Await.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "gametools/UIExtensions.h"
#include "screens/widgets/ScreenSounds.h"
#include "ui/localization/LocalizationText.h"
#include "ui/localization/LockitKey.h"
#include "ui/screen/Screen.h"

namespace Client::Windows {

namespace ui = engine::ui;
using Orvanta::Localizations::LocalizationText;
using Orvanta::Localizations::LockitKey;
using Orvanta::Localizations::Rule;

void WinWindow::SetParts(const Parts& parts) {
    _content = parts.content;
    _baseContainer = parts.baseContainer;
    _switchTrigger = parts.switchTrigger;
    _factObject = parts.factObject;
    _separatorObject = parts.separatorObject;
    _factImage = parts.factImage;
    _factText = parts.factText;
    _answerTemplate = parts.answerTemplate;
    _bigAnswerTemplate = parts.bigAnswerTemplate;
    _scrollSwitchButton = parts.scrollSwitchButton;
    _shareButton = parts.shareButton;
    _scrollRect = parts.scroll;
    _answerBlockContent = parts.answerBlockContent;
    _scrollSwitchButtonText = parts.scrollSwitchButtonText;
    _triangleImage = parts.triangleImage;
    _scrollBarHideAnimation = parts.scrollBarHideAnimation;
    _flagsAnimator = parts.flagsAnimator;
    _continueButtonFrame = parts.continueButtonFrame;
    _continueButton = parts.continueButton;
    _continueButtonTitle = parts.continueButtonTitle;
    _continueButtonImageIcon = parts.continueButtonImageIcon;
    _tutorialShadowButtonImage = parts.tutorialShadowButtonImage;
}

void WinWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    // The last manager resolved is used; with none the pointer is null, which OnStartHide checks
    // for.
    auto hints = resolver.ResolveAll<Currencies::DefaultHintCurrencyManager>();
    Construct(Widgets::ResolveAudioManager(resolver), hints.empty() ? nullptr : hints.back());
}

void WinWindow::Awake() {
    if (!_baseContainer)
        return;
    // Changes only the horizontal offsets: on a phone the left becomes 75 and the right -75, an
    // equal inset from both side anchors.
    const float margin = Orvanta::UI::Screen::IsTablet() ? TABLET_MARGIN : PHONE_MARGIN;
    _baseContainer->SetOffsetMin({margin, _baseContainer->OffsetMin().y});
    _baseContainer->SetOffsetMax({-margin, _baseContainer->OffsetMax().y});
}

void WinWindow::Start() {
    if (_continueButton)
        _continueButton->OnClick().Add([this] {
            // Effects are stopped before the tap plays; in the other order StopAll could cut the
            // tap off as well.
            if (_audioManager && _audioManager->Sfx())
                _audioManager->Sfx()->StopAll();
            Widgets::PlayTap(_audioManager);
            // Stops the content from taking further input once continue is pressed.
            SetBlockRaycasts(false);
        });
    for (const auto& button : {_shareButton, _scrollSwitchButton})
        if (button)
            button->OnClick().Add([this] { Widgets::PlayTap(_audioManager); });
}

void WinWindow::SetBlockRaycasts(bool value) {
    if (_content)
        _content->SetBlocksRaycasts(value);
}

// Searches a lower-cased copy but cuts the pieces from the original. For "Red Fox runs" and "fox"
// the match is at 4 and the search resumes at 7, giving "Red ", the highlighted "fox" and " runs".
// Matches inside longer words count too.
std::string WinWindow::GetLevelTextWithBoldPhrase(std::string_view text, std::string_view solution) {
    // An empty solution must not reach the loop: it would match at every position without
    // advancing, and the loop would never end.
    if (text.empty() || solution.empty())
        return ui::EscapeRichText(text);
    const std::u16string haystack = engine::ToLowerInvariant(engine::ToUtf16(text));
    const std::u16string needle = engine::ToLowerInvariant(engine::ToUtf16(solution));
    const std::u16string original = engine::ToUtf16(text);
    const std::string highlighted = PHRASE_OPEN + ui::EscapeRichText(solution) + PHRASE_CLOSE;
    std::string result;
    size_t from = 0;
    // The case mapping is one unit for one unit, so positions in the lower-cased text are positions in the
    // text.
    for (size_t at = haystack.find(needle); at != std::u16string::npos; at = haystack.find(needle, from)) {
        // Pieces are escaped after cutting, since escaping the whole text first would shift the
        // positions found in the lower-cased copy.
        result += ui::EscapeRichText(engine::ToUtf8(original.substr(from, at - from)));
        result += highlighted;
        from = at + needle.size();
    }
    result += ui::EscapeRichText(engine::ToUtf8(original.substr(from)));
    return result;
}

void WinWindow::Initialize(const GameLifecycle::Data::WinArgs& args) {
    if (_scrollBarHideAnimation)
        _scrollBarHideAnimation->InitAnimation();
    // The zero check keeps a repeated Initialize from subscribing a second time.
    if (_scrollRect && _scrollSubscription == 0)
        _scrollSubscription = _scrollRect->OnValueChanged().Add(this, &WinWindow::OnScrollChanged);

    if (_factText)
        _factText->SetText(GetLevelTextWithBoldPhrase(args.Level.phrase(), args.Level.solution()));
    _isTutorialLevel = args.IsTutorial;

    if (args.FactImageTexture && _factImage && _factObject) {
        _factImage->SetTexture(args.FactImageTexture);
        _factObject->GetGameObject().SetActive(true);
        if (_separatorObject)
            _separatorObject->SetActive(true);
        FitFactPicture(*args.FactImageTexture);
    }

    const auto& rowTemplate = args.IsNineOrMoreSymbolsInAnswer ? _bigAnswerTemplate : _answerTemplate;
    if (rowTemplate && _answerBlockContent) {
        for (const auto& word : args.Level.words()) {
            engine::GameObject& row = engine::Instantiate(*rowTemplate, _answerBlockContent.Get());
            auto* view = row.GetComponent<Widgets::AnswerAndQuestionView>();
            // A row without the view component stays in the block but is neither filled nor
            // listed.
            if (!view)
                continue;
            view->Init(word.question(), word.word());
            _answerAndQuestionViews.emplace_back(view);
        }
    }
    // 1 is the top of the scroll range and 0 the bottom, so the window opens on the fact.
    if (_scrollRect)
        _scrollRect->SetVerticalNormalizedPosition(1);

    if (_continueButtonTitle)
        LocalizationText::Show(*_continueButtonTitle, Rule::Create(LockitKey::NEXT_LEVEL));
    if (_continueButton)
        _continueButton->GetGameObject().SetActive(true);

    EnableScrollAsync(GetCancellationTokenOnDestroy()).Forget();
}

// Needs _factObject set, which Initialize checks before the call. The picture is first laid out at
// full height, then measured and cut if needed. A square picture 800 wide gets a full height of
// 800; if the card overflows by 200, the height becomes 600.
void WinWindow::FitFactPicture(const engine::ui::Texture& picture) {
    auto& root = *GetGameObject().GetComponent<ui::RectTransform>();
    // The width read below is only current after this rebuild.
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    auto& pictureRect = *_factObject->GetGameObject().GetComponent<ui::RectTransform>();
    if (picture.Width() <= 0)
        return;
    const float aspect = static_cast<float>(picture.Height()) / static_cast<float>(picture.Width());
    const float fullHeight = aspect * pictureRect.GetRect().width;
    // Full height and the whole texture are restored first, so an earlier cut does not affect the
    // measurement.
    _factObject->SetMinHeight(fullHeight);
    if (_factImage)
        _factImage->SetUvRect({0, 0, 1, 1});
    const ui::RectTransform* viewport = _scrollRect ? _scrollRect->Viewport().Get() : nullptr;
    const ui::RectTransform* content = _scrollRect ? _scrollRect->Content().Get() : nullptr;
    const engine::Transform* card = pictureRect.GetTransform().Parent();
    const auto* cardRect = card ? card->GetComponent<ui::RectTransform>() : nullptr;
    // Without these the picture keeps its full height; a zero height would also break the division
    // for the shown share.
    if (!viewport || !content || !cardRect || fullHeight <= 0)
        return;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // World corners, 0 the lower left and 1 the upper left: how far the card reaches below the top of the
    // content, past the viewport's height, in the picture's own units.
    const auto pictureCorners = pictureRect.GetWorldCorners();
    const auto viewportCorners = viewport->GetWorldCorners();
    // Converts world lengths to layout units: 800 units spanning 400 in world space give 2, so a
    // reach of 750 against a viewport of 650 overflows by 100 * 2 = 200. The lower bound avoids
    // dividing by zero.
    const float unitsPerWorld = fullHeight / std::max(1e-3f, pictureCorners[1].y - pictureCorners[0].y);
    const float reach = content->GetWorldCorners()[1].y - cardRect->GetWorldCorners()[0].y;
    const float overflow = (reach - (viewportCorners[1].y - viewportCorners[0].y)) * unitsPerWorld;
    if (overflow <= 0)
        return;
    // An overflow larger than the picture leaves height 0, not a negative one.
    const float height = std::max(0.f, fullHeight - overflow);
    _factObject->SetMinHeight(height);
    // Cut evenly above and below, so the picture keeps its proportions.
    const float shown = height / fullHeight;
    // With 600 of 800 shown the share is 0.75, so the texture is sampled from 0.125 up to 0.875.
    if (_factImage)
        _factImage->SetUvRect({0, (1 - shown) / 2, 1, shown});
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

engine::Task<> WinWindow::EnableScrollAsync(engine::CancellationToken token) {
    engine::Task<> frame = engine::NextFrame(token);
    co_await frame;
    // Checked after the wait, because the scroll rect may have gone during that frame.
    if (!_scrollRect)
        co_return;
    // Measured on the rows as laid out now, whenever in the frame the window was filled.
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*GetGameObject().GetComponent<ui::RectTransform>());
    const ui::RectTransform* viewport = _scrollRect->Viewport().Get();
    // Strictly smaller: content exactly as tall as the viewport gets no scrolling and no switch
    // button.
    const bool overflows = viewport && _scrollRect->Content() &&
                           viewport->GetRect().height < _scrollRect->Content()->GetRect().height;
    _scrollRect->SetEnabled(overflows);
    if (_scrollSwitchButton)
        _scrollSwitchButton->GetGameObject().SetActive(overflows);
    if (!overflows)
        co_return;
    if (_scrollSwitchButtonText)
        LocalizationText::Show(*_scrollSwitchButtonText, Rule::Create(LockitKey::CLUES_AND_ANSWERS));
    UpdateSwitch();  // the switch works before the first scroll
}

void WinWindow::OnScrollChanged(engine::Vector2) {
    UpdateSwitch();
}

// Compares the scroll position with the one that brings the trigger to the bottom. If that is 0.4,
// position 1 counts as the fact and the button leads to the clues at 0, while 0.3 counts as the
// clues and it leads back to 1. Work is done only when the side changes, not on every scroll
// event. _isOnTop starts false, so the first call at the top sets the label and the click handler.
void WinWindow::UpdateSwitch() {
    if (!_scrollRect || !_switchTrigger)
        return;
    const float bottom = Tools::Extensions::UIExtensions::GetNormalizedPositionForBottom(*_scrollRect, *_switchTrigger);
    const bool onClues = bottom > _scrollRect->VerticalNormalizedPosition();
    if (onClues && _isOnTop) {
        _isOnTop = false;
        if (_scrollSwitchButtonText)
            LocalizationText::Show(*_scrollSwitchButtonText, Rule::Create(LockitKey::INTERESTING_FACT));
        if (_triangleImage)
            _triangleImage->GetTransform().SetLocalScale(_vectorMinusOne);
        SetSwitchClick(1);
    } else if (!onClues && !_isOnTop) {
        _isOnTop = true;
        if (_scrollSwitchButtonText)
            LocalizationText::Show(*_scrollSwitchButtonText, Rule::Create(LockitKey::CLUES_AND_ANSWERS));
        if (_triangleImage)
            _triangleImage->GetTransform().SetLocalScale(_vectorOne);
        SetSwitchClick(0);
    }
}

void WinWindow::SetSwitchClick(float target) {
    if (!_scrollSwitchButton)
        return;
    // Removes just the previous scroll handler by its id, leaving the tap sound on the same
    // button; 0 means none was added yet.
    if (_switchClick != 0)
        _scrollSwitchButton->OnClick().Remove(_switchClick);
    _switchClick = _scrollSwitchButton->OnClick().Add([this, target] { ScrollTo(target); });
}

void WinWindow::ScrollTo(float position) {
    // The running tween is ended first, so that two do not drive the same scroll position.
    _scrollAnimation.Kill();
    if (_scrollRect)
        _scrollAnimation = engine::tween::ScrollVertical(*_scrollRect, position, SCROLL_DURATION);
}

// Ties animations to the canvas on this object, or to the window itself when it has none.
engine::CancellationToken WinWindow::CanvasToken() {
    auto* canvas = GetGameObject().GetComponent<ui::Canvas>();
    return canvas ? canvas->GetCancellationTokenOnDestroy() : GetCancellationTokenOnDestroy();
}

void WinWindow::OnStartShow() {
    BaseWindow::OnStartShow();
    if (_flagsAnimator)
        _flagsAnimator->ShowAsync(CanvasToken()).Forget();
}

void WinWindow::OnShowed() {
    BaseWindow::OnShowed();
    OnOpenedWindow.Invoke();
    if (_isTutorialLevel)
        ShowButtonHintAsync(CanvasToken()).Forget();
}

// After one second the shadow grows and fades together over 0.8 seconds, then is switched off,
// about 1.8 seconds after the window has shown.
engine::Task<> WinWindow::ShowButtonHintAsync(engine::CancellationToken token) {
    engine::Task<> wait = engine::DelaySeconds(1, engine::DelayType::DeltaTime, token);
    co_await wait;
    if (!_tutorialShadowButtonImage)
        co_return;
    ui::Image& shadow = *_tutorialShadowButtonImage;
    shadow.GetGameObject().SetActive(true);
    engine::Sequence pulse =
        engine::Sequence::Create()
            .Append(engine::tween::Scale(shadow.GetTransform(), engine::Vector3{1.15f, 1.4f, 0}, 0.8f)
                        .SetEase(engine::Ease::InOutQuad))
            .Join(engine::tween::Fade(shadow, 0, 0.8f).SetEase(engine::Ease::InOutQuad));
    engine::Task<> end = engine::tween::AwaitCompletion(pulse, token);
    co_await end;
    // The member is read again instead of the local reference, since the image may be destroyed
    // while the pulse is awaited.
    if (_tutorialShadowButtonImage)
        _tutorialShadowButtonImage->GetGameObject().SetActive(false);
}

void WinWindow::OnStartHide() {
    if (_flagsAnimator)
        _flagsAnimator->HideAsync(CanvasToken(), 0.05f).Forget();
    if (DefaultHintCurrencyManager)
        DefaultHintCurrencyManager->UpdateVisible();
    BaseWindow::OnStartHide();
    SetBlockRaycasts(false);
}

void WinWindow::OnHided() {
    BaseWindow::OnHided();
    // Puts the frame back to its resting height, keeping its width, and hides the icon, so the
    // next opening starts from the same state.
    if (_continueButtonFrame)
        _continueButtonFrame->SetSizeDelta({_continueButtonFrame->SizeDelta().x, CONTINUE_BUTTON_HEIGHT});
    if (_continueButtonImageIcon)
        _continueButtonImageIcon->SetActive(false);
}

void WinWindow::OnDestroy() {
    OnOpenedWindow.RemoveAll();
    for (const auto& button : {_continueButton, _shareButton, _scrollSwitchButton})
        if (button)
            button->OnClick().RemoveAll();
    // Only this window's own scroll handler is removed, while the buttons above lose all of
    // theirs.
    if (_scrollRect && _scrollSubscription != 0)
        _scrollRect->OnValueChanged().Remove(_scrollSubscription);
    _scrollAnimation.Kill();
    BaseWindow::OnDestroy();
}

}  // namespace Client::Windows
