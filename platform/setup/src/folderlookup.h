#pragma once
// Files found as Windows finds them: names compare without regard to case.
#include <string>

namespace rvFolderLookup {
// The file of that name (UTF-8) in the folder (an OS path), matched without regard to case; empty when
// there is none.
std::string findInFolder(const std::string& folder, const std::string& wantedUtf8);
// The folder of an OS path ("." for a bare name) and its last part.
std::string folderOf(const std::string& osPath);
std::string fileNameOf(const std::string& osPath);
// The running program's folder (OS path).
std::string programFolder();
}  // namespace rvFolderLookup

namespace rvFolderLookup {
// The system folder of the stand-in system libraries (OS path, no trailing separator).
std::string systemFolderOs();
}  // namespace rvFolderLookup
