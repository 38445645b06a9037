// The user's language, the processor architecture and the Windows version, read from the settings a
// machine keeps in its registry, with the Linux machine's own values where the setting is missing.
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rvsystem.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

// A text value of the registry; empty when the key or value is missing or not a text.
std::u16string registryText(HKEY root, const char16_t* path, const char16_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  char16_t buffer[256] = {};
  // The size given to the query leaves out the buffer's last element, 510 of 512 bytes, so a text
  // stored without its terminator still ends at a zero of the initialised buffer.
  DWORD type = 0, size = sizeof buffer - sizeof buffer[0];
  const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
  // The size comes back in bytes and may count the terminator: "x86" stored with it is 8 bytes, so
  // 4 units. Going through c_str() cuts the text at the first zero, which leaves 3.
  return std::u16string(buffer, size / sizeof buffer[0]).c_str();
}

// A number value of the registry; false when it is missing or not a number.
bool registryNumber(HKEY root, const char16_t* path, const char16_t* name, DWORD& value) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  // The value may be written even when the result is false, by four bytes of another type, so
  // callers use it only after true.
  DWORD type = 0, size = sizeof value;
  const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS && type == REG_DWORD;
}

struct LocaleName {
  const char* name;
  LANGID id;
};
// Locale names of the environment and their Windows language ids; a name of a language alone takes the
// language's default sublanguage.
constexpr LocaleName kLocales[] = {
    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"ru_RU", 0x0419}, {"uk_UA", 0x0422}, {"be_BY", 0x0423}, {"kk_KZ", 0x043F},
    {"de_DE", 0x0407}, {"fr_FR", 0x040C}, {"it_IT", 0x0410}, {"es_ES", 0x0C0A}, {"pl_PL", 0x0415}, {"cs_CZ", 0x0405},
    {"tr_TR", 0x041F}, {"pt_BR", 0x0416}, {"pt_PT", 0x0816}, {"ja_JP", 0x0411}, {"ko_KR", 0x0412}, {"zh_CN", 0x0804},
    {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004},
};
// These ids are primary languages without a sublanguage; MAKELANGID adds it.
constexpr LocaleName kLanguages[] = {
    {"en", LANG_ENGLISH}, {"ru", LANG_RUSSIAN}, {"uk", 0x22}, {"be", 0x23},         {"kk", 0x3F}, {"de", 0x07},
    {"fr", 0x0C},         {"it", 0x10},         {"es", 0x0A}, {"pl", 0x15},         {"cs", 0x05}, {"tr", 0x1F},
    {"pt", 0x16},         {"ja", 0x11},         {"ko", 0x12}, {"zh", LANG_CHINESE},
};
constexpr LANGID kEnglishUs = 0x0409;

// Looks for the whole locale first, then for its language alone. "de_AT.UTF-8" becomes "de_AT",
// which kLocales lacks, then "de", which gives 0x0407. An unset LANG or an unlisted name such as
// "C" gives US English.
LANGID languageOfEnvironment() {
  const char* lang = std::getenv("LANG");
  if (lang == nullptr) return kEnglishUs;
  std::string name(lang);
  name = name.substr(0, name.find_first_of(".@"));
  for (const LocaleName& locale : kLocales)
    if (name == locale.name) return locale.id;
  const std::string language = name.substr(0, name.find('_'));
  for (const LocaleName& known : kLanguages)
    if (language == known.name) return MAKELANGID(known.id, SUBLANG_DEFAULT);
  return kEnglishUs;
}

// Compares whole names without regard to case. An empty text, as a missing registry value gives,
// ends as UNKNOWN, which nativeSystemInfo takes as the sign to ask the machine itself.
WORD architectureOfName(const std::u16string& name) {
  if (rv::compareNoCase(name, u"x86") == 0) return PROCESSOR_ARCHITECTURE_INTEL;
  if (rv::compareNoCase(name, u"AMD64") == 0) return PROCESSOR_ARCHITECTURE_AMD64;
  if (rv::compareNoCase(name, u"ARM64") == 0) return PROCESSOR_ARCHITECTURE_ARM64;
  if (rv::compareNoCase(name, u"IA64") == 0) return PROCESSOR_ARCHITECTURE_IA64;
  if (rv::compareNoCase(name, u"ARM") == 0) return PROCESSOR_ARCHITECTURE_ARM;
  return PROCESSOR_ARCHITECTURE_UNKNOWN;
}

WORD machineArchitecture() {
  utsname machine{};
  if (::uname(&machine) != 0) return PROCESSOR_ARCHITECTURE_UNKNOWN;
  const std::string name = machine.machine;
  if (name == "x86_64") return PROCESSOR_ARCHITECTURE_AMD64;
  if (name == "aarch64" || name == "arm64") return PROCESSOR_ARCHITECTURE_ARM64;
  // Takes i386 to i686: any third-generation style name of four characters with "86" at its end.
  if (name.size() == 4 && name[0] == 'i' && name.substr(2) == "86") return PROCESSOR_ARCHITECTURE_INTEL;
  // Must come after the test for "arm64", which this prefix would match too; it is meant for names
  // such as "armv7l".
  if (name.rfind("arm", 0) == 0) return PROCESSOR_ARCHITECTURE_ARM;
  return PROCESSOR_ARCHITECTURE_UNKNOWN;
}

// Clears the whole structure first, so the fields not set here read as zero or null. One processor
// is reported, and the mask has just its bit set.
void fillSystemInfo(LPSYSTEM_INFO info, WORD architecture) {
  std::memset(info, 0, sizeof *info);
  info->wProcessorArchitecture = architecture;
  info->dwPageSize = 4096;
  info->dwAllocationGranularity = 65536;
  info->dwNumberOfProcessors = 1;
  info->dwActiveProcessorMask = 1;
}

constexpr const char16_t* kEnvironmentKey = u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char16_t* kVersionKey = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

}  // namespace

// The registry's setting wins over the real processor, so a machine can be described as another
// one. The result can still be UNKNOWN when neither source gives a listed name.
void rvSystem::nativeSystemInfo(LPSYSTEM_INFO info) {
  if (info == nullptr) return;
  WORD architecture = architectureOfName(registryText(HKEY_LOCAL_MACHINE, kEnvironmentKey, u"PROCESSOR_ARCHITECTURE"));
  if (architecture == PROCESSOR_ARCHITECTURE_UNKNOWN) architecture = machineArchitecture();
  fillSystemInfo(info, architecture);
}

// The setup program counts as a 32-bit x86 program, so this call answers Intel whatever the
// machine is; nativeSystemInfo gives the machine's own architecture.
void GetSystemInfo(LPSYSTEM_INFO info) {
  if (info != nullptr) fillSystemInfo(info, PROCESSOR_ARCHITECTURE_INTEL);
}

LANGID GetUserDefaultLangID() {
  const std::u16string locale = registryText(HKEY_CURRENT_USER, u"Control Panel\\International", u"Locale");
  if (!locale.empty()) {
    const std::string digits = rv::toUtf8(locale);
    char* end = nullptr;
    const unsigned long id = std::strtoul(digits.c_str(), &end, 16);
    // Accepts the text only when all of it is a hexadecimal number with a nonzero low word;
    // otherwise the environment decides. "00000419" gives 0x0419, and "00010407" gives 0x0407
    // because the high word is dropped.
    if (end != digits.c_str() && *end == 0 && LOWORD(id) != 0) return LOWORD(id);
  }
  return languageOfEnvironment();
}

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
  // The size must match exactly, so a caller that passes the longer OSVERSIONINFOEXA is refused as
  // well.
  if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD major = 10, minor = 0;
  DWORD number = 0;
  // The numeric values come first because Windows 10 and later keep the text CurrentVersion at
  // "6.3". The text is read only when the major number is missing, and 10.0 stands when neither
  // can be read.
  if (registryNumber(HKEY_LOCAL_MACHINE, kVersionKey, u"CurrentMajorVersionNumber", number)) {
    major = number;
    minor = registryNumber(HKEY_LOCAL_MACHINE, kVersionKey, u"CurrentMinorVersionNumber", number) ? number : 0;
  } else {
    const std::string version = rv::toUtf8(registryText(HKEY_LOCAL_MACHINE, kVersionKey, u"CurrentVersion"));
    unsigned readMajor = 0, readMinor = 0;
    // Both numbers must be present: "6.1" gives 6 and 1, while "6" alone leaves the defaults.
    if (std::sscanf(version.c_str(), "%u.%u", &readMajor, &readMinor) == 2) {
      major = readMajor;
      minor = readMinor;
    }
  }
  const std::string build = rv::toUtf8(registryText(HKEY_LOCAL_MACHINE, kVersionKey, u"CurrentBuildNumber"));
  // The default build is for a missing or empty text only; a text that doesn't start with a number
  // gives 0.
  const DWORD buildNumber = build.empty() ? 19045 : static_cast<DWORD>(std::strtoul(build.c_str(), nullptr, 10));
  // Kept aside because the memset below also clears the size the caller filled in.
  const DWORD size = info->dwOSVersionInfoSize;
  std::memset(info, 0, sizeof *info);
  info->dwOSVersionInfoSize = size;
  info->dwMajorVersion = major;
  info->dwMinorVersion = minor;
  info->dwBuildNumber = buildNumber;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  return TRUE;
}
