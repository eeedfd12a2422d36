#pragma once

#include <cstdint>
#include <string>

namespace Orvanta::Analytics::Services {

// What an economy event says was gained: the resource, the product it came as, the currency and the amount.
struct BuyProductSource {
    std::string ResourceType;
    std::string ProductId;
    std::string Currency;
    std::int32_t Amount = 0;

    // {"resourse_type": "life", "product_id": "life", "currency": "unit", "amount": "1"}
    std::string ToString() const;
};

// What an economy event says was spent; the amount may be a fraction.
struct BuyProductSink {
    std::string ResourceType;
    std::string ProductId;
    std::string Currency;
    double Amount = 0;

    std::string ToString() const;
};

}  // namespace Orvanta::Analytics::Services
