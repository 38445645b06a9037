// The layer combo box: the layer list of the working drawing and the check of a typed layer name.
#include "RvUiLayerComboBox.h"

#include "dbapserv.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvbsServices.h"

namespace rvui_layercombo {

constexpr UINT kBadLayerCharacterText = 1028;
constexpr const char16_t* kDefaultLayer = u"0";

}  // namespace rvui_layercombo

IMPLEMENT_DYNAMIC(CRvUiLayerComboBox, CComboBox)

void CRvUiLayerComboBox::Init(const CString& layer) {
  ResetContent();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db != nullptr && db->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
    AcDbLayerTableIterator* it = nullptr;
    if (table->newIterator(it, true, true) == Acad::eOk) {
      for (; !it->done(); it->step(true, true)) {
        AcDbLayerTableRecord* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        if (!record->isDependent()) AddString(record->getName());
        record->close();
      }
      delete it;
    }
    table->close();
  }
  SetLayerName(layer);
}

void CRvUiLayerComboBox::SetLayerName(const CString& layer) {
  m_layerName = layer.IsEmpty() ? CString(rvui_layercombo::kDefaultLayer) : layer;
  SetWindowText(m_layerName);
}

CString CRvUiLayerComboBox::GetLayerName() {
  GetWindowText(m_layerName);
  if (m_layerName.IsEmpty()) m_layerName = rvui_layercombo::kDefaultLayer;
  return m_layerName;
}

BOOL CRvUiLayerComboBox::GetLayerNameWithCheck(CString& layer, BOOL showMessage) {
  GetWindowText(m_layerName);
  // The pipe test is off: names of attached references ("xref|layer") pass.
  if (acdbSymUtil()->validateSymbolName(m_layerName, true) == Acad::eOk) {
    layer = m_layerName;
    return TRUE;
  }
  if (showMessage) rvbsMessageBox(rvbsLoadString(rvui_layercombo::kBadLayerCharacterText), MB_ICONWARNING);
  SetFocus();
  return FALSE;
}
