// Loading the setup program's texts in the user's language.
#include "SetupTexts.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "rvtext.h"

namespace {

// The UI language of the run, fixed by the first text loaded.
std::optional<LANGID> g_resourceLanguage;

constexpr int kFirstTextBuffer = 1024;
constexpr int kTextBufferTries = 10;
constexpr UINT kStringsPerBlock = 16;

}  // namespace

HINSTANCE SetupResourceModule() { return rvModuleFromAddress(reinterpret_cast<const void*>(&LoadResString)); }

char* LoadStringForLanguage(LANGID language, UINT id, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return nullptr;
  const HINSTANCE module = SetupResourceModule();
  HRSRC block = FindResourceExA(module, RT_STRINGA, MAKEINTRESOURCEA(id / kStringsPerBlock + 1), language);
  if (block == nullptr) return LoadStringA(module, id, buffer, size) > 0 ? buffer : nullptr;
  const auto* units = static_cast<const char16_t*>(LockResource(LoadResource(module, block)));
  const size_t available = SizeofResource(module, block) / sizeof(char16_t);
  if (units == nullptr) return nullptr;
  // The block holds 16 texts, each its length followed by its units; walk to entry id % 16.
  size_t at = 0;
  for (UINT entry = 0; entry < id % kStringsPerBlock && at < available; ++entry) at += 1 + units[at];
  if (at >= available || units[at] == 0 || at + 1 + units[at] > available) return nullptr;
  const std::string text = rv::toCp1251(std::u16string_view(units + at + 1, units[at]));
  const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return buffer;
}

LANGID ResourceLanguage() {
  if (!g_resourceLanguage) g_resourceLanguage = GetUserDefaultLangID();
  return *g_resourceLanguage;
}

void ResetResourceLanguage() { g_resourceLanguage.reset(); }

std::string LoadResString(UINT id) {
  const LANGID language = ResourceLanguage();
  int size = kFirstTextBuffer;
  std::vector<char> buffer;
  for (int attempt = 0; attempt < kTextBufferTries; ++attempt, size *= 4) {
    buffer.assign(static_cast<size_t>(size), '\0');
    if (LoadStringForLanguage(language, id, buffer.data(), size) == nullptr) return {};
    // A text that fills the buffer to its last character may have been cut: try a larger one.
    if (std::strlen(buffer.data()) < static_cast<size_t>(size - 1)) break;
  }
  return buffer.data();
}

std::string FormatResString(UINT id, std::initializer_list<std::string> arguments) {
  const std::string format = LoadResString(id);
  std::string out;
  auto next = arguments.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    if (format[i + 1] == 's') {
      if (next != arguments.end()) out += *next++;
      ++i;
    } else if (format[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}
