/*
 * Runs both visibility components on a simulated phone and tablet by rewriting the platform's
 * screen facts before the component wakes. ActiveAfterWaking covers both ways of waking, and the
 * last test changes the device afterwards to show that the decision stands.
 */
#include "core/tools/DeviceVisibility.h"

#include <gtest/gtest.h>

#include "core/tools/testing/DeviceFixture.h"
#include "engine/object/GameObject.h"

namespace Orvanta::Core::Tools {
namespace {

class DeviceVisibilityTest : public testing::DeviceFixture {
  protected:
    // A tablet's shorter side is 600 density-independent pixels or more.
    void UseTablet(bool tablet) {
        engine::ScreenInfo& screen = app->GetPlatform().screen;
        // At density 2 the shorter side is 1536 / 2 = 768 units for the tablet and 1080 / 2 = 540
        // for the phone, on either side of 600.
        screen.width = tablet ? 1536 : 1080;
        screen.height = tablet ? 2048 : 1920;
        screen.density = 2;
    }

    // The component wakes as it is added to an active object, or when its inactive object is activated.
    template <class T>
    bool ActiveAfterWaking(bool addedWhileActive) {
        engine::GameObject& object = engine::GameObject::Create("View");
        object.SetActive(addedWhileActive);
        object.AddComponent<T>();
        if (!addedWhileActive)
            object.SetActive(true);
        return object.ActiveSelf();
    }
};

TEST_F(DeviceVisibilityTest, EachShowsItsObjectOnItsKindOfDeviceOnly) {
    for (bool tablet : {false, true}) {
        UseTablet(tablet);
        for (bool addedWhileActive : {true, false}) {
            EXPECT_EQ(ActiveAfterWaking<PhoneVisible>(addedWhileActive), !tablet)
                << tablet << addedWhileActive;
            EXPECT_EQ(ActiveAfterWaking<TabletVisible>(addedWhileActive), tablet)
                << tablet << addedWhileActive;
        }
    }
}

TEST_F(DeviceVisibilityTest, TheDeviceIsReadOnlyWhenTheComponentWakes) {
    UseTablet(false);
    engine::GameObject& object = engine::GameObject::Create("View");
    object.AddComponent<PhoneVisible>();
    UseTablet(true);
    // Switching the object off and on does not wake the component again, so the phone-only object
    // stays visible on what is now a tablet.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace
}  // namespace Orvanta::Core::Tools
