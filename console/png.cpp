// PNG output of the composed screen, encoded with stb_image_write.
#include "console/png.h"

#include <array>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace con {

std::string encode_png(const Screen& screen) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kPlaneWidth) * kPlaneHeight);
    screen.compose(indices.data());
    std::array<std::array<std::uint8_t, 3>, 256> rgb{};
    for (int i = 0; i < 256; ++i) rgb[i] = palette_rgb(i);
    std::vector<std::uint8_t> pixels(indices.size() * 3);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto& c = rgb[indices[i]];
        pixels[3 * i] = c[0];
        pixels[3 * i + 1] = c[1];
        pixels[3 * i + 2] = c[2];
    }
    // Encoded in memory: the file is written by the caller, whose every write and close is
    // checked (the image writer's own file output checks only its open).
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, kPlaneWidth, kPlaneHeight, 3, pixels.data(), kPlaneWidth * 3))
        bytes.clear();
    return bytes;
}

}  // namespace con
