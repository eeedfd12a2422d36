#pragma once

namespace engine {

// An operation that finishes on its own in a later frame (a resource request, a web request). Routines yield
// it and tasks await it; both check IsDone once per frame.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
