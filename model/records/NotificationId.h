#pragma once

#include <cstdint>

namespace Client::Scripts::Data::Notifications {

// The numbers of the game's local notification kinds. OnboardingEnd is one below Quiz.
enum class NotificationId : int32_t {
    Test = 100,
    Helper = 200,
    Infinity = 300,
    Onboarding = 400,
    OnboardingEnd = 499,
    Quiz = 500,
    Hint = 600,
};

}  // namespace Client::Scripts::Data::Notifications
