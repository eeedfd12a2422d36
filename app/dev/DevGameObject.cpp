/*
 * Deactivates the whole owning object on waking, not just this component.
 */
#include "app/dev/DevGameObject.h"

#include "engine/object/GameObject.h"

namespace Client::Tools {

void DevGameObject::Awake() {
    GetGameObject().SetActive(false);
}

}  // namespace Client::Tools
