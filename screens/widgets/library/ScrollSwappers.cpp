/*
 * Turns the position of a scrolled content into the index of the first pooled row or cell.
 * Initialize stores the measures, sizes and places the content and, except in the main menu's
 * variant, starts the delayed first report; after that Scrolled gives Walk two conditions, one for
 * stepping the index back and one for stepping it on. The vertical variants share one Scrolled and
 * differ through the virtual Extent, ScrollPosition and PlaceContent. Positions and viewport sizes
 * are divided by the content's scale, so that they compare with unscaled cell sizes.
 */
#include "screens/widgets/library/ScrollSwappers.h"

#include "core/tools/CoroutineManager.h"
#include "screens/widgets/library/LibraryLayout.h"

namespace Client::Widgets {

using Orvanta::Core::Tools::CoroutineManager;

namespace {

// k cells of size with the spacing between them only.
float SpacedExtent(std::int32_t cells, float size, float spacing) {
    // Twenty cells of 100 with spacing 10 give 2000 + 190 = 2190. No cells must give 0, where the
    // longer formula would give -10.
    const auto k = static_cast<float>(cells);
    return cells >= 2 ? k * size + (k - 1) * spacing : k * size;
}

// The result is used as a divisor, so a scale of 0 counts as 1.
float ScaleOrOne(float scale) {
    return scale != 0 ? scale : 1;
}

}  // namespace

// --- vertical ---

void DynamicScrollSwapper::Initialize(std::int32_t rawCount, float cellSpacing, std::int32_t poolRows,
                                      std::int32_t currentIndex, float topOffset, float buttonOffset,
                                      float cellHeight) {
    // Extent reads the stored spacing and cell height, so both are set before the full and pool
    // heights are worked out.
    StoreInitializeArguments(rawCount, cellSpacing, currentIndex, topOffset, buttonOffset);
    _cellHeight = cellHeight;
    if (_dimensionEvents)
        OnDimensionsViewportChange(_dimensionEvents->GetRect());
    _fullHeight = Extent(rawCount) + _startOffset + _endOffset;
    _poolHeight = PoolExtent(poolRows);
    if (_grid) {
        _grid->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, _fullHeight);
        PlaceContent();
    }
    if (ReportsAfterInitialize())
        StartDelayedFirstReport();
}

// Without the reset the next Initialize would put the content back at the remembered position.
void DynamicScrollSwapper::MoveToStart() {
    _currentIndex = 0;
    ResetScrollPosition();
    if (_scroll)
        _scroll->SetVerticalNormalizedPosition(1);
}

float DynamicScrollSwapper::ScaleY() const {
    return _grid ? ScaleOrOne(_grid->LocalScale().y) : 1;
}

// A y of 300 at scale 1.5 reads as 200; without a grid the position is 0.
float DynamicScrollSwapper::GridPosition() const {
    return _grid ? _grid->AnchoredPosition().y / ScaleY() : 0;
}

void DynamicScrollSwapper::OnDimensionsViewportChange(engine::ui::RectTransform& viewport) {
    _viewportHeight = viewport.GetRect().height / ScaleY();
}

float DynamicScrollSwapper::Extent(std::int32_t rows) const {
    return SpacedExtent(rows, _cellHeight, _cellSpacing);
}

float DynamicScrollSwapper::ScrollPosition() const {
    return GridPosition();
}

void DynamicScrollSwapper::PlaceContent() {
    _grid->SetAnchoredPosition(_lastScrollPosition);
}

void DynamicScrollSwapper::Scrolled(engine::Vector2) {
    if (_count == 0)
        return;
    // Index f holds while q lies from Extent(f) + viewport + offsets to Extent(f) + _poolHeight -
    // viewport - offsets. With a viewport of 500, a pool of 2190, no offsets and Extent(5) = 540,
    // index 5 holds from 1040 to 2230. A pool shorter than two viewports plus twice the offsets
    // leaves no such range.
    const float q = ScrollPosition();
    const float viewport = _viewportHeight;
    const float offsets = _startOffset + _endOffset;
    Walk([&](std::int32_t f) { return f >= 1 && q - viewport - Extent(f) - offsets < 0; },
         [&](std::int32_t f) { return (q + viewport) - (Extent(f) + _poolHeight) + offsets > 0 && f < _count - 1; },
         "[Dynamic] GoUp fail", "[Dynamic] GoDown fail");
}

void InvertedDynamicScrollSwapper::MoveToStart() {
    _currentIndex = 0;
    if (_scroll)
        _scroll->SetVerticalNormalizedPosition(1);
}

// The negation lets the inherited walk conditions serve unchanged: a content y of -3000 at scale 1
// reads as q = 3000.
float InvertedDynamicScrollSwapper::ScrollPosition() const {
    return -GridPosition();
}

void InvertedDynamicScrollSwapper::PlaceContent() {
    // Multiplies by the scale that GridPosition divides by, so the walk reads back exactly
    // Extent(_currentIndex). The x is kept.
    _grid->SetAnchoredPosition({_grid->AnchoredPosition().x, -Extent(_currentIndex) * ScaleY()});
}

void MainMenuScrollSwapper::MoveTo(engine::Vector2 position) {
    // The callback runs later, so it holds its own reference to the grid instead of the swapper,
    // and tests it again before use.
    engine::Ref<engine::ui::RectTransform> grid = _grid;
    CoroutineManager::StartCoroutineStatic(LibraryLayout::WaitForWidth(grid, [grid, position] {
        if (grid)
            grid->SetAnchoredPosition({-position.x, -position.y});
    }));
}

// --- horizontal ---

void HorizontalDynamicScrollSwapper::Initialize(std::int32_t cellCount, float cellSpacing, std::int32_t poolCells,
                                                std::int32_t currentIndex, float leftOffset, float rightOffset,
                                                float cellWidth) {
    StoreInitializeArguments(cellCount, cellSpacing, currentIndex, leftOffset, rightOffset);
    _cellWidth = cellWidth;
    if (_dimensionEvents)
        OnDimensionsViewportChange(_dimensionEvents->GetRect());
    _fullWidth = Extent(cellCount) + _startOffset + _endOffset;
    _poolWidth = Extent(poolCells);
    if (_grid) {
        _grid->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, _fullWidth);
        // The position the walk keeps at this index: the start for the first cell, else the index's cell
        // just at the left edge.
        const float x = _currentIndex <= 0 ? 0 : -(Extent(_currentIndex) + _startOffset + _endOffset);
        // At this x, q + Extent(index) + offsets is 0, which is not above 0, so the first walk
        // leaves the index alone.
        _grid->SetAnchoredPosition({x * ScaleX(), _grid->AnchoredPosition().y});
    }
    StartDelayedFirstReport();
}

void HorizontalDynamicScrollSwapper::MoveToStart() {
    _currentIndex = 0;
    if (_scroll)
        _scroll->SetHorizontalNormalizedPosition(0);
}

float HorizontalDynamicScrollSwapper::ScaleX() const {
    return _grid ? ScaleOrOne(_grid->LocalScale().x) : 1;
}

float HorizontalDynamicScrollSwapper::GridPosition() const {
    return _grid ? _grid->AnchoredPosition().x / ScaleX() : 0;
}

void HorizontalDynamicScrollSwapper::OnDimensionsViewportChange(engine::ui::RectTransform& viewport) {
    _viewportWidth = viewport.GetRect().width / ScaleX();
}

float HorizontalDynamicScrollSwapper::Extent(std::int32_t cells) const {
    return SpacedExtent(cells, _cellWidth, _cellSpacing);
}

void HorizontalDynamicScrollSwapper::Scrolled(engine::Vector2) {
    if (_count < 1)
        return;
    // Index f holds while q lies from -(Extent(f) + offsets + _cellWidth) to -(Extent(f) +
    // offsets). For cells of 100 with spacing 10 and no offsets, index 9 has an extent of 980 and
    // holds from -1080 to -980.
    const float q = GridPosition();
    const float offsets = _startOffset + _endOffset;
    Walk([&](std::int32_t f) { return f >= 1 && q + Extent(f) + offsets > 0; },
         [&](std::int32_t f) { return q + _cellWidth + Extent(f) + offsets < 0 && f < _count - 1; },
         "[TEST] [Dynamic] GoLeft fail", "[TEST] [Dynamic] GoRight fail");
}

}  // namespace Client::Widgets
