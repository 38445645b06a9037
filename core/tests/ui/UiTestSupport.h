#pragma once
// Helpers of the control tests: a top-level window to hold controls, typed text, pictures written into the
// build tree.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "afxwin.h"
#include "rvgdi.h"

namespace rvui_test {

// A plain top-level window without caption or frame, so that its client area is its window rectangle.
class Holder : public CWnd {
public:
  explicit Holder(int width = 300, int height = 200) {
    CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0);
  }
};

// The pictures of the control tests go to pictures/ below the test's working folder (the build tree).
inline std::string picturePath(const char* name) {
  std::filesystem::create_directories("pictures");
  return std::string("pictures/") + name;
}

// Width and height from a PNG file's header chunk.
inline std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24] = {};
  in.read(reinterpret_cast<char*>(b), 24);
  if (!in || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {0, 0};
  auto be = [&](int at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
  };
  return {be(16), be(20)};
}

// Paints a window now and writes its last paint as a PNG; the size of the written picture.
inline std::pair<uint32_t, uint32_t> writeWindowPicture(CWnd& window, const char* name) {
  window.Invalidate(TRUE);
  window.UpdateWindow();
  const RvGdiRecording* picture = rvWindowPicture(window.m_hWnd);
  if (picture == nullptr) return {0, 0};
  std::string path = picturePath(name);
  if (!rvGdiWritePng(*picture, path)) return {0, 0};
  return pngSize(path);
}

// A 32-bit bitmap whose pixels are `fill`, with its four corners given (top-left, top-right, bottom-left,
// bottom-right).
inline HBITMAP cornerBitmap(int w, int h, COLORREF fill, COLORREF tl, COLORREF tr, COLORREF bl, COLORREF br) {
  auto px = [](COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); };
  std::vector<uint32_t> bits(size_t(w * h), px(fill));
  bits[0] = px(tl);
  bits[size_t(w - 1)] = px(tr);
  bits[size_t((h - 1) * w)] = px(bl);
  bits[size_t(h * w - 1)] = px(br);
  return ::CreateBitmap(w, h, 1, 32, bits.data());
}

}  // namespace rvui_test
