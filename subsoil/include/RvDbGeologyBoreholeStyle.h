#pragma once
// RvDbGeologyBoreholeStyle ("Стиль выработки"): the display style of boreholes. It says how a borehole is
// marked in plan (a host point, a drawn base marker with an optional frame and ellipse, or a block), how
// big and how turned the marker is, and holds the two display components of each view kind: 0 the marker,
// 1 the 3D picture of the layers.
#include "RvDbMarkerStyle.h"
#include "RvDbObjectStyle.h"
#include "RvGoTypes.h"
#include "gescl3d.h"

class AcGiWorldDraw;
class RvDbGeologyBorehole;

class RvDbGeologyBoreholeStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // Bits of the additional marker type.
  static constexpr Adesk::UInt8 kAdditionalFrame = 1;
  static constexpr Adesk::UInt8 kAdditionalEllipse = 2;
  // A borehole's marker: the cross is the plus turned by π/4, bit 2 an ellipse, a size type outside 0 to 3
  // gives half sizes 0; the borehole hands over the world rotation and draws the block itself.
  static constexpr RvStMarkerShape kMarkerShape{.cross = RvStMarkerShape::kCrossTurnedPlus,
                                                .round = RvStMarkerShape::kRoundEllipse,
                                                .unknownSize = RvStMarkerShape::kUnknownSizeZero,
                                                .rotation = RvStMarkerShape::kRotationGiven,
                                                .block = RvStMarkerShape::kBlockByOwner};

  // A plus framed by nothing but an ellipse, 0.3 drawing units, unturned, drawn.
  RvDbGeologyBoreholeStyle();
  RvDbGeologyBoreholeStyle(const RvDbGeologyBoreholeStyle& other);
  ~RvDbGeologyBoreholeStyle() override;
  // The object style's part (the components copied deeply) and every field.
  RvDbGeologyBoreholeStyle& operator=(const RvDbGeologyBoreholeStyle& other);

  AcRxObject* clone() const override;
  // eNullObjectPointer (15) without a source, eOk unchanged for the style itself, eNotThatKindOfClass (46)
  // for anything but a borehole style; otherwise assigns.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // Component 0 (marker) or 1 (3D layers) of the plan list in a plan view, of the 3D list otherwise.
  RvRsDisplayStyle* displayMarker(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayView3d(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* display2dMarker() const;
  RvRsDisplayStyle* display2dView3d() const;
  RvRsDisplayStyle* display3dMarker() const;
  RvRsDisplayStyle* display3dView3d() const;

  RvGo::MarkerType markerType() const;
  void setMarkerType(RvGo::MarkerType type);
  Adesk::UInt8 additionalMarkerType() const;
  void setAdditionalMarkerType(Adesk::UInt8 type);
  RvGo::MarkerRotationType markerRotationType() const;
  bool setMarkerRotationType(RvGo::MarkerRotationType type);
  double markerRotation() const;
  void setMarkerRotation(double rotation);
  bool useIndividualMarkerRotation() const;
  void setUseIndividualMarkerRotation(bool use);
  double markerSize() const;
  // False and no change for a negative size.
  bool setMarkerSize(double size);
  RvGo::MarkerSizeType markerSizeType() const;
  void setMarkerSizeType(RvGo::MarkerSizeType type);
  AcGeScale3d markerScale() const;
  void setMarkerScale(double x, double y, double z);
  RvGo::MarkerFormType markerForm() const;
  void setMarkerForm(RvGo::MarkerFormType form);
  AcDbObjectId markerBlock() const;
  // False and no change unless the working drawing's block table holds the id.
  bool setMarkerBlock(const AcDbObjectId& block);
  bool useClassColor() const;
  void setUseClassColor(bool use);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  friend class RvDbGeologyBorehole;
  // The dot, plus, cross or tick at the point, turned by the rotation: false when the size cannot be
  // worked out or the host aborted a segment.
  virtual bool drawBaseMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;
  // The frame, then the ellipse: false when the size cannot be worked out.
  virtual bool drawAdditionalMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;

private:
  // The marker record is written from the marker members.
  template <class Style>
  friend RvStMarkerFields rvstMarkerFieldsOf(const Style& style);
  // The marker by its form (a point, the drawn markers, nothing for a block); true.
  bool drawMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;
  // Half height and half width of the marker; false (both untouched) when VIEWSIZE cannot be read for
  // size type 2; both 0 for a size type outside 0 to 3.
  bool getMarkerSize(double& halfHeight, double& halfWidth) const;
  RvStMarker marker() const { return RvStMarker(rvstMarkerFieldsOf(*this), kMarkerShape); }

  RvGo::MarkerType mMarkerType = RvGo::kMarkerPlus;
  Adesk::UInt8 mAdditionalMarkerType = kAdditionalEllipse;
  RvGo::MarkerRotationType mMarkerRotationType = RvGo::kMarkerRotationWorld;
  double mMarkerRotation = 0.0;
  bool mUseIndividualMarkerRotation = false;
  RvGo::MarkerSizeType mMarkerSizeType = RvGo::kMarkerSizeDrawingUnits;
  double mMarkerSize = 0.3;
  AcGeScale3d mMarkerScale{1.0, 1.0, 1.0};
  RvGo::MarkerFormType mMarkerForm = RvGo::kMarkerFormDrawn;
  AcDbObjectId mMarkerBlock;
  bool mUseClassColor = true;
};
