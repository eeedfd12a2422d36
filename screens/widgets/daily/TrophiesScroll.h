#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/widgets/library/ADynamicLibrary.h"
#include "screens/widgets/library/AInfoView.h"
#include "screens/widgets/library/IInfoKey.h"

namespace Client::Widgets {

// One trophy of a month's row: the picture to show and whether it is earned and not yet claimed.
struct TrophyItemData {
    std::shared_ptr<engine::ui::Sprite> Icon;
    bool NeedToShowBadge = false;
};

// A month of the trophies list: its row index (0 the current month), a date inside it, its three trophies in
// order and its title.
struct TrophyViewData : IInfoKey {
    TrophyViewData(std::int64_t key, engine::DateTime date, std::vector<TrophyItemData> itemsData,
                   std::string title)
        : _key(key), Date(date), ItemsData(std::move(itemsData)), Title(std::move(title)) {}
    std::int64_t Key() const override { return _key; }

    std::int64_t _key = 0;
    engine::DateTime Date;
    std::vector<TrophyItemData> ItemsData;
    std::string Title;
};

// A trophy of a row: its picture, its button and the badge of an unclaimed trophy; the button takes taps
// exactly while the badge shows.
class TrophyItemView : public engine::Component {
  public:
    struct Parts {
        engine::ui::Image* trophyImage = nullptr;
        engine::ui::Button* trophyButton = nullptr;
        engine::GameObject* trophyBadge = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetSprite(const std::shared_ptr<engine::ui::Sprite>& sprite);
    void SetBadgeState(bool isTrophyReached);
    void AddListeners();
    void RemoveListeners();

    engine::ui::Image* TrophyImage() const { return _trophyImage.Get(); }
    engine::ui::Button* TrophyButton() const { return _trophyButton.Get(); }
    bool BadgeShown() const;
    engine::Event<TrophyItemView*>& OnClicked() { return _onClicked; }

  protected:
    void OnDestroy() override { RemoveListeners(); }

  private:
    engine::Ref<engine::ui::Image> _trophyImage;
    engine::Ref<engine::ui::Button> _trophyButton;
    engine::Ref<engine::GameObject> _trophyBadge;
    std::optional<engine::HandlerId> _clickHandler;
    engine::Event<TrophyItemView*> _onClicked;
};

// A month's row of the trophies list: the title and its trophy views. A tap on a trophy with its badge
// reports the row's index, the trophy's view, the trophy's index and the month's date. Rows load no pictures.
class TrophiesScrollElement : public AInfoView<TrophyViewData> {
  public:
    std::vector<engine::Ref<TrophyItemView>> _trophyItems;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;

    std::int32_t Count() const { return 1; }
    engine::ui::LayoutElement* LayoutElement() const { return _layoutElement.Get(); }
    engine::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    engine::ui::Text* Title() const { return _title.Get(); }

    void Init(const TrophyViewData& info, std::int32_t index, Condition loadStartPredicate) override;
    void SetPosition(engine::Vector2 position) override;
    void SetSize(engine::Vector2) override {}
    // Forgets the trophies' listeners and the row's subscribers; a row past the list's end leaves the screen.
    void Deactivate() override;

    engine::Event<std::int32_t, TrophyItemView*, std::int32_t, engine::DateTime>& OnReceiveTrophy() {
        return _onReceiveTrophy;
    }

  protected:
    void LoadTextureInner(std::int64_t, TextureAction) override {}
    void StopLoadingTextureInner(std::int64_t, TextureAction) override {}
    void UnloadTextureInner(std::int64_t, bool) override {}

  private:
    void RemoveListeners();

    engine::Event<std::int32_t, TrophyItemView*, std::int32_t, engine::DateTime> _onReceiveTrophy;
};

// The trophies tab's list of months, newest first, through a pool of eight recycled rows. Rows take their
// height from the row template; every row re-bound to a month relays that month's trophy taps only.
class TrophiesScroll : public ADynamicLibrary<TrophyViewData, TrophiesScrollElement> {
  public:
    std::int32_t PoolSize() const override { return 8; }
    // The cells' height over width, from the list's width and the row template's height; 0 when either is
    // not above 0.
    static float CellAspectRatio(float listWidth, std::int32_t rowCount, float cellsOffset, float cellSpacing,
                                 const TrophiesScrollElement& row);

    engine::Event<std::int32_t, TrophyItemView*, std::int32_t, engine::DateTime>& OnReceiveTrophy() {
        return _onReceiveTrophy;
    }

  protected:
    void InitializeView() override;
    void OnSetViewImage(TrophiesScrollElement& view, std::int32_t index) override;
    void OnDestroy() override;

  private:
    engine::Event<std::int32_t, TrophyItemView*, std::int32_t, engine::DateTime> _onReceiveTrophy;
};

}  // namespace Client::Widgets
