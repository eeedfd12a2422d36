#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace Orvanta::Core::Tools {

// A pool of reusable objects driven by three callbacks: one makes an object when the pool has none to give,
// one decides whether an idle object may still be used, one resets an object as it comes back. The pool
// holds idle objects only, most recently returned on top, without an upper limit; a rented object belongs
// to the renter until it is returned.
//
// T is a handle type (a shared pointer, an engine::Ref, a raw pointer) whose default value is "none" and
// whose equality tells whether two handles are the same object. Main thread only: the pool takes no lock.
template <class T>
requires std::default_initializable<T> && std::equality_comparable<T>
class ObjectPool {
  public:
    ObjectPool(std::function<T()> onCreate, std::function<bool(const T&)> onValid,
               std::function<void(T&)> onReturn)
        : _onCreate(std::move(onCreate)), _onReturn(std::move(onReturn)), _onValid(std::move(onValid)) {
        _pool.reserve(kInitialCapacity);
    }

    // The most recently returned idle object that the check accepts, or a new one. Rejected objects leave
    // the pool as they are: neither reset nor destroyed.
    T Rent() {
        while (!_pool.empty()) {
            T instance = std::move(_pool.back());
            _pool.pop_back();
            if (_onValid(instance))
                return instance;
        }
        return _onCreate();
    }

    // Resets the object, keeps it and sets the caller's handle to none. Nothing happens, and the handle keeps
    // its value, when it is none or the object is already idle, so a double return keeps it once.
    void Return(T& instance) {
        if (instance == T{} || std::find(_pool.begin(), _pool.end(), instance) != _pool.end())
            return;
        _onReturn(instance);
        _pool.push_back(std::move(instance));
        instance = T{};
    }

  private:
    static constexpr int kInitialCapacity = 32;

    std::function<T()> _onCreate;
    std::function<void(T&)> _onReturn;
    std::function<bool(const T&)> _onValid;
    std::vector<T> _pool;  // a stack: the top is the back
};

}  // namespace Orvanta::Core::Tools
