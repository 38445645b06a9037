#pragma once
// Makes the toolbox the current resource module for the life of the object, so that its own strings and
// dialogs are found, and restores the previous one afterwards.
#include "RvUtUtilitiesApp.h"
#include "afxres.h"

class RvUtResourceSwitch {
public:
  RvUtResourceSwitch() : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(rvutGetInstance()); }
  ~RvUtResourceSwitch() { AfxSetResourceHandle(m_previous); }
  RvUtResourceSwitch(const RvUtResourceSwitch&) = delete;
  RvUtResourceSwitch& operator=(const RvUtResourceSwitch&) = delete;

private:
  HINSTANCE m_previous;
};
