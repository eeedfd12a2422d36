/*
 * Works out how much room a grid of equal cells needs, then sizes and positions the children in
 * it. The calculate methods turn the child count and the constraint into columns and rows and
 * report a size per axis. SetCellsAlongAxis then writes only widths in the horizontal pass, and
 * heights and positions in the vertical one. With a flexible constraint the vertical input is
 * derived from the rectangle's current width, so that width has to be settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Axis.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Integer division rounded up, for a count of zero or more and a positive divisor: 7 children in
// lines of 3 give 9 / 3 = 3 lines.
int CeilDivide(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    // The count is used as a divisor, so zero must not get through.
    LayoutRebuilder::SetLayoutProperty(*this, _constraintCount, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, _constraintCount);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // give 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float padding = PaddingOnAxis(0);
    // Every column is counted with a spacing, so the one after the last column is taken off: 3
    // columns of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int minRows;
    if (_constraint == Constraint::FixedColumnCount)
        minRows = CeilDivide(count, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount)
        minRows = _constraintCount;
    else
        minRows = CeilDivide(count, CellsThatFit(0, OwnRect().GetRect().width));
    float space = PaddingOnAxis(1) + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

int GridLayoutGroup::CellsThatFit(int axis, float size) const {
    float step = Get(_cellSize, axis) + Get(_spacing, axis);
    if (step <= 0)
        return INT_MAX;
    // One spacing is added because n cells have only n - 1 gaps: 320 without padding, cells of 100
    // and spacing 10 give 330 / 110 = 3. The small extra keeps an exact fit from being rounded
    // down to one cell fewer.
    return std::max(
        1, static_cast<int>(std::floor((size - PaddingOnAxis(axis) + Get(_spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    auto children = RectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first; the positions need both sizes and are set in the vertical pass. A cell keeps its
        // position until then, so that a layout that changes nothing moves nothing, not even for a moment.
        for (RectTransform* child : children)
            SetChildSizeAlongAxis(*child, 0, _cellSize.x);
        return;
    }
    for (RectTransform* child : children)
        SetChildSizeAlongAxis(*child, 1, _cellSize.y);
    // The clamps below need an upper bound of at least 1, which an empty group would not give.
    if (count == 0)
        return;

    Vector2 size = OwnRect().GetRect().Size();
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = count > columns ? CeilDivide(count, columns) : 1;
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = count > rows ? CeilDivide(count, rows) : 1;
    } else {
        columns = CellsThatFit(0, size.x);
        rows = CellsThatFit(1, size.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, the last two at the
    // bottom.
    int cornerX = static_cast<int>(_startCorner) % 2;
    int cornerY = static_cast<int>(_startCorner) / 2;
    // The caps keep empty columns and rows out of the size that gets aligned: 5 children filling
    // rows, with room for 3 columns and 4 rows, use 3 columns and 2 rows.
    int perLine, usedColumns, usedRows;
    if (_startAxis == StartAxis::Horizontal) {
        perLine = columns;
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDivide(count, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perLine));
    }
    Vector2 required(usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                     usedRows * _cellSize.y + (usedRows - 1) * _spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = _startAxis == StartAxis::Horizontal ? i % perLine : i / perLine;
        int y = _startAxis == StartAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the index within the used cells: with 3 used columns, the first child of a row
        // goes to column 2.
        if (cornerX == 1)
            x = usedColumns - 1 - x;
        if (cornerY == 1)
            y = usedRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

}  // namespace engine::ui
