// Shell execution, recorded instead of run.
#include "shellapi.h"

namespace {
// Calls in order, for the life of the process. Main thread only.
std::vector<RvShellCall>& calls() {
  static std::vector<RvShellCall> recorded;
  return recorded;
}
std::u16string text(LPCWSTR s) { return s == nullptr ? std::u16string() : std::u16string(s); }
}  // namespace

HINSTANCE ShellExecuteW(HWND parent, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT showCmd) {
  if (file == nullptr || *file == 0) return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(SE_ERR_FNF));
  calls().push_back({parent, text(verb), text(file), text(parameters), text(directory), showCmd});
  return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(42));
}

const std::vector<RvShellCall>& rvShellCalls() { return calls(); }
void rvClearShellCalls() { calls().clear(); }
