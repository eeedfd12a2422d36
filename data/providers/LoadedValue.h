#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager::Provider {

// A value of the caller's type, passed through the provider contracts without them knowing the type: the
// generic loads and saves are templates over the type, and the provider's own work behind them is not. Null
// is the empty value.
using LoadedValue = std::shared_ptr<void>;

// Make a value from content; throw when the content does not hold one. They may run on a worker thread.
using TextDecoder = std::function<LoadedValue(std::string_view text)>;
using StreamDecoder = std::function<LoadedValue(std::istream& in)>;
// Makes a message from its whole encoding, parsed in place.
using MessageDecoder = std::function<LoadedValue(std::string_view bytes)>;
// Write a value's content; throw when it cannot be written. They may run on a worker thread.
using TextEncoder = std::function<std::string()>;
using StreamEncoder = std::function<void(std::ostream& out)>;

template <class T>
LoadedValue MakeLoadedValue(T value) {
    return std::make_shared<T>(std::move(value));
}

// The value held, moved out; nothing for the empty value. The value must have been made as a T.
template <class T>
std::optional<T> TakeLoadedValue(const LoadedValue& value) {
    if (!value)
        return std::nullopt;
    return std::move(*static_cast<T*>(value.get()));
}

template <class T>
engine::Task<std::optional<T>> TakeLoadedValue(engine::Task<LoadedValue> value) {
    co_return TakeLoadedValue<T>(co_await std::move(value));
}

// A callback for the erased value that hands the T to onLoaded; empty when onLoaded is.
template <class T>
std::function<void(LoadedValue)> TakingLoadedValue(std::function<void(const std::optional<T>&)> onLoaded) {
    if (!onLoaded)
        return {};
    return [onLoaded = std::move(onLoaded)](LoadedValue value) { onLoaded(TakeLoadedValue<T>(value)); };
}

}  // namespace Orvanta::Core::DataManager::Provider
