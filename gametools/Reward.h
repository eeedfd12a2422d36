#pragma once

namespace Client::Core {

// An amount of one currency.
class Reward {
  public:
    Reward(int currencyType, int count) : _currencyType(currencyType), _count(count) {}

    int CurrencyType() const { return _currencyType; }
    int Count() const { return _count; }

  private:
    int _currencyType;
    int _count;
};

}  // namespace Client::Core
