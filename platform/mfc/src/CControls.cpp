// The control objects of the MFC stand-in: what is more than one message to the control window.
#include <cstring>
#include <map>
#include <utility>
#include <memory>

#include "afxwin.h"

// Turns typed calls on control objects into window messages, packing arguments into the message
// structures and unpacking the replies. A table filled at start-up ties window class names to
// factories, so handles of those classes can be reached through matching objects. Menus and image
// lists have their own process-wide maps from handle to object; a handle without an owner gets a
// cached wrapper that gives the handle up instead of destroying it. Owner-draw requests come back
// through OnChildNotify to the control's own drawing methods, and the list and tree views lend
// their window to an embedded control object.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)
IMPLEMENT_DYNAMIC(CCtrlView, CView)
IMPLEMENT_DYNAMIC(CListView, CCtrlView)
IMPLEMENT_DYNAMIC(CTreeView, CCtrlView)

namespace rv::wnd {
std::u16string toolTipShownText(HWND h);
}

namespace {

// Gives each class a plain function of the same type, CWnd*(), since a constructor's address
// cannot be put into the registration table.
template <class T>
CWnd* make() {
  return new T();
}

// Windows of the control classes are reached through objects of the matching class.
const bool kWrappersRegistered = [] {
  rvAfxRegisterWrapperClass(WC_STATIC, make<CStatic>);
  rvAfxRegisterWrapperClass(WC_BUTTON, make<CButton>);
  rvAfxRegisterWrapperClass(WC_EDIT, make<CEdit>);
  rvAfxRegisterWrapperClass(WC_LISTBOX, make<CListBox>);
  rvAfxRegisterWrapperClass(WC_COMBOBOX, make<CComboBox>);
  rvAfxRegisterWrapperClass(WC_COMBOBOXEX, make<CComboBoxEx>);
  rvAfxRegisterWrapperClass(WC_SCROLLBAR, make<CScrollBar>);
  rvAfxRegisterWrapperClass(UPDOWN_CLASS, make<CSpinButtonCtrl>);
  rvAfxRegisterWrapperClass(PROGRESS_CLASS, make<CProgressCtrl>);
  rvAfxRegisterWrapperClass(WC_TABCONTROL, make<CTabCtrl>);
  rvAfxRegisterWrapperClass(TOOLTIPS_CLASS, make<CToolTipCtrl>);
  rvAfxRegisterWrapperClass(WC_HEADER, make<CHeaderCtrl>);
  rvAfxRegisterWrapperClass(WC_LISTVIEW, make<CListCtrl>);
  rvAfxRegisterWrapperClass(WC_TREEVIEW, make<CTreeCtrl>);
  // Both rich edit class names lead to the same wrapper class, so either kind of window is reached
  // as a CRichEditCtrl.
  rvAfxRegisterWrapperClass(RICHEDIT_CLASS, make<CRichEditCtrl>);
  rvAfxRegisterWrapperClass(MSFTEDIT_CLASS, make<CRichEditCtrl>);
  return true;
}();

}  // namespace

namespace {

CString textOf(const std::u16string& text) { return CString(text.c_str(), int(text.size())); }

// Owner-drawn controls draw and measure themselves when their parent passes the request on.
template <class Control>
BOOL ownerDraw(Control* control, UINT message, LPARAM lParam) {
  // For this message lParam is a pointer to the draw structure. TRUE tells the caller that the
  // request is finished; any other message gives FALSE and is left to the base class.
  if (message == WM_DRAWITEM) {
    control->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
  }
  return FALSE;
}

// Adds measuring for controls whose rows can have their own height, then falls through to the
// drawing case.
template <class Control>
BOOL ownerDrawAndMeasure(Control* control, UINT message, LPARAM lParam) {
  if (message == WM_MEASUREITEM) {
    control->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    return TRUE;
  }
  return ownerDraw(control, message, lParam);
}

}  // namespace

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The short circuit matters: CWnd sees the message only when the control did not draw itself, so
  // a request is not handled twice.
  return ownerDraw(this, message, lParam) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ownerDraw(this, message, lParam) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // List boxes and combo boxes are also asked for item sizes, hence the variant with measuring.
  return ownerDrawAndMeasure(this, message, lParam) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ownerDrawAndMeasure(this, message, lParam) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ownerDraw(this, message, lParam) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ownerDraw(this, message, lParam) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD a = 0, b = 0;
  // The positions come back through the two pointers, because the message's return value has only
  // 16 bits for each and could not hold a position above 65535.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  start = int(a);
  end = int(b);
}

int CListBox::GetText(int index, CString& text) const {
  int n = GetTextLen(index);
  // A negative length means there is no such item; text then keeps its old value.
  if (n < 0) return LB_ERR;
  // One unit more than the length, because the control also writes a terminating null.
  std::u16string buffer(size_t(n) + 1, u'\0');
  SendMessage(LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
  text = CString(buffer.c_str(), n);
  return n;
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
  LRESULT r = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  // The reply packs two values: the high word tells whether the point lies outside the client
  // area, the low word is the nearest item's index.
  outside = HIWORD(r) != 0;
  return LOWORD(r);
}

// Works like CListBox::GetText: ask for the length, make room for it and the terminator, then
// fetch. On a bad index it returns CB_ERR and leaves text alone.
int CComboBox::GetLBText(int index, CString& text) const {
  int n = GetLBTextLen(index);
  if (n < 0) return CB_ERR;
  std::u16string buffer(size_t(n) + 1, u'\0');
  SendMessage(CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
  text = CString(buffer.c_str(), n);
  return n;
}

int CComboBox::GetDroppedWidth() const { return int(SendMessage(CB_GETDROPPEDWIDTH)); }

CImageList* CComboBoxEx::SetImageList(CImageList* list) {
  HIMAGELIST old = reinterpret_cast<HIMAGELIST>(
      SendMessage(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr)));
  // The control answers with the list it used before, which is returned as an object, or null if
  // there was none. A null argument removes the current list.
  return CImageList::FromHandle(old);
}

CImageList* CComboBoxEx::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)));
}

int CComboBoxEx::rvImageCount() const {
  HIMAGELIST list = reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST));
  // Without an image list in the control, the count kept in m_imageCount answers instead.
  return list != nullptr ? ImageList_GetImageCount(list) : m_imageCount;
}

int CComboBoxEx::rvImageWidth() const {
  HIMAGELIST list = reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST));
  int cx = 0, cy = 0;
  // m_imageWidth serves both when no list is set and when the size query fails.
  if (list != nullptr && ImageList_GetIconSize(list, &cx, &cy)) return cx;
  return m_imageWidth;
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
  TCITEM item{TCIF_TEXT};
  // The structure is shared by reading and writing messages, so its text pointer is not const. The
  // same cast recurs wherever text is passed in below.
  item.pszText = const_cast<LPTSTR>(text);
  return LONG(SendMessage(TCM_INSERTITEMW, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
}

// ---------------------------------------------------------------------------------------------------------
// Tool tips.

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  // The tip is a popup and not a child, so it is not clipped to its parent, which acts only as its
  // owner. It starts with no size.
  return CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                  parent != nullptr ? parent->m_hWnd : nullptr, nullptr, nullptr);
}

namespace {
// Builds the pair of window and id by which the control recognises a tool. All other fields start
// at zero, so callers add only what their message needs.
TOOLINFOW toolInfo(CWnd* window, UINT_PTR id) {
  TOOLINFOW info{sizeof(TOOLINFOW)};
  info.hwnd = window != nullptr ? window->m_hWnd : nullptr;
  info.uId = id;
  return info;
}
}  // namespace

// Registers one of three kinds of tool: a rectangle inside the window, the whole window when
// neither rectangle nor id is given, or a bare id with an empty rectangle. The kind decides the
// key under which the tool must be looked up later.
BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, LPCRECT rect, UINT_PTR id) {
  if (window == nullptr) return FALSE;
  TOOLINFOW info = toolInfo(window, id);
  if (rect != nullptr) {
    info.rect = *rect;
  } else if (id == 0) {
    // A whole window as its own tool.
    info.uFlags = TTF_IDISHWND;
    // TTF_IDISHWND makes uId a window handle, and hwnd then names the window's parent. A window
    // without a parent stands in for its own parent.
    info.hwnd = window->GetParent() != nullptr ? window->GetParent()->m_hWnd : window->m_hWnd;
    info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
  }
  info.lpszText = const_cast<LPTSTR>(text);
  return BOOL(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* window, UINT textId, LPCRECT rect, UINT_PTR id) {
  CString text;
  text.LoadString(textId);
  return AddTool(window, text, rect, id);
}

namespace {
// With id 0, a child window may have been added whole, under its parent and handle, or with a
// rectangle, under itself and 0. This gives the first key; callers also try the one from toolInfo,
// as they cannot tell which was used.
TOOLINFOW findInfo(CWnd* window, UINT_PTR id) {
  TOOLINFOW info = toolInfo(window, id);
  if (id == 0 && window != nullptr && window->GetParent() != nullptr) {
    // A window added as its own tool is known by its parent and its handle.
    TOOLINFOW asWindow = info;
    asWindow.hwnd = window->GetParent()->m_hWnd;
    asWindow.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    return asWindow;
  }
  return info;
}
}  // namespace

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) {
  TOOLINFOW info = findInfo(window, id);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  // The second request covers a tool that was added with a rectangle. For a nonzero id both keys
  // are equal, and the repeated request finds nothing left to delete.
  info = toolInfo(window, id);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id) {
  // Both possible keys are tried, so the caller need not remember how the tool was added.
  for (TOOLINFOW info : {findInfo(window, id), toolInfo(window, id)}) {
    info.lpszText = const_cast<LPTSTR>(text);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  }
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR id) const {
  char16_t buffer[1024] = {0};
  for (TOOLINFOW info : {findInfo(window, id), toolInfo(window, id)}) {
    info.lpszText = buffer;
    SendMessage(TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&info));
    // The first key that yields text wins. If neither does, the zeroed buffer gives an empty
    // string.
    if (buffer[0] != 0) break;
  }
  text = CString(buffer);
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect) {
  // Only tools added with a rectangle or an id have an area to change, so the whole-window key is
  // not tried. A null rectangle sets an empty area.
  TOOLINFOW info = toolInfo(window, id);
  if (rect != nullptr) info.rect = *rect;
  SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

CString CToolTipCtrl::rvShownText() const { return textOf(rv::wnd::toolTipShownText(m_hWnd)); }

// ---------------------------------------------------------------------------------------------------------
// Headers and list views.

CImageList* CHeaderCtrl::SetImageList(CImageList* list) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr))));
}

// The short forms differ only in their mask, which tells the control which fields count; the zeros
// passed for the others are ignored.
int CListCtrl::InsertItem(int index, LPCTSTR text) { return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param) {
  // The initialiser follows the declared field order of LVITEM, so each value must stay in its
  // place. The third is the subitem, which is 0 because a new row begins with its main item.
  LVITEM item{mask, index, 0, state, stateMask, const_cast<LPTSTR>(text), 0, image, param, 0};
  return InsertItem(&item);
}

BOOL CListCtrl::SetItem(int index, int sub, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                        LPARAM param) {
  // Same layout as in InsertItem, but with a subitem, so other columns can be set too. Fields that
  // mask does not name keep their value in the control.
  LVITEM item{mask, index, sub, state, stateMask, const_cast<LPTSTR>(text), 0, image, param, 0};
  return SetItem(&item);
}

int CListCtrl::GetItemText(int index, int sub, LPTSTR text, int max) const {
  LVITEM item{};
  // The row travels in wParam for this message, so only the subitem and the buffer need to be
  // filled in.
  item.iSubItem = sub;
  item.pszText = text;
  item.cchTextMax = max;
  return int(SendMessage(LVM_GETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int index, int sub) const {
  // Room for 1023 characters and the terminator; the count returned by the control sets the
  // string's length.
  char16_t buffer[1024] = {0};
  int n = GetItemText(index, sub, buffer, 1024);
  return CString(buffer, n);
}

BOOL CListCtrl::SetItemText(int index, int sub, LPCTSTR text) {
  LVITEM item{};
  item.iSubItem = sub;
  item.pszText = const_cast<LPTSTR>(text);
  return BOOL(SendMessage(LVM_SETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEM item{LVIF_PARAM, index};
  // A failed query also gives 0, so the caller cannot tell it from an item whose data is 0.
  return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  LVITEM item{LVIF_PARAM, index};
  item.lParam = LPARAM(data);
  return SetItem(&item);
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM item{};
  item.state = state;
  // Only bits in the mask change. State 0 with mask LVIS_SELECTED deselects the item and leaves
  // its focus as it was.
  item.stateMask = mask;
  return SetItemState(index, &item);
}

void* CListCtrl::GetFirstSelectedItemPosition() const {
  int first = GetNextItem(-1, LVNI_SELECTED);
  // The position is the index plus one dressed as a pointer: item 0 becomes 1, which leaves null
  // free to mean that nothing is selected.
  return first < 0 ? nullptr : reinterpret_cast<void*>(intptr_t(first) + 1);
}

// Returns the item the position stands for and moves the position to the next selected one. With
// items 0 and 4 selected, position 1 returns 0 and becomes 5, then 5 returns 4 and becomes null.
// The next item is found before returning, so the caller may deselect the returned item, but
// deleting it would shift the stored index.
int CListCtrl::GetNextSelectedItem(void*& position) const {
  int current = int(reinterpret_cast<intptr_t>(position)) - 1;
  int next = GetNextItem(current, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<void*>(intptr_t(next) + 1);
  return current;
}

int CListCtrl::InsertColumn(int index, LPCTSTR heading, int format, int width, int subItem) {
  LVCOLUMN column{LVCF_FMT | LVCF_TEXT, format, width, const_cast<LPTSTR>(heading), 0, subItem, 0, 0};
  // A negative width or subitem means the caller gave none. The value still sits in the structure,
  // but without its mask bit the control ignores it.
  if (width >= 0) column.mask |= LVCF_WIDTH;
  if (subItem >= 0) column.mask |= LVCF_SUBITEM;
  return InsertColumn(index, &column);
}

BOOL CListCtrl::GetColumnOrderArray(LPINT order, int count) const {
  // A negative count asks for all columns, so order must then have room for as many entries as the
  // header has items.
  if (count < 0) count = GetHeaderCtrl() != nullptr ? GetHeaderCtrl()->GetItemCount() : 0;
  return BOOL(SendMessage(LVM_GETCOLUMNORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)));
}

// The cast gives null when the list has no header window or the header is held by an object of
// another class, so callers must test the result.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  // The list's own header window: the program's header object when it took the header over, else a
  // temporary header object.
  return dynamic_cast<CHeaderCtrl*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (rect == nullptr) return FALSE;
  // The rectangle is input as well as output: its left field carries the wanted part of the item
  // and is overwritten by the reply.
  rect->left = LONG(code);
  return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int sub, int code, CRect& rect) const {
  // Two fields carry input here: left the wanted part and top the subitem number. Both must be set
  // before sending, and the reply replaces them.
  rect.left = code;
  rect.top = sub;
  return BOOL(SendMessage(LVM_GETSUBITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  // Only the point is input; the control fills in the flags and the item that was hit.
  LVHITTESTINFO info{point};
  int item = HitTest(&info);
  if (flags != nullptr) *flags = info.flags;
  return item;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
  // The kind selects which of the control's image lists is replaced, and the previous list of that
  // kind is returned, or null.
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      LVM_SETIMAGELIST, WPARAM(kind), reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr))));
}

CImageList* CListCtrl::GetImageList(int kind) const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, WPARAM(kind))));
}

// ---------------------------------------------------------------------------------------------------------
// Tree views.

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  // As with list items, the short forms only choose the mask and pass zeros for the fields it
  // leaves out.
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM param, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCT insert{parent, after, {}};
  // The item handle is null because the control creates it and returns it. Parent and predecessor
  // stand outside the item, in the surrounding structure.
  insert.item = TVITEM{mask, nullptr, state, stateMask, const_cast<LPTSTR>(text), 0, image, selectedImage, 0, param};
  return InsertItem(&insert);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  // The buffer starts zeroed and the result of GetItem is not tested, so a failed query leaves an
  // empty string.
  char16_t buffer[1024] = {0};
  TVITEM tv{TVIF_TEXT, item};
  tv.pszText = buffer;
  tv.cchTextMax = 1024;
  GetItem(&tv);
  return CString(buffer);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  TVITEM tv{TVIF_TEXT, item};
  tv.pszText = const_cast<LPTSTR>(text);
  return SetItem(&tv);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM tv{TVIF_PARAM, item};
  // As with list items, 0 stands for a failed query as well as for stored zero data.
  return GetItem(&tv) ? DWORD_PTR(tv.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEM tv{TVIF_PARAM, item};
  tv.lParam = LPARAM(data);
  return SetItem(&tv);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  // The fourth value is the state mask: bits outside it keep their setting.
  TVITEM tv{TVIF_STATE, item, state, mask};
  return SetItem(&tv);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEM tv{TVIF_IMAGE | TVIF_SELECTEDIMAGE, item};
  // Both references are written only on success, so on failure the caller's values stay.
  if (!GetItem(&tv)) return FALSE;
  image = tv.iImage;
  selectedImage = tv.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TVITEM tv{TVIF_IMAGE | TVIF_SELECTEDIMAGE, item};
  tv.iImage = image;
  tv.iSelectedImage = selectedImage;
  return SetItem(&tv);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  TVITEM tv{TVIF_CHILDREN, item};
  // A failed query counts as having no children.
  return GetItem(&tv) && tv.cChildren != 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (rect == nullptr) return FALSE;
  // The message takes the item in the rectangle's first bytes.
  std::memcpy(rect, &item, sizeof item);
  return BOOL(SendMessage(TVM_GETITEMRECT, WPARAM(textOnly), reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO info{point};
  HTREEITEM item = HitTest(&info);
  if (flags != nullptr) *flags = info.flags;
  return item;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      TVM_SETIMAGELIST, WPARAM(kind), reinterpret_cast<LPARAM>(list != nullptr ? list->m_hImageList : nullptr))));
}

// ---------------------------------------------------------------------------------------------------------
// Menus and image lists.

namespace {

std::map<HMENU, CMenu*>& menuObjects() {
  // The map is allocated and never freed, so it stays usable for menu objects that are destroyed
  // late during program exit.
  static auto* map = new std::map<HMENU, CMenu*>();  // menus of the process by handle
  return *map;
}

// Holds the image lists that have an owning object, with the same unlimited lifetime as the menu
// map.
std::map<HIMAGELIST, CImageList*>& imageListObjects() {
  static auto* map = new std::map<HIMAGELIST, CImageList*>();
  return *map;
}

// Stands for a menu that belongs to someone else. Detaching first leaves the base destructor
// without a handle, so the menu outlives the wrapper.
struct MenuWrapper : CMenu {
  ~MenuWrapper() override { Detach(); }
};
struct ImageListWrapper : CImageList {
  ~ImageListWrapper() override { Detach(); }
};

}  // namespace

// An object that attached the handle is preferred; otherwise a wrapper is made once and kept.
// Repeated calls for one unattached handle thus return the same pointer, which the caller must not
// delete.
CMenu* CMenu::FromHandle(HMENU menu) {
  if (menu == nullptr) return nullptr;
  auto it = menuObjects().find(menu);
  if (it != menuObjects().end()) return it->second;
  static auto* wrappers = new std::map<HMENU, std::unique_ptr<MenuWrapper>>();
  auto& slot = (*wrappers)[menu];
  if (!slot) {
    slot = std::make_unique<MenuWrapper>();
    // The handle is set directly and not through Attach, which would enter the wrapper in
    // menuObjects as if it owned the menu.
    slot->m_hMenu = menu;
  }
  return slot.get();
}

BOOL CMenu::Attach(HMENU menu) {
  if (menu == nullptr) return FALSE;
  m_hMenu = menu;
  // From here on FromHandle returns this object for the handle. A later Attach of the same handle
  // by another object replaces the entry.
  menuObjects()[menu] = this;
  return TRUE;
}

// A failed load gives a null handle, which Attach turns into FALSE.
BOOL CMenu::LoadMenu(UINT id) { return Attach(::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id))); }

BOOL CMenu::DestroyMenu() {
  if (m_hMenu == nullptr) return FALSE;
  // The map entry goes first, while m_hMenu still holds its key. The exchange then clears the
  // member, so a second call returns FALSE instead of destroying the menu again.
  menuObjects().erase(m_hMenu);
  BOOL ok = ::DestroyMenu(std::exchange(m_hMenu, nullptr));
  return ok;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const {
  // The first call has no buffer and only asks for the length; the second gets room for the
  // terminator too. A result of 0 gives an empty text.
  int n = ::GetMenuStringW(m_hMenu, id, nullptr, 0, flags);
  std::u16string buffer(size_t(n) + 1, u'\0');
  ::GetMenuStringW(m_hMenu, id, buffer.data(), n + 1, flags);
  text = CString(buffer.c_str(), n);
  return n;
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu != nullptr ? menu->m_hMenu : nullptr); }

// Follows CMenu::FromHandle: owner first, then one cached wrapper per handle, which does not free
// the list.
CImageList* CImageList::FromHandle(HIMAGELIST list) {
  if (list == nullptr) return nullptr;
  auto it = imageListObjects().find(list);
  if (it != imageListObjects().end()) return it->second;
  static auto* wrappers = new std::map<HIMAGELIST, std::unique_ptr<ImageListWrapper>>();
  auto& slot = (*wrappers)[list];
  if (!slot) {
    slot = std::make_unique<ImageListWrapper>();
    slot->m_hImageList = list;
  }
  return slot.get();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  // If the creation fails, the null handle makes Attach return FALSE and the object keeps its
  // former state.
  return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
  BITMAP bm{};
  bitmap.GetBitmap(&bm);
  // The bitmap is a strip of images side by side: its height becomes the image height, and cx cuts
  // it into columns. A strip 64 pixels wide with cx 16 holds four images.
  if (!Create(cx, bm.bmHeight, ILC_COLOR24 | ILC_MASK, 0, grow)) return FALSE;
  Add(&bitmap, mask);
  return TRUE;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  if (list == nullptr) return FALSE;
  m_hImageList = list;
  imageListObjects()[list] = this;
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  // Same order as in CMenu::DestroyMenu: unregister by handle, clear the member, then destroy.
  imageListObjects().erase(m_hImageList);
  return ImageList_Destroy(std::exchange(m_hImageList, nullptr));
}

CString CRichEditCtrl::GetSelText() const {
  CHARRANGE cr{};
  GetSel(cr);
  // A selection from 2 to 5 needs three units plus the terminator, so four are reserved. A
  // negative difference is raised to 0, which keeps the size from wrapping to a huge value.
  std::u16string buffer(size_t(std::max<LONG>(cr.cpMax - cr.cpMin, 0)) + 1, u'\0');
  LRESULT n = SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
  return CString(buffer.c_str(), int(n));
}

// ---------------------------------------------------------------------------------------------------------
// Control views.

BEGIN_MESSAGE_MAP(CCtrlView, CView)
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs) {
  // Class and default styles must be in place before the base class sees the structure. Styles are
  // added with OR, so those the caller asked for remain.
  cs.lpszClass = m_strClass;
  cs.style |= LONG(m_dwDefaultStyle);
  return CView::PreCreateWindow(cs);
}

BOOL CListView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ownerDraw(this, message, lParam) || CCtrlView::OnChildNotify(message, wParam, lParam, result);
}

CListCtrl& CListView::GetListCtrl() const {
  // The embedded control object shares the view's window and does not create one. The handles are
  // compared on each call, so the first use, or a use after the view got a new window, wraps the
  // current handle.
  if (m_list.m_hWnd != m_hWnd) m_list.rvWrap(m_hWnd);
  return m_list;
}

CTreeCtrl& CTreeView::GetTreeCtrl() const {
  // Same lazy sharing as in GetListCtrl. The returned reference belongs to the view and must not
  // be kept beyond its lifetime.
  if (m_tree.m_hWnd != m_hWnd) m_tree.rvWrap(m_hWnd);
  return m_tree;
}
