#pragma once
// Result-buffer chains and console output of the host's utility interface.
#include <ostream>

#include "AdAChar.h"
#include "acadstrc.h"
#include "adscodes.h"
#include "adsdef.h"

// A new zero-filled result buffer of the given type; strings and binary buffers are set by the caller
// with memory from acutNewString / malloc, which acutRelRb frees.
struct resbuf* acutNewRb(int type);
// Releases a whole chain with the texts and binary chunks its links own. Null is accepted.
int acutRelRb(struct resbuf* rb);
// Builds a chain from (type, value) pairs ended by 0. Types are result types (RTSHORT, RTSTR ...) or
// group codes; the value's C type follows the type: short/int for 16-bit codes, int for 32-bit codes,
// double for reals, const ACHAR* for texts, ads_point (double*) for points, ads_name for entity names,
// ads_binary* for binary chunks; RTLB, RTLE, RTDOTE, RTNIL and RTT carry none; RTDXF0 gives group 0
// (an entity type in a selection filter) with a text. Null for an unknown type.
struct resbuf* acutBuildList(int rtype, ...);
// A deep copy of a chain (null for null).
struct resbuf* acutCopyRb(const struct resbuf* rb);

// Texts owned by result buffers and returned by readers of the host.
ACHAR* acutNewString(const ACHAR* text);
void acutDelString(ACHAR*& text);
// Replaces a text owned by the caller with a copy of another (null for null), freeing the old one;
// RTNORM.
int acutUpdString(const ACHAR* pSource, ACHAR*& pDest);
// Frees a buffer the host handed out (as acutDelString) and nulls the pointer.
void acutDelBuffer(ACHAR*& pBuffer);

// Writes a formatted text (wide printf form: %s takes a wide string) to the host's text window, the
// stream set by acutSetPrintStream (standard output unless set).
int acutPrintf(const ACHAR* format, ...);
// Sends acutPrintf's output to `stream` (tests capture it); null restores standard output.
void acutSetPrintStream(std::ostream* stream);

// A module's trace of a fault that a consistent drawing rules out and that does not end the host: the
// line "!source@line: status text" on the trace stream, standard error unless set, never in the
// command line's text.
void rvTraceFault(const ACHAR* source, int line, Acad::ErrorStatus es);
// Sends the traces to `stream` (tests capture them); null restores standard error.
void rvSetTraceStream(std::ostream* stream);

// The point at a distance from pt in the direction angle (radians, in the XY plane; z is kept).
void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result);
// The angle of the line from pt1 to pt2 in the XY plane, 0 .. 2 pi.
ads_real acutAngle(const ads_point pt1, const ads_point pt2);
// The 3D distance between two points.
ads_real acutDistance(const ads_point pt1, const ads_point pt2);

int acutCvUnit(ads_real value, const ACHAR* oldunit, const ACHAR* newunit, ads_real* result);

namespace AcDbResbuf {
// What a group code's value is in a result buffer and in filing.
enum class ValueKind {
  kNone,
  kString,
  kReal,
  kPoint,
  kInt16,
  kInt32,
  kInt64,
  kInt8,
  kBool,
  kObjectId,
  kHandle,
  kBinary
};
ValueKind kindOfCode(int code);
}  // namespace AcDbResbuf
