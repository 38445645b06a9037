// The prerequisite dialog and the download dialog, their templates, the check list and the link.
#include "SetupDialogs.h"

#include "PrereqInstall.h"
#include "SetupContext.h"
#include "SetupLog.h"
#include "SetupTexts.h"

namespace {

constexpr int kCheckImageSize = 16;
constexpr int kColumnMargin = 4;
constexpr COLORREF kLinkColor = RGB(0, 0, 255);

// The templates in dialog units, as the program's resource script describes them.
RvDialogTemplate prereqTemplate() {
  RvDialogTemplate t{IDD_PREREQ_DIALOG, u"", RECT{0, 0, 302, 174},
                     DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER | DS_SETFONT)};
  t.items = {
      {u"Button", u"", IDOK, RECT{192, 153, 242, 167}, DWORD(WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)},
      {u"Button", u"", IDCANCEL, RECT{245, 153, 295, 167}, DWORD(WS_VISIBLE | WS_TABSTOP)},
      {u"Static", u"", IDC_PREREQ_HEADER, RECT{7, 7, 294, 18}, DWORD(WS_VISIBLE)},
      {WC_LISTVIEW, u"", IDC_PREREQ_LIST, RECT{7, 21, 294, 114},
       DWORD(WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
             LVS_SHOWSELALWAYS)},
      {u"Edit", u"", IDC_PREREQ_STATUS, RECT{6, 119, 293, 150},
       DWORD(WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL)},
  };
  return t;
}

RvDialogTemplate downloadTemplate() {
  RvDialogTemplate t{IDD_DOWNLOAD_DIALOG, u"", RECT{0, 0, 288, 107},
                     DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT)};
  t.items = {
      {u"Button", u"", IDOK, RECT{52, 86, 155, 100}, DWORD(WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)},
      {u"Button", u"", IDCANCEL, RECT{184, 86, 234, 100}, DWORD(WS_VISIBLE | WS_TABSTOP)},
      {u"Static", u"", IDC_DOWNLOAD_BODY, RECT{7, 7, 281, 57}, DWORD(WS_VISIBLE)},
      {u"Static", u"", IDC_DOWNLOAD_LINK, RECT{7, 67, 281, 75}, DWORD(WS_VISIBLE | SS_NOTIFY)},
  };
  return t;
}

void setIcons(CWnd& window) {
  HICON icon = LoadIconW(SetupResourceModule(), MAKEINTRESOURCEW(IDI_SETUP_ICON));
  window.SetIcon(icon, TRUE);
  window.SetIcon(icon, FALSE);
}

void setItemText(CWnd& dialog, UINT id, const std::string& text) {
  SetDlgItemTextA(dialog.m_hWnd, int(id), text.c_str());
}

}  // namespace

void RegisterSetupDialogs() {
  static const bool registered = [] {
    rvRegisterDialogTemplate(SetupResourceModule(), prereqTemplate());
    rvRegisterDialogTemplate(SetupResourceModule(), downloadTemplate());
    return true;
  }();
  (void)registered;
}

// ---------------------------------------------------------------------------------------------------------
// The check list.

BEGIN_MESSAGE_MAP(CPrereqListView, CListCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

int CPrereqListView::ItemImage(int index) const {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  return GetItem(&item) ? item.iImage : -1;
}

void CPrereqListView::ToggleItem(int index) {
  const int image = ItemImage(index);
  if (image != CMainDlg::kImageUnchecked && image != CMainDlg::kImageChecked) return;
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  item.iImage = image == CMainDlg::kImageChecked ? CMainDlg::kImageUnchecked : CMainDlg::kImageChecked;
  SetItem(&item);
}

void CPrereqListView::OnLButtonDown(UINT, CPoint point) {
  if (!m_checkImages) return;
  LVHITTESTINFO hit{};
  hit.pt = point;
  const int index = HitTest(&hit);
  if (index >= 0 && (hit.flags & LVHT_ONITEM) != 0) ToggleItem(index);
}

void CPrereqListView::OnChar(UINT character, UINT, UINT) {
  if (m_checkImages && character == ' ') ToggleItem(GetSelectionMark());
}

// ---------------------------------------------------------------------------------------------------------
// The link.

BEGIN_MESSAGE_MAP(CSetupHyperLink, CStatic)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

bool CSetupHyperLink::IsWebAddress(const std::string& url) {
  auto startsWith = [&](const char* scheme) {
    const size_t n = std::strlen(scheme);
    return url.size() > n && lstrcmpiA(url.substr(0, n).c_str(), scheme) == 0;
  };
  return startsWith("http://") || startsWith("https://");
}

void CSetupHyperLink::SetTarget(const std::string& label, const std::string& url) {
  m_label = label;
  m_url = url;
  SetWindowTextA(m_hWnd, label.c_str());
  Invalidate(TRUE);
}

void CSetupHyperLink::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  LOGFONTW font{};
  font.lfHeight = -11;
  font.lfUnderline = m_hover ? TRUE : FALSE;
  const char16_t face[] = u"MS Shell Dlg";
  std::copy(std::begin(face), std::end(face), font.lfFaceName);
  HFONT linkFont = CreateFontIndirectW(&font);
  HGDIOBJ old = SelectObject(dc.m_hDC, linkFont);
  SetTextColor(dc.m_hDC, kLinkColor);
  SetBkMode(dc.m_hDC, TRANSPARENT);
  const std::u16string text = rv::fromCp1251(m_label);
  RECT r = client;
  DrawTextW(dc.m_hDC, text.c_str(), int(text.size()), &r, DT_LEFT | DT_SINGLELINE);
  SelectObject(dc.m_hDC, old);
  DeleteObject(linkFont);
}

void CSetupHyperLink::OnMouseMove(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  const bool inside = client.PtInRect(point) != FALSE;
  if (inside == m_hover) return;
  // While the mouse is over the link, the link holds the capture to hear when it leaves.
  m_hover = inside;
  if (inside) SetCapture();
  else if (GetCapture() == this) ReleaseCapture();
  Invalidate(TRUE);
}

void CSetupHyperLink::OnLButtonUp(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point) || m_url.empty()) return;
  if (!IsWebAddress(m_url)) {
    LogPrintf("The download page '%s' is no web address and is not opened.\r\n", m_url.c_str());
    return;
  }
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.hwnd = GetParent() != nullptr ? GetParent()->m_hWnd : nullptr;
  info.lpVerb = "open";
  info.lpFile = m_url.c_str();
  info.nShow = SW_SHOWNORMAL;
  ShellExecuteExA(&info);
}

// ---------------------------------------------------------------------------------------------------------
// The prerequisite dialog.

CMainDlg::CMainDlg(CPrereqList& items, CWnd* owner) : CDialog(IDD_PREREQ_DIALOG, owner), m_items(items) {
  RegisterSetupDialogs();
  m_rvResourceInstance = SetupResourceModule();
}

CMainDlg::~CMainDlg() {
  if (m_checkImageList != nullptr) ImageList_Destroy(m_checkImageList);
}

BOOL CMainDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  setIcons(*this);
  SetWindowTextA(m_hWnd, SetupCaption(false).c_str());
  setItemText(*this, IDCANCEL, LoadResString(IDS_CANCEL_BUTTON));
  m_steps = std::any_of(m_items.begin(), m_items.end(), [](const CPrereqItem& i) { return i.isUninstall != 0; });
  setItemText(*this, IDC_PREREQ_HEADER,
              FormatResString(m_steps ? IDS_STEPS_HEADER : IDS_PREREQ_HEADER, {g_SetupContext.productName}));
  setItemText(*this, IDOK, LoadResString(m_steps ? IDS_CONTINUE_BUTTON : IDS_INSTALL_BUTTON));
  m_list.SubclassDlgItem(IDC_PREREQ_LIST, this);
  CRect listRect;
  m_list.GetWindowRect(&listRect);
  m_list.InsertColumn(0, u"", LVCFMT_LEFT, listRect.Width() - kColumnMargin);
  if (std::any_of(m_items.begin(), m_items.end(),
                  [](const CPrereqItem& i) { return i.selection != CPrereqItem::kNotOptional; }))
    MakeCheckImages();
  FillList();
  return TRUE;
}

void CMainDlg::MakeCheckImages() {
  HWND list = m_list.m_hWnd;
  const DWORD style = DWORD(::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  if ((style & LVS_EX_SUBITEMIMAGES) == 0)
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style | LVS_EX_SUBITEMIMAGES | LVS_EX_LABELTIP);
  m_checkImageList = ImageList_Create(kCheckImageSize, kCheckImageSize, ILC_COLOR4 | ILC_MASK, 3, 0);
  ImageList_SetImageCount(m_checkImageList, 3);
  // The check box images are the list view's own state images: the style is switched on for the moment
  // when the view has none, and off again, which takes its state images away.
  auto state = reinterpret_cast<HIMAGELIST>(::SendMessageW(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  const bool borrowed = state == nullptr;
  if (borrowed) {
    const DWORD now = DWORD(::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, now | LVS_EX_CHECKBOXES);
    state = reinterpret_cast<HIMAGELIST>(::SendMessageW(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  }
  ImageList_Copy(m_checkImageList, kImageUnchecked, state, 0, ILCF_MOVE);
  ImageList_Copy(m_checkImageList, kImageChecked, state, 1, ILCF_MOVE);
  if (borrowed) ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, 0);
  ::SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_checkImageList));
  m_list.m_checkImages = true;
}

void CMainDlg::FillList() {
  m_list.DeleteAllItems();
  for (size_t i = 0; i < m_items.size(); ++i) {
    const CPrereqItem& entry = m_items[i];
    std::string text = entry.name;
    if (m_steps) text = LoadResString(entry.isUninstall ? IDS_UNINSTALL_STEP : IDS_INSTALL_STEP) + text;
    const std::u16string wide = rv::fromCp1251(text);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = int(i);
    item.pszText = const_cast<LPWSTR>(wide.c_str());
    item.iImage = entry.selection == CPrereqItem::kOptionalSelected     ? kImageChecked
                  : entry.selection == CPrereqItem::kOptionalUnselected ? kImageUnchecked
                                                                        : kImageFixed;
    m_list.InsertItem(&item);
  }
  SetStatusText(StatusTextOf(m_items));
}

std::string CMainDlg::StatusTextOf(const CPrereqList& items) {
  std::string status;
  for (const CPrereqItem& item : items) {
    const std::string& text = item.resultText;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\') {
        status += text[i];
        continue;
      }
      if (i + 1 == text.size()) return status;
      if (text[++i] == 'n') status += "\r\n";
    }
  }
  return status;
}

void CMainDlg::SetStatusText(const std::string& text) { setItemText(*this, IDC_PREREQ_STATUS, text); }

void CMainDlg::EnableButtons(BOOL enable) {
  ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), enable);
  ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), enable);
}

void CMainDlg::OnOK() {
  for (size_t i = 0; i < m_items.size(); ++i)
    m_items[i].selected = !HasCheckImages() || m_list.ItemImage(int(i)) != kImageUnchecked;
  EnableButtons(FALSE);
  InstallSelected(*this, false);
  EnableButtons(TRUE);
  SetStatusText("");
  std::string question = LoadResString(IDS_FAILED_PREREQS_HEAD);
  bool failed = false;
  for (CPrereqItem& item : m_items) {
    CheckPrereq(item);
    if (item.present || item.isUninstall || !item.selected) continue;
    question += FormatResString(IDS_FAILED_PREREQ_ITEM, {item.name});
    failed = true;
  }
  if (!failed) {
    EndDialog(kPrereqDialogContinue);
    return;
  }
  question += LoadResString(IDS_FAILED_PREREQS_TAIL);
  const int answer = MessageBoxA(m_hWnd, question.c_str(), SetupCaption(false).c_str(), MB_ICONQUESTION | MB_YESNO);
  EndDialog(answer == IDNO ? kPrereqDialogStop : kPrereqDialogContinue);
}

void CMainDlg::OnCancel() { EndDialog(kPrereqDialogCancel); }

// ---------------------------------------------------------------------------------------------------------
// The download dialog.

CDownloadDlg::CDownloadDlg(CPrereqItem& item, CWnd* owner) : CDialog(IDD_DOWNLOAD_DIALOG, owner), m_item(item) {
  RegisterSetupDialogs();
  m_rvResourceInstance = SetupResourceModule();
}

BOOL CDownloadDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow(m_pParentWnd);
  setIcons(*this);
  SetWindowTextA(m_hWnd, LoadResString(IDS_DOWNLOAD_CAPTION).c_str());
  setItemText(*this, IDOK, LoadResString(IDS_RECHECK_BUTTON));
  setItemText(*this, IDCANCEL, LoadResString(IDS_CANCEL_BUTTON));
  setItemText(*this, IDC_DOWNLOAD_BODY, FormatResString(IDS_DOWNLOAD_BODY, {m_item.name, m_item.name}));
  m_link.SubclassDlgItem(IDC_DOWNLOAD_LINK, this);
  m_link.SetTarget(FormatResString(IDS_DOWNLOAD_LINK, {m_item.name}), m_item.url);
  return TRUE;
}

void CDownloadDlg::OnOK() {
  if (!CheckPrereq(m_item)) EndDialog(kPrereqDialogContinue);
}

void CDownloadDlg::OnCancel() { EndDialog(kPrereqDialogCancel); }
