// The module-wide switches and callback table behind the exported functions.
#include "RvScModuleState.h"

namespace {
// The reactor switches: process-wide, as the host's main thread is the only caller; all on at load.
struct RvScSwitches {
  bool source = true;
  bool line = true;
  bool group = true;
  bool section = true;
  bool redSection = true;
  bool view = true;
  bool volumeSection = true;
  bool alignment = true;
  bool sectionByLine = true;
};

RvScSwitches& scSwitches() {
  static RvScSwitches switches;
  return switches;
}
}  // namespace

RvScCallbacks& rvscCallbacks() {
  // One table for the process: the module is loaded once and every drawing shares its callbacks.
  static RvScCallbacks callbacks;
  return callbacks;
}

bool rvscIsSourceRactorActive() { return scSwitches().source; }
void rvscSetSourceRactorActive(bool active) { scSwitches().source = active; }
bool rvscIsLineRactorActive() { return scSwitches().line; }
void rvscSetLineRactorActive(bool active) { scSwitches().line = active; }
bool rvscIsGroupRactorActive() { return scSwitches().group; }
void rvscSetGroupRactorActive(bool active) { scSwitches().group = active; }
bool rvscIsSectionRactorActive() { return scSwitches().section; }
void rvscSetSectionRactorActive(bool active) { scSwitches().section = active; }
bool rvscIsRedSectionRactorActive() { return scSwitches().redSection; }
void rvscSetRedSectionRactorActive(bool active) { scSwitches().redSection = active; }
bool rvscIsViewRactorActive() { return scSwitches().view; }
void rvscSetViewRactorActive(bool active) { scSwitches().view = active; }
bool rvscIsVolumeSectionRactorActive() { return scSwitches().volumeSection; }
void rvscSetVolumeSectionRactorActive(bool active) { scSwitches().volumeSection = active; }
bool rvscIsAlignmentRactorActive() { return scSwitches().alignment; }
void rvscSetAlignmentRactorActive(bool active) { scSwitches().alignment = active; }
bool rvscIsSectionByLineRactorActive() { return scSwitches().sectionByLine; }
void rvscSetSectionByLineRactorActive(bool active) { scSwitches().sectionByLine = active; }

void rvscSetSectionsRactorAppendFunc(RvScObjectFunc func) { rvscCallbacks().sectionsAppend = func; }
void rvscSetSourceRactorAppendFunc(RvScObjectFunc func) { rvscCallbacks().sourceAppend = func; }
void rvscSetSourceRactorModifiedFunc(RvScObjectFunc func) { rvscCallbacks().sourceModified = func; }
void rvscSetSourceRactorErasedFunc(RvScObjectFunc func) { rvscCallbacks().sourceErased = func; }
void rvscSetSectionRactorAppendFunc(RvScObjectFunc func) { rvscCallbacks().sectionAppend = func; }
void rvscSetSectionRactorModifiedFunc(RvScObjectFunc func) { rvscCallbacks().sectionModified = func; }
void rvscSetSectionRactorErasedFunc(RvScObjectFunc func) { rvscCallbacks().sectionErased = func; }
void rvscSetGroupRactorModifiedFunc(RvScObjectFunc func) { rvscCallbacks().groupModified = func; }
void rvscSetGroupRactorErasedFunc(RvScObjectFunc func) { rvscCallbacks().groupErased = func; }
void rvscSetLineRactorModifiedFunc(RvScObjectFunc func) { rvscCallbacks().lineModified = func; }
void rvscSetLineRactorErasedFunc(RvScObjectFunc func) { rvscCallbacks().lineErased = func; }
void rvscSetReliefSurfaceElevationFunc(RvScSurfaceElevationFunc func) { rvscCallbacks().reliefSurfaceElevation = func; }
void rvscSetRedSectionBoundFunc(RvScBoundFunc func) { rvscCallbacks().redSectionBound = func; }
void rvscSetSectionViewGetGeologySectionBorderFunc(RvScBoundFunc func) { rvscCallbacks().geologySectionBorder = func; }
void rvscSetCreateInProjectSampleLineFunc(RvScCreateInProjectFunc func) {
  rvscCallbacks().createInProjectSampleLine = func;
}
void rvscSetCreateInProjectSectionSourceFunc(RvScCreateInProjectFunc func) {
  rvscCallbacks().createInProjectSectionSource = func;
}
void rvscSetCreateInProjectCrossSectionFunc(RvScCreateInProjectFunc func) {
  rvscCallbacks().createInProjectCrossSection = func;
}

bool rvscRedSectionBound(const AcDbObjectId& id, AcGePoint2d& lowest, AcGePoint2d& highest) {
  const RvScBoundFunc bound = rvscCallbacks().redSectionBound;
  return bound != nullptr && bound(id, lowest, highest) != 0;
}
