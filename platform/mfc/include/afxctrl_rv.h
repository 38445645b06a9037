/*
 * Wraps menus, image lists and the common controls as thin C++ objects. A control method packs its
 * arguments into a Win32 message, sends it to the window and casts the answer back, so items, text
 * and selection live in the window, not in the object. CMenu and CImageList instead own a handle
 * and destroy it when they end. Owner drawing runs the other way: a message reflected by the
 * parent enters at OnChildNotify, and subclasses override the empty DrawItem and MeasureItem
 * hooks. CListView and CTreeView wrap the same control windows as views and hand out a control
 * object for them.
 */
#pragma once
// Controls of the MFC stand-in: thin objects over the control windows of windows.h and commctrl.h, which
// keep the state and answer the messages. Owner-drawn controls get their DrawItem and MeasureItem through
// reflection from the parent.
#include <utility>
#include <vector>

#include "afxgdi_rv.h"
#include "richedit.h"

// Owns one menu handle at most. A menu that must outlive the object, such as one handed to a
// window, has to be released with Detach, because the destructor destroys whatever handle is still
// held.
class CMenu : public CObject {
public:
  CMenu() = default;
  ~CMenu() override { DestroyMenu(); }
  // Two objects holding the same handle would both destroy it, so copying is ruled out.
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  HMENU m_hMenu = nullptr;
  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }
  static CMenu* FromHandle(HMENU menu);
  BOOL Attach(HMENU menu);
  // The exchange returns the handle and leaves null behind in one step; the destructor then has no
  // menu to destroy and the caller becomes the owner.
  HMENU Detach() { return std::exchange(m_hMenu, nullptr); }
  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  BOOL DestroyMenu();
  // The menu resource of the current resource module.
  BOOL LoadMenu(UINT id);
  // The flags decide how id is read: a command id for a plain item, the submenu's HMENU with
  // MF_POPUP, and nothing with MF_SEPARATOR, which is why id and text have defaults.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) {
    return ::AppendMenuW(m_hMenu, flags, id, text);
  }
  // The flags also decide how position is read. With MF_BYPOSITION it is a zero-based index, so 2
  // inserts before the third item; without it, position is the command id of the item to insert
  // before.
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) {
    return ::InsertMenuW(m_hMenu, position, flags, id, text);
  }
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr) {
    return ::ModifyMenuW(m_hMenu, position, flags, id, text);
  }
  // DeleteMenu also destroys a submenu that hangs on the item, while RemoveMenu only unhooks it
  // and leaves its handle for the caller to reuse or destroy.
  BOOL DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
  BOOL RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
  // The API reports failure as -1, which the cast turns into 0xFFFFFFFF. A loop bounded by this
  // count therefore needs a valid menu.
  UINT GetMenuItemCount() const { return UINT(::GetMenuItemCount(m_hMenu)); }
  // An item that opens a submenu has no command id and gives 0xFFFFFFFF.
  UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
  UINT GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
  int GetMenuString(UINT id, CString& text, UINT flags) const;
  // A submenu belongs to its parent menu and goes away with it, so callers must not destroy the
  // menu behind the returned object.
  CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
  // The result is the item's previous check state, or 0xFFFFFFFF when there is no such item, so it
  // must not be tested as a success flag.
  UINT CheckMenuItem(UINT id, UINT check) { return UINT(::CheckMenuItem(m_hMenu, id, check)); }
  UINT EnableMenuItem(UINT id, UINT enable) { return UINT(::EnableMenuItem(m_hMenu, id, enable)); }
  // Marks id and clears the rest of the range, so first to last must cover exactly one radio
  // group. With 100, 103 and 102, item 102 gets the mark and 100, 101 and 103 lose theirs.
  BOOL CheckMenuRadioItem(UINT first, UINT last, UINT id, UINT flags) {
    return ::CheckMenuRadioItem(m_hMenu, first, last, id, flags);
  }
  BOOL SetDefaultItem(UINT id, BOOL byPosition = FALSE) { return ::SetMenuDefaultItem(m_hMenu, id, byPosition); }
  // The structure comes before byPosition here but after it in the API call. The caller sets
  // cbSize and fMask beforehand, since fMask selects the fields to fetch.
  BOOL GetMenuItemInfo(UINT id, LPMENUITEMINFO info, BOOL byPosition = FALSE) {
    return ::GetMenuItemInfoW(m_hMenu, id, byPosition, info);
  }
  BOOL SetMenuItemInfo(UINT id, LPMENUITEMINFO info, BOOL byPosition = FALSE) {
    return ::SetMenuItemInfoW(m_hMenu, id, byPosition, info);
  }
  // The point is in screen coordinates. With TPM_RETURNCMD in the flags the result is the chosen
  // command id, or 0 for no choice, and not a plain success value.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, rect);
  }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
};

// Follows the ownership rule of CMenu: the destructor deletes the list, so the object must live as
// long as anything still draws from its handle.
class CImageList : public CObject {
public:
  CImageList() = default;
  ~CImageList() override { DeleteImageList(); }
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  HIMAGELIST m_hImageList = nullptr;
  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  static CImageList* FromHandle(HIMAGELIST list);
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  BOOL Attach(HIMAGELIST list);
  // After this the caller owns the list and the object's destructor no longer touches it.
  HIMAGELIST Detach() { return std::exchange(m_hImageList, nullptr); }
  BOOL DeleteImageList();
  int Add(CBitmap* bitmap, CBitmap* mask) {
    return ImageList_Add(m_hImageList, bitmap != nullptr ? HBITMAP(*bitmap) : nullptr, nullptr);
  }
  // Here the mask is a colour whose pixels become transparent. The result is the index of the
  // first image added, or -1; a bitmap 64 pixels wide adds four images to a list whose images are
  // 16 wide.
  int Add(CBitmap* bitmap, COLORREF mask) {
    return ImageList_AddMasked(m_hImageList, bitmap != nullptr ? HBITMAP(*bitmap) : nullptr, mask);
  }
  // Index -1 asks ImageList_ReplaceIcon to append, so the result is the new image's index. Replace
  // uses the same call with an existing index.
  int Add(HICON icon) { return ImageList_ReplaceIcon(m_hImageList, -1, icon); }
  int Replace(int index, HICON icon) { return ImageList_ReplaceIcon(m_hImageList, index, icon); }
  // The images behind the removed one move down by one, so image indexes stored in items have to
  // be adjusted. Index -1 removes all images.
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  BOOL SetImageCount(UINT count) { return ImageList_SetImageCount(m_hImageList, count); }
  COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
  // The dc is dereferenced at once and must not be null; p is the upper left corner of the image
  // on it.
  BOOL Draw(CDC* dc, int index, POINT p, UINT style) {
    return ImageList_Draw(m_hImageList, index, dc->m_hDC, p.x, p.y, style);
  }
  // A size of 0 by 0 draws the whole image; other sizes draw only that part of it.
  BOOL DrawEx(CDC* dc, int index, POINT p, SIZE s, COLORREF bk, COLORREF fg, UINT style) {
    return ImageList_DrawEx(m_hImageList, index, dc->m_hDC, p.x, p.y, s.cx, s.cy, bk, fg, style);
  }
  HICON ExtractIcon(int) { return LoadIconW(nullptr, IDI_APPLICATION); }
};

// Standard controls.
class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

public:
  CStatic() : CWnd(WC_STATIC) {}
  // Fixes the window class, so a caller supplies only text, style, place, parent and id.
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
  }
  // The previous icon comes back and is not destroyed here, so a caller that made it still has to
  // free it. This message takes the handle in wParam, whereas STM_SETIMAGE in SetBitmap takes the
  // image type there and the handle in lParam.
  HICON SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
  }
  HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  // Entry point for messages that the parent received about this child. A TRUE return means the
  // message was handled, with the reply in result.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

public:
  CButton() : CWnd(WC_BUTTON) {}
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_BUTTON, text, style, rect, parent, id);
  }
  // Three values are possible: 0 unchecked, 1 checked and 2 indeterminate. On a three-state button
  // a plain truth test would count the last as checked.
  int GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
  UINT GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
  // Changes only the pushed look; the check mark is separate and belongs to SetCheck.
  void SetState(BOOL pushed) { SendMessage(BM_SETSTATE, WPARAM(pushed)); }
  // The button's own style bits are the low 16 bits of the window style, and the WS_ bits sit
  // above them. A style of 0x50010003 gives 0x0003.
  UINT GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  // Icons and bitmaps share BM_SETIMAGE and are told apart by the type in wParam. As with CStatic,
  // the handle that was replaced is returned, not freed.
  HICON SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
  }
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

public:
  CEdit() : CWnd(WC_EDIT) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
  }
  // The casts keep the sign, so -1 arrives intact: 0 and -1 select the whole text, and a start of
  // -1 removes the selection.
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end));
    (void)noScroll;
  }
  void SetSel(DWORD selection, BOOL noScroll = FALSE) {
    // The start is read unsigned and the end signed, so 0xFFFF0000 becomes 0 and -1, the whole
    // text. An end above 32767 would turn negative; such positions need the overload with two
    // ints.
    SetSel(int(LOWORD(selection)), int(SHORT(HIWORD(selection))), noScroll);
  }
  void GetSel(int& start, int& end) const;
  // Start is in the low word and end in the high word, so positions above 65535 do not fit this
  // form.
  DWORD GetSel() const { return DWORD(SendMessage(EM_GETSEL)); }
  // With an empty selection the text is inserted at the caret. Undo is off unless asked for.
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE) {
    SendMessage(EM_REPLACESEL, WPARAM(canUndo), reinterpret_cast<LPARAM>(text));
  }
  BOOL GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }
  // The limit holds back what the user types or pastes; text set by the program may be longer.
  void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
  void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, WPARAM(max)); }
  UINT GetLimitText() const { return UINT(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
  int GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
  // Gives the position of the line's first character; -1 stands for the line with the caret.
  int LineIndex(int line = -1) const { return int(SendMessage(EM_LINEINDEX, WPARAM(line))); }
  // Takes a character position, not a line number. The length of line n is therefore
  // LineLength(LineIndex(n)).
  int LineLength(int index = -1) const { return int(SendMessage(EM_LINELENGTH, WPARAM(index))); }
  int LineFromChar(int index = -1) const { return int(SendMessage(EM_LINEFROMCHAR, WPARAM(index))); }
  BOOL CanUndo() const { return BOOL(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return BOOL(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  void Cut() { SendMessage(WM_CUT); }
  void Copy() { SendMessage(WM_COPY); }
  void Paste() { SendMessage(WM_PASTE); }
  void Clear() { SendMessage(WM_CLEAR); }
  // Left travels in the low word and right in the high word: 4 and 6 are sent as 0x00060004. Each
  // margin is thus limited to 16 bits.
  void SetMargins(UINT left, UINT right) { SendMessage(EM_SETMARGINS, 3, MAKELONG(left, right)); }
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

public:
  CListBox() : CWnd(WC_LISTBOX) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTBOX, nullptr, style, rect, parent, id);
  }
  // A sorted list puts the text at its sorted place, so use the returned index, not the count, for
  // a following SetItemData.
  int AddString(LPCTSTR text) { return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  // Index -1 appends. The item goes where the index says even in a list with the sort style.
  int InsertString(int index, LPCTSTR text) {
    return int(SendMessage(LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text)));
  }
  // Later items move down by one, so a loop that deletes several should run from the highest index
  // to the lowest. The result is the number of items left.
  int DeleteString(UINT index) { return int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
  // Passing -1 clears the selection and also returns LB_ERR, which in that case is not a failure.
  int SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
  int GetSel(int index) const { return int(SendMessage(LB_GETSEL, WPARAM(index))); }
  // The flag goes in wParam and the index in lParam, the reverse of what the parameter order
  // suggests. It applies to multiple-selection lists; single-selection lists use SetCurSel.
  int SetSel(int index, BOOL select = TRUE) { return int(SendMessage(LB_SETSEL, WPARAM(select), LPARAM(index))); }
  int GetSelCount() const { return int(SendMessage(LB_GETSELCOUNT)); }
  // The array must have room for max ints; GetSelCount gives the size needed. The result is how
  // many were stored.
  int GetSelItems(int max, LPINT items) const {
    return int(SendMessage(LB_GETSELITEMS, WPARAM(max), reinterpret_cast<LPARAM>(items)));
  }
  int GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(index))); }
  // The search matches the beginning of an item, starts behind the item at after and wraps round
  // to the top; -1 searches from the first item. FindStringExact compares the whole text.
  int FindString(int after, LPCTSTR text) const {
    return int(SendMessage(LB_FINDSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
  }
  int FindStringExact(int after, LPCTSTR text) const {
    return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(after), reinterpret_cast<LPARAM>(text)));
  }
  // Searches like FindString and selects the match; when nothing matches, the selection stays as
  // it was.
  int SelectString(int after, LPCTSTR text) {
    return int(SendMessage(LB_SELECTSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
  }
  // A bad index gives LB_ERR, which after the cast has all bits set and looks the same as an item
  // whose data is -1.
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(SendMessage(LB_GETITEMDATA, WPARAM(index))); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  // A failed lookup is not null here, because LB_ERR becomes a pointer with all bits set. Check
  // the index before using the result.
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  // Only the address is stored, so the caller keeps ownership of the object and must keep it alive
  // while the item refers to it.
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  int GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return int(SendMessage(LB_SETTOPINDEX, WPARAM(index))); }
  // The rectangle is in the list's client coordinates.
  int GetItemRect(int index, LPRECT rect) const {
    return int(SendMessage(LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
  }
  int GetItemHeight(int index) const { return int(SendMessage(LB_GETITEMHEIGHT, WPARAM(index))); }
  // The height is sent as the low word of lParam, so it is limited to 16 bits. The index matters
  // only for lists whose items vary in height.
  int SetItemHeight(int index, UINT height) {
    return int(SendMessage(LB_SETITEMHEIGHT, WPARAM(index), MAKELPARAM(height, 0)));
  }
  UINT ItemFromPoint(CPoint point, BOOL& outside) const;
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

public:
  CComboBox() : CWnd(WC_COMBOBOX) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
  }
  int AddString(LPCTSTR text) { return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int InsertString(int index, LPCTSTR text) {
    return int(SendMessage(CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text)));
  }
  int DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
  // Selecting by message does not raise CBN_SELCHANGE, so code that depends on the notification
  // has to be called separately. An index of -1 clears the selection.
  int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
  // No buffer size is passed on, so text must have room for GetLBTextLen(index) characters and the
  // terminator.
  int GetLBText(int index, LPTSTR text) const {
    return int(SendMessage(CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text)));
  }
  int GetLBText(int index, CString& text) const;  // length, or CB_ERR for a bad index
  int GetLBTextLen(int index) const { return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index))); }
  int FindString(int after, LPCTSTR text) const {
    return int(SendMessage(CB_FINDSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
  }
  int FindStringExact(int after, LPCTSTR text) const {
    return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(after), reinterpret_cast<LPARAM>(text)));
  }
  int SelectString(int after, LPCTSTR text) {
    return int(SendMessage(CB_SELECTSTRING, WPARAM(after), reinterpret_cast<LPARAM>(text)));
  }
  // As in the list box, an error comes back as all bits set and cannot be told from data of -1.
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(index))); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, WPARAM(show)); }
  BOOL GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
  // The rectangle is in screen coordinates, so convert it before comparing it with child
  // positions.
  void GetDroppedControlRect(LPRECT rect) const {
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
  }
  int SetDroppedWidth(UINT width) { return int(SendMessage(CB_SETDROPPEDWIDTH, width)); }  // the new width, or CB_ERR
  int GetDroppedWidth() const;
  // Index -1 means the selection field and 0 the items of the list. Unlike the list box, the
  // height fills lParam directly.
  int SetItemHeight(int index, UINT height) {
    return int(SendMessage(CB_SETITEMHEIGHT, WPARAM(index), LPARAM(height)));
  }
  int GetItemHeight(int index) const { return int(SendMessage(CB_GETITEMHEIGHT, WPARAM(index))); }
  BOOL LimitText(int max) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(max))); }
  DWORD GetEditSel() const { return DWORD(SendMessage(CB_GETEDITSEL)); }
  // Both positions are packed into 16 bits each: 0 and -1 give 0xFFFF0000, which selects the whole
  // edit text.
  BOOL SetEditSel(int start, int end) { return BOOL(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
  // Lets a derived class give the base a window class name other than the plain combo box's.
  explicit CComboBox(LPCWSTR className) : CWnd(className) {}
};

// An extended combo box: items with images from its image list.
class CComboBoxEx : public CComboBox {
  DECLARE_DYNAMIC(CComboBoxEx)

public:
  CComboBoxEx() : CComboBox(WC_COMBOBOXEX) {}
  // The position is part of the structure: iItem is the index to insert at, and -1 appends. The
  // result is the index used, or -1.
  int InsertItem(const COMBOBOXEXITEM* item) {
    return int(SendMessage(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
  }
  BOOL GetItem(COMBOBOXEXITEM* item) { return BOOL(SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(const COMBOBOXEXITEM* item) {
    return BOOL(SendMessage(CBEM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
  }
  // Deletion goes through the base class's combo box message, so both kinds of combo box share one
  // path.
  int DeleteItem(int index) { return DeleteString(UINT(index)); }
  CImageList* SetImageList(CImageList* list);
  CImageList* GetImageList() const;
  // There is no separate inner combo object: the pointer is this object, and it must not be
  // deleted.
  CComboBox* GetComboBoxCtrl() { return this; }
  // The image list's count and width; kept too when no list was given (rvSetImages).
  void rvSetImages(int count, int width) {
    // Only the two numbers are recorded here; no image list is created and no message is sent.
    m_imageCount = count;
    m_imageWidth = width;
  }
  int rvImageCount() const;
  int rvImageWidth() const;

private:
  int m_imageCount = 0;
  int m_imageWidth = 0;
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)

public:
  CScrollBar() : CWnd(WC_SCROLLBAR) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_SCROLLBAR, nullptr, style, rect, parent, id);
  }
  int GetScrollPos() const { return int(SendMessage(SBM_GETPOS)); }
  // Returns the previous position, so a result of 0 does not mean failure.
  int SetScrollPos(int pos, BOOL redraw = TRUE) { return int(SendMessage(SBM_SETPOS, WPARAM(pos), redraw)); }
  void SetScrollRange(int minPos, int maxPos, BOOL = TRUE) {
    SendMessage(SBM_SETRANGE, WPARAM(minPos), LPARAM(maxPos));
  }
  void GetScrollRange(LPINT minPos, LPINT maxPos) const {
    SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
  }
  // The message answers with the scroll position, which may well be 0. The second test therefore
  // makes the result TRUE for a non-null info.
  BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) {
    return SendMessage(SBM_SETSCROLLINFO, WPARAM(redraw), reinterpret_cast<LPARAM>(info)) != 0 || info != nullptr;
  }
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) {
    // Overwrites the caller's fMask, so the fields to fetch are chosen by the mask argument. The
    // caller still sets cbSize, and info must not be null.
    info->fMask = mask;
    return BOOL(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  }
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
  CSpinButtonCtrl() : CWnd(UPDOWN_CLASS) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
  }
  // This message wants the upper bound in the low word: 0 and 100 are sent as 0x00000064. The
  // progress bar's SetRange packs the other way round, so the two must not be unified.
  void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(lower), LPARAM(upper)); }
  void GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  }
  // Uses the 32-bit message even under the short name, so a range set with SetRange32 is fully
  // reachable. The result is the previous position.
  int SetPos(int pos) { return int(SendMessage(UDM_SETPOS32, 0, LPARAM(pos))); }
  int GetPos() const { return int(SendMessage(UDM_GETPOS32)); }
  int SetPos32(int pos) { return SetPos(pos); }
  int GetPos32() const { return GetPos(); }
  // A null buddy is passed on as a null window. The result wraps the previous buddy's window.
  CWnd* SetBuddy(CWnd* buddy) {
    return CWnd::FromHandle(
        reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
  }
  CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
};

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)

public:
  CProgressCtrl() : CWnd(PROGRESS_CLASS) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(PROGRESS_CLASS, nullptr, style, rect, parent, id);
  }
  // The lower bound is in the low word here: 0 and 100 are sent as 0x00640000. Bounds outside 16
  // bits need SetRange32.
  void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
  void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, WPARAM(lower), LPARAM(upper)); }
  void GetRange(int& lower, int& upper) const {
    // Zeroed first, so that both bounds read as 0 if the message leaves the structure untouched.
    PBRANGE r{};
    SendMessage(PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&r));
    lower = r.iLow;
    upper = r.iHigh;
  }
  // The result is the position before the change, as it is for OffsetPos and StepIt.
  int SetPos(int pos) { return int(SendMessage(PBM_SETPOS, WPARAM(pos))); }
  int GetPos() const { return int(SendMessage(PBM_GETPOS)); }
  int OffsetPos(int delta) { return int(SendMessage(PBM_DELTAPOS, WPARAM(delta))); }
  // Sets the amount by which StepIt advances and returns the former step; the position does not
  // move.
  int SetStep(int step) { return int(SendMessage(PBM_SETSTEP, WPARAM(step))); }
  int StepIt() { return int(SendMessage(PBM_STEPIT)); }
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

public:
  CTabCtrl() : CWnd(WC_TABCONTROL) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
  }
  LONG InsertItem(int index, LPCTSTR text);
  // The mask in item chooses the fields to fetch. For text the caller also supplies pszText and
  // cchTextMax, as no buffer is allocated here.
  BOOL GetItem(int index, TCITEM* item) const {
    return BOOL(SendMessage(TCM_GETITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(int index, TCITEM* item) {
    return BOOL(SendMessage(TCM_SETITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  // Tabs behind the deleted one move down by one, so indexes kept elsewhere have to follow.
  BOOL DeleteItem(int index) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
  int GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
  int GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
  // Returns the previously selected tab, or -1. The change raises no TCN_SELCHANGE, so the caller
  // switches the page itself.
  int SetCurSel(int index) { return int(SendMessage(TCM_SETCURSEL, WPARAM(index))); }
  BOOL GetItemRect(int index, LPRECT rect) const {
    return BOOL(SendMessage(TCM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
  }
  // Works in place. With larger TRUE, rect goes in as the display area and comes out as the tab
  // window's rectangle; with FALSE the conversion runs the other way.
  void AdjustRect(BOOL larger, LPRECT rect) {
    SendMessage(TCM_ADJUSTRECT, WPARAM(larger), reinterpret_cast<LPARAM>(rect));
  }
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

public:
  CToolTipCtrl() : CWnd(TOOLTIPS_CLASS) {}
  BOOL Create(CWnd* parent, DWORD style = 0);
  // A tool is addressed by window and id together, so DelTool and UpdateTipText need the same pair
  // that was given here. The default text is a marker that makes the control ask for the text when
  // it is needed.
  BOOL AddTool(CWnd* window, LPCTSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR id = 0);
  BOOL AddTool(CWnd* window, UINT textId, LPCRECT rect = nullptr, UINT_PTR id = 0);
  void DelTool(CWnd* window, UINT_PTR id = 0);
  void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id = 0);
  void GetText(CString& text, CWnd* window, UINT_PTR id = 0) const;
  void SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect);
  int GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
  void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, WPARAM(active)); }
  // A tip reacts to mouse messages that it gets to see; for tools that are not subclassed, the
  // owner has to pass them through here, usually from its message loop.
  void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  // Setting a width also allows line breaks in tips; -1 removes the limit.
  int SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, LPARAM(width))); }
  // The 0 in wParam selects automatic mode, in which the other delays are derived from this one.
  void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, 0, LPARAM(delay)); }
  void Pop() { SendMessage(TTM_POP); }
  void Popup() { SendMessage(TTM_POPUP); }
  void Update() { SendMessage(TTM_UPDATE); }
  // The text of the tip on show; empty when none is up.
  CString rvShownText() const;
};

class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)

public:
  CHeaderCtrl() : CWnd(WC_HEADER) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_HEADER, nullptr, style, rect, parent, id);
  }
  int GetItemCount() const { return int(SendMessage(HDM_GETITEMCOUNT)); }
  // The item goes in front of index; an index at or beyond the count appends it. The result is the
  // new index, or -1.
  int InsertItem(int index, HDITEM* item) {
    return int(SendMessage(HDM_INSERTITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL DeleteItem(int index) { return BOOL(SendMessage(HDM_DELETEITEM, WPARAM(index))); }
  BOOL GetItem(int index, HDITEM* item) const {
    return BOOL(SendMessage(HDM_GETITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(int index, HDITEM* item) {
    return BOOL(SendMessage(HDM_SETITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  BOOL GetItemRect(int index, LPRECT rect) const {
    return BOOL(SendMessage(HDM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rect)));
  }
  // The array must hold count ints and receives item indexes from left to right. Note that
  // SetOrderArray takes its two arguments in the opposite order.
  BOOL GetOrderArray(LPINT order, int count) const {
    return BOOL(SendMessage(HDM_GETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)));
  }
  BOOL SetOrderArray(int count, LPINT order) {
    return BOOL(SendMessage(HDM_SETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)));
  }
  // Translates a place on screen to an item index; the two differ once columns have been dragged.
  // With the order 2, 0, 1, place 0 gives item 2.
  int OrderToIndex(int order) const { return int(SendMessage(HDM_ORDERTOINDEX, WPARAM(order))); }
  // The caller fills in the point; the structure comes back with flags and item, and the item is
  // also the result, or -1.
  int HitTest(LPHDHITTESTINFO info) { return int(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  // Moves nothing itself: it fills the structure with the place the header should take inside the
  // given rectangle, and the caller applies it.
  BOOL Layout(HDLAYOUT* layout) { return BOOL(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(layout))); }
  CImageList* SetImageList(CImageList* list);
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

public:
  CListCtrl() : CWnd(WC_LISTVIEW) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
  }
  int GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
  // For a list with LVS_OWNERDATA this sets the number of virtual items; for an ordinary list it
  // only reserves memory and adds no rows.
  BOOL SetItemCount(int count) { return BOOL(SendMessage(LVM_SETITEMCOUNT, WPARAM(count))); }
  // Inserts a row, so iSubItem must be 0; the other columns are filled afterwards with SetItem or
  // SetItemText. Use the returned index, since a sorted list may place the row elsewhere.
  int InsertItem(const LVITEM* item) { return int(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  int InsertItem(int index, LPCTSTR text);
  int InsertItem(int index, LPCTSTR text, int image);
  int InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param);
  // Rows behind it move down by one, which matters for loops that delete by index.
  BOOL DeleteItem(int index) { return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
  BOOL GetItem(LVITEM* item) const { return BOOL(SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(const LVITEM* item) { return BOOL(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(int index, int sub, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask, LPARAM param);
  CString GetItemText(int index, int sub) const;
  int GetItemText(int index, int sub, LPTSTR text, int max) const;
  BOOL SetItemText(int index, int sub, LPCTSTR text);
  DWORD_PTR GetItemData(int index) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  UINT GetItemState(int index, UINT mask) const {
    return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(index), LPARAM(mask)));
  }
  BOOL SetItemState(int index, UINT state, UINT mask);
  // Reads only state and stateMask from item. An index of -1 applies the change to all rows.
  BOOL SetItemState(int index, LVITEM* item) {
    return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(item)));
  }
  UINT GetSelectedCount() const { return UINT(SendMessage(LVM_GETSELECTEDCOUNT)); }
  // Looks behind index, so -1 starts at the first row. Feeding each result back in walks all
  // matches until -1 is returned.
  int GetNextItem(int index, int flags) const {
    return int(SendMessage(LVM_GETNEXTITEM, WPARAM(index), LPARAM(flags)));
  }
  int GetSelectionMark() const { return int(SendMessage(LVM_GETSELECTIONMARK)); }
  int SetSelectionMark(int index) { return int(SendMessage(LVM_SETSELECTIONMARK, 0, LPARAM(index))); }
  // A walk over the selected items: GetFirstSelectedItemPosition, then GetNextSelectedItem.
  void* GetFirstSelectedItemPosition() const;
  // Takes position by reference so that the call can return the current row and move on to the
  // next.
  int GetNextSelectedItem(void*& position) const;
  int InsertColumn(int index, const LVCOLUMN* column) {
    return int(SendMessage(LVM_INSERTCOLUMNW, WPARAM(index), reinterpret_cast<LPARAM>(column)));
  }
  int InsertColumn(int index, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int index) { return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(index))); }
  BOOL GetColumn(int index, LVCOLUMN* column) const {
    return BOOL(SendMessage(LVM_GETCOLUMNW, WPARAM(index), reinterpret_cast<LPARAM>(column)));
  }
  BOOL SetColumn(int index, const LVCOLUMN* column) {
    return BOOL(SendMessage(LVM_SETCOLUMNW, WPARAM(index), reinterpret_cast<LPARAM>(column)));
  }
  int GetColumnWidth(int index) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(index))); }
  // The width is cut to 16 bits, so the special width -1 (fit to contents) travels as 0xFFFF.
  BOOL SetColumnWidth(int index, int width) {
    return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(index), MAKELPARAM(width, 0)));
  }
  BOOL GetColumnOrderArray(LPINT order, int count = -1) const;
  // Count comes first here, but second in GetColumnOrderArray.
  BOOL SetColumnOrderArray(int count, LPINT order) {
    return BOOL(SendMessage(LVM_SETCOLUMNORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)));
  }
  CHeaderCtrl* GetHeaderCtrl() const;
  BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int index, int sub, int code, CRect& rect) const;
  int HitTest(LVHITTESTINFO* info) const { return int(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  // Unlike HitTest, this also fills in iSubItem, the column under the point.
  int SubItemHitTest(LPLVHITTESTINFO info) {
    return int(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
  BOOL EnsureVisible(int index, BOOL partialOk) {
    return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(index), LPARAM(partialOk)));
  }
  // Both distances are signed; the casts keep the sign, so negative values scroll back.
  BOOL Scroll(CSize size) { return BOOL(SendMessage(LVM_SCROLL, WPARAM(size.cx), LPARAM(size.cy))); }
  int GetTopIndex() const { return int(SendMessage(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return int(SendMessage(LVM_GETCOUNTPERPAGE)); }
  BOOL RedrawItems(int first, int last) { return BOOL(SendMessage(LVM_REDRAWITEMS, WPARAM(first), LPARAM(last))); }
  // Data goes in wParam and the function in lParam. The function receives the lParam values of two
  // rows, not their indexes, so rows need distinct item data for a useful order.
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(data), reinterpret_cast<LPARAM>(compare)));
  }
  // Here the function receives the current indexes of two rows, so it can compare their texts even
  // when no item data is set.
  BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data) {
    return BOOL(SendMessage(LVM_SORTITEMSEX, WPARAM(data), reinterpret_cast<LPARAM>(compare)));
  }
  // The search begins behind start, and -1 includes the first row. What is compared depends on the
  // flags in info.
  int FindItem(LVFINDINFO* info, int start = -1) const {
    return int(SendMessage(LVM_FINDITEMW, WPARAM(start), reinterpret_cast<LPARAM>(info)));
  }
  // The mask in wParam is 0, so the whole set of extended styles is replaced. To add one, combine
  // it with GetExtendedStyle() first. The result is the former set.
  DWORD SetExtendedStyle(DWORD style) { return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(style))); }
  DWORD GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  CImageList* SetImageList(CImageList* list, int kind);
  CImageList* GetImageList(int kind) const;
  BOOL SetBkColor(COLORREF color) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(color))); }
  COLORREF GetBkColor() const { return COLORREF(SendMessage(LVM_GETBKCOLOR)); }
  BOOL SetTextColor(COLORREF color) { return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, LPARAM(color))); }
  COLORREF GetTextColor() const { return COLORREF(SendMessage(LVM_GETTEXTCOLOR)); }
  BOOL SetTextBkColor(COLORREF color) { return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, LPARAM(color))); }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

public:
  CTreeCtrl() : CWnd(WC_TREEVIEW) {}
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TREEVIEW, nullptr, style, rect, parent, id);
  }
  HTREEITEM InsertItem(LPTVINSERTSTRUCT insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(insert)));
  }
  // By default the item becomes the last child at the top level.
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask, LPARAM param,
                       HTREEITEM parent, HTREEITEM after);
  // Takes the item's whole subtree with it, so handles to its descendants are invalid afterwards.
  BOOL DeleteItem(HTREEITEM item) { return BOOL(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item))); }
  // Deleting the invisible root is the control's way of saying all items.
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  BOOL Expand(HTREEITEM item, UINT code) { return BOOL(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item))); }
  // The named walks below differ only in the code sent. Root, first visible and selected item need
  // no starting point and pass null; the others start from the given item and return null at the
  // end.
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  // A null item clears the selection.
  BOOL SelectItem(HTREEITEM item) {
    return BOOL(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
  }
  // The code widens SelectItem: TVGN_CARET selects, TVGN_DROPHILITE marks a drop target, and
  // TVGN_FIRSTVISIBLE scrolls the item to the top.
  BOOL Select(HTREEITEM item, UINT code) {
    return BOOL(SendMessage(TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
  BOOL GetItem(TVITEM* item) const { return BOOL(SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(TVITEM* item) { return BOOL(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  // The item handle goes in wParam and the mask in lParam.
  UINT GetItemState(HTREEITEM item, UINT mask) const {
    return UINT(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), LPARAM(mask)));
  }
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  BOOL ItemHasChildren(HTREEITEM item) const;
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  // The caller sets the point in info; flags and item are filled in, and a null result means no
  // item was hit.
  HTREEITEM HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
  }
  // May expand parent items as well as scroll. A non-zero result means that it scrolled without
  // expanding anything, so 0 is not an error.
  BOOL EnsureVisible(HTREEITEM item) { return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item))); }
  // Sorts only the direct children by text; deeper levels need a call for each of their parents.
  BOOL SortChildren(HTREEITEM item) { return BOOL(SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item))); }
  UINT GetCount() const { return UINT(SendMessage(TVM_GETCOUNT)); }
  UINT GetVisibleCount() const { return UINT(SendMessage(TVM_GETVISIBLECOUNT)); }
  UINT GetIndent() const { return UINT(SendMessage(TVM_GETINDENT)); }
  void SetIndent(UINT indent) { SendMessage(TVM_SETINDENT, indent); }
  SHORT GetItemHeight() const { return SHORT(SendMessage(TVM_GETITEMHEIGHT)); }
  CImageList* SetImageList(CImageList* list, int kind);
  // Returns the previous colour, whereas the list control's method of the same name returns
  // success or failure.
  COLORREF SetBkColor(COLORREF color) { return COLORREF(SendMessage(TVM_SETBKCOLOR, 0, LPARAM(color))); }
  COLORREF SetTextColor(COLORREF color) { return COLORREF(SendMessage(TVM_SETTEXTCOLOR, 0, LPARAM(color))); }
};

class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)

public:
  CRichEditCtrl() : CWnd(RICHEDIT_CLASS) {}
  // Virtual, unlike the Create methods of the other controls above, so a derived class can change
  // how the window is made.
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(RICHEDIT_CLASS, nullptr, style, rect, parent, id);
  }
  void SetSel(LONG start, LONG end) {
    // The range has 32-bit ends, so long texts need no packing. A start of 0 with an end of -1
    // selects everything. The local is enough because SendMessage returns only after the message
    // is handled.
    CHARRANGE cr{start, end};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
  }
  void SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
  void GetSel(LONG& start, LONG& end) const {
    // Zeroed so that the results are 0 and 0 if the message fills in nothing.
    CHARRANGE cr{};
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    start = cr.cpMin;
    end = cr.cpMax;
  }
  void GetSel(CHARRANGE& cr) const { SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE) {
    SendMessage(EM_REPLACESEL, WPARAM(canUndo), reinterpret_cast<LPARAM>(text));
  }
  CString GetSelText() const;
  LONG GetTextLength() const { return LONG(SendMessage(WM_GETTEXTLENGTH)); }
  // The caller must set cbSize and dwMask; only fields named in dwMask take effect. The Get
  // methods set cbSize themselves.
  BOOL SetDefaultCharFormat(CHARFORMAT& cf) {
    return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
  }
  DWORD GetDefaultCharFormat(CHARFORMAT& cf) const {
    // The control recognises the structure by its size, so this must be set before sending. The
    // size is that of the parameter's declared type.
    cf.cbSize = sizeof(cf);
    return DWORD(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
  }
  BOOL SetSelectionCharFormat(CHARFORMAT& cf) {
    return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
  }
  // The returned mask tells which attributes are the same throughout the selection; a field whose
  // bit is missing holds no value valid for all of it.
  DWORD GetSelectionCharFormat(CHARFORMAT& cf) const {
    cf.cbSize = sizeof(cf);
    return DWORD(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
  }
  BOOL SetParaFormat(PARAFORMAT& pf) { return BOOL(SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf))); }
  DWORD GetParaFormat(PARAFORMAT& pf) const {
    pf.cbSize = sizeof(pf);
    return DWORD(SendMessage(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
  }
  // Runs the callback in es repeatedly until it delivers no bytes or reports an error, and returns
  // after that. The data behind dwCookie must stay alive for the call, and dwError holds the
  // outcome.
  LONG StreamIn(int format, EDITSTREAM& es) {
    return LONG(SendMessage(EM_STREAMIN, WPARAM(format), reinterpret_cast<LPARAM>(&es)));
  }
  // The same structure with the direction reversed: the callback gets chunks to take, and it must
  // say how many bytes it took.
  LONG StreamOut(int format, EDITSTREAM& es) {
    return LONG(SendMessage(EM_STREAMOUT, WPARAM(format), reinterpret_cast<LPARAM>(&es)));
  }
  DWORD GetEventMask() const { return DWORD(SendMessage(EM_GETEVENTMASK)); }
  // Returns the former mask, so notifications can be switched off for a bulk change and then
  // restored.
  DWORD SetEventMask(DWORD mask) { return DWORD(SendMessage(EM_SETEVENTMASK, 0, LPARAM(mask))); }
  // With useSystem set, the colour argument is ignored. The previous colour is returned.
  COLORREF SetBackgroundColor(BOOL useSystem, COLORREF color) {
    return COLORREF(SendMessage(EM_SETBKGNDCOLOR, WPARAM(useSystem), LPARAM(color)));
  }
  int GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
  int LineIndex(int line = -1) const { return int(SendMessage(EM_LINEINDEX, WPARAM(line))); }
  // Sends the index in lParam by the rich edit message, whereas CEdit sends it in wParam.
  LONG LineFromChar(LONG index) const { return LONG(SendMessage(EM_EXLINEFROMCHAR, 0, LPARAM(index))); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  BOOL GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
  // A max of 0 asks for the control's default limit, not for an unlimited or empty text.
  void LimitText(LONG max = 0) { SendMessage(EM_EXLIMITTEXT, 0, LPARAM(max)); }
};

// A view that is a control: its window is of the control's class and paints itself.
class CCtrlView : public CView {
  DECLARE_DYNAMIC(CCtrlView)

public:
  // The class name is needed twice: the base gets it at once, and the copy stays with the style
  // for the time the window is created.
  CCtrlView(LPCTSTR className, DWORD style) : CView(className), m_strClass(className), m_dwDefaultStyle(style) {}
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  CString m_strClass;
  DWORD m_dwDefaultStyle;

protected:
  // Passes painting to the control's own window procedure; the usual CView painting through OnDraw
  // would leave the control's contents undrawn.
  afx_msg void OnPaint() { Default(); }
  DECLARE_MESSAGE_MAP()
};

class CListView : public CCtrlView {
  DECLARE_DYNAMIC(CListView)

public:
  // Starts in report form with the selection still shown when the focus is elsewhere.
  CListView() : CCtrlView(WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS) {}
  // The view's own window as a list control.
  CListCtrl& GetListCtrl() const;
  // An owner-drawn view draws its rows when its parent passes WM_DRAWITEM on.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  // Lets the view see WM_DRAWITEM for its own window, since owner drawing is reported to the
  // parent.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
  // Mutable because GetListCtrl is const yet returns a reference that can be modified. The object
  // is part of the view, so the reference must not be kept beyond the view's life.
  mutable CListCtrl m_list;
};

class CTreeView : public CCtrlView {
  DECLARE_DYNAMIC(CTreeView)

public:
  // Asks for expand buttons and connecting lines, also at the top level.
  CTreeView() : CCtrlView(WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT) {}
  CTreeCtrl& GetTreeCtrl() const;

private:
  // Follows the same pattern as the list view's member, with the same limit on how long references
  // stay valid.
  mutable CTreeCtrl m_tree;
};
