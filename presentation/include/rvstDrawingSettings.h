#pragma once
// The drawing's product data as every module reads it: the drawing-version record and the check made
// before a module touches a drawing, and the drawing-wide settings (value objects, output scale,
// rounding switches) kept per open document by the presentation module.
#include "AdAChar.h"

class AcApDocument;
class AcDbDatabase;
class RvStSettingsDrawing;
class RvStValue;

// Names of the drawing storage in the product dictionary "VESTREL".
inline constexpr const ACHAR* kRvstDrawingVersionKey = u"DRAWING_VERSION";
inline constexpr const ACHAR* kRvstObjectsRoot = u"Objects";
inline constexpr const ACHAR* kRvstDocumentsRoot = u"Documents";
inline constexpr const ACHAR* kRvstStylesRoot = u"Styles";
// The drawing version this build writes; the newest it accepts.
inline constexpr int kRvstDrawingVersion = 44;
// The version a drawing without a version record reads as.
inline constexpr int kRvstNoDrawingVersion = -1;

// The stored drawing version of the database, -1 when there is none (no product dictionary, no
// record, no integer item, or an object that does not open).
int rvstDatabaseDrawingVersion(AcDbDatabase* database);
// Whether this build can work with a drawing of that version: -1, 0 and 2 .. 44.
bool rvstIsDrawingVersionValid(int version);

extern "C" {
// The document whose database it is, else the current document.
AcApDocument* rvstGetDocument(AcDbDatabase* database);
// The stored version of the document's drawing; -1 without a document or a record.
int rvstDrawingVersion(AcApDocument* document);
// True when this build can work with the document's drawing (also without a document).
bool rvstIsDrawingValid(AcApDocument* document);

// The drawing's settings object (made on first request), owned by the presentation module; null when
// the module holds no settings manager or there is no document.
RvStSettingsDrawing* rvstSettingsDrawing(AcDbDatabase* database);
// The drawing-wide value object of the kind (Integer .. Paper), owned by the settings; a name given
// is set on it first. Null for other kinds or without settings.
RvStValue* rvstSettingsValue(int kind, AcDbDatabase* database, const ACHAR* name);
// The drawing's output (annotation) scale.
double rvstOutputScale(AcDbDatabase* database);
// The drawing's switch for updating objects on a full regeneration; 0 without settings.
int rvstUpdateDrawingOnRegenAll(AcDbDatabase* database);
// Elevations rounded to the profile precision while the switch is on, unchanged otherwise (also
// without settings). The section functions share the profile settings.
double rvstRoundProfileElevation(double elevation, AcDbDatabase* database);
double rvstRoundProfileGradeElevation(double elevation, AcDbDatabase* database);
double rvstRoundSectionElevation(double elevation, AcDbDatabase* database);
double rvstRoundSectionGradeElevation(double elevation, AcDbDatabase* database);
// The decimals of grade rounding; -1 while grade rounding is off (or without settings).
int rvstRoundProfileGradePrecision(AcDbDatabase* database);
}
