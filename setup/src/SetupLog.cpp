// The log writer, the message report and the error texts.
#include "SetupLog.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "SetupContext.h"
#include "SetupTexts.h"

namespace {

constexpr unsigned char kLogByteOrderMark[] = {0xFF, 0xFE};

std::string formatLogV(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string formatLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatLogV(format, args);
  va_end(args);
  return text;
}

std::string logStampPrefix() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "Setup.exe [%04d.%02d.%02d %02d:%02d:%02d]: ", t.wYear, t.wMonth, t.wDay,
                t.wHour, t.wMinute, t.wSecond);
  return prefix;
}

}  // namespace

bool WriteLogText(const std::string& path, const std::string& text, bool stamped) {
  HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::string entry = stamped ? logStampPrefix() + text : text;
  std::vector<char16_t> wide(entry.size() + 1);
  const int units = entry.empty() ? 0
                                  : MultiByteToWideChar(CP_THREAD_ACP, 0, entry.data(), static_cast<int>(entry.size()),
                                                        wide.data(), static_cast<int>(wide.size()));
  std::string bytes;
  if (GetFileSize(file, nullptr) == 0) bytes.assign(std::begin(kLogByteOrderMark), std::end(kLogByteOrderMark));
  for (int i = 0; i < units; ++i) {
    bytes += static_cast<char>(wide[i] & 0xFF);
    bytes += static_cast<char>(wide[i] >> 8);
  }
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return true;
}

void LogPrintf(const SetupLogFile& file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = formatLogV(format, args);
  va_end(args);
  WriteLogText(file.path, text, true);
}

void LogPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = formatLogV(format, args);
  va_end(args);
  WriteLogText(g_SetupContext.logPath, text, true);
}

int ReportMessage(const std::string& text, const std::string& caption, UINT style) {
  WriteLogText(g_SetupContext.logPath, text + "\r\n", true);
  if (g_SetupContext.uiLevel != kUILevelFull) return IDOK;
  return MessageBoxA(nullptr, text.c_str(), caption.c_str(), style);
}

std::string SystemErrorText(DWORD code) {
  char* message = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&message), 0, nullptr);
  if (length == 0 || message == nullptr) {
    char unknown[32];
    std::snprintf(unknown, sizeof unknown, "Unknown error 0x%08X", code);
    return unknown;
  }
  std::string text(message, length);
  LocalFree(message);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

std::string ErrorText(DWORD code) {
  const std::string system = SystemErrorText(code);
  return formatLog("Error(%d)'%s'.", static_cast<int>(code), system.c_str());
}

std::string DefaultLogPath(const std::string& productName) {
  char temp[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathA(sizeof temp, temp);
  std::string name = productName;
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  SYSTEMTIME t{};
  GetLocalTime(&t);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, " Setup (%04d.%02d.%02d %02d.%02d).log", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute);
  return std::string(temp, length > 0 && length <= MAX_PATH ? length : 0) + name + stamp;
}
