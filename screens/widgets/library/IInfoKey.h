#pragma once

#include <cstdint>

namespace Client::Widgets {

// An item of a recycling list that carries the key of its picture.
class IInfoKey {
  public:
    virtual ~IInfoKey() = default;
    virtual std::int64_t Key() const = 0;
};

// The plain item: a key and nothing else.
class BaseDynamicLibraryItemInfo : public IInfoKey {
  public:
    explicit BaseDynamicLibraryItemInfo(std::int64_t key) : _key(key) {}
    std::int64_t Key() const override { return _key; }

  private:
    std::int64_t _key;
};

}  // namespace Client::Widgets
