#pragma once
// RvStMarker: the one drawing and sizing of the marker that the marker-drawing styles put at a point (the
// labels' marker style, the corridor's assembly and point styles, the geology's borehole style). A marker
// is a host point entity, a drawn symbol (a dot, a plus, a cross or a tick, with a box and a round around
// it) or a block; its size is measured relative to the output scale, in drawing units, in percent of the
// view or by the marker scale; it is turned in the world or in the current UCS. The styles keep and file
// the same fields (RvStMarkerFields); where their drawings differ, RvStMarkerShape names the difference.
#include "acgi.h"
#include "dbid.h"
#include "gepnt3d.h"
#include "gescl3d.h"

class AcDbExtents;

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
// Bits of the additional marker type.
inline constexpr Adesk::Int32 kMarkerAdditionalBox = 1;
inline constexpr Adesk::Int32 kMarkerAdditionalRound = 2;
}  // namespace RvSt

// The marker fields every marker-drawing style keeps, in their filed order, as the style holds them (the
// codes are filed in 8 bits).
struct RvStMarkerFields {
  Adesk::Int32 type = 0;
  Adesk::Int32 additional = 0;
  Adesk::Int32 rotationType = 0;
  double rotation = 0.0;
  bool individualRotation = false;
  Adesk::Int32 sizeType = 0;
  double size = 0.0;
  AcGeScale3d scale;
  Adesk::Int32 form = 0;
  AcDbObjectId block;
};

// How the drawings of the marker-drawing styles differ.
struct RvStMarkerShape {
  // Marker type 3 with the half width w and the half height h.
  enum Cross : int {
    kCrossDiagonals = 0,   // the two diagonals of the box of half sides 2w/√2 and 2h/√2
    kCrossTurnedPlus = 1,  // the plus (arms 2w and 2h long) turned by π/4
  };
  // The round of additional marker bit 2.
  enum Round : int {
    kRoundCircle = 0,   // a circle of radius min(w, h)
    kRoundEllipse = 1,  // an ellipse of half axes w and h, turned with the marker
  };
  // A size type outside 0 to 3.
  enum UnknownSize : int {
    kUnknownSizeNone = 0,  // gives no size: the symbols that need one are not drawn (false)
    kUnknownSizeZero = 1,  // gives half sizes 0: they are drawn at the point (true)
  };
  // The rotation the marker is drawn with.
  enum Rotation : int {
    kRotationOfType = 0,  // the angle given, from the current UCS to the world for rotation type 1
    kRotationGiven = 1,   // the angle given as it is: the marker's owner has made it a world angle
  };
  // Form 2.
  enum Block : int {
    kBlockDrawn = 0,    // the marker draws the block
    kBlockByOwner = 1,  // the marker's owner draws it (drawBlock), the marker draws nothing
  };

  Cross cross = kCrossDiagonals;
  Round round = kRoundCircle;
  UnknownSize unknownSize = kUnknownSizeNone;
  Rotation rotation = kRotationOfType;
  Block block = kBlockDrawn;
};

class RvStMarker {
public:
  // Without a working drawing the output scale is 1.
  RvStMarker(const RvStMarkerFields& fields, const RvStMarkerShape& shape) : mFields(fields), mShape(shape) {}

  // The half height h and half width w of the drawn symbol: size × output scale / 2 for size type 0,
  // size / 2 for 1, VIEWSIZE × size / 400 for 2, scale x (y) × size / 2 for 3. False (both untouched)
  // when VIEWSIZE cannot be read for type 2, and for another type as the shape says.
  bool halfSizes(double& halfHeight, double& halfWidth) const;

  // The angle the marker is drawn with for the angle given (radians).
  double drawnRotation(double angle) const;

  // The marker at the point turned by the rotation (already drawnRotation's), by its form: the host
  // point entity, the drawn symbol by `drawSymbol` (the style's base, then its additional marker), the
  // block; true. The box it covers becomes *covered when given (the point alone for the symbol, which
  // drawBase and drawAdditional widen).
  template <class DrawSymbol>
  bool draw(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation, AcDbExtents* covered,
            DrawSymbol&& drawSymbol) const {
    switch (mFields.form) {
      case RvSt::kMarkerFormPoint: drawPoint(worldDraw, point, rotation, covered); break;
      case RvSt::kMarkerFormSymbol:
        coverPoint(covered, point);
        drawSymbol();
        break;
      case RvSt::kMarkerFormBlock:
        if (mShape.block == RvStMarkerShape::kBlockDrawn) drawBlock(worldDraw, point, rotation, covered);
        break;
      default: break;
    }
    return true;
  }

  // The base symbol: nothing (true) without a draw or for a size not above 0; false when the size is
  // unavailable or the host asked to stop at a segment (every segment is drawn). The fill type is "never"
  // while dragging, "always" otherwise, and given back. Its points widen *covered.
  bool drawBase(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation, AcDbExtents* covered) const;
  // The box (bit 1), then the round (bit 2): nothing (true) without a draw or for a size of 0; false when
  // the size is unavailable. With any bit set *covered restarts at the point and takes what they cover.
  bool drawAdditional(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation, AcDbExtents* covered) const;
  // The host point entity (its ECS rotation minus the rotation); *covered its extents, or the point.
  void drawPoint(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation, AcDbExtents* covered) const;
  // The block of the fields (nothing without one) at the point, turned by the rotation and scaled by the
  // marker scale for size type 3 (else by 1); *covered its extents, or the point. The product's own world
  // draw takes the block's pieces over as entities.
  void drawBlock(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double rotation, AcDbExtents* covered) const;

private:
  static void coverPoint(AcDbExtents* covered, const AcGePoint3d& point);

  RvStMarkerFields mFields;
  RvStMarkerShape mShape;
};
