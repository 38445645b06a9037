#pragma once
// Editor services of the result-buffer interface: system variables, coordinate systems, angle texts,
// prompts, selection sets, redraw and commands.
#include <cstddef>

#include "acutads.h"
#include "adsdef.h"

class AcDbDatabase;
class AcGeMatrix3d;

// Reads a system variable into result, typed as the host gives it (RTSHORT for integer variables,
// RTREAL, RTSTR, RTPOINT or RT3DPOINT); a text is the caller's to free with acutDelString. RTNORM, or
// RTERROR for an unknown name or a null argument.
int acedGetVar(const ACHAR* sym, struct resbuf* result);
// Sets a system variable. RTNORM; RTERROR for an unknown or read-only name, a value of the wrong
// type or out of range.
int acedSetVar(const ACHAR* sym, const struct resbuf* val);
// Shows the command prompt again (nothing to do here).
void acedPostCommandPrompt();

// Transforms a point (disp 0) or a displacement (disp 1: the origin shift is left out) between two
// coordinate systems. Each system is a result buffer: RTSHORT 0 world (WCS), 1 current user (UCS),
// 2 display coordinates of the current viewport (DCS: its origin the view's target, the world origin
// here, its Z axis the view direction VIEWDIR); or RT3DPOINT an extrusion direction naming an object
// coordinate system (arbitrary axis rule). RTNORM; RTERROR for null arguments, an unknown code or a
// zero extrusion.
int acedTrans(const ads_point pt, const struct resbuf* from, const struct resbuf* to, int disp, ads_point result);

// The current UCS of a database (the working one when none is given) as the matrix from UCS to WCS
// coordinates: its columns are the UCS axes and its translation the UCS origin. False when there is
// no database.
bool acdbUcsMatrix(AcGeMatrix3d& mat, AcDbDatabase* pDb = nullptr);

// Angle texts. Units: 0 decimal degrees ("12.5000"), 1 degrees, minutes and seconds ("12d30'00\""),
// 2 grads ("13.8889g"), 3 radians ("0.2182r"); -1 takes AUNITS, and a precision of -1 takes AUPREC.
// The angle is first reduced to 0 .. 2 pi; a value that rounds up to the full circle is written as 0.
// Degrees-minutes-seconds precision: 0 whole degrees; 1 minutes rounded to tens; 2 whole minutes;
// 3 seconds rounded to tens; 4 whole seconds; 5 and more seconds with precision - 4 decimals. Rounding is
// to the nearest shown step, halves away from zero, carrying into minutes and degrees. Minutes and
// seconds are written with two digits. RTNORM; RTERROR for a null or too small buffer (then empty when it
// has room for the terminator), an unknown unit or a precision outside 0 .. 13.
int acdbAngToS(double v, int unit, int prec, ACHAR* str, size_t nBufLen);
// Reads an angle text of the unit (-1: AUNITS) into radians, reduced to the range (-2 pi, 2 pi): the
// texts acdbAngToS writes and keyboard forms: an optional sign, then for unit 1 a number of degrees
// optionally followed by "d" (or the degree sign) with minutes, "'" and seconds with an optional closing
// double quote ("12d30'15.5\"", "12d30'", "12d", "12.5"); for units 2 and 3 an optional "g" or "r" after
// the number. Blanks around the text are allowed, none inside. RTNORM; RTERROR for null arguments or a
// text that is not such an angle.
int acdbAngToF(const ACHAR* str, int unit, double* v);
// As acdbAngToF without the reduction.
int acdbRawAngToF(const ACHAR* str, int unit, double* v);
