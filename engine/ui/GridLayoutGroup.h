#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Places the children in a grid of equal cells, filling rows (or columns) from a start corner. The number of
// columns follows from the width (flexible), or is fixed, or follows from a fixed number of rows. The grid as
// a whole is aligned in the free space by the child alignment.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { LayoutRebuilder::SetLayoutProperty(*this, _cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { LayoutRebuilder::SetLayoutProperty(*this, _spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { LayoutRebuilder::SetLayoutProperty(*this, _startCorner, corner); }
    StartAxis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis axis) { LayoutRebuilder::SetLayoutProperty(*this, _startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) {
        LayoutRebuilder::SetLayoutProperty(*this, _constraint, constraint);
    }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  private:
    // How many cells fit along an axis of the given size.
    int CellsThatFit(int axis, float size) const;
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine::ui
