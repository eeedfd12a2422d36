/*
 * Builds the keyboard's object tree in code and returns it as one template. BuildKeyboardTemplate
 * creates the root with its components, then the rows area, the tooltip and an inactive holder
 * with the row, bottom row and key that KeyboardCreatorHelper copies. Each Build function makes
 * its objects first and then wires them together with SetParts. Sizes given here for keys are
 * starting values, replaced once the real width is known.
 */
#include "keyboard/view/KeyboardTemplates.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keyboard/tooltip/KeyboardLettersTooltip.h"
#include "keyboard/view/KeyboardCreatorHelper.h"
#include "keyboard/view/KeyboardRowWithBackspace.h"
#include "keyboard/view/KeyboardView.h"
#include "keyboard/view/PhysicalKeyboard.h"
#include "ui/templates/TemplateParts.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
namespace {

using engine::ui::CreateUiObject;
using engine::ui::RectTransform;
using namespace Orvanta::UI::Templates;

// The key's letter: the keys colour it themselves.
engine::ui::Text& KeyLabel(RectTransform& parent, const std::string& text, float fontSize,
                           const KeyboardTemplateSettings& settings) {
    auto& label = Stretch(parent, "Label").GetGameObject().AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFont(settings.font);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // Lets pointer events pass the label and reach the key behind it.
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Image& KeyImage(RectTransform& rect, const KeyboardTemplateSettings& settings) {
    return Picture(rect, settings.keySprite, true);
}

LetterButton& BuildKey(RectTransform& parent, const KeyboardTemplateSettings& settings) {
    // Anchor and pivot lie at the middle of the left edge, so the x that KeyboardCreatorHelper
    // sets is the key's left edge and y 0 centres it in the row.
    RectTransform& rect = Place(parent, "Key", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {94, 126});
    auto& background = KeyImage(rect, settings);
    auto& key = rect.GetGameObject().AddComponent<LetterButton>();
    key.SetParts(background, KeyLabel(rect, "", settings.letterFontSize, settings), settings.keyColors);
    return key;
}

KeyboardRow& BuildRow(RectTransform& parent) {
    RectTransform& rect = CreateUiObject("Row", &parent);
    auto& row = rect.GetGameObject().AddComponent<KeyboardRow>();
    // A plain row holds nothing but keys, so its own rectangle serves as their parent.
    row.SetLettersContent(rect);
    return row;
}

KeyboardRowWithBackspace& BuildBottomRow(RectTransform& parent, const KeyboardTemplateSettings& settings) {
    RectTransform& rect = CreateUiObject("BottomRow", &parent);
    auto& row = rect.GetGameObject().AddComponent<KeyboardRowWithBackspace>();
    // The keys get a child of their own, which keeps the backspace out of their parent. It spans
    // the whole row, so key positions work out as in a plain row.
    row.SetLettersContent(Stretch(rect, "Letters"));

    // Right of the centred keys, one key gap from the row's right edge, as high as the row.
    RectTransform& backspaceRect = Place(rect, "Backspace", {1, 0}, {1, 1}, {1, 0.5f},
                                         {-KeyboardCreatorHelper::LETTERS_OFFSET, 0}, {120, 0});
    auto& image = KeyImage(backspaceRect, settings);
    auto& button = ImageButton(image);
    // This button is no LetterButton that colours its own label, so the text colour is set here.
    KeyLabel(backspaceRect, "\u232B", settings.backspaceFontSize, settings)
        .SetColor(settings.keyColors.originalText);
    row.SetBackspaceParts(button, image, settings.backspace);
    return row;
}

// The label is a child of the cell, while background, layout element and view share one object, so
// the minimum size set on the layout element applies to the cell as a whole.
KeyboardTooltipLetterView& BuildTooltipCell(RectTransform& parent, const KeyboardTemplateSettings& settings) {
    RectTransform& rect = CreateUiObject("Cell", &parent);
    auto& background = rect.GetGameObject().AddComponent<engine::ui::Image>();
    auto& layoutElement = rect.GetGameObject().AddComponent<engine::ui::LayoutElement>();
    auto& cell = rect.GetGameObject().AddComponent<KeyboardTooltipLetterView>();
    cell.SetParts(background, KeyLabel(rect, "", settings.letterFontSize, settings), layoutElement,
                  settings.tooltipColors);
    return cell;
}

// Over the whole keyboard, so that its right edge tells which half a key is in. The arrow covers the held
// key; the body (the row of cells) hangs above the arrow's top edge from its horizontal middle.
KeyboardLettersTooltip& BuildTooltip(RectTransform& parent, const KeyboardTemplateSettings& settings) {
    RectTransform& rect = Stretch(parent, "Tooltip");
    auto& tooltip = rect.GetGameObject().AddComponent<KeyboardLettersTooltip>();

    RectTransform& arrow = Place(rect, "Arrow", {0, 0}, {0, 0}, {0, 0.5f}, {0, 0}, {94, 126});
    Plain(arrow, settings.tooltipBackground);
    // Spans the arrow's width and rises from its top edge through the gap to the top of the body,
    // joining key and letters. With a gap of 10 and a body 130 high it is 140 high.
    RectTransform& stem = Place(arrow, "Stem", {0, 1}, {1, 1}, {0.5f, 0}, {0, 0},
                                {0, settings.tooltipGap + settings.tooltipBodyHeight});
    Plain(stem, settings.tooltipBackground);

    // The pivot is the lower left corner, so the body grows to the right from the arrow's middle.
    // Its width starts at 0 because the fitter below sets it.
    RectTransform& body = Place(arrow, "Body", {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, settings.tooltipGap},
                                {0, settings.tooltipBodyHeight});
    Plain(body, settings.tooltipBackground);
    auto& row = body.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Keeps the layout group from stretching cells to fill spare width. Together with the fitter,
    // the body becomes as wide as its cells' minimum widths require: five cells of 94 give 470, if
    // there is no padding or spacing.
    row.SetChildForceExpandWidth(false);
    body.GetGameObject().AddComponent<engine::ui::ContentSizeFitter>().SetHorizontalFit(
        engine::ui::ContentSizeFitter::FitMode::MinSize);

    RectTransform& templates = CreateUiObject("Templates", &rect);
    // An inactive parent keeps the cell template out of sight while it stays available for
    // copying.
    templates.GetGameObject().SetActive(false);
    // The body is handed over twice, as the first and as the third part.
    tooltip.SetParts(body, arrow, body, BuildTooltipCell(templates, settings));
    // Starts hidden; showing the tooltip for a held key makes it active.
    rect.GetGameObject().SetActive(false);
    return tooltip;
}

}  // namespace

std::shared_ptr<engine::GameObject> BuildKeyboardTemplate(const KeyboardTemplateSettings& settings) {
    auto root = engine::GameObject::CreateTemplate("Keyboard");
    auto& rect = root->AddComponent<RectTransform>();
    // Fixed to the parent's bottom edge over its full width. The height of 500 lasts until
    // InitSizes computes one from the row count.
    rect.SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 500});
    auto& background = root->AddComponent<engine::ui::Image>();
    auto& view = root->AddComponent<KeyboardView>();
    auto& creator = root->AddComponent<KeyboardCreatorHelper>();
    root->AddComponent<PhysicalKeyboard>();

    RectTransform& rows = Stretch(rect, "Rows");
    KeyboardLettersTooltip& tooltip = BuildTooltip(rect, settings);

    RectTransform& templates = CreateUiObject("Templates", &rect);
    // Hides the three originals below, which is why CreateFromTemplate activates each copy.
    templates.GetGameObject().SetActive(false);
    KeyboardTemplatesRefs refs{BuildRow(templates), BuildBottomRow(templates, settings),
                               BuildKey(templates, settings)};

    // The root's rectangle is the one whose width sets the key size, and rows is the parent that
    // the created rows go under.
    creator.SetParts(rect, rows, refs, background, settings.background);
    view.SetParts(creator, tooltip);
    return root;
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
