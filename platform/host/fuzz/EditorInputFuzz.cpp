// libFuzzer target of the editor's readers of typed input: the script reader, the angle reader and the
// prompts that read the script's lines (points, numbers, texts, keywords). Any bytes must read without
// a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "acedads.h"
#include "rvedinput.h"
#include "rvtext.h"

namespace {

// The prompts that answer from the queue, taken in turn until the input runs dry.
void answerPrompts() {
  ads_point p;
  ads_real r = 0;
  int i = 0;
  ACHAR text[64];
  for (int round = 0; rvedPendingInput() > 0 && round < 64; ++round) {
    acedInitGet(0, u"Дуга длИна _Arc Length");
    switch (round % 6) {
      case 0: acedGetPoint(nullptr, u"", p); break;
      case 1: acedGetDist(nullptr, u"", &r); break;
      case 2: acedGetOrient(nullptr, u"", &r); break;
      case 3: acedGetInt(u"", &i); break;
      case 4: acedGetString(round % 2, u"", text, 64); break;
      default: acedGetKword(u"", text, 64); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::ostringstream discarded;
  acutSetPrintStream(&discarded);
  discarded.str("");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::vector<RvEdInputItem> items;
  std::string error;
  if (rvedParseScript(bytes, items, error)) {
    rvedClearInput();
    rvedQueueItems(items);
    answerPrompts();
    rvedClearInput();
  }
  const std::u16string text = rv::fromUtf8(bytes);
  double angle = 0;
  for (int unit = 0; unit <= 3; ++unit) acdbAngToF(text.c_str(), unit, &angle);
  return 0;
}
