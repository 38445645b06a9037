#pragma once
// A write that fails part way, for the tests of what a failed save leaves: while the object lives, the
// process writes no file beyond `bytes` (a longer write fails with EFBIG; the signal that would end the
// process is ignored). Each write takes a temporary file of a name of its own, so no file put where a
// temporary would go can make it fail.
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace rvtest {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &mSaved) != 0) throw std::runtime_error("no file size limit");
    rlimit limit = mSaved;
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("file size limit not set");
    mHandler = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    std::signal(SIGXFSZ, mHandler);
    ::setrlimit(RLIMIT_FSIZE, &mSaved);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit mSaved{};
  void (*mHandler)(int) = SIG_DFL;
};

}  // namespace rvtest
