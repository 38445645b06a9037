// AfxMessageBox over the scripted MessageBoxW.
#include <mutex>

#include "afx.h"

namespace {
// The application's name, process-wide as MFC's application object is.
std::mutex g_nameMutex;
CString& appName() {
  // Never deleted, so the name stays usable during static destruction; callers hold g_nameMutex.
  static auto* name = new CString();
  return *name;
}
}  // namespace

LPCTSTR AfxGetAppName() {
  std::lock_guard<std::mutex> lock(g_nameMutex);
  CString& name = appName();
  if (name.IsEmpty()) {
    TCHAR path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    CString full(path, static_cast<int>(n));
    // With no backslash, ReverseFind gives -1 and Mid(0) keeps everything.
    full = full.Mid(full.ReverseFind(u'\\') + 1);
    int dot = full.ReverseFind(u'.');
    // "C:\bin\Foo.exe" yields "Foo"; a leading dot at index 0 doesn't count as an extension.
    name = dot > 0 ? full.Left(dot) : full;
  }
  return name;
}

void rvAfxSetAppName(LPCTSTR name) {
  std::lock_guard<std::mutex> lock(g_nameMutex);
  appName() = name;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return MessageBoxW(nullptr, text, AfxGetAppName(), type); }

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(promptId);
  // The CString argument selects the text overload, so both forms share one caption.
  return AfxMessageBox(text, type, helpId);
}
