#pragma once
// RvDbMarkerStyle: how the point a label refers to is marked: a host point, a drawn symbol (dot, plus,
// diagonal cross, tick) optionally framed by a box or a circle, or a block; with its size, scale and
// rotation (the marker of RvStMarker). One display component in each list colours the marker. A draw
// gives its caller the box the marker covered, so that a label's leader can end on it.
#include <functional>

#include "RvDbObjectStyle.h"
#include "RvStDrawState.h"
#include "RvStMarker.h"
#include "dbmain.h"
#include "gepnt2d.h"
#include "gescl3d.h"

class RvDbLabeling;

// The marker fields of a marker-drawing style class, from its members of the same names (the class makes
// this its friend).
template <class Style>
RvStMarkerFields rvstMarkerFieldsOf(const Style& style) {
  return {.type = Adesk::Int32(style.mMarkerType),
          .additional = style.mAdditionalMarkerType,
          .rotationType = Adesk::Int32(style.mMarkerRotationType),
          .rotation = style.mMarkerRotation,
          .individualRotation = style.mUseIndividualMarkerRotation,
          .sizeType = Adesk::Int32(style.mMarkerSizeType),
          .size = style.mMarkerSize,
          .scale = style.mMarkerScale,
          .form = Adesk::Int32(style.mMarkerForm),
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
  // A label's marker: the cross is drawn as the diagonals of the marker's box, bit 2 is a circle, a size
  // type outside 0 to 3 gives no size, the rotation follows the rotation type, the style draws the block.
  static constexpr RvStMarkerShape kMarkerShape{};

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

  // Draws the marker at the point turned by angle plus the style's rotation; the box it covers becomes
  // *covered when given.
  bool drawMarkerAtPosition(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double angle,
                            AcDbExtents* covered = nullptr) const;
  // Where the segment from `from` to `to` leaves the box a drawn marker covered, in plan: `from` when it
  // does not (an empty box included), the crossing nearest to `to` when it does more than once.
  static AcGePoint2d getAttachmentPointByExtents(const AcDbExtents& covered, const AcGePoint2d& from,
                                                 const AcGePoint2d& to);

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
  bool drawMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw,
                  AcDbExtents* covered = nullptr) const;
  // Half height and half width of the symbol; false when they cannot be worked out.
  bool getMarkerSize(double& halfHeight, double& halfWidth) const;
  RvStMarker marker() const { return RvStMarker(rvstMarkerFieldsOf(*this), kMarkerShape); }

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
  // The draw state of one draw: where the marker being drawn gathers the box it covers (null outside a
  // draw), so that drawBaseMarker and drawAdditionalMarker widen it.
  mutable RvStDrawn<AcDbExtents*> mDrawnExtents{"RvDbMarkerStyle"};
};
