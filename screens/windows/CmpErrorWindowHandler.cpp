/*
 * Borrows the windows manager from the resolver without owning it, and exempts its game object
 * from scene unloading on waking.
 */
#include "screens/windows/CmpErrorWindowHandler.h"

#include "engine/object/Scene.h"

namespace Client::Windows {

void CmpErrorWindowHandler::InjectFrom(engine::di::IObjectResolver& resolver) {
    _windowsManager = resolver.Resolve<Orvanta::UI::WindowsManager>().get();
}

void CmpErrorWindowHandler::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
}

}  // namespace Client::Windows
