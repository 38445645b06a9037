// Fuzz target of the setup program's command line: the bytes (up to a zero byte, as a program receives
// its command line) through every parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SetupContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line = std::string(reinterpret_cast<const char*>(data), size).c_str();
  SetupToken token;
  for (size_t from = 0; NextToken(line, from, token) == ERROR_SUCCESS; from = token.last + 1) {}
  GetOperation(line.c_str());
  GetUILevel(line.c_str());
  CSetupContext context;
  ParseLogSwitches(context, line.c_str());
  std::string text;
  CollectProperties(line.c_str(), text);
  GetAdminTarget(text, line.c_str());
  return 0;
}
