#include <benchmark/benchmark.h>

#include "engine/loop/App.h"
#include "engine/object/GameObject.h"

namespace {

class Spinner : public engine::Component {
  protected:
    void Update() override {
        auto& transform = GetTransform();
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + engine::Vector3{0, 0, 1});
    }
};

// One frame of a scene with many updating objects, the cost every frame of a busy screen pays.
void FrameOfUpdatingObjects(benchmark::State& state) {
    engine::App app;
    engine::GameObject& root = engine::GameObject::Create("Root");
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::Create("Cell", root.GetTransform()).AddComponent<Spinner>();
    app.Step(1.0f / 60.0f);
    for (auto _ : state)
        app.Step(1.0f / 60.0f);
}
BENCHMARK(FrameOfUpdatingObjects)->Arg(100)->Arg(1000);

}  // namespace
