#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/container/InstantiateManager.h"
#include "core/tools/CoroutineManager.h"
#include "core/tools/DynamicList.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/library/AInfoView.h"
#include "screens/widgets/library/AScrollSwapper.h"
#include "screens/widgets/library/LibraryLayout.h"

namespace Client::Widgets {

// The recycling grid: an arbitrarily long list of items shown in a scroll view through a fixed pool of views
// (PoolSize, 40 unless a subclass says otherwise), _rowCount to a row. The swapper reports how many whole rows
// the pool's first row moved; each row of the move rotates one row of views from one end of the display order
// to the other, one view per frame, and the rotating list tells each moved view its new index, which this
// library binds (OnSetViewImage): an index inside the list gets its item, its grid place and is shown, one
// past the end is deactivated. A view starts loading its picture only while the swapper is not too fast;
// after a fling slows down every view is bound again (UpdateAll), so the held-back loads start.
//
// Initialize shows a new list (the caller's vector, kept by reference): once the library's rectangle has a
// width it sizes the cells from the width, sizes the swapper's content, builds the pool on first use (copies
// of the template under the template's parent, through the InstantiateManager, given the cell size and the
// click handler only then) and binds every view over frames; then OnInited, then Inited. A row count below 1
// or a pool without one whole row is logged and builds nothing. The library never destroys its views; copy
// it only before its first Initialize. Main thread only.
template <class TInfo, class TView>
class ADynamicLibrary : public engine::Component {
    static_assert(std::is_base_of_v<AInfoView<TInfo>, TView>, "TView must be an AInfoView of TInfo");

  public:
    using Infos = std::shared_ptr<std::vector<TInfo>>;
    using ClickAction = typename AInfoView<TInfo>::ClickAction;

    // Settings, wired by the template.
    engine::Ref<AScrollSwapper> _dynamicScrollSwapper;
    engine::Ref<engine::ui::RectTransform> _rect;  // its width gives the cells'
    engine::Ref<TView> _itemViewTemplate;           // copied into the pool; stays where it is
    engine::Ref<engine::GameObject> _emptyLevels;    // optional: shown while the list is empty
    engine::Ref<engine::GameObject> _contentWrapper; // shown while the list has items
    std::int32_t _rowCount = 2;
    float _topOffset = 0;
    float _buttonOffset = 0;
    float _cellSpacing = 33;
    float _cellsOffset = 30;
    float _cellAspectRatio = 1;
    bool _enableDynamicScroll = true;

    virtual engine::Vector2 CellSize() const { return _cellSize; }
    virtual void SetCellSize(engine::Vector2 size) { _cellSize = size; }
    virtual std::int32_t PoolSize() const { return 40; }

    // Shows a new list (null: an empty one); the views are built or bound again on later frames.
    virtual void Initialize(Infos images, ClickAction elementClicked) {
        _infos = images ? std::move(images) : std::make_shared<std::vector<TInfo>>();
        ElementClicked = std::move(elementClicked);
        const bool hasItems = !_infos->empty();
        if (_emptyLevels)
            _emptyLevels->SetActive(!hasItems);
        if (_contentWrapper)
            _contentWrapper->SetActive(hasItems);
        Orvanta::Core::Tools::CoroutineManager::StartCoroutineStatic(LayoutWait(engine::Ref<ADynamicLibrary>(*this)));
    }

    void MoveToTop() {
        if (_inited && _dynamicScrollSwapper)
            _dynamicScrollSwapper->MoveToStart();
    }
    // Binds again, at once and without the speed gate, every view that shows an item equal to info.
    void UpdateView(const TInfo& info) {
        for (const engine::Ref<TView>& view : _displayViews)
            if (view && view->Info() && *view->Info() == info)
                view->Init(info, view->Index(), {});
    }
    // The first view in display order bound to index, or null.
    TView* GetView(std::int32_t index) const {
        for (const engine::Ref<TView>& view : _displayViews)
            if (view && view->Index() == index)
                return view.Get();
        return nullptr;
    }
    // Binds every view to its present index again, one per frame.
    void UpdateAll() {
        if (_infoViews)
            _infoViews->UpdateViews();
    }
    void Deactivate() {
        for (const engine::Ref<TView>& view : _displayViews)
            if (view)
                view->Deactivate();
    }
    engine::Vector2 GetScrollOffset() const {
        return _dynamicScrollSwapper ? _dynamicScrollSwapper->GetScrollOffset() : engine::Vector2{};
    }

    const Infos& GetInfos() const { return _infos; }
    const std::vector<engine::Ref<TView>>& PoolImageViews() const { return _poolImageViews; }
    // The pool in display order.
    const std::vector<engine::Ref<TView>>& DisplayViews() const { return _displayViews; }
    const Orvanta::Core::Tools::DynamicList<TView>* InfoViews() const { return _infoViews.get(); }
    bool Inited() const { return _inited; }

    engine::Event<>& OnInited() { return _onInited; }
    engine::Event<>& OnScrolled() { return _onScrolled; }
    engine::Event<>& OnScrollCompleted() { return _onScrollCompleted; }
    engine::Event<>& OnEndScrollLength() { return _onEndScrollLength; }

  protected:
    void Start() override {
        if (!_dynamicScrollSwapper)
            return;
        _dynamicScrollSwapper->OnScrolled().Add(this, &ADynamicLibrary::Scrolled);
        _dynamicScrollSwapper->OnEndScrollLength().Add(this, &ADynamicLibrary::RaiseEndScrollLength);
        _dynamicScrollSwapper->OnScrollCompleted().Add(this, &ADynamicLibrary::RaiseScrollCompleted);
        _dynamicScrollSwapper->OnScrollCompleted().Add(this, &ADynamicLibrary::UpdateAll);
    }
    void OnDestroy() override {
        if (!_dynamicScrollSwapper)
            return;
        _dynamicScrollSwapper->OnScrolled().Remove(this, &ADynamicLibrary::Scrolled);
        _dynamicScrollSwapper->OnEndScrollLength().Remove(this, &ADynamicLibrary::RaiseEndScrollLength);
        _dynamicScrollSwapper->OnScrollCompleted().Remove(this, &ADynamicLibrary::RaiseScrollCompleted);
        _dynamicScrollSwapper->OnScrollCompleted().Remove(this, &ADynamicLibrary::UpdateAll);
    }

    // Sizes the cells and the swapper's content, builds the pool on first use and binds every view.
    virtual void InitializeView() {
        const std::int32_t columns = _rowCount;
        const std::int32_t poolRows = columns > 0 ? PoolSize() / columns : 0;
        if (columns < 1 || poolRows < 1) {
            engine::Log::Error("[ADynamicLibrary] " + Name() + ": " + std::to_string(columns) +
                               " columns and a pool of " + std::to_string(PoolSize()) +
                               " views make no whole row; nothing is built");
            return;
        }
        const float width = _rect ? _rect->GetRect().width : 0;
        const float cellWidth =
            (width - 2 * _cellsOffset - static_cast<float>(columns - 1) * _cellSpacing) / static_cast<float>(columns);
        SetCellSize({cellWidth, cellWidth * _cellAspectRatio});
        const auto count = static_cast<std::int32_t>(_infos->size());
        const std::int32_t firstRow = _dynamicScrollSwapper ? std::max(0, _dynamicScrollSwapper->CurrentIndex()) : 0;
        if (_dynamicScrollSwapper)
            _dynamicScrollSwapper->Initialize(LibraryLayout::RowsFor(count, columns), _cellSpacing, poolRows, firstRow,
                                              _topOffset, _buttonOffset, CellSize().y);
        InitializePoolImageViews();
        if (!_infoViews)
            _infoViews = std::make_shared<Orvanta::Core::Tools::DynamicList<TView>>(_displayViews, count, true);
        _infoViews->Initialize(columns * firstRow, count);
    }

    // Builds the pool, once.
    virtual void InitializePoolImageViews() {
        if (!_poolImageViews.empty() || !_itemViewTemplate)
            return;
        _poolImageViews.reserve(static_cast<std::size_t>(PoolSize()));
        engine::Transform* parent = _itemViewTemplate->GetTransform().Parent();
        engine::Ref<ADynamicLibrary> self(*this);
        auto update = [self](AInfoView<TInfo>& view, std::int32_t index) {
            if (self)
                self->OnSetViewImage(static_cast<TView&>(view), index);
        };
        for (std::int32_t i = 0; i < PoolSize(); ++i) {
            using Orvanta::Core::Container::InstantiateManager;
            TView& view = parent ? InstantiateManager::InstantiateAndInject(*_itemViewTemplate, *parent)
                                 : InstantiateManager::InstantiateAndInject(*_itemViewTemplate);
            view.SetSize(CellSize());
            view.SetActions(update, ElementClicked);
            _poolImageViews.emplace_back(view);
        }
        _displayViews = _poolImageViews;
    }

    // Binds a view to an item index: its item, its grid place and shown; past the end it is deactivated.
    virtual void OnSetViewImage(TView& view, std::int32_t index) {
        if (index < 0 || index >= static_cast<std::int32_t>(_infos->size())) {
            view.Deactivate();
            return;
        }
        engine::Ref<AScrollSwapper> swapper = _dynamicScrollSwapper;
        view.Init((*_infos)[static_cast<std::size_t>(index)], index,
                  [swapper] { return !swapper || !swapper->IsToFast(); });
        const engine::Vector2 cell = CellSize();
        const std::int32_t columns = _rowCount;
        view.SetPosition({_cellsOffset + (cell.x + _cellSpacing) * static_cast<float>(index % columns),
                          -(_topOffset + (cell.y + _cellSpacing) * static_cast<float>(index / columns))});
        view.GetGameObject().SetActive(true);
    }

    // One row routine per row of the swapper's delta, then OnScrolled.
    virtual void Scrolled(std::int32_t delta) {
        if (!_infoViews || !_enableDynamicScroll)
            return;
        for (std::int32_t i = 0; i < std::abs(delta); ++i)
            Orvanta::Core::Tools::CoroutineManager::StartCoroutineStatic(
                RowStep(engine::Ref<ADynamicLibrary>(*this), delta > 0));
        _onScrolled.Invoke();
    }

    Infos _infos = std::make_shared<std::vector<TInfo>>();
    ClickAction ElementClicked;

  private:
    static engine::Routine LayoutWait(engine::Ref<ADynamicLibrary> self) {
        if (!self->_infos->empty()) {
            do {
                co_yield nullptr;
                if (!self)
                    co_return;
            } while (!self->_rect || self->_rect->GetRect().width <= 0);
            self->InitializeView();
        }
        self->_onInited.Invoke();
        if (self)
            self->_inited = true;
    }

    // Rotates one row of views towards the end (forward) or the start, one view per frame.
    static engine::Routine RowStep(engine::Ref<ADynamicLibrary> self, bool forward) {
        const std::int32_t rotations = std::max(1, self->_rowCount);
        for (std::int32_t i = 0; i < rotations; ++i) {
            if (i > 0)
                co_yield nullptr;
            if (!self || !self->_infoViews)
                co_return;
            if (forward)
                self->_infoViews->FromStartToEnd();
            else
                self->_infoViews->FromEndToStart();
        }
    }

    void RaiseEndScrollLength() { _onEndScrollLength.Invoke(); }
    void RaiseScrollCompleted() { _onScrollCompleted.Invoke(); }

    engine::Vector2 _cellSize;
    std::vector<engine::Ref<TView>> _poolImageViews;
    std::vector<engine::Ref<TView>> _displayViews;
    std::shared_ptr<Orvanta::Core::Tools::DynamicList<TView>> _infoViews;
    bool _inited = false;
    engine::Event<> _onInited;
    engine::Event<> _onScrolled;
    engine::Event<> _onScrollCompleted;
    engine::Event<> _onEndScrollLength;
};

}  // namespace Client::Widgets
