// The line weight picker and its owner-drawn weight list.
#include "RvBsDlgGetLineWeight.h"

#include <algorithm>

#include "RvBsCoreResources.h"
#include "RvCmColor.h"
#include "RvCoreDialogTemplates.h"

namespace rvbs_lineweight {

constexpr int kByLayer = -1, kByBlock = -2;
// The host's standard weights after the By entries, in list order.
constexpr int kWeights[] = {-3, 0,  5,  9,  13, 15,  18,  20,  25,  30,  35,  40, 50,
                            53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
constexpr int kListFontHeight = 13;
constexpr int kTextGap = 7;
constexpr int kPageRows = 4;

}  // namespace rvbs_lineweight

BEGIN_MESSAGE_MAP(RvBsCtlWeightList, CListBox)
ON_WM_VSCROLL()
END_MESSAGE_MAP()

int RvBsCtlWeightList::SampleThickness(int weight) {
  switch (weight) {
    case 30:
    case 35: return 3;
    case 40: return 4;
    case 50:
    case 53: return 5;
    case 60: return 6;
    case 70: return 7;
    case 80: return 8;
    case 90: return 9;
    case 100:
    case 106: return 10;
    case 120: return 12;
    case 140:
    case 158:
    case 200:
    case 211: return 14;
    default: return 1;
  }
}

void RvBsCtlWeightList::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const COLORREF text = dc->GetTextColor();
  const COLORREF background = dc->GetBkColor();
  const CRect row(item->rcItem);
  COLORREF sample = RGB(0, 0, 0);
  if ((item->itemState & ODS_SELECTED) != 0) {
    dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
    dc->FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
    sample = RGB(255, 255, 255);
  } else {
    dc->FillSolidRect(&row, background);
  }
  const int weight = int(item->itemData);
  const CString caption = rvbsLineWeightToString(weight);
  CRect textRect(row.left + row.Width() / 2 + rvbs_lineweight::kTextGap, row.top, row.right, row.bottom);
  dc->DrawText(caption.GetString(), caption.GetLength(), &textRect, DT_SINGLELINE | DT_VCENTER);
  const int t = SampleThickness(weight);
  int top = row.top, bottom = row.bottom;
  while (bottom - top >= t + 1) {
    ++top;
    --bottom;
  }
  CRect band(1, bottom - t, (row.right - 1) / 2 + 1, bottom);
  CBrush brush;
  brush.CreateSolidBrush(sample);
  dc->FillRect(&band, &brush);
  dc->SetTextColor(text);
  dc->SetBkColor(background);
}

// A page moves four single rows; the list box itself keeps the top row inside the list.
void RvBsCtlWeightList::OnVScroll(UINT code, UINT, CScrollBar*) {
  if (code != SB_PAGEDOWN && code != SB_PAGEUP) {
    Default();
    return;
  }
  const int step = code == SB_PAGEDOWN ? 1 : -1;
  for (int i = 0; i < rvbs_lineweight::kPageRows; ++i) SetTopIndex(std::max(0, GetTopIndex() + step));
}

IMPLEMENT_DYNAMIC(RvBsDlgGetLineWeight, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgGetLineWeight, CRvUiDialog)
ON_BN_CLICKED(IDOK, OnOK)
ON_LBN_SELCHANGE(RvBsDlgGetLineWeight::kListId, OnSelChange)
ON_LBN_DBLCLK(RvBsDlgGetLineWeight::kListId, OnOK)
END_MESSAGE_MAP()

RvBsDlgGetLineWeight::RvBsDlgGetLineWeight(CWnd* parent) : CRvUiDialog(kRvbsLineWeightTemplate, parent) {
  SetDialogName(u"RvCore-RvBsDlgGetLineWeight");
}

void RvBsDlgGetLineWeight::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kListId), m_list);
}

BOOL RvBsDlgGetLineWeight::OnInitDialog() {
  using namespace rvbs_lineweight;
  CRvUiDialog::OnInitDialog();
  if (CFont* font = GetFont()) {
    LOGFONT lf{};
    font->GetLogFont(&lf);
    lf.lfHeight = kListFontHeight;
    m_listFont.DeleteObject();
    if (m_listFont.CreateFontIndirect(&lf)) m_list.SetFont(&m_listFont, TRUE);
  }
  m_strCurrent = rvbsLineWeightToString(m_nWeight);
  m_strNew = m_strCurrent;
  CString label;
  label.Format(u"Текущий:\t%s", m_strCurrent.GetString());
  SetDlgItemText(int(kCurrentLabelId), label);
  label.Format(u"Новый:\t\t%s", m_strNew.GetString());
  SetDlgItemText(int(kNewLabelId), label);
  auto add = [this](int weight) { m_list.SetItemData(m_list.AddString(u""), DWORD_PTR(weight)); };
  if (m_bShowByEntries) {
    add(kByLayer);
    add(kByBlock);
  }
  for (int weight : kWeights) add(weight);
  for (int i = 0; i < m_list.GetCount(); ++i) {
    if (int(m_list.GetItemData(i)) != m_nWeight) continue;
    m_list.SetCurSel(i);
    break;
  }
  return FALSE;
}

void RvBsDlgGetLineWeight::OnSelChange() {
  const int row = m_list.GetCurSel();
  if (row < 0) return;
  m_strNew = rvbsLineWeightToString(int(m_list.GetItemData(row)));
  CString label;
  label.Format(u"Новый:\t\t%s", m_strNew.GetString());
  SetDlgItemText(int(kNewLabelId), label);
}

void RvBsDlgGetLineWeight::OnOK() {
  const int row = m_list.GetCurSel();
  if (row >= 0) m_nWeight = int(m_list.GetItemData(row));
  CRvUiDialog::OnOK();
}

BOOL rvbsGetLineWeight(AcDb::LineWeight* lineWeight, BOOL showByEntries, CWnd* parent) {
  if (lineWeight == nullptr) return FALSE;
  RvBsCoreResources resources;
  RvBsDlgGetLineWeight dialog(parent);
  dialog.m_nWeight = int(*lineWeight);
  dialog.m_bShowByEntries = showByEntries;
  if (dialog.DoModal() != IDOK) return FALSE;
  *lineWeight = AcDb::LineWeight(dialog.m_nWeight);
  return TRUE;
}
