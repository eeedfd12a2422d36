#include "platform/analytics/services/BuyProduct.h"

#include "engine/text/NumberFormat.h"

namespace Orvanta::Analytics::Services {
namespace {

// The one-line text the economy events carry; the first key is spelt as the analytics schema has it.
std::string DescriptorText(const std::string& resourceType, const std::string& productId,
                           const std::string& currency, const std::string& amount) {
    return "{\"resourse_type\": \"" + resourceType + "\", \"product_id\": \"" + productId +
           "\", \"currency\": \"" + currency + "\", \"amount\": \"" + amount + "\"}";
}

}  // namespace

std::string BuyProductSource::ToString() const {
    return DescriptorText(ResourceType, ProductId, Currency, engine::FormatNumber(Amount));
}

std::string BuyProductSink::ToString() const {
    return DescriptorText(ResourceType, ProductId, Currency, engine::FormatNumber(Amount));
}

}  // namespace Orvanta::Analytics::Services
