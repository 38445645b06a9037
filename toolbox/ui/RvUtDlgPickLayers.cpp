// The layer list dialog.
#include "RvUtDlgPickLayers.h"

#include "RvUtDialogTemplates.h"

namespace {

constexpr UINT kLayersSelectAllId = 4000;
constexpr UINT kLayersClearAllId = 4001;
constexpr UINT kLayersInvertId = 4002;
constexpr UINT kLayersListId = 4003;

}  // namespace

BEGIN_MESSAGE_MAP(RvUtDlgPickLayers, CRvUiDialog)
ON_BN_CLICKED(kLayersSelectAllId, OnSelectAll)
ON_BN_CLICKED(kLayersClearAllId, OnClearAll)
ON_BN_CLICKED(kLayersInvertId, OnInvert)
ON_LBN_DBLCLK(kLayersListId, OnListDoubleClick)
END_MESSAGE_MAP()

RvUtDlgPickLayers::RvUtDlgPickLayers(CWnd* parent) : CRvUiDialog(kRvUtPickLayersDialog, parent, rvutDialogResources()) {
  SetDialogName(u"RvToolbox-RvUtDlgPickLayers");
  SetHelpTheme(u"ut_lay.htm");
}

void RvUtDlgPickLayers::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kLayersListId), m_list);
}

BOOL RvUtDlgPickLayers::OnInitDialog() {
  CenterWindow();
  CRvUiDialog::OnInitDialog();
  SetWindowText(m_caption);
  m_list.ResetContent();
  if (m_pLayerNames != nullptr) {
    for (INT_PTR i = 0; i < m_pLayerNames->GetSize(); ++i) m_list.AddString(m_pLayerNames->GetAt(i));
  }
  if (m_pSelectedNames != nullptr) {
    for (INT_PTR i = 0; i < m_pSelectedNames->GetSize(); ++i) {
      int at = m_list.FindString(-1, m_pSelectedNames->GetAt(i));
      if (at != LB_ERR) m_list.SetSel(at, TRUE);
    }
  }
  return TRUE;
}

void RvUtDlgPickLayers::setEvery(int selected) {
  int count = m_list.GetCount();
  for (int i = 0; i < count; ++i) m_list.SetSel(i, selected);
}

void RvUtDlgPickLayers::OnInvert() {
  int count = m_list.GetCount();
  for (int i = 0; i < count; ++i) m_list.SetSel(i, m_list.GetSel(i) > 0 ? FALSE : TRUE);
}

void RvUtDlgPickLayers::OnOK() {
  if (m_pSelectedNames != nullptr) {
    m_pSelectedNames->RemoveAll();
    int count = m_list.GetCount();
    for (int i = 0; i < count; ++i) {
      if (m_list.GetSel(i) <= 0) continue;
      CString name;
      m_list.GetText(i, name);
      m_pSelectedNames->Add(name);
    }
  }
  CRvUiDialog::OnOK();
}
