#pragma once
// Pictures read from image files for bitmaps and icons loaded from files: Windows bitmaps (BMP, and the
// device-independent bitmaps inside icon files), PNG and icon files (ICO, the largest picture).
//
// The bytes come from outside: every size, count and offset is checked against the bytes present, a
// picture is at most kRvImageMaxSide pixels a side and kRvImageMaxPixels in all, and damaged input
// makes the reader return false, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kRvImageMaxSide = 16384;
constexpr int64_t kRvImageMaxPixels = int64_t(1) << 24;

// A picture: pixels 0x00RRGGBB, rows from the top. Transparency is not kept (a pixel that is fully
// transparent reads as black).
struct RvImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

// Reads a BMP, PNG or ICO picture, told apart by its first bytes; false (and the image emptied) when the
// bytes are none of them or are damaged.
bool rvReadImage(const uint8_t* bytes, size_t size, RvImage& image);
// The same from a file (path with "\" or "/"); false also when the file cannot be read or is larger than
// 64 MiB.
bool rvReadImageFile(const std::u16string& path, RvImage& image);
