#pragma once

namespace engine::di {

// The calls a container makes on the single instances it holds. The entry points are called once on every
// instance that offers them, right after the container is built, in registration order: first every
// Initialize, then every PostInitialize, then every Start.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IPostInitializable {
  public:
    virtual ~IPostInitializable() = default;
    virtual void PostInitialize() = 0;
};

// Components have a Start call of their own from the engine; a component that also implemented this one would
// be started by both.
class IStartable {
  public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

// Ticked once per frame, in the frame's Update systems (after the components' Update), from the frame after
// the container is built until it is disposed; in registration order. A container with tickables needs a
// running App. An error from one Tick is logged and the others still run.
class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Disposed when the scope of the container that created the object ends.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine::di
