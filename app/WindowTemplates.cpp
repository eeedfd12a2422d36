#include "app/WindowTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "screens/windows/AlertTemplates.h"
#include "screens/windows/GameWindowTemplate.h"
#include "screens/windows/ResultWindowTemplates.h"
#include "screens/windows/ScreenTemplates.h"
#include "screens/windows/SelectLanguageWindowTemplate.h"
#include "screens/windows/SettingsWindowTemplate.h"

namespace Client {
namespace {

using namespace Windows;

// A window template as the resources keep it: its root object, which the window component lives on.
template <class TWindow>
engine::Resources::TemplateMaker RootOf(std::function<std::shared_ptr<TWindow>()> build) {
    return [build = std::move(build)] {
        std::shared_ptr<TWindow> window = build();
        return std::shared_ptr<engine::GameObject>(window, &window->GetGameObject());
    };
}

template <class TWindow>
engine::Resources::TemplateMaker BoardScreen(
    std::shared_ptr<TWindow> (*build)(const GameWindowTemplateSettings&)) {
    return RootOf<TWindow>([build] { return build(GameWindowTemplateSettings::WithGameArt()); });
}

struct WindowTemplate {
    const char* name;
    engine::Resources::TemplateMaker make;
};

}  // namespace

void RegisterWindowTemplates() {
    const WindowTemplate templates[] = {
        {"MenuWindow", RootOf<MenuWindow>(&BuildMenuWindowTemplate)},
        {"ExitWindow", RootOf<ExitWindow>(&BuildExitWindowTemplate)},
        {"ExitGameWindow", RootOf<ExitGameWindow>(&BuildExitGameWindowTemplate)},
        {"GameWindow", BoardScreen<GameWindow>(&BuildGameWindowTemplate)},
        {"DailyGameWindow", BoardScreen<DailyGameWindow>(&BuildDailyGameWindowTemplate)},
        {"TutorialWindow", BoardScreen<TutorialWindow>(&BuildTutorialWindowTemplate)},
        {"WinWindow", RootOf<WinWindow>(&BuildWinWindowTemplate)},
        {"LoseWindow", RootOf<LoseWindow>(&BuildLoseWindowTemplate)},
        {"SettingsWindow", RootOf<SettingsWindow>(&BuildSettingsWindowTemplate)},
        {"SelectLanguageWindow", RootOf<SelectLanguageWindow>(&BuildSelectLanguageWindowTemplate)},
        {"LoadingWindow", RootOf<LoadingWindow>(&BuildLoadingWindowTemplate)},
        {"NoInternetConnectionWindow",
         RootOf<NoInternetConnectionWindow>(&BuildNoInternetConnectionWindowTemplate)},
        {"NoVideoAvailableWindow", RootOf<NoVideoAvailableWindow>(&BuildNoVideoAvailableWindowTemplate)},
        {"TermsWindow", RootOf<TermsWindow>(&BuildTermsWindowTemplate)},
    };
    for (const WindowTemplate& window : templates)
        engine::Resources::RegisterTemplateMaker(std::string(kWindowTemplatesFolder) + window.name,
                                                 window.make);
}

}  // namespace Client
