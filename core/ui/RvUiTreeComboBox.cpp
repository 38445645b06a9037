// The tree combo box and its popup tree.
#include "RvUiTreeComboBox.h"

#include <cstdlib>

#include "rvbsServices.h"

IMPLEMENT_DYNAMIC(CRvUiTreeComboBoxDrop, CTreeCtrl)
IMPLEMENT_DYNAMIC(CRvUiTreeComboBox, CComboBoxEx)

namespace rvui_treecombo {

constexpr int kDefaultDropHeight = 300;
constexpr int kWheelStep = 120;
constexpr int kTextChars = 256;

}  // namespace rvui_treecombo

BEGIN_MESSAGE_MAP(CRvUiTreeComboBoxDrop, CTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CWnd* CRvUiTreeComboBoxDrop::ownerWindow() const {
  // The popup belongs to the top-level window that holds the box.
  return m_combo != nullptr ? m_combo->GetTopLevelParent() : GetParent();
}

void CRvUiTreeComboBoxDrop::Display(CRect rect) {
  SetWindowPos(CWnd::FromHandle(HWND_NOTOPMOST), rect.left, rect.top, rect.right, rect.bottom, SWP_SHOWWINDOW);
  SetFocus();
  // The dialog keeps its active caption while the popup has the focus.
  if (CWnd* owner = ownerWindow()) {
    owner->SendMessage(WM_NCACTIVATE, TRUE);
    owner->SendMessage(WM_SETREDRAW, TRUE);
  }
  if (m_selectedItem != nullptr) {
    CTreeCtrl::SelectItem(m_selectedItem);
    EnsureVisible(m_selectedItem);
  }
  RedrawWindow();
}

void CRvUiTreeComboBoxDrop::Inform() {
  if (CWnd* owner = ownerWindow())
    owner->SendMessage(kRvUiTreeComboChosen, reinterpret_cast<WPARAM>(m_selectedItem), 0);
  if (m_combo == nullptr) return;
  m_combo->SetFocus();
  m_combo->setSelectedItem(m_selectedItem);
}

void CRvUiTreeComboBoxDrop::HideAndInform() {
  Inform();
  ShowWindow(SW_HIDE);
}

BOOL CRvUiTreeComboBoxDrop::SelectItem(HTREEITEM item) {
  m_selectedItem = item;
  return TRUE;
}

void CRvUiTreeComboBoxDrop::ExpandAll(UINT code) {
  HTREEITEM root = GetRootItem();
  if (root == nullptr) return;
  Expand(root, code);
  for (HTREEITEM child = GetChildItem(root); child != nullptr; child = GetNextSiblingItem(child)) Expand(child, code);
}

void CRvUiTreeComboBoxDrop::OnLButtonDown(UINT flags, CPoint point) {
  CTreeCtrl::OnLButtonDown(flags, point);
  UINT where = 0;
  HitTest(point, &where);
  if ((where & TVHT_ONITEM) == 0) return;
  m_selectedItem = GetSelectedItem();
  if (!m_selectFolder && m_selectedItem != nullptr && ItemHasChildren(m_selectedItem)) return;
  if (m_selectedItem == nullptr) return;
  Inform();
  ShowWindow(SW_HIDE);
}

BOOL CRvUiTreeComboBoxDrop::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CTreeCtrl::PreTranslateMessage(msg);
  if (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE) return CTreeCtrl::PreTranslateMessage(msg);
  if (msg->hwnd != m_hWnd) return TRUE;
  if (msg->wParam == VK_RETURN) {
    m_selectedItem = GetSelectedItem();
    Inform();
  }
  ShowWindow(SW_HIDE);
  return TRUE;
}

void CRvUiTreeComboBoxDrop::OnKillFocus(CWnd* newFocus) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  HWND under = ::WindowFromPoint(cursor);
  // A click on the box itself closes the popup here; the box must not open it again.
  bool childOfBox = m_combo != nullptr && under != nullptr && ::GetParent(under) == m_combo->m_hWnd && under != m_hWnd;
  if (!childOfBox && m_combo != nullptr) m_combo->setIsShowDrop(FALSE);
  ShowWindow(SW_HIDE);
  CTreeCtrl::OnKillFocus(newFocus);
  if (m_combo != nullptr) m_combo->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BEGIN_MESSAGE_MAP(CRvUiTreeComboBox, CComboBoxEx)
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CRvUiTreeComboBox::Init(int width, int height, UINT style) {
  DWORD dropStyle = (style & WS_POPUP) != 0 ? style : ((style & ~DWORD(WS_CHILD)) | WS_POPUP);
  if (!m_drop.CreateEx(0, WC_TREEVIEW, nullptr, dropStyle, CRect(0, 0, 10, 10), this, 0)) {
    rvbsBeginModalState();
    ::MessageBoxW(::GetActiveWindow(), u"Ошибка создания!", u"Vestrel", MB_OK | MB_ICONWARNING);
    rvbsEndModalState();
  }
  m_drop.Init(this);
  CRect client;
  GetClientRect(&client);
  m_droppedWidth = width < 1 ? client.Width() : width;
  m_droppedHeight = height < 1 ? rvui_treecombo::kDefaultDropHeight : height;
}

HTREEITEM CRvUiTreeComboBox::insertItem(const CString& text, int image, int selectedImage, HTREEITEM parent,
                                        unsigned long long data) {
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<LPWSTR>(text.GetString());
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  if (data != 0) {
    insert.item.mask |= TVIF_PARAM;
    insert.item.lParam = LPARAM(data);
  }
  return m_drop.InsertItem(&insert);
}

HTREEITEM CRvUiTreeComboBox::insertItem(const CString& text, unsigned long long data, HTREEITEM parent) {
  return insertItem(text, -1, -1, parent, data);
}

DWORD_PTR CRvUiTreeComboBox::getSelectedItemData() const {
  HTREEITEM item = getSelectedItem();
  return item != nullptr ? m_drop.GetItemData(item) : 0;
}

void CRvUiTreeComboBox::setSelectedItem(HTREEITEM item) {
  m_drop.CTreeCtrl::SelectItem(item);
  if (item != nullptr) m_drop.EnsureVisible(item);
  ResetContent();
  CString text = item != nullptr ? m_drop.GetItemText(item).Left(rvui_treecombo::kTextChars) : CString();
  int image = -1, selectedImage = -1;
  if (item != nullptr) m_drop.GetItemImage(item, image, selectedImage);
  COMBOBOXEXITEMW entry{};
  entry.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
  entry.iItem = -1;
  entry.pszText = const_cast<LPWSTR>(text.GetString());
  entry.iImage = image;
  entry.iSelectedImage = selectedImage;
  entry.lParam = -1;
  InsertItem(&entry);
  SetCurSel(0);
}

void CRvUiTreeComboBox::displayTree() {
  CRect box;
  GetWindowRect(&box);
  // Display takes the rectangle's right and bottom as width and height.
  m_drop.Display(CRect(box.left, box.bottom + 1, m_droppedWidth, m_droppedHeight));
}

CImageList* CRvUiTreeComboBox::SetImageList(CImageList* list, int kind) {
  SendMessage(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr));
  m_drop.SendMessage(TVM_SETIMAGELIST, WPARAM(kind),
                     reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr));
  return nullptr;
}

CImageList* CRvUiTreeComboBox::GetImageList(UINT kind) const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(m_drop.SendMessage(TVM_GETIMAGELIST, kind)));
}

BOOL CRvUiTreeComboBox::PreTranslateMessage(MSG* msg) {
  bool atBox = msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd);
  bool opener = (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_DOWN) || msg->message == WM_LBUTTONDOWN ||
                msg->message == WM_LBUTTONDBLCLK;
  if (!atBox || !opener) return CComboBoxEx::PreTranslateMessage(msg);
  if (m_showDrop) {
    m_drop.ShowWindow(SW_HIDE);
    m_showDrop = FALSE;
  } else {
    displayTree();
    m_showDrop = TRUE;
  }
  return TRUE;
}

BOOL CRvUiTreeComboBox::OnMouseWheel(UINT flags, short delta, CPoint point) {
  HTREEITEM item = m_drop.GetSelectedItem();
  int steps = std::abs(int(delta)) / rvui_treecombo::kWheelStep;
  for (int i = 0; i < steps && item != nullptr; ++i)
    item = delta > 0 ? m_drop.GetPrevSiblingItem(item) : m_drop.GetNextSiblingItem(item);
  if (item != nullptr) m_drop.SelectItem(item);
  return CComboBoxEx::OnMouseWheel(flags, delta, point);
}
