/*
 * Drives a library of three-item rows over an inverted vertical swapper and checks where its
 * pooled row views land. The fixture wires scene, swapper, inactive row template and library by
 * hand and turns the scroll view off; the tests then hand in a list, run frames until the library
 * reports Inited, and raise the swapper's scrolled event themselves. Once the pool has rotated, a
 * view's slot in the pool and its row in the list are different numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/library/AMultipleDynamicLibrary.h"
#include "screens/widgets/library/ScrollSwappers.h"
#include "screens/widgets/library/fixtures/LibraryScene.h"

namespace Client::Widgets {
namespace {

// A row of three numbers.
class RowView : public AInfoMultipleView<int> {
  public:
    std::vector<int> shown;
    int deactivations = 0;

    std::int32_t Count() const override { return 3; }
    void Init(const Infos& infos, std::int32_t row) override {
        _infos = infos;
        shown.clear();
        // The second bound cuts the last row short: of ten items, row 3 asks for 9, 10 and 11 and
        // gets 9 alone.
        for (std::int32_t i = row * 3; i < row * 3 + 3 && i < static_cast<std::int32_t>(infos->size()); ++i)
            shown.push_back((*infos)[static_cast<std::size_t>(i)]);
    }
    void SetPosition(engine::Vector2 position) override { engine::ui::RequireRectTransform(*this).SetAnchoredPosition(position); }
    void Deactivate() override { ++deactivations; }
};

class RowLibrary : public AMultipleDynamicLibrary<int, RowView> {};

class MultipleDynamicLibraryTest : public engine::ui::testing::UiFixture {
  protected:
    MultipleDynamicLibraryTest() : scroll(fixtures::ScrollScene::Create(canvasRect, {0, 0, 400, 200})) {
        fixtures::CreateInstantiateScope();
        swapper = &scroll.AddSwapper<InvertedDynamicScrollSwapper>();
        engine::ui::RectTransform& row = engine::ui::CreateUiObject("Row", scroll.content);
        row.SetLayout({0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 80});
        row.GetGameObject().SetActive(false);
        library = &scroll.viewport->GetGameObject().AddComponent<RowLibrary>();
        library->_dynamicScrollSwapper = swapper;
        library->_rect = scroll.viewport;
        library->_itemViewTemplate = &row.GetGameObject().AddComponent<RowView>();
        library->_poolSize = 3;
        // The template's height of 80 plus this spacing gives the pitch of 100 on which the
        // expected pool height and positions rest.
        library->_cellSpacing = 20;
        library->_buttonOffset = 10;
        scroll.scroll->SetEnabled(false);  // only the test moves the rows
        Step();
    }

    // Takes a slot of the pool, not a row of the list.
    RowView& Shown(std::size_t position) const { return *library->PoolImageViews().at(position); }

    fixtures::ScrollScene scroll;
    InvertedDynamicScrollSwapper* swapper;
    RowLibrary* library;
};

TEST_F(MultipleDynamicLibraryTest, RowsStackUpwardsAndRotateAtOnce) {
    library->Initialize(std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    StepUntil([this] { return library->Inited(); });
    Steps(3);
    EXPECT_EQ(swapper->Count(), 4);  // ten items in rows of three
    EXPECT_FLOAT_EQ(swapper->PoolHeight(), 3 * 100);
    EXPECT_EQ(Shown(1).shown, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(engine::ui::RequireRectTransform(Shown(2)).AnchoredPosition(), (engine::Vector2{0, 10 + 2 * 100}));

    // Slots 0 and 1, which held rows 0 and 1, move behind row 2 to rows 3 and 4. Row 4 has no
    // items, so slot 1 is deactivated yet still takes index 4.
    swapper->OnScrolled().Invoke(2);  // both at once; the second view goes past the last row
    EXPECT_EQ(library->InfoViews()->StartIndex(), 2);
    EXPECT_EQ(Shown(0).shown, (std::vector<int>{9}));
    EXPECT_EQ(Shown(0).Index(), 3);
    EXPECT_EQ(Shown(1).Index(), 4);
    EXPECT_EQ(Shown(1).deactivations, 1);
    EXPECT_FALSE(Shown(1).GetGameObject().ActiveSelf());
}

TEST_F(MultipleDynamicLibraryTest, AnEmptyListIsInitedAtOnceAndBuildsNothing) {
    // No frame runs before the checks, so a null list has to be finished inside Initialize itself.
    library->Initialize(nullptr);
    EXPECT_TRUE(library->Inited());
    EXPECT_TRUE(library->PoolImageViews().empty());
}

}  // namespace
}  // namespace Client::Widgets
