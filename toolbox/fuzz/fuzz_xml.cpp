// libFuzzer target: XML files of any content are loaded, walked, edited and saved without harm, and an
// added element comes back after saving.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "XmlExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string base = "/tmp/rvut_fuzz_xml_" + std::to_string(::getpid());
  {
    std::ofstream out(base + ".xml", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (!rvExerciseXml(CString::FromUtf8(base + ".xml"), CString::FromUtf8(base + "-saved.xml"))) std::abort();
  return 0;
}
