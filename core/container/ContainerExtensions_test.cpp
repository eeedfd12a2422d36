/*
 * Builds a real container from small classes and checks that one registration call reads a class's
 * member types both for what it is given and for what it can be resolved as. The classes cover no
 * lists at all, interfaces alone, and both lists with one base left out.
 */
#include "core/container/ContainerExtensions.h"

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/di/ResolutionError.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

class IFirst {
  public:
    virtual ~IFirst() = default;
};
class ISecond {
  public:
    virtual ~ISecond() = default;
};
class IUnlisted {
  public:
    virtual ~IUnlisted() = default;
};

struct Leaf {};

class Other : public IFirst {
  public:
    using Interfaces = std::tuple<IFirst>;
};

class Listed : public ISecond, public IUnlisted {
  public:
    using Interfaces = std::tuple<ISecond>;
    using Dependencies = std::tuple<Leaf, engine::di::All<IFirst>>;
    Listed(std::shared_ptr<Leaf> leaf, std::vector<std::shared_ptr<IFirst>> firsts)
        : leaf(std::move(leaf)), firstCount(firsts.size()) {}

    std::shared_ptr<Leaf> leaf;
    size_t firstCount;
};

TEST(ContainerExtensionsTest, RegistersAClassAsItselfAndEveryInterfaceItListsFromItsDependencies) {
    engine::di::ContainerBuilder builder;
    RegisterSingleton<Leaf>(builder);
    RegisterSingleton<Other>(builder);
    // Registering the same class again adds a second entry, so the list passed to Listed holds two
    // objects.
    RegisterSingleton<Other>(builder);
    RegisterSingleton<Listed>(builder);
    auto container = builder.Build();

    auto listed = container->Resolve<Listed>();
    EXPECT_EQ(listed->leaf, container->Resolve<Leaf>());
    EXPECT_EQ(listed->firstCount, 2u);
    EXPECT_EQ(container->Resolve<ISecond>().get(), static_cast<ISecond*>(listed.get()));
    // IFirst now has two candidates; resolving it and resolving Other must still settle on the
    // same one.
    EXPECT_EQ(container->Resolve<Other>().get(), static_cast<Other*>(container->Resolve<IFirst>().get()));
    // Deriving from IUnlisted is not enough: a base missing from Interfaces is never bound.
    EXPECT_THROW(container->Resolve<IUnlisted>(), engine::di::ResolutionError);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
