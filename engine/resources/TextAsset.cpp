/*
 * Decodes the text once, on construction, from the stored bytes, which are declared and therefore
 * initialised before the text.
 */
#include "engine/resources/TextAsset.h"

#include <string_view>

#include "engine/io/TextEncoding.h"

namespace engine {

TextAsset::TextAsset(std::string name, io::Bytes bytes)
    : Object(std::move(name)),
      _bytes(std::move(bytes)),
      _text(io::DecodeText(std::string_view(reinterpret_cast<const char*>(_bytes.data()), _bytes.size()))) {}

}  // namespace engine
