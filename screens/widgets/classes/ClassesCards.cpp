/*
 * Fills class emblems and the cards of the classes screen from class data. The base SetInfo stores
 * the data, sets the name, calls the virtual SetIcon and shows or hides the line; the achieved and
 * progress cards run it first and then write their own texts. Parts are optional, and a step whose
 * part is absent is skipped.
 */
#include "screens/widgets/classes/ClassesCards.h"

#include "core/tools/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

namespace pb = com::orvanta::quintavo;
using Orvanta::Core::Tools::Extensions::Translate;
using Scripts::DataManger::Services::ClassesIconData;
using Scripts::DataManger::Services::ClassesInfo;
using Scripts::DataManger::Services::ProgressShare;

namespace {

// An empty name gives null without asking the library.
std::shared_ptr<engine::ui::Sprite> SpriteOf(const std::string& name) {
    return name.empty() ? nullptr : engine::render::SpriteLibrary::Load(name);
}

}  // namespace

void ClassViewItem::InitializeView(const ClassesIconData& data) {
    if (_icon)
        _icon->SetSprite(SpriteOf(data.Icon));
    if (_additionalIcon)
        _additionalIcon->SetColor(data.Color);
}

void AClassesBaseCard::SetParts(const Parts& parts) {
    _iconClasses = parts.iconClasses;
    _iconBorder = parts.iconBorder;
    _line = parts.line;
    _infoText = parts.infoText;
    _progressText = parts.progressText;
    _slider = parts.slider;
    _nextClassText = parts.nextClassText;
}

void AClassesBaseCard::SetInfo(const ClassesInfo& info, bool isLast) {
    // Stored before SetIcon runs, because SetIcon takes no argument and reads the icon and colour
    // from here.
    _infoData = info;
    SetInfoText(info.Name);
    SetIcon();
    // The last card has nothing below to be separated from, so its line is hidden.
    SetLineActive(!isLast);
}

void AClassesBaseCard::SetIcon() {
    if (_iconClasses)
        _iconClasses->SetSprite(SpriteOf(_infoData.Icon.Icon));
    if (_iconBorder)
        _iconBorder->SetColor(_infoData.Icon.Color);
}

void AClassesBaseCard::SetInfoText(const std::string& text) {
    if (_infoText)
        _infoText->SetText(text);
}

void AClassesBaseCard::SetLineActive(bool active) {
    if (_line)
        _line->GetGameObject().SetActive(active);
}

void ClassesAchievedCard::SetInfo(const ClassesInfo& info, bool isLast) {
    AClassesBaseCard::SetInfo(info, isLast);
    if (!_progressText)
        return;
    const std::string quizzes = Translate("quizzes");
    // With a target of 120 and a maximum of 200, an achieved senior magister reads "120" and any
    // other card here "120/200", each after the translated word.
    if (info.Type == pb::CLASS_SENIOR_MAGISTER && info.State == pb::Achieved)
        _progressText->SetText(engine::Format("{0}: {1}", quizzes, info.TargetValue));
    else
        _progressText->SetText(engine::Format("{0}: {1}/{2}", quizzes, info.TargetValue, info.MaxValue));
}

// Doesn't call the base version: up to and including CLASS_A the picture already on the card
// stays, and only the border takes the class colour.
void ClassesAchievedCard::SetIcon() {
    if (_infoData.Type > pb::CLASS_A && _iconClasses) {
        _iconClasses->SetSprite(SpriteOf(_infoData.Icon.Icon));
        engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*_iconClasses);
        // Opposite signs move all four edges inwards, each by 33 units from its anchor.
        rect.SetOffsetMin({kExpertInset, kExpertInset});
        rect.SetOffsetMax({-kExpertInset, -kExpertInset});
    }
    if (_iconBorder)
        _iconBorder->SetColor(_infoData.Icon.Color);
}

void ClassesProgressCard::SetInfo(const ClassesInfo& info, bool isLast) {
    AClassesBaseCard::SetInfo(info, isLast);
    if (_progressText)
        _progressText->SetText(engine::Format("{0}: <color=#4B6584>{1}/{2}</color>", Translate("quizzes"),
                                              info.TargetValue, info.MaxValue));
    // The bar fills from empty. Nobody waits for it, so the token ends it when the card is
    // destroyed.
    if (_slider)
        _slider
            ->SetProgressAsync(0, ProgressShare(info.TargetValue, info.MaxValue),
                               GetCancellationTokenOnDestroy())
            .Forget();
    // At 7 of 10 this is 3 and selects the first text; at 10 of 10 it is 0 and selects the second.
    const std::int32_t remaining = info.MaxValue - info.TargetValue;
    if (_nextClassText)
        _nextClassText->SetText(engine::Format(
            Translate(remaining > 0 ? "classes_progress_0" : "classes_progress_1"), info.Name, remaining));
}

}  // namespace Client::Widgets
