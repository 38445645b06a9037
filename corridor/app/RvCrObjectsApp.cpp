#include "RvCrObjectsApp.h"

#include <iterator>

#include "RvCrSubassembly.h"

int RvCrObjectsApp::getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline,
                                      AcArray<void*>& first, AcArray<void*>& second) const {
  return mSurfaceSection != nullptr ? mSurfaceSection(surfaceName, planPolyline, first, second) : 0;
}

RvCrObjectsApp* rvcrApplication() {
  // The one application object of the module (the host runs the object model on one thread).
  static RvCrObjectsApp app;
  return &app;
}

void RvCrObjectsApp::registerSubassemblyBaseClass(RvCrSubassembly* kind) {
  if (kind == nullptr) return;
  RvCrSubassembly*& filed = mKinds[kind->baseClassName()];
  if (filed != nullptr && filed != kind) delete filed;
  filed = kind;
}

void RvCrObjectsApp::unregisterSubassemblyBaseClasses() {
  for (auto& entry : mKinds) delete entry.second;
  mKinds.clear();
}

RvCrSubassembly* RvCrObjectsApp::subassemblyBaseClass(const CString& name) const {
  const auto found = mKinds.find(name);
  return found == mKinds.end() ? nullptr : found->second;
}

RvCrSubassembly* RvCrObjectsApp::subassemblyBaseClass(int index) const {
  if (index < 0 || index >= subassembliesRegisteredCount()) return nullptr;
  return std::next(mKinds.begin(), index)->second;
}
