// Checks that a frame in which tweens only advance allocates nothing. The test program's operator new counts
// the allocations of the thread that asks for it; every other use goes straight to malloc and free.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

void* Allocate(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

class TweenAllocationTest : public testing::AppFixture {
  protected:
    long AllocationsOfOneFrame() {
        allocations = 0;
        counting = true;
        Step();
        counting = false;
        return allocations;
    }
};

TEST_F(TweenAllocationTest, AFrameOfRunningTweensAllocatesNoMoreThanAnEmptyFrame) {
    tween::ActiveCount();  // the App's tween state exists from here
    Steps(2);
    long emptyFrame = AllocationsOfOneFrame();

    float x = 0, y = 0;
    int updates = 0;
    GameObject& object = GameObject::Create("moving");
    tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 100).OnUpdate([&] { ++updates; });
    tween::LocalMove(object.GetTransform(), Vector3(5, 5, 0), 100).SetLoops(-1, LoopType::Yoyo);
    Sequence::Create()
        .Append(tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1, 50))
        .AppendCallback([] {})
        .Append(Sequence::Create().AppendInterval(1).AppendCallback([] {}))
        .SetLoops(-1);
    Steps(2);  // the new tweens join the running list and the lists settle

    EXPECT_EQ(AllocationsOfOneFrame(), emptyFrame);
    EXPECT_GT(updates, 0);
}

}  // namespace
}  // namespace engine
