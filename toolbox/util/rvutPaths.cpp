// Splitting and rebuilding file paths.
#include "rvutFiles.h"

namespace {

// The parts of a path as the runtime's path splitter gives them.
struct PathParts {
  CString drive;   // "C:" or ""
  CString folder;  // up to and including the last separator
  CString name;
  CString extension;  // from the last point of the name, with it
};

bool isPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

PathParts splitPath(const ACHAR* path) {
  PathParts parts;
  CString rest = path != nullptr ? CString(path) : CString();
  if (rest.GetLength() >= 2 && rest[1] == u':') {
    parts.drive = rest.Left(2);
    rest = rest.Mid(2);
  }
  int last = -1;
  for (int i = 0; i < rest.GetLength(); ++i)
    if (isPathSeparator(rest[i])) last = i;
  parts.folder = rest.Left(last + 1);
  const CString file = rest.Mid(last + 1);
  const int dot = file.ReverseFind(u'.');
  parts.name = dot < 0 ? file : file.Left(dot);
  parts.extension = dot < 0 ? CString() : file.Mid(dot);
  return parts;
}

}  // namespace

CString rvutGetFileExtension(const ACHAR* path) {
  const CString extension = splitPath(path).extension;
  return extension.IsEmpty() ? extension : extension.Mid(1);
}

CString rvutGetFileNameExt(const ACHAR* path) {
  const PathParts parts = splitPath(path);
  return parts.name + parts.extension;
}

CString rvutStripExtension(const ACHAR* path) {
  const PathParts parts = splitPath(path);
  return parts.drive + parts.folder + parts.name;
}

CString rvutChangeExt(const ACHAR* path, const ACHAR* extension) {
  CString result = rvutStripExtension(path);
  if (extension == nullptr) return result;
  if (extension[0] != u'.') result += u'.';
  return result + extension;
}
