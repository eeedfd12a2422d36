#pragma once

#include <optional>
#include <string>

namespace Modules {

// Makes the program's packaged content known to the packaged resources of the current App: the asset types
// "ModuleConfigContainer", "CoreConfig", "RateUsConfig", "TcfScriptable" and "StreamingConfig", the settings
// asset types "GeoToolConfig", "NetworkConnectionCheckerConfig", "SupportLinksConfig", "ContentCryptoConfig"
// and "ContentLoadingConfig", the window manager template "WindowsManager" and the root scope template
// "GameLifetimeScope", whose module configuration list is the asset "ModuleConfigContainer".
void RegisterPackagedContent();

// Hands the tools the settings the build ships: the assets "GeoToolConfig" (the IP-geolocation service),
// "NetworkConnectionCheckerConfig" (the ping address), "SupportLinksConfig", "ContentCryptoConfig" (the
// content pass phrase, which the content compiler and server read from the same file) and
// "ContentLoadingConfig" (the download limit and the levels wait). A missing asset keeps the defaults; one
// that cannot be read throws engine::ResourceError naming it.
void ApplyPackagedSettings();

// The first file the start-up cannot do without (the module configurations, the core configuration, the
// windows' configuration) that the resources folder lacks; nothing when it holds them all.
std::optional<std::string> MissingPackagedFile(const std::string& resourcesFolder);

// Reads the packaged assets the start-up builds its root scope from (the module configurations and what
// they list), so that one that cannot be read is found before the first frame. Throws engine::ResourceError
// naming it.
void LoadStartUpAssets();

}  // namespace Modules
