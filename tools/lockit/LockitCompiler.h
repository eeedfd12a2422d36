#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Lockit.pb.h"

namespace Tools::Lockit {

// A table source that cannot be compiled; the message names the file and the key or the line.
class LockitSourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One language's table from its readable source, a flat JSON object of key to text. `fileName` names the
// source in errors. Refused: text that is not JSON or not one object, a value that is not a string, a key
// that is not an ASCII identifier (a letter or "_", then letters, digits and "_"), a key given twice.
com::orvanta::modules::LockitLangContainer CompileLockitSource(std::string_view source,
                                                               const std::string& fileName);

// The table's bytes as the game reads them: one serialized LockitLangContainer, its entries in key order so
// that the same source always gives the same file.
std::string SerializeLockit(const com::orvanta::modules::LockitLangContainer& table);

}  // namespace Tools::Lockit
