#pragma once
// Archive forms in the corridor module's fuzz targets and tests: a record stored to bytes, loaded back
// from bytes, and the bytes of a memory file.
#include <cstddef>
#include <cstdlib>
#include <string>

#include "afxarchive.h"
#include "afxfile.h"

namespace rvcrarchivefuzz {

// The file's bytes; the file is left empty.
inline std::string memFileBytes(CMemFile& file) {
  const auto size = static_cast<size_t>(file.GetLength());
  BYTE* buffer = file.Detach();
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

// The archive form of a record with serialize(CArchive&).
template <class Record>
std::string archiveOf(Record& record) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    record.serialize(archive);
    archive.Close();
  }
  return memFileBytes(file);
}

// The loader's answer (1 read, 0 refused), or -1 when the archive ran out or was damaged.
template <class Record>
int loadArchive(const std::string& bytes, Record& record) {
  std::string copy = bytes;
  CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
  CArchive archive(&file, CArchive::load);
  try {
    return record.serialize(archive);
  } catch (CArchiveException* e) {
    e->Delete();
    return -1;
  }
}

}  // namespace rvcrarchivefuzz
