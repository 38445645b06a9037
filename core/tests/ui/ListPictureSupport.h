#pragma once
// Pictures of a window together with its child windows (a list with its header and in-cell editors),
// printed into a memory bitmap and written as a PNG below the test's working folder.
#include <string>
#include <utility>

#include "UiTestSupport.h"

namespace rvui_test {

inline std::pair<uint32_t, uint32_t> writeWindowTreePicture(CWnd& window, const char* name) {
  CRect client;
  window.GetClientRect(&client);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&memory, client.Width(), client.Height());
  CBitmap* old = memory.SelectObject(&bitmap);
  window.Print(&memory, PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
  memory.SelectObject(old);
  const RvGdiRecording* picture = bitmap.rvPicture();
  if (picture == nullptr) return {0, 0};
  const std::string path = picturePath(name);
  if (!rvGdiWritePng(*picture, path)) return {0, 0};
  return pngSize(path);
}

}  // namespace rvui_test
