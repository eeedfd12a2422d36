#pragma once

#include "engine/object/Object.h"

namespace engine {

// Base of the configuration assets the game ships as data files (".asset" files of the packaged resources,
// read by the loader registered for their type; see Resources). Its name is the file's name without
// extension.
class DataAsset : public Object {
  public:
    using Object::Object;
};

}  // namespace engine
