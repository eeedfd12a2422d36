#include "engine/loop/Time.h"

#include "engine/loop/App.h"

namespace engine {

float Time::DeltaTime() {
    return App::Current().GetTime().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return App::Current().GetTime().unscaledDeltaTime;
}
float Time::TimeScale() {
    return App::Current().GetTime().timeScale;
}
void Time::SetTimeScale(float scale) {
    App::Current().GetTime().timeScale = scale < 0 ? 0 : scale;
}
double Time::TimeSinceStart() {
    return App::Current().GetTime().time;
}
double Time::UnscaledTime() {
    return App::Current().GetTime().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return App::Current().GetTime().realtimeSinceStartup;
}
int Time::FrameCount() {
    return App::Current().GetTime().frameCount;
}

}  // namespace engine
