// The layer picker and the functions that run it.
#include "RvBsDlgLayersTable.h"

#include <memory>

#include "RvBsCoreResources.h"
#include "RvBsDlgGetLayer.h"
#include "RvBsDocuments.h"
#include "RvBsLayerServices.h"
#include "RvCmColor.h"
#include "RvCoreDialogTemplates.h"
#include "RvUiBitmapButton.h"
#include "acdocman.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvbsServices.h"

namespace rvbs_layerstable {

constexpr UINT kReplaceQuestion = 1031;
constexpr const char16_t* kNewLayerPrefix = u"Слой";
constexpr COLORREF kImageMask = RGB(255, 255, 255);

struct Column {
  const char16_t* title;
  int width;
};
constexpr Column kColumns[] = {{u"Имя", 150},       {u"Цвет", 80},          {u"Тип линий", 120},
                               {u"Вес линий", 100}, {u"Стиль печати", 100}, {u"Печать", 60}};
constexpr int kColorColumn = 1;

CString lineTypeName(const AcDbObjectId& id) {
  AcDbLinetypeTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return CString();
  const CString name = record->getName();
  record->close();
  return name;
}

// The texts of a layer's row after its name; false for a layer that is not listed.
bool rowTexts(const AcDbObjectId& id, CString (&texts)[6]) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk) return false;
  if (layer->isDependent()) {
    layer->close();
    return false;
  }
  texts[0] = layer->getName();
  texts[1] = rvbsColorToString(RvCmColor(layer->color()));
  const AcDbObjectId lineType = layer->linetypeObjectId();
  texts[3] = rvbsLineWeightToString(int(layer->lineWeight()));
  texts[5] = layer->isPlottable() ? u"Да" : u"Нет";
  layer->close();
  texts[2] = lineTypeName(lineType);
  return true;
}

}  // namespace rvbs_layerstable

RvBsDlgLayersTable* RvBsDlgLayersTable::sm_pCurrent = nullptr;

IMPLEMENT_DYNAMIC(RvBsDlgLayersTable, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgLayersTable, CRvUiDialog)
ON_NOTIFY(NM_DBLCLK, RvBsDlgLayersTable::kListId, OnDblClkList)
ON_NOTIFY(LVN_COLUMNCLICK, RvBsDlgLayersTable::kListId, OnColumnClickList)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(RvBsDlgLayersTable::kCreateId, OnCreate)
ON_CBN_SELCHANGE(RvBsDlgLayersTable::kSourceId, OnSelChangeSource)
ON_BN_CLICKED(RvBsDlgLayersTable::kByBlockId, OnByBlock)
END_MESSAGE_MAP()

RvBsDlgLayersTable::RvBsDlgLayersTable(CWnd* parent)
    : CRvUiDialog(kRvbsLayersTableTemplate, parent), m_aChosenLayers(0, 8) {
  SetDialogName(u"RvCore-RvBsDlgLayersTable");
  sm_pCurrent = this;
}

RvBsDlgLayersTable::~RvBsDlgLayersTable() {
  if (sm_pCurrent == this) sm_pCurrent = nullptr;
}

void RvBsDlgLayersTable::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kListId), m_list);
  DDX_Control(dx, int(kSourceId), m_cbSource);
}

BOOL RvBsDlgLayersTable::OnInitDialog() {
  using namespace rvbs_layerstable;
  CRvUiDialog::OnInitDialog();
  CRvUiBitmapButton::EnableWinXPTheme(TRUE);
  m_list.Init(1, 1, 1, 1);
  if (!m_bSingleSelection) m_list.ModifyStyle(LVS_SINGLESEL, 0);
  CBitmap bitmap;
  if (bitmap.Attach(::LoadBitmapW(rvbsGetInstance(), u"IDB_LAYER"))) m_list.GetImageCtrl().Add(&bitmap, kImageMask);
  m_list.SetShowSelection(1);
  m_list.SetTrimText(1);
  m_list.SetDrawGrid(1);
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    m_list.InsertColumn(i, kColumns[i].title, LVCFMT_LEFT, kColumns[i].width, i);
  m_list.SetColumnDataType(kColorColumn, kRvUiListExColor);
  m_list.SetSortFuncCompare(&RvBsDlgLayersTable::CompareRows);
  m_list.LoadColumnOrder(this);
  m_cbSource.EnableWindow(m_bAllowSourceChoice);
  if (CWnd* byBlock = GetDlgItem(int(kByBlockId))) {
    byBlock->EnableWindow(m_bShowByBlock);
    byBlock->ShowWindow(m_bShowByBlock ? SW_SHOW : SW_HIDE);
  }
  if (!m_bAllowCreate) GetDlgItem(int(kCreateId))->EnableWindow(FALSE);
  fillSources();
  m_cbSource.SetCurSel(m_nSourceIndex);
  fillList();
  m_idCurrentLayer = AcDbObjectId::kNull;
  m_list.SetFocus();
  UpdateData(FALSE);
  return FALSE;
}

// One entry per open drawing; the drawing holding the current layer becomes the source and the target.
void RvBsDlgLayersTable::fillSources() {
  AcApDocument* current = rvbsCurrentDocument();
  int targetEntry = -1, currentEntry = -1;
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; it != nullptr && !it->done(); it->step()) {
    AcApDocument* doc = it->document();
    AcDbDatabase* db = rvbsDatabaseOf(doc);
    if (db == nullptr) continue;
    CString text = doc->docTitle();
    if (m_cbSource.FindStringExact(-1, text) >= 0) text = doc->fileName();
    const int entry = m_cbSource.AddString(text);
    if (!m_idCurrentLayer.isNull() && m_idCurrentLayer.database() == db) {
      AcDbLayerTable* table = nullptr;
      if (db->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        if (table->has(m_idCurrentLayer)) {
          m_nSourceIndex = entry;
          m_pSourceDb = db;
          m_pTargetDocument = doc;
        }
        table->close();
      }
    }
    if (doc == m_pTargetDocument) targetEntry = entry;
    if (doc == current) currentEntry = entry;
  }
  if (m_idCurrentLayer.isNull()) {
    if (m_pTargetDocument != nullptr && targetEntry >= 0) {
      m_nSourceIndex = targetEntry;
      m_pSourceDb = rvbsDatabaseOf(m_pTargetDocument);
    } else {
      m_nSourceIndex = currentEntry >= 0 ? currentEntry : 0;
      m_pSourceDb = rvbsDatabaseOf(current);
      m_pTargetDocument = current;
    }
  }
  // A current layer that no open drawing holds: the current drawing's layers, the first entry selected.
  if (m_pSourceDb == nullptr) m_pSourceDb = rvbsDatabaseOf(current);
  // Layers are always taken over into some drawing: without a target, the current one.
  if (m_pTargetDocument == nullptr) m_pTargetDocument = current;
}

void RvBsDlgLayersTable::fillList() {
  m_list.DeleteAllItems();
  if (m_pSourceDb == nullptr) return;
  AcDbLayerTable* table = nullptr;
  if (m_pSourceDb->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbLayerTableIterator* raw = nullptr;
  const Acad::ErrorStatus es = table->newIterator(raw, true, true);
  table->close();
  if (es != Acad::eOk) return;
  std::unique_ptr<AcDbLayerTableIterator> it(raw);
  for (; !it->done(); it->step(true, true)) {
    AcDbObjectId id;
    if (it->getRecordId(id) != Acad::eOk) continue;
    CString texts[6];
    if (!rvbs_layerstable::rowTexts(id, texts)) continue;
    const int row = m_list.InsertItem(m_list.GetItemCount(), texts[0], 0);
    for (int column = 1; column < 6; ++column) m_list.SetItemText(row, column, texts[column]);
    m_list.SetItemData(row, DWORD_PTR(id.asOldId()));
  }
  m_list.SetSortParam(0, 1);
  m_list.Sort(-1, true);
  int selected = 0;
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    if (m_list.GetItemData(row) == DWORD_PTR(m_idCurrentLayer.asOldId())) selected = row;
  }
  if (m_list.GetItemCount() == 0) return;
  m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(selected, FALSE);
}

int CALLBACK RvBsDlgLayersTable::CompareRows(LPARAM row1, LPARAM row2, LPARAM column) {
  if (sm_pCurrent == nullptr) return 0;
  CListCtrl& list = sm_pCurrent->m_list;
  return list.GetItemText(int(row1), int(column)).Compare(list.GetItemText(int(row2), int(column)));
}

void RvBsDlgLayersTable::OnDblClkList(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_list.GetNextItem(-1, LVNI_SELECTED) >= 0) OnOK();
}

void RvBsDlgLayersTable::OnColumnClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  m_nSortColumn = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
  m_list.Sort(m_nSortColumn, TRUE);
}

void RvBsDlgLayersTable::OnSelChangeSource() {
  const int entry = m_cbSource.GetCurSel();
  if (entry < 0 || entry == m_nSourceIndex) return;
  m_nSourceIndex = entry < acDocManager->documentCount() ? entry : 0;
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  AcApDocument* doc = nullptr;
  for (int i = 0; it != nullptr && !it->done(); it->step(), ++i) {
    if (i == m_nSourceIndex) doc = it->document();
  }
  m_pSourceDb = rvbsDatabaseOf(doc);
  GetDlgItem(int(kCreateId))->EnableWindow(doc == m_pTargetDocument && m_bAllowCreate);
  fillList();
}

void RvBsDlgLayersTable::OnByBlock() {
  m_idCurrentLayer = AcDbObjectId::kNull;
  m_bByBlock = TRUE;
  CAdUiDialog::OnOK();
}

// Layers of the target's own drawing are returned as they are; layers of another drawing are taken over.
void RvBsDlgLayersTable::OnOK() {
  if (m_pSourceDb == nullptr) {
    CRvUiDialog::OnCancel();
    return;
  }
  std::vector<CString> names;
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    names.push_back(m_list.GetItemText(row, 0));
  if (names.empty()) {
    CRvUiDialog::OnCancel();
    return;
  }
  AcDbDatabase* target = rvbsDatabaseOf(m_pTargetDocument);
  if (target == m_pSourceDb) {
    AcDbLayerTable* table = nullptr;
    if (m_pSourceDb->getLayerTable(table, AcDb::kForRead) != Acad::eOk) {
      CRvUiDialog::OnCancel();
      return;
    }
    for (const CString& name : names) {
      m_strLayerName = name;
      if (table->getAt(name.GetString(), m_idCurrentLayer) == Acad::eOk) m_aChosenLayers.append(m_idCurrentLayer);
    }
    table->close();
  } else if (!takeOver(names, target)) {
    return;
  }
  if (!m_aChosenLayers.isEmpty()) m_idCurrentLayer = m_aChosenLayers.first();
  m_list.SaveColumnOrder(this);
  CAdUiDialog::OnOK();
}

// False when the dialog stays open (a replacement refused) or was cancelled (a failure).
bool RvBsDlgLayersTable::takeOver(const std::vector<CString>& names, AcDbDatabase* target) {
  auto replace = [](const CString& name) {
    CString question;
    question.Format(rvbsLoadString(rvbs_layerstable::kReplaceQuestion).GetString(), name.GetString());
    return rvbsMessageBox(question.GetString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
  };
  RvBsLayerCopyResult result;
  if (rvbsCopyLayers(m_pSourceDb, names, target, replace, result) != Acad::eOk) {
    CRvUiDialog::OnCancel();
    return false;
  }
  if (result.declined) return false;
  m_strLayerName = names.back();
  for (const AcDbObjectId& id : result.chosen) m_aChosenLayers.append(id);
  if (m_pCreatedLayers != nullptr) {
    for (const AcDbObjectId& id : result.created) m_pCreatedLayers->append(id);
  }
  m_idCurrentLayer = result.current;
  return true;
}

CString RvBsDlgLayersTable::ProposedLayerName() {
  CString name;
  for (int n = 1;; ++n) {
    name.Format(u"%s%d", rvbs_layerstable::kNewLayerPrefix, n);
    LVFINDINFO find{LVFI_STRING | LVFI_PARTIAL};
    find.psz = name.GetString();
    if (m_list.FindItem(&find, -1) < 0) return name;
  }
}

INT_PTR RvBsDlgLayersTable::RunCreateLayer(CString& name, AcDbObjectId& created,
                                           AcArray<AcDbObjectId>& loadedLineTypes) {
  RvBsDlgGetLayer dialog;
  dialog.m_strName = name;
  dialog.m_nLineWeight = -3;
  dialog.m_bGridHostStyle = m_nGridAcadStyle;
  dialog.m_bGridFlatLook = m_nGridDotNetLook;
  dialog.m_pDatabase = m_pSourceDb;
  rvbsBeginModalState();
  const INT_PTR answer = dialog.DoModal();
  rvbsEndModalState();
  loadedLineTypes.append(dialog.m_grid.GetLoadedLineTypes());
  if (answer != IDOK) return answer;
  name = dialog.m_strName;
  created = dialog.m_idCreatedLayer;
  return answer;
}


void RvBsDlgLayersTable::OnCreate() {
  RvBsCoreResources resources;
  CString name = ProposedLayerName();
  AcDbObjectId created;
  AcArray<AcDbObjectId> loaded;
  const INT_PTR answer = RunCreateLayer(name, created, loaded);
  if (answer == IDOK) {
    m_strLayerName = name;
    if (m_pCreatedLayers != nullptr) m_pCreatedLayers->append(created);
    m_idCurrentLayer = created;
    fillList();
    m_idCurrentLayer = AcDbObjectId::kNull;
  }
  if (m_pLoadedLineTypes != nullptr) m_pLoadedLineTypes->append(loaded);
}

namespace rvbs_layerstable {

// Runs the dialog with the callers' common settings (the core module's resources current).
bool runPicker(RvBsDlgLayersTable& dialog, BOOL showByBlock, BOOL allowSourceChoice, BOOL allowCreate,
               AcArray<AcDbObjectId>* createdLayers, AcApDocument* targetDocument) {
  dialog.m_bShowByBlock = showByBlock;
  dialog.m_bAllowSourceChoice = allowSourceChoice;
  dialog.m_bAllowCreate = allowCreate;
  dialog.m_pCreatedLayers = createdLayers;
  dialog.m_pTargetDocument = targetDocument;
  return dialog.DoModal() == IDOK;
}

}  // namespace rvbs_layerstable

BOOL rvbsGetLayer(AcDbObjectId* layer, BOOL showByBlock, BOOL allowSourceChoice, BOOL allowCreate,
                  AcArray<AcDbObjectId>* createdLayers, AcApDocument* targetDocument, CWnd* parent) {
  if (layer == nullptr) return FALSE;
  RvBsCoreResources resources;
  RvBsDlgLayersTable dialog(parent);
  dialog.m_idCurrentLayer = *layer;
  if (!rvbs_layerstable::runPicker(dialog, showByBlock, allowSourceChoice, allowCreate, createdLayers, targetDocument))
    return FALSE;
  *layer = dialog.m_idCurrentLayer;
  return !layer->isNull() || dialog.m_bByBlock;
}

BOOL rvbsGetLayerMulti(AcArray<AcDbObjectId>* layers, BOOL showByBlock, BOOL allowSourceChoice, BOOL allowCreate,
                       AcArray<AcDbObjectId>* createdLayers, AcApDocument* targetDocument, CWnd* parent) {
  if (layers == nullptr) return FALSE;
  RvBsCoreResources resources;
  RvBsDlgLayersTable dialog(parent);
  dialog.m_bSingleSelection = FALSE;
  if (!rvbs_layerstable::runPicker(dialog, showByBlock, allowSourceChoice, allowCreate, createdLayers, targetDocument))
    return FALSE;
  *layers = dialog.m_aChosenLayers;
  return !layers->isEmpty() || dialog.m_bByBlock;
}

// The layer rows of the property grid pick their layer through this dialog.
BOOL rvbsPickLayerForRow(RvUiLayerPick& pick) {
  RvBsCoreResources resources;
  RvBsDlgLayersTable dialog(nullptr);
  dialog.m_idCurrentLayer = pick.current;
  dialog.m_nGridAcadStyle = pick.gridHostStyle;
  dialog.m_nGridDotNetLook = pick.gridFlatLook;
  dialog.m_pLoadedLineTypes = pick.loadedLineTypes;
  if (!rvbs_layerstable::runPicker(dialog, pick.byBlockButton, pick.sourceChoice, pick.creation, pick.createdLayers,
                                   nullptr)) {
    return FALSE;
  }
  pick.current = dialog.m_idCurrentLayer;
  return !pick.current.isNull() || dialog.m_bByBlock;
}
