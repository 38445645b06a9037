// Pictures read from BMP, PNG and ICO bytes laid out by hand: every pixel layout the reader takes, the
// refusals, every cut and single-byte change of each valid file, and bitmaps and icons loaded from files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rvdamage.h"
#include "rvimage.h"
#include "windows.h"

namespace rvimage_test {

void put16(std::string& b, uint32_t v) {
  b.push_back(char(v & 0xFF));
  b.push_back(char((v >> 8) & 0xFF));
}
void put32(std::string& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void putBig32(std::string& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(char((v >> shift) & 0xFF));
}

// A device-independent bitmap header of 40 bytes.
std::string infoHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0, uint32_t colours = 0) {
  std::string b;
  put32(b, 40);
  put32(b, uint32_t(width));
  put32(b, uint32_t(height));
  put16(b, 1);
  put16(b, bits);
  put32(b, compression);
  for (int i = 0; i < 3; ++i) put32(b, 0);
  put32(b, colours);
  put32(b, 0);
  return b;
}

// A BMP file: its header, then the bitmap header, palette and masks (`head`), then the rows.
std::string bmpFile(const std::string& head, const std::string& rows) {
  std::string b = "BM";
  put32(b, uint32_t(14 + head.size() + rows.size()));
  put32(b, 0);
  put32(b, uint32_t(14 + head.size()));
  return b + head + rows;
}

std::string bytes(std::initializer_list<int> values) {
  std::string b;
  for (int v : values) b.push_back(char(v));
  return b;
}

// 2 x 1, 24 bits, stored blue-green-red: red, blue; the row padded to 8 bytes.
std::string bmp24() { return bmpFile(infoHeader(2, 1, 24), bytes({0, 0, 255, 255, 0, 0, 0, 0})); }

// 2 x 2, 8 bits from a palette of 3, stored top down (negative height): rows "0 1" and "2 7" (7 is past
// the palette: black).
std::string bmp8TopDown() {
  std::string head = infoHeader(2, -2, 8, 0, 3) + bytes({0, 0, 0, 0, 255, 255, 255, 0, 0, 128, 0, 0});
  return bmpFile(head, bytes({0, 1, 0, 0, 2, 7, 0, 0}));
}

// 3 x 2, 1 bit: palette white, black; bottom row 101, top row 010.
std::string bmp1() {
  std::string head = infoHeader(3, 2, 1) + bytes({255, 255, 255, 0, 0, 0, 0, 0});
  return bmpFile(head, bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0}));
}

// 3 x 1, 4 bits: palette of 16 greys g = 17 * i; pixels 1, 15, 4.
std::string bmp4() {
  std::string head = infoHeader(3, 1, 4);
  for (int i = 0; i < 16; ++i) head += bytes({17 * i, 17 * i, 17 * i, 0});
  return bmpFile(head, bytes({0x1F, 0x40, 0, 0}));
}

// 2 x 1, 16 bits 5-5-5: pure red 0x7C00 and pure blue 0x001F.
std::string bmp16() { return bmpFile(infoHeader(2, 1, 16), bytes({0x00, 0x7C, 0x1F, 0x00})); }

// 1 x 1, 32 bits with masks (red 0x0000FF00, green 0x00FF0000, blue 0xFF000000): bytes 0x11 r g b.
std::string bmp32BitFields() {
  std::string head = infoHeader(1, 1, 32, 3);
  put32(head, 0x0000FF00);
  put32(head, 0x00FF0000);
  put32(head, 0xFF000000);
  return bmpFile(head, bytes({0x11, 0x12, 0x34, 0x56}));
}

// 1 x 1, the old 12-byte header, 24 bits: colour 0x0A0B0C.
std::string bmpCore() {
  std::string head;
  put32(head, 12);
  put16(head, 1);
  put16(head, 1);
  put16(head, 1);
  put16(head, 24);
  return bmpFile(head, bytes({0x0C, 0x0B, 0x0A, 0}));
}

// An icon file of one 2 x 2 picture, 32 bits: the colour rows (bottom row red, top row green) and a
// clear transparency mask.
std::string icoFile() {
  std::string dib = infoHeader(2, 4, 32);
  dib += bytes({0, 0, 255, 255, 0, 0, 255, 255, 0, 255, 0, 255, 0, 255, 0, 255});
  dib += std::string(8, '\0');
  std::string b;
  put16(b, 0);
  put16(b, 1);
  put16(b, 1);
  b += bytes({2, 2, 0, 0});
  put16(b, 1);
  put16(b, 32);
  put32(b, uint32_t(dib.size()));
  put32(b, 22);
  return b + dib;
}

std::string pngChunk(const char* type, const std::string& data) {
  std::string b;
  putBig32(b, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  b += body;
  putBig32(b, rvdamage::crc32(body));
  return b;
}

uint32_t adler32(const std::string& data) {
  uint32_t a = 1, b = 0;
  for (char c : data) {
    a = (a + uint8_t(c)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// A 2 x 1 PNG, 8-bit RGB (colour type 2), one row without filter: red, then 0x102030; compressed as
// one stored deflate block.
std::string pngFile() {
  const std::string raw = bytes({0, 255, 0, 0, 0x10, 0x20, 0x30});
  std::string zlib = bytes({0x78, 0x01, 0x01});
  put16(zlib, uint32_t(raw.size()));
  put16(zlib, uint32_t(~raw.size() & 0xFFFF));
  zlib += raw;
  putBig32(zlib, adler32(raw));
  std::string header;
  putBig32(header, 2);
  putBig32(header, 1);
  header += bytes({8, 2, 0, 0, 0});
  return bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib) +
         pngChunk("IEND", "");
}

// The PNG with the CRC of every whole chunk made right, so that a changed byte reaches the decoder.
std::string withPngCrcs(std::string png) {
  size_t at = 8;
  while (at + 12 <= png.size()) {
    const uint32_t length = (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
                            (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    if (length > png.size() - at - 12) break;
    const uint32_t crc = rvdamage::crc32(std::string_view(png).substr(at + 4, 4 + length));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    at += 12 + length;
  }
  return png;
}

bool readBytes(const std::string& b, RvImage& image) {
  return rvReadImage(reinterpret_cast<const uint8_t*>(b.data()), b.size(), image);
}

struct ValidImage {
  const char* name;
  std::string bytes;
  int32_t width, height;
  std::vector<uint32_t> pixels;
};

std::vector<ValidImage> validImages() {
  const uint32_t g1 = 0x111111, g4 = 0x444444, g15 = 0xFFFFFF;
  return {
      {"24.bmp", bmp24(), 2, 1, {0xFF0000, 0x0000FF}},
      {"8.bmp", bmp8TopDown(), 2, 2, {0x000000, 0xFFFFFF, 0x008000, 0x000000}},
      {"1.bmp", bmp1(), 3, 2, {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000}},
      {"4.bmp", bmp4(), 3, 1, {g1, g15, g4}},
      {"16.bmp", bmp16(), 2, 1, {0xFF0000, 0x0000FF}},
      {"32.bmp", bmp32BitFields(), 1, 1, {0x123456}},
      {"core.bmp", bmpCore(), 1, 1, {0x0A0B0C}},
      {"2.ico", icoFile(), 2, 2, {0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000}},
      {"2.png", pngFile(), 2, 1, {0xFF0000, 0x102030}},
  };
}

TEST(ImageFiles, EveryLayoutReadsItsHandWorkedPixels) {
  for (const ValidImage& valid : validImages()) {
    SCOPED_TRACE(valid.name);
    rvdamage::writeSeed("image_files", valid.name, valid.bytes);
    RvImage image;
    ASSERT_TRUE(readBytes(valid.bytes, image));
    EXPECT_EQ(image.width, valid.width);
    EXPECT_EQ(image.height, valid.height);
    EXPECT_EQ(image.pixels, valid.pixels);
  }
}

TEST(ImageFiles, RefusesWhatIsNoPictureOrBreaksTheLimits) {
  std::string noPlanes = bmp24();
  noPlanes[14 + 12] = 0;
  std::string pixelsInHeader = bmp24();
  pixelsInHeader[10] = 20;
  std::string badIconType = icoFile();
  badIconType[2] = 3;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "hello, picture"},
      {"zero width", bmpFile(infoHeader(0, 1, 24), "")},
      {"too wide", bmpFile(infoHeader(kRvImageMaxSide + 1, 1, 24), std::string(3 * (kRvImageMaxSide + 1) + 1, '\0'))},
      {"too many pixels", bmpFile(infoHeader(8192, 4096, 1), "")},
      {"planes 0", noPlanes},
      {"run-length", bmpFile(infoHeader(2, 1, 8, 1), bytes({0, 0, 0, 0}))},
      {"12 bits", bmpFile(infoHeader(1, 1, 12), bytes({0, 0, 0, 0}))},
      {"pixels inside the header", pixelsInHeader},
      {"icon type 3", badIconType},
      {"png without header chunk", bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) + pngChunk("IEND", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RvImage image;
    image.width = 5;
    EXPECT_FALSE(readBytes(c.bytes, image));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
  }
  RvImage image;
  EXPECT_FALSE(rvReadImage(nullptr, 4, image));
}

// What a damaged file gives is refused or a picture within the limits whose pixels fill it.
void expectSound(const std::string& damaged) {
  RvImage image;
  if (!readBytes(damaged, image)) {
    EXPECT_TRUE(image.pixels.empty());
    return;
  }
  EXPECT_GT(image.width, 0);
  EXPECT_LE(image.width, kRvImageMaxSide);
  EXPECT_LE(image.height, kRvImageMaxSide);
  EXPECT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height));
}

TEST(ImageFiles, EveryCutIsRefusedAndEveryChangedByteIsSafe) {
  for (const ValidImage& valid : validImages()) {
    SCOPED_TRACE(valid.name);
    rvdamage::forEachPrefix(valid.bytes, [](const std::string& cut) {
      RvImage image;
      EXPECT_FALSE(readBytes(cut, image)) << cut.size();
    });
    rvdamage::forEachByteChange(valid.bytes, expectSound);
    if (valid.bytes[0] == char(0x89))
      rvdamage::forEachByteChange(valid.bytes, [](const std::string& changed) { expectSound(withPngCrcs(changed)); });
  }
}

class ImageFileLoading : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) / ("rvimage_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::u16string write(const char* name, const std::string& bytes) {
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.u16string();
  }
  std::filesystem::path folder;
};

TEST_F(ImageFileLoading, BitmapsAndIconsComeFromFilesAndDamagedFilesGiveNone) {
  const std::u16string bmp = write("24.bmp", bmp24());
  const std::u16string ico = write("2.ico", icoFile());
  std::string cut = bmp24();
  cut.pop_back();
  const std::u16string damaged = write("cut.bmp", cut);
  auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, bmp.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 2);
  EXPECT_EQ(info.bmHeight, 1);
  uint32_t pixels[2] = {};
  EXPECT_EQ(GetBitmapBits(bitmap, sizeof pixels, pixels), LONG(sizeof pixels));
  EXPECT_EQ(pixels[0], 0xFF0000u);
  EXPECT_EQ(pixels[1], 0x0000FFu);
  DeleteObject(bitmap);
  auto icon = static_cast<HICON>(LoadImageW(nullptr, ico.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(icon, nullptr);
  LONG width = 0, height = 0;
  EXPECT_TRUE(rvIconPicture(icon, width, height));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(rvIconPicture(icon, width, height));
  EXPECT_EQ(LoadImageW(nullptr, damaged.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(LoadImageW(nullptr, (folder / "none.bmp").u16string().c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(LoadImageW(nullptr, folder.u16string().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

// Greys of the classic buttons become the user's 3-D colours.
TEST_F(ImageFileLoading, TheThreeDGreysAreMappedOnRequest) {
  const std::string greys =
      bmpFile(infoHeader(3, 1, 24), bytes({128, 128, 128, 192, 192, 192, 223, 223, 223, 0, 0, 0}));
  const std::u16string path = write("greys.bmp", greys);
  auto bitmap =
      static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
  ASSERT_NE(bitmap, nullptr);
  uint32_t pixels[3] = {};
  GetBitmapBits(bitmap, sizeof pixels, pixels);
  const int indices[] = {COLOR_3DSHADOW, COLOR_3DFACE, COLOR_3DLIGHT};
  for (int i = 0; i < 3; ++i) {
    const COLORREF c = GetSysColor(indices[i]);
    EXPECT_EQ(pixels[i], (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c));
  }
  DeleteObject(bitmap);
}

}  // namespace rvimage_test
