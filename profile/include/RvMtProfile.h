#pragma once
// RvMtProfile: the drawing context of the profile module. A drawing pass opens the alignment that gives
// its stations once for read, holds it in one of three slots (the view's, the profile's and the
// horizontal-geometry band's) for the code below the pass, and closes it at the end. A slot opened again
// while a pass holds it closes the outer object and gives it back, opened anew, when the inner pass
// closes. A pass holds its slot through a Hold, which closes it on every way out of the pass, so that the
// slots open and close in nested order. The context also writes station texts and forwards the module's
// fillet requests.
#include <vector>

#include "RvPfBandHGTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "plan/RvRsAlignmentPlan.h"

class AcGeCircArc2d;
class AcGePoint2d;
class COleVariant;
class RvDbAlignment;
class RvDbProfile;
class RvDbProfileView;
class RvStStationEquations;
class RvStValue;

class RvMtProfile {
public:
  RvMtProfile() = default;
  RvMtProfile(const RvMtProfile&) = default;
  RvMtProfile& operator=(const RvMtProfile&) = default;
  virtual ~RvMtProfile() = default;

  // A pass's hold on what it opened into a slot: the slot is closed when the hold ends (and an outer
  // pass's object given back). Empty, closing nothing, when the open failed (the slot then keeps what it
  // held).
  class [[nodiscard]] Hold {
  public:
    Hold() = default;
    Hold(Hold&& other) noexcept : mClose(other.mClose) { other.mClose = nullptr; }
    Hold& operator=(Hold&&) = delete;
    ~Hold() {
      if (mClose != nullptr) mClose();
    }
    explicit operator bool() const { return mClose != nullptr; }

  private:
    friend class RvMtProfile;
    explicit Hold(int (*close)()) : mClose(close) {}
    int (*mClose)() = nullptr;
  };
  // The open operations below as holds: held when the open returns 1.
  static Hold holdAlignmentView(RvDbProfileView* view);
  static Hold holdAlignmentProfile(RvDbProfile* profile);
  static Hold holdAlignmentProfile(RvDbProfile* profile, RvDbProfileView* view);
  static Hold holdAlignmentBandHG(RvDbAlignment* alignment);

  // 1 when the slot then holds the view's alignment; 0 when the view has none or it does not open as an
  // alignment (the slot then keeps what it held).
  static int openAlignmentView(RvDbProfileView* view);
  static int closeAlignmentView();
  static RvDbAlignment* alignmentView();
  // The held view alignment's working equations; null when the slot is empty.
  static RvStStationEquations* equationsAlignmentView();
  // Appends the lengths of the held view alignment's horizontal-geometry points; 0 when the slot is empty.
  static int getAlignmentViewHGP(AcArray<double>& points);
  static CString stationToStringView(double station, const RvStValue* format);
  static int convertLengthToView(double& length);

  // Closes what the profile slot held and opens the profile's alignment for read into it; 1 when the
  // slot then holds it, 0 when the profile has none or it does not open as an alignment.
  static int openAlignmentProfile(RvDbProfile* profile);
  // For drawing in a view: 1 with the slot empty when the profile belongs to no project or to the
  // view's alignment (same number); otherwise as the form above.
  static int openAlignmentProfile(RvDbProfile* profile, RvDbProfileView* view);
  static int closeAlignmentProfile();
  static RvDbAlignment* alignmentProfile();
  static CString stationToStringProfile(double station, const RvStValue* format);
  static int convertLengthToProfile(double& length);

  // Takes an alignment the caller opened for read; the context closes it from now on. An alignment the
  // slot held for an outer pass is closed and given back, opened anew, when this one is closed.
  static int openAlignmentBandHG(RvDbAlignment* alignment);
  static int closeAlignmentBandHG();
  static RvDbAlignment* alignmentBandHG();
  static CString stationToStringBandHG(double station, const RvStValue* format);

  // Gatherers of the horizontal-geometry band, on the alignment of its slot. Stations are plan stations
  // of that alignment, carried into the view alignment's stationing when the view shows another one.
  // Plan elements of the band kinds (tangents, curves, spirals, breaks) with their full-length ranges
  // and plan indices; other elements are left out. 0 when the slot is empty.
  static int getAlignmentBandHG_Elements(AcArray<int>& kinds, AcArray<double>& starts, AcArray<double>& ends,
                                         AcArray<int>& indices);
  // Breaks: plain station, turning side (1 right) and plan index. 0 when the slot is empty.
  static int getAlignmentBandHG_Break(AcArray<double>& stations, AcArray<int>& clockwise, AcArray<int>& indices);
  // PIs without the chain's ends: kind (10 left, 11 right), number, description and the plan indices of
  // the curve and spirals of each PI's group (-1 where none). 0 when the slot is empty or there are none.
  static int getAlignmentBandHG_PI_Data(AcArray<RvRsAlignmentPlan::PIInfo>& records, AcArray<int>& kinds,
                                        AcArray<int>& numbers, AcArray<CString>& descriptions, AcArray<int>& curves,
                                        AcArray<int>& entrySpirals, AcArray<int>& exitSpirals);
  // PI groups (spiral-curve-spiral, spiral-spiral, compound) with the ranges of their parts (-1e20 for
  // a missing part); the records start with the chain's start record. The lists after the records are
  // appended to. The number of records gathered is not 0 when any exist.
  static int getAlignmentBandHG_PI_Array(AcArray<RvRsAlignmentPlan::PIInfo>& records, AcArray<int>& kinds,
                                         AcArray<double>& groupStarts, AcArray<double>& groupEnds,
                                         AcArray<int>& recordIndices, AcArray<double>& entryStarts,
                                         AcArray<double>& entryEnds, AcArray<double>& curveStarts,
                                         AcArray<double>& curveEnds, AcArray<double>& exitStarts,
                                         AcArray<double>& exitEnds);
  // One named value of the plan element at the index (the records those of getAlignmentBandHG_PI_Array).
  // 1 when set; 0 when the element has no such value, the name is unknown or the slot is empty.
  static int getAlignmentBandHG_Value(int index, const CString& name, const AcArray<RvRsAlignmentPlan::PIInfo>& records,
                                      COleVariant& value, const RvStValue* format, const RvPfElevationSource* profile1,
                                      const RvPfElevationSource* profile2);
  // One named value of a PI record's group; 1 when set, 0 when it has no such value or the slot is empty.
  // A station of the band alignment in the view alignment's stationing (unchanged when the view shows
  // the same alignment or none); -1e20 when it cannot be carried over.
  static double stationBandHGToView(double station);
  // The band alignment's description of PI index (0 the start); empty where the alignment's list of
  // descriptions does not reach.
  static CString descriptionPIBandHG(int index);
  static int getAlignmentBandHG_PI_Value(const RvRsAlignmentPlan::PIInfo& record, const CString& name,
                                         COleVariant& value, const RvStValue* format);

protected:
  // One slot: the object held open for read, and the ids of the outer passes' objects to give back.
  struct Slot {
    RvDbAlignment* object = nullptr;
    std::vector<AcDbObjectId> outer;
  };
  static int openSlot(Slot& slot, const AcDbObjectId& id);
  static int closeSlot(Slot& slot);
  // Lets a pass run with the slot empty; the pass's close gives back what the slot held.
  static void emptySlot(Slot& slot);
  // The station's text through the alignment; without one, by its value and the format alone (the
  // default station format when null).
  static CString stationText(double station, RvDbAlignment* alignment, const RvStValue* format);

  static int fillet_PVI_circular_radius(const AcGePoint2d& before, const AcGePoint2d& pvi, const AcGePoint2d& after,
                                        double radius, AcGeCircArc2d& arc, int* error);
  static int fillet_PVI_circular_start_point(const AcGePoint2d& before, const AcGePoint2d& pvi,
                                             const AcGePoint2d& after, const AcGePoint2d& start, AcGeCircArc2d& arc,
                                             int* error);
  static int fillet_PVI_circular_end_point(const AcGePoint2d& before, const AcGePoint2d& pvi, const AcGePoint2d& after,
                                           const AcGePoint2d& end, AcGeCircArc2d& arc, int* error);
  static int fillet_PVI_circular_through_point(const AcGePoint2d& before, const AcGePoint2d& pvi,
                                               const AcGePoint2d& after, const AcGePoint2d& point, AcGeCircArc2d& arc,
                                               int* error);
  static int fillet_PVI_circular_length(const AcGePoint2d& before, const AcGePoint2d& pvi, const AcGePoint2d& after,
                                        double length, AcGeCircArc2d& arc, int* error);
  // Not offered: always 0, the outputs untouched.
  static int fillet_PVI_asymmetrical(const AcGePoint2d& before, const AcGePoint2d& pvi, const AcGePoint2d& after,
                                     double first, double second, AcGeCircArc2d& arc1, AcGeCircArc2d& arc2, int* error);

  static Slot s_alignmentView;
  static Slot s_alignmentProfile;
  static Slot s_alignmentBandHG;
};
