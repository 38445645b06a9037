#pragma once
// Windows images (PE files) as this machine knows them: their headers and their version resource, read
// from outside bytes with every offset checked (winver.h), and small images written for tests.
#include <string>
#include <string_view>

#include "winansi.h"

namespace rvPeImage {

constexpr WORD kMachineI386 = 0x014C;
constexpr WORD kMachineAmd64 = 0x8664;
constexpr WORD kCharacteristicDll = 0x2000;

struct Headers {
  WORD machine = 0;
  WORD characteristics = 0;
  bool pe32Plus = false;
};

// The headers of an image; ERROR_BAD_EXE_FORMAT for bytes that are no image.
DWORD readHeaders(std::string_view file, Headers& headers);
// The version block of an image (its first RT_VERSION resource's data), or the error of winver.h.
DWORD readVersionBlock(std::string_view file, std::string& block);

// What a test image holds.
struct Image {
  WORD machine = kMachineI386;
  bool dll = true;
  bool resources = true;         // a resource section
  bool version = true;           // a version resource in it (with resources)
  bool fixedInfo = true;         // the version block holds its VS_FIXEDFILEINFO
  DWORD versionMS = 0x00010000;  // major.minor
  DWORD versionLS = 0;           // build.revision
};
// The bytes of such an image, and the image written to a file (UTF-8 path); false when it cannot be.
std::string build(const Image& image);
bool write(const std::string& path, const Image& image);

}  // namespace rvPeImage
