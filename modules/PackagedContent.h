#pragma once

namespace Modules {

// Makes the program's packaged content known to the packaged resources of the current App: the asset types
// "ModuleConfigContainer", "CoreConfig" and "StreamingConfig", the settings asset types "GeoToolConfig" and
// "NetworkConnectionCheckerConfig", the window manager template "WindowsManager" and the root scope template
// "GameLifetimeScope", whose module configuration list is the asset "ModuleConfigContainer".
void RegisterPackagedContent();

// Hands the core tools the settings the build ships: the assets "GeoToolConfig" (the IP-geolocation
// service) and "NetworkConnectionCheckerConfig" (the ping address). A missing asset keeps the tool's
// defaults.
void ApplyPackagedSettings();

}  // namespace Modules
