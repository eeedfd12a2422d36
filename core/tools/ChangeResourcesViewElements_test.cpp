#include "core/tools/ChangeResourcesViewElements.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvanta::Core::Tools {
namespace {

enum class Lock { None, Locked, Open, Done };

using Table = ChangeResourcesViewElements<Lock, std::string>;

Table MakeTable(bool withNone, bool shouldDisable) {
    Table table;
    table.Components = {{Lock::Locked, "lock"}, {Lock::Open, "open"}, {Lock::Locked, "second lock"}};
    if (withNone)
        table.Components.push_back({Lock::None, "blank"});
    table.ShouldDisable = shouldDisable;
    return table;
}

TEST(ChangeResourcesViewElementsTest, ResourceOfTheStateElseOfTheNoneRowElseNothing) {
    const Table table = MakeTable(true, false);
    EXPECT_EQ(table.ReturnResource(Lock::Locked, Lock::None), "lock");
    EXPECT_EQ(table.ReturnResource(Lock::Done, Lock::None), "blank");
    EXPECT_EQ(MakeTable(false, false).ReturnResource(Lock::Done, Lock::None), "");
    EXPECT_EQ(table.Components[1].ReturnCompontent(), "open");
    EXPECT_TRUE(table.Components[1] == Lock::Open);
    EXPECT_TRUE(table.Components[1] != Lock::Locked);
}

TEST(ChangeResourcesViewElementsTest, DisableOnlyForAStateWithoutARow) {
    for (bool shouldDisable : {false, true}) {
        const Table table = MakeTable(false, shouldDisable);
        EXPECT_TRUE(table.HasState(Lock::Open));
        EXPECT_FALSE(table.HasState(Lock::Done));
        EXPECT_FALSE(table.DisableComponent(Lock::Open));
        EXPECT_EQ(table.DisableComponent(Lock::Done), shouldDisable);
    }
}

}  // namespace
}  // namespace Orvanta::Core::Tools
