#pragma once
// RvDbProfileViewBandStyleSD: the style of the station-data band of a profile view. It places the values
// of one station-data record of a profile along the band: one label layout for point values (one station
// each) and one for range values (a start and an end station each). Both layouts are registered in the
// base's registry for both draw-label modes and are bound to this class's location and value callbacks,
// which offer the value's stations, elevations and data columns and nine locations in the band (top,
// middle and bottom line at the start, middle and end of the value).
#include "RvStDrawState.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvRsLabelLayout.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbProfile;
class RvDbProfileView;
class RvRsLabelEntity;
class RvRsProfileStationData;
class RvRsStyleSelector;
class RvStValue;

class RvDbProfileViewBandStyleSD : public RvDbProfileViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyleSD);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Location numbers: top, middle and bottom line at the start, middle and end of a value.
  enum Location : unsigned {
    kTopStart = 80,
    kTopMiddle,
    kTopEnd,
    kMiddleStart,
    kMiddleMiddle,
    kMiddleEnd,
    kBottomStart,
    kBottomMiddle,
    kBottomEnd,
  };

  // What the band being drawn labels; set by drawBand for the length of its draw (emptied when it ends),
  // read by the two callbacks of the layouts, which the draw binds to it.
  struct LayoutData {
    RvDbProfileView* view = nullptr;
    RvDbProfile* profile = nullptr;
    RvRsProfileStationData* data = nullptr;
    Adesk::Int32 index = 0;
    double yTop = 0.0;
    double yBottom = 0.0;
  };
  RvStDrawn<LayoutData> layout_data{"RvDbProfileViewBandStyleSD"};

  RvDbProfileViewBandStyleSD();
  RvDbProfileViewBandStyleSD(const RvDbProfileViewBandStyleSD& other);
  ~RvDbProfileViewBandStyleSD() override;
  // The base and both layouts; the layouts are registered and connected to this style again.
  RvDbProfileViewBandStyleSD& operator=(const RvDbProfileViewBandStyleSD& other);

  AcRxObject* clone() const override;
  // eOk after copying another station-data band style; eNotThatKindOfClass (nothing copied) otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // The default labels: the data value written up along the middle of a point value; a range value
  // between two border lines with its data value in the middle.
  void createDefault() override;

  RvRsLabelLayout& layoutStation();
  RvRsLabelLayout& layoutRangeStation();
  RvRsDisplayStyle* displayStation() const { return displayStyle2dAt(kStationDisplay); }
  RvRsDisplayStyle* displayRangeStation() const { return displayStyle2dAt(kRangeStationDisplay); }

  // The data column a value name asks for: "Значение данных" alone or followed by blanks gives column 0,
  // followed by a number n from 1 the column n - 1. False for any other name, for a number below 1 and
  // for a suffix that does not read as an integer.
  static bool dataColumnOfName(const CString& name, int& column);

  // Where a label component of a value stands in the band between the Y of its lower and upper edge:
  // X at the start, the middle or the end of a range (the view's X of its stations), Y on the top, middle
  // or bottom line. A point value offers the middle column only. False for any other number.
  static bool rangeLocation(const RvDbProfileView* view, double start, double end, double top, double bottom,
                            unsigned number, AcGePoint2d& point);
  static bool pointLocation(const RvDbProfileView* view, double station, double top, double bottom, unsigned number,
                            AcGePoint2d& point);
  // The tests a value passes before its label is drawn: a range drawn more than 0.001 wide, every station
  // in the view's station range and in the band's [from, to], and the value kind's display drawn.
  bool rangeShown(RvDbProfileView* view, double start, double end, double from, double to) const;
  bool pointShown(RvDbProfileView* view, double station, double from, double to) const;
  // The style whose range layout labels a range drawn `width` wide: the one the selector picks when it is
  // in use and picks one; the null id (this style) otherwise.
  static AcDbObjectId rangeLayoutStyle(double width, const RvRsStyleSelector& selector);

  // Labels the values of the record along the band whose lower edge lies at `bottom`: every value when
  // index is -1, else only the value at index; values with visibility off and those that fail the
  // tests above are left out. A range is labelled by the range layout of the style the selector picks
  // for its drawn width (nothing when that style does not open), else by this style's. 0 outside a 2D
  // view and for a superimposed profile, else 1.
  int drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile, double from,
               double to, RvRsProfileStationData* data, RvRsStyleSelector* selector, int index);

  // A newer version gives eMakeMeProxy; a refused record (any status but eOk) leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The callbacks of both layouts, answering for the value of the drawing context being labelled.
  static int layout_FeatureGetLocation(const LayoutData& context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  void connectToStationLayout(RvRsLabelLayout* layout, const CString& name);
  void connectToRangeStationLayout(RvRsLabelLayout* layout, const CString& name);

private:
  static constexpr int kStationDisplay = 3;
  static constexpr int kRangeStationDisplay = 4;
  void connectLayout(RvRsLabelLayout* layout, const CString& name, bool ranges);
  void connectLayouts();
  // The whole record, each part taken as it is read; dwgInFields puts the style back when it is refused.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);

  RvRsLabelLayout mStationLayout{nullptr};
  RvRsLabelLayout mRangeStationLayout{nullptr};
};
