// The text style and hatch pattern pickers.
#include "RvBsDlgTextStyles.h"

#include <memory>

#include "RvBsCoreResources.h"
#include "RvCoreDialogTemplates.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace rvbs_textstyles {

constexpr int kFontColumnShrink = 40;

}  // namespace rvbs_textstyles

IMPLEMENT_DYNAMIC(RvBsDlgTextStyles, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgTextStyles, CRvUiDialog)
ON_BN_CLICKED(IDOK, OnOK)
ON_NOTIFY(NM_DBLCLK, RvBsDlgTextStyles::kListId, OnDblClkList)
END_MESSAGE_MAP()

RvBsDlgTextStyles::RvBsDlgTextStyles() : CRvUiDialog(kRvbsTextStyleTemplate, nullptr) {
  SetDialogName(u"RvCore-RvBsDlgTextStyles");
}

void RvBsDlgTextStyles::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kListId), m_list);
}

BOOL RvBsDlgTextStyles::OnInitDialog() {
  CRvUiDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  // Both widths come from the dialog's client width, not the list's. At 300 pixels the name column
  // gets 100 and the font column 200 - 40 = 160.
  const int w = client.Width();
  m_list.InsertColumn(0, u"Имя", LVCFMT_LEFT, w / 3);
  m_list.InsertColumn(1, u"Шрифт", LVCFMT_LEFT, 2 * w / 3 - rvbs_textstyles::kFontColumnShrink, 1);
  // Filling comes after the columns exist, since the font name goes into the second one.
  fill();
  return TRUE;
}

// Lists the text styles of the host's working database. Without a database, or when its style
// table cannot be opened, the list is simply left empty.
void RvBsDlgTextStyles::fill() {
  m_list.DeleteAllItems();
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* db = services != nullptr ? services->workingDatabase() : nullptr;
  AcDbTextStyleTable* table = nullptr;
  if (db == nullptr || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbTextStyleTableIterator* raw = nullptr;
  if (table->newIterator(raw, true, true) != Acad::eOk) {
    table->close();
    return;
  }
  // newIterator hands over ownership of the iterator, so it is held by a smart pointer; the table
  // and each record are closed explicitly instead.
  std::unique_ptr<AcDbTextStyleTableIterator> it(raw);
  int selected = -1;
  for (; !it->done(); it->step(true, true)) {
    AcDbTextStyleTableRecord* record = nullptr;
    if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
    const ACHAR* name = nullptr;
    const ACHAR* font = nullptr;
    // Styles that depend on an external reference and styles with an empty name are left out. A
    // missing font alone does not exclude a style; its font cell stays empty.
    const bool readable = !record->isDependent() && record->getName(name) == Acad::eOk &&
                          record->fileName(font) == Acad::eOk && name != nullptr && *name != 0;
    // Both strings are copied before the record is closed, because the pointers refer to the
    // record's own data.
    const CString nameText = readable ? CString(name) : CString();
    const CString fontText = readable && font != nullptr ? CString(font) : CString();
    record->close();
    if (!readable) continue;
    // The row number is the current item count and not the iterator's position, so skipped styles
    // leave no gaps.
    const int row = m_list.GetItemCount();
    m_list.InsertItem(row, nameText);
    m_list.SetItemText(row, 1, fontText);
    m_list.SetItemData(row, DWORD_PTR(row));
    // The comparison is case sensitive; a stored name that differs only in case is not
    // preselected.
    if (nameText == m_strName) selected = row;
  }
  table->close();
  if (selected >= 0) m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void RvBsDlgTextStyles::OnDblClkList(NMHDR*, LRESULT* result) {
  *result = 0;
  // The check matters because OnOK without a selected row would cancel the dialog.
  if (m_list.GetNextItem(-1, LVNI_SELECTED) >= 0) OnOK();
}

// The last selected row gives the name; without one the dialog is cancelled.
void RvBsDlgTextStyles::OnOK() {
  int chosen = -1;
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    chosen = row;
  if (chosen < 0) {
    OnCancel();
    return;
  }
  // The name is taken from the list before the base class closes the dialog, while the control
  // still exists.
  m_strName = m_list.GetItemText(chosen, 0);
  CRvUiDialog::OnOK();
}

// ---- hatch patterns ----

IMPLEMENT_DYNAMIC(RvBsDlgSelectHatch, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgSelectHatch, CRvUiDialog)
ON_CBN_KILLFOCUS(RvBsDlgSelectHatch::kComboId, OnKillFocusCombo)
ON_CBN_SELCHANGE(RvBsDlgSelectHatch::kComboId, OnSelChangeCombo)
END_MESSAGE_MAP()

RvBsDlgSelectHatch::RvBsDlgSelectHatch(CWnd* parent) : CRvUiDialog(kRvbsHatchTemplate, parent) {
  SetDialogName(u"RvCore-RvBsDlgSelectHatch");
}

void RvBsDlgSelectHatch::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kPreviewId), m_preview);
  DDX_Control(dx, int(kComboId), m_combo);
}

// Without a folder of its own the dialog takes the product folder of the project module when it is loaded.
BOOL RvBsDlgSelectHatch::OnInitDialog() {
  CenterWindow();
  CRvUiDialog::OnInitDialog();
  m_strFolder.Trim();
  // A folder of blanks only counts as empty after the trim above.
  if (m_strFolder.IsEmpty()) m_strFolder = rvbsProjectProductFolder();
  m_combo.Init(m_strPattern, m_strFolder.GetString());
  // Folder and pattern are joined as they stand, so the folder has to end with its own separator.
  m_preview.SetHatch((m_strFolder + m_strPattern).GetString(), 0.0);
  return TRUE;
}

void RvBsDlgSelectHatch::showPattern(const CString& name) {
  // Both combo handlers end here. Leaving the combo after a selection reports the same name again,
  // and this test avoids setting the preview a second time.
  if (name == m_strPattern) return;
  m_strPattern = name;
  m_preview.SetHatch((m_strFolder + m_strPattern).GetString(), 0.0);
}

// Picks up a name typed by hand, for which no selection change is sent.
void RvBsDlgSelectHatch::OnKillFocusCombo() {
  CString text;
  m_combo.GetWindowText(text);
  showPattern(text);
}

void RvBsDlgSelectHatch::OnSelChangeCombo() {
  const int row = m_combo.GetCurSel();
  if (row < 0) return;
  CString text;
  // The name is read from the list entry because the combo's edit text is not yet updated when the
  // selection change arrives.
  m_combo.GetLBText(row, text);
  showPattern(text);
}

void RvBsDlgSelectHatch::OnOK() {
  if (!UpdateData(TRUE)) return;
  CRvUiDialog::OnOK();
}

// The arguments supply the dialog's starting values. Kind and pattern name are written back only
// after OK, and kind is then 1 whatever it was before; folder is read but not changed. Cancelling
// or a null pointer gives FALSE and leaves the caller's values alone.
BOOL rvbsGetHatchPattern(int* kind, CString* patternName, CString* folder, CWnd* parent) {
  if (kind == nullptr || patternName == nullptr || folder == nullptr) return FALSE;
  RvBsCoreResources resources;
  RvBsDlgSelectHatch dialog(parent);
  dialog.m_nKind = *kind;
  dialog.m_strPattern = *patternName;
  dialog.m_strFolder = *folder;
  if (dialog.DoModal() != IDOK) return FALSE;
  *kind = 1;
  *patternName = dialog.m_strPattern;
  return TRUE;
}
