#pragma once
// Maps a probe module on the application frame for a test, so that the test configures it before the host
// loads it, and unmaps it when the test ends.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "modules/rvFrameProbe.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace rvtest {

inline const std::string kSfx = std::to_string(rv::hostFamily());

inline std::filesystem::path binFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The module's file name as the host loads it ("RvFrameProbe21.arx").
inline std::u16string moduleFile(const char* base, const char* ext = ".arx") {
  return rv::fromUtf8(std::string(base) + kSfx + ext);
}

class MappedProbe {
public:
  explicit MappedProbe(const char* base, const char* ext = ".arx") : mFile(moduleFile(base, ext)) {
    std::filesystem::path path = binFolder() / rv::toUtf8(mFile);
    mPath = rv::fromUtf8(path.string());
    mHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (mHandle == nullptr) return;
    auto control = reinterpret_cast<RvProbeControl* (*)()>(dlsym(mHandle, "rvProbeControl"));
    mControl = control != nullptr ? control() : nullptr;
  }
  ~MappedProbe() {
    if (mHandle != nullptr) dlclose(mHandle);
  }
  MappedProbe(const MappedProbe&) = delete;
  MappedProbe& operator=(const MappedProbe&) = delete;

  bool ok() const { return mControl != nullptr; }
  RvProbeControl& control() { return *mControl; }
  const char16_t* file() const { return mFile.c_str(); }
  const char16_t* path() const { return mPath.c_str(); }
  template <class T>
  T symbol(const char* name) const {
    return reinterpret_cast<T>(dlsym(mHandle, name));
  }

private:
  std::u16string mFile;
  std::u16string mPath;
  void* mHandle = nullptr;
  RvProbeControl* mControl = nullptr;
};

}  // namespace rvtest
