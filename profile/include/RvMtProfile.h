#pragma once
// RvMtProfile: the drawing context of the profile module. A drawing pass opens the alignment that gives
// its stations once for read, holds it in one of three slots (the view's, the profile's and the
// horizontal-geometry band's) for the code below the pass, and closes it at the end. A slot opened again
// while a pass holds it closes the outer object and gives it back, opened anew, when the inner pass
// closes. The context also writes station texts and forwards the module's fillet requests.
#include <vector>

#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcGeCircArc2d;
class AcGePoint2d;
class RvDbAlignment;
class RvDbProfileView;
class RvStStationEquations;
class RvStValue;

class RvMtProfile {
public:
  RvMtProfile() = default;
  RvMtProfile(const RvMtProfile&) = default;
  RvMtProfile& operator=(const RvMtProfile&) = default;
  virtual ~RvMtProfile() = default;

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

  static int closeAlignmentProfile();
  static RvDbAlignment* alignmentProfile();
  static CString stationToStringProfile(double station, const RvStValue* format);
  static int convertLengthToProfile(double& length);

  // Takes an alignment the caller opened for read; the context closes it from now on.
  static int openAlignmentBandHG(RvDbAlignment* alignment);
  static int closeAlignmentBandHG();
  static RvDbAlignment* alignmentBandHG();
  static CString stationToStringBandHG(double station, const RvStValue* format);

protected:
  // One slot: the object held open for read, and the ids of the outer passes' objects to give back.
  struct Slot {
    RvDbAlignment* object = nullptr;
    std::vector<AcDbObjectId> outer;
  };
  static int openSlot(Slot& slot, const AcDbObjectId& id);
  static int closeSlot(Slot& slot);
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
                                     double first, double second, AcGeCircArc2d& arc1, AcGeCircArc2d& arc2,
                                     int* error);

  static Slot s_alignmentView;
  static Slot s_alignmentProfile;
  static Slot s_alignmentBandHG;
};
