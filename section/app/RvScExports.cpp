// The module-wide switches and callback table behind the exported functions, the style-tree roots,
// the value texts, the current section item and the create-in-project calls.
#include "RvScModuleState.h"
#include "RvScObjectsApp.h"
#include "RvScStyleManager.h"
#include "RvStValueDouble.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"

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

namespace {
// The count of rvscLineStationChanges: process-wide, as the roots that rely on it may be of any drawing.
std::uint64_t gScLineStationChanges = 0;
}  // namespace

std::uint64_t rvscLineStationChanges() { return gScLineStationChanges; }
void rvscCountLineStationChange() { ++gScLineStationChanges; }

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

// ---- style manager, roots and value texts ----

namespace {

// Value kinds of the drawing's settings the formatters use.
enum RvScValueKind : int {
  kScKindDouble = 2,
  kScKindDistance = 3,
  kScKindCoordinate = 4,
  kScKindElevation = 5,
  kScKindAngle = 6,
  kScKindDirection = 7,
  kScKindArea = 8,
  kScKindVolume = 9,
  kScKindGrade = 10,
  kScKindPaper = 12,
};

CString scValueText(int kind, double value) {
  const RvStValue* settings = rvscSettingsValue(kind);
  const RvStValueDouble* number = settings != nullptr ? settings->asDouble() : nullptr;
  return number != nullptr ? number->valueToPrompt(value) : CString();
}

// The current section item: free text of the command modules, kept as long as the module is loaded.
CString& scCurrentItem() {
  static CString item;
  return item;
}

int scCreateInProject(RvScCreateInProjectFunc func, AcDbObject* object) { return func != nullptr ? func(object) : 0; }

}  // namespace

RvScStyleManager* rvscStyleManager() {
  if (RvScObjectsApp* app = rvscObjectsApp()) return app->styleManager();
  // Before the library entry (static users): a manager of its own, which keeps no state either.
  static RvScStyleManager manager;
  return &manager;
}

AcDbObjectId rvscModuleStylesRoot(AcDbDatabase* database) { return rvscStyleManager()->root(database); }
AcDbObjectId rvscStylesRoot(RvSc::StyleType type, AcDbDatabase* database) {
  return rvscStyleManager()->styleRoot(type, database);
}
AcDbObjectId rvscLineStylesRoot(AcDbDatabase* database) { return rvscStyleManager()->lineRoot(database); }
AcDbObjectId rvscSectionStylesRoot(AcDbDatabase* database) { return rvscStyleManager()->sectionRoot(database); }
AcDbObjectId rvscViewStylesRoot(AcDbDatabase* database) { return rvscStyleManager()->viewRoot(database); }

RvStValue* rvscSettingsValue(int kind) {
  return rvstSettingsValue(kind, acdbHostApplicationServices()->workingDatabase(), nullptr);
}

CString rvscDoubleToString(double value) { return scValueText(kScKindDouble, value); }
CString rvscDistanceToString(double value) { return scValueText(kScKindDistance, value); }
CString rvscCoordinateToString(double value) { return scValueText(kScKindCoordinate, value); }
CString rvscElevationToString(double value) { return scValueText(kScKindElevation, value); }
CString rvscAngleToString(double value) { return scValueText(kScKindAngle, value); }
CString rvscDirectionToString(double value) { return scValueText(kScKindDirection, value); }
CString rvscAreaToString(double value) { return scValueText(kScKindArea, value); }
CString rvscVolumeToString(double value) { return scValueText(kScKindVolume, value); }
CString rvscGradeToString(double value) { return scValueText(kScKindGrade, value); }
CString rvscPaperToString(double value) { return scValueText(kScKindPaper, value); }

CString rvscCurrentSectionItem() { return scCurrentItem(); }
void rvscSetCurrentSectionItem(const CString& item) { scCurrentItem() = item; }

int rvscCreateInProjectSampleLine(AcDbObject* object) {
  return scCreateInProject(rvscCallbacks().createInProjectSampleLine, object);
}
int rvscCreateInProjectSectionSource(AcDbObject* object) {
  return scCreateInProject(rvscCallbacks().createInProjectSectionSource, object);
}
int rvscCreateInProjectCrossSection(AcDbObject* object) {
  return scCreateInProject(rvscCallbacks().createInProjectCrossSection, object);
}
