#pragma once
// What the RvGeFillet sources share: success tests, and building arcs and spirals from the routines'
// output blocks.
#include "RvGeFillet.h"

namespace rvfillet {

// Success test "the code lies in 0..limit": a negative code is a failure, also where the routine's
// success extends to small positive codes.
struct CodeWithin {
  int limit;
  bool operator()(int code) const { return code >= 0 && code <= limit; }
};

// The arc about the centre from the start to the end point: counter-clockwise, then its complement
// (the clockwise turn) when the signed radius is positive.
void arcFromCentre(AcGeCircArc2d& arc, double signedRadius, double cx, double cy, double sx, double sy, double ex,
                   double ey);

// Copies a spiral block (start radius, end radius, base length, base point, start direction) into the
// spiral's fields, the values exactly as given; the offset stays.
void fillSpiral(RvGeSpiral& spiral, const double block[7]);

// Appends one new arc per solution record (centre x, y, signed radius, start x, y, end x, y).
void appendRecords(const double* records, int count, AcArray<void*>& arcs);

// Scratch buffer of the solution records.
inline constexpr int kRecordCapacity = 1000;
inline constexpr int kRecordSize = 7;

}  // namespace rvfillet
