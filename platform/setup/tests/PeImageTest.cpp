// Windows images: their version resource through the calls of version.dll, the errors of files without
// one, libraries loaded as the 32-bit program loads them, and damaged images.
#include "rvdamage.h"
#include "rvpeimage.h"
#include "rvsetupmachine.h"

namespace {

class PeImages : public RvSetupMachine {
protected:
  // The file's version as the setup program reads it; the error of the first call that failed.
  static DWORD versionOf(const std::string& file, VS_FIXEDFILEINFO& info, bool& hasFixedInfo) {
    hasFixedInfo = false;
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    if (size == 0) return GetLastError();
    EXPECT_EQ(handle, 0u);
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(file.c_str(), handle, size, block.data())) return GetLastError();
    void* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), "\\", &fixed, &length)) {
      EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
      std::memcpy(&info, fixed, sizeof info);
      hasFixedInfo = true;
    }
    return ERROR_SUCCESS;
  }
  std::string image(const std::string& name, const rvPeImage::Image& image) const {
    EXPECT_TRUE(rvPeImage::write(osPath(name), image));
    return windowsPath(name);
  }
};

TEST_F(PeImages, TheFixedVersionOfBothImageKindsIsRead) {
  for (WORD machine : {rvPeImage::kMachineI386, rvPeImage::kMachineAmd64}) {
    rvPeImage::Image layout;
    layout.machine = machine;
    layout.versionMS = 0x0002000C;  // 2.12
    layout.versionLS = 0x00640007;  // 100.7
    VS_FIXEDFILEINFO info{};
    bool fixed = false;
    ASSERT_EQ(versionOf(image("runtime.dll", layout), info, fixed), DWORD(ERROR_SUCCESS)) << machine;
    ASSERT_TRUE(fixed);
    EXPECT_EQ(info.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(info.dwFileVersionMS, 0x0002000Cu);
    EXPECT_EQ(info.dwFileVersionLS, 0x00640007u);
  }
  // Only the root block can be queried.
  const std::string file = image("runtime.dll", {});
  std::vector<char> block(GetFileVersionInfoSizeA(file.c_str(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoA(file.c_str(), 0, DWORD(block.size()), block.data()));
  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\FileVersion", &value, &length));
}

TEST_F(PeImages, FilesWithoutAVersionGiveTheirErrors) {
  writeBytes(osPath("notes.txt"), "a text, no image\n");
  rvPeImage::Image noResources, noVersion, noFixedInfo;
  noResources.resources = false;
  noVersion.version = false;
  noFixedInfo.fixedInfo = false;
  struct Case {
    std::string file;
    DWORD error;
  };
  const Case cases[] = {{windowsPath("notes.txt"), ERROR_BAD_EXE_FORMAT},
                        {windowsPath("missing.dll"), ERROR_FILE_NOT_FOUND},
                        {image("bare.dll", noResources), ERROR_RESOURCE_DATA_NOT_FOUND},
                        {image("manifest.dll", noVersion), ERROR_RESOURCE_TYPE_NOT_FOUND}};
  for (const Case& c : cases) {
    VS_FIXEDFILEINFO info{};
    bool fixed = false;
    EXPECT_EQ(versionOf(c.file, info, fixed), c.error) << c.file;
  }
  // A version block without its fixed information is read, but its root block cannot be queried.
  VS_FIXEDFILEINFO info{};
  bool fixed = true;
  EXPECT_EQ(versionOf(image("empty.dll", noFixedInfo), info, fixed), DWORD(ERROR_SUCCESS));
  EXPECT_FALSE(fixed);
}

TEST_F(PeImages, A32BitProgramLoadsX86ImagesOnly) {
  const std::string x86 = image("x86.dll", {});
  rvPeImage::Image amd64;
  amd64.machine = rvPeImage::kMachineAmd64;
  const std::string x64 = image("x64.dll", amd64);
  HMODULE module = LoadLibraryA(x86.c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(LoadLibraryA(x86.c_str()), module);           // the same module, counted twice
  EXPECT_EQ(GetProcAddress(module, "DllMain"), nullptr);  // nothing of it runs here
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(LoadLibraryA(x64.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_EXE_FORMAT));
}

class PeVersionDamage : public PeImages {};

// Every cut and every changed byte of an image gives a version or an error, never a read outside the
// file; a block handed out shorter than it is can still be queried safely.
TEST_F(PeVersionDamage, CutOrChangedImagesGiveAVersionOrAnError) {
  rvPeImage::Image layout;
  layout.versionMS = 0x00030001;
  const std::string valid = rvPeImage::build(layout);
  rvdamage::writeSeed("pe_version", "image.dll", valid);
  rvPeImage::Image plus;
  plus.machine = rvPeImage::kMachineAmd64;
  rvdamage::writeSeed("pe_version", "image64.dll", rvPeImage::build(plus));
  const std::string file = windowsPath("damaged.dll");
  size_t read = 0;
  auto ask = [&](const std::string& bytes) {
    writeBytes(osPath("damaged.dll"), bytes);
    std::string block;
    const DWORD error = rvPeImage::readVersionBlock(bytes, block);
    EXPECT_LE(block.size(), bytes.size());
    VS_FIXEDFILEINFO info{};
    bool fixed = false;
    EXPECT_EQ(versionOf(file, info, fixed), error);
    if (error == ERROR_SUCCESS) ++read;
    HMODULE module = LoadLibraryA(file.c_str());
    if (module != nullptr) FreeLibrary(module);
  };
  rvdamage::forEachPrefix(valid, ask);
  rvdamage::forEachByteChange(valid, ask);
  EXPECT_GT(read, 0u);  // bytes that nothing reads (padding) may change
  std::vector<char> shorter(41);
  ASSERT_TRUE(GetFileVersionInfoA(image("short.dll", layout).c_str(), 0, DWORD(shorter.size()), shorter.data()));
  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueA(shorter.data(), "\\", &value, &length));
}

}  // namespace
