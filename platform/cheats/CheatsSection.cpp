/*
 * Builds a foldable section of the debug menu and fills it with controls. Create makes the header
 * and the content holder; a control's adder then takes a fresh object from NextElement, builds its
 * visuals and handlers, and passes it to Added, which sets the width, applies the condition and
 * appends the element to _allElements. That list also steers the layout: NextElement looks at its
 * last entry to decide whether a new row is due, so an element is appended only after its object
 * has been placed.
 */
#include "platform/cheats/CheatsSection.h"

#include <charconv>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "platform/tools/DebugUi.h"

namespace Orvanta::Cheats {

namespace Ui = Tools::DebugUi;

namespace {

constexpr float kCaptionSize = 24;

// Accepts the text only when all of it is one number: "0.5" gives 0.5, while "0.5x" stops before
// the x and gives 0, as do empty text and a value out of float's range.
float NumberOf(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

CheatsSection& CheatsSection::Create(engine::Transform& parent, std::string caption) {
    engine::ui::RectTransform& root = Ui::Element("CheatsSection", parent, 0, 0);
    Ui::Column(root, 0, 12);
    auto& section = root.GetGameObject().AddComponent<CheatsSection>();
    engine::ui::RectTransform& header = Ui::Element("Header", root, 0, Ui::kRowHeight);
    engine::ui::Button& headerButton = Ui::CaptionedButton(header, std::move(caption), 32);
    section._headerButton = &headerButton;
    section._headerLabel = headerButton.GetGameObject().GetComponentInChildren<engine::ui::Text>();
    engine::ui::RectTransform& content = Ui::Element("Content", root, 0, 0);
    Ui::Column(content, 12, 12);
    content.GetGameObject().AddComponent<engine::ui::Image>().SetColor(Ui::kPanel);
    section._contentHolder = &content;
    engine::Ref<engine::ui::RectTransform> folded = &content;
    // Only the content is switched, so the header stays active and can open it again. The new
    // state comes from the holder's own flag, not from a separate copy that could drift.
    headerButton.OnClick().Add(
        [folded] { folded->GetGameObject().SetActive(!folded->GetGameObject().ActiveSelf()); });
    return section;
}

engine::ui::RectTransform& CheatsSection::NextElement(const std::string& name, float width) {
    // A null rectangle marks a line breaker. Only the last element counts, so two breakers in
    // succession still start one new row, with no empty row between.
    const bool rowEnded = !_allElements.empty() && _allElements.back()->Rectangle() == nullptr;
    if (!_row || rowEnded) {
        engine::ui::RectTransform& row = Ui::Element("Row", *_contentHolder, 0, Ui::kRowHeight);
        Ui::Row(row, 12);
        _row = &row;
    }
    return Ui::Element(name, *_row, width, Ui::kRowHeight);
}

template <class T>
T& CheatsSection::Added(engine::ui::RectTransform& rect, const std::function<bool()>& condition) {
    auto& element = rect.GetGameObject().AddComponent<T>();
    element.SetWidth(T::MinPreferredWidth);
    // The condition is asked once, here; a later change of its answer does not reach the element.
    // The adders create the button, toggle or field before calling Added, since selectables made
    // afterwards would stay interactable.
    if (condition && !condition())
        for (auto* selectable : rect.GetGameObject().GetComponentsInChildren<engine::ui::Selectable>(true))
            selectable->SetInteractable(false);
    _allElements.push_back(&element);
    return element;
}

CheatsSection& CheatsSection::AddButton(std::string caption, std::function<void()> action,
                                        std::function<bool()> condition, [[maybe_unused]] bool flag) {
    engine::ui::RectTransform& rect = NextElement("CheatsButton", CheatsButton::MinPreferredWidth);
    engine::ui::Button& button = Ui::CaptionedButton(rect, std::move(caption), kCaptionSize);
    if (action)
        button.OnClick().Add(std::move(action));
    auto& element = Added<CheatsButton>(rect, condition);
    element.captionLabel = rect.GetGameObject().GetComponentInChildren<engine::ui::Text>();
    return *this;
}

CheatsSection& CheatsSection::AddToggle(std::string caption, std::function<void(bool)> handler,
                                        std::function<bool()> condition, bool initialValue) {
    engine::ui::RectTransform& rect = NextElement("CheatsToggle", CheatsToggle::MinPreferredWidth);
    Ui::Row(rect, 12);
    engine::ui::RectTransform& box = Ui::Element("Box", rect, 44, 44);
    auto& background = box.GetGameObject().AddComponent<engine::ui::Image>();
    background.SetColor(Ui::kControl);
    engine::ui::RectTransform& mark = engine::ui::CreateUiObject("Checkmark", &box);
    mark.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {26, 26});
    auto& checkmark = mark.GetGameObject().AddComponent<engine::ui::Image>();
    checkmark.SetColor(Ui::kCaption);
    auto& toggle = box.GetGameObject().AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&checkmark);
    // Sets the starting state before the handler is attached and without notifying, so building
    // the menu does not run the handler.
    toggle.SetIsOnWithoutNotify(initialValue);
    if (handler)
        toggle.OnValueChanged().Add(std::move(handler));
    engine::ui::Text& label = Ui::Caption(Ui::Element("Caption", rect, 0, Ui::kRowHeight), std::move(caption),
                                          kCaptionSize, engine::ui::TextAnchor::MiddleLeft);
    auto& element = Added<CheatsToggle>(rect, condition);
    element.Toggle = &toggle;
    element.captionLabel = &label;
    return *this;
}

CheatsSection& CheatsSection::AddLabel(std::string caption, [[maybe_unused]] bool flag) {
    engine::ui::RectTransform& rect = NextElement("CheatsLabel", CheatsLabel::MinPreferredWidth);
    engine::ui::Text& label =
        Ui::Caption(rect, std::move(caption), kCaptionSize, engine::ui::TextAnchor::MiddleLeft);
    // The empty condition skips the check in Added, as a label has nothing to press.
    auto& element = Added<CheatsLabel>(rect, {});
    element.captionLabel = &label;
    return *this;
}

CheatsSection& CheatsSection::AddLineBreaker() {
    // _allElements holds bare pointers, so _lineBreakers owns the breaker; the shared pointer
    // keeps its address fixed when the vector grows.
    _lineBreakers.push_back(std::make_shared<CheatsLineBreaker>());
    _allElements.push_back(_lineBreakers.back().get());
    return *this;
}

CheatsSection& CheatsSection::AddButtonFloat(std::string caption, std::function<void(float)> handler,
                                             std::function<bool()> condition, [[maybe_unused]] bool flag) {
    engine::ui::RectTransform& rect =
        NextElement("CheatsButtonWithInput", CheatsButtonWithInput::MinPreferredWidth);
    Ui::Row(rect, 8);
    engine::ui::RectTransform& field = Ui::Element("Input", rect, 90, Ui::kRowHeight);
    field.GetGameObject().AddComponent<engine::ui::Image>().SetColor(Ui::kCaption);
    engine::ui::RectTransform& fieldText = engine::ui::CreateUiObject("Text", &field);
    fieldText.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, 0});
    engine::ui::Text& typed = Ui::Caption(fieldText, "", kCaptionSize);
    typed.SetColor(Ui::kPanel);
    auto& input = field.GetGameObject().AddComponent<engine::ui::InputField>();
    input.SetTextComponent(&typed);
    engine::ui::RectTransform& buttonRect = Ui::Element("Button", rect, 0, Ui::kRowHeight);
    // The button's element is created with width 0, so the flexible width is what lets it take the
    // room the 90-wide field leaves in the row.
    buttonRect.GetGameObject().GetComponent<engine::ui::LayoutElement>()->SetFlexibleWidth(1);
    engine::ui::Button& button = Ui::CaptionedButton(buttonRect, std::move(caption), kCaptionSize);
    // The text is read through this reference at each click, not when the button is built, so the
    // handler gets what the field holds at that moment.
    engine::Ref<engine::ui::InputField> source = &input;
    if (handler)
        button.OnClick().Add(
            [source, handler = std::move(handler)] { handler(NumberOf(source->GetText())); });
    auto& element = Added<CheatsButtonWithInput>(rect, condition);
    element.captionLabel = button.GetGameObject().GetComponentInChildren<engine::ui::Text>();
    element.button = &button;
    element.input = &input;
    // The member starts as String, so the number field has to state its type.
    element.inputType = CheatsButtonWithInput::InputType::Float;
    return *this;
}

}  // namespace Orvanta::Cheats
