#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "screens/widgets/library/AScrollSwapper.h"

namespace Client::Widgets {

// A vertical list from the top: the content hangs from the viewport's top and moves up (its y grows) as the
// list scrolls on. E(k), the extent of k rows, counts the spacing between rows only; the pool covers E(P).
// The index keeps the pool's first row at least one viewport and both offsets above the visible top, and its
// bottom at the visible bottom and both offsets below, never past the last row.
class DynamicScrollSwapper : public AScrollSwapper {
  public:
    void Initialize(std::int32_t rawCount, float cellSpacing, std::int32_t poolRows, std::int32_t currentIndex,
                    float topOffset, float buttonOffset, float cellHeight) override;
    // Index 0, the remembered position cleared, the content at its top.
    void MoveToStart() override;
    float GridPosition() const override;
    float MaxGridPosition() const override { return _fullHeight - _viewportHeight; }
    void OnDimensionsViewportChange(engine::ui::RectTransform& viewport) override;
    void Scrolled(engine::Vector2 normalized) override;

    float CellHeight() const { return _cellHeight; }
    float FullHeight() const { return _fullHeight; }
    float PoolHeight() const { return _poolHeight; }
    float ViewportHeight() const { return _viewportHeight; }

  protected:
    // The extent of rows rows.
    virtual float Extent(std::int32_t rows) const;
    virtual float PoolExtent(std::int32_t poolRows) const { return Extent(poolRows); }
    // The scroll position q the walk measures.
    virtual float ScrollPosition() const;
    // Where the content stands after Initialize: where it stood before.
    virtual void PlaceContent();
    virtual bool ReportsAfterInitialize() const { return true; }
    float ScaleY() const;

    float _cellHeight = 0;
    float _fullHeight = 0;
    float _poolHeight = 0;
    float _viewportHeight = 0;
};

// A vertical list measured from the other end: rows count whole cells with their spacing, the position is the
// content's negated y, and Initialize places the content at its first row.
class InvertedDynamicScrollSwapper : public DynamicScrollSwapper {
  public:
    engine::ui::ScrollRect* Scroll() const { return _scroll.Get(); }
    // Index 0 and the content at its top; the remembered position stays.
    void MoveToStart() override;

  protected:
    float Extent(std::int32_t rows) const override { return static_cast<float>(rows) * (_cellHeight + _cellSpacing); }
    float ScrollPosition() const override;
    void PlaceContent() override;
};

// The inverted swapper of the main menu: the content keeps its place over a new Initialize, which makes no
// delayed report; MoveTo puts it at a position once the grid has a width.
class MainMenuScrollSwapper : public InvertedDynamicScrollSwapper {
  public:
    // Waits, checking from the next frame on, until the grid is wider than 0, then sets the content's
    // anchored position to the negated position.
    void MoveTo(engine::Vector2 position);

  protected:
    void PlaceContent() override { DynamicScrollSwapper::PlaceContent(); }
    bool ReportsAfterInitialize() const override { return false; }
};

// A horizontal row of cells: the content moves left (its x falls below 0) as the row scrolls on, and the
// index stays at the first visible cell. Initialize places the content at the index's cell.
class HorizontalDynamicScrollSwapper : public AScrollSwapper {
  public:
    // cellCount cells of cellWidth; the pool is measured but not used, since the index follows the view.
    void Initialize(std::int32_t cellCount, float cellSpacing, std::int32_t poolCells, std::int32_t currentIndex,
                    float leftOffset, float rightOffset, float cellWidth) override;
    // Index 0 and the content at its left end.
    void MoveToStart() override;
    float GridPosition() const override;
    float MaxGridPosition() const override { return _fullWidth - _viewportWidth; }
    void OnDimensionsViewportChange(engine::ui::RectTransform& viewport) override;
    void Scrolled(engine::Vector2 normalized) override;

    float CellWidth() const { return _cellWidth; }
    float FullWidth() const { return _fullWidth; }
    float PoolWidth() const { return _poolWidth; }
    float ViewportWidth() const { return _viewportWidth; }

  private:
    float Extent(std::int32_t cells) const;
    float ScaleX() const;

    float _cellWidth = 0;
    float _fullWidth = 0;
    float _poolWidth = 0;
    float _viewportWidth = 0;
};

}  // namespace Client::Widgets
