#pragma once
// The band styles of a geology section view. RvDbGeologySectionViewBandStyle ("Базовый стиль полоски"):
// what every band style shares: the band's height, the title box left of the band with its text, the
// drawing of the band's border and title, and the registry of the label layouts a kind draws in the band.
// Display components: 0 the band border, 1 the title border, 2 the title text; kinds add theirs from 3.
// RvDbGeologySectionViewBandStyleSection ("Стиль полоски данных разреза"): the data of the boreholes of
// the view's geology section line, one borehole layout per borehole (component 3) and one distance layout
// per pair of neighbouring boreholes (component 4).
#include "RvDbTitledBandStyle.h"
#include "RvRsLabelLayout.h"
#include "acarray.h"
#include "gepnt2d.h"

class COleVariant;
class RvDbGeologyBorehole;
class RvDbGeologyExtendedData;
class RvDbGeologySectionView;
class RvRsGeologySectionViewBand;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

// The height, the title box, the layouts' text style, the title text, the layout registry, the display
// components and the title's values come from the titled band style.
class RvDbGeologySectionViewBandStyle : public RvDbTitledBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySectionViewBandStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The band and style being titled, read by the title's value callback during one drawing; each
  // drawing of a title makes its own.
  struct LayoutData {
    const RvRsGeologySectionViewBand* band = nullptr;
    const RvDbGeologySectionViewBandStyle* style = nullptr;
  };

  RvDbGeologySectionViewBandStyle();
  RvDbGeologySectionViewBandStyle(const RvDbGeologySectionViewBandStyle& other);
  ~RvDbGeologySectionViewBandStyle() override;
  // The object style's part and the seven fields; the layout registry is emptied (a kind registers its own
  // layouts again).
  RvDbGeologySectionViewBandStyle& operator=(const RvDbGeologySectionViewBandStyle& other);

  // The band's border (four snap segments), the title box and the title text, in plan views only.
  void drawBandBorder(AcGiWorldDraw* worldDraw, RvDbGeologySectionView* view, RvRsGeologySectionViewBand* band,
                      const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight, int& marker,
                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) const;
  // The value callback is bound to the context (none: it answers as outside a drawing).
  static void connectToTitleData(RvStFeatureData& data, const LayoutData* context = nullptr);
  // 1 for every name: the title value named, or the value untouched for another name or one whose band or
  // style is not in the drawing context (or without a context).
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  virtual void createDefault();
  // Redraws the geology section views of the drawing when something refers to the style.
  void referenceUpdate() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; a refused record leaves the style
  // as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Registers a layout under the name: no scaling, this style as owner, the style's text style, an empty
  // feature data with the two callbacks (the kind appends its values and locations).
  RvStFeatureData& connectLayout(RvRsLabelLayout& layout, const CString& name,
                                 RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value);
  // What the base part of a record sets; a kind keeps it before reading and puts it back when its own
  // part is refused.
  struct BandFiledState {
    FiledState object;
    BoxFields box;
    TitledFields titled;
  };
  BandFiledState bandFiledState();
  void restoreBandFiledState(BandFiledState state);
};

class RvDbGeologySectionViewBandStyleSection : public RvDbGeologySectionViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySectionViewBandStyleSection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The borehole layout's locations.
  static constexpr unsigned int kLocationTop = 50, kLocationMiddle = 51, kLocationBottom = 52;

  // The band being filled: the x of the borehole (x1 = x2) or of the pair, the band's upper and lower y,
  // the borehole being written, and the data object with the indexes of the pair being written. Each
  // label the band draws gets its own.
  struct LayoutData {
    double x1 = 0.0;
    double x2 = 0.0;
    double upperY = 0.0;
    double lowerY = 0.0;
    const RvDbGeologyBorehole* borehole = nullptr;
    const RvDbGeologyExtendedData* data = nullptr;
    int first = -1;
    int second = -1;
  };

  RvDbGeologySectionViewBandStyleSection();
  RvDbGeologySectionViewBandStyleSection(const RvDbGeologySectionViewBandStyleSection& other);
  ~RvDbGeologySectionViewBandStyleSection() override;
  RvDbGeologySectionViewBandStyleSection& operator=(const RvDbGeologySectionViewBandStyleSection& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsLabelLayout& layoutBorehole() { return mLayoutBorehole; }
  RvRsLabelLayout& layoutDistance() { return mLayoutDistance; }
  const RvRsLabelLayout& layoutBorehole() const { return mLayoutBorehole; }
  const RvRsLabelLayout& layoutDistance() const { return mLayoutDistance; }
  RvRsDisplayStyle* displayBorehole() const;
  RvRsDisplayStyle* displayDistance() const;

  // The borehole and distance layouts of the view's boreholes in the band whose lower edge is at y: 1 when
  // drawn; 0 in a view not drawn in plan, without the view's line or its data object, or for a data object
  // of another owner kind.
  int drawBand(AcGiWorldDraw* worldDraw, double y, RvDbGeologySectionView* view) const;
  // The elevation text of each borehole and, hidden, the distances with their two end lines.
  void createDefault() override;
  void createDefaultElevation();
  // createDefault with the borehole texts hidden and the distances shown.
  void createDefaultDistance();
  void connectToLayoutBorehole(RvRsLabelLayout& layout, const CString& name);
  void connectToLayoutDistance(RvRsLabelLayout& layout, const CString& name);

  // The callbacks of the layouts, of the drawing context (null: no band is drawn).
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValueBorehole(const LayoutData* context, const CString& name, COleVariant& value,
                                            const RvStValue* format);
  static int layout_FeatureGetValueDistance(const LayoutData* context, const CString& name, COleVariant& value,
                                            const RvStValue* format);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 2 gives eMakeMeProxy (301); an older one leaves the layouts empty; a refused record
  // leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  void registerLayouts();

  RvRsLabelLayout mLayoutBorehole;
  RvRsLabelLayout mLayoutDistance;
};
