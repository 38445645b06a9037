// libFuzzer target: workbook files of any content are opened, written, saved and opened again without
// harm, and written values come back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "XlsxExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string base = "/tmp/rvut_fuzz_xlsx_" + std::to_string(::getpid());
  {
    std::ofstream out(base + ".xlsx", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (!rvExerciseXlsx(CString::FromUtf8(base + ".xlsx"), CString::FromUtf8(base + "-saved.xlsx"))) std::abort();
  return 0;
}
