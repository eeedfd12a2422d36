/*
 * Turns the persisted-state marker into JSON text by handing the whole record to the engine's
 * serializer.
 */
#include "migration/records/PersistState.h"

#include "engine/json/Json.h"

namespace Client::Scripts::React::Models::SpecialClass {

std::string PersistState::ToString() const {
    return engine::json::ToJson(*this);
}

}  // namespace Client::Scripts::React::Models::SpecialClass
