// Reading and writing the surface container files.
#include "RvGeSurfaceFiles.h"

#include <exception>

namespace {

// The temporary file a container is written to before it replaces its file, in the same folder so that
// the replacement is one rename.
CString temporaryName(const CString& fileName) { return fileName + u".tmp"; }

// Answers false when the file cannot be opened or anything is thrown while storing. An incomplete
// file may then be left behind, and the caller deletes it.
bool archiveInto(CObject& container, const CString& fileName) {
  try {
    CFile file;
    if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite)) return false;
    CArchive ar(&file, CArchive::store, 512);
    container.Serialize(ar);
    // Closed here rather than by the destructors, because closing flushes the last of the 512-byte
    // buffer: a disk that fills up at this point throws inside the try and the save counts as
    // failed.
    ar.Close();
    file.Close();
    return true;
  } catch (CException* e) { e->Delete(); } catch (const std::exception&) {
  }
  return false;
}

}  // namespace

int rvSaveSurfaceFile(CObject& container, const CString& fileName) {
  if (fileName.IsEmpty()) return 0;
  // The old file stays whole until the new one is complete: a write that fails (a full disk) loses
  // nothing.
  const CString temporary = temporaryName(fileName);
  // The rename is tried only after archiveInto has returned true, so with the temporary file
  // complete and closed. Either failure falls through to the delete, and fileName still holds its
  // earlier contents.
  if (archiveInto(container, temporary) && MoveFileExW(temporary, fileName, MOVEFILE_REPLACE_EXISTING)) return 1;
  DeleteFileW(temporary);
  return 0;
}

namespace {

RvGeLoadResult readFile(CObject& container, const CString& fileName) {
  if (fileName.IsEmpty()) return RvGeLoadResult::missing;
  // Tested before opening so that a file that isn't there gives missing, which shows no box, while
  // one that exists but won't open gives refused.
  if (GetFileAttributesW(fileName) == INVALID_FILE_ATTRIBUTES) return RvGeLoadResult::missing;
  try {
    CFile file;
    if (!file.Open(fileName, CFile::modeRead)) return RvGeLoadResult::refused;
    CArchive ar(&file, CArchive::load, 512);
    // Serialize can return normally after refusing the header, so loaded from this function is not
    // final until rvLoadSurfaceFile has looked at headerRefused.
    container.Serialize(ar);
    ar.Close();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    return RvGeLoadResult::refused;
  } catch (const std::exception&) { return RvGeLoadResult::refused; }
  return RvGeLoadResult::loaded;
}

}  // namespace

RvGeLoadResult rvLoadSurfaceFile(CObject& container, const CString& fileName, const bool& headerRefused,
                                 RvGeSurface* owner, RvMt::ObjectType kind) {
  const RvGeLoadResult result = readFile(container, fileName);
  // headerRefused is a reference because Serialize sets the container's flag during readFile; a
  // copy taken at the call would miss it. Returning here also skips the load box below, so the
  // user sees one box, not two.
  if (result == RvGeLoadResult::loaded && headerRefused) return RvGeLoadResult::refused;
  if (result == RvGeLoadResult::refused && owner != nullptr) owner->ShowSerializeError(kind, RvMt::setLoad);
  return result;
}

bool rvFaceFits(const RvGeFace& face, int points, int faces) {
  for (int k = 0; k < 3; ++k) {
    // With 4 points, index 3 passes and 4 does not; with points at -1, any index from 0 up passes.
    if (face.GetIndex(k) < 0 || (points >= 0 && face.GetIndex(k) >= points)) return false;
    // A link of -1 stands for no neighbour, so it passes even when faces is 0.
    if (face.GetLink(k) < -1 || face.GetLink(k) >= faces) return false;
  }
  return true;
}

void rvWriteSurfaceHeader(CArchive& ar, const char16_t* header) { ar << CString(header) << kRvSurfaceFileVersion; }

bool rvReadSurfaceHeader(CArchive& ar, const char16_t* header, RvGeSurface* owner, RvMt::ObjectType kind) {
  CString text;
  double version = 0.0;
  // Both values are read before either is judged; a file too short for them throws, which readFile
  // turns into refused.
  ar >> text >> version;
  RvMt::SerializeErrorType error;
  // The text is tested first, so a file of another kind is reported as a wrong format whatever its
  // version.
  if (text.CompareNoCase(header) != 0) {
    error = RvMt::setFormat;
  } else if (version != kRvSurfaceFileVersion) {
    error = RvMt::setVersion;
  } else {
    return true;
  }
  if (owner != nullptr) owner->ShowSerializeError(kind, error);
  return false;
}
