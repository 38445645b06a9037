// Property row kinds: colour, bitmap, line type, line weight, layer, text style, file, font, alias range.
#include "RvUiPropKinds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "RvBsDlgGetLineType.h"
#include "RvBsDlgLayersTable.h"
#include "RvBsDlgGetLineWeight.h"
#include "RvBsDlgTextStyles.h"
#include "RvUiPropManager.h"
#include "aced.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvbsServices.h"
#include "shlobj.h"

// Implements property grid rows whose values come from a dialog, a toggled image or a spin button.
// A dialog row's button handler marks the button pressed, repaints, runs the dialog and stores the
// result once it is confirmed; with no grid attached, the handlers return at once. The flag
// m_bVariesMark is shared with the base class: while it is set a row shows the varies text, so
// code that accepts a value has to clear it. Line type, line weight, layer and text style rows
// finish a confirmed choice through OnEndEdit, while typed colours and alias numbers go to the
// grid's OnPropertyChanged. GetCopy rebuilds a row through its constructor and then lets SetCopy
// carry over the rest.
IMPLEMENT_DYNAMIC(CRvUiPropColor, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropBitmap, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropLineType, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropLineWeight, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropLayer, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropTextStyle, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropFile, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropFont, CRvUiProp)
IMPLEMENT_DYNAMIC(CRvUiPropAliasRange, CRvUiProp)

namespace rvui_kinds {
constexpr int kTrueColourTabs = 7;
// The function-local static is initialised on first use, so the default picker is in place even if
// another static initialiser asks for it early. The reference return is what lets
// rvuiSetLayerPicker assign through it.
RvUiLayerPicker& layerPicker() {
  static RvUiLayerPicker picker = &rvbsPickLayerForRow;
  return picker;
}
}  // namespace rvui_kinds

// Replaces the picker for all layer rows at once. A null picker is accepted: the layer button then
// repaints and leaves the layer as it was.
void rvuiSetLayerPicker(RvUiLayerPicker picker) { rvui_kinds::layerPicker() = picker; }

// ---- colour ----

CRvUiPropColor::CRvUiPropColor(const CString& name, const RvCmColor& color, int metaAllowed, LPCWSTR description,
                               DWORD data)
    : CRvUiProp(name, _variant_t(), description, data), m_bMetaColoursAllowed(metaAllowed), m_color(color) {
  m_nButtonKind = 2;
  m_rgbSwatch = AcadToRGB(m_color);
  // The base value holds the swatch as a 32-bit integer, not the colour itself, so a ByLayer
  // colour starts out here as white, 16777215.
  m_vValue = _variant_t(int32_t(m_rgbSwatch));
}

// Starts from a plain RGB value, so the swatch is taken as given and m_color is built from it; the
// other constructor derives them the opposite way round.
CRvUiPropColor::CRvUiPropColor(const CString& name, const DWORD& rgb, int metaAllowed, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(int32_t(rgb)), description, data),
      m_bMetaColoursAllowed(metaAllowed),
      m_rgbSwatch(rgb) {
  m_nButtonKind = 2;
  m_color.setRGB(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// ByBlock and ByLayer have no components of their own to show, so both map to white. The result
// therefore can't tell them apart from a real 255,255,255; use GetAcadColor where that matters.
DWORD CRvUiPropColor::AcadToRGB(RvCmColor color) {
  if (color.isByBlock() || color.isByLayer()) return RGB(255, 255, 255);
  return RGB(color.red(), color.green(), color.blue());
}

CString CRvUiPropColor::FormatProperty() {
  if (m_bVariesMark) return CRvUiPropManager::GetVariesItemText();
  // A colour book entry needs both names to be shown as "book|colour". With just one of them the
  // text falls back to the display name.
  if (m_color.hasBookName() && m_color.hasColorName()) {
    CString text;
    text.Format(u"%s|%s", CString(m_color.bookName()).GetString(), CString(m_color.colorName()).GetString());
    return text;
  }
  return CString(m_color.colorNameForDisplay());
}

// Common tail of both SetColor overloads. The varies flag has to go first, because FormatProperty
// would otherwise put the varies text into an open editor.
void CRvUiPropColor::afterColourChange() {
  m_bVariesMark = FALSE;
  if (m_pGrid != nullptr && m_pGrid->hasWindow()) {
    CRect r = m_rect;
    // Trims one pixel at the top and bottom, so the row's border lines are left out of the
    // repaint.
    r.DeflateRect(0, 1);
    m_pGrid->InvalidateRect(r);
  }
  if (m_pEditWindow != nullptr) m_pEditWindow->SetWindowText(FormatProperty());
}

void CRvUiPropColor::SetColor(RvCmColor color) {
  m_color = color;
  m_rgbSwatch = AcadToRGB(color);
  afterColourChange();
}

void CRvUiPropColor::SetColor(DWORD rgb) {
  m_rgbSwatch = rgb;
  m_color.setRGB(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  CString name;
  // The name is the decimal triple, so RGB(255, 128, 0) is named "255,128,0". It is set without a
  // book name, which keeps FormatProperty out of its book branch.
  name.Format(u"%i,%i,%i", int(GetRValue(rgb)), int(GetGValue(rgb)), int(GetBValue(rgb)));
  m_color.setNames(name.GetString(), nullptr);
  afterColourChange();
}

DWORD CRvUiPropColor::GetColor(int) const {
  // Follows the first sub-value down to the innermost cell, whose swatch stands for a nested row.
  // If that cell is not a colour cell, this row's own swatch is returned.
  const CRvUiProp* p = this;
  while (p->GetSubValue(0) != nullptr) p = p->GetSubValue(0);
  auto* colour = dynamic_cast<const CRvUiPropColor*>(p);
  return colour != nullptr ? colour->m_rgbSwatch : m_rgbSwatch;
}

RvCmColor CRvUiPropColor::GetAcadColor() const {
  // Recurses while the first cell is itself a colour cell, and so ends at a row that has no such
  // cell.
  if (auto* first = dynamic_cast<const CRvUiPropColor*>(firstCell())) return first->GetAcadColor();
  return m_color;
}

BOOL CRvUiPropColor::OnUpdateValue() {
  const CString text = editText();
  // Unchanged text counts as accepted without touching the colour. That matters for a varies row:
  // leaving its editor with the varies text still in place must not turn the text into a colour.
  if (text.IsEmpty() || text == FormatProperty()) return TRUE;
  const RvCmColor before = m_color;
  m_color = rvbsColorFromString(text);
  m_rgbSwatch = AcadToRGB(m_color);
  // Cleared before the grid is told, so a handler that reads the row back sees the new colour
  // instead of the varies text.
  m_bVariesMark = FALSE;
  // Any change of the colour is reported, also one that keeps the swatch (ByLayer to ByBlock).
  if (m_pGrid != nullptr && m_color.color() != before.color()) m_pGrid->OnPropertyChanged(this);
  return TRUE;
}

BOOL CRvUiPropColor::OnEdit(LPPOINT) {
  if (!m_bTypingAllowed || m_pGrid == nullptr) return TRUE;
  // Editors are closed first and their objects freed afterwards, before a new one is created for
  // this row.
  closeEditors();
  rvuiPropFreeClosedEditors();
  const int h = m_rect.Height();
  CRect edit = m_rect;
  // Leaves room for the square swatch, which is as wide as the row is high. For a row from 100 to
  // 200 with height 20 the editor starts at 125 and the button at 180; a varies row has no swatch,
  // so its editor starts at 105.
  edit.left += m_bVariesMark ? 5 : h + 5;
  m_rcButton = m_rect;
  m_rcButton.left = m_rect.right - h;
  m_rcButton.top += 1;
  edit.right = m_rcButton.left;
  const CRect list = m_pGrid->GetListRect();
  // Clips the editor to the list area, so a partly scrolled row can't put it over other parts of
  // the grid. The extra pixel on the left comes after the clipping: 125 becomes 124.
  edit.right = std::min(edit.right, list.right);
  edit.left = std::max(edit.left, list.left) - 1;
  edit.OffsetRect(0, 2);
  auto* window = new CRvUiPropInplaceEdit;
  DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NOHIDESEL;
  // A disabled row still gets an editor, but a read-only one, so its text can be selected and
  // copied.
  if (!m_bIsEnabled) style |= ES_READONLY;
  if (!window->Create(style, edit, m_pGrid, CRvUiPropManager::kEditorId)) {
    delete window;
    return TRUE;
  }
  // Stored only once the window exists, since other methods treat a non-null m_pEditWindow as an
  // editor they can read from or write to.
  m_pEditWindow = window;
  window->SetWindowText(FormatProperty());
  m_pGrid->SetWndFont(window, m_fontInPlaceEdit);
  window->SetFocus();
  m_bEditing = TRUE;
  return TRUE;
}

void CRvUiPropColor::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  // A captured mouse would keep sending its input to the grid while the modal dialog is up.
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  // The dialog works on a copy, so cancelling leaves m_color alone. The current swatch is passed
  // as the layer colour the dialog refers to.
  AcCmColor chosen = m_color;
  AcCmColor layer;
  layer.setRGB(GetRValue(m_rgbSwatch), GetGValue(m_rgbSwatch), GetBValue(m_rgbSwatch));
  const bool confirmed =
      acedSetColorDialogTrueColor(chosen, m_bMetaColoursAllowed != 0, layer, rvui_kinds::kTrueColourTabs);
  m_bButtonPressed = FALSE;
  if (confirmed) SetColor(RvCmColor(chosen));
  else Invalidate();
}

void CRvUiPropColor::OnDrawValue(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr || m_pParentRow == nullptr) return;
  // Several differing colours have no single swatch, so the base class draws the text over the
  // full width.
  if (m_bVariesMark) {
    CRvUiProp::OnDrawValue(dc, rect);
    return;
  }
  const int h = rect.Height();
  CRect text = rect;
  text.left += h;
  CRvUiProp::OnDrawValue(dc, text);
  // With rect.left 10, top 0 and height 16 the square spans 13 to 29, shrinks to 14 to 28, and its
  // top moves to 2, giving a swatch 14 wide and 13 high.
  CRect swatch(rect.left + 3, rect.top, rect.left + 3 + h, rect.bottom);
  swatch.DeflateRect(1, 1);
  swatch.top += 1;
  // In a column too narrow for the swatch just the text remains, instead of a square spilling into
  // the neighbouring cell.
  if (swatch.Width() >= m_rect.Width()) return;
  dc->FillSolidRect(&swatch, m_rgbSwatch);
  CBrush black(RGB(0, 0, 0));
  dc->FrameRect(&swatch, &black);
}

CRvUiProp* CRvUiPropColor::GetCopy() {
  auto* copy =
      new CRvUiPropColor(m_strRowName, m_color, m_bMetaColoursAllowed, m_strDescription.GetString(), m_dwUserData);
  SetCopy(copy);
  return copy;
}

// ---- bitmap ----

CRvUiPropBitmap::CRvUiPropBitmap(const CString& name, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(u"No Value"), description, data) {
  m_bIsBitmapCell = TRUE;
}

void CRvUiPropBitmap::SetState(int state) {
  m_nOnOffState = state;
  if (m_pGrid != nullptr) Invalidate();
}

// Takes ownership of the handle: the previous bitmap is deleted and the CBitmap member will delete
// this one, so the caller must not. A null handle returns FALSE and keeps the earlier image, which
// lets the other overloads pass on a failed load unchecked.
BOOL CRvUiPropBitmap::SetImage(HBITMAP bitmap, BOOL onImage) {
  if (bitmap == nullptr) return FALSE;
  CBitmap& target = onImage ? m_bitmapOn : m_bitmapOff;
  target.DeleteObject();
  target.Attach(bitmap);
  m_bVariesMark = FALSE;
  return TRUE;
}

BOOL CRvUiPropBitmap::SetImage(UINT id, HINSTANCE instance, BOOL onImage) {
  m_hNameIcon = nullptr;
  // Zero width and height load the bitmap at its own size. LR_LOADMAP3DCOLORS replaces certain
  // greys with the system's 3D colours, so the picture can differ slightly from the resource.
  HANDLE image = ::LoadImageW(instance != nullptr ? instance : AfxGetResourceHandle(), MAKEINTRESOURCEW(id),
                              IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
  return SetImage(HBITMAP(image), onImage);
}

BOOL CRvUiPropBitmap::SetImage(const CString& path, BOOL onImage) {
  return SetImage(rvui_prop::bitmapFromFile(path), onImage);
}

// Acts as a toggle instead of opening an editor, hence the FALSE result. The state flips before
// the owner is notified, so the owner reads the new one; any non-zero state becomes 0, and 0
// becomes 1.
BOOL CRvUiPropBitmap::OnEdit(LPPOINT) {
  if (m_pGrid == nullptr) return FALSE;
  m_nOnOffState = !m_nOnOffState;
  // The whole cell serves as the button, not just a strip at its right edge.
  m_rcButton = m_rect;
  notifyOwner(kRvUiPropChanged, reinterpret_cast<LPARAM>(this));
  Invalidate();
  return FALSE;
}

void CRvUiPropBitmap::OnDrawValue(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr || m_pParentRow == nullptr) return;
  if (m_bVariesMark) {
    CRvUiProp::OnDrawValue(dc, rect);
    return;
  }
  drawCellFrame(dc);
  BITMAP info{};
  // The "on" image supplies the size for both states, so it has to be set even for a row that is
  // off; without it only the frame is drawn.
  if (m_bitmapOn.GetSafeHandle() == nullptr || m_bitmapOn.GetBitmap(&info) == 0) return;
  CBitmap& shown = m_nOnOffState != 0 ? m_bitmapOn : m_bitmapOff;
  if (shown.GetSafeHandle() == nullptr) return;
  const CPoint centre = m_rect.CenterPoint();
  // Centres the image but never starts left of or above the cell. For a cell at 100 that is 20
  // wide and an image 32 wide, the centred position 94 becomes 100, and the copy below is cut to
  // 20 pixels.
  const int x = std::max(centre.x - info.bmWidth / 2, int(m_rect.left));
  const int y = std::max(centre.y - info.bmHeight / 2 + 1, int(m_rect.top));
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  CBitmap* old = memory.SelectObject(&shown);
  dc->BitBlt(x, y, std::min(int(info.bmWidth), m_rect.Width()), std::min(int(info.bmHeight), m_rect.Height()), &memory,
             0, 0, SRCCOPY);
  // The bitmap must be deselected before the memory DC goes away: it belongs to the row, and a
  // bitmap can't be deleted or selected elsewhere while a DC holds it.
  memory.SelectObject(old);
}

CRvUiProp* CRvUiPropBitmap::GetCopy() {
  auto* copy = new CRvUiPropBitmap(m_strRowName, m_strDescription.GetString(), m_dwUserData);
  SetCopy(copy);
  return copy;
}

// ---- line type ----

CRvUiPropLineType::CRvUiPropLineType(const CString& name, AcDbObjectId lineType, int showByEntries, LPCWSTR description,
                                     DWORD data)
    : CRvUiProp(name, _variant_t(u"0"), description, data), m_idLineType(lineType), m_bShowByEntries(showByEntries) {
  m_nButtonKind = 2;
  m_bTypingAllowed = FALSE;
  m_strTypeName = GetLinetypeName(lineType);
}

// Returns an empty string if the record can't be opened. The name is copied before close, because
// the pointer from getName belongs to the record, and the record must be closed again for others
// to open it for writing.
CString CRvUiPropLineType::GetLinetypeName(const AcDbObjectId& id) {
  AcDbLinetypeTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk || record == nullptr) return CString();
  const ACHAR* name = nullptr;
  record->getName(name);
  CString text(name != nullptr ? name : u"");
  record->close();
  return text;
}

CString CRvUiPropLineType::FormatProperty() {
  if (m_bVariesMark) return CRvUiPropManager::GetVariesItemText();
  return m_strTypeName;
}

CString CRvUiPropLineType::GetTypeName() const {
  if (auto* first = dynamic_cast<const CRvUiPropLineType*>(firstCell())) return first->m_strTypeName;
  return m_strTypeName;
}

CString CRvUiPropLineType::GetFileName() const {
  if (auto* first = dynamic_cast<const CRvUiPropLineType*>(firstCell())) return first->m_strFileName;
  return m_strFileName;
}

// Resolves the displayed name instead of returning m_idLineType, because a typed change in
// OnUpdateValue updates the name alone. The two Russian names, "by layer" and "by block", are what
// OnClickButton stores for the special types, so they are matched before the table. An unknown
// name yields a null id.
AcDbObjectId CRvUiPropLineType::GetLineTypeId() {
  if (m_pGrid == nullptr) return AcDbObjectId();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return AcDbObjectId();
  const CString name = GetTypeName();
  if (name.CompareNoCase(u"ПоСлою") == 0) return db->byLayerLinetype();
  if (name.CompareNoCase(u"ПоБлоку") == 0) return db->byBlockLinetype();
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId id;
  if (db->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
    table->getAt(name.GetString(), id);
    table->close();
  }
  return id;
}

BOOL CRvUiPropLineType::OnUpdateValue() {
  const CString text = editText();
  // Text equal to the stored name is no change, so the grid is not notified for it.
  if (text != m_strTypeName && m_pGrid != nullptr) {
    m_strTypeName = text;
    m_bVariesMark = FALSE;
    m_pGrid->OnPropertyChanged(this);
  }
  return TRUE;
}

void CRvUiPropLineType::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  // RDW_UPDATENOW paints the pressed button at once; a plain invalidation would wait for the
  // message loop.
  if (m_pGrid->hasWindow()) m_pGrid->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  AcDbObjectId id = m_idLineType;
  int loaded = 0;
  if (rvbsGetLineType(&id, m_bShowByEntries, m_pGrid, &loaded)) {
    if (id != m_idLineType) {
      // A line type loaded during the dialog is new to the grid, so it is appended to the grid's
      // list as well.
      if (loaded == 1) m_pGrid->AppendLineType(id);
      AcDbLinetypeTableRecord* record = nullptr;
      if (acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk && record != nullptr) {
        const ACHAR* name = nullptr;
        record->getName(name);
        CString text(name != nullptr ? name : u"");
        record->close();
        // Stores the Russian form that GetLineTypeId looks for. Changing either spelling here
        // means changing it there too.
        if (text == u"ByBlock") text = u"ПоБлоку";
        else if (text == u"ByLayer") text = u"ПоСлою";
        m_strTypeName = text;
        m_idLineType = id;
        m_bVariesMark = FALSE;
      }
    }
    // Reached for any confirmed dialog, also when the same line type was picked again.
    OnEndEdit();
  }
  m_bButtonPressed = FALSE;
  rowOf()->Invalidate();
}

CRvUiProp* CRvUiPropLineType::GetCopy() {
  auto* copy =
      new CRvUiPropLineType(m_strRowName, m_idLineType, m_bShowByEntries, m_strDescription.GetString(), m_dwUserData);
  // The constructor derives the name from the id, which would lose a typed name or the Russian
  // form of ByLayer and ByBlock, so the name is copied over it.
  copy->m_strTypeName = m_strTypeName;
  copy->m_strFileName = m_strFileName;
  SetCopy(copy);
  return copy;
}

// ---- line weight ----

CRvUiPropLineWeight::CRvUiPropLineWeight(const CString& name, AcDb::LineWeight weight, int showByEntries,
                                         LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(u"ByBlock"), description, data), m_nWeight(weight), m_bShowByEntries(showByEntries) {
  m_nButtonKind = 2;
  m_bTypingAllowed = FALSE;
}

CString CRvUiPropLineWeight::FormatProperty() {
  if (m_bVariesMark) return CRvUiPropManager::GetVariesItemText();
  // The text comes from m_nWeight; the "ByBlock" value given to the base class in the constructor
  // is not used here.
  return rvbsLineWeightToString(int(m_nWeight));
}

// Reads the innermost first sub-value, as the colour row does, and falls back to this row's own
// weight if that cell is of another kind.
AcDb::LineWeight CRvUiPropLineWeight::GetLineWeight() const {
  const CRvUiProp* p = this;
  while (p->GetSubValue(0) != nullptr) p = p->GetSubValue(0);
  auto* weight = dynamic_cast<const CRvUiPropLineWeight*>(p);
  return weight != nullptr ? weight->m_nWeight : m_nWeight;
}

void CRvUiPropLineWeight::SetLineWeight(AcDb::LineWeight weight) {
  // Both the first cell and this row get the weight, so a row drawn from its own field and a
  // reader going through the first cell agree.
  if (auto* first = dynamic_cast<CRvUiPropLineWeight*>(firstCell())) first->m_nWeight = weight;
  m_nWeight = weight;
  rowOf()->Invalidate();
}

void CRvUiPropLineWeight::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  // The dialog changes a local copy, so a cancelled choice leaves the row as it was.
  AcDb::LineWeight weight = m_nWeight;
  if (rvbsGetLineWeight(&weight, m_bShowByEntries, nullptr)) {
    SetLineWeight(weight);
    m_bVariesMark = FALSE;
    OnEndEdit();
  }
  m_bButtonPressed = FALSE;
  rowOf()->Invalidate();
}

CRvUiProp* CRvUiPropLineWeight::GetCopy() {
  auto* copy =
      new CRvUiPropLineWeight(m_strRowName, m_nWeight, m_bShowByEntries, m_strDescription.GetString(), m_dwUserData);
  SetCopy(copy);
  return copy;
}

// ---- layer ----

CRvUiPropLayer::CRvUiPropLayer(const CString& name, AcDbObjectId layer, int byBlockButton, int sourceChoice,
                               int creation, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(u"0"), description, data),
      m_idLayer(layer),
      m_bByBlockButton(byBlockButton),
      m_bSourceChoice(sourceChoice),
      m_bCreation(creation) {
  m_strLayerName = LayerNameFromId(layer);
  m_bIsLayerRow = TRUE;
  m_nButtonKind = 2;
  m_bTypingAllowed = FALSE;
}

// An id that can't be opened gives the text "Error id" rather than an empty name. A null id ends
// here too, but FormatProperty shows the ByBlock label for it instead.
CString CRvUiPropLayer::LayerNameFromId(AcDbObjectId id) {
  AcDbLayerTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk || record == nullptr) return u"Error id";
  const ACHAR* name = nullptr;
  record->getName(name);
  CString text(name != nullptr ? name : u"");
  record->close();
  return text;
}

CString CRvUiPropLayer::FormatProperty() {
  if (m_bVariesMark) return CRvUiPropManager::GetVariesItemText();
  // A null layer id is a valid state, shown with the ByBlock label; m_strLayerName is then
  // ignored.
  return m_idLayer.isNull() ? m_strByBlockLabel : m_strLayerName;
}

void CRvUiPropLayer::SetLayer(AcDbObjectId id) {
  // Updates the first cell recursively before this row, so nested layer cells stay in step with
  // their parent.
  if (auto* first = dynamic_cast<CRvUiPropLayer*>(firstCell())) first->SetLayer(id);
  m_idLayer = id;
  m_strLayerName = LayerNameFromId(id);
  m_bVariesMark = FALSE;
  Invalidate();
}

// Changes the options handed to the picker on the next click. Pass redraw as 0 when several rows
// are updated and the caller repaints them itself.
void CRvUiPropLayer::UpdateLabels(int byBlockButton, int sourceChoice, int creation, int redraw) {
  m_bByBlockButton = byBlockButton;
  m_bSourceChoice = sourceChoice;
  m_bCreation = creation;
  if (redraw != 0) rowOf()->Invalidate();
}

void CRvUiPropLayer::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  // Stays set until the new layers and line types have been appended, so it covers the whole
  // handler and not just the dialog.
  m_bDialogOpen = 1;
  AcDbObjectIdArray created, loaded;
  m_bButtonPressed = TRUE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  RvUiLayerPick pick;
  pick.current = m_idLayer;
  pick.byBlockButton = m_bByBlockButton;
  pick.sourceChoice = m_bSourceChoice;
  pick.creation = m_bCreation;
  pick.gridHostStyle = m_pGrid->IsAcadStyle();
  pick.gridFlatLook = m_pGrid->IsVSDotNetLook();
  // The picker fills these local arrays through pointers that are valid only until this handler
  // returns, so a picker must not keep them.
  pick.createdLayers = &created;
  pick.loadedLineTypes = &loaded;
  RvUiLayerPicker picker = rvui_kinds::layerPicker();
  if (picker != nullptr) {
    // The begin and end calls must stay paired around the picker, whatever it returns.
    rvbsBeginModalState();
    const BOOL ok = picker(pick);
    rvbsEndModalState();
    if (ok) {
      m_idLayer = pick.current;
      m_strLayerName = LayerNameFromId(pick.current);
      m_bVariesMark = FALSE;
      OnEndEdit();
    }
  }
  m_bButtonPressed = FALSE;
  rowOf()->Invalidate();
  // Runs after a cancelled pick as well: entries the picker reported as loaded or created are
  // added to the grid either way.
  for (int i = 0; i < loaded.length(); ++i) m_pGrid->AppendLineType(loaded[i]);
  for (int i = 0; i < created.length(); ++i) m_pGrid->AppendLayer(created[i]);
  m_bDialogOpen = 0;
}

CRvUiProp* CRvUiPropLayer::GetCopy() {
  auto* copy = new CRvUiPropLayer(m_strRowName, m_idLayer, m_bByBlockButton, m_bSourceChoice, m_bCreation,
                                  m_strDescription.GetString(), m_dwUserData);
  // The label is not a constructor argument, so without this a copy with a null layer id would
  // lose its text.
  copy->m_strByBlockLabel = m_strByBlockLabel;
  SetCopy(copy);
  return copy;
}

// ---- text style ----

CRvUiPropTextStyle::CRvUiPropTextStyle(const CString& name, const AcDbObjectId& style, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(u"Standart"), description, data), m_idStyle(style) {
  m_nButtonKind = 2;
  m_bTypingAllowed = FALSE;
  m_strStyleName = GetStyleName(style);
}

CRvUiPropTextStyle::CRvUiPropTextStyle(const CString& name, const CString& styleName, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(u"Standart"), description, data), m_strStyleName(styleName) {
  m_nButtonKind = 2;
  m_bTypingAllowed = FALSE;
  // Works because m_strStyleName is already set in the initialiser list; GetTextStyleId reads that
  // member, not its argument.
  m_idStyle = GetTextStyleId(styleName);
}

CString CRvUiPropTextStyle::GetStyleName(AcDbObjectId id) {
  AcDbTextStyleTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk || record == nullptr) return u"error style";
  const ACHAR* name = nullptr;
  record->getName(name);
  CString text(name != nullptr ? name : u"");
  record->close();
  return text;
}

// Looks up m_strStyleName and ignores the parameter, so callers must store the name first. With no
// current document, database or matching style the result is a null id.
AcDbObjectId CRvUiPropTextStyle::GetTextStyleId(const CString&) const {
  AcDbObjectId id;
  if (acDocManager == nullptr || acDocManager->curDocument() == nullptr) return id;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  if (db == nullptr || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(m_strStyleName.GetString(), id);
  table->close();
  return id;
}

CString CRvUiPropTextStyle::FormatProperty() {
  if (m_bVariesMark) return CRvUiPropManager::GetVariesItemText();
  return m_strStyleName;
}

void CRvUiPropTextStyle::SetTextStyle(AcDbObjectId id) {
  m_idStyle = id;
  m_strStyleName = GetStyleName(id);
  m_bVariesMark = FALSE;
}

void CRvUiPropTextStyle::SetTextStyle(const CString& name) {
  // The name has to be stored before the lookup, which reads the member. A name missing from the
  // table is kept and shown, paired with a null id.
  m_strStyleName = name;
  m_idStyle = GetTextStyleId(name);
  m_bVariesMark = FALSE;
}

void CRvUiPropTextStyle::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  if (::GetCapture() != nullptr) ::ReleaseCapture();
  RvBsDlgTextStyles dialog;
  dialog.m_strName = m_strStyleName;
  rvbsBeginModalState();
  const INT_PTR result = dialog.DoModal();
  rvbsEndModalState();
  if (result == IDOK) {
    // The id follows the chosen name.
    SetTextStyle(dialog.m_strName);
    OnEndEdit();
  }
  m_bButtonPressed = FALSE;
  rowOf()->Invalidate();
}

CRvUiProp* CRvUiPropTextStyle::GetCopy() {
  auto* copy = new CRvUiPropTextStyle(m_strRowName, m_idStyle, m_strDescription.GetString(), m_dwUserData);
  // Restores a name that has no style record; the constructor would have turned its null id into
  // "error style".
  copy->m_strStyleName = m_strStyleName;
  SetCopy(copy);
  return copy;
}

// ---- file ----

CRvUiPropFile::CRvUiPropFile(const CString& name, const CString& folder, DWORD data, LPCWSTR description)
    : CRvUiProp(name, _variant_t(folder.GetString()), description, data), m_bFolderMode(1) {
  m_nButtonKind = 2;
}

CRvUiPropFile::CRvUiPropFile(const CString& name, int openDialog, const CString& file, LPCWSTR defaultExt, DWORD flags,
                             LPCWSTR filter, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(file.GetString()), description, data),
      m_bOpenDialog(openDialog),
      m_dwDialogFlags(flags),
      m_strDefaultExt(defaultExt != nullptr ? defaultExt : u""),
      m_strFilter(filter != nullptr ? filter : u"") {
  m_nButtonKind = 2;
}

void CRvUiPropFile::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  CString path;
  bool ok = false;
  if (m_bFolderMode != 0) {
    BROWSEINFOW info{};
    info.hwndOwner = m_pGrid->GetSafeHwnd();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE list = ::SHBrowseForFolderW(&info);
    // A null list means the user cancelled. Otherwise the shell allocated it, and it has to be
    // freed with CoTaskMemFree once the path is extracted; a selection without a file system path
    // leaves ok false.
    if (list != nullptr) {
      char16_t buffer[MAX_PATH] = {};
      ok = ::SHGetPathFromIDListW(list, buffer) != FALSE;
      path = buffer;
      ::CoTaskMemFree(list);
    }
  } else {
    CFileDialog dialog(m_bOpenDialog, m_strDefaultExt.GetString(), FormatProperty().GetString(), m_dwDialogFlags,
                       m_strFilter.GetString(), m_pGrid);
    ok = dialog.DoModal() == IDOK;
    path = dialog.GetPathName();
  }
  if (ok) {
    // An open editor is updated together with the value, since it would otherwise go on showing
    // the old path.
    if (m_pEditWindow != nullptr) m_pEditWindow->SetWindowText(path);
    m_vValue = _variant_t(path.GetString());
    m_bVariesMark = FALSE;
  }
  m_bButtonPressed = FALSE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  // Gives the keyboard back to the editor if one is open, otherwise to the grid, after the dialog
  // has taken the focus.
  if (m_pEditWindow != nullptr) m_pEditWindow->SetFocus();
  else if (m_pGrid->hasWindow()) m_pGrid->SetFocus();
}

CRvUiProp* CRvUiPropFile::GetCopy() {
  CRvUiPropFile* copy = nullptr;
  // A value that is not a string, or is a null one, is copied as an empty path.
  const CString path = m_vValue.vt == VT_BSTR && m_vValue.bstrVal != nullptr ? CString(m_vValue.bstrVal) : CString();
  if (m_bFolderMode != 0) copy = new CRvUiPropFile(m_strRowName, path, m_dwUserData, m_strDescription.GetString());
  else
    copy = new CRvUiPropFile(m_strRowName, m_bOpenDialog, path, m_strDefaultExt.GetString(), m_dwDialogFlags,
                             m_strFilter.GetString(), m_strDescription.GetString(), m_dwUserData);
  SetCopy(copy);
  return copy;
}

// ---- font ----

CRvUiPropFont::CRvUiPropFont(const CString& name, LOGFONTW& font, DWORD dialogFlags, LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(font.lfFaceName), description, data), m_font(font), m_dwDialogFlags(dialogFlags) {
  m_nButtonKind = 2;
  m_bTypingAllowed = FALSE;
}

// Compares field by field, because the characters behind the terminator of lfFaceName may differ
// between equal fonts and would spoil a raw memory comparison. A null pointer counts as unequal,
// even against another null.
bool CRvUiPropFont::CompareFonts(const LOGFONTW* a, const LOGFONTW* b) {
  if (a == nullptr || b == nullptr) return false;
  return a->lfCharSet == b->lfCharSet && a->lfClipPrecision == b->lfClipPrecision &&
         a->lfEscapement == b->lfEscapement && CString(a->lfFaceName) == CString(b->lfFaceName) &&
         a->lfHeight == b->lfHeight && a->lfItalic == b->lfItalic && a->lfOrientation == b->lfOrientation &&
         a->lfOutPrecision == b->lfOutPrecision && a->lfPitchAndFamily == b->lfPitchAndFamily &&
         a->lfQuality == b->lfQuality && a->lfStrikeOut == b->lfStrikeOut && a->lfUnderline == b->lfUnderline &&
         a->lfWeight == b->lfWeight && a->lfWidth == b->lfWidth;
}

void CRvUiPropFont::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  CFontDialog dialog(&m_font, m_dwDialogFlags, nullptr, m_pGrid);
  if (dialog.DoModal() == IDOK) {
    const LOGFONTW before = m_font;
    dialog.GetCurrentFont(&m_font);
    m_vValue = _variant_t(m_font.lfFaceName);
    m_bVariesMark = FALSE;
    if (!CompareFonts(&before, &m_font)) m_pGrid->OnPropertyChanged(this);
  }
  m_bButtonPressed = FALSE;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  if (m_pEditWindow != nullptr) m_pEditWindow->SetFocus();
  else if (m_pGrid->hasWindow()) m_pGrid->SetFocus();
}

CRvUiProp* CRvUiPropFont::GetCopy() {
  auto* copy = new CRvUiPropFont(m_strRowName, m_font, m_dwDialogFlags, m_strDescription.GetString(), m_dwUserData);
  SetCopy(copy);
  return copy;
}

// ---- alias range ----

CRvUiPropAliasRange::CRvUiPropAliasRange(const CString& name, long value, long minimum, long maximum,
                                         LPCWSTR description, DWORD data)
    : CRvUiProp(name, _variant_t(int32_t(value)), description, data) {
  m_bTypingAllowed = FALSE;
  m_nSpinMode = 1;
  m_nButtonKind = 1;
  // The limits are kept as doubles in the base class's range fields, while the value itself stays
  // a 32-bit integer.
  m_dRangeMin = double(minimum);
  m_dRangeMax = double(maximum);
}

// Values and texts are parallel vectors matched by index, so they must grow together. The first
// text given for a value wins; a later one for the same value is ignored.
void CRvUiPropAliasRange::AppendRangeString(long value, const CString& text) {
  if (std::find(m_aliasValues.begin(), m_aliasValues.end(), value) != m_aliasValues.end()) return;
  m_aliasValues.push_back(value);
  m_aliasTexts.push_back(text);
}

CString CRvUiPropAliasRange::FormatProperty() {
  // A value of another type than VT_I4 is treated as 0, and so shows the alias of 0 if there is
  // one.
  const long value = m_vValue.vt == VT_I4 ? long(m_vValue.lVal) : 0;
  for (size_t i = 0; i < m_aliasValues.size(); ++i)
    if (m_aliasValues[i] == value) return m_aliasTexts[i];
  CString text;
  text.Format(m_strFormatLong.GetString(), value);
  return text;
}

// Reverses FormatProperty: with 0 named "None", the text "None" becomes the formatted 0, and other
// text passes through. If two values share a text, the one added first is chosen.
CString CRvUiPropAliasRange::textToValue(const CString& text) const {
  if (m_nSpinMode == 0) return text;
  for (size_t i = 0; i < m_aliasTexts.size(); ++i)
    if (m_aliasTexts[i] == text) {
      CString number;
      number.Format(m_strFormatLong.GetString(), m_aliasValues[i]);
      return number;
    }
  return text;
}

BOOL CRvUiPropAliasRange::OnUpdateValue() {
  if (m_pGrid == nullptr) return FALSE;
  CString text = m_pEditWindow != nullptr ? editText() : m_strPendingText;
  // Compared before the alias is translated, since FormatProperty also returns alias text;
  // afterwards "None" would be compared with a number.
  const bool differs = text != FormatProperty();
  text = textToValue(text);
  long n = 0;
  // The %li format detects the base, so "0x10" reads as 16 and "010" as 8, and trailing characters
  // are ignored. Text without a leading number is rejected and the value stays untouched.
  if (std::sscanf(text.ToUtf8().c_str(), "%li", &n) != 1) return FALSE;
  const long old = m_vValue.vt == VT_I4 ? long(m_vValue.lVal) : 0;
  const bool inRange = !hasRange() || (double(n) >= m_dRangeMin && double(n) <= m_dRangeMax);
  // An out-of-range entry falls back to the old value. With limits 1 to 10 and an old value of 4,
  // typing 12 keeps 4, sends no notification and returns FALSE, though the varies flag is still
  // cleared.
  if (!inRange) n = old;
  m_vValue = _variant_t(int32_t(n));
  m_bVariesMark = FALSE;
  const bool changed = n != old && inRange;
  if (changed && differs) m_pGrid->OnPropertyChanged(this);
  return changed;
}

void CRvUiPropAliasRange::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  m_bButtonPressed = TRUE;
  const CString text = textToValue(m_pEditWindow != nullptr ? editText() : FormatProperty());
  if (hasRange()) {
    // There is no common number to step from, so the first click on a varies row sets the minimum,
    // whichever half was hit.
    if (m_bVariesMark) {
      m_bVariesMark = FALSE;
      SetValue(_variant_t(int32_t(long(m_dRangeMin))), 0);
      return;
    }
    stepRange(text, m_bSpinUpperHalf ? 1 : -1);
    return;
  }
  CString chosen;
  // Without a range the button steps through the choice list; a varies row starts at its first
  // entry, again regardless of the half.
  if (m_bVariesMark && !m_listChoices.empty()) chosen = m_listChoices.front();
  else if (!stepOption(m_bSpinUpperHalf ? 1 : -1, chosen)) return;
  if (m_pEditWindow != nullptr) m_pEditWindow->SetWindowText(chosen);
  m_vValue = _variant_t(chosen.GetString());
  m_bVariesMark = FALSE;
}

BOOL CRvUiPropAliasRange::OnDblClick(CPoint point) {
  if (m_pGrid == nullptr) return FALSE;
  if (!IsValue()) return CRvUiProp::OnDblClick(point);
  if (hasRange()) {
    // A double click on the button counts as another spin click, so quick clicking keeps stepping
    // in the chosen direction. Elsewhere in the cell it steps up by one and reports the change.
    if (m_rcButton.PtInRect(point)) {
      OnClickButton(point);
      return TRUE;
    }
    stepRange(textToValue(FormatProperty()), 1);
    m_pGrid->OnPropertyChanged(this);
    return TRUE;
  }
  return CRvUiProp::OnDblClick(point);
}
