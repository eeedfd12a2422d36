#pragma once

namespace Modules {

// Makes the program's packaged content known to the packaged resources of the current App: the asset types
// "ModuleConfigContainer", "CoreConfig" and "StreamingConfig", the window manager template "WindowsManager"
// and the root scope template "GameLifetimeScope", whose module configuration list is the asset
// "ModuleConfigContainer".
void RegisterPackagedContent();

}  // namespace Modules
