#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Leaderboard.pb.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/leaderboard/LeaderboardPlayerData.h"

namespace Client::Widgets {

// One member of a league: "{place}. {name}", the score, the class emblem; the player's row also shows the
// "(you)" tag and the edit-name button.
class PlayerLeaderboardView : public engine::Component {
  public:
    struct Parts {
        engine::GameObject* classGroup = nullptr;
        engine::ui::Image* borderClassIcon = nullptr;
        engine::ui::Image* playerClassIcon = nullptr;
        engine::ui::Text* playerName = nullptr;
        engine::ui::Text* playerTag = nullptr;
        engine::ui::Text* playerScore = nullptr;
        engine::ui::Button* editNameButton = nullptr;
        engine::ui::Image* editNameImage = nullptr;
        engine::ui::Image* line = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        // The tint behind the player's own row.
        engine::ui::Image* highlight = nullptr;
    };

    void SetParts(const Parts& parts);
    void Init(const com::orvanta::quintavo::LeaderboardPlayerData& data, engine::Color color, bool showClass);
    void SetEnableLine(bool enabled);
    engine::Sequence AnimateTextBounce(float duration);
    // Fades and shrinks the row, shows the new name, and grows it back; cancelled, it ends at once in that
    // end state.
    engine::Task<> AnimateTextChangeAsync(std::string userName, float duration,
                                          engine::CancellationToken token);

    engine::ui::Button* EditNameButton() const { return _editNameButton.Get(); }
    engine::ui::RectTransform& Rect() const;
    const std::string& Name() const { return _name; }

    // The row's name text: the place, a full stop, a blank and the name as plain text.
    static std::string NameText(std::int32_t place, const std::string& name);

  private:
    void ShowEnd(const std::string& userName);

    engine::Ref<engine::GameObject> _classGroup;
    engine::Ref<engine::ui::Image> _borderClassIcon;
    engine::Ref<engine::ui::Image> _playerClassIcon;
    engine::Ref<engine::ui::Text> _playerName;
    engine::Ref<engine::ui::Text> _playerTag;
    engine::Ref<engine::ui::Text> _playerScore;
    engine::Ref<engine::ui::Button> _editNameButton;
    engine::Ref<engine::ui::Image> _editNameImage;
    engine::Ref<engine::ui::Image> _line;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Image> _highlight;
    std::int32_t _place = 0;
    std::string _name;
};

// The view of a league without members: a title in the league's colour.
class NobodyLeaderboardView : public engine::Component {
  public:
    void SetTitle(engine::ui::Text* title) { _title = title; }
    engine::ui::Text* Title() const { return _title.Get(); }

  private:
    engine::Ref<engine::ui::Text> _title;
};

// One league's block: its medal and its rows, a fixed number made by the template.
class PlaceLeaderboardList : public engine::Component {
  public:
    static constexpr engine::Color kDefaultUserColor = engine::Color::FromBytes(72, 101, 132);

    struct Parts {
        com::orvanta::quintavo::RankType rank = com::orvanta::quintavo::RANG_BRONZE;
        engine::Color color;
        std::vector<PlayerLeaderboardView*> rows;
        NobodyLeaderboardView* emptyStateView = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        engine::ui::RectTransform* content = nullptr;
    };

    void SetParts(const Parts& parts);
    void Initialize(const std::vector<com::orvanta::quintavo::LeaderboardPlayerData>* data, bool showClass);

    com::orvanta::quintavo::RankType Rank() const { return _rank; }
    std::vector<PlayerLeaderboardView*> PlayerLeaderboardViews() const;
    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::ui::RectTransform* Content() const { return _content.Get(); }
    engine::Event<>& OnChangeNameButtonClick() { return _onChangeNameButtonClick; }

    engine::Color _colorUser = kDefaultUserColor;

  private:
    void RaiseChangeName() { _onChangeNameButtonClick.Invoke(); }

    com::orvanta::quintavo::RankType _rank = com::orvanta::quintavo::RANG_BRONZE;
    engine::Color _color;
    std::vector<engine::Ref<PlayerLeaderboardView>> _playerLeaderboardViews;
    engine::Ref<NobodyLeaderboardView> _emptyStateView;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Event<> _onChangeNameButtonClick;
};

}  // namespace Client::Widgets
