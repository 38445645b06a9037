// The create-layer dialog.
#include "RvBsDlgGetLayer.h"

#include "RvBsDocLock.h"
#include "RvUiPropKinds.h"
#include "afxdlg_rv.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvbsServices.h"

IMPLEMENT_DYNAMIC(RvBsDlgGetLayer, CRvUiDialog)

namespace rvbs_getlayer {

constexpr UINT kBadCharsId = 1010, kBadCharsTitleId = 1029, kBadCharsListId = 1030;
constexpr UINT kBadNameId = 1009, kNotUniqueId = 1011;
constexpr char16_t kCommandName[] = u"Создание слоя";
constexpr char16_t kNoLayerTable[] = u"Не удалось открыть таблицу слоев чертежа: слой не создан.";
constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | 3;
constexpr int kIndexWhite = 7;

CString loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void warn(const CString& text) { rvbsMessageBox(text.GetString(), MB_OK | MB_ICONWARNING); }

bool boolOf(CRvUiProp* row) {
  const _variant_t value = row->GetValue(0);
  return value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
}

// The template: only the two buttons; the grid is made when the dialog opens.
struct Registration {
  Registration() : module(rvModuleFromAddress(this)) {
    RvDialogTemplate t{kRvbsGetLayerTemplate, u"Создание слоя", RECT{0, 0, 300, 150}};
    t.items = {
        {u"Button", u"Да", IDOK, RECT{185, 130, 235, 145}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", u"Отмена", IDCANCEL, RECT{240, 130, 293, 145}, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    };
    rvRegisterDialogTemplate(module, t);
  }
  HINSTANCE module;
};
Registration gGetLayerTemplate;

}  // namespace rvbs_getlayer

BEGIN_MESSAGE_MAP(RvBsDlgGetLayer, CRvUiDialog)
END_MESSAGE_MAP()

RvBsDlgGetLayer::RvBsDlgGetLayer() : CRvUiDialog(kRvbsGetLayerTemplate, nullptr) {
  SetDialogName(u"RvCore-RvBsDlgGetLayer");
  m_color.setColorIndex(rvbs_getlayer::kIndexWhite);
}

void RvBsDlgGetLayer::DoDataExchange(CDataExchange* dx) { CRvUiDialog::DoDataExchange(dx); }

BOOL RvBsDlgGetLayer::OnInitDialog() {
  CRvUiDialog::OnInitDialog();
  m_grid.Create(rvbs_getlayer::kGridStyle, CRect(15, 15, 422, 220), this, kGridId, 1);
  m_grid.EnableHeaderCtrl(TRUE, u"Property", u"Name");
  m_grid.SetVSDotNetLook(m_bGridFlatLook);
  m_grid.SetAcadStyle(m_bGridHostStyle);
  m_grid.SetAlphabeticMode(TRUE);
  m_grid.SetListStyle(TRUE);
  m_grid.SetRowName(0, u"Свойства");
  m_grid.SetRowName(1, u"Значения");
  auto* group = new CRvUiProp(u"General", &m_grid);
  AcDbObjectId continuous;
  if (AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase()) {
    AcDbLinetypeTable* table = nullptr;
    if (working->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
      table->getAt(u"Continuous", continuous);
      table->close();
    }
  }
  group->AddSubItem(new CRvUiProp(u"Имя слоя", _variant_t(m_strName.GetString())), FALSE);
  group->AddSubItem(new CRvUiPropColor(u"Цвет", m_color, TRUE), FALSE);
  group->AddSubItem(new CRvUiPropLineType(u"Тип линии", continuous, TRUE), FALSE);
  group->AddSubItem(new CRvUiPropLineWeight(u"Вес линии", AcDb::LineWeight(m_nLineWeight), TRUE), FALSE);
  group->AddSubItem(new CRvUiProp(u"Блокировка", _variant_t(m_bLocked)), FALSE);
  group->AddSubItem(new CRvUiProp(u"Вкл", _variant_t(!m_bOff)), FALSE);
  group->AddSubItem(new CRvUiProp(u"Заморозить на всех ВЭ", _variant_t(m_bFrozen)), FALSE);
  // The plot style row is shown disabled with an empty value: nothing in it reaches the layer.
  auto* plotStyle = new CRvUiProp(u"Стиль печати", _variant_t(u""));
  group->AddSubItem(plotStyle, FALSE);
  plotStyle->Enable(FALSE);
  group->AddSubItem(new CRvUiProp(u"Печать", _variant_t(m_bPlotted)), FALSE);
  m_grid.AddProperty(group, TRUE);
  return FALSE;
}

void RvBsDlgGetLayer::readRows(CRvUiProp* group) {
  auto cell = [&](Row row) { return group->GetSubProp(int(row))->GetSubValue(0); };
  if (auto* colour = dynamic_cast<CRvUiPropColor*>(cell(RowColor))) m_color = colour->GetAcadColor();
  if (auto* lineType = dynamic_cast<CRvUiPropLineType*>(cell(RowLineType))) {
    AcDbLinetypeTable* table = nullptr;
    if (m_pDatabase != nullptr && m_pDatabase->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
      AcDbObjectId id;
      if (table->getAt(lineType->GetTypeName().GetString(), id) == Acad::eOk) m_idLineType = id;
      table->close();
    }
  }
  if (auto* weight = dynamic_cast<CRvUiPropLineWeight*>(cell(RowLineWeight)))
    m_nLineWeight = int(weight->GetLineWeight());
  m_bLocked = rvbs_getlayer::boolOf(cell(RowLocked));
  m_bOff = !rvbs_getlayer::boolOf(cell(RowOn));
  m_bFrozen = rvbs_getlayer::boolOf(cell(RowFrozen));
  m_bPlotted = rvbs_getlayer::boolOf(cell(RowPlot));
}

void RvBsDlgGetLayer::OnOK() {
  m_grid.EndEditItem(TRUE);
  CRvUiProp* group = m_grid.GetProperty(0);
  if (group == nullptr || !group->IsGroup() || group->GetSubPropsCount() < int(RowCount)) return;
  const _variant_t name = group->GetSubProp(int(RowName))->GetSubValue(0)->GetValue(0);
  m_strName = name.vt == VT_BSTR && name.bstrVal != nullptr ? CString(name.bstrVal) : CString();
  if (!CRvUiPropManager::IsLayerNameValid(m_strName)) {
    CString text;
    text.Format(u"%s\n\n%s\n%s", rvbs_getlayer::loaded(rvbs_getlayer::kBadCharsId).GetString(),
                rvbs_getlayer::loaded(rvbs_getlayer::kBadCharsTitleId).GetString(),
                rvbs_getlayer::loaded(rvbs_getlayer::kBadCharsListId).GetString());
    rvbs_getlayer::warn(text);
    return;
  }
  readRows(group);
  createLayer();
}

bool RvBsDlgGetLayer::createLayer() {
  RvBsDocLock lock(m_pDatabase, rvbs_getlayer::kCommandName);
  AcDbLayerTable* table = nullptr;
  if (m_pDatabase == nullptr || m_pDatabase->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) {
    // No layer can be made: the user is told and the dialog stays open (Cancel leaves it).
    rvbs_getlayer::warn(rvbs_getlayer::kNoLayerTable);
    return false;
  }
  if (table->has(m_strName.GetString())) {
    table->close();
    CString text;
    text.Format(u"%s\n\n%s", rvbs_getlayer::loaded(rvbs_getlayer::kBadNameId).GetString(),
                rvbs_getlayer::loaded(rvbs_getlayer::kNotUniqueId).GetString());
    rvbs_getlayer::warn(text);
    return false;
  }
  auto* record = new AcDbLayerTableRecord;
  record->setName(m_strName.GetString());
  record->setColor(m_color);
  record->setLineWeight(AcDb::LineWeight(m_nLineWeight));
  record->setIsPlottable(m_bPlotted);
  record->setIsOff(m_bOff);
  record->setIsLocked(m_bLocked);
  record->setIsFrozen(m_bFrozen);
  if (!m_idLineType.isNull()) record->setLinetypeObjectId(m_idLineType);
  AcDbObjectId id;
  const Acad::ErrorStatus added = table->add(id, record);
  table->close();
  if (added != Acad::eOk) {
    delete record;
    OnCancel();
    return false;
  }
  m_idCreatedLayer = id;
  record->close();
  CRvUiDialog::OnOK();
  return true;
}
