// Whole-file reading and replacing over POSIX descriptors, so that no stream exception can escape.
#include "rvfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace rv {

bool readWholeFile(const std::string& osPath, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(osPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

namespace {
bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

namespace {
// A temporary file that a killed write left (a regular file, never a link or a folder someone put there).
void removeStaleTemporary(const std::string& temporary) {
  struct stat st;
  if (::lstat(temporary.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(temporary.c_str());
}
}  // namespace

bool replaceFileWhole(const std::string& osPath, std::string_view bytes, const char* tempSuffix) {
  const std::string temporary = osPath + (tempSuffix ? tempSuffix : ".rvtmp");
  removeStaleTemporary(temporary);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = writeAll(fd, bytes);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), osPath.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool replaceFileBy(const std::string& osPath, const std::function<bool(const std::string& temporary)>& write,
                   const char* tempSuffix) {
  const std::string temporary = osPath + (tempSuffix ? tempSuffix : ".rvtmp");
  // What a killed write left is no part of the new file: the writer starts from nothing.
  removeStaleTemporary(temporary);
  if (!write(temporary) || std::rename(temporary.c_str(), osPath.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace rv
