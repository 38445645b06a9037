#pragma once
// The owner window of the tree-list tests: it records every message the control sends it and answers the
// drop-down request from a prepared list.
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "RvUiTreeListCtrl.h"
#include "rvregistry.h"
#include "winreg_rv.h"

namespace treelist_test {

struct Received {
  UINT message;
  CRvUiTreeListCtrl::ListItem cell;  // for the messages that carry one
  HTREEITEM item;                    // wParam of TLM_DELETEKEY
  std::u16string text;
};

class Owner : public CWnd {
public:
  Owner() { CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
  std::vector<Received> received;
  // The answer to TLM_GETCOMBOITEMS and the entries it fills in.
  LRESULT comboAnswer = 0;
  std::vector<ComboItem> comboEntries;

  std::vector<UINT> messages() const {
    std::vector<UINT> out;
    for (const Received& r : received) out.push_back(r.message);
    return out;
  }
  size_t count(UINT message) const {
    size_t n = 0;
    for (const Received& r : received) n += r.message == message ? 1 : 0;
    return n;
  }
  const Received* last(UINT message) const {
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
      if (it->message == message) return &*it;
    }
    return nullptr;
  }

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message < TLM_VALUECHANGED || message > TLM_IMAGEBUTTONCLICK) return CWnd::WindowProc(message, wParam, lParam);
    Received r{message, {}, nullptr, {}};
    bool withCell = message == TLM_VALUECHANGED || message == TLM_GETCOMBOITEMS || message == TLM_IMAGEBUTTONCLICK;
    if (withCell && wParam != 0) r.cell = *reinterpret_cast<CRvUiTreeListCtrl::ListItem*>(wParam);
    if (message == TLM_DELETEKEY) r.item = reinterpret_cast<HTREEITEM>(wParam);
    if ((message == TLM_VALUECHANGED || message == TLM_IMAGEBUTTONCLICK) && lParam != 0) {
      r.text = reinterpret_cast<CString*>(lParam)->GetString();
    }
    received.push_back(r);
    if (message != TLM_GETCOMBOITEMS) return 0;
    auto* entries = reinterpret_cast<AcArray<ComboItem>*>(lParam);
    for (const ComboItem& e : comboEntries) entries->append(e);
    return comboAnswer;
  }
};

// A 16 x 16 image of one colour.
inline int addColourImage(CImageList& list, COLORREF colour) {
  uint32_t px = uint32_t(GetRValue(colour)) << 16 | uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
  std::vector<uint32_t> bits(256, px);
  HBITMAP bitmap = ::CreateBitmap(16, 16, 1, 32, bits.data());
  int at = ImageList_Add(list.GetSafeHandle(), bitmap, nullptr);
  ::DeleteObject(bitmap);
  return at;
}

// A registry of its own for the test program, emptied for each test.
inline void freshRegistry() {
  static std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rvtreelist_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("RV_REGISTRY_ROOT", dir.c_str(), 1);
  rvRegistry::reload();
  RegDeleteTreeW(HKEY_CURRENT_USER, u"Software");
}

}  // namespace treelist_test
