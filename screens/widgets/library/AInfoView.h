#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/tools/DynamicList.h"
#include "engine/math/Vector.h"
#include "screens/widgets/library/AImageView.h"

namespace Client::Widgets {

// A pooled image view that shows one item of a recycling grid. The rotating view list tells it its index
// (OnSetView), which it passes to the library's update action; the library then binds it with Init. Init is
// to keep the item and the index (the library finds views by them) and show the item, typically through
// Initialize with the item's key and the load-start condition. Its button calls OnClick.
template <class T>
class AInfoView : public AImageView, public Orvanta::Core::Tools::IDynamicItem {
  public:
    using UpdateAction = std::function<void(AInfoView&, std::int32_t)>;
    using ClickAction = std::function<void(const T&, std::int32_t)>;

    const std::optional<T>& Info() const { return _info; }
    std::int32_t Index() const { return _index; }

    virtual void SetActions(UpdateAction onUpdateView, ClickAction onClick) {
        _onUpdateView = std::move(onUpdateView);
        _onClick = std::move(onClick);
    }
    // Raises the click handler with the item and the index, when both are there.
    virtual void OnClick() {
        if (_onClick && _info)
            _onClick(*_info, _index);
    }
    void OnSetView(std::int32_t index) override {
        _index = index;
        if (_onUpdateView)
            _onUpdateView(*this, index);
    }

    virtual void Init(const T& info, std::int32_t index, Condition loadStartPredicate) = 0;
    // The anchored position in the scrolled content, and the cell's size.
    virtual void SetPosition(engine::Vector2 position) = 0;
    virtual void SetSize(engine::Vector2 size) = 0;

  protected:
    std::optional<T> _info;
    std::int32_t _index = 0;

  private:
    ClickAction _onClick;
    UpdateAction _onUpdateView;
};

// A pooled view that shows one whole row of a row library: it receives the library's whole list and its row.
template <class T>
class AInfoMultipleView : public engine::Component, public Orvanta::Core::Tools::IDynamicItem {
  public:
    using Infos = std::shared_ptr<std::vector<T>>;
    using UpdateAction = std::function<void(AInfoMultipleView&, std::int32_t)>;

    const Infos& Items() const { return _infos; }
    std::int32_t Index() const { return _index; }
    // Items in one row; at least 1.
    virtual std::int32_t Count() const = 0;

    virtual void SetAction(UpdateAction onUpdateView) { _onUpdateView = std::move(onUpdateView); }
    void OnSetView(std::int32_t row) override {
        _index = row;
        if (_onUpdateView)
            _onUpdateView(*this, row);
    }

    virtual void Init(const Infos& infos, std::int32_t row) = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;

  protected:
    Infos _infos;
    std::int32_t _index = 0;

  private:
    UpdateAction _onUpdateView;
};

}  // namespace Client::Widgets
