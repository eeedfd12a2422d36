#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Object;

// Thrown when code reaches through a handle whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Base of everything the engine owns: game objects and components. An object is destroyed by engine::Destroy;
// from then on every handle to it counts as missing, and its memory is released at the end of the frame.
class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }
    bool IsDestroyed() const { return _destroyed; }

  protected:
    void MarkDestroyed() { _destroyed = true; }

  private:
    std::string _name;
    int _instanceId;
    bool _destroyed = false;
};

namespace detail {

class RefBase;

// While a template is copied, every handle copied along is recorded, so that handles into the template can be
// pointed at the matching objects of the copy afterwards.
class CloneContext {
  public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();
    void Track(RefBase* ref) { _refs.insert(ref); }
    void Untrack(RefBase* ref) { _refs.erase(ref); }
    void Map(const Object* original, std::shared_ptr<Object> copy) { _map[original] = std::move(copy); }
    // Re-points every recorded handle whose target was copied.
    void Remap();

  private:
    CloneContext* _previous;
    std::unordered_set<RefBase*> _refs;
    std::unordered_map<const Object*, std::shared_ptr<Object>> _map;
};

class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(std::weak_ptr<Object> target) : _target(std::move(target)) {}
    RefBase(const RefBase& other) : _target(other._target) {
        if (auto* context = CloneContext::Current())
            context->Track(this);
    }
    RefBase& operator=(const RefBase& other) = default;
    RefBase(RefBase&& other) noexcept : _target(std::move(other._target)) {}
    RefBase& operator=(RefBase&&) noexcept = default;
    ~RefBase() {
        if (auto* context = CloneContext::Current())
            context->Untrack(this);
    }

    Object* GetObject() const {
        auto target = _target.lock();
        return target && !target->IsDestroyed() ? target.get() : nullptr;
    }
    void Reset() { _target.reset(); }

  protected:
    friend class CloneContext;
    std::weak_ptr<Object> _target;
};

}  // namespace detail

// A non-owning handle to an engine object (or to an interface that an engine object implements). It converts
// to false once the object is destroyed; reaching through a missing handle throws MissingReferenceError.
template <class T>
class Ref : public detail::RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                // NOLINT
    Ref(T* object) : detail::RefBase(WeakOf(object)) {}   // NOLINT
    Ref(T& object) : detail::RefBase(WeakOf(&object)) {}  // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const {
        Object* object = GetObject();
        if (!object)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

  private:
    static std::weak_ptr<Object> WeakOf(T* object) {
        if (!object)
            return {};
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        if (!base)
            throw std::logic_error("Ref: target is not an engine object");
        return const_cast<Object*>(base)->weak_from_this();
    }

    T& Checked() const {
        T* object = Get();
        if (!object)
            throw MissingReferenceError("The object referred to has been destroyed or was never set.");
        return *object;
    }
};

}  // namespace engine
