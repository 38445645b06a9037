#pragma once
// The corridor module's exported functions: its managers, an erase past the kernel's erase lock, the
// callbacks outside modules install, the corridor settings of the working drawing and the conversions
// between numbers and texts in the formats of those settings.
#include "RvCrObjectsApp.h"
#include "dbmain.h"

class RvDbSettingsCorridor;
class RvCrSubassembly;

RvCrStyleManager* rvcrStyleManager();
RvCrObjectManager* rvcrObjectManager();

// Erases the entity even while the kernel's erase lock is on; the lock is put back in every case.
// 0 when the entity does not open for write.
int rvcrEraseEntity(const AcDbObjectId& id);

void rvcrSetCorridorGetSurfaceSectionFunc(RvCrObjectsApp::SurfaceSectionFunc func);
int rvcrGetSurfaceSectionPtr(const CString& surfaceName, AcGePolyline2d* planPolyline, AcArray<void*>& first,
                             AcArray<void*>& second);
// The surface-section callback with what it answers from, in place of a plain one; an empty one removes
// it. The module's own callers ask it for polylines they own.
void rvcrSetCorridorSurfaceSectionSource(RvCrObjectsApp::SurfaceSectionSource source);
int rvcrGetSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline, RvCrSurfaceSection& section);
void rvcrSetRiseEventFunc(RvCrObjectsApp::RiseEventFunc func);

// The subassembly kind registry (see RvCrObjectsApp): a kind registered belongs to it.
void rvcrRegisterSubassemblyBaseClass(RvCrSubassembly* kind);
void rvcrUnregisterSubassemblyBaseClasses();
RvCrSubassembly* rvcrSubassemblyBaseClass(const CString& name);
RvCrSubassembly* rvcrSubassemblyBaseClass(int index);
int rvcrSubassembliesRegisteredCount();

// The corridor settings of the working drawing opened in the mode (the caller closes them); null when
// they do not open.
RvDbSettingsCorridor* rvcrOpenCorridorSettings(AcDb::OpenMode mode);
// "UpdateAutomatically" of the corridor settings; 0 when they do not open.
int rvcrUseAutomaticalUpdate();

// Texts in the formats of the corridor settings (empty formats, the value kinds' own defaults, when the
// settings do not open). A prompt flag not 0 gives the prompt form, in which the no-value marker is ".".
CString rvcrIntegerToString(int value);
CString rvcrDoubleToString(double value);
// A non-empty format is used instead of the setting.
CString rvcrDistanceToString(double value, int prompt = 0, const CString& format = CString());
CString rvcrCoordinateToString(double value, int prompt = 0);
CString rvcrElevationToString(double value, int prompt = 0);
CString rvcrAngleToString(double value, int prompt = 0);
CString rvcrDirectionToString(double value, int prompt = 0);
CString rvcrAreaToString(double value, int prompt = 0);
CString rvcrVolumeToString(double value, int prompt = 0);
// A magnitude above 1e20 is the no-value marker, one below the point tolerance 0.
CString rvcrGradeToString(double value, int prompt = 0);
CString rvcrSlopeToString(double value, int prompt = 0);

// Typed texts read back; the answer is the parser's status.
int rvcrStringToInteger(const CString& text, int& value);
int rvcrStringToDouble(const CString& text, double& value);
int rvcrStringToDistance(const CString& text, double& value);
int rvcrStringToCoordinate(const CString& text, double& value);
int rvcrStringToElevation(const CString& text, double& value);
int rvcrStringToAngle(const CString& text, double& value);
int rvcrStringToDirection(const CString& text, double& value);
int rvcrStringToArea(const CString& text, double& value);
int rvcrStringToVolume(const CString& text, double& value);
int rvcrStringToGrade(const CString& text, double& value);
int rvcrStringToSlope(const CString& text, double& value);
