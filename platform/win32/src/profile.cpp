// Initialisation files: reading and writing values by section and key.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "rvtext.h"
#include "tchar.h"
#include "windows.h"

namespace {

enum class Encoding { kAnsi, kUtf8, kUtf16 };

constexpr unsigned char kUtf16Mark[] = {0xFF, 0xFE};
constexpr std::uintmax_t kMaxProfileBytes = 16u << 20;
constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

// A profile file as lines, with the encoding it is written back in.
struct ProfileText {
  Encoding encoding = Encoding::kUtf16;
  std::vector<std::u16string> lines;
};

bool startsWith(const std::string& bytes, const unsigned char* mark, size_t length) {
  return bytes.size() >= length &&
         std::equal(mark, mark + length, reinterpret_cast<const unsigned char*>(bytes.data()));
}

std::u16string decode(const std::string& bytes, Encoding& encoding) {
  if (startsWith(bytes, kUtf16Mark, sizeof kUtf16Mark)) {
    encoding = Encoding::kUtf16;
    std::u16string text;
    // An odd last byte cannot be a code unit and is dropped.
    for (size_t i = sizeof kUtf16Mark; i + 1 < bytes.size(); i += 2) {
      text += char16_t(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
  }
  if (startsWith(bytes, kUtf8Mark, sizeof kUtf8Mark)) {
    encoding = Encoding::kUtf8;
    return rv::fromUtf8(std::string_view(bytes).substr(sizeof kUtf8Mark));
  }
  encoding = Encoding::kAnsi;
  return rv::fromCp1251(bytes);
}

std::vector<std::u16string> splitProfileLines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') {
      line += c;
      continue;
    }
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The file's lines; nullopt when it cannot be opened (a missing file included). Only ordinary files of a
// profile's size are read: a device, a pipe or a folder named as a profile would never end or is no text.
std::optional<ProfileText> readProfile(LPCWSTR fileName) {
  const std::string path = rv::osPath(fileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxProfileBytes || ec) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ProfileText profile;
  profile.lines = splitProfileLines(decode(bytes, profile.encoding));
  return profile;
}

bool writeProfile(LPCWSTR fileName, const ProfileText& profile) {
  std::u16string text;
  for (const std::u16string& line : profile.lines) text += line + u"\r\n";
  std::string bytes;
  switch (profile.encoding) {
    case Encoding::kUtf16:
      bytes.assign(reinterpret_cast<const char*>(kUtf16Mark), sizeof kUtf16Mark);
      for (char16_t c : text) {
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
      }
      break;
    case Encoding::kUtf8:
      bytes.assign(reinterpret_cast<const char*>(kUtf8Mark), sizeof kUtf8Mark);
      bytes += rv::toUtf8(text);
      break;
    case Encoding::kAnsi: bytes = rv::toCp1251(text); break;
  }
  std::ofstream out(rv::osPath(fileName), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::u16string trimmed(std::u16string_view s) {
  size_t first = 0, last = s.size();
  while (first < last && rv::isSpace(s[first])) ++first;
  while (last > first && rv::isSpace(s[last - 1])) --last;
  return std::u16string(s.substr(first, last - first));
}

bool sameName(std::u16string_view a, std::u16string_view b) { return rv::compareNoCase(a, b) == 0; }

// The name of a "[name]" header line, nullopt for any other line.
std::optional<std::u16string> sectionName(const std::u16string& line) {
  std::u16string t = trimmed(line);
  if (t.empty() || t.front() != u'[') return std::nullopt;
  size_t close = t.find(u']');
  if (close == std::u16string::npos) return std::nullopt;
  return trimmed(std::u16string_view(t).substr(1, close - 1));
}

struct KeyLine {
  std::u16string key;
  std::u16string value;
};

// The key and value of a "key=value" line; nullopt for comments, headers and lines without '='.
std::optional<KeyLine> keyLine(const std::u16string& line) {
  std::u16string t = trimmed(line);
  if (t.empty() || t.front() == u';' || t.front() == u'[') return std::nullopt;
  size_t eq = t.find(u'=');
  if (eq == std::u16string::npos) return std::nullopt;
  return KeyLine{trimmed(std::u16string_view(t).substr(0, eq)), trimmed(std::u16string_view(t).substr(eq + 1))};
}

std::u16string unquoted(const std::u16string& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Lines [begin, end) of a section: begin is its header line, end the next header or the end.
struct SectionRange {
  size_t begin;
  size_t end;
};

std::optional<SectionRange> findSection(const ProfileText& profile, std::u16string_view name) {
  const size_t n = profile.lines.size();
  for (size_t i = 0; i < n; ++i) {
    std::optional<std::u16string> found = sectionName(profile.lines[i]);
    if (!found || !sameName(*found, name)) continue;
    size_t end = i + 1;
    while (end < n && !sectionName(profile.lines[end])) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> findKey(const ProfileText& profile, const SectionRange& section, std::u16string_view key) {
  for (size_t i = section.begin + 1; i < section.end; ++i) {
    std::optional<KeyLine> line = keyLine(profile.lines[i]);
    if (line && sameName(line->key, key)) return i;
  }
  return std::nullopt;
}

// Copies a text into the caller's buffer, cut to size-1 units; the units copied.
DWORD deliver(const std::u16string& text, LPWSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  const size_t n = std::min<size_t>(text.size(), size - 1);
  text.copy(buffer, n);
  buffer[n] = 0;
  return static_cast<DWORD>(n);
}

// Copies a list of names, each terminated, ended by a second terminator; cut to size-2 units.
DWORD deliverList(const std::vector<std::u16string>& names, LPWSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  if (size == 1) {
    buffer[0] = 0;
    return 0;
  }
  std::u16string all;
  for (const std::u16string& name : names) {
    all += name;
    all += u'\0';
  }
  const size_t n = std::min<size_t>(all.size(), size - 2);
  all.copy(buffer, n);
  buffer[n] = 0;
  buffer[n + 1] = 0;
  return static_cast<DWORD>(n);
}

std::u16string fallbackText(LPCWSTR fallback) {
  std::u16string text = fallback ? std::u16string(fallback) : std::u16string();
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

std::vector<std::u16string> sectionNames(const ProfileText& profile) {
  std::vector<std::u16string> names;
  for (const std::u16string& line : profile.lines) {
    if (std::optional<std::u16string> name = sectionName(line)) names.push_back(*name);
  }
  return names;
}

std::vector<std::u16string> keyNames(const ProfileText& profile, const SectionRange& section) {
  std::vector<std::u16string> names;
  for (size_t i = section.begin + 1; i < section.end; ++i) {
    if (std::optional<KeyLine> line = keyLine(profile.lines[i])) names.push_back(line->key);
  }
  return names;
}

// Where a new key goes: after the section's last line that is not blank.
size_t insertionPoint(const ProfileText& profile, const SectionRange& section) {
  size_t at = section.end;
  while (at > section.begin + 1 && trimmed(profile.lines[at - 1]).empty()) --at;
  return at;
}

// A name or value that would break the line structure (a line break, or '=' / ']' inside a name) cannot
// be written back as the same key: it is refused rather than written as other lines.
bool breaksLines(LPCWSTR text, const char16_t* forbidden) {
  if (text == nullptr) return false;
  for (const char16_t* p = text; *p; ++p) {
    if (*p == u'\r' || *p == u'\n') return true;
    for (const char16_t* f = forbidden; *f; ++f)
      if (*p == *f) return true;
  }
  return false;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName) {
  std::optional<ProfileText> profile = fileName ? readProfile(fileName) : std::nullopt;
  if (section == nullptr)
    return deliverList(profile ? sectionNames(*profile) : std::vector<std::u16string>(), buffer, size);
  std::optional<SectionRange> range = profile ? findSection(*profile, section) : std::nullopt;
  if (key == nullptr)
    return deliverList(range ? keyNames(*profile, *range) : std::vector<std::u16string>(), buffer, size);
  std::optional<size_t> line = range ? findKey(*profile, *range, key) : std::nullopt;
  if (!line) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return deliver(fallbackText(fallback), buffer, size);
  }
  return deliver(unquoted(keyLine(profile->lines[*line])->value), buffer, size);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  if (section == nullptr || fileName == nullptr || *fileName == 0 || breaksLines(section, u"]") ||
      breaksLines(key, u"=") || breaksLines(value, u"")) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const bool exists = GetFileAttributesW(fileName) != INVALID_FILE_ATTRIBUTES;
  std::optional<ProfileText> read = readProfile(fileName);
  if (exists && !read) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  ProfileText profile = read ? std::move(*read) : ProfileText{};
  std::optional<SectionRange> range = findSection(profile, section);
  auto& lines = profile.lines;
  if (key == nullptr) {
    if (!range) return TRUE;
    lines.erase(lines.begin() + range->begin, lines.begin() + range->end);
    return writeProfile(fileName, profile) ? TRUE : FALSE;
  }
  constexpr size_t kNoLine = size_t(-1);
  const size_t line = range ? findKey(profile, *range, key).value_or(kNoLine) : kNoLine;
  if (value == nullptr) {
    if (line == kNoLine) return TRUE;
    lines.erase(lines.begin() + line);
    return writeProfile(fileName, profile) ? TRUE : FALSE;
  }
  std::u16string text = std::u16string(key) + u"=" + value;
  if (line != kNoLine) {
    lines[line] = text;
  } else if (range) {
    lines.insert(lines.begin() + insertionPoint(profile, *range), text);
  } else {
    lines.push_back(u"[" + std::u16string(section) + u"]");
    lines.push_back(text);
  }
  if (!writeProfile(fileName, profile)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT fallback, LPCWSTR fileName) {
  if (section == nullptr || key == nullptr) return static_cast<UINT>(fallback);
  char16_t buffer[64] = {};
  GetPrivateProfileStringW(section, key, u"", buffer, 64, fileName);
  if (buffer[0] == 0) return static_cast<UINT>(fallback);
  return static_cast<UINT>(_wtoi(buffer));
}
