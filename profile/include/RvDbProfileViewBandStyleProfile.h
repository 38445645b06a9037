#pragma once
// RvDbProfileViewBandStyleProfile: the style of the profile data band, the band that lists along the
// stationing the start and end, kilometres, stations, additional points, cut and irregular stations, the
// PVIs, vertical-geometry points, zero-work points and curve extrema of one or two profiles, station data
// and distances. Each mark kind has a label layout and a display style of the same name; eight more
// display styles serve the compact projected form. The style owns its layouts, binds them to the static
// drawing state through its value and location callbacks, and files itself in ten versions.
#include <array>
#include <functional>
#include <cstdint>
#include <vector>

#include "RvStDrawState.h"
#include "RvDbProfileViewBandStyle.h"
#include "acarray.h"
#include "RvRsLabelLayout.h"

class AcGiWorldDraw;
class RvDbProfile;
class RvDbProfileView;
class RvRsStyleSelector;

namespace RvPf {
// The value row of the projected form: none, elevations of profile 1, work elevations, distances.
enum ProjectGraphicMode : std::int32_t {
  kProjectGraphicNone = 0,
  kProjectGraphicElevation = 1,
  kProjectGraphicElevationDifference = 2,
  kProjectGraphicDistance = 3
};
}  // namespace RvPf

class RvDbProfileViewBandStyleProfile : public RvDbProfileViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyleProfile);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 10;

  // The mark kinds, in the order of their layouts; the display style of a kind is at kind + 3.
  enum Kind : int {
    kStartPoint = 0,
    kKilometre,
    kStation,
    kPoint,
    kEquation,
    kIrregular,
    kEndPoint,
    kProfile1PVI,
    kProfile2PVI,
    kProfile1VGP,
    kProfile2VGP,
    kIntersect,
    kProfile1ExtremumPlus,
    kProfile1ExtremumMinus,
    kProfile2ExtremumPlus,
    kProfile2ExtremumMinus,
    kStationData,
    kDistance,
    kKindCount
  };
  static constexpr int kFirstKindDisplay = 3;
  static constexpr int kFirstProjectedDisplay = kFirstKindDisplay + kKindCount;
  static constexpr int kDisplayCount = kFirstProjectedDisplay + 8;
  // The name of a kind's layout and display style; empty outside the kinds.
  static CString kindName(int kind);

  // The mark being labelled, handed by the drawing to the value and location callbacks. Each style has
  // its own, which the callbacks of its layouts are bound to; a band draw holds it for as long as it
  // draws, and it is at rest between draws.
  struct LayoutData {
    RvDbProfile* profile1 = nullptr;
    RvDbProfile* profile2 = nullptr;
    RvDbProfile* pviProfile = nullptr;
    std::int32_t pviIndex = -1;
    std::int32_t kilometreNumber = 0;
    double station = 0.0;
    double startStation = 0.0;
    double endStation = 0.0;
    double cutLength = 0.0;
    double irregularLength = 0.0;
    double lengthDifference = 0.0;
    double mainLength = 0.0;
    double muteDistance = 100.0;
    double distanceTolerance = 0.0001;
    double distance = 0.0;
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
  };
  RvStDrawn<LayoutData> layout_data{"RvDbProfileViewBandStyleProfile"};

  RvDbProfileViewBandStyleProfile();
  RvDbProfileViewBandStyleProfile(const RvDbProfileViewBandStyleProfile& other);
  ~RvDbProfileViewBandStyleProfile() override;
  RvDbProfileViewBandStyleProfile& operator=(const RvDbProfileViewBandStyleProfile& other);

  AcRxObject* clone() const override;
  // eNullObjectPointer for no object and eNotThatKindOfClass when the other object is not a profile data band
  // style; nothing changes either way.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // A newer version gives eMakeMeProxy; a refused record (any status but eOk) leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // Empties every layout and fills it with its default components.
  void createDefault() override;
  virtual void createDefaultElevation();
  virtual void createDefaultDistance();
  virtual void createDefaultStation();

  RvRsDisplayStyle* displayOfKind(int kind) const { return displayStyle2dAt(kFirstKindDisplay + kind); }
  RvRsDisplayStyle* displayStartPoint() const { return displayOfKind(kStartPoint); }
  RvRsDisplayStyle* displayKilometre() const { return displayOfKind(kKilometre); }
  RvRsDisplayStyle* displayStation() const { return displayOfKind(kStation); }
  RvRsDisplayStyle* displayPoint() const { return displayOfKind(kPoint); }
  RvRsDisplayStyle* displayEquation() const { return displayOfKind(kEquation); }
  RvRsDisplayStyle* displayIrregular() const { return displayOfKind(kIrregular); }
  RvRsDisplayStyle* displayEndPoint() const { return displayOfKind(kEndPoint); }
  RvRsDisplayStyle* displayProfile1PVI() const { return displayOfKind(kProfile1PVI); }
  RvRsDisplayStyle* displayProfile2PVI() const { return displayOfKind(kProfile2PVI); }
  RvRsDisplayStyle* displayProfile1VGP() const { return displayOfKind(kProfile1VGP); }
  RvRsDisplayStyle* displayProfile2VGP() const { return displayOfKind(kProfile2VGP); }
  RvRsDisplayStyle* displayIntersect() const { return displayOfKind(kIntersect); }
  RvRsDisplayStyle* displayProfile1ExtremumPlus() const { return displayOfKind(kProfile1ExtremumPlus); }
  RvRsDisplayStyle* displayProfile1ExtremumMinus() const { return displayOfKind(kProfile1ExtremumMinus); }
  RvRsDisplayStyle* displayProfile2ExtremumPlus() const { return displayOfKind(kProfile2ExtremumPlus); }
  RvRsDisplayStyle* displayProfile2ExtremumMinus() const { return displayOfKind(kProfile2ExtremumMinus); }
  RvRsDisplayStyle* displayStationData() const { return displayOfKind(kStationData); }
  RvRsDisplayStyle* displayDistance() const { return displayOfKind(kDistance); }
  RvRsDisplayStyle* displayProjKilometre() const { return displayStyle2dAt(kFirstProjectedDisplay); }
  RvRsDisplayStyle* displayProjStation() const { return displayStyle2dAt(kFirstProjectedDisplay + 1); }
  RvRsDisplayStyle* displayProjElevation() const { return displayStyle2dAt(kFirstProjectedDisplay + 2); }
  RvRsDisplayStyle* displayProjElevationDifference() const { return displayStyle2dAt(kFirstProjectedDisplay + 3); }
  RvRsDisplayStyle* displayProjDistanceLabel() const { return displayStyle2dAt(kFirstProjectedDisplay + 4); }
  RvRsDisplayStyle* displayProjDistanceBorder() const { return displayStyle2dAt(kFirstProjectedDisplay + 5); }
  RvRsDisplayStyle* displayProjEquationLabel() const { return displayStyle2dAt(kFirstProjectedDisplay + 6); }
  RvRsDisplayStyle* displayProjEquationBorder() const { return displayStyle2dAt(kFirstProjectedDisplay + 7); }

  // The layout of a kind (0 to 17).
  RvRsLabelLayout& layoutOfKind(int kind);
  RvRsLabelLayout& layoutStartPoint() { return layoutOfKind(kStartPoint); }
  RvRsLabelLayout& layoutKilometre() { return layoutOfKind(kKilometre); }
  RvRsLabelLayout& layoutStation() { return layoutOfKind(kStation); }
  RvRsLabelLayout& layoutPoint() { return layoutOfKind(kPoint); }
  RvRsLabelLayout& layoutEquation() { return layoutOfKind(kEquation); }
  RvRsLabelLayout& layoutIrregular() { return layoutOfKind(kIrregular); }
  RvRsLabelLayout& layoutEndPoint() { return layoutOfKind(kEndPoint); }
  RvRsLabelLayout& layoutProfile1PVI() { return layoutOfKind(kProfile1PVI); }
  RvRsLabelLayout& layoutProfile2PVI() { return layoutOfKind(kProfile2PVI); }
  RvRsLabelLayout& layoutProfile1VGP() { return layoutOfKind(kProfile1VGP); }
  RvRsLabelLayout& layoutProfile2VGP() { return layoutOfKind(kProfile2VGP); }
  RvRsLabelLayout& layoutIntersect() { return layoutOfKind(kIntersect); }
  RvRsLabelLayout& layoutProfile1ExtremumPlus() { return layoutOfKind(kProfile1ExtremumPlus); }
  RvRsLabelLayout& layoutProfile1ExtremumMinus() { return layoutOfKind(kProfile1ExtremumMinus); }
  RvRsLabelLayout& layoutProfile2ExtremumPlus() { return layoutOfKind(kProfile2ExtremumPlus); }
  RvRsLabelLayout& layoutProfile2ExtremumMinus() { return layoutOfKind(kProfile2ExtremumMinus); }
  RvRsLabelLayout& layoutStationData() { return layoutOfKind(kStationData); }
  RvRsLabelLayout& layoutDistance() { return layoutOfKind(kDistance); }

  // Settings. Setters store the value as given; the drawings meet what is stored: a point interval or
  // minor-station step that is not a positive number gives no intermediate points, a kilometre ratio that
  // is not positive no kilometres.
  int precision() const;
  void setPrecision(int value);
  int kilometreRatio() const;
  void setKilometreRatio(int value);
  bool kilometreShift() const;
  void setKilometreShift(bool value);
  int stationDigit() const;
  void setStationDigit(int value);
  bool stationShift() const;
  void setStationShift(bool value);
  double pointInterval() const;
  void setPointInterval(double value);
  bool stationUse() const;
  void setStationUse(bool value);
  bool pointUse() const;
  void setPointUse(bool value);
  bool profile1UsePVI() const;
  void setProfile1UsePVI(bool value);
  bool profile2UsePVI() const;
  void setProfile2UsePVI(bool value);
  bool profile1UseVGP() const;
  void setProfile1UseVGP(bool value);
  bool profile2UseVGP() const;
  void setProfile2UseVGP(bool value);
  bool stationDataUse() const;
  void setStationDataUse(bool value);
  bool equationUse() const;
  void setEquationUse(bool value);
  double muteDistance() const;
  void setMuteDistance(double value);
  bool useProjectGraphic() const;
  void setUseProjectGraphic(bool value);
  RvPf::ProjectGraphicMode projectGraphicMode() const;
  void setProjectGraphicMode(RvPf::ProjectGraphicMode value);
  double projMinTextDist() const;
  void setProjMinTextDist(double value);
  double projKilometreTextHeight() const;
  void setProjKilometreTextHeight(double value);
  double projStationTextHeight() const;
  void setProjStationTextHeight(double value);
  CString projKilometreFormat() const;
  void setProjKilometreFormat(const CString& value);
  CString projStationFormat() const;
  void setProjStationFormat(const CString& value);
  double projElevationTextHeight() const;
  void setProjElevationTextHeight(double value);
  CString projElevationFormat() const;
  void setProjElevationFormat(const CString& value);
  double projElevationDifferenceTextHeight() const;
  void setProjElevationDifferenceTextHeight(double value);
  CString projElevationDifferenceFormat() const;
  void setProjElevationDifferenceFormat(const CString& value);
  bool projPointStart() const;
  void setProjPointStart(bool value);
  bool projPointEnd() const;
  void setProjPointEnd(bool value);
  bool projPointKilometre() const;
  void setProjPointKilometre(bool value);
  bool projPointStationMajor() const;
  void setProjPointStationMajor(bool value);
  bool projPointStationMinor() const;
  void setProjPointStationMinor(bool value);
  double projPointStationMinorStep() const;
  void setProjPointStationMinorStep(double value);
  bool projPointPVIProfile1() const;
  void setProjPointPVIProfile1(bool value);
  bool projPointPVIProfile2() const;
  void setProjPointPVIProfile2(bool value);
  bool projPointVGProfile1() const;
  void setProjPointVGProfile1(bool value);
  bool projPointVGProfile2() const;
  void setProjPointVGProfile2(bool value);
  bool projPointStationData() const;
  void setProjPointStationData(bool value);
  bool projPointIntersect() const;
  void setProjPointIntersect(bool value);
  bool projPointExtremumProfile1() const;
  void setProjPointExtremumProfile1(bool value);
  bool projPointExtremumProfile2() const;
  void setProjPointExtremumProfile2(bool value);
  double projDistanceTextHeight() const;
  void setProjDistanceTextHeight(double value);
  double projEquationTextHeight() const;
  void setProjEquationTextHeight(double value);
  CString projDistanceFormat() const;
  void setProjDistanceFormat(const CString& value);
  CString projEquationFormat() const;
  void setProjEquationFormat(const CString& value);
  double projMinTextHeight() const;
  void setProjMinTextHeight(double value);
  double irregularPrecision() const;
  void setIrregularPrecision(double value);
  double distanceSDPercent() const;
  void setDistanceSDPercent(double value);
  bool roundDistance() const;
  void setRoundDistance(bool value);
  int roundDistancePrecision() const;
  void setRoundDistancePrecision(int value);

  // The multiples of step strictly between from and to, ascending. None for a step that is not a
  // positive finite number, for from >= to and when more than kMaxIntermediateStations would result, so
  // that no stored step can make a drawing loop without end.
  static constexpr int kMaxIntermediateStations = 100000;
  static std::vector<double> intermediateStations(double from, double to, double step);
  // The value of "Значение разности длин" for an elevation: the elevation when it is not negative, else
  // 100 minus its size.
  static double lengthDifferenceValue(double elevation);

  // Draws the band of a view's band record: the projected form when useProjectGraphic is set (without
  // station-data names), else the full form. The profiles may be null; from and to are the band's range.
  int drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile1,
               RvDbProfile* profile2, double from, double to, double weeding, RvRsStyleSelector* selector,
               const AcArray<CString>* stationDataNames);
  // The marks of every kind through their layouts; 0, and nothing drawn, outside a plan view, else 1.
  int drawBandFull(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile1,
                   RvDbProfile* profile2, double from, double to, double weeding, RvRsStyleSelector* selector,
                   const AcArray<CString>* stationDataNames);
  // The compact form in the mode of projectGraphicMode, drawn with host texts and lines; always 1.
  int drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile1,
                   RvDbProfile* profile2, double from, double to, const AcArray<CString>* stationDataNames);

  // The distances between sorted breakpoints: entry 0 is 0, entry k the step from breakpoint k - 1,
  // rounded to `decimals` when `round` is set.
  static std::vector<double> breakpointDistances(const std::vector<double>& breakpoints, bool round, int decimals);
  // Makes the rounded distances between each pair of consecutive main stations (every pair, the last
  // included) add up to the rounded length of the pair: the difference goes to the largest distance of
  // the pair (the first of equal ones). Stations are found in the breakpoints within `tolerance`.
  static void balanceDistances(std::vector<double>& distances, const std::vector<double>& breakpoints,
                               const std::vector<double>& mainStations, int decimals, double tolerance);

  // The location callback: the nine points 80 to 88 of the labelled segment; 0 and the point untouched
  // for any other number.
  static int layout_FeatureGetLocation(const LayoutData& context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  // The value callback of every layout but the PVI ones: 1 for a value given, 0 for none.
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // The value callback of the PVI layouts: 1 for a value given, 0 for none and for names it does not
  // publish (the value then stays as it was).
  static int layout_FeatureGetValuePVI(const LayoutData& context, const CString& name, COleVariant& value,
                                       const RvStValue* format);

  // Sees every layout the full form draws, with the mark's kind, before it is drawn; for tracing. It sees
  // them for the lifetime of its MarkObserving, whose end gives back the observer it found.
  using MarkObserver = std::function<void(int kind, const LayoutData& mark)>;
  class [[nodiscard]] MarkObserving {
  public:
    explicit MarkObserving(MarkObserver observer);
    ~MarkObserving();
    MarkObserving(const MarkObserving&) = delete;
    MarkObserving& operator=(const MarkObserving&) = delete;

  private:
    MarkObserver mHad;
  };

protected:
  void connectToLayoutStation(RvRsLabelLayout* layout, const CString& name);
  void connectToLayoutKilometre(RvRsLabelLayout* layout, const CString& name);
  void connectToLayout(RvRsLabelLayout* layout, const CString& name);
  void connectToLayoutEquation(RvRsLabelLayout* layout, const CString& name);
  void connectToLayoutIrregular(RvRsLabelLayout* layout, const CString& name);
  void connectToLayoutDistance(RvRsLabelLayout* layout, const CString& name);
  void connectToLayoutPVI(RvRsLabelLayout* layout, const CString& name);

private:
  struct Settings {
    Adesk::Int32 precision = 4;
    Adesk::Int32 kilometreRatio = 10;
    bool kilometreShift = false;
    Adesk::Int32 stationDigit = 1;
    bool stationShift = false;
    double pointInterval = 50.0;
    bool stationUse = true;
    bool pointUse = false;
    bool profile1UsePVI = false;
    bool profile2UsePVI = false;
    bool profile1UseVGP = true;
    bool profile2UseVGP = true;
    bool stationDataUse = true;
    bool equationUse = false;
    double muteDistance = 100.0;
    bool useProjectGraphic = false;
    Adesk::Int32 projectGraphicMode = RvPf::kProjectGraphicNone;
    double projMinTextDist = 0.2;
    double projKilometreTextHeight = 2.0;
    double projStationTextHeight = 2.0;
    CString projKilometreFormat;
    CString projStationFormat;
    double projElevationTextHeight = 2.0;
    CString projElevationFormat;
    double projElevationDifferenceTextHeight = 2.0;
    CString projElevationDifferenceFormat;
    bool projPointStart = true;
    bool projPointEnd = true;
    bool projPointKilometre = true;
    bool projPointStationMajor = true;
    bool projPointStationMinor = true;
    double projPointStationMinorStep = 20.0;
    bool projPointPVIProfile1 = true;
    bool projPointPVIProfile2 = true;
    bool projPointVGProfile1 = true;
    bool projPointVGProfile2 = true;
    bool projPointStationData = true;
    bool projPointIntersect = true;
    bool projPointExtremumProfile1 = true;
    bool projPointExtremumProfile2 = true;
    double projDistanceTextHeight = 2.0;
    double projEquationTextHeight = 2.0;
    CString projDistanceFormat;
    CString projEquationFormat;
    double projMinTextHeight = 0.5;
    double irregularPrecision = 0.01;
    double distanceSDPercent = 1.0;
    bool roundDistance = true;
    Adesk::Int32 roundDistancePrecision = 0;
  };
  // Binds every layout by its kind's connect operation, in kind order.
  void connectAll();
  // Registers and prepares a layout; its emptied feature data, for the values and locations to follow.
  RvStFeatureData& connectWith(RvRsLabelLayout* layout, const CString& name, bool pvi);
  // The five drawing-wide formats, when the host has a current document.
  void takeDrawingFormats();
  // Brings a display list of an older version to the current order, then completes a short list with
  // the constructor's display styles so that every accessor finds its index.
  void upgradeDisplayStyles(Adesk::UInt32 version);
  void completeDisplayStyles();
  Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 version);
  // The whole record, the bases' parts taken as they are read; dwgInFields puts them back when it is refused.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);

  std::array<RvRsLabelLayout, kKindCount> mKindLayouts;
  Settings mSettings;
};
