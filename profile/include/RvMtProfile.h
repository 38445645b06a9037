#pragma once
// RvMtProfile: the drawing context of the profile module. A drawing pass opens the alignment that gives
// its stations once for read, holds it in one of three slots (the view's, the profile's and the
// horizontal-geometry band's) for the code below the pass, and closes it at the end. A slot opened again
// while a pass holds it closes the outer object and gives it back, opened anew, when the inner pass
// closes. The context also writes station texts and forwards the module's fillet requests.
#include <vector>

#include "afxstr.h"
#include "dbid.h"

class AcDbObject;
class AcGeCircArc2d;
class AcGePoint2d;
class RvDbProfileView;
class RvStValue;

class RvMtProfile {
public:
  RvMtProfile() = default;
  RvMtProfile(const RvMtProfile&) = default;
  RvMtProfile& operator=(const RvMtProfile&) = default;
  virtual ~RvMtProfile() = default;

  // 1 when the slot then holds the view's alignment; 0 when the view has none or it does not open.
  static int openAlignmentView(RvDbProfileView* view);
  static int closeAlignmentView();
  static AcDbObject* alignmentView();
  static CString stationToStringView(double station, const RvStValue* format);
  static int convertLengthToView(double& length);

  static int closeAlignmentProfile();
  static AcDbObject* alignmentProfile();
  static CString stationToStringProfile(double station, const RvStValue* format);
  static int convertLengthToProfile(double& length);

  // Takes an alignment the caller opened for read; the context closes it from now on.
  static int openAlignmentBandHG(AcDbObject* alignment);
  static int closeAlignmentBandHG();
  static AcDbObject* alignmentBandHG();
  static CString stationToStringBandHG(double station, const RvStValue* format);

protected:
  // One slot: the object held open for read, and the ids of the outer passes' objects to give back.
  struct Slot {
    AcDbObject* object = nullptr;
    std::vector<AcDbObjectId> outer;
  };
  static int openSlot(Slot& slot, const AcDbObjectId& id);
  static int closeSlot(Slot& slot);
  // The station's text by its value and the format (the default station format when null).
  static CString stationText(double station, const RvStValue* format);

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
