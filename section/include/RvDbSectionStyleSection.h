#pragma once
// The object styles of cross sections in section views. RvDbSectionStyleSection is the style every
// cross section draws with: its points, its line, the lines down to the bottom of the view, the design
// data (working marks, the line between two sections, fill and cut areas with hatches and labels) and
// the text settings of the marks and area labels. RvDbSectionStylePoint is the style of a single point
// (a marker and a line down). RvDbSectionStyleSurface and RvDbSectionStyleVolume are the older styles of
// surface and volume sections, still read and written; a surface style found in a drawing is replaced
// by a section style made with converFromOldStyle.
#include "RvDbObjectStyle.h"
#include "afxstr.h"
#include "dbid.h"

class AcGiWorldDraw;
class RvDbSectionStyleSurface;

class RvDbSectionStyleSection : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionStyleSection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  enum Component : int {
    kPoint = 0,
    kSegment = 1,
    kLineDown = 2,
    kElevationFillLabel = 3,
    kElevationCutLabel = 4,
    kElevationLine = 5,
    kVolumeFillArea = 6,
    kVolumeCutArea = 7,
    kVolumeFillLabel = 8,
    kVolumeCutLabel = 9,
    kComponentCount = 10
  };
  enum HatchComponent : int { kHatchAreaFill = 0, kHatchAreaCut = 1, kHatchCount = 2 };

  // The ten display components and two hatches; the text styles are the working drawing's standard
  // one, the formats the field texts of the drawing's default elevation and area values (empty without
  // a current document).
  RvDbSectionStyleSection();
  RvDbSectionStyleSection(const RvDbSectionStyleSection& other);
  ~RvDbSectionStyleSection() override;
  RvDbSectionStyleSection& operator=(const RvDbSectionStyleSection& other);
  AcRxObject* clone() const override;
  // eOk after copying another section style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The 2D components whatever the view: the style has no 3D ones. Null only for a style whose lists
  // were damaged short (a read completes them).
  RvRsDisplayStyle* displayPoint(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displaySegment(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayLineDown(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayElevationFillLabel(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayElevationCutLabel(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayElevationLine(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVolumeFillArea(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVolumeCutArea(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVolumeFillLabel(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayVolumeCutLabel(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchAreaFill(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchAreaCut(AcGiWorldDraw* worldDraw) const;

  AcDbObjectId workTextStyle() const;
  void setWorkTextStyle(const AcDbObjectId& id);
  double workTextHeight() const;
  void setWorkTextHeight(double height);
  double workTextOffset() const;
  void setWorkTextOffset(double offset);
  CString workTextFormat() const;
  void setWorkTextFormat(const CString& format);
  bool useCurrentSurfacePoints() const;
  void setUseCurrentSurfacePoints(bool use);
  bool useOtherSurfacePoints() const;
  void setUseOtherSurfacePoints(bool use);
  AcDbObjectId volumeTextStyle() const;
  void setVolumeTextStyle(const AcDbObjectId& id);
  double volumeTextHeight() const;
  void setVolumeTextHeight(double height);
  CString volumeTextFormat() const;
  void setVolumeTextFormat(const CString& format);

  // Makes this new style the replacement of an old surface style: the old style's six display
  // components take the place of the first six, renamed to the names of this style; the other
  // components, the hatches and the text settings stay this style's.
  void converFromOldStyle(RvDbSectionStyleSurface* old);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A style of the first generation (three display components) gets the other seven and both hatches;
  // version 1 has no text settings (they keep their values); 3D components are dropped. A newer
  // version gives eMakeMeProxy; a damaged record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The text settings, filed in this order.
  struct Texts {
    AcDbObjectId workTextStyle;
    double workTextHeight = 2.5;
    double workTextOffset = 0.5;
    CString workTextFormat;
    bool useCurrentSurfacePoints = true;
    bool useOtherSurfacePoints = true;
    AcDbObjectId volumeTextStyle;
    double volumeTextHeight = 2.5;
    CString volumeTextFormat;
  };

private:
  Texts mTexts;
};

class RvDbSectionStylePoint : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionStylePoint);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  enum Component : int { kPoint = 0, kLineDown = 1, kComponentCount = 2 };

  RvDbSectionStylePoint();
  RvDbSectionStylePoint(const RvDbSectionStylePoint& other);
  ~RvDbSectionStylePoint() override;
  RvDbSectionStylePoint& operator=(const RvDbSectionStylePoint& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The 2D component in a plan view, the 3D one in any other.
  RvRsDisplayStyle* displayPoint(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayLineDown(AcGiWorldDraw* worldDraw) const;

  // A style in use redraws every cross section of its drawing; an unused one nothing.
  void referenceUpdate() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

class RvDbSectionStyleSurface : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionStyleSurface);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr int kComponentCount = 6;

  RvDbSectionStyleSurface();
  RvDbSectionStyleSurface(const RvDbSectionStyleSurface& other);
  ~RvDbSectionStyleSurface() override;
  RvDbSectionStyleSurface& operator=(const RvDbSectionStyleSurface& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Three components in a list are completed to six (the 3D copies invisible); version 1 has no text
  // settings.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The text settings: copied and filed only.
  struct Texts {
    AcDbObjectId textStyle;
    double textHeight = 2.5;
    double textOffset = 0.5;
    CString textFormat;
    bool useCurrentSurfacePoints = true;
    bool useOtherSurfacePoints = true;
  };
  const Texts& texts() const { return mTexts; }

private:
  Texts mTexts;
};

class RvDbSectionStyleVolume : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionStyleVolume);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr int kComponentCount = 6;
  static constexpr int kHatchCount = 3;

  RvDbSectionStyleVolume();
  RvDbSectionStyleVolume(const RvDbSectionStyleVolume& other);
  ~RvDbSectionStyleVolume() override;
  RvDbSectionStyleVolume& operator=(const RvDbSectionStyleVolume& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Two display components (the first generation) are completed to six and the hatches to three, each
  // with its 3D copy.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};
