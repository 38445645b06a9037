#pragma once
// The section module's flat interface to other modules: its style manager and style-tree roots, value
// texts by the working drawing's settings, the switches that silence the section database reactor while
// section objects are edited, the setters of the callbacks that modules loaded after this one install
// (surface elevations, design-section bounds, geology borders, event handlers and the create-in-project
// functions of the product's commands), the current section item, the conversion of older section
// objects and the question asked before a section object is deleted.
//
// The switches are module-wide and all on when the module loads; every setter stores its value, the
// callbacks are empty until set and a setter stores any pointer, null included. Everything runs on the
// host's main thread.
#include "RvScTypes.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"

class AcDbDatabase;
class AcDbObject;
class RvScStyleManager;
class RvStValue;

// An event handler: called with the object concerned; its result is not used.
using RvScObjectFunc = int (*)(AcDbObject* object);
// The elevation of the named surface at a plan point; non-zero when the elevation was written.
using RvScSurfaceElevationFunc = int (*)(const CString& surfaceName, const AcGePoint2d& point, double& elevation);
// The (offset, elevation) corners of a design section or of the geology data of a sample line; non-zero
// when both were written.
using RvScBoundFunc = int (*)(const AcDbObjectId& id, AcGePoint2d& lowest, AcGePoint2d& highest);
// A create-in-project function of the product's commands; its result is handed back to the caller.
using RvScCreateInProjectFunc = int (*)(AcDbObject* object);

// ---- reactor switches ----
bool rvscIsSourceRactorActive();
void rvscSetSourceRactorActive(bool active);
bool rvscIsLineRactorActive();
void rvscSetLineRactorActive(bool active);
bool rvscIsGroupRactorActive();
void rvscSetGroupRactorActive(bool active);
bool rvscIsSectionRactorActive();
void rvscSetSectionRactorActive(bool active);
bool rvscIsRedSectionRactorActive();
void rvscSetRedSectionRactorActive(bool active);
bool rvscIsViewRactorActive();
void rvscSetViewRactorActive(bool active);
bool rvscIsVolumeSectionRactorActive();
void rvscSetVolumeSectionRactorActive(bool active);
void rvscSetAlignmentRactorActive(bool active);
void rvscSetSectionByLineRactorActive(bool active);

// ---- callback setters ----
void rvscSetSectionsRactorAppendFunc(RvScObjectFunc func);
void rvscSetSourceRactorAppendFunc(RvScObjectFunc func);
void rvscSetSourceRactorModifiedFunc(RvScObjectFunc func);
void rvscSetSourceRactorErasedFunc(RvScObjectFunc func);
void rvscSetSectionRactorAppendFunc(RvScObjectFunc func);
void rvscSetSectionRactorModifiedFunc(RvScObjectFunc func);
void rvscSetSectionRactorErasedFunc(RvScObjectFunc func);
void rvscSetGroupRactorModifiedFunc(RvScObjectFunc func);
void rvscSetGroupRactorErasedFunc(RvScObjectFunc func);
void rvscSetLineRactorModifiedFunc(RvScObjectFunc func);
void rvscSetLineRactorErasedFunc(RvScObjectFunc func);
void rvscSetReliefSurfaceElevationFunc(RvScSurfaceElevationFunc func);
void rvscSetRedSectionBoundFunc(RvScBoundFunc func);
void rvscSetSectionViewGetGeologySectionBorderFunc(RvScBoundFunc func);
void rvscSetCreateInProjectSampleLineFunc(RvScCreateInProjectFunc func);
void rvscSetCreateInProjectSectionSourceFunc(RvScCreateInProjectFunc func);
void rvscSetCreateInProjectCrossSectionFunc(RvScCreateInProjectFunc func);

// ---- style manager and roots ----
// The module's style manager; valid while the module is loaded.
RvScStyleManager* rvscStyleManager();
AcDbObjectId rvscModuleStylesRoot(AcDbDatabase* database);
AcDbObjectId rvscStylesRoot(RvSc::StyleType type, AcDbDatabase* database);
AcDbObjectId rvscLineStylesRoot(AcDbDatabase* database);
AcDbObjectId rvscSectionStylesRoot(AcDbDatabase* database);
AcDbObjectId rvscViewStylesRoot(AcDbDatabase* database);

// ---- values of the working drawing's settings ----
// The drawing-wide value object of the kind; owned by the settings, null when the drawing has none.
RvStValue* rvscSettingsValue(int kind);
// The editing text of the value by the settings value of the kind; "." for -1e20, empty when the
// drawing has no such value.
CString rvscDoubleToString(double value);
CString rvscDistanceToString(double value);
CString rvscCoordinateToString(double value);
CString rvscElevationToString(double value);
CString rvscAngleToString(double value);
CString rvscDirectionToString(double value);
CString rvscAreaToString(double value);
CString rvscVolumeToString(double value);
CString rvscGradeToString(double value);
CString rvscPaperToString(double value);

// ---- current section item and create in project ----
// Free text kept for the command modules while the module is loaded.
CString rvscCurrentSectionItem();
void rvscSetCurrentSectionItem(const CString& item);
// The installed create-in-project function's answer for the object; 0 when none is installed.
int rvscCreateInProjectSampleLine(AcDbObject* object);
int rvscCreateInProjectSectionSource(AcDbObject* object);
int rvscCreateInProjectCrossSection(AcDbObject* object);

// ---- older drawings and deletion ----
// Turns the older section objects of the working drawing into sections roots, section sources and
// cross sections (run once per drawing by the drawing-load pass).
void rvscConvertOldSections();
// "Удалить <kind> <name> из чертежа ?" for a named section object, else "Удалить объект из чертежа ?".
CString rvscRemoveMessage(const AcDbObjectId& id);
