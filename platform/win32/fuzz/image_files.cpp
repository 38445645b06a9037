// Fuzz target of the image file reader: the bytes are a BMP, PNG or ICO file, read into a picture.
#include <cstddef>
#include <cstdint>

#include "rvimage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RvImage image;
  if (rvReadImage(data, size, image) && image.pixels.size() != size_t(image.width) * size_t(image.height))
    __builtin_trap();
  return 0;
}
