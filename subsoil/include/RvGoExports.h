#pragma once
// The geology module's flat interface to the product's command modules and to its own classes: text
// formatting and parsing of values with the drawing's geology formats, value objects preset with them,
// the names of the geology kinds (workings, soil consistencies, samples) and sorted lists of them, the
// colours an element is drawn with, the reactor switches, the callback setters and the style manager.
// The functions are exported under plain names, the two station functions under overloadable ones.
//
// Formatting and parsing use the working drawing's geology settings; a drawing without them (or whose
// settings do not open) uses the default format of the value kind. Everything runs on the host's main
// thread.
#include "RvCmColor.h"
#include "RvStValueAngle.h"
#include "RvStValueArea.h"
#include "RvStValueCoordinate.h"
#include "RvStValueDistance.h"
#include "RvStValueDouble.h"
#include "RvStValueGrade.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class AcGiWorldDraw;
#include "gept2dar.h"
class RvDbGeologyElement;
class RvGoStyleManager;

// The callbacks the product's command modules install: the profile of a geology section line along a
// surface (non-zero when written), and the refreshing of a borehole's form and of a line's profile list.
using RvGoSampleLineProfileFunc = int (*)(const AcDbObjectId& sampleLine, const CString& surfaceName,
                                          AcGePoint2dArray& profile);
using RvGoUpdateFormFunc = void (*)(const AcDbObjectId& id);

extern "C" {
// ---- formatting: display text, or the prompt text when `prompt` is non-zero ("." for -1e20) ----
// "." for the smallest integer, without consulting the settings.
CString rvgoIntegerToString(int value);
CString rvgoDoubleToString(double value);
CString rvgoDistanceToString(double value, int prompt);
CString rvgoCoordinateToString(double value, int prompt);
CString rvgoElevationToString(double value, int prompt);
CString rvgoAngleToString(double value, int prompt);
CString rvgoDirectionToString(double value, int prompt);
CString rvgoAreaToString(double value, int prompt);
CString rvgoVolumeToString(double value, int prompt);
CString rvgoGradeToString(double value, int prompt);
CString rvgoPaperToString(double value, int prompt);

// ---- parsing: non-zero when the text was understood ("." gives -1e20) ----
int rvgoStringToInteger(const CString& text, int& value);
int rvgoStringToDouble(const CString& text, double& value);
int rvgoStringToDistance(const CString& text, double& value);
int rvgoStringToCoordinate(const CString& text, double& value);
int rvgoStringToElevation(const CString& text, double& value);
int rvgoStringToAngle(const CString& text, double& value);
int rvgoStringToDirection(const CString& text, double& value);
int rvgoStringToArea(const CString& text, double& value);
int rvgoStringToVolume(const CString& text, double& value);
int rvgoStringToGrade(const CString& text, double& value);
int rvgoStringToPaper(const CString& text, double& value);

// ---- value objects preset with the database's geology formats ----
RvStValueInteger rvgoSettingsValueInteger(AcDbDatabase* database);
RvStValueDouble rvgoSettingsValueDouble(AcDbDatabase* database);
RvStValueDistance rvgoSettingsValueDistance(AcDbDatabase* database);
RvStValueCoordinate rvgoSettingsValueCoordinate(AcDbDatabase* database);
RvStValueElevation rvgoSettingsValueElevation(AcDbDatabase* database);
RvStValueAngle rvgoSettingsValueAngle(AcDbDatabase* database);
RvStValueDirection rvgoSettingsValueDirection(AcDbDatabase* database);
RvStValueArea rvgoSettingsValueArea(AcDbDatabase* database);
RvStValueVolume rvgoSettingsValueVolume(AcDbDatabase* database);
RvStValueGrade rvgoSettingsValueGrade(AcDbDatabase* database);
// Paper sizes are real numbers written with the paper format.
RvStValueDouble rvgoSettingsValuePaper(AcDbDatabase* database);
RvStValueStation rvgoSettingsValueStation(AcDbDatabase* database);

// ---- names of the kinds; "Неизвестно" for every other code ----
CString rvgoConsistencyTypeString(int code);
CString rvgoBoreholeTypeString(int code);
CString rvgoProbeTypeString(int code);
// The names of a code range (workings -1 to 37, consistencies -1 to 6, samples 0 to 2) sorted without
// regard to case, equal names keeping their order; the name array is emptied first, the codes are
// appended. The number of names.
int rvgoGetBoreholeTypeNameSorted(AcArray<CString>& names, AcArray<int>& codes);
int rvgoGetConsistencyTypeNameSorted(AcArray<CString>& names, AcArray<int>& codes);
int rvgoGetProbeTypeNameSorted(AcArray<CString>& names, AcArray<int>& codes);

// The 2D colours of an element by its style's colour sources: the two hatch colours and the background.
// A source whose catalogue entry does not open leaves its colour as it was. False for a null element or
// a style that does not open.
bool rvgoGetElementColors(const RvDbGeologyElement* element, RvCmColor& hatch1, RvCmColor& hatch2,
                          RvCmColor& background, AcGiWorldDraw* worldDraw);

// ---- switches and callbacks (a null function empties the slot) ----
void rvgoSetRactorActive(int active);
void rvgoSetSectionRactorActive(int active);
int rvgoIsRactorActive();
int rvgoIsSectionRactorActive();
void rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(RvGoSampleLineProfileFunc func);
void rvgoSetGeologyUpdateBoreholeFormFunc(RvGoUpdateFormFunc func);
void rvgoSetGeologyUpdateProfileListSampleLineForm(RvGoUpdateFormFunc func);
RvGoSampleLineProfileFunc rvgoGeologyGetSampleLineProfileBySurfaceFunc();
RvGoUpdateFormFunc rvgoGeologyUpdateBoreholeFormFunc();
RvGoUpdateFormFunc rvgoGeologyUpdateProfileListSampleLineForm();

// The module's style manager; valid while the module is loaded.
RvGoStyleManager* rvgoStyleManager();
}

// The station value object is accepted and not used.
CString rvgoStationToString(double value, int prompt, const RvStValueStation* station);
int rvgoStringToStation(const CString& text, double& value);
