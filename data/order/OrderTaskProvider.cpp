/*
 * Turns a provider value into its enumerator's name for messages and falls back to a fixed text
 * for other values.
 */
#include "data/order/OrderTaskProvider.h"

namespace Orvanta::Core::DataManager {

std::string_view ToString(OrderTaskProvider provider) {
    switch (provider) {
        case OrderTaskProvider::Files:
            return "Files";
        case OrderTaskProvider::Server:
            return "Server";
        case OrderTaskProvider::Resources:
            return "Resources";
        case OrderTaskProvider::StreamingAssets:
            return "StreamingAssets";
        case OrderTaskProvider::ServersAll:
            return "ServersAll";
    }
    // Reached by a value cast from outside the enumeration, such as 9; the function must still
    // return something.
    return "(unknown provider)";
}

}  // namespace Orvanta::Core::DataManager
