#pragma once
// The setup program's log, the messages that pair a log line with a message box, error texts, and the
// mailing of the log after a failed installation.
//
// The log is UTF-16LE text; the first write creates the file with the byte-order mark FF FE. Each entry is
// appended with the file opened for it alone, so that the installer can append to the same file between
// entries. A stamped entry begins with "Setup.exe [yyyy.mm.dd hh:mm:ss]: " in local time. Log lines are
// English; texts shown to the user are logged in the UI language.
#include <string>
#include <utility>

#include "winansi.h"

// Appends one entry (text in the ANSI code page); false, with nothing written, when the file cannot be
// opened.
bool WriteLogText(const std::string& path, const std::string& text, bool stamped);

// A log file named for LogPrintf; explicit, so that a text is never taken for a path.
struct SetupLogFile {
  explicit SetupLogFile(std::string logPath) : path(std::move(logPath)) {}
  std::string path;
};

// A printf format appended stamped, whole whatever its length, to the given log or to the context's log.
void LogPrintf(const SetupLogFile& file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs the text followed by "\r\n"; then, at the full UI level only, shows a message box without owner
// and returns the user's answer. At every other level nothing is shown and the answer is IDOK.
int ReportMessage(const std::string& text, const std::string& caption, UINT style);

// The system's text of a Windows error code without its line end, or "Unknown error 0x%08X".
std::string SystemErrorText(DWORD code);
// "Error(%d)'%s'." with the code and its system text.
std::string ErrorText(DWORD code);

// The default log: "<temp folder><product> Setup (yyyy.mm.dd hh.mm).log" in local time. Characters that
// no file name may hold (\ / : * ? " < > | and control characters) become "_" in the product's name, so
// that a name from the package cannot lead the log out of the temporary folder.
std::string DefaultLogPath(const std::string& productName);

// After a failed installation: asks, at the full UI level, whether the log goes to SendErrorLogTo in
// Main (at other levels the question is only logged and the answer is no), and hands it to the mail
// client on Yes.
void OfferLogMail(const std::string& logPath);
// Hands the log to the mail client through Simple MAPI (MAPI32.DLL, bound once and kept); true when the
// mail call succeeded.
bool SendLogFile(const std::string& logPath, const std::string& address);
// Window enumeration after sending: brings the first top-level window whose title contains the product
// name (lParam: a const std::string*) to the foreground.
BOOL CALLBACK BringMailWindowToFront(HWND window, LPARAM productName);
// Frees the bound MAPI32.DLL, as at the end of a run.
void ReleaseMailLibrary();
