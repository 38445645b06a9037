// The MFC resource chain: current resource handle, the host program's instance, and the extension
// libraries linked into the chain for resource look-ups.
#include <algorithm>
#include <mutex>
#include <vector>

#include "afxres.h"
#include "afxresource_p.h"

namespace {

// MFC keeps one module state for the host program; the extension libraries join its chain. Process-wide
// because every module's resource look-ups go through the same chain.
struct ResourceState {
  std::recursive_mutex mutex;
  HINSTANCE resource = nullptr;
  bool resourceSet = false;
  std::vector<HINSTANCE> chain;  // newest first, as MFC inserts new libraries at the head
};

ResourceState& state() {
  static auto* s = new ResourceState();
  return *s;
}

bool holdsString(HINSTANCE module, UINT id) {
  const char16_t* text = nullptr;
  DWORD saved = GetLastError();
  int n = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
  SetLastError(saved);
  return n > 0 || text != nullptr;
}

}  // namespace

HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleW(nullptr); }

HINSTANCE AfxGetResourceHandle() {
  ResourceState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  return s.resourceSet ? s.resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE instance) {
  ResourceState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.resource = instance;
  s.resourceSet = true;
}

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  HINSTANCE current = AfxGetResourceHandle();
  if (holdsString(current, id)) return current;
  std::vector<HINSTANCE> chain;
  {
    ResourceState& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    chain = s.chain;
  }
  for (HINSTANCE module : chain)
    if (holdsString(module, id)) return module;
  HINSTANCE program = AfxGetInstanceHandle();
  if (holdsString(program, id)) return program;
  return current;
}

namespace rv::afx {

void linkResourceModule(HINSTANCE module) {
  ResourceState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.chain.insert(s.chain.begin(), module);
}

void unlinkResourceModule(HINSTANCE module) {
  ResourceState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto it = std::find(s.chain.begin(), s.chain.end(), module);
  if (it != s.chain.end()) s.chain.erase(it);
}

std::vector<HINSTANCE> resourceChain() {
  ResourceState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  return s.chain;
}

}  // namespace rv::afx
