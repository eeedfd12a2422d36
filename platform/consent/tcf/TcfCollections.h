#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/consent/tcf/TcfErrors.h"

namespace Orvanta::Legal::Tcf {

// Ids of a vendor list or a TC string mapped to their items. An id may be present without an item (the
// vendor list does not describe it); adding an id again overwrites it. Kind names the item kind in errors:
// Kind::IdName ("purposeId"), Kind::ItemName ("purpose"), Kind::TypeName ("Purpose").
template <class T, class Kind>
class IdCollection {
  public:
    using Item = std::shared_ptr<const T>;
    using Map = std::map<std::int32_t, Item>;

    // Throws ArgumentOutOfRangeError for an id of 0 or less, ArgumentError when the item has another id.
    void Add(std::int32_t id, Item item) {
        if (id <= 0)
            throw ArgumentOutOfRangeError(Kind::IdName, "The ID must be greater than 0.");
        if (item && item->Id != id)
            throw engine::ArgumentError(std::string("The ID doesn't match the ID of the ") + Kind::TypeName +
                                        " object.");
        _items[id] = std::move(item);
    }
    // Under the item's own id; throws ArgumentNullError for an absent item.
    void Add(Item item) {
        if (!item)
            throw ArgumentNullError(Kind::ItemName);
        std::int32_t id = item->Id;
        Add(id, std::move(item));
    }
    // The id without an item.
    void Add(std::int32_t id) { Add(id, nullptr); }

    bool Remove(std::int32_t id) { return _items.erase(id) > 0; }
    // Throws ArgumentNullError for an absent item.
    bool Remove(const Item& item) {
        if (!item)
            throw ArgumentNullError(Kind::ItemName);
        return Remove(item->Id);
    }

    std::size_t Count() const { return _items.size(); }
    bool Contains(std::int32_t id) const { return _items.contains(id); }
    // False when the id is absent; true with the item (possibly none) when present.
    bool TryGet(std::int32_t id, Item& item) const {
        auto found = _items.find(id);
        if (found == _items.end())
            return false;
        item = found->second;
        return true;
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        ids.reserve(_items.size());
        for (const auto& entry : _items)
            ids.push_back(entry.first);
        return ids;
    }
    typename Map::const_iterator begin() const { return _items.begin(); }
    typename Map::const_iterator end() const { return _items.end(); }

  private:
    Map _items;
};

}  // namespace Orvanta::Legal::Tcf
