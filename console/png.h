// PNG output of the composed screen.
#pragma once
#include <string>

#include "console/screen.h"

namespace con {

/// The composed screen (plane and text) as the bytes of a 640 x 432 PNG file; "" when the
/// picture cannot be encoded (no memory for it).
std::string encode_png(const Screen& screen);

}  // namespace con
