#pragma once
// RvDbAlignmentErrorStyle: the design-norm check style of alignments. It holds the norms by which an
// alignment's plan is checked (turning angles, tangent, curve and spiral lengths, radii, compound
// curves, a table of spiral lengths by radius), the norms the profile module checks profiles by, and
// the look of the error marks (text styles, sign sizes and offsets, seven display components and two
// hatch components). validatePlan checks a plan; drawErrorMarks draws what it found.
#include "RvDbObjectStyle.h"
#include "acarray.h"
#include "afxstr.h"
#include "gept3dar.h"
#include "plan/RvRsAlignmentPlan.h"

class AcDbEntity;
class AcGiWorldDraw;
class RvDbAlignment;
class RvDbAlignmentStyle;

// What the drawing of design-norm errors reads from an alignment and writes back to it.
struct RvAgErrorMarkTarget {
  const RvRsAlignmentPlan* plan = nullptr;
  AcDbEntity* entity = nullptr;                      // the alignment, for the By-values of components
  const RvDbAlignmentStyle* displayStyle = nullptr;  // its display style, for the zone bands
  const AcGePoint3dArray* borderPoints = nullptr;    // contour-restriction points
  AcArray<Adesk::Int32>* markers = nullptr;          // out: the selection marker of each drawn error
  AcArray<CString>* messages = nullptr;              // out: its message, in the same order
};

// The errors of one profile, as the profile module reports them. Zones: x the start, y the end station.
struct RvAgProfileErrors {
  AcArray<int> codes;
  AcArray<double> stations;
  AcArray<CString> messages;
  AcArray<AcGePoint2d> curveZones;
  AcArray<CString> curveZoneMessages;
  AcArray<AcGePoint2d> gradeZones;
  AcArray<CString> gradeZoneMessages;
};

class RvDbAlignmentErrorStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbAlignmentErrorStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // The admissible spiral lengths for a curve of the radius.
  struct SpiralLength {
    double radius = 0.0;
    double minLength = 0.0;
    double maxLength = 0.0;
  };

  // Display components (2D list) and hatch components (2D hatch list), by index.
  enum Component : int {
    kPlanSign = 0,
    kPlanSymbol = 1,
    kBorderSign = 2,
    kProfileSign = 3,
    kProfileSymbol = 4,
    kProfileRegionGrade = 5,
    kProfileRegionCurve = 6,
    kComponentCount = 7,
  };
  enum HatchComponent : int { kHatchProfileRegionGrade = 0, kHatchProfileRegionCurve = 1, kHatchCount = 2 };

  // Text styles and the contour layer stay null until taken from a drawing (setDrawingDefaults, or
  // the drawing the style is read from).
  RvDbAlignmentErrorStyle();
  // A style whose text styles and contour layer are those of the drawing.
  explicit RvDbAlignmentErrorStyle(AcDbDatabase* drawing);
  RvDbAlignmentErrorStyle(const RvDbAlignmentErrorStyle& other);
  ~RvDbAlignmentErrorStyle() override;
  RvDbAlignmentErrorStyle& operator=(const RvDbAlignmentErrorStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another check style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // A style that is referenced makes every alignment of its drawing's current project redraw.
  void referenceUpdate() const override;

  // Null text styles become the drawing's "Standard", a null contour layer its layer "0".
  void setDrawingDefaults(AcDbDatabase* drawing);

  RvRsDisplayStyle* displayPlanSign() const;
  RvRsDisplayStyle* displayPlanSymbol() const;
  RvRsDisplayStyle* displayBorderSign() const;
  RvRsDisplayStyle* displayProfileSign() const;
  RvRsDisplayStyle* displayProfileSymbol() const;
  RvRsDisplayStyle* displayProfileRegionGrade() const;
  RvRsDisplayStyle* displayProfileRegionCurve() const;
  RvRsDisplayHatchStyle* displayHatchProfileRegionGrade() const;
  RvRsDisplayHatchStyle* displayHatchProfileRegionCurve() const;

  AcDbObjectId planTextStyle() const;
  void setPlanTextStyle(const AcDbObjectId& id);
  AcDbObjectId borderLayerId() const;
  void setBorderLayerId(const AcDbObjectId& id);
  AcDbObjectId profileTextStyle() const;
  void setProfileTextStyle(const AcDbObjectId& id);

#define RVAG_ERROR_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) \
  TYPE NAME() const;                                        \
  void SETTER(TYPE value);
#include "RvDbAlignmentErrorStyleValues.inc"
#undef RVAG_ERROR_STYLE_VALUE

  // The table itself, writable, without an access check.
  AcArray<SpiralLength>& spiralLengthArray() { return mSpiralLengths; }
  const AcArray<SpiralLength>& spiralLengthArray() const { return mSpiralLengths; }
  // Sorts the table ascending by radius (whole rows move).
  void sortSpiralLengthArray();
  // Index of the first row of exactly that radius, -1 when none.
  int findRadius(double radius) const;

  // The admissible spiral length range for the radius from the table (a sorted copy; the table
  // itself is left in its order): linear between the enclosing rows, the end rows' trend beyond them
  // when extend is non-zero, else nothing. -1e20 in both outputs when there is no range.
  void getSpiralLength(double radius, double& minLength, double& maxLength, int extend) const;
  // The range admissible for both radii; -1e20 in both when the two ranges do not overlap.
  void getSpiralLength(double radius1, double radius2, double& minLength, double& maxLength, int extend) const;

  // Checks the plan against the plan norms; codes, plan stations and messages as parallel lists
  // (emptied first), sorted by station. combine: one entry per PI record, curve or spiral holding all
  // its failed checks. True when at least one entry was produced.
  bool validatePlan(const RvRsAlignmentPlan& plan, AcArray<int>& codes, AcArray<double>& stations,
                    AcArray<CString>& messages, bool combine) const;

  // Draws, in plan views only, the profile's zones and points (when given), the plan's errors and the
  // contour-restriction crosses; every drawn error gets a marker counting down from 2147483647, and its
  // marker and message are appended to the target's lists (emptied first).
  void drawErrorMarks(AcGiWorldDraw* worldDraw, RvAgErrorMarkTarget& target, const RvAgProfileErrors* profile) const;
  // The errors of one alignment as it draws itself: its plan, its display style, its contour points and
  // the errors the profile module reports for the profile (none when the profile does not open as a
  // styled entity or no module reports); the markers and messages go to the alignment's lists.
  void draw(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment, const AcDbObjectId& profileId) const;
  // The letter drawn for an error code; "?" for a code without one.
  static CString errorLetter(int code);
  // The closed band between two stations of the plan and two offsets from its axis: the points and
  // their bulges are appended. False when a station has no value, there is no display style, or the
  // band cannot be cut or offset.
  bool getRegion(const RvRsAlignmentPlan& plan, const RvDbAlignmentStyle* displayStyle, double station1,
                 double station2, double offset1, double offset2, AcArray<AcGePoint2d>& points,
                 AcArray<double>& bulges) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record leaves the style's own fields as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The scalar norms and sizes, in declaration order.
  struct Values {
#define RVAG_ERROR_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) TYPE NAME = DEFAULT;
#include "RvDbAlignmentErrorStyleValues.inc"
#undef RVAG_ERROR_STYLE_VALUE
  };

  // The 16 rows of a new style, in the constructor's order.
  static AcArray<SpiralLength> defaultSpiralLengths();

private:
  void addComponents();

  AcDbObjectId mPlanTextStyle;
  AcDbObjectId mBorderLayerId;
  AcDbObjectId mProfileTextStyle;
  Values mValues;
  bool mUseSpiralLengthArray = false;
  AcArray<SpiralLength> mSpiralLengths{0, 8};

public:
  bool spiralUseSpiralLengthArray() const;
  void setSpiralUseSpiralLengthArray(bool value);
};
