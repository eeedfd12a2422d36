/*
 * Builds the widget trees of the video and pop-up creatives in code and registers one builder for
 * each. A builder turns the root into an overlay, adds the view component, then creates the parts
 * and stores references to them in the view's public fields. Texts left empty, clear pictures and
 * white plates are placeholders that the view's Initialize fills or recolours. The views use
 * nearly all of these references without a null check, so a part that is dropped here must also be
 * dropped from the view's code.
 */
#include "ads/crosspromo/views/CreativeViewTemplates.h"

#include <string>

#include "ads/crosspromo/views/PopupCreativeView.h"
#include "ads/crosspromo/views/TranslatableText.h"
#include "ads/crosspromo/views/VideoCreativeView.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "ui/templates/TemplateParts.h"

namespace Orvanta::CrossPromo {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kWhite = engine::Color::White();
// The same in both schemes, since neither view recolours its install button.
const engine::Color kInstall = engine::Color::FromBytes(0x2F, 0x9E, 0x5B);

// Creates a wrapping label; callers pass an empty text where Initialize or Translated writes the
// words later.
ui::Text& Caption(ui::RectTransform& rect, float size, engine::Color color, std::string text) {
    ui::Text& label = WrappedLabel(rect, size, color);
    label.SetText(std::move(text));
    return label;
}

// A label whose template text is a key of the manager's translations.
ui::Text& Translated(ui::Text& text, std::string key) {
    // TranslatableText::Start reads the key back out of this same label, so nothing may overwrite
    // the text before the component starts.
    text.SetText(std::move(key));
    text.GetGameObject().AddComponent<TranslatableText>()._text = &text;
    return text;
}

// Creates a positioned button with a caption and passes the caption back through label, so callers
// read that pointer only after the call.
ui::Button& Plate(ui::RectTransform& parent, std::string name, engine::Vector2 anchor,
                  engine::Vector2 position, engine::Vector2 size, engine::Color plate, ui::Text** label,
                  float textSize = 48, engine::Color textColor = kWhite) {
    return PlateButton(At(parent, std::move(name), anchor, position, size), plate, label, textSize,
                       textColor);
}

// Puts the video, timer, progress bar and video install button under one parent, so that
// ShowEndCard hides them all by deactivating it.
void BuildVideoPart(ui::RectTransform& root, VideoCreativeView& view) {
    ui::RectTransform& part = Stretch(root, "VideoPart");
    view._videoPart = &part;
    view._videoPartCanvasGroup = &part.GetGameObject().AddComponent<ui::CanvasGroup>();
    // Keeps the whole part invisible while the video loads; PlayAsync raises the alpha to 1 just
    // before it starts playback.
    view._videoPartCanvasGroup->SetAlpha(0);
    view._videoBackground = &Plain(part, engine::Color::Black());
    view._videoPlayer = &part.GetGameObject().AddComponent<engine::video::VideoPlayer>();
    // This size is only a start: PlayAsync replaces it once the video's own width and height are
    // known.
    ui::RectTransform& display = At(part, "VideoTexture", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    view._videoTexture = &display.GetGameObject().AddComponent<ui::RawImage>();
    view._videoTexture->SetColor(engine::Color::Clear());

    ui::RectTransform& timer = At(part, "Timer", {0, 1}, {60, -60}, {260, 80});
    ui::RectTransform& icon = At(timer, "TimerIcon", {0, 0.5f}, {0, 0}, {56, 56});
    view._timerIcon = &Tinted(icon, "icon_stopwatch", kWhite);
    // The label begins 76 units in, which clears the 56-unit icon and leaves a gap of 20.
    view._timerLabel =
        &Label(Stretch(timer, "TimerLabel", {76, 0}, {0, 0}), 44, kWhite, ui::TextAnchor::MiddleLeft);

    ui::RectTransform& bar = Place(part, "ProgressBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 18});
    view._progressBarGO = &bar;
    view._progressBarBackground = &Plain(bar, kWhite);
    // The fill starts with both horizontal anchors at 0, so it has no width. Update moves the
    // right anchor towards 1 as the countdown runs, which widens the fill with the bar on any
    // screen.
    ui::RectTransform& fill = Place(bar, "Fill", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    view._progressBar = &fill;
    view._progressBarForeground = &Plain(fill, kWhite);

    // The install button sits on the video's picture, which keeps its aspect ratio, rather than on the
    // screen's bottom edge, which a letterboxed video does not reach.
    ui::Text* label = nullptr;
    view._getButtonVideo =
        &Plate(display, "GetButtonVideo", {0.5f, 0}, {0, 150}, {560, 130}, kInstall, &label);
    view._getButtonVideoText = label;
}

// Lays out the card that ShowEndCard reveals; Initialize hides it first and fills in the title,
// text and button caption.
void BuildEndCard(ui::RectTransform& root, VideoCreativeView& view) {
    ui::RectTransform& card = Stretch(root, "EndCard");
    view._endCard = &card;
    view._endCardBackground = &Plain(card, kWhite);
    // The picture sits in the middle of the space above the bottom part, whatever the screen's height.
    constexpr float kBottomHeight = 820;
    // Leaves out the bottom 820 units: on a card 1920 high this part is 1100 high and its centre
    // is raised by 410, so it spans 820 to 1920.
    ui::RectTransform& above =
        Place(card, "PicturePart", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kBottomHeight / 2}, {0, -kBottomHeight});
    ui::RectTransform& picture = At(above, "EndCardImage", {0.5f, 0.5f}, {0, 0}, {760, 760});
    view._endCardImage = &picture.GetGameObject().AddComponent<ui::RawImage>();
    view._endCardImage->SetColor(engine::Color::Clear());
    // A transparent plate over the picture takes the press, which makes the picture a second
    // install button. It is separate from the RawImage, whose colour changes once the texture
    // arrives.
    ui::RectTransform& pictureButton = Stretch(picture, "GetButtonImage");
    view._getButtonImage = &ImageButton(Plain(pictureButton, engine::Color::Clear()));

    ui::RectTransform& bottom =
        Place(card, "BottomPart", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBottomHeight});
    view._endCardBottomPartBackground = &Plain(bottom, kWhite);
    view._endCardTitle = &Caption(Row(bottom, "Title", 1, -90, 110), 64, kInk, "");
    view._endCardText = &Caption(Row(bottom, "Text", 1, -230, 160), 40, kInk, "");
    // The stars and the word below them are fixed texts; the view changes only their colours.
    view._endCardGrayStar = &Label(Row(bottom, "Stars", 1, -370, 90), 64, kInk, ui::TextAnchor::MiddleCenter);
    view._endCardGrayStar->SetText("\u2605\u2605\u2605\u2605\u2605");
    view._endCardFreeText = &Label(Row(bottom, "Free", 1, -450, 70), 40, kInk, ui::TextAnchor::MiddleCenter);
    view._endCardFreeText->SetText("Free");
    ui::Text* label = nullptr;
    view._getButton = &Plate(bottom, "GetButton", {0.5f, 0}, {0, 150}, {640, 150}, kInstall, &label, 56);
    view._getButtonText = label;
}

// Hangs the button on the root rather than on the video part, so it outlives the switch to the end
// card. Its CanvasGroup lets the view fade it in and hold back presses until the fade ends.
void BuildCloseButton(ui::RectTransform& root, VideoCreativeView& view) {
    ui::RectTransform& rect = At(root, "CloseButton", {1, 1}, {-90, -90}, {110, 110});
    view._videoCloseButtonCanvas = &rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& plate = Plain(rect, kWhite);
    view._videoCloseButtonBackground = &plate;
    view._videoCloseButton = &ImageButton(plate);
    view._videoCloseButtonCross = &Label(Stretch(rect, "Cross"), 64, kWhite, ui::TextAnchor::MiddleCenter);
    view._videoCloseButtonCross->SetText("\u00D7");
}

// Builds the question shown when a rewarded video is closed early. Bind hides it on each copy, and
// its labels hold translation keys instead of the creative's own texts.
void BuildStopWatching(ui::RectTransform& root, VideoCreativeView& view) {
    ui::RectTransform& popup = Stretch(root, "StopWatchingPopup");
    view._stopWatchingPopup = &popup;
    Plain(popup, engine::Color::Black().WithAlpha(0.6f));
    ui::RectTransform& panel = At(popup, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 820});
    view._stopWatchingPopupBackground = &Plain(panel, kWhite);
    view._stopWatchingPopupTitle =
        &Translated(Caption(Row(panel, "Title", 1, -110, 170), 54, kInk, ""), "stop_watch_title");
    view._stopWatchingPopupText =
        &Translated(Caption(Row(panel, "Text", 1, -300, 150), 40, kInk, ""), "stop_watch_text");
    ui::Text* label = nullptr;
    view._stopWatchingPopupContinueButton =
        &Plate(panel, "ContinueButton", {0.5f, 0}, {0, 200}, {640, 130}, kInstall, &label);
    Translated(*label, "stop_watch_cont");
    // The caption and the clear plate sit on the same row, so the button needs no visible plate of
    // its own.
    ui::RectTransform& stop = Row(panel, "CloseButton", 0, 50, 100);
    view._stopWatchingCancelButtonText =
        &Translated(Label(stop, 40, kInk, ui::TextAnchor::MiddleCenter), "stop_watch_stop");
    view._stopWatchingPopupCloseButton = &ImageButton(Plain(stop, engine::Color::Clear()));
}

// The view component is added before the parts because each part builder writes its references
// into it.
void BuildVideoCreativeView(engine::GameObject& root) {
    ui::RectTransform& rect = OverlayRoot(root, kCreativeViewSortingOrder);
    auto& view = root.AddComponent<VideoCreativeView>();
    BuildVideoPart(rect, view);
    BuildEndCard(rect, view);
    BuildCloseButton(rect, view);
    BuildStopWatching(rect, view);
}

// Builds the simpler creative: a dimmed screen and one centred panel. Both the install button and
// the clear plate over the picture are bound to the same handler by the view.
void BuildPopupCreativeView(engine::GameObject& root) {
    ui::RectTransform& rect = OverlayRoot(root, kCreativeViewSortingOrder);
    auto& view = root.AddComponent<PopupCreativeView>();
    Plain(Stretch(rect, "Dim"), engine::Color::Black().WithAlpha(0.6f));
    ui::RectTransform& panel = At(rect, "Panel", {0.5f, 0.5f}, {0, 0}, {920, 1300});
    view._background = &Plain(panel, kWhite);
    ui::RectTransform& picture = At(panel, "Image", {0.5f, 1}, {0, -70}, {560, 560});
    view._image = &picture.GetGameObject().AddComponent<ui::RawImage>();
    // Clear until a picture is decoded, so a missing one leaves an empty space instead of a white
    // square.
    view._image->SetColor(engine::Color::Clear());
    view._getButtonImage = &ImageButton(Plain(Stretch(picture, "GetButtonImage"), engine::Color::Clear()));
    view._title = &Caption(Row(panel, "Title", 1, -660, 110), 60, kInk, "");
    view._description = &Caption(Row(panel, "Description", 1, -790, 150), 40, kInk, "");
    ui::Text* label = nullptr;
    view._getButton = &Plate(panel, "GetButton", {0.5f, 0}, {0, 190}, {640, 140}, kInstall, &label, 52);
    view._getButtonText = label;
    ui::RectTransform& cancel = Row(panel, "CancelButton", 0, 50, 100);
    view._cancelButtonText = &Label(cancel, 40, kInk, ui::TextAnchor::MiddleCenter);
    view._cancelButton = &ImageButton(Plain(cancel, engine::Color::Clear()));
}

}  // namespace

// Registers under the views' own TemplateName constants, so a lookup by that constant finds the
// matching builder. It has to run before a view is asked for by name.
void RegisterCreativeViewTemplates() {
    engine::Resources::RegisterTemplate(VideoCreativeView::TemplateName, &BuildVideoCreativeView);
    engine::Resources::RegisterTemplate(PopupCreativeView::TemplateName, &BuildPopupCreativeView);
}

}  // namespace Orvanta::CrossPromo
