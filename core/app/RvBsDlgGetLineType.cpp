// The line type picker: rows from the drawing or from a line type file, loading the chosen type.
#include "RvBsDlgGetLineType.h"

#include <memory>

#include "RvBsCoreResources.h"
#include "RvBsDocLock.h"
#include "RvCoreDialogTemplates.h"
#include "acedads.h"
#include "afxdlgs.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvbsServices.h"
#include "rvfile.h"
#include "rvtext.h"

namespace rvbs_linetype {

constexpr size_t kMaxLines = 20000;
constexpr int kPathChars = 260;
constexpr const char16_t* kDefaultFile = u"acadiso.lin";
constexpr const char16_t* kByBlockShown = u"ПоБлоку";
constexpr const char16_t* kByLayerShown = u"ПоСлою";
constexpr const char16_t* kLoadCommand = u"Загрузка типов линий";

AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

}  // namespace rvbs_linetype

std::vector<RvBsLineTypeRow> rvbsReadLineTypeRows(std::string_view bytes) {
  std::vector<RvBsLineTypeRow> rows;
  const std::u16string text = rv::fromCp1251(bytes);
  std::u16string_view rest(text);
  for (size_t examined = 0; examined < rvbs_linetype::kMaxLines && !rest.empty(); ++examined) {
    const size_t end = rest.find(u'\n');
    std::u16string_view line = rest.substr(0, end);
    rest = end == std::u16string_view::npos ? std::u16string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    const size_t star = line.find(u'*');
    const size_t comma = line.find(u',');
    if (star == std::u16string_view::npos || comma == std::u16string_view::npos) continue;
    const std::u16string name(star < comma ? line.substr(star + 1, comma - star - 1) : std::u16string_view{});
    const std::u16string description(line.substr(comma + 1));
    rows.push_back({CString(name.c_str()), CString(description.c_str())});
  }
  return rows;
}

IMPLEMENT_DYNAMIC(RvBsDlgGetLineType, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgGetLineType, CRvUiDialog)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(RvBsDlgGetLineType::kDrawingRadioId, OnDrawingRadio)
ON_BN_CLICKED(RvBsDlgGetLineType::kFileRadioId, OnFileRadio)
ON_NOTIFY(NM_DBLCLK, RvBsDlgGetLineType::kListId, OnDblClkList)
ON_BN_CLICKED(RvBsDlgGetLineType::kBrowseId, OnBrowse)
END_MESSAGE_MAP()

RvBsDlgGetLineType::RvBsDlgGetLineType(CWnd* parent) : CRvUiDialog(kRvbsLineTypeTemplate, parent) {
  SetDialogName(u"RvCore-RvBsDlgGetLineType");
  ACHAR found[rvbs_linetype::kPathChars] = {};
  if (acedFindFile(rvbs_linetype::kDefaultFile, found, rvbs_linetype::kPathChars) == RTNORM) m_strFile = found;
}

void RvBsDlgGetLineType::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kListId), m_list);
  DDX_Control(dx, int(kDrawingRadioId), m_drawingRadio);
}

BOOL RvBsDlgGetLineType::OnInitDialog() {
  CRvUiDialog::OnInitDialog();
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, u"Тип линии", LVCFMT_LEFT, client.Width() * 2 / 5);
  m_list.InsertColumn(1, u"Пояснение", LVCFMT_LEFT, client.Width() * 3 / 5, 1);
  CheckRadioButton(int(kDrawingRadioId), int(kFileRadioId), int(kDrawingRadioId));
  SetDlgItemText(int(kFileEditId), rvbs_linetype::kDefaultFile);
  if (m_currentLineType.isNull()) {
    if (m_strName == rvbs_linetype::kByLayerShown) m_strName = u"ByLayer";
    if (m_strName == rvbs_linetype::kByBlockShown) m_strName = u"ByBlock";
    AcDbDatabase* db = rvbs_linetype::workingDatabase();
    AcDbLinetypeTable* table = nullptr;
    if (db != nullptr && !m_strName.IsEmpty() && db->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
      table->getAt(m_strName.GetString(), m_currentLineType);
      table->close();
    }
  }
  FillFromDrawing();
  enableFileControls(FALSE);
  m_currentLineType = AcDbObjectId::kNull;
  m_list.UpdateToolTips();
  m_list.SetFocus();
  return TRUE;
}

void RvBsDlgGetLineType::enableFileControls(BOOL on) {
  if (CWnd* edit = GetDlgItem(int(kFileEditId))) edit->EnableWindow(on);
  if (CWnd* browse = GetDlgItem(int(kBrowseId))) browse->EnableWindow(on);
}

void RvBsDlgGetLineType::FillFromDrawing() {
  m_list.DeleteAllItems();
  AcDbDatabase* db = rvbs_linetype::workingDatabase();
  AcDbLinetypeTable* table = nullptr;
  if (db == nullptr || db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbLinetypeTableIterator* raw = nullptr;
  if (table->newIterator(raw, true, true) != Acad::eOk) {
    table->close();
    return;
  }
  std::unique_ptr<AcDbLinetypeTableIterator> it(raw);
  int selected = -1;
  for (; !it->done(); it->step(true, true)) {
    AcDbLinetypeTableRecord* record = nullptr;
    if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
    const ACHAR* name = nullptr;
    ACHAR* comments = nullptr;
    const bool readable =
        !record->isDependent() && record->getName(name) == Acad::eOk && record->comments(comments) == Acad::eOk;
    const CString nameText = readable ? CString(name) : CString();
    const CString description = comments != nullptr ? CString(comments) : CString();
    acutDelString(comments);
    const AcDbObjectId id = record->objectId();
    record->close();
    if (!readable) continue;
    const bool byBlock = nameText == u"ByBlock", byLayer = nameText == u"ByLayer";
    if (!m_bShowByEntries && (byBlock || byLayer)) continue;
    const int row = m_list.GetItemCount();
    m_list.InsertItem(row, byBlock   ? rvbs_linetype::kByBlockShown
                           : byLayer ? rvbs_linetype::kByLayerShown
                                     : nameText.GetString());
    m_list.SetItemText(row, 1, description);
    m_list.SetItemData(row, DWORD_PTR(row));
    if (id == m_currentLineType) selected = row;
  }
  table->close();
  if (selected >= 0) m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void RvBsDlgGetLineType::FillFromFile() {
  m_list.DeleteAllItems();
  if (m_strFile.IsEmpty()) return;
  std::string bytes;
  if (!rv::readWholeFile(rv::osPath(m_strFile.GetString()), bytes)) return;
  for (const RvBsLineTypeRow& row : rvbsReadLineTypeRows(bytes)) {
    const int index = m_list.GetItemCount();
    m_list.InsertItem(index, row.name);
    m_list.SetItemText(index, 1, row.description);
    m_list.SetItemData(index, DWORD_PTR(index));
  }
}

void RvBsDlgGetLineType::OnDrawingRadio() {
  FillFromDrawing();
  enableFileControls(FALSE);
}

void RvBsDlgGetLineType::OnFileRadio() {
  FillFromFile();
  enableFileControls(TRUE);
}

void RvBsDlgGetLineType::OnDblClkList(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_list.GetNextItem(-1, LVNI_SELECTED) >= 0) OnOK();
}

// The chosen file becomes the file; only a ".lin" file (in any letter case) is listed.
void RvBsDlgGetLineType::OnBrowse() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, u"Linetype (*.lin)|*.lin|All Files (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  m_strFile = dialog.GetPathName();
  if (m_strFile.GetLength() < 4 || m_strFile.Right(4).CompareNoCase(u".lin") != 0) return;
  FillFromFile();
  SetDlgItemText(int(kFileEditId), m_strFile);
}

void RvBsDlgGetLineType::OnOK() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) {
    OnCancel();
    return;
  }
  m_strName = m_list.GetItemText(row, 0);
  if (GetCheckedRadioButton(int(kDrawingRadioId), int(kFileRadioId)) == int(kDrawingRadioId)) m_strFile.Empty();
  CRvUiDialog::OnOK();
}

namespace rvbs_linetype {

// Loads a type from the file into the drawing with its document locked; a throwing load counts as failed.
bool loadFromFile(AcDbDatabase* db, const CString& name, const CString& file) {
  RvBsDocLock lock(db, kLoadCommand);
  try {
    return db->loadLineTypeFile(name.GetString(), file.GetString()) == Acad::eOk;
  } catch (...) { return false; }
}

}  // namespace rvbs_linetype

BOOL rvbsGetLineType(AcDbObjectId* lineType, BOOL showByEntries, CWnd* parent, int* loaded) {
  if (lineType == nullptr) return FALSE;
  RvBsCoreResources resources;
  RvBsDlgGetLineType dialog(parent);
  dialog.m_strName.Empty();
  dialog.m_currentLineType = *lineType;
  dialog.m_bShowByEntries = showByEntries;
  if (loaded != nullptr) *loaded = 0;
  if (dialog.DoModal() != IDOK) return FALSE;
  AcDbDatabase* db = rvbs_linetype::workingDatabase();
  if (db == nullptr) return FALSE;
  const CString& name = dialog.m_strName;
  if (name.CompareNoCase(rvbs_linetype::kByBlockShown) == 0) {
    *lineType = db->byBlockLinetype();
    return TRUE;
  }
  if (name.CompareNoCase(rvbs_linetype::kByLayerShown) == 0) {
    *lineType = db->byLayerLinetype();
    return TRUE;
  }
  if (name.CompareNoCase(u"Continuous") == 0) {
    *lineType = db->continuousLinetype();
    return TRUE;
  }
  if (!dialog.m_strFile.IsEmpty()) {
    const bool ok = rvbs_linetype::loadFromFile(db, name, dialog.m_strFile);
    if (loaded != nullptr) *loaded = ok ? 1 : 0;
  }
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return FALSE;
  AcDbObjectId found;
  const bool has = table->getAt(name.GetString(), found) == Acad::eOk;
  table->close();
  if (!has) return FALSE;
  *lineType = found;
  return TRUE;
}
