// Fuzz target of the stored column layout of the table control: the bytes are the data of the layout's
// registry values (ListLayoutBytes.h); a six-column list restores its layout from them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../tests/ui/ListLayoutBytes.h"
#include "RvUiDialog.h"
#include "RvUiListCtrlEx.h"
#include "rvregistry.h"

namespace {

struct Bench {
  Bench() {
    const auto folder = std::filesystem::temp_directory_path() / ("rvfuzz_listex_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("RV_REGISTRY_ROOT", folder.c_str(), 1);
    rvRegistry::reload();
    holder.CreateEx(0, u"Static", u"", WS_POPUP, CRect(0, 0, 400, 200), nullptr, 0);
    list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &holder, 1001);
    list.Init(1, 0, 1, 0);
    for (int c = 0; c < rvui_layout_bytes::kLayoutColumns; ++c) list.InsertColumn(c, u"К", LVCFMT_LEFT, 50);
    dialog.SetDialogName(u"Fuzz");
    dialog.GetDialogKey(key);
    key += u"\\ListCtrlEx_1001";
  }
  CWnd holder;
  CRvUiListCtrlEx list;
  CRvUiDialog dialog{101};
  CString key;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Bench* bench = new Bench();
  rvui_layout_bytes::writeLayout(bench->key, std::string_view(reinterpret_cast<const char*>(data), size));
  bench->list.LoadColumnOrder(&bench->dialog);
  bench->list.SaveColumnOrder(&bench->dialog);
  return 0;
}
