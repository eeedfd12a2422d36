/*
 * Creates the lasting parent for spawned canvases; Initialize has to run before Spawn, which
 * returns none without that parent. Destroy removes the canvas's whole game object.
 */
#include "tutorials/module/TutorialCanvasManager.h"

#include "engine/object/Lifetime.h"

namespace Orvanta::Tutorials {

void TutorialCanvasManager::Initialize() {
    engine::GameObject& parent = engine::GameObject::Create("TutorialsParent");
    engine::DontDestroyOnLoad(parent);
    _tutorialsParent = &parent;
}

void TutorialCanvasManager::Destroy(ATutorialCanvas& canvas) {
    engine::Destroy(canvas.GetGameObject());
}

}  // namespace Orvanta::Tutorials
