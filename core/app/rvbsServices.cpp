// The core module's exported base services.
#include "rvbsServices.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "RvBsBaseApp.h"
#include "RvBsCmd.h"
#include "RvBsDocuments.h"
#include "aced.h"
#include "acutads.h"
#include "adscodes.h"
#include "afxcoll.h"
#include "afxres.h"
#include "afxwin_rv.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "getol.h"
#include "rxdlinkr.h"
#include "shellapi.h"
#include "tchar.h"

namespace {

constexpr const ACHAR* kManufacturer = u"Tavrix";
constexpr const ACHAR* kProductName = u"Vestrel 2024";
constexpr const ACHAR* kProductNameShort = u"Vestrel";
constexpr const ACHAR* kProductRelease = u"24.0";
constexpr const ACHAR* kHelpViewer = u"ebk.exe";
constexpr const ACHAR* kShowHelpValue = u"ShowHelp";
// Extended-data text: the group code of the command name in the record.
constexpr int kCommandNameGroup = 1000;
// Plain text, where the host refuses the extended-data code in a record.
constexpr int kCommandNameFallbackGroup = 1;

// Number of open modal states; never below 0. Main thread only.
int gModalCount = 0;
// Frames that follow the modal state, in registration order; not owned.
CPtrList& registeredFrames() {
  // Built on first use, so a frame registered from another file's static initialiser already finds
  // a list.
  static CPtrList frames;
  return frames;
}
constexpr UINT kProductIconId = 3000;

// The host's version text, from its application services.
const ACHAR* hostVersionText() { return acdbHostApplicationServices()->versionString(); }

// Opens "VESTREL"/"Command" of the drawing, the dictionaries for read and the record in `mode`.
AcDbXrecord* openCommandRecord(AcDbDatabase* db, AcDb::OpenMode mode) {
  AcDbDictionary* named = nullptr;
  if (db == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbObject* entry = nullptr;
  Acad::ErrorStatus es = named->getAt(RVBS_PRODUCT_DICTIONARY, entry, AcDb::kForRead);
  // The entry was opened in its own right, so the outer dictionary can be closed before the entry
  // is used.
  named->close();
  if (es != Acad::eOk) return nullptr;
  AcDbDictionary* product = AcDbDictionary::cast(entry);
  AcDbObject* recordObject = nullptr;
  if (product != nullptr) product->getAt(RVBS_COMMAND_RECORD, recordObject, mode);
  entry->close();
  AcDbXrecord* record = AcDbXrecord::cast(recordObject);
  // An object of another class is closed here, because the caller gets null and could not close
  // it. A record that is returned stays open, and closing it is the caller's duty.
  if (record == nullptr && recordObject != nullptr) recordObject->close();
  return record;
}

bool isTextCode(int code) { return code == kCommandNameGroup || code == kCommandNameFallbackGroup; }

using ProjectFolderFunction = CString (*)();

// Gives an empty string when there is no linker or the export is not found. The cast is unchecked,
// so a named export must take no arguments and return a CString by value.
CString callProjectExport(const char* name) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  if (linker == nullptr) return CString();
  void* address = linker->getSymbolAddress(rvbsProjectModuleName(), name);
  return address != nullptr ? reinterpret_cast<ProjectFolderFunction>(address)() : CString();
}

// One argument of a command line: quoted (with its quotes escaped) when it holds blanks or quotes.
CString asOneArgument(const CString& text) {
  // Empty text is quoted too, as "", or the argument would vanish from the command line.
  if (text.FindOneOf(u" \t\"") < 0 && !text.IsEmpty()) return text;
  CString quoted = u"\"";
  int backslashes = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    ACHAR c = text[i];
    if (c == u'\\') {
      ++backslashes;
    } else if (c == u'"') {
      // The backslashes before this quote are already written once. Adding as many again plus one
      // makes them literal and escapes the quote: one backslash and a quote come out as three
      // backslashes and a quote.
      for (int k = 0; k < backslashes + 1; ++k) quoted += u'\\';
      backslashes = 0;
    } else {
      backslashes = 0;
    }
    quoted += c;
  }
  for (int k = 0; k < backslashes; ++k) quoted += u'\\';
  quoted += u'"';
  return quoted;
}

CString loadCoreString(UINT id) {
  // MFC loads strings from the current resource module, so this one is made current for the call.
  // The previous handle has to be put back, or the caller's later resource lookups would go to the
  // wrong module.
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(rvbsGetInstance());
  CString text;
  text.LoadString(id);
  AfxSetResourceHandle(previous);
  return text;
}

}  // namespace

CString rvbsGetAppPath() {
  RvBsBaseApp* app = rvbsGetBaseApp();
  return app != nullptr ? app->GetPathFolder() : CString();
}

CString rvbsGetManufacturerName() { return kManufacturer; }
CString rvbsGetProductName() { return kProductName; }
CString rvbsGetProductNameShort() { return kProductNameShort; }

// Built from the short name and the release, not the full product name. The result ends in a
// backslash, so a subkey can be appended directly.
CString rvbsRegistryProductKey() {
  CString key;
  key.Format(u"Software\\%s\\%s\\%s\\", kManufacturer, kProductNameShort, kProductRelease);
  return key;
}

// Only the first four characters count: "18.1s" is cut to "18.1" and gives 11. Null and any prefix
// outside the table, such as "24.0", give 100.
int rvbsPlatformVersionOf(const ACHAR* version) {
  struct Generation {
    const ACHAR* prefix;
    int number;
  };
  static const Generation kGenerations[] = {{u"18.0", 10}, {u"18.1", 11}, {u"18.2", 12}};
  if (version == nullptr) return 100;
  CString head = CString(version).Left(4);
  for (const Generation& g : kGenerations) {
    if (head.CompareNoCase(g.prefix) == 0) return g.number;
  }
  return 100;
}

int rvbsPlatformVersion() { return rvbsPlatformVersionOf(hostVersionText()); }

CString rvbsGetLinetypesFileName() { return u"acadiso.lin"; }
CString rvbsGetHatchesFileName() { return u"acadiso.pat"; }

CString rvbsProjectModuleName() { return CString(u"RvProject") + RVBS_MODULE_SUFFIX + u".arx"; }
CString rvbsProjectHelpFolder() { return callProjectExport("rvprGetProductHelpFolder"); }
CString rvbsProjectProductFolder() { return callProjectExport("rvprGetProductFolder"); }

CString rvbsGetDefaultPathHatchPattern() { return rvbsProjectProductFolder(); }

// Three forms of topic are told apart. "guide.chm::/page one.html" becomes guide.ebk "page
// one.html"; a topic with .chm but no page marker is passed whole as one argument; anything else,
// such as "layers", opens the product's own book at index.html?layers.
CString rvbsHelpParameters(const CString& topic) {
  static const ACHAR kBookPage[] = u".chm::/";
  int at = topic.Find(kBookPage);
  if (at >= 0) {
    // The array size counts the terminating zero, so 1 is taken off: the marker has 7 characters
    // and the page starts right after them.
    CString page = topic.Mid(at + static_cast<int>(std::size(kBookPage)) - 1);
    return topic.Left(at) + u".ebk " + asOneArgument(page);
  }
  if (topic.Find(u".chm") >= 0) return asOneArgument(topic);
  return CString(kProductNameShort) + u".ebk " + asOneArgument(CString(u"index.html?") + topic);
}

void rvbsHelp(HWND parent, const ACHAR* topic, ...) {
  // The viewer is taken from the product's help folder only; a bare name would run whatever program of
  // that name the search path finds first.
  CString folder = rvbsProjectHelpFolder();
  if (folder.IsEmpty()) {
    acutPrintf(u"\nСправка недоступна: модуль проекта не загружен.\n");
    return;
  }
  // Folder and file name are joined as they are, so the folder must end with a separator.
  CString program = folder + kHelpViewer;
  CString parameters = rvbsHelpParameters(topic != nullptr ? CString(topic) : CString());
  ShellExecuteW(parent, u"open", program, parameters, folder, SW_SHOW);
}

// Opens the help only if the current user's ShowHelp value is the text "1"; a missing key, a
// missing value or another type means no help.
void RvBsCmd::ShowHelpTheme(const CString& topic) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, rvbsRegistryProductKey(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  DWORD type = 0;
  DWORD size = 0;
  // This first query fetches only the type and the size in bytes; the second one fills a buffer of
  // that size.
  if (RegQueryValueExW(key, kShowHelpValue, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    RegCloseKey(key);
    return;
  }
  // The extra character keeps the text terminated even if the value was stored without its zero,
  // and covers an odd byte count: 3 bytes give 3 / 2 + 1 = 2 characters, which is 4 bytes.
  std::u16string buffer(size / sizeof(ACHAR) + 1, u'\0');
  if (type == REG_SZ &&
      RegQueryValueExW(key, kShowHelpValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
          ERROR_SUCCESS &&
      _wtoi(buffer.c_str()) == 1) {
    CWnd* frame = acedGetAcadFrame();
    rvbsHelp(frame != nullptr ? frame->GetSafeHwnd() : nullptr, topic);
    // Hands the keyboard focus back to the main frame after the viewer is started.
    if (frame != nullptr) frame->SetFocus();
  }
  RegCloseKey(key);
}

void rvbsRegisterFrameWnd(CFrameWnd* frame) {
  // A frame listed twice would get two calls on each modal change, so a repeated registration is
  // dropped.
  if (frame == nullptr || registeredFrames().Find(frame) != nullptr) return;
  registeredFrames().AddTail(frame);
}

// The list holds bare pointers that the modal functions dereference, so a frame has to be removed
// before it is destroyed.
void rvbsUnregisterFrameWnd(CFrameWnd* frame) {
  if (frame == nullptr) return;
  if (POSITION pos = registeredFrames().Find(frame)) registeredFrames().RemoveAt(pos);
}

// Calls nest: for begin, begin, end, end the count runs 1, 2, 1, 0, and the frames are told only
// at the first begin and the last end.
void rvbsBeginModalState() {
  if (gModalCount == 0) {
    for (POSITION pos = registeredFrames().GetHeadPosition(); pos != nullptr;)
      static_cast<CFrameWnd*>(registeredFrames().GetNext(pos))->BeginModalState();
  }
  ++gModalCount;
}

void rvbsEndModalState() {
  // An end without a begin is ignored: the count never goes below 0, so a later begin still disables.
  if (gModalCount == 0) return;
  if (--gModalCount == 0) {
    for (POSITION pos = registeredFrames().GetHeadPosition(); pos != nullptr;)
      static_cast<CFrameWnd*>(registeredFrames().GetNext(pos))->EndModalState();
  }
}

// The registered frames are in the modal state for as long as the box is open. Null text is shown
// as an empty message.
int rvbsMessageBox(const ACHAR* text, UINT type) {
  rvbsBeginModalState();
  int answer = MessageBoxW(GetActiveWindow(), text != nullptr ? text : u"", kProductNameShort, type);
  rvbsEndModalState();
  return answer;
}

// LoadIconW returns a shared icon, so callers must not destroy it.
HICON rvbsGetProductIcon() { return LoadIconW(rvbsGetInstance(), MAKEINTRESOURCEW(kProductIconId)); }

// With a widest text of 80, a character of 8, an edge of 2 and a scroll bar of 17, the list gets
// 80 + 8 + 2 * 2 + 17 = 109, plus the image width if the combo box has images. An item whose text
// cannot be read is skipped.
void rvbsSetMaxDroppedWidth(CComboBox* combo) {
  if (combo == nullptr) return;
  int widest = 0;
  CString item;
  for (int i = 0; i < combo->GetCount(); ++i) {
    if (combo->GetLBText(i, item) == CB_ERR) continue;
    widest = std::max(widest, CWnd::rvTextWidth(item) + CWnd::rvCharWidth);
  }
  widest += 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
  if (auto* extended = dynamic_cast<CComboBoxEx*>(combo); extended != nullptr && extended->rvImageCount() > 0)
    widest += extended->rvImageWidth();
  combo->SetDroppedWidth(UINT(widest));
}

// Does nothing when the main window is absent or is not a CFrameWnd.
void rvbsShowPaletteSet(CControlBar* bar, BOOL show, BOOL delay) {
  if (bar == nullptr) return;
  if (auto* frame = dynamic_cast<CFrameWnd*>(acedGetAcadFrame())) frame->ShowControlBar(bar, show, delay);
}

void rvbsFloatPaletteSet(CControlBar* bar, CPoint point, DWORD style) {
  if (bar == nullptr) return;
  if (auto* frame = dynamic_cast<CFrameWnd*>(acedGetAcadFrame())) frame->FloatControlBar(bar, point, style);
}

BOOL rvbsRedrawDwgWindow() {
  CView* view = acedGetAcadDwgView();
  if (view == nullptr) return FALSE;
  // RDW_UPDATENOW makes the view repaint before the call returns instead of at the next paint
  // message.
  return view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int rvbsModalStateCount() { return gModalCount; }

// A difference exactly equal to the tolerance still counts as equal; a NaN on either side gives
// false.
bool isEqual(double a, double b, const AcGeTol& tol) { return std::fabs(a - b) <= tol.equalPoint(); }

void rvbsEmptyException() {}

// Membership of the calling thread's token in the built-in Administrators group; false when the group's
// SID cannot be built.
bool rvbsIsUserAdmin() {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                &administrators))
    return false;
  // Starts as FALSE because the result of the check is not looked at: if the call fails, the
  // answer stays no.
  BOOL member = FALSE;
  CheckTokenMembership(nullptr, administrators, &member);
  FreeSid(administrators);
  return member != FALSE;
}

AcRxClass* rvbsGetClass(const AcDbObjectId& id) { return id.isNull() ? nullptr : id.objectClass(); }

// The project-open command is not recorded, so the name stored before it stays. The record must
// already exist in the drawing; without it nothing is written.
void rvbsWriteCommandRecord(AcDbDatabase* db, const CString& name) {
  if (name.CompareNoCase(RVBS_PROJECT_OPEN_COMMAND) == 0) return;
  AcDbXrecord* record = openCommandRecord(db, AcDb::kForWrite);
  if (record == nullptr) return;
  // The closing 0 ends the argument list and must stay last.
  resbuf* data = acutBuildList(kCommandNameGroup, name.GetString(), 0);
  if (data != nullptr && record->setFromRbChain(*data) == Acad::eInvalidResBuf) {
    // A host whose records refuse extended-data codes keeps the name as a plain text item; readers take
    // the first item's text whatever its code.
    data->restype = kCommandNameFallbackGroup;
    // Only eInvalidResBuf leads to this second attempt, with the same chain and just the code
    // changed.
    record->setFromRbChain(*data);
  }
  acutRelRb(data);
  record->close();
}

void rvbsSetCurrentCommand(const CString& name) {
  rvbsWriteCommandRecord(acdbHostApplicationServices()->workingDatabase(), name);
}

// Gives two separate results: the recorded name in `name`, which keeps its old value if the first
// item is not text, and the direction of the running command, -1 for undo, 1 for redo and 0
// otherwise. Without a record it returns 0 before looking at the running command.
int rvbsGetCurrentCommand(CString& name) {
  AcDbXrecord* record = openCommandRecord(acdbHostApplicationServices()->workingDatabase(), AcDb::kForRead);
  if (record == nullptr) return 0;
  resbuf* data = nullptr;
  if (record->rbChain(&data) == Acad::eOk && data != nullptr && isTextCode(data->restype) &&
      data->resval.rstring != nullptr) {
    name = data->resval.rstring;
  }
  // rbChain hands over a chain that the caller must free, so the name is copied out first.
  acutRelRb(data);
  record->close();

  const ACHAR* running = nullptr;
  if (acedGetCommandForDocument(rvbsCurrentDocument(), running) != Acad::eOk || running == nullptr) return 0;
  static const ACHAR* const kUndo[] = {u"UNDO", u"U", u"EDITUNDO"};
  static const ACHAR* const kRedo[] = {u"MREDO", u"EDITREDO"};
  for (const ACHAR* c : kUndo) {
    if (lstrcmpiW(running, c) == 0) return -1;
  }
  for (const ACHAR* c : kRedo) {
    if (lstrcmpiW(running, c) == 0) return 1;
  }
  return 0;
}

CString rvbsLoadString(UINT id) { return loadCoreString(id); }

// The arguments must match the placeholders of the loaded string in number, order and type; the
// compiler cannot check them, since the format is known only at run time.
CString rvbsFormatString(UINT id, ...) {
  CString format = loadCoreString(id);
  CString text;
  va_list args;
  va_start(args, id);
  text.FormatV(format, args);
  va_end(args);
  return text;
}
