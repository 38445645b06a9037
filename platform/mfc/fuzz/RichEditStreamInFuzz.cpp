// Fuzz target: outside bytes streamed into a rich edit control as RTF, then streamed out again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "afxwin.h"

namespace {

struct Feed {
  const uint8_t* data;
  size_t size;
  size_t at;
};

// Hands out at most the bytes left: with size 10, at 8 and count 4096 it copies 2, and the next
// call reports 0, which ends the stream.
DWORD CALLBACK feedIn(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
  auto* f = reinterpret_cast<Feed*>(cookie);
  size_t n = std::min<size_t>(size_t(count), f->size - f->at);
  std::copy_n(f->data + f->at, n, buffer);
  f->at += n;
  *done = LONG(n);
  return 0;
}

// Reports the whole chunk as taken, so the writer runs through while nothing is kept.
DWORD CALLBACK drop(DWORD_PTR, LPBYTE, LONG count, LONG* done) {
  *done = count;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One control serves all runs and is not deleted.
  static CRichEditCtrl* edit = new CRichEditCtrl();
  Feed feed{data, size, 0};
  EDITSTREAM in{reinterpret_cast<DWORD_PTR>(&feed), 0, feedIn};
  edit->StreamIn(SF_RTF, in);
  EDITSTREAM out{0, 0, drop};
  edit->StreamOut(SF_RTF, out);
  edit->StreamOut(SF_TEXT, out);
  return 0;
}
