/*
 * Shows a long list as rows through a small pool of reused views. Initialize stores the list and
 * waits for the layout; InitializeView then measures the template, sets up the swapper, builds the
 * pool once and starts the rotating list at the swapper's current row. From then on a row index
 * given to a view comes back through its update action to OnSetViewImage, which fills, places or
 * hides it. Scrolled only rotates views, so binding has a single path.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/container/InstantiateManager.h"
#include "core/tools/CoroutineManager.h"
#include "core/tools/DynamicList.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "screens/widgets/library/AInfoView.h"
#include "screens/widgets/library/AScrollSwapper.h"
#include "screens/widgets/library/LibraryLayout.h"

namespace Client::Widgets {

// The recycling stack of rows: each pooled view (_poolSize of them) shows one whole row of the template's
// Count items and gets the whole list with its row index. Rows stack upwards from _buttonOffset in steps of
// the template's height and the spacing; a row past the end is deactivated and hidden. A swapper's row delta
// rotates that many views at once, without an event. Copy it only before its first Initialize.
template <class TInfo, class TView>
class AMultipleDynamicLibrary : public engine::Component {
    // The static_cast in the update action relies on this.
    static_assert(std::is_base_of_v<AInfoMultipleView<TInfo>, TView>, "TView must be an AInfoMultipleView of TInfo");

  public:
    using Infos = std::shared_ptr<std::vector<TInfo>>;

    engine::Ref<AScrollSwapper> _dynamicScrollSwapper;
    engine::Ref<engine::ui::RectTransform> _rect;
    engine::Ref<TView> _itemViewTemplate;
    std::int32_t _poolSize = 5;
    // Handed to the swapper only; the rows themselves are placed from _buttonOffset.
    float _topOffset = 0;
    float _buttonOffset = 0;
    float _cellSpacing = 33;
    float _cellsOffset = 30;  // kept for the editor; rows span the content
    bool _enableDynamicScroll = true;

    void Initialize(Infos images) {
        _infos = images ? std::move(images) : std::make_shared<std::vector<TInfo>>();
        engine::Ref<AMultipleDynamicLibrary> self(*this);
        // An empty list needs no layout, so Inited can be true while InfoViews is still null.
        if (_infos->empty()) {
            _inited = true;
            return;
        }
        // The callback runs later and reads _infos then, so overlapping calls lay out the latest
        // list. The reference is tested because the library may be destroyed during the wait.
        Orvanta::Core::Tools::CoroutineManager::StartCoroutineStatic(LibraryLayout::WaitForWidth(_rect, [self] {
            if (!self)
                return;
            self->InitializeView();
            self->_inited = true;
        }));
    }
    void UpdateAll() {
        if (_infoViews)
            _infoViews->UpdateViews();
    }
    void Deactivate() {
        for (const engine::Ref<TView>& view : _displayViews)
            if (view)
                view->Deactivate();
    }

    bool Inited() const { return _inited; }
    const std::vector<engine::Ref<TView>>& PoolImageViews() const { return _poolImageViews; }
    const Orvanta::Core::Tools::DynamicList<TView>* InfoViews() const { return _infoViews.get(); }

  protected:
    void Start() override {
        if (_dynamicScrollSwapper)
            _dynamicScrollSwapper->OnScrolled().Add(this, &AMultipleDynamicLibrary::Scrolled);
    }
    void OnDestroy() override {
        if (_dynamicScrollSwapper)
            _dynamicScrollSwapper->OnScrolled().Remove(this, &AMultipleDynamicLibrary::Scrolled);
    }

    virtual void InitializeView() {
        // A missing template counts as rows of 0 items and ends in the error below, so the code
        // after this check may use the template freely.
        const std::int32_t perRow = _itemViewTemplate ? _itemViewTemplate->Count() : 0;
        if (perRow < 1 || _poolSize < 1) {
            engine::Log::Error("[AMultipleDynamicLibrary] " + Name() + ": rows of " + std::to_string(perRow) +
                               " items and a pool of " + std::to_string(_poolSize) + " rows; nothing is built");
            return;
        }
        auto* templateRect = dynamic_cast<engine::ui::RectTransform*>(&_itemViewTemplate->GetTransform());
        // Without a RectTransform the height is 0 and rows are only the spacing apart.
        _cellHeight = templateRect ? templateRect->GetRect().height : 0;
        const std::int32_t rows = LibraryLayout::RowsFor(static_cast<std::int32_t>(_infos->size()), perRow);
        // The swapper and the rotating list both start from this row, so a new list opens at the
        // present scroll position with the two in step. A negative index counts as row 0.
        const std::int32_t firstRow = _dynamicScrollSwapper ? std::max(0, _dynamicScrollSwapper->CurrentIndex()) : 0;
        if (_dynamicScrollSwapper)
            _dynamicScrollSwapper->Initialize(rows, _cellSpacing, _poolSize, firstRow, _topOffset, _buttonOffset,
                                              _cellHeight);
        InitializePoolImageViews();
        // Set before the list is initialized, because OnSetViewImage checks each row against it; a
        // stale count would hide valid rows or bind rows past the end.
        _rows = rows;
        if (!_infoViews)
            _infoViews = std::make_shared<Orvanta::Core::Tools::DynamicList<TView>>(_displayViews, rows, true);
        // The list object is kept between calls, so a later list only brings a new first row and
        // row count.
        _infoViews->Initialize(firstRow, rows);
    }

    virtual void InitializePoolImageViews() {
        // The pool is built once; changing _poolSize afterwards adds or removes no views. The
        // template must be set, which InitializeView has checked.
        if (!_poolImageViews.empty())
            return;
        engine::Transform* parent = _itemViewTemplate->GetTransform().Parent();
        engine::Ref<AMultipleDynamicLibrary> self(*this);
        // The views hold this action, so it keeps a reference it can test instead of a bare this.
        auto update = [self](AInfoMultipleView<TInfo>& view, std::int32_t row) {
            if (self)
                self->OnSetViewImage(static_cast<TView&>(view), row);
        };
        for (std::int32_t i = 0; i < _poolSize; ++i) {
            using Orvanta::Core::Container::InstantiateManager;
            TView& view = parent ? InstantiateManager::InstantiateAndInject(*_itemViewTemplate, *parent)
                                 : InstantiateManager::InstantiateAndInject(*_itemViewTemplate);
            view.SetAction(update);
            _poolImageViews.emplace_back(view);
        }
        _displayViews = _poolImageViews;
    }

    virtual void OnSetViewImage(TView& view, std::int32_t row) {
        if (row < 0 || row >= _rows) {
            view.Deactivate();
            view.GetGameObject().SetActive(false);
            return;
        }
        view.Init(_infos, row);
        // With a height of 100, a spacing of 33 and a _buttonOffset of 10, row 0 is at 10 and row
        // 2 at 10 + 133 * 2 = 276.
        view.SetPosition({0, _buttonOffset + (_cellHeight + _cellSpacing) * static_cast<float>(row)});
        view.GetGameObject().SetActive(true);
    }

    // A positive delta moves views from the start to the end, a negative one the other way: -2
    // makes two moves to the start within this call. A delta above the pool size moves some views
    // more than once; with 5 views, 7 moves take two of them round twice.
    virtual void Scrolled(std::int32_t delta) {
        if (!_infoViews || !_enableDynamicScroll)
            return;
        for (std::int32_t i = 0; i < std::abs(delta); ++i)
            if (delta > 0)
                _infoViews->FromStartToEnd();
            else
                _infoViews->FromEndToStart();
    }

    // Starts as an empty list, not null, so its size can be read before the first Initialize.
    Infos _infos = std::make_shared<std::vector<TInfo>>();

  private:
    float _cellHeight = 0;
    std::int32_t _rows = 0;
    std::vector<engine::Ref<TView>> _poolImageViews;
    std::vector<engine::Ref<TView>> _displayViews;
    std::shared_ptr<Orvanta::Core::Tools::DynamicList<TView>> _infoViews;
    bool _inited = false;
};

}  // namespace Client::Widgets
