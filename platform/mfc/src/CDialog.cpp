// Dialogs: templates, modal runs played by a scripted user, data exchange and the common dialogs.
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <utility>
#include <cmath>
#include <cwchar>
#include <deque>
#include <map>

#include "afxresource_p.h"
#include "afxwin.h"
#include "rvtext.h"

// Builds dialogs from registered templates, runs them modally with scripted input, moves data
// between controls and variables, and answers the common dialogs from prepared replies. A modal
// run creates the window, lets WM_INITDIALOG fill the controls, then alternates between draining
// messages and performing the next script step until EndDialog is called. The script is one queue
// for the process, so nested dialogs draw on the same steps. Data exchange runs in either
// direction, and a failed check throws out of it, which requires each validation to follow the
// exchange of its control.
IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CFormView, CView)
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

// ---------------------------------------------------------------------------------------------------------
// Templates.

namespace {

// Templates by (module, id), as the modules' resources are; process-wide like the string tables.
std::map<std::pair<HINSTANCE, UINT>, RvDialogTemplate>& templates() {
  // Allocated and not freed, so modules can still unregister their templates during static
  // destruction.
  static auto* map = new std::map<std::pair<HINSTANCE, UINT>, RvDialogTemplate>();
  return *map;
}

const RvDialogTemplate* templateIn(HINSTANCE module, UINT id) {
  auto it = templates().find({module, id});
  return it == templates().end() ? nullptr : &it->second;
}

}  // namespace

void rvRegisterDialogTemplate(HINSTANCE module, const RvDialogTemplate& dialogTemplate) {
  // A second registration under the same module and id replaces the first.
  templates()[{module, dialogTemplate.id}] = dialogTemplate;
}

void rvUnregisterDialogTemplates(HINSTANCE module) {
  std::erase_if(templates(), [&](const auto& entry) { return entry.first.first == module; });
}

// The first match wins: the given module, the current resource module, the resource chain, the
// program itself, then templates without a module. An id used by several modules therefore
// resolves to the earliest in this order.
const RvDialogTemplate* rvFindDialogTemplate(UINT id, HINSTANCE module) {
  if (module != nullptr) {
    if (const RvDialogTemplate* t = templateIn(module, id)) return t;
  }
  if (const RvDialogTemplate* t = templateIn(AfxGetResourceHandle(), id)) return t;
  for (HINSTANCE m : rv::afx::resourceChain()) {
    if (const RvDialogTemplate* t = templateIn(m, id)) return t;
  }
  if (const RvDialogTemplate* t = templateIn(AfxGetInstanceHandle(), id)) return t;
  // A template registered without a module serves every module (tests, the host program).
  return templateIn(nullptr, id);
}

// Finds which module holds a resource named by number. Text names, other resource types and
// dialogs found nowhere in the chain yield the current resource handle, so the result alone does
// not prove that the resource exists.
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type) {
  if (!IS_INTRESOURCE(name)) return AfxGetResourceHandle();
  UINT id = UINT(reinterpret_cast<ULONG_PTR>(name));
  if (type == RT_STRING) return AfxFindStringResourceHandle(id);
  if (type != RT_DIALOG) return AfxGetResourceHandle();
  if (templateIn(AfxGetResourceHandle(), id) != nullptr) return AfxGetResourceHandle();
  for (HINSTANCE m : rv::afx::resourceChain()) {
    if (templateIn(m, id) != nullptr) return m;
  }
  return AfxGetResourceHandle();
}

// Horizontal units are quarters of the character width and vertical ones eighths of the font
// height, rounded to nearest for positive values. With a character 7 pixels wide, 5 units give (35
// + 2) / 4 = 9. Edges are converted, not sizes, so controls that share an edge in units share it
// in pixels; the 64-bit product keeps large values from overflowing.
RECT rvDialogUnitsToPixels(const RECT& units) {
  auto across = [](LONG v) { return LONG((int64_t(v) * kRvDefaultCharWidth + 2) / 4); };
  auto down = [](LONG v) { return LONG((int64_t(v) * kRvDefaultFontHeight + 4) / 8); };
  return RECT{across(units.left), down(units.top), across(units.right), down(units.bottom)};
}

// ---------------------------------------------------------------------------------------------------------
// The scripted user.

namespace rvUi {
namespace {

// State of the scripted user: steps still to do, descriptions of those taken, and how many dialogs
// were cancelled because the queue ran dry.
struct Script {
  std::deque<Step> steps;
  std::vector<std::string> performed;
  int cancelled = 0;
};

void pushStepsFrom(Script& s, const std::string& text);

Script& script() {
  // One user for the process; a program started for a test finds its script in RV_UI_STEPS.
  static auto* s = [] {
    auto* made = new Script();
    // The new object is passed along because script() is still initialising its static here;
    // calling it again from the parser would re-enter that initialisation.
    if (const char* steps = std::getenv("RV_UI_STEPS")) pushStepsFrom(*made, steps);
    return made;
  }();
  return *s;
}

// Keyboard input goes to the focused window, or to the dialog itself when nothing has the focus.
HWND focusOr(CWnd* dialog) {
  HWND focus = ::GetFocus();
  return focus != nullptr ? focus : dialog->m_hWnd;
}

// Messages are posted, not sent, so they take the same way through the pump as real input. The
// cursor is moved first, for handlers that ask for its position instead of reading the message. A
// double click is down, up, double-click, up, the order in which Windows reports it.
void postClick(HWND window, POINT p, bool twice) {
  POINT screen = p;
  ::ClientToScreen(window, &screen);
  ::SetCursorPos(screen.x, screen.y);
  ::PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  ::PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  if (twice) {
    ::PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    ::PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }
}

POINT centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The visible tree item with a text; null when none is on show.
HTREEITEM treeItem(HWND tree, const std::u16string& text) {
  // Walks from the root through the visible items, so children of a collapsed parent are not
  // found. The first equal text wins, and texts beyond 511 characters are cut by the buffer and
  // cannot match.
  for (HTREEITEM i = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); i != nullptr;
       i = reinterpret_cast<HTREEITEM>(
           ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(i)))) {
    char16_t buffer[512] = {0};
    TVITEMW item{TVIF_TEXT, i};
    item.pszText = buffer;
    item.cchTextMax = 512;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    if (text == buffer) return i;
  }
  return nullptr;
}

}  // namespace

void push(Step step) { script().steps.push_back(std::move(step)); }
// Also drops steps taken from the environment, since the first use of script() loads them before
// anything is cleared.
void clear() {
  script().steps.clear();
  script().performed.clear();
  script().cancelled = 0;
}
size_t pending() { return script().steps.size(); }
std::vector<std::string> performed() { return script().performed; }
int dialogsCancelledForLackOfSteps() { return script().cancelled; }

Step run(std::string what, std::function<void(CWnd*)> act) { return Step{std::move(what), std::move(act)}; }

Step typeText(std::u16string text) {
  // Everything is queued before the pump runs again, so the whole text goes to the window focused
  // when the step starts, even if a character would move the focus.
  return run("type " + rv::toUtf8(text), [text](CWnd* dialog) {
    for (char16_t c : text) ::PostMessageW(focusOr(dialog), WM_CHAR, c, 1);
  });
}

Step pressKey(int key) {
  return run("key " + std::to_string(key), [key](CWnd* dialog) {
    HWND target = focusOr(dialog);
    ::PostMessageW(target, WM_KEYDOWN, WPARAM(key), 1);
    // Keys that produce a character also get a WM_CHAR between down and up; others, such as the
    // arrows, get none.
    char16_t c = key == VK_TAB      ? u'\t'
                 : key == VK_RETURN ? u'\r'
                 : key == VK_ESCAPE ? char16_t(0x1B)
                 : key == VK_SPACE  ? u' '
                 : key == VK_BACK   ? char16_t(8)
                                    : 0;
    if (c != 0) ::PostMessageW(target, WM_CHAR, c, 1);
    ::PostMessageW(target, WM_KEYUP, WPARAM(key), 1);
  });
}

Step focusControl(UINT id) {
  // An id without a control clears the focus, and later keys then go to the dialog.
  return run("focus " + std::to_string(id), [id](CWnd* dialog) { ::SetFocus(::GetDlgItem(dialog->m_hWnd, int(id))); });
}

Step clickAt(UINT id, int x, int y) {
  return run("click " + std::to_string(id), [id, x, y](CWnd* dialog) {
    HWND control = ::GetDlgItem(dialog->m_hWnd, int(id));
    if (control != nullptr) postClick(control, POINT{x, y}, false);
  });
}

Step doubleClickAt(UINT id, int x, int y) {
  return run("double-click " + std::to_string(id), [id, x, y](CWnd* dialog) {
    HWND control = ::GetDlgItem(dialog->m_hWnd, int(id));
    if (control != nullptr) postClick(control, POINT{x, y}, true);
  });
}

Step clickControl(UINT id) {
  return run("click " + std::to_string(id), [id](CWnd* dialog) {
    HWND control = ::GetDlgItem(dialog->m_hWnd, int(id));
    if (control == nullptr) return;
    RECT r;
    ::GetClientRect(control, &r);
    postClick(control, centre(r), false);
  });
}

// Presses the control with the mouse instead of sending WM_COMMAND, so the control itself has to
// raise the notification.
Step command(UINT id) { return clickControl(id); }

Step clickListRow(UINT id, int row, int column) {
  return run("click row " + std::to_string(row) + " of " + std::to_string(id), [id, row, column](CWnd* dialog) {
    HWND list = ::GetDlgItem(dialog->m_hWnd, int(id));
    if (list == nullptr) return;
    // A user scrolls the row into view before clicking it.
    ::SendMessageW(list, LVM_ENSUREVISIBLE, WPARAM(row), FALSE);
    // The message reads its input from the rectangle: the wanted part in left, the column in top.
    // Column 0 asks for the label because the bounds of column 0 span the entire row. A row that
    // does not exist returns 0 and nothing is clicked.
    RECT r{column == 0 ? LVIR_LABEL : LVIR_BOUNDS, column, 0, 0};
    if (::SendMessageW(list, LVM_GETSUBITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&r)) == 0) return;
    postClick(list, centre(r), false);
  });
}

Step clickTreeButton(UINT id, std::u16string itemText) {
  return run("expand " + rv::toUtf8(itemText), [id, itemText](CWnd* dialog) {
    HWND tree = ::GetDlgItem(dialog->m_hWnd, int(id));
    HTREEITEM item = tree != nullptr ? treeItem(tree, itemText) : nullptr;
    if (item == nullptr) return;
    // The message takes the item in the rectangle's first bytes.
    RECT r{};
    // A handle of 8 bytes fills left and top; the call below then overwrites them with the text
    // rectangle.
    std::memcpy(&r, &item, sizeof item);
    ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    LONG y = (r.top + r.bottom) / 2;
    // The button lies before the label: the user finds it where the tree says a button is.
    for (LONG x = 0; x < r.left; ++x) {
      TVHITTESTINFO hit{POINT{x, y}};
      ::SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      // Both item and flag must match, so the probe stops at the first pixel of this item's own
      // button. An item without a button gets no click.
      if (hit.hItem == item && hit.flags == TVHT_ONITEMBUTTON) {
        postClick(tree, hit.pt, false);
        return;
      }
    }
  });
}

Step clickTreeItem(UINT id, std::u16string itemText) {
  return run("click " + rv::toUtf8(itemText), [id, itemText](CWnd* dialog) {
    HWND tree = ::GetDlgItem(dialog->m_hWnd, int(id));
    HTREEITEM item = tree != nullptr ? treeItem(tree, itemText) : nullptr;
    if (item == nullptr) return;
    // The message takes the item in the rectangle's first bytes.
    RECT r{};
    std::memcpy(&r, &item, sizeof item);
    ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    postClick(tree, centre(r), false);
  });
}

Step chooseComboItem(UINT id, int index) {
  return run("choose " + std::to_string(index) + " of " + std::to_string(id), [id, index](CWnd* dialog) {
    HWND combo = ::GetDlgItem(dialog->m_hWnd, int(id));
    if (combo == nullptr) return;
    RECT r;
    ::GetClientRect(combo, &r);
    // An open list is left open, as another click on the control would close it.
    if (::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) == 0) postClick(combo, centre(r), false);
    LONG height = LONG(::SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    // The point lies below the control, in its dropped list. With a control 24 high and items of
    // 16, index 2 gives y = 24 + 32 + 8 = 64, the middle of the third item. This counts from a
    // list that is not scrolled.
    postClick(combo, POINT{r.right / 2, r.bottom + LONG(index) * height + height / 2}, false);
  });
}

namespace {

// Accepts a lower-case key name or a decimal key code. The whole text must be a number, so "40"
// gives 40 while "40x" gives 0, which the caller takes as no key.
int keyOfName(const std::string& name) {
  struct KeyName {
    const char* name;
    int key;
  };
  static constexpr KeyName kKeys[] = {{"space", VK_SPACE},   {"return", VK_RETURN}, {"enter", VK_RETURN},
                                      {"escape", VK_ESCAPE}, {"tab", VK_TAB},       {"down", VK_DOWN},
                                      {"up", VK_UP},         {"home", VK_HOME},     {"end", VK_END}};
  for (const KeyName& k : kKeys)
    if (name == k.name) return k.key;
  char* end = nullptr;
  const long key = std::strtol(name.c_str(), &end, 10);
  return end != name.c_str() && *end == 0 ? int(key) : 0;
}

// Reading stops at the first character that is not a digit, so "1001:3" yields 1001; the row step
// relies on this.
UINT idOf(const std::string& text) { return UINT(std::strtoul(text.c_str(), nullptr, 10)); }

// Reads steps as kind:argument separated by semicolons, for example "key:tab;command:1". Here the
// first item ends at 7, the second starts at 8 and ends at 17, and start = 18 finishes the loop.
// The split is at the first colon, so typed text may contain colons but no semicolon. Unknown
// kinds and unknown keys are skipped without a report.
void pushStepsFrom(Script& s, const std::string& text) {
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(';', start), text.size());
    const std::string item = text.substr(start, end - start);
    start = end + 1;
    const size_t colon = item.find(':');
    const std::string kind = item.substr(0, colon);
    const std::string argument = colon == std::string::npos ? std::string() : item.substr(colon + 1);
    if (kind == "command") s.steps.push_back(command(idOf(argument)));
    else if (kind == "click") s.steps.push_back(clickControl(idOf(argument)));
    else if (kind == "focus") s.steps.push_back(focusControl(idOf(argument)));
    else if (kind == "text") s.steps.push_back(typeText(rv::fromUtf8(argument)));
    else if (kind == "key" && keyOfName(argument) != 0) s.steps.push_back(pressKey(keyOfName(argument)));
    else if (kind == "row" && argument.find(':') != std::string::npos)
      s.steps.push_back(clickListRow(idOf(argument), int(idOf(argument.substr(argument.find(':') + 1)))));
  }
}

}  // namespace

void pushScript(const std::string& text) { pushStepsFrom(script(), text); }

}  // namespace rvUi

// ---------------------------------------------------------------------------------------------------------
// Dialogs.

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, rvOnOK)
ON_COMMAND(IDCANCEL, rvOnCancel)
ON_MESSAGE(WM_INITDIALOG, rvOnInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() : CWnd(u"#32770") {}

CDialog::CDialog(UINT templateId, CWnd* parent) : CWnd(u"#32770"), m_nIDTemplate(templateId), m_pParentWnd(parent) {
  m_nIDHelp = templateId;
}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent)
    : CWnd(u"#32770"), m_lpszTemplateName(templateName), m_pParentWnd(parent) {
  // Templates are looked up by number, so only a numeric name sets the id.
  if (IS_INTRESOURCE(templateName)) m_nIDTemplate = UINT(reinterpret_cast<ULONG_PTR>(templateName));
}

CDialog::~CDialog() = default;

BOOL CDialog::CreateIndirect(const RvDialogTemplate& t, CWnd* parent) {
  RECT px = rvDialogUnitsToPixels(t.rect);
  // The window stays hidden until its controls exist and WM_INITDIALOG has run; the template's own
  // visibility is applied at the end.
  DWORD style = t.style & ~DWORD(WS_VISIBLE);
  HWND parentHandle = parent != nullptr ? parent->m_hWnd : nullptr;
  if ((style & WS_CHILD) != 0 && parentHandle == nullptr) return FALSE;
  // The template gives the client size; the window adds its frame.
  RECT frame = px;
  // WS_CAPTION consists of two style bits, so both are compared; a window with just a border gets
  // no caption allowance.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    frame.bottom += GetSystemMetrics(SM_CYCAPTION) + 6;
    frame.right += 6;
  }
  if (!CreateEx(0, u"#32770", t.caption.c_str(), style, frame.left, frame.top, frame.right - frame.left,
                frame.bottom - frame.top, parentHandle, nullptr, nullptr)) {
    return FALSE;
  }
  for (const RvDialogItem& item : t.items) {
    RECT r = rvDialogUnitsToPixels(item.rect);
    ::CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(item.id)), nullptr,
                      nullptr);
  }
  HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
  // A non-zero answer leaves the focus to the dialog; zero means that the handler has set it
  // itself. The first tab stop is looked up again because the handler may have disabled or hidden
  // the earlier one.
  if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) != 0) {
    first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (first != nullptr) ::SetFocus(first);
  }
  if ((t.style & WS_VISIBLE) != 0) ShowWindow(SW_SHOW);
  // The initialisation handler may have destroyed the window, so success is judged by the handle
  // that is left.
  return m_hWnd != nullptr ? TRUE : FALSE;
}

BOOL CDialog::createFromTemplate(CWnd* parent) {
  const RvDialogTemplate* t = rvFindDialogTemplate(m_nIDTemplate, m_rvResourceInstance);
  if (t == nullptr) return FALSE;
  // Works on a copy, so handlers run during creation can register or unregister templates without
  // pulling this one away.
  RvDialogTemplate copy = *t;
  return CreateIndirect(copy, parent);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  // Both flags are reset because the object may have served an earlier run.
  m_modal = false;
  m_ended = false;
  if (!createFromTemplate(parent)) return FALSE;
  return TRUE;
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
  if (!IS_INTRESOURCE(templateName)) return FALSE;
  return Create(UINT(reinterpret_cast<ULONG_PTR>(templateName)), parent);
}

// The return value of OnInitDialog becomes the message result, by which CreateIndirect decides
// about the focus.
LRESULT CDialog::rvOnInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
  // Loads the controls from the variables. An override that skips this base call has to fill its
  // controls itself.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // If the data is refused, the dialog stays open with its result untouched.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Only marks the end; the loop in DoModal sees the mark and destroys the window. A modeless dialog
// is hidden, not destroyed, so its owner still has to destroy it.
void CDialog::EndDialog(int result) {
  m_ended = true;
  m_result = result;
  if (!m_modal && m_hWnd != nullptr) ShowWindow(SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr || m_hWnd == nullptr) return FALSE;
  bool keyboard = msg->message >= WM_KEYDOWN && msg->message <= 0x0109;
  if (!keyboard) return FALSE;
  // Only keys meant for the dialog or a window inside it are offered to dialog navigation. TRUE
  // then means that the key was used up and must not be dispatched again.
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  return ::IsDialogMessageW(m_hWnd, msg);
}

void CDialog::NextDlgCtrl() const { ::SetFocus(::GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE)); }
void CDialog::PrevDlgCtrl() const { ::SetFocus(::GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE)); }
void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control == nullptr) return;
  ::SetFocus(control->m_hWnd);
  // Controls that support a text selection get all of it selected, so that typing replaces the old
  // content.
  if ((control->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) != 0) control->SendMessage(EM_SETSEL, 0, -1);
}

INT_PTR CDialog::DoModal() {
  // Checked before the parent is disabled, so a missing template has nothing to undo.
  if (rvFindDialogTemplate(m_nIDTemplate, m_rvResourceInstance) == nullptr) return -1;
  CWnd* parent = m_pParentWnd;
  if (parent == nullptr) parent = CWnd::GetActiveWindow();
  if (parent != nullptr) {
    // The top-level window is the one to disable; disabling a child alone would leave the rest of
    // its frame open to input.
    if (CWnd* top = parent->GetTopLevelParent()) parent = top;
  }
  HWND parentHandle = parent != nullptr ? parent->m_hWnd : nullptr;
  // Remembered so that a nested dialog does not enable a window that an outer one had disabled.
  bool parentWasEnabled = parentHandle != nullptr && ::IsWindowEnabled(parentHandle);
  if (parentWasEnabled) ::EnableWindow(parentHandle, FALSE);
  m_modal = true;
  // Reset before creation, not after it, because OnInitDialog may already call EndDialog. In that
  // case the dialog is not shown below and the loop is skipped.
  m_ended = false;
  m_result = IDCANCEL;
  if (!createFromTemplate(parent)) {
    if (parentWasEnabled) ::EnableWindow(parentHandle, TRUE);
    m_modal = false;
    return -1;
  }
  if (!m_ended) {
    ShowWindow(SW_SHOW);
    SetActiveWindow();
  }
  while (!m_ended && m_hWnd != nullptr) {
    // A step is taken only once the queue is empty, so each one meets the finished effects of the
    // step before it.
    if (rvPumpMessages() > 0) continue;
    if (m_ended) break;
    auto& steps = rvUi::script().steps;
    if (steps.empty()) {
      // Nobody is left to answer the dialog: it is cancelled rather than left waiting for ever.
      ++rvUi::script().cancelled;
      // With dialogs nested, each one that finds the queue empty is cancelled and counted in turn,
      // from the innermost outwards.
      EndDialog(IDCANCEL);
      break;
    }
    // The step leaves the queue before it acts: its action may open another modal dialog, which
    // must continue with the next step and not repeat this one.
    rvUi::Step step = std::move(steps.front());
    steps.pop_front();
    rvUi::script().performed.push_back(step.what);
    if (step.act) step.act(this);
  }
  // The parent is enabled before the dialog goes away; otherwise Windows could not activate it and
  // would turn to some other window.
  if (parentWasEnabled) ::EnableWindow(parentHandle, TRUE);
  // A handler may have destroyed the window already, which also ends the loop; the result is then
  // still IDCANCEL unless EndDialog set another.
  if (m_hWnd != nullptr) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  if (parentHandle != nullptr && ::IsWindow(parentHandle)) ::SetActiveWindow(parentHandle);
  m_modal = false;
  // The object can be run again: it gets a window of its class for the time between runs.
  return m_result;
}

// ---------------------------------------------------------------------------------------------------------
// Data exchange.

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  m_idLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // Must come after PrepareCtrl, which clears the flag.
  m_bEditLastControl = TRUE;
  return control;
}

// Puts the user back at the offending control and throws, so it does not return and the remaining
// exchanges are skipped. The exception is thrown as a pointer, and whoever catches it disposes of
// it in the MFC manner.
void CDataExchange::Fail() {
  if (m_idLastControl != nullptr) {
    ::SetFocus(m_idLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_idLastControl, EM_SETSEL, 0, -1);
  }
  throw new CUserException();
}

namespace {

CString controlText(HWND control) {
  int n = ::GetWindowTextLengthW(control);
  std::u16string buffer(size_t(n) + 1, u'\0');
  // The reported length may exceed the real one, so the count actually copied sets the length of
  // the string.
  int got = ::GetWindowTextW(control, buffer.data(), n + 1);
  return CString(buffer.c_str(), got);
}

void failWith(CDataExchange* dx, LPCTSTR text) {
  // The message comes first, so the focus is placed after the box has closed.
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  dx->Fail();
}

std::u16string trimmed(const CString& text) {
  std::u16string s = text.GetString();
  size_t a = 0, b = s.size();
  while (a < b && rv::isSpace(s[a])) ++a;
  while (b > a && rv::isSpace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// A whole text as a signed integer within the type's range.
bool parseInt(const CString& text, int64_t minimum, int64_t maximum, int64_t& value) {
  std::u16string s = trimmed(text);
  if (s.empty()) return false;
  size_t i = 0;
  // One sign is allowed, but a sign alone is refused, as are empty text and anything after the
  // digits. The output is written only on success.
  bool negative = s[0] == u'-';
  if (s[0] == u'-' || s[0] == u'+') ++i;
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    v = v * 10 + (s[i] - u'0');
    // Stops long input before the 64-bit value can overflow. One above the maximum must pass here:
    // "-2147483648" has the magnitude 2147483648, one more than INT32_MAX, and becomes valid once
    // negated. The same digits without the sign fail the range check below.
    if (v > maximum + 1) return false;
  }
  v = negative ? -v : v;
  if (v < minimum || v > maximum) return false;
  value = v;
  return true;
}

bool parseDouble(const CString& text, double& value) {
  std::string s = rv::toUtf8(trimmed(text));
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // The whole text must be used up. Results out of range are refused, and so are "inf" and "nan",
  // which strtod itself accepts.
  if (end == s.c_str() || *end != 0 || errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

template <class T>
void exchangeInt(CDataExchange* dx, int id, T& value, int64_t minimum, int64_t maximum) {
  HWND control = dx->PrepareEditCtrl(id);
  if (control == nullptr) return;
  if (!dx->m_bSaveAndValidate) {
    std::string digits = std::to_string(value);
    ::SetWindowTextW(control, std::u16string(digits.begin(), digits.end()).c_str());
    return;
  }
  int64_t v = 0;
  // failWith throws, so the assignment below is reached only with a valid number and the variable
  // otherwise keeps its old value.
  if (!parseInt(controlText(control), minimum, maximum, v)) failWith(dx, u"Введите целое число.");
  value = T(v);
}

void exchangeReal(CDataExchange* dx, int id, double& value, int digits) {
  HWND control = dx->PrepareEditCtrl(id);
  if (control == nullptr) return;
  if (!dx->m_bSaveAndValidate) {
    ::SetWindowTextW(control, rv::format(u"%.*g", digits, value).c_str());
    return;
  }
  if (!parseDouble(controlText(control), value)) failWith(dx, u"Введите число.");
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) value = controlText(control);
  else ::SetWindowTextW(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeInt(dx, id, value, INT32_MIN, INT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeInt(dx, id, value, 0, UINT32_MAX); }
// Limited to 32 bits, the size of a Windows long, even where the compiler's long is wider.
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeInt(dx, id, value, INT32_MIN, INT32_MAX); }
// With 15 significant digits 0.1 is shown as 0.1, without the binary remainder that 17 digits
// would reveal.
void DDX_Text(CDataExchange* dx, int id, double& value) { exchangeReal(dx, id, value, 15); }
// Goes through a double but shows 6 digits, about what a float holds: 0.1f widens to
// 0.100000001... and still reads 0.1.
void DDX_Text(CDataExchange* dx, int id, float& value) {
  double v = value;
  exchangeReal(dx, id, v, 6);
  value = float(v);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  // The state is kept as a number because a three-state box can also report 2, undetermined.
  if (dx->m_bSaveAndValidate) value = int(::SendMessageW(control, BM_GETCHECK, 0, 0));
  else ::SendMessageW(control, BM_SETCHECK, WPARAM(value), 0);
}

// The id names the first button of a group, and the value is the index of the checked one among
// its radio buttons. With the second of three checked, it is 1. Other windows in between are
// passed over without being counted, -1 stands for none checked, and the walk ends at the next
// window with WS_GROUP or at the last sibling.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND first = dx->PrepareCtrl(id);
  if (first == nullptr) return;
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  HWND button = first;
  do {
    if ((::GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON ||
        (::GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_RADIOBUTTON) {
      if (dx->m_bSaveAndValidate) {
        if (::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
      } else {
        ::SendMessageW(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      ++index;
    }
    button = ::GetWindow(button, GW_HWNDNEXT);
  } while (button != nullptr && (::GetWindowLongPtrW(button, GWL_STYLE) & WS_GROUP) == 0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  // No selection travels as -1 in both directions.
  if (dx->m_bSaveAndValidate) index = int(::SendMessageW(control, CB_GETCURSEL, 0, 0));
  else ::SendMessageW(control, CB_SETCURSEL, WPARAM(index), 0);
}

namespace {
void exchangeComboString(CDataExchange* dx, int id, CString& value, UINT find) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    value = controlText(control);
    return;
  }
  // The search covers the list from its start. CB_FINDSTRING accepts a beginning, so "Ari" selects
  // "Arial", while the exact variant needs the full text. If nothing matches, an editable combo
  // shows the text as it is and a pure drop-down list keeps its selection.
  LRESULT i = ::SendMessageW(control, find, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (i >= 0) ::SendMessageW(control, CB_SETCURSEL, WPARAM(i), 0);
  else if ((::GetWindowLongPtrW(control, GWL_STYLE) & 3) != CBS_DROPDOWNLIST) ::SetWindowTextW(control, value);
}
}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) { exchangeComboString(dx, id, value, CB_FINDSTRING); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  exchangeComboString(dx, id, value, CB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) index = int(::SendMessageW(control, LB_GETCURSEL, 0, 0));
  else ::SendMessageW(control, LB_SETCURSEL, WPARAM(index), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx->m_bSaveAndValidate) {
    LRESULT i = ::SendMessageW(control, LB_GETCURSEL, 0, 0);
    // Cleared first, so a list without a selection yields an empty string and not the old value.
    value.Empty();
    if (i < 0) return;
    LRESULT n = ::SendMessageW(control, LB_GETTEXTLEN, WPARAM(i), 0);
    std::u16string buffer(size_t(n) + 1, u'\0');
    ::SendMessageW(control, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(buffer.data()));
    value = CString(buffer.c_str(), int(n));
    return;
  }
  // Finds the first item that begins with the text. With no match the result is -1, and setting
  // that removes the selection.
  LRESULT i = ::SendMessageW(control, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  ::SendMessageW(control, LB_SETCURSEL, WPARAM(i), 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (dx->m_pDlgWnd == nullptr) return;
  HWND item = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
  // Exchange runs again on each load and save, so a control that is already attached must not be
  // subclassed a second time.
  if (item == nullptr || control.m_hWnd == item) return;
  control.SubclassDlgItem(UINT(id), dx->m_pDlgWnd);
}

// Must directly follow the exchange of the same control, as it acts on the control last prepared.
// On loading it limits what can be typed; on saving it checks the length, counted in UTF-16 units.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int max) {
  if (!dx->m_bSaveAndValidate) {
    if (dx->m_idLastControl != nullptr) ::SendMessageW(dx->m_idLastControl, EM_LIMITTEXT, WPARAM(max), 0);
    return;
  }
  if (value.GetLength() > max) failWith(dx, rv::format(u"Введите не более %d знаков.", max).c_str());
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  // Both bounds are allowed. Loading is not checked, so a variable out of range is still shown and
  // refused only on saving.
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  failWith(dx, rv::format(u"Введите целое число от %d до %d.", minimum, maximum).c_str());
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  failWith(dx, rv::format(u"Введите целое число от %u до %u.", minimum, maximum).c_str());
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  failWith(dx, rv::format(u"Введите число от %g до %g.", minimum, maximum).c_str());
}

// ---------------------------------------------------------------------------------------------------------
// Common dialogs.

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : CCommonDialog(parent),
      m_open(openFileDialog),
      m_defaultExt(defaultExt != nullptr ? defaultExt : u""),
      m_path(fileName != nullptr ? fileName : u""),
      m_filter(filter != nullptr ? filter : u"") {
  m_ofn.Flags = flags;
}

// Shows no window: the request is recorded and the next prepared answer is taken. Without an
// answer, or with one other than IDOK, the result is IDCANCEL and the path stays as it was.
INT_PTR CFileDialog::DoModal() {
  rvMessageBoxes::recordDialog(m_open ? u"file-open" : u"file-save");
  RvDialogAnswer answer;
  if (!rvMessageBoxes::popDialogAnswer(answer) || answer.result != IDOK) return IDCANCEL;
  m_path = answer.path.c_str();
  // A name typed without extension gets the default one, as the file dialog adds it.
  if (!m_defaultExt.IsEmpty() && GetFileExt().IsEmpty() && !m_path.IsEmpty()) m_path += CString(u".") + m_defaultExt;
  return IDOK;
}

// Either slash separates folders, and the later one counts. Without any, ReverseFind gives -1 and
// Mid(0) returns the whole path.
CString CFileDialog::GetFileName() const {
  int slash = std::max(m_path.ReverseFind(u'\\'), m_path.ReverseFind(u'/'));
  return m_path.Mid(slash + 1);
}

// Looks only at the name after the last slash, so a dot in a folder name does not count.
// "a.tar.gz" gives "gz", and its title is "a.tar".
CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(u'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

// The result has no trailing slash and is empty for a bare file name.
CString CFileDialog::GetFolderPath() const {
  int slash = std::max(m_path.ReverseFind(u'\\'), m_path.ReverseFind(u'/'));
  return slash < 0 ? CString() : m_path.Left(slash);
}

CFontDialog::CFontDialog(LPLOGFONT initial, DWORD flags, CDC*, CWnd* parent) : CCommonDialog(parent) {
  // The caller's structure is copied, so the choice must be read back from the dialog. lpLogFont
  // points into this same object and is valid only as long as it lives.
  if (initial != nullptr) m_lf = *initial;
  m_cf.lStructSize = sizeof(CHOOSEFONT);
  m_cf.lpLogFont = &m_lf;
  m_cf.Flags = flags;
}

INT_PTR CFontDialog::DoModal() {
  rvMessageBoxes::recordDialog(u"font");
  RvDialogAnswer answer;
  if (!rvMessageBoxes::popDialogAnswer(answer) || answer.result != IDOK) return IDCANCEL;
  // An accepted answer starts from a cleared structure, so fields of the initial font that the
  // answer does not carry, such as underline, are not kept.
  m_lf = LOGFONT{};
  for (size_t i = 0; i < answer.faceName.size() && i < LF_FACESIZE - 1; ++i) m_lf.lfFaceName[i] = answer.faceName[i];
  m_cf.iPointSize = answer.pointSizeTenths;
  // Same conversion as in CreatePointFont: 120 tenths give (11520 + 360) / 720 = 16, stored as
  // -16.
  m_lf.lfHeight = -LONG((answer.pointSizeTenths * 96 + 360) / 720);
  m_lf.lfWeight = answer.bold ? FW_BOLD : FW_NORMAL;
  m_lf.lfItalic = answer.italic ? 1 : 0;
  m_cf.rgbColors = answer.color;
  return IDOK;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD, CWnd* parent) : CCommonDialog(parent), m_color(initial) {}

// Until an answer is accepted, the colour remains the initial one, also after a cancel.
INT_PTR CColorDialog::DoModal() {
  rvMessageBoxes::recordDialog(u"colour");
  RvDialogAnswer answer;
  if (!rvMessageBoxes::popDialogAnswer(answer) || answer.result != IDOK) return IDCANCEL;
  m_color = answer.color;
  return IDOK;
}
