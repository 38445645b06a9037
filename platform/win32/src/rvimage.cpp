// Reading BMP, PNG and ICO pictures from outside bytes. PNG goes through cairo once its header has
// passed the size limits; BMP and ICO are read here.
#include "rvimage.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "rvfile.h"
#include "rvtext.h"

namespace {

constexpr uint8_t kRvPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kRvBmpFileHeaderSize = 14;
constexpr uint32_t kRvBmpCoreHeaderSize = 12;
constexpr uint32_t kRvBmpInfoHeaderSize = 40;
constexpr uint32_t kRvBmpRgb = 0;
constexpr uint32_t kRvBmpBitFields = 3;
constexpr size_t kRvIconDirSize = 6;
constexpr size_t kRvIconEntrySize = 16;
constexpr uintmax_t kRvImageMaxFileBytes = uintmax_t(64) << 20;

// Little-endian reads within the bytes; every read is checked by its caller's bounds.
class RvByteView {
public:
  RvByteView(const uint8_t* bytes, size_t size) : mBytes(bytes), mSize(size) {}
  size_t size() const { return mSize; }
  const uint8_t* at(size_t offset) const { return mBytes + offset; }
  bool has(size_t offset, size_t count) const { return offset <= mSize && count <= mSize - offset; }
  uint16_t u16(size_t offset) const { return uint16_t(mBytes[offset] | (mBytes[offset + 1] << 8)); }
  uint32_t u32(size_t offset) const {
    return uint32_t(mBytes[offset]) | (uint32_t(mBytes[offset + 1]) << 8) | (uint32_t(mBytes[offset + 2]) << 16) |
           (uint32_t(mBytes[offset + 3]) << 24);
  }
  int32_t i32(size_t offset) const { return int32_t(u32(offset)); }

private:
  const uint8_t* mBytes;
  size_t mSize;
};

bool rvImageSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kRvImageMaxSide && height <= kRvImageMaxSide &&
         width * height <= kRvImageMaxPixels;
}

uint32_t rvRgb(uint32_t red, uint32_t green, uint32_t blue) { return (red << 16) | (green << 8) | blue; }

// One colour channel of a bit-field pixel, scaled to 8 bits; 0 for an empty mask.
struct RvChannel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  explicit RvChannel(uint32_t m) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1u) == 0) ++shift;
    while (shift + bits < 32 && ((mask >> (shift + bits)) & 1u) != 0) ++bits;
  }
  uint32_t of(uint32_t pixel) const {
    if (bits == 0) return 0;
    const uint64_t value = (pixel & mask) >> shift;
    const uint64_t top = (uint64_t(1) << bits) - 1;
    return uint32_t((value * 255 + top / 2) / top);
  }
};

// What the header of a device-independent bitmap says.
struct RvDibLayout {
  int64_t width = 0;
  int64_t height = 0;  // rows in the picture (half of the stored height for an icon)
  bool topDown = false;
  uint32_t bits = 0;
  uint32_t compression = kRvBmpRgb;
  uint32_t masks[3] = {0, 0, 0};
  std::vector<uint32_t> palette;
  size_t pixelOffset = 0;  // from the start of the header
};

bool rvReadDibMasks(const RvByteView& dib, uint32_t headerSize, RvDibLayout& layout) {
  const bool inHeader = headerSize >= kRvBmpInfoHeaderSize + 12;
  const size_t at = kRvBmpInfoHeaderSize;
  if (!dib.has(at, 12)) return false;
  for (int i = 0; i < 3; ++i) layout.masks[i] = dib.u32(at + 4 * size_t(i));
  if (!inHeader) layout.pixelOffset += 12;
  return true;
}

// Reads the header and the palette of a bitmap that starts at the view's first byte. An icon's
// bitmap stores its colour rows and its transparency mask: the picture is the first half.
bool rvReadDibLayout(const RvByteView& dib, bool icon, RvDibLayout& layout) {
  if (!dib.has(0, 4)) return false;
  const uint32_t headerSize = dib.u32(0);
  if (headerSize < kRvBmpCoreHeaderSize || !dib.has(0, headerSize)) return false;
  int64_t storedHeight = 0;
  size_t paletteEntry = 4;
  uint32_t paletteCount = 0;
  if (headerSize == kRvBmpCoreHeaderSize) {
    layout.width = dib.u16(4);
    storedHeight = dib.u16(6);
    if (dib.u16(8) != 1) return false;
    layout.bits = dib.u16(10);
    paletteEntry = 3;
  } else {
    if (headerSize < kRvBmpInfoHeaderSize) return false;
    layout.width = dib.i32(4);
    storedHeight = dib.i32(8);
    if (dib.u16(12) != 1) return false;
    layout.bits = dib.u16(14);
    layout.compression = dib.u32(16);
    paletteCount = dib.u32(32);
  }
  layout.topDown = storedHeight < 0;
  if (layout.topDown && icon) return false;
  layout.height = layout.topDown ? -storedHeight : storedHeight;
  if (icon) layout.height /= 2;
  if (!rvImageSizeAllowed(layout.width, layout.height)) return false;
  layout.pixelOffset = headerSize;
  switch (layout.bits) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (layout.compression != kRvBmpRgb) return false;
      break;
    case 16:
    case 32:
      if (layout.compression == kRvBmpBitFields) {
        if (!rvReadDibMasks(dib, headerSize, layout)) return false;
      } else if (layout.compression == kRvBmpRgb) {
        if (layout.bits == 16) layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
        else layout.masks[0] = 0xFF0000, layout.masks[1] = 0x00FF00, layout.masks[2] = 0x0000FF;
      } else {
        return false;
      }
      break;
    default: return false;  // run-length and embedded compressions are not read
  }
  if (layout.bits > 8) return true;
  const uint32_t most = 1u << layout.bits;
  if (paletteCount == 0 || paletteCount > most) paletteCount = most;
  if (!dib.has(layout.pixelOffset, size_t(paletteCount) * paletteEntry)) return false;
  layout.palette.resize(paletteCount);
  for (uint32_t i = 0; i < paletteCount; ++i) {
    const uint8_t* entry = dib.at(layout.pixelOffset + size_t(i) * paletteEntry);
    layout.palette[i] = rvRgb(entry[2], entry[1], entry[0]);
  }
  layout.pixelOffset += size_t(paletteCount) * paletteEntry;
  return true;
}

uint32_t rvPaletteColor(const RvDibLayout& layout, uint32_t index) {
  return index < layout.palette.size() ? layout.palette[index] : 0;  // indices past the palette: black
}

// The pixels of a bitmap whose rows start at `rows` in the view.
bool rvReadDibPixels(const RvByteView& dib, size_t rows, const RvDibLayout& layout, RvImage& image) {
  const uint64_t stride = ((uint64_t(layout.width) * layout.bits + 31) / 32) * 4;
  if (!dib.has(rows, size_t(stride * uint64_t(layout.height)))) return false;
  const RvChannel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
  image.width = int32_t(layout.width);
  image.height = int32_t(layout.height);
  image.pixels.assign(size_t(layout.width * layout.height), 0);
  for (int64_t y = 0; y < layout.height; ++y) {
    const int64_t stored = layout.topDown ? y : layout.height - 1 - y;
    const uint8_t* row = dib.at(rows + size_t(stride * uint64_t(stored)));
    uint32_t* out = image.pixels.data() + size_t(y * layout.width);
    for (int64_t x = 0; x < layout.width; ++x) {
      switch (layout.bits) {
        case 1: out[x] = rvPaletteColor(layout, (row[x / 8] >> (7 - x % 8)) & 1u); break;
        case 4: out[x] = rvPaletteColor(layout, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu); break;
        case 8: out[x] = rvPaletteColor(layout, row[x]); break;
        case 24: out[x] = rvRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
        case 16: {
          const uint32_t p = uint32_t(row[2 * x] | (row[2 * x + 1] << 8));
          out[x] = rvRgb(red.of(p), green.of(p), blue.of(p));
          break;
        }
        default: {
          const uint8_t* q = row + 4 * x;
          const uint32_t p = uint32_t(q[0]) | (uint32_t(q[1]) << 8) | (uint32_t(q[2]) << 16) | (uint32_t(q[3]) << 24);
          out[x] = rvRgb(red.of(p), green.of(p), blue.of(p));
        }
      }
    }
  }
  return true;
}

bool rvReadBmp(const RvByteView& file, RvImage& image) {
  if (!file.has(0, kRvBmpFileHeaderSize)) return false;
  const RvByteView dib(file.at(kRvBmpFileHeaderSize), file.size() - kRvBmpFileHeaderSize);
  RvDibLayout layout;
  if (!rvReadDibLayout(dib, false, layout)) return false;
  const uint32_t pixelStart = file.u32(10);
  if (pixelStart < kRvBmpFileHeaderSize + layout.pixelOffset) return false;  // pixels inside the header
  return rvReadDibPixels(dib, pixelStart - kRvBmpFileHeaderSize, layout, image);
}

bool rvIsPng(const RvByteView& bytes) {
  return bytes.has(0, sizeof kRvPngSignature) && std::memcmp(bytes.at(0), kRvPngSignature, sizeof kRvPngSignature) == 0;
}

// The header chunk must come first and name a size within the limits before cairo sees the bytes.
bool rvPngHeaderAllowed(const RvByteView& png) {
  constexpr size_t kHeaderChunk = 8;
  if (!png.has(kHeaderChunk, 8 + 13) || std::memcmp(png.at(kHeaderChunk + 4), "IHDR", 4) != 0) return false;
  const auto bigEndian = [&](size_t at) {
    return (uint32_t(*png.at(at)) << 24) | (uint32_t(*png.at(at + 1)) << 16) | (uint32_t(*png.at(at + 2)) << 8) |
           uint32_t(*png.at(at + 3));
  };
  return bigEndian(kHeaderChunk) == 13 && rvImageSizeAllowed(bigEndian(kHeaderChunk + 8), bigEndian(kHeaderChunk + 12));
}

struct RvPngSource {
  const RvByteView* bytes;
  size_t next = 0;
};

cairo_status_t rvReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<RvPngSource*>(closure);
  if (!source->bytes->has(source->next, length)) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, source->bytes->at(source->next), length);
  source->next += length;
  return CAIRO_STATUS_SUCCESS;
}

uint32_t rvUnpremultiplied(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return 0;
  const auto channel = [&](int shift) { return (((argb >> shift) & 0xFFu) * 255 + alpha / 2) / alpha; };
  return rvRgb(std::min(channel(16), 255u), std::min(channel(8), 255u), std::min(channel(0), 255u));
}

bool rvReadPng(const RvByteView& png, RvImage& image) {
  if (!rvPngHeaderAllowed(png)) return false;
  RvPngSource source{&png};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(rvReadPngBytes, &source);
  bool read = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  const cairo_format_t format = read ? cairo_image_surface_get_format(surface) : CAIRO_FORMAT_INVALID;
  read = read && (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24);
  const int width = read ? cairo_image_surface_get_width(surface) : 0;
  const int height = read ? cairo_image_surface_get_height(surface) : 0;
  read = read && rvImageSizeAllowed(width, height);
  if (read) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
      for (int x = 0; x < width; ++x)
        image.pixels[size_t(y) * size_t(width) + size_t(x)] =
            format == CAIRO_FORMAT_RGB24 ? (row[x] & 0xFFFFFFu) : rvUnpremultiplied(row[x]);
    }
  }
  cairo_surface_destroy(surface);
  return read;
}

bool rvIsIcon(const RvByteView& bytes) {
  return bytes.has(0, kRvIconDirSize) && bytes.u16(0) == 0 && (bytes.u16(2) == 1 || bytes.u16(2) == 2) &&
         bytes.u16(4) > 0;
}

// The largest picture of an icon file (the first of equal ones), a PNG or an icon bitmap.
bool rvReadIcon(const RvByteView& file, RvImage& image) {
  const size_t count = file.u16(4);
  if (!file.has(kRvIconDirSize, count * kRvIconEntrySize)) return false;
  size_t best = count;
  uint32_t bestArea = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kRvIconDirSize + i * kRvIconEntrySize;
    const uint32_t width = *file.at(entry) == 0 ? 256 : *file.at(entry);
    const uint32_t height = *file.at(entry + 1) == 0 ? 256 : *file.at(entry + 1);
    if (width * height > bestArea) best = i, bestArea = width * height;
  }
  const size_t entry = kRvIconDirSize + best * kRvIconEntrySize;
  const uint32_t length = file.u32(entry + 8), offset = file.u32(entry + 12);
  if (!file.has(offset, length)) return false;
  const RvByteView picture(file.at(offset), length);
  if (rvIsPng(picture)) return rvReadPng(picture, image);
  RvDibLayout layout;
  return rvReadDibLayout(picture, true, layout) && rvReadDibPixels(picture, layout.pixelOffset, layout, image);
}

}  // namespace

bool rvReadImage(const uint8_t* bytes, size_t size, RvImage& image) {
  image = RvImage{};
  if (bytes == nullptr) return false;
  const RvByteView view(bytes, size);
  bool read = false;
  if (view.has(0, 2) && bytes[0] == 'B' && bytes[1] == 'M') read = rvReadBmp(view, image);
  else if (rvIsPng(view)) read = rvReadPng(view, image);
  else if (rvIsIcon(view)) read = rvReadIcon(view, image);
  if (!read) image = RvImage{};
  return read;
}

bool rvReadImageFile(const std::u16string& path, RvImage& image) {
  image = RvImage{};
  const std::string osPath = rv::osPath(path);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(osPath, error);
  if (error || size > kRvImageMaxFileBytes) return false;
  std::string bytes;
  if (!rv::readWholeFile(osPath, bytes)) return false;
  return rvReadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image);
}
