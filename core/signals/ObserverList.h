#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/errors/Errors.h"

namespace Orvanta::Core::Tools::Observing::detail {

// An explicit list of observers, not owned (an observer is removed before it goes away). Duplicates and null
// entries are kept; null entries are skipped when the list is walked. The list belongs to the main thread.
template <class TObserver>
class ObserverList {
  public:
    virtual ~ObserverList() = default;

    void AddObserver(TObserver* observer) {
        _observers.push_back(observer);
        ++_version;
    }

    // Removes the first entry of that observer, if there is one.
    void RemoveObserver(TObserver* observer) {
        auto found = std::ranges::find(_observers, observer);
        if (found == _observers.end())
            return;
        _observers.erase(found);
        ++_version;
    }

    bool ContainsObserver(TObserver* observer) const {
        return std::ranges::find(_observers, observer) != _observers.end();
    }

  protected:
    // Calls every observer in list order. The list must not change meanwhile: an observer added or removed
    // from inside a call stops the walk after that call with engine::InvalidOperationError.
    template <class Call>
    void ForEachObserver(Call&& call) {
        const std::uint64_t version = _version;
        for (size_t i = 0; i < _observers.size(); ++i) {
            if (TObserver* observer = _observers[i])
                call(*observer);
            if (_version != version)
                throw engine::InvalidOperationError(
                    "Collection was modified; enumeration operation may not execute.");
        }
    }

  private:
    std::vector<TObserver*> _observers;
    std::uint64_t _version = 0;  // changes with every change of the list
};

}  // namespace Orvanta::Core::Tools::Observing::detail
