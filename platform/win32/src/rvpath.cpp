// Path conversion at the OS boundary.
#include "rvtext.h"

namespace rv {

std::string osPath(std::u16string_view path) {
  std::string out = toOsBytes(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::u16string windowsPath(std::string_view osPath) {
  std::u16string out = fromOsBytes(osPath);
  for (char16_t& c : out)
    if (c == u'/') c = u'\\';
  return out;
}

}  // namespace rv
