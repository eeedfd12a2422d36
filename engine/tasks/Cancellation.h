#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

class CancellationState {
  public:
    bool IsCanceled() const { return _canceled.load(std::memory_order_acquire); }
    // Runs every registered callback once, in registration order, on the calling thread.
    void Cancel();
    // Returns 0 and runs the callback at once when already cancelled.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);

  private:
    std::mutex _mutex;
    std::atomic<bool> _canceled{false};
    std::uint64_t _nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
};

}  // namespace detail

// Unregisters its callback when disposed or destroyed. Move-only.
class CancellationRegistration {
  public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Dispose();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

  private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A token that observes one cancellation source. The default token can never be cancelled.
class CancellationToken {
  public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->IsCanceled(); }
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Calls the callback when the token is cancelled (at once when it already is).
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a._state == b._state;
    }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// The owner of a cancellation. Move-only; tokens stay valid after the source is gone.
class CancellationTokenSource {
  public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled when it is cancelled itself or when any of the tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state && _state->IsCanceled(); }
    void Cancel() {
        if (_state)
            _state->Cancel();
    }

  private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

}  // namespace engine
