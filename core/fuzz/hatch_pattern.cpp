// Fuzz target of hatch pattern files: the bytes are the file; its names are listed by the hatch combo box
// and three patterns are read, scaled and drawn by the hatch preview.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "RvUiHatch.h"

namespace {
const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    auto p = std::filesystem::temp_directory_path() / ("rvfuzz_hatch_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = folder() / "acadiso.pat";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  static CWnd* holder = [] {
    auto* w = new CWnd();
    w->CreateEx(0, u"Static", u"", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    return w;
  }();
  CRvUiHatchComboBox combo;
  combo.Create(WS_CHILD | CBS_DROPDOWN, CRect(0, 0, 100, 100), holder, 1);
  combo.Init(u"NET", CString::FromUtf8(folder().string() + "/").GetString());
  CRvUiHatchPreview preview;
  preview.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), holder, 2);
  preview.rvSetPatternFile(CString::FromUtf8(file.string()));
  for (const char16_t* name : {u"NET", u"DASHES", u"ANSI31"}) {
    preview.SetHatch(name, 30);
    preview.Invalidate();
    preview.UpdateWindow();
  }
  return 0;
}
