#pragma once
// The station-ordered walk over the design sections of a surface description, with imaginary design
// sections made at the implicit stations of its intervals. The contour and the cross lines of the
// surface and the slope lines run their work on every section the walk yields; the longitudinal lines
// follow a variant of it that uses the same set-up.
#include <deque>
#include <functional>
#include <memory>

#include "acarray.h"
#include "dbidar.h"
#include "gemat3d.h"

class RvDbRedSection;
class RvRsCorridorSurfaceDescription;

// The station the walks give a section whose sample line does not open.
constexpr double kRvCrWalkNoStation = -1e20;
// How far beyond the last implicit station a section stands in once the design sections are exhausted.
constexpr double kRvCrWalkBeyondLast = 1.0;

// What the walk starts from: the design sections in station order and the two station queues.
struct RvCrWalkSetup {
  AcDbObjectIdArray sections;
  // The end station of every listed interval, in list order.
  std::deque<double> ends;
  // The implicit stations of the intervals that use them, ascending.
  std::deque<double> implicit;
};

struct RvCrWalkOptions {
  // The imaginary sections reach the start of the first and the end of the last interval.
  bool withEnds = false;
  // A design section whose sample line does not open is passed over.
  bool skipWithoutSampleLine = false;

  // Where the slope description's walk departs from the surface description's (the defaults):
  // the station of a section whose sample line does not open;
  double stationWithoutLine = kRvCrWalkNoStation;
  // the first section considered is the section before, at its own station, whatever the implicit
  // stations (else only one beyond the first implicit station is, at that station);
  bool firstSectionBefore = false;
  // an imaginary section's factor is 0 unless the section lies beyond the one before (else a negative
  // factor is 0);
  bool factorOnlyAcrossSpan = false;
  // only the section before is asked whether it is in calculated mode (else, after an interval switch,
  // the section considered too);
  bool onlySectionBeforeMode = false;
  // the walk goes on past the last section once only.
  bool pastLastOnce = false;
};

// The work on one section of the walk, real (open for read) or imaginary, with its section-to-drawing
// matrix.
using RvCrWalkWork = std::function<void(RvDbRedSection& section, const AcGeMatrix3d& transform)>;

// The positions in the corridor data's interval list of the description's interval numbers that the
// corridor data holds.
AcArray<int> rvcrDescriptionIntervalIndexes(const RvRsCorridorSurfaceDescription& description);
// The sorted implicit stations of the description's intervals whose flag is set.
AcArray<double> rvcrDescriptionImplicitStations(const RvRsCorridorSurfaceDescription& description);
RvCrWalkSetup rvcrDescriptionWalkSetup(const RvRsCorridorSurfaceDescription& description);
// Drops the queued stations up to the station (included).
void rvcrDropStationsUpTo(std::deque<double>& queue, double station);
// The imaginary design section at station x between two design sections open for read: a copy of
// `section` when `copySection` (after an interval switch), else of `before`, its parameters interpolated
// at the fraction k when `interpolate`, calculated at x. Both sections are closed; the imaginary one's
// section-to-drawing matrix is put in `transform`.
std::unique_ptr<RvDbRedSection> rvcrImaginarySectionBetween(RvDbRedSection* before, RvDbRedSection* section,
                                                            bool copySection, bool interpolate, double k, double x,
                                                            const AcDbObjectId& alignmentId, AcGeMatrix3d& transform);
// Every section the walk opens is closed again and every imaginary one deleted, on every path; each
// repeat of a position consumes a queued station, so the walk always ends.
void rvcrWalkRedSections(const RvRsCorridorSurfaceDescription& description, const RvCrWalkOptions& options,
                         const RvCrWalkWork& work);
// The same over a set-up of the caller's; `interpolated` tells whether an imaginary section's station
// interpolates its parameters.
void rvcrWalkRedSections(RvCrWalkSetup setup, const RvCrWalkOptions& options,
                         const std::function<bool(double station)>& interpolated, const RvCrWalkWork& work);
