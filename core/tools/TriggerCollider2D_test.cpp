#include "core/tools/TriggerCollider2D.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

// A trigger box at the origin with the forwarding component, and a mover whose collider is set per case.
class TriggerCollider2DTest : public engine::testing::AppFixture {
  protected:
    TriggerCollider2DTest() {
        engine::GameObject& area = engine::GameObject::Create("Area");
        auto& box = area.AddComponent<engine::BoxCollider2D>();
        box.SetSize({2, 2});
        box.SetTrigger(true);
        auto& trigger = area.AddComponent<TriggerCollider2D>();
        trigger.OnTriggerEnterEvent().Add([this] { events += "E"; });
        trigger.OnTriggerStayEvent().Add([this] { events += "S"; });
        trigger.OnTriggerExitEvent().Add([this] { events += "X"; });
        mover = &engine::GameObject::Create("Mover");
    }

    // One frame (one fixed step) with the mover at x.
    void At(float x) {
        mover->GetTransform().SetPosition({x, 0, 0});
        Step();
    }

    engine::GameObject* mover;
    std::string events;
};

TEST_F(TriggerCollider2DTest, RaisesEnterStayAndExitAsAColliderPassesThrough) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> addCollider;
    };
    const Case cases[] = {
        {"box", [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider2D>().SetSize({1, 1}); }},
        {"circle", [](engine::GameObject& o) { o.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        for (auto* old : mover->GetComponents<engine::Collider2D>())
            engine::Destroy(*old);
        At(-5);
        c.addCollider(*mover);
        for (float x : {-5.0f, -1.6f, -1.4f, 0.0f, 1.4f, 1.6f, 5.0f})
            At(x);
        // Out at -1.6 (edges 1 and 0.5 apart by 0.1), in from -1.4 to 1.4, out again at 1.6.
        EXPECT_EQ(events, "ESSX");
    }
}

TEST_F(TriggerCollider2DTest, ADisabledColliderLeavesWithoutAnExitAndEntersAgainWhenEnabled) {
    auto& collider = mover->AddComponent<engine::BoxCollider2D>();
    At(0);
    EXPECT_EQ(events, "E");
    collider.SetEnabled(false);
    At(0);
    At(0);
    EXPECT_EQ(events, "E");
    collider.SetEnabled(true);
    At(0);
    EXPECT_EQ(events, "EE");
}

}  // namespace
}  // namespace Orvanta::Core::Tools
