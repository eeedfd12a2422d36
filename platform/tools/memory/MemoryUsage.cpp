/*
 * Writes the memory line once, when made, and switches the tab at each press.
 */
#include "platform/tools/memory/MemoryUsage.h"

#include "engine/object/GameObject.h"

namespace Orvanta::MemoryTool::Scripts {

void MemoryUsage::Awake() {
    // The interval is read here, so changing updateInterval afterwards does not reach the checker.
    _checker.emplace(updateInterval);
    Check::MemoryInfo current;
    _checker->Check(current);
    _text->SetText("Memory in use: " + std::to_string(current.Engine) + " MB");
}

void MemoryUsage::OnClick() {
    engine::GameObject& tab = _debugMemoryTab->GetGameObject();
    tab.SetActive(!tab.ActiveSelf());
}

}  // namespace Orvanta::MemoryTool::Scripts
