#pragma once
// The topoplan module's value texts, with the drawing-wide value objects of the working drawing: the form
// typed at a prompt when the prompt flag is non-zero, the display form with units otherwise. A drawing
// without value settings gives empty texts.
#include "AdAChar.h"
#include "afxstr.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class RvStValue;

// The drawing-wide value object of the kind (RvSt::ValueType) for the working drawing; null without one.
RvStValue* rvtcSettingsValue(int kind);
// Without leading zeros.
CString rvtcIntegerToString(int value);
// "X: x, Y: y" with coordinates, and ", Z: z" with an elevation.
CString rvtcPoint2dToString(const AcGePoint2d& point, int prompt);
CString rvtcPoint3dToString(const AcGePoint3d& point, int prompt);
// "?????" for the no-value marker; otherwise a station when the drawing's general settings ask for
// stations in place of distances, else a distance.
CString rvtcStationToString(double value, int prompt);
// Whether the working drawing's general settings ask for stations in place of distances; 0 when the
// drawing has no general settings.
int rvtcUseStationFormatForDistance();
// Parses a typed text with the value object of the kind: its parser's answer (0 when the text is not a
// value, or the drawing has no such value).
int rvtcStringToValue(const CString& text, double& value, int kind);

// Always the typed form.
CString rvtcDoubleToString(double value);
CString rvtcDistanceToString(double value, int prompt);
CString rvtcCoordinateToString(double value, int prompt);
CString rvtcElevationToString(double value, int prompt);
CString rvtcAngleToString(double value, int prompt);
CString rvtcDirectionToString(double value, int prompt);
CString rvtcAreaToString(double value, int prompt);
CString rvtcVolumeToString(double value, int prompt);
CString rvtcGradeToString(double value, int prompt);
// A distance; "?????" for the no-value marker.
CString rvtcOffsetToString(double value, int prompt);
CString rvtcPaperToString(double value, int prompt);
CString rvtcValueToString(double value, int kind, int prompt);
// The typed form with the given number of decimals; the drawing's precision of the kind is left as it was.
CString rvtcAngleToStringEx(double value, int precision);
CString rvtcDistanceToStringEx(double value, int precision);
CString rvtcDoubleToStringEx(double value, int precision);
