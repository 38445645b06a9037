#pragma once
// RvDbSectionViewBandStyleSegment: the style of the segment band of a section view. It writes one label
// per segment of a cross section (the stretch between two consecutive visible points) with the layout of
// the segment's kind: uphill, downhill or horizontal by the sign of its grade rounded to gradePrecision
// decimals (-1: unrounded).
#include "RvDbSectionViewBandStyle.h"
#include "RvRsLabelLayout.h"
#include "gelnsg2d.h"

class RvDbCrossSection;
class RvRsLabelEntity;
class RvRsStyleSelector;

class RvDbSectionViewBandStyleSegment : public RvDbSectionViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewBandStyleSegment);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  enum SegmentKind { kUphill = 0, kDownhill = 1, kHorizontal = 2 };

  // The segment being labelled; filled by drawBand, which binds the layouts' callbacks to it while each
  // layout draws.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    AcGeLineSeg2d segment;  // (offset, elevation) of its start and end
    double top = 0.0;
    double bottom = 0.0;
  };

  RvDbSectionViewBandStyleSegment();
  RvDbSectionViewBandStyleSegment(const RvDbSectionViewBandStyleSegment& other);
  ~RvDbSectionViewBandStyleSegment() override;
  // The base, the three layouts and the precision; the layouts are registered to this style again.
  RvDbSectionViewBandStyleSegment& operator=(const RvDbSectionViewBandStyleSegment& other);
  AcRxObject* clone() const override;
  // eOk after copying another segment band style; eNotThatKindOfClass (nothing copied) otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // The three default layouts: both borders, the direction stroke, the grade above it and the length
  // below it.
  void createDefault() override;

  int gradePrecision() const;
  void setGradePrecision(int precision);
  RvRsDisplayStyle* displayUphillSegment() const { return displayStyle2dAt(3); }
  RvRsDisplayStyle* displayDownhillSegment() const { return displayStyle2dAt(4); }
  RvRsDisplayStyle* displayHorizontalSegment() const { return displayStyle2dAt(5); }
  RvRsLabelLayout& layoutUphillSegment();
  RvRsLabelLayout& layoutDownhillSegment();
  RvRsLabelLayout& layoutHorizontalSegment();

  // The kind of a segment of grade g: g rounded half away from zero to the precision (unless -1) and
  // read back, then its sign.
  static SegmentKind segmentKind(double grade, int precision);

  // Labels the segments of the section's visible points that lie wholly in the view's offsets and are
  // drawn wider than 0.001, each by the layout of its kind when that kind's display is drawn; the style
  // the selector picks for the drawn width labels it when the selector is in use (nothing when that
  // style does not open). 0 outside a plan view and without a visible point, else 1.
  int drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbSectionView* view, RvDbCrossSection* section,
               const RvRsStyleSelector& selector);

  // A newer version gives eMakeMeProxy; a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // Values of the segment of the context (null: none is drawn, read as an empty context); 0 (nothing
  // written) for an unknown name.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // Locations 50 to 58 at the segment's start, middle and end on the band's top, middle and bottom; 0
  // without a view.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);

private:
  void connectToSegmentLayout(RvRsLabelLayout* layout, const CString& name);
  void connectLayouts();
  RvRsLabelLayout& layoutOf(SegmentKind kind);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);

  RvRsLabelLayout mUphill{nullptr};
  RvRsLabelLayout mDownhill{nullptr};
  RvRsLabelLayout mHorizontal{nullptr};
  Adesk::Int32 mGradePrecision = 4;
};
