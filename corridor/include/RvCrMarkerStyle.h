#pragma once
// RvCrMarkerStyle: the marker settings that the assembly style and the corridor point style share, and
// the marker both draw (RvStMarker): a host point, a drawn base marker (dot, upright or diagonal cross,
// upward stroke) with an additional square and circle, or a block; sized relative to the output scale, in
// drawing units, in percent of the view height or by the marker scale; turned in the world or in the
// current UCS. Each style gives its own defaults and registers as an object style of its own.
#include "RvCrTypes.h"
#include "RvDbObjectStyle.h"
#include "RvStMarker.h"
#include "gescl3d.h"

class AcGiWorldDraw;
namespace rvscfile {
class Reader;
}

class RvCrMarkerStyle : public RvDbObjectStyle {
public:
  // The marker settings as filed.
  struct MarkerSettings {
    RvCr::MarkerType type = RvCr::kMarkerDot;
    Adesk::UInt8 additional = RvCr::kAdditionalCircle;
    RvCr::MarkerRotationType rotationType = RvCr::kRotationWorld;
    double rotation = 0.0;
    bool individualRotation = false;
    RvCr::MarkerSizeType sizeType = RvCr::kSizeOutputScale;
    double size = 0.0;
    AcGeScale3d scale{1.0, 1.0, 1.0};
    RvCr::MarkerFormType form = RvCr::kFormDrawn;
    AcDbObjectId block;
  };

  // The corridor's marker: the diagonal cross is the upright one turned by π/4, bit 2 is a circle, a size
  // type outside 0 to 3 gives no size, the rotation follows the rotation type, the style draws the block.
  static constexpr RvStMarkerShape kMarkerShape{.cross = RvStMarkerShape::kCrossTurnedPlus};

  ~RvCrMarkerStyle() override;

  RvCr::MarkerType markerType() const;
  void setMarkerType(RvCr::MarkerType type);
  // Bits RvCr::kAdditionalSquare and RvCr::kAdditionalCircle.
  Adesk::UInt8 additionalMarkerType() const;
  void setAdditionalMarkerType(Adesk::UInt8 type);
  RvCr::MarkerRotationType markerRotationType() const;
  bool setMarkerRotationType(RvCr::MarkerRotationType type);
  // Radians.
  double markerRotation() const;
  void setMarkerRotation(double rotation);
  // Stored and filed only.
  bool useIndividualMarkerRotation() const;
  void setUseIndividualMarkerRotation(bool use);
  double markerSize() const;
  // False and no change for a negative size.
  bool setMarkerSize(double size);
  RvCr::MarkerSizeType markerSizeType() const;
  void setMarkerSizeType(RvCr::MarkerSizeType type);
  AcGeScale3d markerScale() const;
  void setMarkerScale(double x, double y, double z);
  RvCr::MarkerFormType markerForm() const;
  void setMarkerForm(RvCr::MarkerFormType form);
  AcDbObjectId markerBlock() const;
  // False and no change unless the block table of the working drawing holds the id.
  bool setMarkerBlock(const AcDbObjectId& block);

protected:
  explicit RvCrMarkerStyle(const MarkerSettings& defaults);
  // The object style's part (the components copied deeply) and the marker settings.
  RvCrMarkerStyle& operator=(const RvCrMarkerStyle& other);

  // The base marker at the point turned by the angle: true with nothing drawn without a context or for a
  // size not above 0; false when the size is unavailable or the host asked to stop drawing.
  virtual bool drawBaseMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const;
  // The square, then the circle: false when the size is unavailable.
  virtual bool drawAdditionalMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const;

  // The marker by its form, the angle taken from the current UCS for rotation type 1; true.
  bool drawMarker(const AcGePoint3d& point, double angle, AcGiWorldDraw* worldDraw) const;
  // The vertical and horizontal half-sizes; false (both untouched) when VIEWSIZE cannot be read for size
  // type 2 and for a size type outside 0 to 3, which has no size: then no symbol that needs one is drawn.
  bool getMarkerSize(double& halfHeight, double& halfWidth) const;
  RvStMarker marker() const;

  // The marker fields as both styles file them, after their version.
  void writeMarker(AcDbDwgFiler* filer) const;
  static void readMarker(rvscfile::Reader& in, MarkerSettings& marker);

  MarkerSettings mMarker;
};
