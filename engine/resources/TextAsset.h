#pragma once

#include <string>

#include "engine/io/Bytes.h"
#include "engine/object/Object.h"

namespace engine {

// A packaged file as an asset: its raw bytes, and its text decoded as io::DecodeText does (a byte-order mark
// chooses the encoding and is dropped; UTF-8 otherwise).
class TextAsset : public Object {
  public:
    TextAsset(std::string name, io::Bytes bytes);

    const std::string& Text() const { return _text; }
    const io::Bytes& Bytes() const { return _bytes; }

  private:
    io::Bytes _bytes;
    std::string _text;
};

}  // namespace engine
