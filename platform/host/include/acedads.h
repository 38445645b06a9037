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
// The full path of a support file: a name with a folder is taken as it is; a bare name is looked for in
// the current folder, then in each folder of the host's support path (the environment variable
// RV_SUPPORT_PATH, folders separated by ";"), then in the host's own support folder ("support" beside the
// host library, which holds the metric line type file "acadiso.lin"). RTNORM with the path copied into `result` (at
// most `length` units with the terminator), RTERROR when the file is not found or the path does not fit.
int acedFindFile(const ACHAR* fileName, ACHAR* result, int length);
// Sets a system variable. RTNORM; RTERROR for an unknown or read-only name, a value of the wrong
// type or out of range.
int acedSetVar(const ACHAR* sym, const struct resbuf* val);
// The viewports of the current space as a new list the caller releases with acutRelRb: per viewport
// RTLB, its number (RTSHORT), lower-left and upper-right corners (RTPOINT, display fractions 0..1),
// RTLE; the current viewport first. In model space the drawing's one tiled viewport, numbered as
// CVPORT; in paper space the paper-space viewport, number 1. RTNORM; RTERROR without a drawing or
// list pointer.
int acedVports(struct resbuf** vlist);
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
// coordinates: its columns are the UCS axes and its translation the UCS origin; the WCS for a drawing
// that is no document's. False when there is no database.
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

// Prompts. The stand-in has no keyboard: answers come from the editor's input queue (rvedinput.h),
// which tests and the host program's scripts fill. Each prompt is written to the text window
// (acutPrintf) with the answer it took. Results: RTNORM a value; RTNONE Enter on an empty prompt;
// RTKWORD a keyword of the preceding acedInitGet (acedGetInput gives it, in its global form); RTCAN
// cancel (also when the queue runs dry); RTERROR for bad arguments (and, for acedEntSel, a pick that
// hit nothing: ERRNO 7, or Enter: ERRNO 52). An answer the prompt cannot take is refused with a message
// and the prompt asks again. Points are in the current UCS.

// acedInitGet flags: they and the keyword list apply to the next prompt only.
#define RSG_NONULL 0x0001
#define RSG_NOZERO 0x0002
#define RSG_NONEG 0x0004
#define RSG_NOLIM 0x0008
#define RSG_GETZ 0x0010
#define RSG_DASH 0x0020
#define RSG_2D 0x0040
#define RSG_OTHER 0x0080
#define RSG_DDISTFIRST 0x0100
#define RSG_TRACKUCS 0x0200
#define RSG_NOORTHOZ 0x0400
#define RSG_NOOSNAP 0x0800
#define RSG_NODDIST 0x1000

// The keyword list: local keywords separated by blanks, then optionally "_" and the global keywords in
// the same order ("Да Нет _Yes No"). Capital letters mark a keyword's short form.
int acedInitGet(int val, const ACHAR* kwl);
int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result);
// A distance typed, or the distance from the base point (or from a first point asked for) to a point.
int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result);
// An angle typed in the current angle units, or the angle from the base point to a point. acedGetAngle
// counts from ANGBASE; acedGetOrient gives the absolute direction.
int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// cronly 0: a blank ends the text as Enter does (the rest is the next input). RTINPUTTRUNCATED when the
// text does not fit the buffer (it is cut).
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen);
// The keyword chosen, in its global form, into result; RTNONE for Enter.
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen);
// The last keyword (or other input with RSG_OTHER) a prompt answered RTKWORD for.
int acedGetInput(ACHAR* str, size_t bufLen);
// Picks one entity at the point answered (within PICKBOX pixels of it); the pick point into ptres.
int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres);
// The snapped point of the mode ("_near", "_end", "_mid", "_cen", with or without "_") on the entity
// nearest to pt within APERTURE pixels; RTERROR when there is none.
int acedOsnap(const ads_point pt, const ACHAR* mode, ads_point result);
// Text for the text window's prompt line: written, nothing asked.
int acedPrompt(const ACHAR* str);

// Selection sets. A set's name is an ads_name; sets live until acedSSFree.
// acedSSGet modes: nullptr (objects picked at the points answered, until Enter), "_C" crossing window,
// "_W" window (corners pt1 and pt2, UCS), "_X" every entity of the drawing, "_I" the pick-first set,
// "_L" the last entity; the filter is a result-buffer chain of DXF groups (0 entity type, 8 layer,
// 6 line type, 62 colour index, 420 true colour, 430 colour name, 1001 application of extended data)
// with wildcard patterns for texts and -4 operators ("<AND" "AND>" "<OR" "OR>" "<XOR" "XOR>" "<NOT"
// "NOT>" and the relations "*" "=" "!=" "/=" "<>" "<" "<=" ">" ">=" for the next number). RTNORM with a
// new set of at least one entity; RTERROR for no entity, an unknown mode or a malformed filter; RTCAN.
int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const struct resbuf* filter, ads_name ss);
int acedSSLength(const ads_name sname, Adesk::Int32* len);
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
// No entity and no set: a new empty set; an entity and no set: a new set of it; both: the entity is
// added to the set (result names the set).
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
int acedSSMemb(const ads_name ename, const ads_name ss);
int acedSSFree(const ads_name sname);
// The pick-first set (and gripped objects): pset is an RTPICKS buffer naming a set, or null to clear.
int acedSSSetFirst(const struct resbuf* pset, const struct resbuf* unused);
// A copy of the pick-first set as an RTPICKS buffer (null when empty); the caller frees the set and
// the buffer.
int acedSSGetFirst(struct resbuf** gset, struct resbuf** pset);
// Matches a text against a wildcard pattern ("*" "?" "#" "@" "." "~" "[...]" "`" and "," between
// alternatives); RTNORM on a match, RTERROR otherwise. Case counts.
int acutWcMatch(const ACHAR* string, const ACHAR* pattern);

// Redraw modes of acedRedraw: 1 redraw, 2 undraw, 3 highlight, 4 unhighlight; a null name with mode 0
// redraws the whole view (temporary vectors vanish). Recorded (rvedinput.h).
int acedRedraw(const ads_name ent, int mode);
// Regenerates one entity after its data changed: recorded as its redraw. RTERROR for a name that names
// no entity that opens.
int acdbEntUpd(const ads_name ent);
// Brings the screen up to date after entities changed: recorded as a full redraw.
void acedUpdateDisplay();
// A temporary vector between two UCS points in a colour index (-1: the background's XOR); hl non-zero
// draws it highlighted. Recorded until the next full redraw.
int acedGrDraw(const ads_point from, const ads_point to, int color, int hl);

// Commands given as typed input: a command name followed by its answers, as (type, value) pairs ended
// by RTNONE: RTSTR text ("" is Enter), RTPOINT/RT3DPOINT point, RTREAL, RTSHORT, RTLONG, RTANG numbers,
// RTENAME an entity, RTPICKS a set. A registered command runs with the answers as its input (a prompt
// beyond them is cancelled); any other name (the host's own commands) is recorded with its answers
// (rvedinput.h) and gives RTERROR, as does a command given at a nesting depth of 16.
int acedCommandS(int rtype, ...);
int acedCmdS(const struct resbuf* rb);
