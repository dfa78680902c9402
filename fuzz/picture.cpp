// The picture loader over arbitrary bytes: header checks, size limit, PNG decoding and framing.
// Seeds include a small file whose header claims 20000 x 20000 and a TGA header in a .png.
#include <cstdint>
#include <string>
#include "Internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A smaller limit than the headless backend's keeps each run quick; the checks are the same.
    I_SetImageLimit(2048, 2048);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    Image image;
    if (I_DecodeImageBytes(bytes, 2, 2, 1, 1, image, why)) {
        // Every frame the loader accepted lies inside the decoded pixels.
        size_t last = ((size_t)(image.FrameY(0) + image.frameH - 1) * image.sheetW + image.FrameX(0) + image.frameW - 1) * 4 + 3;
        if (last >= image.rgba.size()) __builtin_trap();
        volatile uint8_t touch = image.rgba[last];
        (void)touch;
    }
    return 0;
}
