#pragma once

#include <array>
#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/LeaderboardWindowAnimation.h"
#include "screens/widgets/leaderboard/PlaceLeaderboardList.h"
#include "screens/widgets/panels/DefaultTopPanel.h"
#include "services/leaderboard/ALeaderboardWindow.h"

namespace Client::Windows {

// The day's leaderboard: gold, silver and bronze stacked from the top, the player's row tinted and tagged.
// Once it has slid in it scrolls to the player's row and makes it bounce. Its service fills and wires it.
class LeaderboardWindow : public Scripts::DataManger::Services::ALeaderboardWindow {
  public:
    struct Parts {
        engine::ui::VerticalLayoutGroup* container = nullptr;
        Widgets::DefaultTopPanel* topPanel = nullptr;
        std::array<Widgets::PlaceLeaderboardList*, 3> lists{};
        engine::ui::Button* playButton = nullptr;
        engine::ui::Text* playButtonText = nullptr;
        engine::ui::Text* levelNumberText = nullptr;
        Animations::LeaderboardWindowAnimation* animation = nullptr;
        engine::ui::ScrollRect* scrollRect = nullptr;
    };

    void SetParts(const Parts& parts);

    void Initialize(const ViewParams& params) override;
    void UpdateView(const std::string& userName) override;
    engine::ui::Button* PlayButton() const override { return _playButton.Get(); }
    engine::ui::Button* BackButton() const override { return _topPanel ? _topPanel->BackButton() : nullptr; }
    engine::ui::Button* SettingsButton() const override {
        return _topPanel ? _topPanel->SettingsButton() : nullptr;
    }
    Widgets::DefaultTopPanel* TopPanel() const { return _topPanel.Get(); }
    Widgets::PlayerLeaderboardView* TargetRow() const { return _playerLeaderboardView.Get(); }

    void OnShowed() override;
    engine::Sequence Hide() override;
    void OnCloseButtonClicked() override;

    // The index on screen of a league's list: 2 − rank for the three leagues, −1 for anything else.
    static int GetPlaceRang(int rank);
    // The vertical normalised scroll position (1 the top) that brings a row of height h at world y Ty to the
    // middle of a viewport of height V, over content of height H at world y Cy with pivot y Py.
    static float ScrollTarget(float H, float V, float Cy, float Py, float Ty, float h);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task<> AfterShowAsync();
    void RemoveListeners();
    void OnListChangeName() { _onChangeNameButtonClick.Invoke(); }

    engine::Ref<engine::ui::VerticalLayoutGroup> _container;
    engine::Ref<Widgets::DefaultTopPanel> _topPanel;
    std::array<engine::Ref<Widgets::PlaceLeaderboardList>, 3> _placeLeaderboardLists;
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<engine::ui::Text> _playButtonText;
    engine::Ref<engine::ui::Text> _levelNumberText;
    engine::Ref<Animations::LeaderboardWindowAnimation> _animation;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<Widgets::PlayerLeaderboardView> _playerLeaderboardView;
};

}  // namespace Client::Windows
