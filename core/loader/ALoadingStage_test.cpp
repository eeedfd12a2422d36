/*
 * Checks the names that stages get by default, using classes in a nested namespace so that the
 * removal of the qualifiers is tested too.
 */
#include "core/loader/ALoadingStage.h"

#include <gtest/gtest.h>


namespace Some::Module::Loading {

class TestStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    // Needed only to make the class concrete; the names don't depend on it.
    int Priority() const override { return 1600; }
    engine::Task<> LoadAsync(engine::CancellationToken) override {
        return engine::Task<>::CompletedTask();
    }
};

class InitializeLivesLoadingStage : public TestStage {};
// Only the last "Loading" is followed by "Stage", so the first one must survive.
class WaitForLocalizationLoadingLoadingStage : public TestStage {};
// Shows that the suffix is removed wherever it stands, not just at the end.
class SplitLoadingStageInTheMiddle : public TestStage {};

}  // namespace Some::Module::Loading

namespace Orvanta::Modules::Base {
namespace {

using namespace Some::Module::Loading;

TEST(ALoadingStageTest, TheDefaultNameIsTheSimpleClassNameWithoutLoadingStage) {
    EXPECT_EQ(InitializeLivesLoadingStage().StageName(), "InitializeLives");
    EXPECT_EQ(WaitForLocalizationLoadingLoadingStage().StageName(), "WaitForLocalizationLoading");
    EXPECT_EQ(SplitLoadingStageInTheMiddle().StageName(), "SplitInTheMiddle");
    // Binding to a const reference keeps the temporary alive, and the call through the interface
    // must still see the derived class.
    const ILoadingStage& throughTheInterface = InitializeLivesLoadingStage();
    EXPECT_EQ(throughTheInterface.StageName(), "InitializeLives");
}

}  // namespace
}  // namespace Orvanta::Modules::Base
