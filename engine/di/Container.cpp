/*
 * Makes, injects, drives and disposes the services of one scope. Build moves the registrations
 * into a container and starts it; a resolve then goes from Find to InstanceOf, which returns the
 * kept object or has Make create, keep and inject it. Entry points and ticking use the same
 * InstanceOf, so services that offer them are made during Build, the others on demand. The
 * thread's stack of registrations in progress feeds the error texts, while a flag on each
 * registration detects cycles. Dispose walks the list of made objects backwards and ends all
 * resolving.
 */
#include "engine/di/Container.h"

#include "engine/di/ResolutionError.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"

namespace engine::di {
namespace {

// The registrations being made or injected on this thread, outermost first: the chain that errors report.
thread_local std::vector<const detail::Registration*> resolving;

std::string Chain() {
    std::string chain;
    for (const auto* registration : resolving)
        chain += (chain.empty() ? "" : " -> ") + registration->Name();
    return chain;
}

std::string WhileResolving() {
    return resolving.empty() ? "" : " (resolving " + Chain() + ")";
}

// Marks a registration as in progress for one block. The destructor undoes both marks when a
// factory throws too, so a failed resolve can be tried again and leaves no stale name in the
// chain.
class ResolvingGuard {
  public:
    explicit ResolvingGuard(detail::Registration& registration) : _registration(registration) {
        _registration.resolving = true;
        resolving.push_back(&registration);
    }
    ~ResolvingGuard() {
        _registration.resolving = false;
        resolving.pop_back();
    }
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;

  private:
    detail::Registration& _registration;
};

}  // namespace

// What one registration's factory and injection resolve from: its parameters first, then the container.
class Container::ParameterResolver final : public IObjectResolver {
  public:
    ParameterResolver(Container& container, const detail::Registration& registration)
        : _container(container), _registration(registration) {}

    std::shared_ptr<void> ResolveShared(std::type_index type) override {
        // A parameter wins over a binding of the same type, and only this registration sees it.
        // Lists, below, come from the container alone.
        if (auto parameter = _registration.Parameter(type))
            return parameter;
        return _container.ResolveShared(type);
    }
    std::vector<std::shared_ptr<void>> ResolveAllShared(std::type_index type) override {
        return _container.ResolveAllShared(type);
    }

  private:
    Container& _container;
    const detail::Registration& _registration;
};

std::shared_ptr<Container> ContainerBuilder::Build(std::shared_ptr<Container> parent) {
    // The shared pointer owns the container before Start runs, so if an entry point throws, the
    // destructor still disposes what was already made. The constructor is private, which rules out
    // std::make_shared.
    std::shared_ptr<Container> container(new Container(std::move(*this), std::move(parent)));
    container->Start();
    return container;
}

ContainerBuilder::ContainerBuilder() = default;
ContainerBuilder::~ContainerBuilder() = default;
ContainerBuilder::ContainerBuilder(ContainerBuilder&&) noexcept = default;
ContainerBuilder& ContainerBuilder::operator=(ContainerBuilder&&) noexcept = default;

Container::Container(ContainerBuilder builder, std::shared_ptr<Container> parent)
    : _parent(std::move(parent)), _registrations(std::move(builder._registrations)) {
    for (auto& registration : _registrations) {
        // This must come before the bindings are read: a registration that named no type is bound
        // as its own type here.
        registration->BindSelfIfUnbound();
        for (const auto& [type, upcast] : registration->Bindings())
            _bindings[type].push_back({registration.get(), upcast});
    }
}

Container::~Container() {
    Dispose();
}

void Container::Start() {
    // Every ready instance is injected before the first entry point runs, so Initialize can
    // already use what InjectFrom received. Made objects are injected in Make instead.
    for (auto& registration : _registrations)
        if (registration->GetSource() == detail::Registration::Source::Instance && registration->asInjectable)
            InjectInstance(*registration, registration->Current());
    CallEntryPoints(&detail::Registration::asInitializable,
                    [](void* instance) { static_cast<IInitializable*>(instance)->Initialize(); });
    CallEntryPoints(&detail::Registration::asPostInitializable,
                    [](void* instance) { static_cast<IPostInitializable*>(instance)->PostInitialize(); });
    CallEntryPoints(&detail::Registration::asStartable,
                    [](void* instance) { static_cast<IStartable*>(instance)->Start(); });
    // Tickables are collected after all Start calls. InstanceOf makes those that do not exist yet,
    // and the raw pointers stay valid because the registrations keep the objects until Dispose,
    // which clears this list first.
    for (auto& registration : _registrations)
        if (registration->asTickable && registration->GetSource() != detail::Registration::Source::Refused)
            _tickables.push_back(
                static_cast<ITickable*>(registration->asTickable(InstanceOf(*registration).get())));
    if (_tickables.empty())
        return;
    App* app = App::TryCurrent();
    if (!app)
        throw InvalidOperationError("A container with tickable services needs a running App.");
    // The handler captures this, so Dispose has to remove it before the container goes away.
    _tickHandler = app->OnPhase(LoopPhase::Update).Add([this] { TickAll(); });
}

void Container::TickAll() {
    for (ITickable* tickable : _tickables) {
        // Caught per service, so that one failing Tick does not keep the later ones from running
        // in this frame.
        try {
            tickable->Tick();
        } catch (const std::exception& error) {
            Log::Exception(error, "Ticking a service");
        }
    }
}

// The offer selects one upcast member of the registration; it is null when the type lacks that
// interface. Going through registrations and not bindings reaches a service whatever types it is
// bound to, and once per phase.
void Container::CallEntryPoints(detail::Upcast detail::Registration::*offer, void (*call)(void*)) {
    for (auto& registration : _registrations) {
        detail::Upcast upcast = (*registration).*offer;
        if (upcast && registration->GetSource() != detail::Registration::Source::Refused)
            call(upcast(InstanceOf(*registration).get()));
    }
}

std::shared_ptr<void> Container::ResolveShared(std::type_index type) {
    CheckNotDisposed();
    auto [owner, binding] = Find(type);
    if (!binding)
        throw ResolutionError("Nothing is registered as " + Demangle(type.name()) + WhileResolving() + ".");
    // The instance is made by the container that holds the binding, not the one asked. A parent's
    // service therefore takes its dependencies from the parent's scope and is disposed with it.
    std::shared_ptr<void> instance = owner->InstanceOf(*binding->registration);
    // The result shares ownership of the whole object but points at the requested base, whose
    // address can differ under multiple inheritance.
    return std::shared_ptr<void>(instance, binding->upcast(instance.get()));
}

std::vector<std::shared_ptr<void>> Container::ResolveAllShared(std::type_index type) {
    CheckNotDisposed();
    std::vector<std::shared_ptr<void>> all;
    // The parent's objects come first, then this scope's own in registration order.
    if (_parent)
        all = _parent->ResolveAllShared(type);
    auto found = _bindings.find(type);
    if (found == _bindings.end())
        return all;
    for (const Binding& binding : found->second) {
        std::shared_ptr<void> instance = InstanceOf(*binding.registration);
        all.emplace_back(instance, binding.upcast(instance.get()));
    }
    return all;
}

std::pair<Container*, const Container::Binding*> Container::Find(std::type_index type) {
    auto found = _bindings.find(type);
    // The last registration of a type wins within a scope, and any binding here hides the
    // parent's.
    if (found != _bindings.end())
        return {this, &found->second.back()};
    if (_parent)
        return _parent->Find(type);
    return {nullptr, nullptr};
}

std::shared_ptr<void> Container::InstanceOf(detail::Registration& registration) {
    // Checked again because a child scope can arrive here for a parent that has been disposed.
    CheckNotDisposed();
    if (registration.GetSource() == detail::Registration::Source::Refused)
        throw NotSupportedError(registration.Name() +
                                " is not made by the container; only existing ones can be injected" +
                                WhileResolving() + ".");
    if (auto current = registration.Current())
        return current;
    return Make(registration);
}

std::shared_ptr<void> Container::Make(detail::Registration& registration) {
    // Reached only while no object is kept yet, so the registration is still inside its own
    // factory. The chain "Hen -> Egg" then ends in the repeated name: "Hen -> Egg -> Hen".
    if (registration.resolving)
        throw ResolutionError("Circular dependency: " + Chain() + " -> " + registration.Name() + ".");
    ResolvingGuard guard(registration);
    // The resolver lives on this stack frame, so a factory or InjectFrom must not hold on to it.
    ParameterResolver resolver(*this, registration);
    std::shared_ptr<void> instance = registration.Create()(resolver);
    if (!instance)
        throw ResolutionError("The factory of " + registration.Name() + " gave no object" + WhileResolving() +
                              ".");
    // Kept before injection, so services that reach each other through InjectFrom find the
    // existing object and are no cycle. Recorded after the factory returns, so constructor
    // dependencies stand earlier in the list and are disposed later.
    registration.Keep(instance);
    _made.push_back(&registration);
    if (registration.asInjectable)
        static_cast<IInjectable*>(registration.asInjectable(instance.get()))->InjectFrom(resolver);
    return instance;
}

void Container::InjectInstance(detail::Registration& registration, const std::shared_ptr<void>& instance) {
    ResolvingGuard guard(registration);
    ParameterResolver resolver(*this, registration);
    static_cast<IInjectable*>(registration.asInjectable(instance.get()))->InjectFrom(resolver);
}

void Container::Dispose() {
    if (_disposed)
        return;
    // Set first, so a nested Dispose returns at once and a service that resolves from its own
    // Dispose gets an error.
    _disposed = true;
    if (_tickHandler != 0) {
        // The App may already be gone, and then there is no handler left to remove.
        if (App* app = App::TryCurrent())
            app->OnPhase(LoopPhase::Update).Remove(_tickHandler);
        _tickHandler = 0;
    }
    _tickables.clear();
    for (auto made = _made.rbegin(); made != _made.rend(); ++made) {
        detail::Registration& registration = **made;
        if (!registration.asDisposable || !registration.OwnsInstance())
            continue;
        try {
            static_cast<IDisposable*>(registration.asDisposable(registration.Current().get()))->Dispose();
        } catch (const std::exception& error) {
            Log::Exception(error, "Disposing " + registration.Name());
        }
    }
    // Released in a second pass, so the container still holds all its objects while each Dispose
    // runs.
    for (auto made = _made.rbegin(); made != _made.rend(); ++made)
        (*made)->Release();
}

void Container::CheckNotDisposed() const {
    if (_disposed)
        throw InvalidOperationError("The container has been disposed; its scope has ended.");
}

}  // namespace engine::di
