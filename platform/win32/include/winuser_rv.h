#pragma once
// String resources, message boxes and the other user-interface services of Windows.
// Included by windows.h.

// String tables. Each module registers its own table when it is loaded (RvStringTable below); look-ups go
// by module handle and id, and a null instance means the host program. With bufferMax 0 the buffer
// receives a pointer to the read-only text and the result is its length. Otherwise the text is copied
// (cut to bufferMax-1 units) and terminated; 0 means not found (ERROR_RESOURCE_NAME_NOT_FOUND).
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);
#define LoadString LoadStringW

struct RvStringResource {
  UINT id;
  const char16_t* text;
};
// Adds (or replaces) strings of a module's table; the texts are copied.
void rvRegisterStrings(HINSTANCE module, const RvStringResource* strings, size_t count);
// Drops a module's whole table, as when the module is unloaded.
void rvUnregisterStrings(HINSTANCE module);

// Registers a module's string table while the module is loaded. Define one at namespace scope in the
// module: `static RvStringTable strings(kStrings);` - the owning module is found from the table's address.
class RvStringTable {
public:
  template <size_t N>
  explicit RvStringTable(const RvStringResource (&strings)[N]) : RvStringTable(strings, N) {}
  RvStringTable(const RvStringResource* strings, size_t count);
  ~RvStringTable();
  RvStringTable(const RvStringTable&) = delete;
  RvStringTable& operator=(const RvStringTable&) = delete;
  HINSTANCE module() const { return m_module; }

private:
  HINSTANCE m_module;
};

// Message boxes.
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_CANCELTRYCONTINUE 0x00000006L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_USERICON 0x00000080L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_DEFBUTTON4 0x00000300L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_HELP 0x00004000L
#define MB_NOFOCUS 0x00008000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_DEFAULT_DESKTOP_ONLY 0x00020000L
#define MB_TOPMOST 0x00040000L
#define MB_RIGHT 0x00080000L
#define MB_RTLREADING 0x00100000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L
#define MB_MODEMASK 0x00003000L
#define MB_MISCMASK 0x0000C000L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

// Shows nothing: the answer comes from the scripted answer queue (rvMessageBoxes below), and the box is
// recorded. A null text or caption is recorded as empty (the caption as "Error", as Windows titles it).
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
#define MessageBox MessageBoxW
BOOL MessageBeep(UINT type);
