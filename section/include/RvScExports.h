#pragma once
// The section module's flat interface to other modules: the switches that silence the section database
// reactor while section objects are edited, and the setters of the callbacks that modules loaded after
// this one install (surface elevations, design-section bounds, geology borders, event handlers and the
// create-in-project functions of the product's commands).
//
// The switches are module-wide and all on when the module loads; every setter stores its value, the
// callbacks are empty until set and a setter stores any pointer, null included. Everything runs on the
// host's main thread.
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"

class AcDbObject;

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
