#pragma once

namespace engine {

// The frame times of the current App.
struct TimeState {
    float deltaTime = 0;          // scaled by timeScale
    float unscaledDeltaTime = 0;  // real frame duration
    float timeScale = 1;
    double time = 0;          // scaled seconds since start-up, at the start of this frame
    double unscaledTime = 0;  // unscaled seconds since start-up, at the start of this frame
    double realtimeSinceStartup = 0;
    int frameCount = 0;
};

// Static access to the current App's frame times.
class Time {
  public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 0 stops scaled time: scaled delays, waits and tweens stand still; real-time ones go on.
    static void SetTimeScale(float scale);
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static int FrameCount();
};

}  // namespace engine
