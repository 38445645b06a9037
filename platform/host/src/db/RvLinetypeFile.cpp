// Line type files: definitions read from their text, and loading them into a drawing.
#include "rvlinetype.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "acedads.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvfile.h"
#include "rvtext.h"

namespace rvlinetype_file {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

// A finite number filling the whole element, or false.
bool number(std::string_view element, double& value) {
  const std::string text(trimmed(element));
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && errno == 0 && std::isfinite(value);
}

// The dashes of a pattern line "A,d1,d2,..."; false when an element is no number or there are too many.
bool pattern(std::string_view line, std::vector<double>& dashes) {
  line = trimmed(line);
  if (line.size() < 2 || (line[0] != 'A' && line[0] != 'a') || line[1] != ',') return false;
  line.remove_prefix(2);
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    const char c = i < line.size() ? line[i] : ',';
    if (c == '[') ++depth;
    if (c == ']' && depth > 0) --depth;
    if (c != ',' || depth > 0) continue;
    std::string_view element = trimmed(line.substr(start, i - start));
    start = i + 1;
    if (element.empty() || element.front() == '[') continue;
    double value = 0;
    if (!number(element, value) || dashes.size() >= kRvLinetypeMaxDashes) return false;
    dashes.push_back(value);
  }
  return depth == 0;
}

}  // namespace rvlinetype_file

std::vector<RvLinetypeDefinition> rvReadLinetypeFile(std::string_view bytes) {
  using namespace rvlinetype_file;
  std::vector<RvLinetypeDefinition> out;
  const std::vector<std::string_view> all = lines(bytes);
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string_view header = trimmed(all[i]);
    if (header.empty() || header.front() != '*') continue;
    const size_t comma = header.find(',');
    const std::string_view name = trimmed(header.substr(1, comma == std::string_view::npos ? header.npos : comma - 1));
    const std::string_view description =
        comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
    if (name.empty() || i + 1 >= all.size()) continue;
    RvLinetypeDefinition definition{rv::fromCp1251(name), rv::fromCp1251(trimmed(description)), {}};
    if (!pattern(all[i + 1], definition.dashes)) continue;
    ++i;
    out.push_back(std::move(definition));
  }
  return out;
}

namespace rvlinetype_file {

bool sameName(const std::u16string& a, const ACHAR* b) {
  const std::u16string other(b);
  if (a.size() != other.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (rv::toUpper(a[i]) != rv::toUpper(other[i])) return false;
  }
  return true;
}

Acad::ErrorStatus addDefinition(AcDbLinetypeTable* table, const RvLinetypeDefinition& definition) {
  if (table->has(definition.name.c_str())) return Acad::eDuplicateRecordName;
  auto* record = new AcDbLinetypeTableRecord();
  record->setName(definition.name.c_str());
  record->setComments(definition.description.c_str());
  record->setNumDashes(int(definition.dashes.size()));
  double length = 0;
  for (size_t k = 0; k < definition.dashes.size(); ++k) {
    record->setDashLengthAt(int(k), definition.dashes[k]);
    length += std::fabs(definition.dashes[k]);
  }
  record->setPatternLength(length);
  AcDbObjectId id;
  const Acad::ErrorStatus es = table->add(id, record);
  if (es != Acad::eOk) {
    delete record;
    return es;
  }
  record->close();
  return Acad::eOk;
}

}  // namespace rvlinetype_file

Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const ACHAR* ltName, const ACHAR* fileName) {
  using namespace rvlinetype_file;
  if (ltName == nullptr || fileName == nullptr) return Acad::eInvalidInput;
  ACHAR found[260] = {};
  if (acedFindFile(fileName, found, 260) != RTNORM) return Acad::eFileNotFound;
  std::string bytes;
  if (!rv::readWholeFile(rv::osPath(found), bytes)) return Acad::eFileNotFound;
  const bool all = std::u16string(ltName) == u"*";
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus result = Acad::eKeyNotFound;
  for (const RvLinetypeDefinition& definition : rvReadLinetypeFile(bytes)) {
    if (!all && !sameName(definition.name, ltName)) continue;
    if (table == nullptr && getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return Acad::eNoDatabase;
    result = addDefinition(table, definition);
    if (!all) break;
  }
  if (table != nullptr) table->close();
  return result;
}
