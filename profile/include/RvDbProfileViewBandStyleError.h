#pragma once
// RvDbProfileViewBandStyleError: the style of the error-control band of a profile view. It holds the
// design criteria a profile must meet (grades, grade changes, vertical curve radii, element lengths, a
// vertical point of intersection on a plan spiral) and the display components of the violations drawn
// along the band: a filled circle with a one-letter symbol at each violation station and a hatched
// zone over each station range whose grade is below the minimum. Built from an alignment's design-norm
// check style it serves validation only and is never drawn.
#include "RvDbProfileViewBandStyle.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class AcGeCircArc2d;
class AcGiWorldDraw;
class RvDbAlignment;
class RvDbAlignmentErrorStyle;
class RvDbProfile;
class RvDbProfileView;
class RvGeParabola;
class RvRsProfilePVI;
class RvRsDisplayHatchStyle;
class RvRsProfileViewBand;

class RvDbProfileViewBandStyleError : public RvDbProfileViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyleError);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The selection marker of the first zone or sign drawn; each next one takes one less.
  static constexpr Adesk::Int32 kFirstMarker = 2147483647;

  // What a profile check found: point violations (kind, station, message as parallel lists) and the
  // zones of too small grade (x the start, y the end station, with a message each).
  struct Violations {
    AcArray<int> kinds;
    AcArray<double> stations;
    AcArray<CString> messages;
    AcArray<AcGePoint2d> zones;
    AcArray<CString> zoneMessages;
  };

  RvDbProfileViewBandStyleError();
  RvDbProfileViewBandStyleError(const RvDbProfileViewBandStyleError& other);
  // The fourteen criteria of the check style's profile norms; no display components of its own, the
  // base's height and title: an object for validation only. A null style leaves the defaults.
  explicit RvDbProfileViewBandStyleError(const RvDbAlignmentErrorStyle* checkStyle);
  ~RvDbProfileViewBandStyleError() override;
  RvDbProfileViewBandStyleError& operator=(const RvDbProfileViewBandStyleError& other);

  AcRxObject* clone() const override;
  // eOk after copying another error band style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  void createDefault() override;

  bool checkGeometry() const;
  void setCheckGeometry(bool check);
  bool checkGradeMinimum() const;
  void setCheckGradeMinimum(bool check);
  double gradeMinimum() const;
  void setGradeMinimum(double grade);
  bool checkGrade() const;
  void setCheckGrade(bool check);
  double gradeIn() const;
  void setGradeIn(double grade);
  double gradeOut() const;
  void setGradeOut(double grade);
  bool checkGradeChange() const;
  void setCheckGradeChange(bool check);
  double gradeChangeCrest() const;
  void setGradeChangeCrest(double change);
  double gradeChangeSag() const;
  void setGradeChangeSag(double change);
  bool checkRadius() const;
  void setCheckRadius(bool check);
  double radiusCrest() const;
  void setRadiusCrest(double radius);
  double radiusSag() const;
  void setRadiusSag(double radius);
  bool checkLength() const;
  void setCheckLength(bool check);
  double length() const;
  void setLength(double length);

  // Null on an object built for validation only.
  RvRsDisplayStyle* displaySign() const { return displayStyle2dAt(kSignIndex); }
  RvRsDisplayStyle* displaySymbol() const { return displayStyle2dAt(kSymbolIndex); }
  RvRsDisplayStyle* displayRegion() const { return displayStyle2dAt(kRegionIndex); }
  RvRsDisplayHatchStyle* displayHatchRegion() const;

  // The one-letter symbol of a violation kind; "?" for a kind outside the table.
  static CString errorSymbol(int kind);

  // Draws what a check found into the band whose lower edge lies at baseY: the zones (clipped to the
  // view's station range) as hatched boxes over the band's height, then a sign and symbol at each
  // violation station. The band's two error lists are emptied and then get one marker and message per
  // zone or sign, markers counting down from kFirstMarker. The clipped zone ends are stored back.
  // False (nothing drawn) outside a plan view or when none of the three components is drawn.
  bool drawViolations(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view, RvRsProfileViewBand* band,
                      Violations& found);

  // Checks the profile against the criteria. The five lists are emptied first; then one entry (kind,
  // station, message) per violation (separate mode) or per point of intersection with violations
  // (combined mode, several at one point giving kind 6 and one text per line), each short tangent as
  // an entry of its own at the tangent's middle, and one zone (start, end station) with its message
  // per station range whose grade stays below the minimum, in station order. False when nothing was
  // found or the profile's alignment does not open; a run without zones says so on the command line.
  bool validateProfile(RvDbProfile* profile, AcArray<int>& kinds, AcArray<double>& stations, AcArray<CString>& messages,
                       bool combine, AcArray<AcGePoint2d>& zones, AcArray<CString>& zoneMessages) const;
  // The same into one set of lists; `reportNoZones` false keeps the command line quiet, as every drawing
  // that validates should.
  bool validateProfile(RvDbProfile* profile, Violations& found, bool combine, bool reportNoZones) const;

  // The band's contents: validates the profile (combined, without the command-line remark) and draws
  // what was found. False outside a plan view, for a superimposed profile, when none of the three
  // components is drawn and when the validation finds nothing; the band's error lists are then empty
  // (or untouched when nothing was tried).
  bool drawBand(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view, RvDbProfile* profile,
                RvRsProfileViewBand* band);

  // A newer version gives eMakeMeProxy; a refused record (any status but eOk) leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The station ranges of the profile whose grade stays below `grade` in absolute value, touching or
  // overlapping ranges merged, appended in station order as starts and ends. False when there is none,
  // which is said on the command line.
  bool getGradeMinimumRegion(RvDbProfile* profile, double grade, AcArray<double>& starts, AcArray<double>& ends) const;
  // The range of one vertical curve (arc in station-elevation coordinates, or parabola) whose grade
  // stays below `grade`: (start station, end station) in the zone. False when the curve has none.
  bool getGradeMinimumRegionForVerticalCurve(const AcGeCircArc2d& arc, double grade, AcGePoint2d& zone) const;
  bool getGradeMinimumRegionForVerticalCurve(const RvGeParabola& parabola, double grade, AcGePoint2d& zone) const;

private:
  static constexpr int kSignIndex = 3;
  static constexpr int kSymbolIndex = 4;
  static constexpr int kRegionIndex = 5;

  struct Criteria {
    bool checkGeometry = true;
    bool checkGradeMinimum = true;
    double gradeMinimum = 0.005;
    bool checkGrade = true;
    double gradeIn = 0.008;
    double gradeOut = 0.018;
    bool checkGradeChange = true;
    double gradeChangeCrest = 0.012;
    double gradeChangeSag = 0.012;
    bool checkRadius = true;
    double radiusCrest = 10000.0;
    double radiusSag = 10000.0;
    bool checkLength = true;
    double length = 200.0;
  };
  void drawZones(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view, RvRsProfileViewBand* band,
                 Violations& found, Adesk::Int32& marker);
  void drawSigns(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view, RvRsProfileViewBand* band,
                 const Violations& found, Adesk::Int32& marker);

  void checkPointOfIntersection(const RvRsProfilePVI* pvi, RvDbAlignment* alignment, bool combine,
                                Violations& found) const;
  void checkTangentAfter(const RvRsProfilePVI* pvi, Violations& found) const;
  bool findGradeMinimumZones(RvDbProfile* profile, double grade, AcArray<double>& starts, AcArray<double>& ends) const;

  // The whole record, the bases' parts taken as they are read; dwgInFields puts them back when it is refused.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);

  Criteria mCriteria;
};
