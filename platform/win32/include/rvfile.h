#pragma once
// Whole-file reading and replacing at the OS boundary, for the readers and writers of the stand-in and
// the modules' own files. Neither throws.
#include <functional>
#include <string>
#include <string_view>

namespace rv {

// The most memory this process may take, in bytes: the least of its address-space and data limits and
// of the machine's memory with its swap.
unsigned long long memoryLimit();

// Reads a regular file whole. False for a missing file, a folder or any other non-regular file (a FIFO
// is not waited on: EINVAL), a file larger than memoryLimit (EFBIG) or than the memory there is
// (ENOMEM), and a read error, with errno set; `bytes` is then empty.
bool readWholeFile(const std::string& osPath, std::string& bytes);

// Replacing a file whole, safe against kills, power loss and other writers of the same file:
// - the new bytes go to a temporary file of this write's own beside the file (a short name whatever the
//   file's: "." and a mark of the file's name, a random part and `tempSuffix`; created exclusively and
//   reached relative to the folder, so that any name and path the file system takes can be written),
//   flushed to the disk, then renamed over the file, and the folder is flushed: at any moment the file
//   is the old one or the new one whole;
// - a file replaced keeps its mode, and its owner and group where the process may give them (without
//   its group, the new group gets no more than every other user has); while it is written the temporary
//   file is the user's alone. A file the user may not write is refused as read-only (and so, for the
//   superuser, is one that no one may write) unless replaceReadOnlyFiles says to replace it;
// - every write holds the folder's advisory lock shared while its temporary file exists, and takes it
//   exclusively once it renamed: then every write that was under way has ended, and the file is still
//   this write's or was replaced by a later one, which is said (`replacedByAnother`). Holding the lock
//   exclusively, it removes the temporary files of the file that writes killed before their end left;
// - in a folder that can be written but not opened or locked, the write looks whose file is in place
//   right after its rename: another's is said as above, its own is written with the doubt said
//   (`unchecked`, fileWriteWarning), as a later write under way may still replace it. A folder that
//   cannot be opened cannot be flushed either: after a power loss its old file may be in place again.
// On any failure the temporary file is removed, the old file stays as it was, and false is returned.
// What has the name decides how it is written: a symbolic link is followed and the file it names is
// replaced as above, beside it (a link to nothing makes that file); a FIFO or a character device is
// written as it is, without a temporary file (a FIFO no program reads fails at once); a disk device or a
// socket is refused. Nothing but a regular file is ever replaced.
bool replaceFileWhole(const std::string& osPath, std::string_view bytes, const char* tempSuffix = ".rvtmp");

// The same for a writer that writes a file itself (a stream, a library): `write` is given the temporary
// file's path (the file exists, empty; where its path beside the file would be longer than the system
// takes, the path of a descriptor of it), and what it wrote takes the file's place only when it answers
// true.
bool replaceFileBy(const std::string& osPath, const std::function<bool(const std::string& temporary)>& write,
                   const char* tempSuffix = ".rvtmp");

// Whether a file in place that the user may not write is replaced (false, the default: refused as
// "a read-only file").
void replaceReadOnlyFiles(bool replace);

// Makes the signals that end a process at the user's word (SIGINT, SIGTERM, SIGHUP) remove the temporary
// files of the writes under way first; the process then ends as the signal ends it. A signal ignored
// when this is called stays ignored.
void removeTemporariesOnSignals();

// The words for a path one of whose folders is something else ("out.txt is a file, not a folder"); empty
// when each folder on it is a folder or missing.
std::string notAFolderOnPath(const std::string& osPath);

// A step of the folder's that failed: opening it or locking it, with the system's error number.
struct FolderFault {
  int error = 0;  // 0: none
  bool lock = false;
};

// How the last replaceFileWhole or replaceFileBy of this thread ended.
struct FileWriteOutcome {
  bool written = false;            // the file was this write's when it ended
  bool replacedByAnother = false;  // renamed into place, then replaced by another writer's file
  int error = 0;                   // the system's error number of the step that failed; 0 for none, -1
                                   // for a writer that failed without one
  bool folderStep = false;         // the error came making the temporary file or renaming it
  FolderFault unchecked;           // written without the folder's lock: why
  bool direct = false;             // written straight into a FIFO or a device
  const char* refusal = nullptr;   // why what has the name is not written at all; null for none
  bool readOnly = false;           // refused as a read-only file (replaceReadOnlyFiles)
  std::string detail;              // for a folder that is no folder, what is in its way (notAFolderOnPath)
};
const FileWriteOutcome& lastFileWrite();
// Forgets it: a caller that may fail before it writes starts from no outcome.
void forgetFileWrite();
// Why the last write failed, in words ("no permission to write the folder", "the folder does not
// exist", "another writer's file replaced it" ...); with the system's error name in brackets when
// `withErrorName`. Empty when it did not fail.
std::string fileWriteReason(bool withErrorName);
// The doubt of the last write, which was written without the folder's lock ("whether another writer's
// file replaced it could not be checked: the folder could not be locked (ENOLCK)"); empty for none.
std::string fileWriteWarning();

}  // namespace rv
