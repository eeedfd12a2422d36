#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/di/IObjectResolver.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/lives/LivesController.h"
#include "screens/widgets/tabs/TabButton.h"
#include "screens/widgets/tabs/TabsEnum.h"
#include "ui/tabs/AClickableTab.h"

namespace Client::Tabs {

// The home tab: its page holds the play button with the next level's number. Play does nothing while the
// player is out of lives; otherwise it shuts the content to touches for one second, so a second tap cannot
// start a second level.
class HomeTab : public Orvanta::UI::Tabs::AClickableTab<TabsEnum>, public engine::di::IInjectable {
  public:
    using LivesController = Orvanta::Core::Lives::LivesController;

    static constexpr std::chrono::milliseconds kPlayTouchBlock{1000};

    struct Parts {
        engine::ui::CanvasGroup* content = nullptr;
        Orvanta::UI::Tabs::AMonoPageAnimator* pageAnimator = nullptr;
        TabButton* tabButton = nullptr;
        engine::ui::Button* playButton = nullptr;
        engine::ui::Text* playButtonDescription = nullptr;
        engine::ui::Text* playButtonSubTitle = nullptr;
    };
    void SetParts(const Parts& parts);

    // Layout values: the number shown on the play button is one more; a finished content offers "continue".
    std::int32_t _nextLevelNumber = 0;
    bool _isContentEnded = false;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<LivesController> livesController) {
        _livesController = std::move(livesController);
    }

    Orvanta::UI::Tabs::IPageAnimator* PageAnimator() const override { return _pageAnimator.Get(); }
    void SetActiveBadge(bool) override {}
    TabButton* GetTabButton() const { return _tabButton.Get(); }

    // Whether the not-enough-lives state is due; the actions are not used.
    bool ShowNotEnoughWindow(const std::function<void()>& onRestored, const std::function<void()>& onClosed);
    engine::Task<> Play();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void SetActiveView(bool) override {}
    void SetActiveTab(bool active) override;

  private:
    void UpdateView();
    bool IsOutOfLives() const;
    static engine::Task<> BlockTouches(engine::Ref<engine::ui::CanvasGroup> content,
                                       engine::CancellationToken destroyed);

    engine::Ref<engine::ui::CanvasGroup> _content;
    engine::Ref<Orvanta::UI::Tabs::AMonoPageAnimator> _pageAnimator;
    engine::Ref<TabButton> _tabButton;
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<engine::ui::Text> _playButtonDescription;
    engine::Ref<engine::ui::Text> _playButtonSubTitle;
    std::shared_ptr<LivesController> _livesController;
    engine::HandlerId _playHandler = 0;
};

}  // namespace Client::Tabs
