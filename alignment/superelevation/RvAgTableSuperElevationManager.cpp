// The superelevation design tables of one folder: listing, names, files and backups.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "RvAgTableSuperElevation.h"
#include "rvtext.h"

namespace {

// Keeps a list of design tables in memory, fills it from the XML files of a folder, and writes,
// renames or deletes the file of a single table on request. A table's file path is derived from
// its name, so name checks and file operations depend on each other. The list owns its tables and
// hands out plain pointers, which are valid until the table leaves the list. Backups are separate
// copies in memory and leave the files alone.
constexpr const char16_t* kTableFileExtension = u".xml";
// One below the largest int, so the last ++counter in getNextName gives 2147483647 and ends the
// loop without overflow.
constexpr int kLastNameCounter = 2147483646;

bool sameTableName(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

std::filesystem::path tableOsPath(const CString& path) { return std::filesystem::path(rv::osPath(path.str())); }

// Whether a file name ends with the table extension, in any letter case as the host's file search does.
bool isTableFileName(const std::u16string& name) {
  const std::u16string_view extension(kTableFileExtension);
  // Without this check the subtraction below would wrap around for a name shorter than the
  // extension, such as "a".
  if (name.size() < extension.size()) return false;
  return rv::compareNoCase(std::u16string_view(name).substr(name.size() - extension.size()), extension) == 0;
}

std::unique_ptr<RvAgTableSuperElevation> copyOfTable(const RvAgTableSuperElevation& table) {
  return std::make_unique<RvAgTableSuperElevation>(table);
}

}  // namespace

void RvAgTableSuperElevationManager::getTableNames(CStringArray& names) const {
  for (const auto& table : mTables) names.Add(table->name());
}

int RvAgTableSuperElevationManager::isNameExist(const CString& name) const { return getTableIndex(name) >= 0 ? 1 : 0; }

CString RvAgTableSuperElevationManager::getNextName(const CString& base) const {
  CString candidate = base;
  // With "A" and "A (1)" in the list, base "A" becomes "A (1)", then "A (2)", which is free and is
  // returned. A free base comes back unchanged. Names are compared with the list, not with the
  // files on disk.
  for (int counter = 1; isNameExist(candidate) != 0 && counter <= kLastNameCounter; ++counter)
    candidate.Format(u"%s (%d)", base, counter);
  return candidate;
}

RvAgTableSuperElevation* RvAgTableSuperElevationManager::getTable(const CString& name) const {
  const int index = getTableIndex(name);
  return index >= 0 ? mTables[size_t(index)].get() : nullptr;
}

RvAgTableSuperElevation* RvAgTableSuperElevationManager::getTable(int index) const {
  if (index < 0 || index >= getTableCount()) return nullptr;
  return mTables[size_t(index)].get();
}

int RvAgTableSuperElevationManager::getTableIndex(const CString& name) const {
  for (size_t i = 0; i < mTables.size(); ++i) {
    if (sameTableName(mTables[i]->name(), name)) return static_cast<int>(i);
  }
  return -1;
}

RvAgTableSuperElevation* RvAgTableSuperElevationManager::createTable(const CString& name) {
  mTables.push_back(std::make_unique<RvAgTableSuperElevation>(name));
  return mTables.back().get();
}

// Returns 0 in one case: the file is to be deleted too and the name gives no valid path; the table
// then stays in the list. An index out of range counts as already deleted and returns 1.
int RvAgTableSuperElevationManager::deleteTable(int index, int deleteFile) {
  if (index < 0 || index >= getTableCount()) return 1;
  if (deleteFile != 0) {
    CString filePath;
    if (!getTableFilePath(mTables[size_t(index)]->name(), filePath)) return 0;
    // A table that was never saved has no file, and that must not keep it in the list, so the
    // result is dropped.
    std::error_code ignored;
    std::filesystem::remove(tableOsPath(filePath), ignored);
  }
  mTables.erase(mTables.begin() + index);
  return 1;
}

int RvAgTableSuperElevationManager::deleteTable(RvAgTableSuperElevation* table, int deleteFile) {
  const auto found = std::find_if(mTables.begin(), mTables.end(), [&](const auto& t) { return t.get() == table; });
  if (found == mTables.end()) return 1;
  return deleteTable(static_cast<int>(found - mTables.begin()), deleteFile);
}

void RvAgTableSuperElevationManager::reload() {
  clearTables();
  // The folder is the path up to its last separator; the rest, when the path does not end with one,
  // is a prefix of the names searched, as a plain "path*.xml" search gives.
  const std::u16string full = mPath.str();
  const size_t cut = full.find_last_of(u"/\\");
  const std::u16string folder = cut == std::u16string::npos ? u"." : full.substr(0, cut + 1);
  const std::u16string prefix = cut == std::u16string::npos ? full : full.substr(cut + 1);
  std::error_code error;
  std::filesystem::directory_iterator it(tableOsPath(CString(folder)), error);
  if (error) return;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
    if (error) return;
    const std::u16string fileName = rv::fromUtf8(it->path().filename().string());
    if (fileName.compare(0, prefix.size(), prefix) != 0 || !isTableFileName(fileName)) continue;
    if (!it->is_regular_file(error)) continue;
    auto table = std::make_unique<RvAgTableSuperElevation>(CString(fileName));
    if (table->load(mPath + CString(fileName)) == 0) continue;
    mTables.push_back(std::move(table));
  }
}

int RvAgTableSuperElevationManager::save(RvAgTableSuperElevation* table) const {
  CString filePath;
  if (table == nullptr || !getTableFilePath(table->name(), filePath)) return 0;
  return table->save(filePath);
}

int RvAgTableSuperElevationManager::setTableName(RvAgTableSuperElevation* table, const CString& name) {
  if (table == nullptr) return 0;
  // Names that differ in letter case alone count as the same, so changing "Road" to "ROAD" returns
  // 1 and leaves the name as it is.
  if (sameTableName(table->name(), name)) return 1;
  if (isNameExist(name) != 0) return 0;
  CString oldPath;
  CString newPath;
  if (!getTableFilePath(table->name(), oldPath) || !getTableFilePath(name, newPath)) return 0;
  const std::filesystem::path from = tableOsPath(oldPath);
  const std::filesystem::path to = tableOsPath(newPath);
  std::error_code error;
  // A rename would replace a file of that name silently; a file there belongs to someone else.
  if (std::filesystem::exists(to, error) || error) return 0;
  // A table without a file on disk cannot be renamed here: the call returns 0.
  if (!std::filesystem::is_regular_file(from, error)) return 0;
  std::filesystem::rename(from, to, error);
  if (error) return 0;
  // The name changes last, after the file has moved, so a failed rename leaves table and file
  // under the old name.
  table->setName(name);
  return 1;
}

int RvAgTableSuperElevationManager::isNameCorrect(const CString& name) {
  for (int i = 0; i < name.GetLength(); ++i) {
    const char16_t c = name.GetAt(i);
    if (c < u' ') return 0;
    if (std::u16string_view(u"<>:\"/\\|?*").find(c) != std::u16string_view::npos) return 0;
  }
  return 1;
}

void RvAgTableSuperElevationManager::backupMake() {
  backupClear();
  for (const auto& table : mTables) mBackups.push_back(copyOfTable(*table));
}

// Copies the backups instead of moving them, so one backup can be restored repeatedly. Table
// pointers taken before the call do not point at the restored copies.
void RvAgTableSuperElevationManager::backupRestore() {
  clearTables();
  for (const auto& table : mBackups) mTables.push_back(copyOfTable(*table));
}

// On a name with forbidden characters filePath is left untouched and false is returned.
bool RvAgTableSuperElevationManager::getTableFilePath(const CString& name, CString& filePath) const {
  if (isNameCorrect(name) == 0) return false;
  filePath = mPath + name + kTableFileExtension;
  return true;
}
