#pragma once
// Whole-file reading and replacing at the OS boundary, for the readers and writers of the stand-in and
// the modules' own files. Neither throws.
#include <functional>
#include <string>
#include <string_view>

namespace rv {

// Reads a regular file whole. False for a missing file, a folder or any other non-regular file, and a
// read error; `bytes` is then empty.
bool readWholeFile(const std::string& osPath, std::string& bytes);

// Writes `bytes` to the temporary file osPath + tempSuffix beside the file and renames it over the file
// only when every byte is written and the file closed. On any failure the temporary file is removed, the
// old file stays as it was, and false is returned. A temporary file (a regular one) that a killed write
// left is removed first.
bool replaceFileWhole(const std::string& osPath, std::string_view bytes, const char* tempSuffix = ".rvtmp");

// The same for a writer that writes a file itself (a stream, a library): `write` is given the temporary
// file's path, and what it wrote takes the file's place only when it answers true.
bool replaceFileBy(const std::string& osPath, const std::function<bool(const std::string& temporary)>& write,
                   const char* tempSuffix = ".rvtmp");

}  // namespace rv
