#pragma once
// RvDbSectionViewBandStyleSection: the style of the section-data band of a section view. In the band it
// writes values of up to two cross sections of the view's sample line and of the view's content: labels
// at major and minor offsets, at the visible points of either section (thinned by the band's weeding),
// at projected objects and at marks of other alignments, and the distances between chosen break offsets.
// Each of its seven layouts has a display component that switches it on and off.
#include <vector>

#include "RvDbSectionViewBandStyle.h"
#include "RvRsLabelLayout.h"

class RvDbCrossSection;
class RvRsLabelEntity;
class RvRsSectionViewAlignment;
class RvRsSectionViewProjection;
class RvRsStyleSelector;

class RvDbSectionViewBandStyleSection : public RvDbSectionViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewBandStyleSection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  // The item being labelled and its label box; filled by drawBand, which binds the layouts' callbacks to
  // it while each layout draws.
  struct LayoutData {
    RvDbCrossSection* section1 = nullptr;
    RvDbCrossSection* section2 = nullptr;
    RvRsSectionViewProjection* projection = nullptr;
    RvRsSectionViewAlignment* alignment = nullptr;
    double offset = 0.0;
    double elevation1 = 0.0;  // the labelled point's elevation on section 1, or -1e20
    double elevation2 = 0.0;
    double startOffset = 0.0;
    double endOffset = 0.0;
    double muteDistance = 100.0;
    double tolerance = 0.0001;
    double left = 0.0, right = 0.0;  // drawing x of the label box
    double top = 0.0, bottom = 0.0;  // drawing y of the band
  };

  RvDbSectionViewBandStyleSection();
  RvDbSectionViewBandStyleSection(const RvDbSectionViewBandStyleSection& other);
  ~RvDbSectionViewBandStyleSection() override;
  // The base, the seven layouts and the settings; the layouts are registered to this style again.
  RvDbSectionViewBandStyleSection& operator=(const RvDbSectionViewBandStyleSection& other);
  AcRxObject* clone() const override;
  // eOk after copying another section data band style; eNotThatKindOfClass (nothing copied) otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // The seven default layouts.
  void createDefault() override;
  // The defaults, 15 high, showing the elevations of the points of both sections only.
  virtual void createDefaultElevation();
  // The defaults showing the distances only.
  virtual void createDefaultDistance();

  int precision() const;
  void setPrecision(int precision);
  double majorOffsetInterval() const;
  void setMajorOffsetInterval(double interval);
  double minorOffsetInterval() const;
  void setMinorOffsetInterval(double interval);
  bool centerlineUse() const;
  void setCenterlineUse(bool use);
  bool alignmentExistingUse() const;
  void setAlignmentExistingUse(bool use);
  bool alignmentDesignedUse() const;
  void setAlignmentDesignedUse(bool use);
  bool majorOffsetUse() const;
  void setMajorOffsetUse(bool use);
  bool minorOffsetUse() const;
  void setMinorOffsetUse(bool use);
  bool surface1UsePoint() const;
  void setSurface1UsePoint(bool use);
  bool surface2UsePoint() const;
  void setSurface2UsePoint(bool use);
  bool projectionUse() const;
  void setProjectionUse(bool use);
  double muteDistance() const;
  void setMuteDistance(double distance);

  RvRsDisplayStyle* displayMajorOffset() const { return displayStyle2dAt(3); }
  RvRsDisplayStyle* displayMinorOffset() const { return displayStyle2dAt(4); }
  RvRsDisplayStyle* displaySurface1Point() const { return displayStyle2dAt(5); }
  RvRsDisplayStyle* displaySurface2Point() const { return displayStyle2dAt(6); }
  RvRsDisplayStyle* displayDistance() const { return displayStyle2dAt(7); }
  RvRsDisplayStyle* displayProjection() const { return displayStyle2dAt(8); }
  RvRsDisplayStyle* displayAlignment() const { return displayStyle2dAt(9); }
  RvRsLabelLayout& layoutMajorOffset() { return mBandLayouts[0]; }
  RvRsLabelLayout& layoutMinorOffset() { return mBandLayouts[1]; }
  RvRsLabelLayout& layoutSurface1Point() { return mBandLayouts[2]; }
  RvRsLabelLayout& layoutSurface2Point() { return mBandLayouts[3]; }
  RvRsLabelLayout& layoutDistance() { return mBandLayouts[4]; }
  RvRsLabelLayout& layoutProjection() { return mBandLayouts[5]; }
  RvRsLabelLayout& layoutAlignment() { return mBandLayouts[6]; }

  // 0, -i, -2i ... above left (when left < 0), then i, 2i ... below right (0 when only right > 0);
  // empty for an interval that is not above 0.
  static std::vector<double> offsetSeries(double interval, double left, double right);
  // The offsets of the points in their order, each closer than `weeding` to the last one kept dropped.
  static std::vector<double> weeded(const std::vector<double>& offsets, double weeding);

  // Labels offsets, points, projections, alignment marks and distances in the band whose lower edge
  // lies at `bottom` (Y of the drawing). Either section may be null. 0 outside a plan view, else 1.
  int drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbSectionView* view, RvDbCrossSection* section1,
               RvDbCrossSection* section2, double weeding, const RvRsStyleSelector& selector);

  // Versions 1 to 3; those below 3 gain the hidden "Проекции" and "Оси трасс" components and keep the
  // layouts and switches they lack; a newer one gives eMakeMeProxy. A refused record changes nothing.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The values of the item being labelled: 1 when one was written, 0 for an unknown name or a value not
  // available (no such section, projection or mark, no elevation there, a muted distance). A null context
  // (nothing is drawn) reads as an empty one.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // Locations 50 to 58 in the label box.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);

private:
  static constexpr int kLayoutCount = 7;
  struct Settings {
    Adesk::Int32 precision = 4;
    double majorOffsetInterval = 10.0;
    double minorOffsetInterval = 5.0;
    bool centerlineUse = false;
    bool alignmentExistingUse = false;
    bool alignmentDesignedUse = false;
    bool majorOffsetUse = false;
    bool minorOffsetUse = false;
    bool surface1UsePoint = true;
    bool surface2UsePoint = false;
    bool projectionUse = false;
    double muteDistance = 0.0;
  };
  void connectLayouts();
  void drawDistances(AcGiWorldDraw* worldDraw, RvDbSectionView* view, LayoutData& context, RvDbCrossSection* section1,
                     RvDbCrossSection* section2, double weeding, const RvRsStyleSelector& selector);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);

  // The band's own layouts, which the bases' registry holds by name once connected.
  RvRsLabelLayout mBandLayouts[kLayoutCount];
  Settings mSettings;
};
