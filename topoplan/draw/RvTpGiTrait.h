#pragma once
// RvTpGiTrait: one symbol placed on a rule line: an own copy of a trait and where and how it sits. The
// rule drawing makes one per placed symbol, sets the placement and calls draw with the host's world draw,
// which executes the trait's commands in the symbol's coordinates under the symbol's model transform.
// Drawing leaves the linetype, fill and colour of the sub-entity traits as it found them, so that one
// symbol never colours the next.
#include "CTpDataTrait.h"
#include "gepnt3d.h"
#include "gevec2d.h"
#include "gevec3d.h"

class AcDbEntity;
class AcGiWorldDraw;

class RvTpGiTrait {
public:
  explicit RvTpGiTrait(const CTpDataTrait& trait);
  RvTpGiTrait(const RvTpGiTrait& other) = default;
  RvTpGiTrait& operator=(const RvTpGiTrait& other) = default;
  virtual ~RvTpGiTrait();

  // Draws the symbol; always true. The model transform takes a symbol point (x, y) through the shift,
  // the scale, the rotation by directionAngle + signAngle and the coordinate system at the insertion point
  // whose z axis is the normal (its x axis the normal's perpendicular vector, its y axis normal x x).
  bool draw(AcGiWorldDraw* worldDraw);

  // Direction of the rule line at the insertion point, radians in the drawn polyline's plane.
  double directionAngle = 0.0;
  // The sign's own rotation, radians.
  double signAngle = 0.0;
  CTpDataTrait trait;
  // Total size factor: the drawing scale times the sign's scale.
  double scale = 1.0;
  // The drawing scale of the drawn entity: widths and the circular border follow it.
  double drawingScale = 1.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGePoint3d insertionPoint;
  // The sign's shift, in symbol units.
  AcGeVector2d shift;
  // Outlines the border (colour 1) and marks the origin as well.
  unsigned char showBorder = 0;
  // The drawn entity, not owned: its drawing supplies the linetype Continuous and the text style Standard.
  AcDbEntity* owner = nullptr;
};
