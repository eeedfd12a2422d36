/*
 * Checks one list for repeats, expired entities and order together.
 */
#include "services/reload/GlobalReinitService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"

namespace Client::Services::Reload {
namespace {

using ::testing::ElementsAre;

struct Entity final : IGlobalReInitable {
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta) override { co_return; }
};

class GlobalReinitServiceTest : public engine::testing::AppFixture {};

TEST_F(GlobalReinitServiceTest, KeepsEachLiveEntityOnceInRegistrationOrder) {
    auto first = std::make_shared<Entity>();
    auto second = std::make_shared<Entity>();
    auto gone = std::make_shared<Entity>();
    GlobalReinitService::AddReinitableEntity(first);
    GlobalReinitService::AddReinitableEntity(gone);
    GlobalReinitService::AddReinitableEntity(second);
    // The repeat must neither add an entry nor move the first one to the end.
    GlobalReinitService::AddReinitableEntity(first);
    // This was the only strong reference, since the registry holds weak ones, so the entity dies
    // here.
    gone.reset();

    // Converted to the base pointer type, which is what the registry returns.
    std::shared_ptr<IGlobalReInitable> a = first, b = second;
    EXPECT_THAT(GlobalReinitService::ReinitableEntities(), ElementsAre(a, b));
}

}  // namespace
}  // namespace Client::Services::Reload
