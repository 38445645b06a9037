#pragma once
// RvDbMarkerStyle: how the point a label refers to is marked: a host point, a drawn symbol (dot, plus,
// diagonal cross, tick) optionally framed by a box or a circle, or a block; with its size, scale and
// rotation. One display component in each list colours the marker. The box the last drawn marker
// covered is kept so that a label's leader can end on it.
#include <functional>

#include "RvDbObjectStyle.h"
#include "dbmain.h"
#include "gepnt2d.h"
#include "gescl3d.h"

class RvDbLabeling;

namespace RvSt {
enum MarkerType : Adesk::Int32 { kMarkerNone = 0, kMarkerDot = 1, kMarkerPlus = 2, kMarkerCross = 3, kMarkerTick = 4 };
enum MarkerRotationType : Adesk::Int32 { kMarkerRotationWorld = 0, kMarkerRotationUcs = 1 };
enum MarkerSizeType : Adesk::Int32 {
  kMarkerSizeOutputScaled = 0,
  kMarkerSizeDrawingUnits = 1,
  kMarkerSizeViewPercent = 2,
  kMarkerSizeScaled = 3,
};
enum MarkerFormType : Adesk::Int32 { kMarkerFormPoint = 0, kMarkerFormSymbol = 1, kMarkerFormBlock = 2 };
}  // namespace RvSt

// The marker fields every marker-drawing style files, in their filed order, as they are filed.
struct RvStMarkerFields {
  Adesk::UInt8 type = 0;
  Adesk::UInt8 additional = 0;
  Adesk::UInt8 rotationType = 0;
  double rotation = 0.0;
  bool individualRotation = false;
  Adesk::UInt8 sizeType = 0;
  double size = 0.0;
  AcGeScale3d scale;
  Adesk::UInt8 form = 0;
  AcDbObjectId block;
};

// The marker fields of a marker-drawing style class, from its members of the same names (the class makes
// this its friend).
template <class Style>
RvStMarkerFields rvstMarkerFieldsOf(const Style& style) {
  return {.type = Adesk::UInt8(style.mMarkerType),
          .additional = style.mAdditionalMarkerType,
          .rotationType = Adesk::UInt8(style.mMarkerRotationType),
          .rotation = style.mMarkerRotation,
          .individualRotation = style.mUseIndividualMarkerRotation,
          .sizeType = Adesk::UInt8(style.mMarkerSizeType),
          .size = style.mMarkerSize,
          .scale = style.mMarkerScale,
          .form = Adesk::UInt8(style.mMarkerForm),
          .block = style.mMarkerBlock};
}

// Mends the codes of the marker fields a drawing file gives: a marker type beyond the tick, a size type
// beyond the scaled one and a form beyond the block become the dot, the output-scaled size and the drawn
// symbol, and additional markers beyond the box and the circle are kept to those, each said by the
// audit. False where no audit reads them: the reader refuses the record.
bool rvstMendMarkerCodes(AcDbDwgFiler* filer, Adesk::UInt8& type, Adesk::UInt8& additional, Adesk::UInt8& sizeType,
                         Adesk::UInt8& form);

// Writes the record of a marker-drawing style: the object style's fields, the style's version, the
// marker fields and then the style's own fields (writeOwn); the filer's status, or the object style's
// when that part failed.
Acad::ErrorStatus rvstWriteMarkerRecord(const RvDbObjectStyle& style, AcDbDwgFiler* filer, Adesk::UInt32 version,
                                        const RvStMarkerFields& fields,
                                        const std::function<void(AcDbDwgFiler*)>& writeOwn);

class RvDbMarkerStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbMarkerStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // Bits of the additional marker type.
  static constexpr Adesk::UInt8 kAdditionalBox = 1;
  static constexpr Adesk::UInt8 kAdditionalCircle = 2;

  RvDbMarkerStyle();
  RvDbMarkerStyle(const RvDbMarkerStyle& other);
  ~RvDbMarkerStyle() override;
  RvDbMarkerStyle& operator=(const RvDbMarkerStyle& other);
  // Only the marker fields.
  void copyData(const RvDbMarkerStyle& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsDisplayStyle* display2dMarker() const;
  RvRsDisplayStyle* display2dView3d() const;
  RvRsDisplayStyle* display3dMarker() const;
  RvRsDisplayStyle* display3dView3d() const;
  RvRsDisplayStyle* displayMarker(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayView3d(AcGiWorldDraw* worldDraw) const;

  RvSt::MarkerType markerType() const;
  // The type, size type and form setters: false and no change for a value that is none of the kind.
  bool setMarkerType(RvSt::MarkerType type);
  Adesk::UInt8 additionalMarkerType() const;
  void setAdditionalMarkerType(Adesk::UInt8 type);
  RvSt::MarkerRotationType markerRotationType() const;
  bool setMarkerRotationType(RvSt::MarkerRotationType type);
  double markerRotation() const;
  void setMarkerRotation(double rotation);
  bool useIndividualMarkerRotation() const;
  void setUseIndividualMarkerRotation(bool use);
  double markerSize() const;
  // False and no change for a negative size.
  bool setMarkerSize(double size);
  RvSt::MarkerSizeType markerSizeType() const;
  bool setMarkerSizeType(RvSt::MarkerSizeType type);
  void markerScale(double& x, double& y, double& z) const;
  void setMarkerScale(double x, double y, double z);
  RvSt::MarkerFormType markerForm() const;
  bool setMarkerForm(RvSt::MarkerFormType form);
  AcDbObjectId markerBlock() const;
  // False and no change unless the working drawing's block table holds the id.
  bool setMarkerBlock(const AcDbObjectId& block);
  bool isLeaderAttachmentByExtents() const;
  void setLeaderAttachmentByExtents(bool byExtents);

  // Draws the marker at the point turned by angle plus the style's rotation.
  bool drawMarkerAtPosition(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double angle) const;
  // Where the segment from `from` to `to` leaves the box of the last drawn marker, in plan.
  AcGePoint2d getAttachmentPointByExtents(const AcGePoint2d& from, const AcGePoint2d& to) const;
  // The box the last drawn marker covered.
  AcDbExtents markerExtents() const { return mMarkerExtents; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  virtual bool drawBaseMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;
  virtual bool drawAdditionalMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;

private:
  // The marker record is written from the marker members.
  template <class Style>
  friend RvStMarkerFields rvstMarkerFieldsOf(const Style& style);
  friend class RvDbLabeling;
  bool drawMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;
  // Half height and half width of the symbol; false when they cannot be worked out.
  bool getMarkerSize(double& halfHeight, double& halfWidth) const;
  void drawPointForm(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;
  void drawBlockForm(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const;
  // Turns the marker-coordinate point by the rotation and moves it to the marker point.
  static AcGePoint3d placed(double x, double y, const AcGePoint3d& point, double rotation);

  RvSt::MarkerType mMarkerType = RvSt::kMarkerDot;
  Adesk::UInt8 mAdditionalMarkerType = kAdditionalCircle;
  RvSt::MarkerRotationType mMarkerRotationType = RvSt::kMarkerRotationWorld;
  double mMarkerRotation = 0.0;
  bool mUseIndividualMarkerRotation = false;
  RvSt::MarkerSizeType mMarkerSizeType = RvSt::kMarkerSizeOutputScaled;
  double mMarkerSize = 1.25;
  AcGeScale3d mMarkerScale{1.0, 1.0, 1.0};
  RvSt::MarkerFormType mMarkerForm = RvSt::kMarkerFormSymbol;
  AcDbObjectId mMarkerBlock;
  bool mLeaderAttachmentByExtents = false;
  mutable AcDbExtents mMarkerExtents;
};
