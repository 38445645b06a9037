// Dialog helpers: cursor, folder picker, tree expansion, combo and list fillers and finders, viewports.
#include "rvutDialogs.h"

#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "rvbsServices.h"
#include "rvutSymbolTables.h"
#include "shlobj.h"

namespace {

// Browser flags: new dialog style, status text, file-system folders only.
constexpr UINT kFolderBrowserFlags = 0x45;
constexpr const ACHAR* kTableStyleDictionaryName = u"ACAD_TABLESTYLE";

// The folder the browser starts at, kept for its callback, which receives no other context.
CString& browserInitialFolder() {
  static CString folder;
  return folder;
}

int CALLBACK folderBrowserCallback(HWND window, UINT message, LPARAM lParam, LPARAM) {
  if (message == BFFM_INITIALIZED && !browserInitialFolder().IsEmpty()) {
    SendMessageW(window, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(browserInitialFolder().GetString()));
    return 0;
  }
  if (message != BFFM_SELCHANGED) return 0;
  char16_t path[MAX_PATH] = {0};
  if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path))
    SendMessageW(window, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(path));
  return 0;
}

void addAll(CComboBox* combo, const CStringArray& names) {
  if (combo == nullptr) return;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) combo->AddString(names[i]);
}

// The table-style dictionary of the working drawing, open for read; null when there is none.
AcDbDictionary* openTableStyles() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbDictionary* named = nullptr;
  if (db == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbObject* entry = nullptr;
  const Acad::ErrorStatus es = named->getAt(kTableStyleDictionaryName, entry, AcDb::kForRead);
  named->close();
  if (es != Acad::eOk) return nullptr;
  AcDbDictionary* styles = AcDbDictionary::cast(entry);
  if (styles == nullptr) entry->close();
  return styles;
}

// The index of the first item equal to the text ignoring case, -1 when none.
template <class Box>
int findNoCase(const Box& box, const CString& text, int (Box::*getText)(int, CString&) const) {
  CString item;
  for (int i = 0; i < box.GetCount(); ++i) {
    if ((box.*getText)(i, item) == -1) continue;
    if (item.CompareNoCase(text) == 0) return i;
  }
  return -1;
}

}  // namespace

HCURSOR rvedSetWaitCursor() { return SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }

HCURSOR rvedEndWaitCursor() { return SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }

bool rvedGetFolder(CString& folder, const ACHAR* title, HWND owner, const ACHAR* root, const ACHAR* initialFolder) {
  // The shell of this platform has no item lists other than chosen folders, so a root cannot be parsed
  // into one: the browser starts at the top of the shell's namespace.
  (void)root;
  browserInitialFolder() = initialFolder != nullptr ? CString(initialFolder) : CString();
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.lpszTitle = title;
  info.ulFlags = kFolderBrowserFlags;
  info.lpfn = folderBrowserCallback;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
  if (chosen == nullptr) {
    folder.Empty();
    return false;
  }
  char16_t path[MAX_PATH] = {0};
  const bool hasPath = SHGetPathFromIDListW(chosen, path) != FALSE;
  CoTaskMemFree(chosen);
  if (hasPath) folder = path;
  return hasPath;
}

void rvedExpandTreeNode(CTreeCtrl* tree, HTREEITEM item, UINT action) {
  if (tree == nullptr) return;
  HTREEITEM child = tree->GetChildItem(item);
  if (child == nullptr) return;
  tree->Expand(item, action);
  for (; child != nullptr; child = tree->GetNextSiblingItem(child)) rvedExpandTreeNode(tree, child, action);
}

void rvedCopyLayerNames(CComboBox* combo) {
  CStringArray names;
  rvedLayCopyAll(names);
  addAll(combo, names);
}

void rvedCopyLineTypeNames(CComboBox* combo) {
  CStringArray names;
  rvutGetLineTypeNames(names);
  addAll(combo, names);
}

void rvedCopyTextStyleNames(CComboBox* combo) {
  CStringArray names;
  rvutGetTextStyleNames(names);
  addAll(combo, names);
}

void rvedCopyDimStyleNames(CComboBox* combo) {
  CStringArray names;
  rvutGetDimStyleNames(names);
  addAll(combo, names);
}

void rvedCopyTableStyleNames(CComboBox* combo, const AcDbObjectId& currentStyle) {
  if (combo == nullptr) return;
  combo->ResetContent();
  AcDbDictionary* styles = openTableStyles();
  if (styles == nullptr) return;
  int selected = -1;
  AcDbDictionaryIterator* it = styles->newIterator();
  for (; it != nullptr && !it->done(); it->next()) {
    const int index = combo->AddString(it->name());
    if (!currentStyle.isNull() && it->objectId() == currentStyle) selected = index;
  }
  delete it;
  styles->close();
  if (selected < 0 && combo->GetCount() > 0) selected = 0;
  if (selected >= 0) combo->SetCurSel(selected);
}

void rvedCopyUCSNames(CComboBox* combo, CStringArray* names) {
  if (combo == nullptr && names == nullptr) return;
  CStringArray found;
  rvutGetUcsNames(found);
  addAll(combo, found);
  if (names != nullptr) names->Append(found);
}

int rvedFindStringInCombo(CComboBox* combo, const CString& text) {
  if (combo == nullptr) return -1;
  return findNoCase(*combo, text, &CComboBox::GetLBText);
}

int rvedFindStringInList(CListBox* list, const CString& text) {
  if (list == nullptr) return -1;
  return findNoCase(*list, text, &CListBox::GetText);
}

bool rvedGetViewportNumbers(AcArray<int>& numbers) {
  numbers.setLogicalLength(0);
  resbuf* list = nullptr;
  if (acedVports(&list) != RTNORM) return false;
  // Five nodes a viewport: list begin, number, lower-left corner, upper-right corner, list end.
  for (const resbuf* node = list; node != nullptr; node = node->rbnext) {
    if (node->restype != RTLB || node->rbnext == nullptr) continue;
    numbers.append(node->rbnext->resval.rint);
  }
  acutRelRb(list);
  return true;
}

void rvutSetMaxDroppedWidth(CComboBox* combo) { rvbsSetMaxDroppedWidth(combo); }
