#pragma once
// Makes the core module's resources current for a scope and restores the handle that was current before,
// on every way out: the pickers load their templates and strings from the core module whoever calls them.
#include "afxwin.h"
#include "rvbsServices.h"

class RvBsCoreResources {
public:
  RvBsCoreResources() : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(rvbsGetInstance()); }
  ~RvBsCoreResources() { AfxSetResourceHandle(m_previous); }
  RvBsCoreResources(const RvBsCoreResources&) = delete;
  RvBsCoreResources& operator=(const RvBsCoreResources&) = delete;

private:
  HINSTANCE m_previous;
};
