// System message texts (FormatMessageA) and the local memory they are handed out in.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "winansi.h"

namespace {

// One row of the table below. The text is a literal with its closing \r\n, so its length as
// returned to callers counts those two characters as well.
struct SystemMessage {
  DWORD code;
  const char* text;
};

// The English texts of the error codes that the setup program and the installer meet, as Windows words
// them.
constexpr SystemMessage kSystemMessages[] = {
    {0, "The operation completed successfully.\r\n"},
    {1, "Incorrect function.\r\n"},
    {2, "The system cannot find the file specified.\r\n"},
    {3, "The system cannot find the path specified.\r\n"},
    {4, "The system cannot open the file.\r\n"},
    {5, "Access is denied.\r\n"},
    {6, "The handle is invalid.\r\n"},
    {8, "Not enough memory resources are available to process this command.\r\n"},
    {13, "The data is invalid.\r\n"},
    {32, "The process cannot access the file because it is being used by another process.\r\n"},
    {80, "The file exists.\r\n"},
    {87, "The parameter is incorrect.\r\n"},
    {109, "The pipe has been ended.\r\n"},
    {110, "The system cannot open the device or file specified.\r\n"},
    {112, "There is not enough space on the disk.\r\n"},
    {122, "The data area passed to a system call is too small.\r\n"},
    {123, "The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {126, "The specified module could not be found.\r\n"},
    {127, "The specified procedure could not be found.\r\n"},
    {160, "One or more arguments are not correct.\r\n"},
    {183, "Cannot create a file when that file already exists.\r\n"},
    {193, "%1 is not a valid Win32 application.\r\n"},
    {203, "The system could not find the environment option that was entered.\r\n"},
    {234, "More data is available.\r\n"},
    {259, "No more data is available.\r\n"},
    {1155, "No application is associated with the specified file for this operation.\r\n"},
    {1223, "The operation was canceled by the user.\r\n"},
    {1300, "Not all privileges or groups referenced are assigned to the caller.\r\n"},
    {1313, "A specified privilege does not exist.\r\n"},
    {1314, "A required privilege is not held by the client.\r\n"},
    {1602, "User cancelled installation.\r\n"},
    {1603, "Fatal error during installation.\r\n"},
    {1605, "This action is only valid for products that are currently installed.\r\n"},
    {1608, "Unknown property.\r\n"},
    {1618,
     "Another installation is already in progress. Complete that installation before proceeding with "
     "this install.\r\n"},
    {1619,
     "This installation package could not be opened. Verify that the package exists and that you can "
     "access it, or contact the application vendor to verify that this is a valid Windows Installer "
     "package.\r\n"},
    {1620,
     "This installation package could not be opened. Contact the application vendor to verify that "
     "this is a valid Windows Installer package.\r\n"},
    {1635,
     "This update package could not be opened. Verify that the update package exists and that you can "
     "access it, or contact the application vendor to verify that this is a valid Windows Installer "
     "update package.\r\n"},
    {1636,
     "This update package cannot be opened. Contact the application vendor to verify that this is a "
     "valid Windows Installer update package.\r\n"},
    {1638,
     "Another version of this product is already installed. Installation of this version cannot "
     "continue. To configure or remove the existing version of this product, use Add/Remove Programs "
     "on the Control Panel.\r\n"},
    {1639,
     "Invalid command line argument. Consult the Windows Installer SDK for detailed command line "
     "help.\r\n"},
    {1641,
     "The requested operation completed successfully. The system will be restarted so the changes can "
     "take effect.\r\n"},
    {1642,
     "The upgrade cannot be installed by the Windows Installer service because the program to be "
     "upgraded may be missing, or the upgrade may update a different version of the program. Verify "
     "that the program to be upgraded exists on your computer and that you have the correct "
     "upgrade.\r\n"},
    {1812, "The specified image file did not contain a resource section.\r\n"},
    {1813, "The specified resource type cannot be found in the image file.\r\n"},
    {3010,
     "The requested operation is successful. Changes will not be effective until the system is "
     "rebooted.\r\n"},
};

// The languages whose texts this Windows has: the neutral and default ids and English.
bool hasLanguage(DWORD language) {
  // PRIMARYLANGID keeps only the low ten bits, so every English sublanguage passes: 0x0409 and
  // 0x0809 both give 0x09. 0x0407 gives 0x07, is neither neutral nor English, and is refused.
  return language == 0 || language == MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT) ||
         language == MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL) || PRIMARYLANGID(language) == LANG_ENGLISH;
}

}  // namespace

// Returns the length of the text without its terminator, or 0 with the reason in the last error. A
// successful call leaves the last error as it was. The source pointer and the insert arguments are
// not used, as only system texts without inserts are served.
DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size, va_list*) {
  // Inserts are never filled in, so the caller must ask for them to be ignored; the text of code
  // 193 therefore comes back with its "%1" in place. The buffer is needed in both modes, as it
  // receives either the text or the pointer to it.
  if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 ||
      (flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE)) ||
      (flags & FORMAT_MESSAGE_IGNORE_INSERTS) == 0 || buffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The language is judged before the code, so an unknown code in an unsupported language reports
  // the language.
  if (!hasLanguage(languageId)) {
    SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
    return 0;
  }
  // Stays null when no row matches, which tells an unknown code apart from code 0, whose text is
  // in the table.
  const char* text = nullptr;
  // A plain scan of the whole table, so the rows need no order. It does not stop at a match: if a
  // code were listed twice, the later row would win.
  for (const SystemMessage& message : kSystemMessages)
    if (message.code == messageId) text = message.text;
  if (text == nullptr) {
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
  }
  const size_t length = std::strlen(text);
  // In this mode the buffer argument is really the address of a pointer, and the size is the least
  // number of bytes to allocate rather than a limit.
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    // Room for the text and its terminator, or more if the caller asked for it: code 5 has 19
    // characters, so size 0 allocates 20 bytes and size 256 allocates 256.
    auto* made = static_cast<char*>(std::malloc(std::max<size_t>(length + 1, size)));
    if (made == nullptr) {
      // The caller's pointer has not been touched at this point; it is written only once the
      // memory holds the text.
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    // The extra byte is the terminator. The memory now belongs to the caller, who gives it back
    // through LocalFree.
    std::memcpy(made, text, length + 1);
    *reinterpret_cast<LPSTR*>(buffer) = made;
    return static_cast<DWORD>(length);
  }
  // Equal is too small as well, because the terminator needs a byte: the 19 characters of code 5
  // fail with size 19 and fit with size 20. Nothing is written to the buffer on failure.
  if (size <= length) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text, length + 1);
  return static_cast<DWORD>(length);
}

// Must stay paired with the malloc in FormatMessageA. A null pointer is allowed, since free
// ignores it, and the null result is how LocalFree reports success.
HLOCAL LocalFree(HLOCAL memory) {
  std::free(memory);
  return nullptr;
}
