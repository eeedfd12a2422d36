/*
 * Builds the memory tool's object tree in code and then hides it. Create works from the inside
 * out: the captions and buttons come first, then the DebugMemoryTab that receives them, then the
 * MemoryUsage that switches the tab, and last the MemoryToolCanvas. That order matters because
 * each component uses what it was given in its Awake or in a later press.
 */
#include "platform/tools/memory/MemoryToolCanvas.h"

#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "platform/tools/DebugUi.h"
#include "platform/tools/memory/DebugMemoryTab.h"
#include "platform/tools/memory/MemoryUsage.h"

namespace Orvanta::MemoryTool::Scripts {

namespace Ui = Tools::DebugUi;

namespace {

engine::ui::Button& TabButton(engine::ui::RectTransform& tab, const char* name, const char* caption) {
    // The width of 0 leaves the button's width to the tab's column.
    return Ui::CaptionedButton(Ui::Element(name, tab, 0, Ui::kRowHeight), caption);
}

}  // namespace

void MemoryToolCanvas::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
    // The tab has its own active flag, so showing the canvas later brings up the memory line
    // alone.
    _debugWindowObject->SetActive(false);
    GetGameObject().SetActive(false);
}

MemoryToolCanvas& MemoryToolCanvas::Create(float width, float height) {
    engine::ui::RectTransform& root = engine::ui::CreateUiObject("MemoryToolCanvas");
    root.SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {width, height});
    auto& canvas = root.GetGameObject().AddComponent<engine::ui::Canvas>();
    // Puts the tool above canvases with a lower sorting order.
    canvas.SetSortingOrder(1000);

    engine::ui::RectTransform& line = engine::ui::CreateUiObject("MemoryUsage", &root);
    // Stretched along the top edge, 64 + 16 = 80 units high.
    line.SetLayout({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, Ui::kRowHeight + 16});
    auto& lineBackground = line.GetGameObject().AddComponent<engine::ui::Image>();
    lineBackground.SetColor(Ui::kPanel);
    auto& lineButton = line.GetGameObject().AddComponent<engine::ui::Button>();
    lineButton.SetTargetGraphic(&lineBackground);
    engine::ui::RectTransform& lineText = engine::ui::CreateUiObject("Text", &line);
    // The text is 32 units narrower than the line and centred in it, which leaves a margin of 16
    // on each side.
    lineText.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, 0});
    engine::ui::Text& lineCaption = Ui::Caption(lineText, "", 30, engine::ui::TextAnchor::MiddleLeft);

    engine::ui::RectTransform& tab = engine::ui::CreateUiObject("DebugMemoryTab", &root);
    // Fills the root below the line: moved down by 80 from the top and made 80 shorter, so its
    // lower edge meets the root's. In a canvas 960 high the tab is 880 high.
    tab.SetLayout({0, 0}, {1, 1}, {0.5f, 1}, {0, -(Ui::kRowHeight + 16)}, {0, -(Ui::kRowHeight + 16)});
    tab.GetGameObject().AddComponent<engine::ui::Image>().SetColor(Ui::kPanel);
    Ui::Column(tab, 24, 16);
    DebugMemoryTab::Parts parts;
    // Taller than a button row because the tab writes its three figures on separate lines.
    parts.memoryInfo = &Ui::Caption(Ui::Element("MemoryInfo", tab, 0, 120), "", 30);
    parts.gcUnloadButton = &TabButton(tab, "GcUnload", "Collect garbage, unload assets");
    parts.gcButton = &TabButton(tab, "Gc", "Collect garbage");
    parts.unloadButton = &TabButton(tab, "Unload", "Unload unused assets");
    parts.snapshotButton = &TabButton(tab, "Snapshot", "Take a snapshot");
    parts.allocateHeapButton = &TabButton(tab, "AllocateHeap", "Allocate 30 MB of heap");
    parts.allocateTextureButton = &TabButton(tab, "AllocateTexture", "Allocate a 4096 x 4096 texture");
    // The caption stays empty here; the tab's Awake writes it together with the state it shows.
    engine::ui::Button& autoSnapshot = TabButton(tab, "AutoSnapshot", "");
    parts.autoSnapshotButton = &autoSnapshot;
    parts.autoSnapshotText = autoSnapshot.GetGameObject().GetComponentInChildren<engine::ui::Text>();
    // Every part must be set by now, as the tab's Awake uses them all.
    auto& memoryTab = tab.GetGameObject().AddComponent<DebugMemoryTab>(std::move(parts));

    auto& usage = line.GetGameObject().AddComponent<MemoryUsage>(&lineCaption, &memoryTab);
    // The captured reference leads to the component, which sits on the same object as the button,
    // and not to a local of Create.
    lineButton.OnClick().Add([&usage] { usage.OnClick(); });
    // Added last because its Awake deactivates the root; added sooner, the rest would be built
    // under an inactive object.
    return root.GetGameObject().AddComponent<MemoryToolCanvas>(&tab.GetGameObject(), &canvas);
}

}  // namespace Orvanta::MemoryTool::Scripts
