/*
 * Keeps a stack of open windows for each layer and moves windows on and off it, either animated or
 * at once. The animated calls change the stacks and sorting orders immediately and return a
 * sequence that carries the visuals, the window callbacks and the banner update; the fast calls do
 * the same work before they return. A window on top of its stack is the visible one, and those
 * under it are hidden until it closes. The last hide and show sequences of each layer are stored
 * so that a later bulk close can complete them first.
 */
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/container/InstantiateManager.h"
#include "engine/errors/Errors.h"
#include "engine/tween/UiTweens.h"

namespace Orvanta::UI {

using engine::Ref;
using engine::Sequence;

namespace {

constexpr int Index(WindowLayersEnum layer) {
    return static_cast<int>(layer);
}

constexpr std::array<WindowLayersEnum, 2> kPopUpLayers = {WindowLayersEnum::Popup, WindowLayersEnum::Popover};

}  // namespace

void WindowsManager::Inject(std::shared_ptr<Ads::IAdsController> adsController) {
    _adsController = std::move(adsController);
}

void WindowsManager::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.Resolve<Ads::IAdsController>());
}

// Prepares the configured layers. When two entries share a LayerId, try_emplace keeps the first.
// Shadows start switched off, which is the state ActivateShadow compares against, and one order
// below the layer's minimum.
void WindowsManager::Awake() {
    for (const Ref<WindowLayer>& layerRef : _layers) {
        WindowLayer& layer = *layerRef;
        // The headless model has no camera: a camera canvas is placed like an overlay.
        layer.Canvas->SetRenderMode(_renderMode);
        layer.Canvas->SetSortingOrder(layer.MinSortingOrder);
        _windowLayerConfigsDict.try_emplace(layer.LayerId, layerRef);
        if (layer.HasShadow) {
            layer.ShadowCanvas->SetEnabled(false);
            layer.ShadowRaycaster->SetEnabled(false);
            layer.ShadowCanvas->SetSortingOrder(layer.MinSortingOrder - 1);
        }
    }
}

// --- Windows and their templates ---

BaseWindow* WindowsManager::CreateWindow(const BaseWindow& windowTemplate, const std::string& name) {
    WindowLayer* layer = FindLayer(windowTemplate.GetWindowLayersEnum());
    // A missing layer is logged and answered with null here, whereas the stack operations go
    // through RequireLayer and throw.
    if (!layer) {
        engine::Log::Error("[WindowsManager] The layer " +
                           std::to_string(Index(windowTemplate.GetWindowLayersEnum())) + " of " + name +
                           " is not configured");
        return nullptr;
    }
    BaseWindow& window = Core::Container::InstantiateManager::InstantiateAndInject(
        windowTemplate, layer->Canvas->GetTransform(), false);
    window.InitializeWindow(*this);
    // The cache is keyed by name, so a second window created under the same name takes over the
    // entry.
    _cacheWindows[name] = &window;
    // A new window starts hidden and in no stack; it appears once it is opened.
    window.HideFast();
    return &window;
}

void WindowsManager::LogMissingTemplate(const std::string& name) const {
    engine::Log::Error("[WindowsManager] No window template for " + name);
}

WindowLayer* WindowsManager::FindLayer(WindowLayersEnum layer) const {
    auto found = _windowLayerConfigsDict.find(layer);
    return found == _windowLayerConfigsDict.end() ? nullptr : found->second.Get();
}

WindowLayer& WindowsManager::RequireLayer(WindowLayersEnum layer) const {
    WindowLayer* found = FindLayer(layer);
    if (!found)
        throw engine::InvalidOperationError("[WindowsManager] The window layer " +
                                            std::to_string(Index(layer)) + " is not configured");
    return *found;
}

// Drops references to destroyed windows before handing out the stack, so that callers can read
// back() as a live window and compare positions with end() to tell whether a window is on top.
WindowsManager::Stack& WindowsManager::WindowsOf(WindowLayersEnum layer) {
    Stack& stack = _windows.at(Index(layer));
    std::erase_if(stack, [](const Ref<BaseWindow>& window) { return !window; });
    return stack;
}

const WindowsManager::Stack& WindowsManager::StoredWindowsOf(WindowLayersEnum layer) const {
    return _windows.at(Index(layer));
}

// Being const, it cannot prune the stack, so it walks down from the back past destroyed windows to
// the first live one.
BaseWindow* WindowsManager::TopWindow(WindowLayersEnum layer) const {
    const Stack& stack = StoredWindowsOf(layer);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (BaseWindow* window = it->Get())
            return window;
    return nullptr;
}

bool WindowsManager::IsOpenedAny(WindowLayersEnum layer) const {
    return TopWindow(layer) != nullptr;
}

// The highest layer with an open window decides alone. With a Popover window whose IsShowBanner is
// false over a Fullscreen window whose flag is true, the answer is false.
bool WindowsManager::IsWindowShowBanner() const {
    for (int layer = kWindowLayerCount - 1; layer >= 0; --layer)
        if (BaseWindow* top = TopWindow(static_cast<WindowLayersEnum>(layer)))
            return top->IsShowBanner;
    return false;
}

// --- Building blocks ---

int WindowsManager::GetCurrentSortingOrder(WindowLayersEnum layer) const {
    const int minimum = RequireLayer(layer).MinSortingOrder;
    BaseWindow* top = TopWindow(layer);
    return top ? std::max(minimum, top->SortingOrder()) : minimum;
}

// Takes the order of the window, not of the shadow: the shadow goes directly beneath it.
void WindowsManager::SetShadowOrder(WindowLayersEnum layer, int sortingOrder) {
    RequireLayer(layer).ShadowCanvas->SetSortingOrder(sortingOrder - 1);
}

// The sorting order is applied at once, even when the shadow is already in the wanted state and
// the returned sequence is empty. That is how an active shadow moves under another window without
// fading again.
Sequence WindowsManager::ActivateShadow(WindowLayersEnum layerId, bool enable, bool fast, int sortingOrder) {
    WindowLayer& layer = RequireLayer(layerId);
    SetShadowOrder(layerId, sortingOrder);
    Sequence sequence = Sequence::Create();
    if (layer.ShadowCanvas->Enabled() == enable)
        return sequence;
    Ref<WindowLayer> ref(layer);
    // Holds a reference instead of the layer itself, because the callback may run after the layer
    // is destroyed.
    auto switchShadow = [ref, enable] {
        if (!ref)
            return;
        ref->ShadowCanvas->SetEnabled(enable);
        ref->ShadowRaycaster->SetEnabled(enable);
    };
    const float duration = fast ? 0 : layer.ShadowAnimationDuration;  // with the default ease
    // The canvas is switched on before the fade in and off only after the fade out; the other way
    // round, neither fade would be seen.
    if (enable) {
        sequence.AppendCallback(switchShadow);
        sequence.Append(engine::tween::Fade(*layer.Shadow, layer.ShadowAlphaValue, duration));
    } else {
        sequence.Append(engine::tween::Fade(*layer.Shadow, 0, duration));
        sequence.AppendCallback(switchShadow);
    }
    return sequence;
}

// Takes a window out of the middle of its stack so that it can be pushed again without appearing
// twice. A window already on top stays, which lets the open methods recognise it and do nothing.
void WindowsManager::RemoveIfCovered(BaseWindow& window) {
    Stack& stack = WindowsOf(window.GetWindowLayersEnum());
    if (!stack.empty() && stack.back().Get() != &window)
        std::erase_if(stack, [&](const Ref<BaseWindow>& entry) { return entry.Get() == &window; });
}

std::optional<Sequence> WindowsManager::PushWindow(BaseWindow& window) {
    const WindowLayersEnum layerId = window.GetWindowLayersEnum();
    WindowLayer& layer = RequireLayer(layerId);
    // Read before the window is pushed; afterwards the window would be its own top and its old
    // order would be counted.
    const int current = GetCurrentSortingOrder(layerId);
    std::optional<Sequence> shadow;
    if (layer.HasShadow) {
        // A step of two leaves a free order for the shadow. With a minimum of 100, the first
        // window gets 102 and the shadow 101; the next window gets 104 and the shadow 103, which
        // also covers the window at 102. Without a shadow the orders would be 101 and 102.
        window.SetSortingOrder(current + 2);
        shadow = ActivateShadow(layerId, true, false, window.SortingOrder());
    } else {
        window.SetSortingOrder(current + 1);
    }
    WindowsOf(layerId).emplace_back(window);
    return shadow;
}

// Show() is called while the sequence is being built, but its result plays between the two
// callbacks, so OnStartShow precedes the animation and OnShowed and the open event follow it. The
// reference makes the callbacks skip a window destroyed in the meantime.
Sequence WindowsManager::ShowStep(BaseWindow& window) {
    Ref<BaseWindow> ref(window);
    Sequence show = window.Show();
    Sequence step = Sequence::Create();
    step.AppendCallback([ref] {
        if (ref)
            ref->OnStartShow();
    });
    step.Append(show);
    step.AppendCallback([this, ref] {
        if (!ref)
            return;
        ref->OnShowed();
        _onOpenWindow.Invoke(true);
    });
    return step;
}

// Mirrors ShowStep, but raises no close event: hiding also happens to a window that is merely
// covered by another. Closing callers add disposal and the event themselves.
Sequence WindowsManager::HideStep(BaseWindow& window) {
    Ref<BaseWindow> ref(window);
    Sequence hide = window.Hide();
    Sequence step = Sequence::Create();
    step.AppendCallback([ref] {
        if (ref)
            ref->OnStartHide();
    });
    step.Append(hide);
    step.AppendCallback([ref] {
        if (ref)
            ref->OnHided();
    });
    return step;
}

void WindowsManager::FastShow(BaseWindow& window) {
    window.OnStartShow();
    window.ShowFast();
    window.OnShowed();
    _onOpenWindow.Invoke(true);
}

void WindowsManager::FastHide(BaseWindow& window) {
    window.OnStartHide();
    window.HideFast();
    window.OnHided();
}

// The cache entry goes first, so that a window about to be destroyed cannot be found by name
// again. Entries are matched by the window they point to, as the name is not known here. Dispose
// runs in both cases.
void WindowsManager::DisposeWindow(BaseWindow& window) {
    if (window.IsDestroyAfterClose)
        std::erase_if(_cacheWindows, [&](const auto& entry) { return entry.second.Get() == &window; });
    window.Dispose();
}

// The caller must already have taken the window off its stack; this only hides it, disposes of it
// and reports the close.
void WindowsManager::CloseAtOnce(BaseWindow& window) {
    FastHide(window);
    DisposeWindow(window);
    _onCloseWindow.Invoke(true);
}

void WindowsManager::NotifyBanner(bool isShowBanner) {
    if (_adsController)
        _adsController->SetWindowsHidden(isShowBanner);
}

// --- Opening ---

Sequence WindowsManager::Open(BaseWindow& window) {
    const WindowLayersEnum layer = window.GetWindowLayersEnum();
    // Must precede the look at the top: a covered window leaves its old place and is then opened
    // like a new one.
    RemoveIfCovered(window);
    BaseWindow* top = TopWindow(layer);
    if (top == &window)
        return Sequence::Create();
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback([this, ref = Ref<BaseWindow>(window)] {
        if (ref)
            NotifyBanner(ref->IsShowBanner);
    });
    // The old top stays in the stack beneath the new window. Its hide is appended and the shadow
    // and show are joined, so they all run side by side after the banner callback.
    if (top)
        sequence.Append(HideStep(*top));
    if (std::optional<Sequence> shadow = PushWindow(window))
        sequence.Join(*shadow);
    sequence.Join(ShowStep(window));
    _windowShowTweens[Index(layer)] = sequence;
    return sequence;
}

// The immediate counterpart of Open: the same stack changes in the same order, with the banner
// told last and no sequence stored.
void WindowsManager::OpenFast(BaseWindow& window) {
    const WindowLayersEnum layer = window.GetWindowLayersEnum();
    RemoveIfCovered(window);
    BaseWindow* top = TopWindow(layer);
    if (top == &window)
        return;
    if (top)
        FastHide(*top);
    PushWindow(window);
    FastShow(window);
    NotifyBanner(window.IsShowBanner);
}

// --- Closing ---

Sequence WindowsManager::Close(BaseWindow* window) {
    return CloseInner(window, true);
}

// With isShowPrevious false, the window beneath, the shadow and the banner are left alone, so that
// a bulk close can settle them once for all its windows. Null or a window that is not in its
// layer's stack gives an empty sequence and changes nothing.
Sequence WindowsManager::CloseInner(BaseWindow* window, bool isShowPrevious) {
    Sequence sequence = Sequence::Create();
    if (!window)
        return sequence;
    const WindowLayersEnum layerId = window->GetWindowLayersEnum();
    Stack& stack = WindowsOf(layerId);
    auto place =
        std::ranges::find_if(stack, [&](const Ref<BaseWindow>& entry) { return entry.Get() == window; });
    if (place == stack.end())
        return sequence;
    // A covered window is already hidden, so it is closed without animation, and since the top
    // stays the same, neither shadow nor banner has to change.
    if (place + 1 != stack.end()) {
        stack.erase(place);
        CloseAtOnce(*window);
    } else {
        stack.pop_back();
        Sequence hide = HideStep(*window);
        // Attached to the hide itself and not to the whole sequence, so disposal does not wait for
        // the next window's show. By then HideStep has called OnHided.
        hide.OnComplete([this, ref = Ref<BaseWindow>(*window)] {
            if (!ref)
                return;
            DisposeWindow(*ref);
            _onCloseWindow.Invoke(true);
        });
        sequence.Append(hide);
        if (isShowPrevious) {
            WindowLayer& layer = RequireLayer(layerId);
            // The window was popped above, so this finds the one that was beneath it.
            if (BaseWindow* next = TopWindow(layerId)) {
                sequence.Join(ShowStep(*next));
                if (layer.HasShadow)
                    sequence.Join(ActivateShadow(layerId, true, true, next->SortingOrder()));
                sequence.AppendCallback([this, ref = Ref<BaseWindow>(*next)] {
                    if (ref)
                        NotifyBanner(ref->IsShowBanner);
                });
            } else {
                // Passing the minimum plus one puts the fading shadow exactly at the layer's
                // minimum: 101 gives 100.
                if (layer.HasShadow)
                    sequence.Join(ActivateShadow(layerId, false, false, layer.MinSortingOrder + 1));
                sequence.AppendCallback([this] { NotifyBanner(IsWindowShowBanner()); });
            }
        }
    }
    _windowHideTweens[Index(layerId)] = sequence;
    return sequence;
}

void WindowsManager::CloseFast(BaseWindow* window) {
    if (!window)
        return;
    const WindowLayersEnum layerId = window->GetWindowLayersEnum();
    Stack& stack = WindowsOf(layerId);
    auto place =
        std::ranges::find_if(stack, [&](const Ref<BaseWindow>& entry) { return entry.Get() == window; });
    if (place == stack.end())
        return;
    // Worked out before the erase, which invalidates the iterator.
    const bool wasTop = place + 1 == stack.end();
    stack.erase(place);
    CloseAtOnce(*window);
    if (!wasTop)
        return;
    WindowLayer& layer = RequireLayer(layerId);
    if (BaseWindow* next = TopWindow(layerId)) {
        FastShow(*next);
        // The shadow stays on and only moves down. After closing the window at 104 over one at
        // 102, it goes from 103 to 101.
        if (layer.HasShadow)
            SetShadowOrder(layerId, next->SortingOrder());
        NotifyBanner(next->IsShowBanner);
    } else {
        NotifyBanner(IsWindowShowBanner());
        if (layer.HasShadow)
            ActivateShadow(layerId, false, true, layer.MinSortingOrder + 1);
    }
}

// Hides are completed before shows, so a pending close has disposed of its window before the last
// opening is finished.
void WindowsManager::CompleteLastSequences(WindowLayersEnum layer) {
    _windowHideTweens[Index(layer)].Complete();
    _windowShowTweens[Index(layer)].Complete();
}

// Closes from the top down without showing the windows in between, unlike repeated calls of
// CloseFast. Each window is popped before its callbacks run, so they already see the stack without
// it.
void WindowsManager::CloseLayerFast(WindowLayersEnum layerId) {
    Stack& stack = WindowsOf(layerId);
    while (!stack.empty()) {
        BaseWindow& window = *stack.back();
        stack.pop_back();
        CloseAtOnce(window);
        if (BaseWindow* next = TopWindow(layerId))
            NotifyBanner(next->IsShowBanner);
    }
    // With this layer empty, the banner now follows whatever is open in the other layers. This
    // also covers the case where the layer had no windows to begin with.
    NotifyBanner(IsWindowShowBanner());
    WindowLayer& layer = RequireLayer(layerId);
    if (layer.HasShadow)
        ActivateShadow(layerId, false, true, layer.MinSortingOrder + 1);
}

Sequence WindowsManager::CloseAllPopUps(bool competeActiveShowCloseAnimation) {
    if (competeActiveShowCloseAnimation) {
        for (WindowLayersEnum layer : kPopUpLayers)
            _windowHideTweens[Index(layer)].Complete();
        for (WindowLayersEnum layer : kPopUpLayers)
            _windowShowTweens[Index(layer)].Complete();
    }
    Sequence sequence = Sequence::Create();
    // The loop ends because CloseInner pops the window immediately, not when its animation
    // finishes. Each window is the top when its turn comes, so each gets an animated hide, and
    // joining them makes the hides run together.
    for (WindowLayersEnum layer : kPopUpLayers)
        while (BaseWindow* top = TopWindow(layer))
            sequence.Join(CloseInner(top, false));
    // Done once per layer after the loop, since the closes above were told not to touch the
    // shadow.
    for (WindowLayersEnum layerId : kPopUpLayers) {
        WindowLayer& layer = RequireLayer(layerId);
        if (layer.HasShadow)
            sequence.Join(ActivateShadow(layerId, false, false, layer.MinSortingOrder + 1));
    }
    sequence.AppendCallback([this] { NotifyBanner(IsWindowShowBanner()); });
    // The whole close is what a later close-all completes; the closes inside it cannot be completed alone.
    for (WindowLayersEnum layer : kPopUpLayers)
        _windowHideTweens[Index(layer)] = sequence;
    return sequence;
}

void WindowsManager::CloseAllPopUpsFast() {
    for (WindowLayersEnum layer : kPopUpLayers)
        _windowHideTweens[Index(layer)].Complete();
    for (WindowLayersEnum layer : kPopUpLayers)
        _windowShowTweens[Index(layer)].Complete();
    for (WindowLayersEnum layer : kPopUpLayers)
        CloseLayerFast(layer);
}

// Acts on the Fullscreen layer alone; windows in the Popup, Splash and Popover layers stay open.
Sequence WindowsManager::CloseAllWindows(bool competeActiveShowCloseAnimation) {
    return CloseAllWindowsByLayer(WindowLayersEnum::Fullscreen, competeActiveShowCloseAnimation);
}

void WindowsManager::CloseAllWindowsFast() {
    CloseAllWindowsByLayerFast(WindowLayersEnum::Fullscreen);
}

Sequence WindowsManager::CloseAllWindowsByLayer(WindowLayersEnum layer,
                                                bool competeActiveShowCloseAnimation) {
    if (competeActiveShowCloseAnimation)
        CompleteLastSequences(layer);
    Sequence sequence = Sequence::Create();
    while (BaseWindow* top = TopWindow(layer))
        sequence.Join(CloseInner(top, false));
    sequence.AppendCallback([this] { NotifyBanner(IsWindowShowBanner()); });
    _windowHideTweens[Index(layer)] = sequence;
    return sequence;
}

// Pending animations are completed first, so that their callbacks run before the layer is emptied
// and do not fire into it later.
void WindowsManager::CloseAllWindowsByLayerFast(WindowLayersEnum layer) {
    CompleteLastSequences(layer);
    CloseLayerFast(layer);
    NotifyBanner(IsWindowShowBanner());
}

// --- Replacing ---

Sequence WindowsManager::Replace(BaseWindow* replaceWindow, BaseWindow* newWindow) {
    Sequence sequence = Sequence::Create();
    if (!newWindow || replaceWindow == newWindow)
        return sequence;
    const WindowLayersEnum layerId = newWindow->GetWindowLayersEnum();
    Stack& stack = WindowsOf(layerId);
    auto holds = [&stack](const BaseWindow* window) {
        return std::ranges::any_of(stack,
                                   [&](const Ref<BaseWindow>& entry) { return entry.Get() == window; });
    };
    if (!replaceWindow || !holds(replaceWindow))
        return sequence;
    // The new window leaves any other place it held, so that it sits in the stack once.
    std::erase_if(stack, [&](const Ref<BaseWindow>& entry) { return entry.Get() == newWindow; });
    // Searched only after the erase, which shifts entries. Replacing C with A in the stack A, B, C
    // first leaves B, C, and then A takes C's place: B, A.
    auto place = std::ranges::find_if(
        stack, [&](const Ref<BaseWindow>& entry) { return entry.Get() == replaceWindow; });
    const bool wasTop = place + 1 == stack.end();
    newWindow->SetSortingOrder(replaceWindow->SortingOrder());
    *place = newWindow;
    if (!wasTop) {
        // A covered window is replaced at once; the new one stays covered, hidden like every covered window.
        CloseAtOnce(*replaceWindow);
        return sequence;
    }
    Sequence hide = HideStep(*replaceWindow);
    hide.OnComplete([this, ref = Ref<BaseWindow>(*replaceWindow)] {
        if (!ref)
            return;
        DisposeWindow(*ref);
        _onCloseWindow.Invoke(true);
    });
    sequence.Append(hide);
    sequence.Join(ShowStep(*newWindow));
    sequence.AppendCallback([this, ref = Ref<BaseWindow>(*newWindow)] {
        if (ref)
            NotifyBanner(ref->IsShowBanner);
    });
    // Holds the hide and the new window's show together, so completing the layer's last hide
    // finishes both.
    _windowHideTweens[Index(layerId)] = sequence;
    return sequence;
}

// Falls back to Open when the layer is empty or the window is already on top; in the latter case
// Open returns an empty sequence.
Sequence WindowsManager::ReplaceCurrent(BaseWindow& newWindow) {
    BaseWindow* top = TopWindow(newWindow.GetWindowLayersEnum());
    if (top && top != &newWindow)
        return Replace(top, &newWindow);
    return Open(newWindow);
}

}  // namespace Orvanta::UI
