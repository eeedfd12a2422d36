#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Registration.h"

namespace engine::di {

// Chains the bindings and parameters of one registration of the concrete type T. A registration bound to
// nothing is bound to T itself.
template <class T>
class RegistrationBuilder {
  public:
    explicit RegistrationBuilder(detail::Registration& registration) : _registration(registration) {}

    // Binds the registration to each of the listed types, which T implements.
    template <class... Types>
    RegistrationBuilder& As() {
        static_assert((std::is_base_of_v<Types, T> && ...),
                      "a registration can only be bound to T or its bases");
        (_registration.Bind(typeid(Types), &detail::UpcastPointer<T, Types>), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() { return As<T>(); }

    // A value that the registration's factory and injection receive when they resolve P, instead of anything
    // the container holds.
    template <class P>
    RegistrationBuilder& WithParameter(P value) {
        _registration.SetParameter(typeid(P), std::make_shared<P>(std::move(value)));
        return *this;
    }

  private:
    detail::Registration& _registration;
};

}  // namespace engine::di
