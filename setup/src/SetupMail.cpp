// The offer to mail the log after a failed installation, through the user's mail client.
#include <cstring>
#include <string>

#include "SetupContext.h"
#include "SetupLog.h"
#include "SetupTexts.h"
#include "mapi.h"

namespace {

// MAPI32.DLL with the three entry points that must all be there; bound once and kept for the run.
struct MapiBinding {
  HMODULE module = nullptr;
  LPMAPILOGON logon = nullptr;
  LPMAPILOGOFF logoff = nullptr;
  LPMAPISENDMAIL sendMail = nullptr;
};
MapiBinding g_mapi;

bool bindMapi() {
  if (g_mapi.module != nullptr) return true;
  HMODULE module = LoadLibraryExA("MAPI32.DLL", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return false;
  MapiBinding binding;
  binding.module = module;
  binding.logon = reinterpret_cast<LPMAPILOGON>(GetProcAddress(module, "MAPILogon"));
  binding.logoff = reinterpret_cast<LPMAPILOGOFF>(GetProcAddress(module, "MAPILogoff"));
  binding.sendMail = reinterpret_cast<LPMAPISENDMAIL>(GetProcAddress(module, "MAPISendMail"));
  if (binding.logon == nullptr || binding.logoff == nullptr || binding.sendMail == nullptr) {
    FreeLibrary(module);
    return false;
  }
  g_mapi = binding;
  return true;
}

// The file name and the extension of a path, without drive and folders.
void splitFileName(const std::string& path, std::string& name, std::string& extension) {
  const size_t folder = path.find_last_of("\\/:");
  const std::string file = folder == std::string::npos ? path : path.substr(folder + 1);
  const size_t dot = file.find_last_of('.');
  name = dot == std::string::npos ? file : file.substr(0, dot);
  extension = dot == std::string::npos ? std::string() : file.substr(dot);
}

constexpr DWORD kMailWindowTitle = 260;
constexpr DWORD kMailWindowDelay = 1000;
constexpr char kMailRecipientName[] = "BootStrapper";

}  // namespace

void ReleaseMailLibrary() {
  if (g_mapi.module != nullptr) FreeLibrary(g_mapi.module);
  g_mapi = MapiBinding();
}

BOOL CALLBACK BringMailWindowToFront(HWND window, LPARAM productName) {
  const auto* name = reinterpret_cast<const std::string*>(productName);
  char title[kMailWindowTitle] = {};
  GetWindowTextA(window, title, sizeof title);
  // An empty name would match every window.
  if (name == nullptr || name->empty() || std::strstr(title, name->c_str()) == nullptr) return TRUE;
  SetForegroundWindow(window);
  return FALSE;
}

bool SendLogFile(const std::string& logPath, const std::string& address) {
  std::string name, extension;
  splitFileName(logPath, name, extension);
  std::string recipient = "SMTP:" + address;
  std::string subject = "Log file for '" + g_SetupContext.productName + " (" + g_SetupContext.productVersion + ")'";
  std::string note = "See log file '" + name + extension + "' in attachment.";
  if (!bindMapi()) {
    LogPrintf("Can't load MAPI32.DLL");
    return false;
  }
  std::string recipientName = kMailRecipientName;
  std::string attachmentPath = logPath;
  MapiRecipDesc to{};
  to.ulRecipClass = MAPI_TO;
  to.lpszName = recipientName.data();
  to.lpszAddress = recipient.data();
  MapiFileDesc attachment{};
  attachment.nPosition = static_cast<ULONG>(-1);
  attachment.lpszPathName = attachmentPath.data();
  MapiMessage message{};
  message.lpszSubject = subject.data();
  message.lpszNoteText = note.data();
  message.nRecipCount = 1;
  message.lpRecips = &to;
  message.nFileCount = 1;
  message.lpFiles = &attachment;
  LogPrintf("Send email to '%s' attachment file '%s'\r\n", recipient.c_str(), logPath.c_str());
  const ULONG result = g_mapi.sendMail(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
  if (result != SUCCESS_SUCCESS) {
    LogPrintf("MAPISendMail(%s) failure. %s", recipient.c_str(), ErrorText(result).c_str());
    return false;
  }
  return true;
}

void OfferLogMail(const std::string& logPath) {
  const std::string address = IniString(kIniMain, kIniSendErrorLogTo, "");
  if (address.empty()) {
    LogPrintf("Can't read email address from ini file.\r\n");
    return;
  }
  const std::string question = FormatResString(IDS_MAIL_QUESTION, {logPath, address});
  const std::string caption = g_SetupContext.productName + " (" + g_SetupContext.productVersion + ")";
  // Only a user who is there may decide to send the log: at the unattended levels it is only logged.
  if (ReportMessage(question, caption, MB_ICONQUESTION | MB_YESNO) != IDYES) return;
  try {
    if (SendLogFile(logPath, address)) {
      Sleep(kMailWindowDelay);
      const std::string productName = g_SetupContext.productName;
      EnumWindows(BringMailWindowToFront, reinterpret_cast<LPARAM>(&productName));
    }
  } catch (...) { LogPrintf("SendLogFile(%s) failure.", logPath.c_str()); }
}
