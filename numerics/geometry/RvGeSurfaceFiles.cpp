// Reading and writing the surface container files.
#include "RvGeSurfaceFiles.h"

#include <exception>

int rvSaveSurfaceFile(CObject& container, const CString& fileName) {
  if (fileName.IsEmpty()) return 0;
  try {
    CFile file;
    if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite)) return 0;
    CArchive ar(&file, CArchive::store, 512);
    container.Serialize(ar);
    ar.Close();
    file.Close();
    return 1;
  } catch (CException* e) {
    e->Delete();
  } catch (const std::exception&) {
  }
  return 0;
}

RvGeLoadResult rvLoadSurfaceFile(CObject& container, const CString& fileName, const bool& headerRefused) {
  if (fileName.IsEmpty()) return RvGeLoadResult::missing;
  if (GetFileAttributesW(fileName) == INVALID_FILE_ATTRIBUTES) return RvGeLoadResult::missing;
  try {
    CFile file;
    if (!file.Open(fileName, CFile::modeRead)) return RvGeLoadResult::refused;
    CArchive ar(&file, CArchive::load, 512);
    container.Serialize(ar);
    ar.Close();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    return RvGeLoadResult::refused;
  } catch (const std::exception&) {
    return RvGeLoadResult::refused;
  }
  return headerRefused ? RvGeLoadResult::refused : RvGeLoadResult::loaded;
}
