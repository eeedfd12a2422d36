#pragma once

#include "core/tools/BitmaskHelper.h"

namespace Client::Protobuf {

// The stored records' masks use the core's bit-mask helper; the name is kept where the records expect it.
using BitmaskHelper = Orvanta::Core::Tools::BitmaskHelper;

}  // namespace Client::Protobuf
