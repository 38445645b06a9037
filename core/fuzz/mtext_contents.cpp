// Fuzz target of MText contents strings: the bytes (UTF-8) are read into the MText editor and written
// back, and what is written is read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RvUiRichEditCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CWnd* holder = [] {
    auto* w = new CWnd();
    w->CreateEx(0, u"Static", u"", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
    return w;
  }();
  static CRvUiRichEditCtrl* edit = [] {
    auto* e = new CRvUiRichEditCtrl();
    e->Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 280, 180), holder, 601);
    RvCmColor byLayer;
    byLayer.setColorIndex(256);
    e->Init(AcDbObjectId::kNull, byLayer, 300);
    return e;
  }();
  edit->SetContents(CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size)));
  edit->SetContents(edit->GetContents());
  return 0;
}
