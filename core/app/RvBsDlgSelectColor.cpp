// The colour picker dialog and its owner-drawn colour cells.
#include "RvBsDlgSelectColor.h"

#include "RvCoreDialogTemplates.h"
#include "RvUiColorButton.h"
#include "tchar.h"

namespace rvbs_selectcolor {

// Palette colours 1 to 255 share one int with these logical values. kNoColor lies outside both, so
// a cell holding it falls through every case in DrawItem and is drawn as a cross.
constexpr int kByBlock = 0;
constexpr int kByLayer = 256;
constexpr int kByEntity = 257;
constexpr int kNoColor = -1;
// The palettes, in pixels from a group box's top left corner.
constexpr int kOriginX = 7, kOriginY = 17;
constexpr int kSmallCell = 15, kBigCell = 22;
// The full palette is two blocks of five rows. Five rows of 15 pixels take 75, so a second block
// starting 81 pixels down leaves a gap of 6.
constexpr int kRows = 5, kColumns = 24, kSecondBlockDown = 81;
constexpr int kFirstStandard = 1, kLastStandard = 9, kFirstGrey = 250, kLastGrey = 255;

}  // namespace rvbs_selectcolor

// ---- the colour cell ----

BEGIN_MESSAGE_MAP(RvBsCtlColorButton, CButton)
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

RvBsCtlColorButton::RvBsCtlColorButton() { m_frame.read(); }

void RvBsCtlColorButton::OnSysColorChange() {
  // The base handling of the message runs first; then the cached frame colours are read again,
  // because DrawFrame paints from m_frame and not from the system directly.
  Default();
  m_frame.read();
}

// The index may be set before the window exists: it is then only stored and shows at the first
// paint. With a window the repaint is immediate, so the sample keeps pace with typing.
void RvBsCtlColorButton::SetColorIndex(int index) {
  m_colorIndex = index;
  if (m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Paints through its own client DC, not the one given to DrawItem. Without extended edge styles it
// draws two nested rings: the rectangle is shrunk by 1 for the inner ring and grown back for the
// outer one. Those two pixels are what DrawItem leaves out when it shrinks its fill area by 2.
void RvBsCtlColorButton::DrawFrame(BOOL) {
  CClientDC dc(this);
  CRect r;
  GetWindowRect(&r);
  ScreenToClient(&r);
  const DWORD ex = GetExStyle();
  const bool modal = (ex & WS_EX_DLGMODALFRAME) != 0;
  const bool staticEdge = (ex & WS_EX_STATICEDGE) != 0;
  if (modal || staticEdge) {
    const int inset = 1 + (modal ? 1 : 0) + (staticEdge ? 1 : 0);
    r.left += inset;
    r.top += inset;
  } else {
    r.DeflateRect(1, 1);
  }
  dc.Draw3dRect(&r, m_frame.darkShadow, m_frame.light);
  r.InflateRect(1, 1);
  dc.Draw3dRect(&r, m_frame.shadow, m_frame.highlight);
  if (modal) {
    dc.Draw3dRect(&r, m_frame.shadow, m_frame.face);
    r.left -= 1;
    r.top -= 1;
    r.right -= staticEdge ? 2 : 1;
    r.bottom -= staticEdge ? 2 : 1;
    dc.Draw3dRect(&r, m_frame.darkShadow, m_frame.darkShadow);
  }
  if (staticEdge) {
    if (modal) {
      r.InflateRect(1, 1);
    } else {
      r.left -= 1;
      r.top -= 1;
    }
    dc.Draw3dRect(&r, m_frame.shadow, m_frame.highlight);
  }
}

// After the frame and a plain face fill, the first case that fits decides the look: a disabled
// cell stays blank, a logical value shows two letters, 1 to 255 fills with the colour, and any
// other number, such as -1 or 300, gets a diagonal cross.
void RvBsCtlColorButton::DrawItem(LPDRAWITEMSTRUCT item) {
  DrawFrame(TRUE);
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect inner;
  GetClientRect(&inner);
  inner.DeflateRect(2, 2);
  dc->FillSolidRect(&inner, GetSysColor(COLOR_BTNFACE));
  if (!IsWindowEnabled()) return;
  dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
  const char16_t* mark = nullptr;
  switch (m_colorIndex) {
    case rvbs_selectcolor::kByLayer: mark = u"BL"; break;
    case rvbs_selectcolor::kByBlock: mark = u"BB"; break;
    case rvbs_selectcolor::kByEntity: mark = u"BE"; break;
    default: break;
  }
  if (mark != nullptr) {
    dc->DrawText(mark, 2, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  if (m_colorIndex >= 1 && m_colorIndex <= 255) {
    dc->FillSolidRect(&inner, rvUiIndexColor(m_colorIndex));
    return;
  }
  dc->MoveTo(inner.left, inner.top);
  dc->LineTo(inner.right, inner.bottom);
  dc->MoveTo(inner.right, inner.top);
  dc->LineTo(inner.left, inner.bottom);
}

// ---- the dialog ----

IMPLEMENT_DYNAMIC(RvBsDlgSelectColor, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgSelectColor, CRvUiDialog)
ON_EN_CHANGE(RvBsDlgSelectColor::kEditId, OnChangeEdit)
ON_WM_SHOWWINDOW()
ON_EN_SETFOCUS(RvBsDlgSelectColor::kEditId, OnSetFocusEdit)
ON_BN_CLICKED(RvBsDlgSelectColor::kByLayerId, OnByLayer)
ON_BN_CLICKED(RvBsDlgSelectColor::kByBlockId, OnByBlock)
ON_BN_CLICKED(RvBsDlgSelectColor::kByEntityId, OnByEntity)
ON_BN_DOUBLECLICKED(RvBsDlgSelectColor::kByLayerId, OnByLayerTwice)
ON_BN_DOUBLECLICKED(RvBsDlgSelectColor::kByBlockId, OnByBlockTwice)
ON_BN_DOUBLECLICKED(RvBsDlgSelectColor::kByEntityId, OnByEntityTwice)
ON_CONTROL_RANGE(BN_CLICKED, RvBsDlgSelectColor::kCellBase, RvBsDlgSelectColor::kCellBase + 257, OnCell)
ON_CONTROL_RANGE(BN_DOUBLECLICKED, RvBsDlgSelectColor::kCellBase, RvBsDlgSelectColor::kCellBase + 257, OnCellTwice)
END_MESSAGE_MAP()

RvBsDlgSelectColor::RvBsDlgSelectColor(CWnd* parent) : CRvUiDialog(kRvbsSelectColorTemplate, parent) {
  SetDialogName(u"RvCore-RvBsDlgSelectColor");
  SetHelpTheme(u"new_relief0903.htm");
}

RvBsDlgSelectColor::~RvBsDlgSelectColor() {
  // The dialog owns its cells through m_cells, and delete accepts the slots that hold null.
  for (RvBsCtlColorButton*& cell : m_cells) {
    delete cell;
    cell = nullptr;
  }
}

// Returns null both for an index outside 1 to 255 and for a cell whose window does not exist, so a
// non-null result can be used as a live window.
RvBsCtlColorButton* RvBsDlgSelectColor::rvCell(int index) {
  if (index < 1 || index > 255) return nullptr;
  RvBsCtlColorButton* cell = m_cells[index];
  return cell != nullptr && cell->m_hWnd != nullptr ? cell : nullptr;
}

void RvBsDlgSelectColor::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kEditId), m_edit);
  DDX_Control(dx, int(kSampleId), m_sample);
  DDX_Control(dx, int(kGreyGroupId), m_greyGroup);
  DDX_Control(dx, int(kStandardGroupId), m_standardGroup);
  DDX_Control(dx, int(kFullGroupId), m_fullGroup);
  DDX_Text(dx, int(kEditId), m_nColor);
  // The range check must directly follow the exchange of the same edit, since MFC puts the focus
  // on the last exchanged control when it fails. It rejects values only while reading the controls
  // back, using the limits set by applyRange.
  DDV_MinMaxInt(dx, m_nColor, m_nMin, m_nMax);
}

BOOL RvBsDlgSelectColor::OnInitDialog() {
  CenterWindow();
  CRvUiDialog::OnInitDialog();
  // The exchange binds the sample and group box members to their windows. It has to precede
  // createPalettes, which measures those group boxes, and the control id doubles as the colour
  // number from there on.
  UpdateData(FALSE);
  m_sample.SetColorIndex(m_nColor);
  createPalettes();
  applyRange();
  return TRUE;
}

void RvBsDlgSelectColor::createCell(int color, const CRect& rect) {
  // A cell already held for this colour is deleted first, so building the palettes again does not
  // leak. The control id is kCellBase plus the colour, which OnCell subtracts again.
  delete m_cells[color];
  auto* cell = new RvBsCtlColorButton();
  m_cells[color] = cell;
  cell->Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, this, kCellBase + UINT(color));
  cell->SetColorIndex(color);
}

void RvBsDlgSelectColor::createPalettes() {
  using namespace rvbs_selectcolor;
  // Cells are children of the dialog and not of the group box, so the box's screen rectangle is
  // converted to dialog coordinates before the offset is added.
  auto originOf = [this](CWnd& group) {
    CRect r;
    group.GetWindowRect(&r);
    ScreenToClient(&r);
    return CPoint(r.left + kOriginX, r.top + kOriginY);
  };
  const CPoint full = originOf(m_fullGroup);
  for (int block = 0; block < 2; ++block) {
    for (int row = 0; row < kRows; ++row) {
      // Neighbouring columns differ by 10. The upper block starts its rows at 18, 16, 14, 12, 10
      // and the lower one at 11, 13, 15, 17, 19. In the last column the top row holds 18 + 230 =
      // 248 and the bottom row 19 + 230 = 249, so 10 to 249 appear once each.
      const int first = block == 0 ? 18 - 2 * row : 11 + 2 * row;
      for (int column = 0; column < kColumns; ++column) {
        const int x = full.x + column * kSmallCell;
        const int y = full.y + row * kSmallCell + block * kSecondBlockDown;
        createCell(first + 10 * column, CRect(x, y, x + kSmallCell, y + kSmallCell));
      }
    }
  }
  auto strip = [&](CWnd& group, int firstColor, int lastColor) {
    const CPoint at = originOf(group);
    for (int c = firstColor; c <= lastColor; ++c) {
      const int x = at.x + (c - firstColor) * kBigCell;
      createCell(c, CRect(x, at.y, x + kBigCell, at.y + kBigCell));
    }
  };
  strip(m_standardGroup, kFirstStandard, kLastStandard);
  strip(m_greyGroup, kFirstGrey, kLastGrey);
}

// The limits follow the two permission flags: 1 to 255 without logical colours, 0 to 256 with
// them, and 0 to 257 when by-entity is allowed too. The buttons are enabled by the same flags, so
// a click cannot choose a value the range check refuses.
void RvBsDlgSelectColor::applyRange() {
  auto enable = [this](UINT id, BOOL on) {
    if (CWnd* button = GetDlgItem(int(id))) button->EnableWindow(on);
  };
  if (!m_bLogicalAllowed) {
    m_nMin = 1;
    m_nMax = 255;
  } else {
    m_nMin = 0;
    m_nMax = m_bByEntityAllowed ? rvbs_selectcolor::kByEntity : rvbs_selectcolor::kByLayer;
  }
  enable(kByBlockId, m_bLogicalAllowed);
  enable(kByLayerId, m_bLogicalAllowed);
  enable(kByEntityId, m_bLogicalAllowed && m_bByEntityAllowed);
}

// The sample follows the typed number; the colour itself changes only when OK exchanges it.
void RvBsDlgSelectColor::OnChangeEdit() {
  using namespace rvbs_selectcolor;
  CString text;
  m_edit.GetWindowText(text);
  // An empty edit means no colour. _wtoi gives 0 for text without a leading number, which is the
  // same value as kByBlock.
  int value = text.IsEmpty() ? kNoColor : _wtoi(text.GetString());
  if (m_bLogicalAllowed && !m_bByEntityAllowed && value == kByEntity) value = kNoColor;
  if (!m_bLogicalAllowed && (value == kByBlock || value == kByLayer || value == kByEntity)) value = kNoColor;
  m_sample.SetColorIndex(value);
}

void RvBsDlgSelectColor::OnShowWindow(BOOL show, UINT) {
  Default();
  // Taking the focus also triggers OnSetFocusEdit, which selects the whole text so that typing
  // replaces it.
  if (show) m_edit.SetFocus();
}

void RvBsDlgSelectColor::OnSetFocusEdit() {
  m_edit.SetSel(0, -1);
  m_edit.SendMessage(EM_SCROLLCARET);
}

// The sample is set directly because MFC holds back control notifications to the dialog during
// UpdateData, so writing the edit there does not reach OnChangeEdit.
void RvBsDlgSelectColor::choose(int color) {
  m_nColor = color;
  m_sample.SetColorIndex(color);
  UpdateData(FALSE);
}

void RvBsDlgSelectColor::OnByLayer() { choose(rvbs_selectcolor::kByLayer); }
void RvBsDlgSelectColor::OnByBlock() { choose(rvbs_selectcolor::kByBlock); }
void RvBsDlgSelectColor::OnByEntity() { choose(rvbs_selectcolor::kByEntity); }

// The choice is written to the edit before OnOK, because closing with OK reads the colour back
// from that edit. The other double-click handlers rely on the same order.
void RvBsDlgSelectColor::OnByLayerTwice() {
  OnByLayer();
  OnOK();
}

void RvBsDlgSelectColor::OnByBlockTwice() {
  OnByBlock();
  OnOK();
}

void RvBsDlgSelectColor::OnByEntityTwice() {
  OnByEntity();
  OnOK();
}

void RvBsDlgSelectColor::OnCell(UINT id) { choose(int(id - kCellBase)); }

void RvBsDlgSelectColor::OnCellTwice(UINT id) {
  OnCell(id);
  OnOK();
}
