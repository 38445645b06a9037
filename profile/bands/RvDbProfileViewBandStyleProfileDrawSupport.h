#pragma once
// What the full and the projected form of the profile data band share: the band's local station
// equations, the station marks, the split of a station into picket number and plus, station-data
// stations, zero-work stations and the removal of breakpoints inside cut stations.
#include <utility>
#include <vector>

#include "RvStStationEquation.h"
#include "acarray.h"
#include "afxstr.h"

class RvDbAlignment;
class RvDbProfile;
class RvDbProfileView;

namespace rvpfdataband {

constexpr double kNoValue = -1e20;
// Marks and intervals narrower than this many drawing units are not labelled.
constexpr double kNarrowest = 0.001;
// The station equations of 100 m pickets.
constexpr RvSt::StationDelimiterDigitType kPicketDigit = RvSt::kStationDigit2;
// The main stations alone are listed with this (unused) step.
constexpr double kMainStationStep = 5.0;

// Equal to the view's start or end station within the global tolerance, or between them.
bool inView(const RvDbProfileView* view, double station);
// The drawing x of a station at elevation 0.
double stationX(const RvDbProfileView* view, double station);
// 10^-precision.
double bandTolerance(int precision);

// Start 0, increasing, as long as the view's end station, equations off; the working equations of the
// alignment opened for the view when it has them.
RvStStationEquations localEquations(const RvDbProfileView* view);

// The station marks: main stations positive, additional points every `step` negative. A step that is
// not a positive finite number gives no additional points. Through the alignment when given.
AcArray<double> stationMarks(RvDbAlignment* alignment, RvStStationEquations& local, double step);

// The picket number of a station. kSkip when the alignment cannot carry the station over, kNoSplit when
// the split failed.
enum class SplitResult { kSplit, kNoSplit, kSkip };
SplitResult splitStation(RvDbAlignment* alignment, const RvStStationEquations& local, double station, int& number);

// The (start, end) stations of the records of the local equation set of 100 m pickets.
std::vector<std::pair<double, double>> equationRecords(const RvStStationEquations& local);

// The station-data stations of the profile for the names, in order: a range record gives each visible
// value's start and end station, any other record its station. Absent names are skipped.
std::vector<double> stationDataStations(const RvDbProfile* profile, const AcArray<CString>* names);

// Consecutive entries equal within the tolerance reduced to the first.
void dropNearRepeats(std::vector<double>& values, double tolerance);

// For every record whose two stations are both in the list (exactly, the first such entries) the entries
// strictly between the two are removed.
void removeInsideEquations(std::vector<double>& breakpoints, const std::vector<std::pair<double, double>>& records);

// The points where the two profiles cross, as drawn in the view: (station, drawing x) in station order.
// They are found on the profiles' own geometry in station and elevation, so neither needs to show the view.
std::vector<std::pair<double, double>> zeroWorkPoints(const RvDbProfileView* view, const RvDbProfile* profile1,
                                                      const RvDbProfile* profile2);

}  // namespace rvpfdataband
