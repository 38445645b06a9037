#pragma once
// RvDbGeologySectionViewStyle ("Стиль окна разреза"): how the frame of a geology section view is
// annotated: the view title (text, anchor, border), the four axes with their titles, major and minor
// ticks and tick texts, and the fault lines. Display components (2D): 0 and 1 the title text and border,
// then six per axis (line, title, major text, minor text, major tick, minor tick) for left (2-7), right
// (8-13), top (14-19) and bottom (20-25), and 26 the fault lines.
#include "RvDbViewTitleStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "gepnt2d.h"

class COleVariant;
class RvDbGeologySectionView;
class RvStFeatureData;
class RvStValue;
class AcGePolyline2d;

// The title and its accessors come from the view title style.
class RvDbGeologySectionViewStyle : public RvDbViewTitleStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySectionViewStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  enum AxeSide : Adesk::UInt8 { kAxeLeft = 0, kAxeRight = 1, kAxeTop = 2, kAxeBottom = 3 };
  // One side's annotation. Steps in elevation units (left, right) or station units (top, bottom); a step
  // not above 0 draws no ticks of its kind.
  struct Axe {
    Adesk::UInt8 side = kAxeLeft;
    AcDbObjectId textStyle;
    CString title;
    double titleTextHeight = 5.0;
    // The title's base point on the side: 0 start, 1 middle, 2 end; any other value the drawing origin.
    Adesk::UInt8 titlePosition = 1;
    double titleOffsetX = 0.0;
    double titleOffsetY = 0.0;
    double majorStep = 10.0;
    double majorTickSize = 2.5;
    double majorTextHeight = 2.5;
    double majorReserved = 0.0;
    CString majorText;
    double minorStep = 2.5;
    double minorTickSize = 1.6;
    double minorTextHeight = 1.6;
    double minorReserved = 0.0;
    CString minorText;
    bool operator==(const Axe& other) const = default;
  };

  // The view being drawn and the tick being written, read by the value callback; each text the drawing
  // composes reads the context the drawing made for it.
  struct LayoutData {
    const RvDbGeologySectionView* view = nullptr;
    double value = 0.0;
    double offset = 0.0;
  };

  RvDbGeologySectionViewStyle();
  RvDbGeologySectionViewStyle(const RvDbGeologySectionViewStyle& other);
  ~RvDbGeologySectionViewStyle() override;
  // The object style's part, the title settings and the axes; the reserved fields stay as they are.
  RvDbGeologySectionViewStyle& operator=(const RvDbGeologySectionViewStyle& other);

  RvSt::AnchorLocationType titleLocation() const;
  void setTitleLocation(RvSt::AnchorLocationType location);
  RvSt::TextAttachmentType titleAttachment() const;
  void setTitleAttachment(RvSt::TextAttachmentType attachment);
  // Modifiable records; the caller opens the style for write before changing one.
  Axe& axeLeft();
  Axe& axeRight();
  Axe& axeTop();
  Axe& axeBottom();
  const Axe& axe(AxeSide side) const;
  // The reserved fields, only filed.
  bool reservedFlag() const { return mReservedFlag; }
  double reservedValue1() const { return mReservedValue1; }
  double reservedValue2() const { return mReservedValue2; }

  RvRsDisplayStyle* displayLeftAxeLine() const;
  RvRsDisplayStyle* displayLeftAxeTitle() const;
  RvRsDisplayStyle* displayLeftAxeMajorText() const;
  RvRsDisplayStyle* displayLeftAxeMinorText() const;
  RvRsDisplayStyle* displayLeftAxeMajorTick() const;
  RvRsDisplayStyle* displayLeftAxeMinorTick() const;
  RvRsDisplayStyle* displayRightAxeLine() const;
  RvRsDisplayStyle* displayRightAxeTitle() const;
  RvRsDisplayStyle* displayRightAxeMajorText() const;
  RvRsDisplayStyle* displayRightAxeMinorText() const;
  RvRsDisplayStyle* displayRightAxeMajorTick() const;
  RvRsDisplayStyle* displayRightAxeMinorTick() const;
  RvRsDisplayStyle* displayTopAxeLine() const;
  RvRsDisplayStyle* displayTopAxeTitle() const;
  RvRsDisplayStyle* displayTopAxeMajorText() const;
  RvRsDisplayStyle* displayTopAxeMinorText() const;
  RvRsDisplayStyle* displayTopAxeMajorTick() const;
  RvRsDisplayStyle* displayTopAxeMinorTick() const;
  RvRsDisplayStyle* displayBottomAxeLine() const;
  RvRsDisplayStyle* displayBottomAxeTitle() const;
  RvRsDisplayStyle* displayBottomAxeMajorText() const;
  RvRsDisplayStyle* displayBottomAxeMinorText() const;
  RvRsDisplayStyle* displayBottomAxeMajorTick() const;
  RvRsDisplayStyle* displayBottomAxeMinorTick() const;
  RvRsDisplayStyle* displayFaultGrid() const;

  // Prepare a feature data set for a text: emptied, the value callback of this class unbound (it answers as
  // outside a drawing until the text's drawing binds it) and the named values of the title, an axis title, a
  // horizontal (station) tick or a vertical (elevation) tick.
  static void connectToTitleData(RvStFeatureData& data);
  static void connectToAxeTitleData(RvStFeatureData& data);
  static void connectToTickHorizontalData(RvStFeatureData& data);
  static void connectToTickVerticalData(RvStFeatureData& data);
  // 1 with the named value of the view or tick being drawn; 0 without a view (or a context) and for a
  // name it does not know (the value untouched).
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  // The axes (left, right, top, bottom), then, unless dragged, the title and the fault lines; in plan views
  // only. Every axis line and tick is a snap segment under the running marker. The polyline is not used.
  void drawView(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                AcArray<AcGePoint2d>& ends, const AcGePolyline2d* polyline) const;
  void drawAxeLeft(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                   AcArray<AcGePoint2d>& ends, const void* clip) const;
  void drawAxeRight(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                    AcArray<AcGePoint2d>& ends, const void* clip) const;
  void drawAxeTop(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                  AcArray<AcGePoint2d>& ends, const void* clip) const;
  void drawAxeBottom(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                     AcArray<AcGePoint2d>& ends, const void* clip) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), an older one reads nothing beyond the object style; a
  // refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  void drawAxe(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, AxeSide side, int& marker,
               AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) const;
  void drawTitle(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view) const;
  void drawFaults(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view) const;

  bool mReservedFlag = false;
  double mReservedValue1 = 0.0;
  double mReservedValue2 = 0.0;
  Axe mAxes[4];
};
