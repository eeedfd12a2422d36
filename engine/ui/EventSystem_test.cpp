/*
 * Plays scripted pointer gestures against small UI trees and checks which objects react, and in
 * what order. A test builds its tree, queues gestures on the fixture's input and calls PlayInput
 * to run them; the results land either in clicks, filled by the buttons from CreateButton, or in a
 * local Events list, filled by recorders or trigger callbacks. Neither list empties itself between
 * gestures, so a later expectation repeats the earlier entries unless the test clears the list
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

using Events = std::vector<std::string>;

// Writes every pointer event it gets into a shared list, as "kind name".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
  public:
    explicit Recorder(Events* events) : _events(events) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

  protected:
    // Name() gives the name of the object the component sits on, so an entry reads like "down Key"
    // and shows which object in a hierarchy was reached.
    void Write(const std::string& kind) { _events->push_back(kind + " " + Name()); }
    // Borrowed from the test body, which keeps the list as a local and passes its address to
    // AddComponent.
    Events* _events;
};

// A Recorder that also takes drags.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    using Recorder::Recorder;
    void OnBeginDrag(PointerEventData& data) override {
        Write("begin-drag");
        // Keeps the pointer's position at the moment the drag begins, which a test can then tell
        // apart from the position of the press.
        dragStartedAt = data.position;
    }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
    Vector2 dragStartedAt;
};

class EventSystemTest : public testing::UiFixture {
  protected:
    // Builds a button as an image, which rays can hit, with a Button on the same object that turns
    // the hits into clicks. The listener added here is the button's first, so a listener that a
    // test adds later can rely on the name being in clicks already.
    Button& CreateButton(std::string name, Transform& parent, Rect area) {
        Image& image = CreateImage(name, parent, area);
        Button& button = image.GetGameObject().AddComponent<Button>();
        button.SetTargetGraphic(&image);
        button.OnClick().Add([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickReachesOnlyTheTopmostRaycastTarget) {
    CreateButton("Below", canvasRect, {100, 100, 200, 200});
    CreateButton("Above", canvasRect, {150, 150, 200, 200});  // a later sibling draws on top

    // The buttons cover 100 to 300 and 150 to 350 on both axes. The point 200 lies in both and
    // goes to the later one, 120 lies just in "Below", 330 just in "Above", and 700 hits nothing,
    // which is why four taps give three clicks.
    input->Tap({200, 200}).Tap({120, 120}).Tap({330, 330}).Tap({700, 700});
    PlayInput();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below", "Above"}));
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherRaysStopAndControlsReact) {
    CreateButton("Below", canvasRect, {100, 100, 200, 200});
    RectTransform& panel = CreateRect("Panel", canvasRect, {0, 0, 1080, 1920});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    CreateButton("Above", panel, {100, 100, 200, 200});

    group.SetBlocksRaycasts(false);  // rays pass through the panel to what lies below
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});

    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);  // the panel still catches the ray, but its button does not react
    // The list must stay as it was: "Above" is not interactable, and "Below" gets nothing either
    // because the panel's button stops the ray.
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});

    // A nested group that ignores its parents is not held back by them.
    panel.GetChild(0).GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Above"}));
}

TEST_F(EventSystemTest, GraphicsThatAreNoRaycastTargetLetTheRayThrough) {
    CreateButton("Below", canvasRect, {100, 100, 200, 200});
    // The image covers the whole canvas and is drawn last, so it would catch the tap if it were a
    // raycast target.
    CreateImage("Glass", canvasRect, {0, 0, 1080, 1920}).SetRaycastTarget(false);
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

TEST_F(EventSystemTest, RaycastHonoursSortingOrderAndSwitchedOffRaycasters) {
    CreateButton("Main", canvasRect, {100, 100, 200, 200});
    // A second root canvas earlier in the scene, but with a higher sorting order: it draws over the first.
    RectTransform& overlayRect = CreateUiObject("Overlay");
    // Puts the overlay ahead of the main canvas in the scene, so hierarchy order alone would draw
    // it underneath. When "Popup" wins the first tap, the sorting order must be the reason.
    overlayRect.SetAsFirstSibling();
    auto& overlay = overlayRect.GetGameObject().AddComponent<Canvas>();
    auto& overlayRaycaster = overlayRect.GetGameObject().AddComponent<GraphicRaycaster>();
    CreateButton("Popup", overlayRect, {100, 100, 200, 200});

    overlay.SetSortingOrder(5);
    input->Tap({150, 150});
    PlayInput();
    // Now the overlay sorts below the main canvas, so the same tap reaches "Main" although both
    // canvases still take touches.
    overlay.SetSortingOrder(-5);
    input->Tap({150, 150});
    PlayInput();
    overlay.SetSortingOrder(5);
    overlayRaycaster.SetEnabled(false);  // the pop-up's canvas takes no touches; the screen below gets them
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Popup", "Main", "Main"}));

    // Asks for all hits at the point, not just the topmost. Both buttons cover it, but the
    // overlay's raycaster is off and adds none, which leaves one.
    auto hits = eventSystem.RaycastAll({150, 150});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Main");
}

TEST_F(EventSystemTest, NestedCanvasWithOverrideSortingDrawsInItsOwnPlace) {
    RectTransform& windowRect = CreateRect("Window", canvasRect, {0, 0, 1080, 1920});
    auto& window = windowRect.GetGameObject().AddComponent<Canvas>();
    windowRect.GetGameObject().AddComponent<GraphicRaycaster>();
    CreateButton("InWindow", windowRect, {100, 100, 200, 200});
    CreateButton("OnCanvas", canvasRect, {100, 100, 200, 200});  // drawn after the window in the hierarchy

    // Without override sorting the nested canvas keeps its place in the hierarchy, so "OnCanvas",
    // the later sibling, covers it. With the override and order 3 the window moves above its
    // parent canvas and "InWindow" takes the next tap.
    input->Tap({150, 150});
    PlayInput();
    window.SetOverrideSorting(true);
    window.SetSortingOrder(3);
    input->Tap({150, 150});
    PlayInput();
    window.SetEnabled(false);  // a hidden window draws nothing and catches nothing
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnCanvas", "InWindow", "OnCanvas"}));

    // Being hidden applies to drawing as well as to rays: the window's button is gone from the
    // draw list, not merely passed over by the raycaster.
    auto list = UiSystem::Current().DrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].graphic->Name(), "OnCanvas");
}

TEST_F(EventSystemTest, MasksClipWhatCanBeHit) {
    RectTransform& viewport = CreateRect("Viewport", canvasRect, {100, 100, 100, 100});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    CreateButton("Row", viewport, {0, -50, 300, 200});  // sticks out of the viewport on three sides
    // On screen the row spans x 100 to 400 and y 50 to 250, the viewport 100 to 200 on both axes.
    // The first two taps lie inside the row but below and to the right of the viewport, so just
    // the third one counts.
    input->Tap({150, 90}).Tap({250, 150}).Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
}

TEST_F(EventSystemTest, PressThatLeavesAndReturnsSendsExitAndEnter) {
    Events events;
    CreateImage("Key", canvasRect, {100, 100, 100, 100}).GetGameObject().AddComponent<Recorder>(&events);

    // A press survives leaving the object: coming back before the release still gives a click. The
    // exit that follows the click belongs to the lifted finger, which no longer points at
    // anything.
    input->Press({150, 150}).MoveTo({300, 150}).MoveTo({160, 150}).Release();
    // Released outside, the key still gets its "up", since it holds the press, but no click. Its
    // exit came with the move, so there is no second one at the end.
    input->Press({150, 150}).MoveTo({300, 150}).Release();
    PlayInput();
    EXPECT_EQ(events, (Events{"enter Key", "down Key", "exit Key", "enter Key", "up Key", "click Key",
                              "exit Key", "enter Key", "down Key", "exit Key", "up Key"}));
}

TEST_F(EventSystemTest, DragBeginsOnlyPastTheThresholdAndCancelsTheClick) {
    Events events;
    Image& list = CreateImage("List", canvasRect, {100, 100, 400, 800});
    auto& dragger = list.GetGameObject().AddComponent<DragRecorder>(&events);
    Image& row = CreateImage("Row", list.GetTransform(), {0, 0, 400, 100});
    // The row handles presses but not drags, while the list around it handles both. Presses
    // therefore stop at the row, and a drag that starts on the row goes up to the list.
    row.GetGameObject().AddComponent<Recorder>(&events);
    eventSystem.SetPixelDragThreshold(10);

    // 6 pixels: below the threshold, so it stays a click on the row.
    input->Press({200, 150}).MoveTo({200, 153}).MoveTo({200, 156}).Release();
    PlayInput();
    EXPECT_EQ(events, (Events{"enter Row", "enter List", "down Row", "up Row", "click Row", "exit Row",
                              "exit List"}));

    // 12 pixels: the drag begins at the move that crosses the threshold; the row loses its press.
    events.clear();
    // The distance counts from the press at y 150: 156 is 6 pixels away and 162 is 12, past the
    // threshold of 10. The move to 162 sends both "begin-drag" and the first "drag", the move to
    // 170 the second. The row's "up" comes without a click, and at the end the list gets
    // "end-drag" before the exits.
    input->Press({200, 150}).MoveTo({200, 156}).MoveTo({200, 162}).MoveTo({200, 170}).Release();
    PlayInput();
    EXPECT_EQ(events, (Events{"enter Row", "enter List", "down Row", "begin-drag List", "up Row", "drag List",
                              "drag List", "end-drag List", "exit Row", "exit List"}));
    // The drag starts where the threshold was crossed, not at the press.
    EXPECT_EQ(dragger.dragStartedAt, Vector2(200, 162));
}

TEST_F(EventSystemTest, EventTriggerRunsTheEntriesOfEachKind) {
    Image& tab = CreateImage("Tab", canvasRect, {100, 100, 100, 100});
    auto& trigger = tab.GetGameObject().AddComponent<EventTrigger>();
    Events events;
    for (auto [kind, label] : {std::pair{EventTriggerType::PointerDown, "down"},
                               {EventTriggerType::PointerUp, "up"},
                               {EventTriggerType::PointerEnter, "enter"},
                               {EventTriggerType::PointerExit, "exit"},
                               {EventTriggerType::EndDrag, "end-drag"}})
        trigger.Subscribe(kind,
                          [&events, label = std::string(label)](BaseEventData&) { events.push_back(label); });

    // The trigger implements the drag interfaces whatever its entries are, so this 40 pixel move
    // starts a drag and "end-drag" arrives although nobody subscribed to its beginning.
    input->Press({150, 150}).MoveTo({150, 190}).Release();
    PlayInput();
    EXPECT_EQ(events, (Events{"enter", "down", "up", "end-drag", "exit"}));

    // Clearing the entries from inside a callback is safe: the running raise finishes, nothing runs after it.
    trigger.Subscribe(EventTriggerType::PointerDown,
                      [&trigger](BaseEventData&) { trigger.Triggers().clear(); });
    events.clear();
    // Two entries now match PointerDown, and the second clears the list. Raise works on its own
    // copy of the matching callbacks, so the invoked event outlives its entry; the later "up" and
    // "exit" find an empty list and record nothing.
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(events, (Events{"enter", "down"}));
}

TEST_F(EventSystemTest, DisabledEventSystemSwitchesOffAllUiInput) {
    Button& button = CreateButton("Button", canvasRect, {100, 100, 200, 200});
    input->Press({150, 150});
    PlayInput();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    // Takes effect within the call, with no frame in between. The button falls back to Selected,
    // not Normal, because the press had selected it.
    eventSystem.SetEnabled(false);  // lets go of the finger: no longer pressed, and no click
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    // Played while the system is off, so neither the end of the old press nor a complete new tap
    // may click. The single entry in clicks comes from the tap after switching on again.
    input->Release().Tap({150, 150});
    PlayInput();
    eventSystem.SetEnabled(true);
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(EventSystemTest, ClickThatSwitchesTheSystemOffEndsItsReleaseSafely) {
    Button& quit = CreateButton("Quit", canvasRect, {100, 100, 200, 200});
    // Runs in the middle of the release, after the listener that records the click. The system has
    // to finish handling that release although it has just been disabled, and the second tap shows
    // that no stale press is left behind.
    quit.OnClick().Add([this] { eventSystem.SetEnabled(false); });
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Quit"});
    EXPECT_EQ(EventSystem::Current(), nullptr);
    eventSystem.SetEnabled(true);
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Quit", "Quit"}));
}

TEST_F(EventSystemTest, PressSelectsTheControlAndPressingElsewhereDeselectsIt) {
    Button& button = CreateButton("Button", canvasRect, {100, 100, 200, 200});
    CreateImage("Background", canvasRect, {500, 500, 200, 200});
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), &button.GetGameObject());
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
    // The background is an image without a control, so pressing it selects nothing but still
    // clears the old selection, and the button returns to Normal.
    input->Tap({550, 550});
    PlayInput();
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
}

TEST_F(EventSystemTest, FailingHandlerIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture log;
    Button& button = CreateButton("Button", canvasRect, {100, 100, 200, 200});
    // The recording listener of CreateButton has run before this one, so clicks is not empty when
    // back() is called. The exception must end up in the log and not escape from PlayInput.
    button.OnClick().Add([this] { throw std::runtime_error("listener broke after " + clicks.back()); });
    input->Tap({150, 150});
    PlayInput();
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "listener broke"));
}

}  // namespace
}  // namespace engine::ui
