/*
 * Fills a league's fixed set of rows from its member data and animates a row when its name
 * changes. Initialize on the list decides which rows are in use and hands each one its entry,
 * colour and separator, while the row's Init sets its texts, icons and the parts kept for the
 * player. Clicks on the edit buttons of the rows all come out through the list's single
 * change-name event. Parts are optional almost throughout, so a template may leave some out.
 */
#include "screens/widgets/leaderboard/PlaceLeaderboardList.h"

#include <algorithm>

#include "core/tools/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RichText.h"

namespace Client::Widgets {

using com::orvanta::quintavo::LeaderboardPlayerData;
using Orvanta::Core::Tools::Extensions::Translate;

namespace {

// In seconds; the wait before a rename turns it into 300 milliseconds.
constexpr float kChangeDelay = 0.3f;

}  // namespace

void PlayerLeaderboardView::SetParts(const Parts& parts) {
    _classGroup = parts.classGroup;
    _borderClassIcon = parts.borderClassIcon;
    _playerClassIcon = parts.playerClassIcon;
    _playerName = parts.playerName;
    _playerTag = parts.playerTag;
    _playerScore = parts.playerScore;
    _editNameButton = parts.editNameButton;
    _editNameImage = parts.editNameImage;
    _line = parts.line;
    _canvasGroup = parts.canvasGroup;
    _highlight = parts.highlight;
}

engine::ui::RectTransform& PlayerLeaderboardView::Rect() const {
    return engine::ui::RequireRectTransform(*this);
}

// Place 3 and the name Ann give "3. Ann". The name is escaped because the text reads markup, and a
// name holding tags would otherwise restyle the row.
std::string PlayerLeaderboardView::NameText(std::int32_t place, const std::string& name) {
    return engine::Format("{0}. {1}", place, engine::ui::EscapeRichText(name));
}

void PlayerLeaderboardView::Init(const LeaderboardPlayerData& data, engine::Color color, bool showClass) {
    // The place is kept because a later rename gets just the new name and has to build the
    // numbered text again.
    _place = data.Place;
    _name = NameText(data.Place, data.PlayerName);
    // An entry without an icon name hides the whole class group, even when classes are to be
    // shown, so no sprite is loaded for an empty name.
    const bool classShown = showClass && !data.PlayerShortClassIcon.Icon.empty();
    if (_classGroup)
        _classGroup->SetActive(classShown);
    if (classShown) {
        if (_borderClassIcon)
            _borderClassIcon->SetColor(data.PlayerShortClassIcon.Color);
        if (_playerClassIcon)
            _playerClassIcon->SetSprite(engine::render::SpriteLibrary::Load(data.PlayerShortClassIcon.Icon));
    }
    for (const auto& text : {_playerName, _playerScore, _playerTag})
        if (text)
            text->SetColor(color);
    if (_playerScore)
        _playerScore->SetText(std::to_string(data.PlayerScore));
    // Every entry that is not a bot is treated as the player: it gets the tag, the highlight and a
    // working edit button. The else state is set too, since a row may be filled again with another
    // kind of entry.
    const bool isPlayer = !data.IsBot;
    if (_editNameButton)
        _editNameButton->SetInteractable(isPlayer);
    if (_editNameImage)
        _editNameImage->GetGameObject().SetActive(isPlayer);
    if (_highlight)
        _highlight->GetGameObject().SetActive(isPlayer);
    if (_playerTag) {
        _playerTag->GetGameObject().SetActive(isPlayer);
        if (isPlayer)
            _playerTag->SetText("(" + Translate("you") + ")");
    }
    if (_playerName)
        _playerName->SetText(_name);
}

void PlayerLeaderboardView::SetEnableLine(bool enabled) {
    if (_line)
        _line->GetGameObject().SetActive(enabled);
}

engine::Sequence PlayerLeaderboardView::AnimateTextBounce(float duration) {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::tween::Scale(GetTransform(), 1.05f, duration).SetEase(engine::Ease::OutBack));
    sequence.Append(engine::tween::Scale(GetTransform(), 1.0f, duration).SetEase(engine::Ease::InOutQuad));
    return sequence;
}

// Sets in one go what the rename animation would reach: new name, full opacity, scale 1. It must
// match the end of that animation, as it stands in for it on cancellation.
void PlayerLeaderboardView::ShowEnd(const std::string& userName) {
    _name = NameText(_place, userName);
    if (_playerName)
        _playerName->SetText(_name);
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
    GetTransform().SetLocalScale({1, 1, 1});
}

// The name is taken by value because the coroutine outlives the call and reads it after each wait.
// With a duration of 0.25 the run takes 0.3 + 0.25 + 0.25 = 0.8 seconds.
engine::Task<> PlayerLeaderboardView::AnimateTextChangeAsync(std::string userName, float duration,
                                                             engine::CancellationToken token) {
    engine::Ref<PlayerLeaderboardView> self(*this);
    try {
        engine::Task<> wait =
            engine::Delay(std::chrono::milliseconds(static_cast<int>(kChangeDelay * 1000)), token);
        co_await wait;
        engine::Sequence out = engine::Sequence::Create();
        if (_canvasGroup)
            out.Append(engine::tween::Fade(*_canvasGroup, 0, duration).SetEase(engine::Ease::OutExpo));
        out.Join(engine::tween::Scale(GetTransform(), 0.2f, duration).SetEase(engine::Ease::InExpo));
        engine::Task<> fadeOut = engine::tween::AwaitCompletion(out, token);
        co_await fadeOut;
        // Swapped between the two sequences, when the row is at its smallest and, given a canvas
        // group, fully faded, so the change of text is not seen.
        _name = NameText(_place, userName);
        if (_playerName)
            _playerName->SetText(_name);
        engine::Sequence back = engine::Sequence::Create();
        if (_canvasGroup)
            back.Append(engine::tween::Fade(*_canvasGroup, 1, duration).SetEase(engine::Ease::OutExpo));
        back.Join(engine::tween::Scale(GetTransform(), 1.0f, duration).SetEase(engine::Ease::OutExpo));
        engine::Task<> fadeIn = engine::tween::AwaitCompletion(back, token);
        co_await fadeIn;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation may come with the row's own destruction, so the reference is checked before
        // any member is touched.
        if (self)
            ShowEnd(userName);
    }
}

void PlaceLeaderboardList::SetParts(const Parts& parts) {
    _rank = parts.rank;
    _color = parts.color;
    _playerLeaderboardViews.assign(parts.rows.begin(), parts.rows.end());
    _emptyStateView = parts.emptyStateView;
    _canvasGroup = parts.canvasGroup;
    _content = parts.content;
}

std::vector<PlayerLeaderboardView*> PlaceLeaderboardList::PlayerLeaderboardViews() const {
    std::vector<PlayerLeaderboardView*> rows;
    // A null row keeps its position in the result, so indexes match the template's rows; callers
    // must check for null.
    for (const auto& row : _playerLeaderboardViews)
        rows.push_back(row.Get());
    return rows;
}

void PlaceLeaderboardList::Initialize(const std::vector<LeaderboardPlayerData>* data, bool showClass) {
    // Done for all rows before anything else, the empty case included, so that filling the list
    // again never leaves a button subscribed twice.
    for (const auto& row : _playerLeaderboardViews)
        if (row && row->EditNameButton())
            row->EditNameButton()->OnClick().Remove(this, &PlaceLeaderboardList::RaiseChangeName);
    // Null and empty data count alike. Without an empty-state view the code goes on with 0 entries
    // and hides every row.
    if ((!data || data->empty()) && _emptyStateView) {
        _emptyStateView->GetGameObject().SetActive(true);
        if (engine::ui::Text* title = _emptyStateView->Title())
            title->SetColor(_color);
        return;
    }
    if (_emptyStateView)
        _emptyStateView->GetGameObject().SetActive(false);
    const std::size_t entries = data ? data->size() : 0;
    // With 5 rows and 3 entries, rows 0 to 2 are filled and rows 3 and 4 hidden; with 3 rows and 5
    // entries, the last 2 entries are not shown. Null data gives 0, so it is never dereferenced
    // below.
    const std::size_t count = std::min(_playerLeaderboardViews.size(), entries);
    for (std::size_t i = 0; i < _playerLeaderboardViews.size(); ++i) {
        PlayerLeaderboardView* row = _playerLeaderboardViews[i].Get();
        if (!row)
            continue;
        if (i >= count) {
            row->GetGameObject().SetActive(false);
            continue;
        }
        row->GetGameObject().SetActive(true);
        if (row->EditNameButton())
            row->EditNameButton()->OnClick().Add(this, &PlaceLeaderboardList::RaiseChangeName);
        const LeaderboardPlayerData& entry = (*data)[i];
        row->Init(entry, entry.IsBot ? _color : _colorUser, showClass);
        // The last filled row has no line under it: with a count of 3, index 2 gives 2 + 1 = 3 and
        // turns it off.
        row->SetEnableLine(i + 1 != count);
    }
}

}  // namespace Client::Widgets
