#pragma once

#include <tuple>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/RegistrationBuilder.h"

namespace Orvanta::Core::Tools::Extensions {

// What a class tells the container about itself, in place of the reflection C++ lacks. A class lists the
// interfaces it implements and its constructor's dependencies (in parameter order: D is passed as
// std::shared_ptr<D>, engine::di::All<I> as the list of every I) as member types; either may be left out:
//
//     class AdjustTokensService : public IAdjustTokensService {
//       public:
//         using Interfaces = std::tuple<IAdjustTokensService>;
//         using Dependencies = std::tuple<engine::di::All<IAdjustTokens>>;
//         explicit AdjustTokensService(std::vector<std::shared_ptr<IAdjustTokens>> providers);
//     };
//
// So a class's collaborators change with the class, and the installers that register it stay as they are.
template <class T>
struct InjectionTraits {
  private:
    template <class U>
    static typename U::Interfaces InterfacesOf(int);
    template <class U>
    static std::tuple<> InterfacesOf(...);
    template <class U>
    static typename U::Dependencies DependenciesOf(int);
    template <class U>
    static std::tuple<> DependenciesOf(...);

  public:
    using Interfaces = decltype(InterfacesOf<T>(0));
    using Dependencies = decltype(DependenciesOf<T>(0));
};

// Binds a registration of T to every interface T lists and to T itself.
template <class T>
engine::di::RegistrationBuilder<T>& AsImplementedInterfaces(
    engine::di::RegistrationBuilder<T>& registration) {
    return [&]<class... Interfaces>(std::tuple<Interfaces...>*) -> engine::di::RegistrationBuilder<T>& {
        return registration.template As<Interfaces...>().AsSelf();
    }(static_cast<typename InjectionTraits<T>::Interfaces*>(nullptr));
}

// The registration every installer uses: T as a single instance, made from its listed dependencies, bound to
// every interface it lists and to itself. A component type is never made by the container; existing ones are
// injected.
template <class T>
engine::di::RegistrationBuilder<T> RegisterSingleton(engine::di::ContainerBuilder& builder) {
    auto registration = [&]<class... Dependencies>(std::tuple<Dependencies...>*) {
        return builder.template RegisterSingleton<T, Dependencies...>();
    }(static_cast<typename InjectionTraits<T>::Dependencies*>(nullptr));
    AsImplementedInterfaces(registration);
    return registration;
}

}  // namespace Orvanta::Core::Tools::Extensions
