// How the design-elevation point shows itself: its marker, leader, vertical line and texts, its grips and
// their moves, and the hexagon of a text grip.
#include <cmath>
#include <cstdint>

#include "RvDbRedPoint.h"
#include "acedads.h"
#include "acgi.h"
#include "dbgrip.h"
#include "dbpl.h"
#include "rvutAngles.h"
#include "rvutCoordinates.h"

namespace {
// Marker sizes in text heights: the cross's length and width, the disc's diameter, the triangle's side.
constexpr double kRedMarkerCross = 0.5769230769230769;
constexpr double kRedMarkerCrossWidth = 0.11538461538461538;
constexpr double kRedMarkerDisc = 0.09615384615384615;
constexpr double kRedMarkerTriangle = 0.7692307692307692;
constexpr Adesk::UInt16 kRedGripOutlineColor = 8;
constexpr unsigned int kRedGripFlags = 8;

// The axes start as the world axes, so a UCS that cannot be read still leaves a usable frame.
struct RedDrawUcs {
  AcGePoint3d origin;
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
};

// getCoordSystem overwrites the defaults when acdbUcsMatrix delivers a matrix; otherwise the world
// frame is returned unchanged.
RedDrawUcs redDrawUcs() {
  RedDrawUcs ucs;
  AcGeMatrix3d m;
  if (acdbUcsMatrix(m)) m.getCoordSystem(ucs.origin, ucs.x, ucs.y, ucs.z);
  return ucs;
}

// Counterclockwise rotation about the origin, angle in radians: (0, 1) turned by a quarter circle
// gives (-1, 0).
AcGePoint2d turned(double x, double y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return AcGePoint2d(c * x - s * y, s * x + c * y);
}

// Draws one straight polyline segment with its own start and end width. A polyline segment takes
// its widths from the vertex it starts at, so the widths of the second vertex stay zero. Unequal
// widths give a taper, which drawMarker uses for its triangles.
void drawSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& a, const AcGePoint2d& b, double startWidth,
                 double endWidth) {
  AcDbPolyline segment(2);
  segment.addVertexAt(0, a, 0.0, startWidth, endWidth);
  segment.addVertexAt(1, b, 0.0, 0.0, 0.0);
  worldDraw->geometry().pline(segment);
}

// Takes the grip colour from the user's system variable for the grip's state. A variable that is
// missing or not a short integer gives colour 1.
Adesk::UInt16 redGripColor(AcDbGripOperations::DrawType type) {
  const ACHAR* name = type == AcDbGripOperations::kWarmGrip    ? u"GRIPCOLOR"
                      : type == AcDbGripOperations::kHoverGrip ? u"GRIPHOVER"
                                                               : u"GRIPHOT";
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM || value.restype != RTSHORT) return 1;
  return static_cast<Adesk::UInt16>(value.resval.rint);
}

// Reverses the cast in subGetGripPoints: the application data is a small number held in a pointer,
// so it must never be dereferenced or freed.
int redGripId(const void* appData) { return static_cast<int>(reinterpret_cast<intptr_t>(appData)); }
}  // namespace

void RvDbRedPoint::drawMarker(AcGiWorldDraw* worldDraw, double h) const {
  const RedDrawUcs ucs = redDrawUcs();
  AcGeMatrix3d toUcs;
  // The marker shapes below are built around (0, 0). This transform puts that origin on the point
  // and lays the shapes along the UCS axes, and it has to be popped before the leader and texts
  // are drawn in world coordinates.
  toUcs.setCoordSystem(mF.position, ucs.x, ucs.y, ucs.z);
  worldDraw->geometry().pushModelTransform(toUcs);
  worldDraw->subEntityTraits().setTrueColor(entityColor());
  // With markerTurn set the marker follows the text's direction, otherwise it has its own angle.
  const double angle = mF.markerTurn ? mF.textDirAngle : mF.markerDirAngle;
  const double T = rvutDegToRad(rvutWcsAngle2Ucs(angle));
  const double k = mF.koefMarker;
  switch (mF.markerType) {
    case 1: {
      // Two coincident points make a polyline of zero length, which shows as a dot; text height
      // and marker factor have no effect on it.
      const AcGePoint3d dot[2] = {AcGePoint3d::kOrigin, AcGePoint3d::kOrigin};
      worldDraw->geometry().polyline(2, dot);
      break;
    }
    case 2: {
      const double g = h * kRedMarkerCross * k * 0.5;
      // The factor k stretches the bars but not their width. At text height 2.6 and k = 2 each bar
      // is 3.0 long and still 0.3 wide.
      const double width = h * kRedMarkerCrossWidth;
      for (double a : {T, T + M_PI / 2.0}) drawSegment(worldDraw, turned(-g, 0, a), turned(g, 0, a), width, width);
      break;
    }
    case 3: {
      const double c = h * kRedMarkerDisc * k;
      AcDbPolyline disc(2);
      // A bulge of 1 makes each segment a half circle, so the two form a ring of radius c / 2. Its
      // constant width c reaches from the centre out to radius c and fills it: for c = 0.25 the
      // solid disc is 0.5 across.
      disc.addVertexAt(0, AcGePoint2d(c / 2.0, 0.0), 1.0);
      disc.addVertexAt(1, AcGePoint2d(-c / 2.0, 0.0), 1.0);
      disc.setClosed(Adesk::kTrue);
      disc.setConstantWidth(c);
      worldDraw->geometry().pline(disc);
      break;
    }
    case 4:
    case 5: {
      const double d = h * kRedMarkerTriangle * k;
      // The height of an equilateral triangle of side d. At text height 2.6 and k = 1, d is 2.0
      // and the far end lies 1.73 from the point.
      const AcGePoint2d tip = turned(0.0, d * std::sin(M_PI / 3.0), T);
      // Both triangles are one tapering segment. Type 4 starts with zero width, so its apex sits
      // on the point; type 5 starts with width d, so its base does.
      drawSegment(worldDraw, AcGePoint2d::kOrigin, tip, mF.markerType == 4 ? 0.0 : d, mF.markerType == 4 ? d : 0.0);
      break;
    }
    default: break;
  }
  // Each case leaves the switch by break, so this pop matches the push above; a return inside a
  // case would leave the transform on the stack.
  worldDraw->geometry().popModelTransform();
}

Adesk::Boolean RvDbRedPoint::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcGiRegenType kind = worldDraw->regenType();
  // A regeneration type outside this range draws nothing, yet kTrue is returned, which tells the
  // host that no drawing per viewport is needed.
  if (kind < kAcGiStandardDisplay || kind > kAcGiSaveWorldDrawForProxy) return Adesk::kTrue;
  tagDataForDraw L;
  // Anchors, strings, gaps and directions are worked out afresh on each draw from the stored
  // fields; the grip methods make the same call, so grips and texts agree.
  calcData(L, 0);
  const double h = mF.textHeight;
  drawMarker(worldDraw, h);
  const AcGePoint3d& p = mF.textPosition;
  worldDraw->subEntityTraits().setTrueColor(entityColor());
  if ((mF.visibility & kLeaderVisible) != 0) {
    // The third point runs the leader on under the elevations: with gapD = 1 and maxWidth = 8 the
    // shelf is 9 long. When neither red nor black is visible the shelf is left out.
    AcGePoint3d leader[3] = {mF.position, p, p + (L.gapD + L.maxWidth) * L.elevationDirection};
    const bool elevations = (mF.visibility & (kRedVisible | kBlackVisible)) != 0;
    worldDraw->geometry().polyline(elevations ? 3 : 2, leader);
  }
  if (mF.verticalLine && !mF.column) {
    const AcGeVector3d n = L.elevationDirection.perpVector().normal();
    // The line is centred on the text position and is 2 * (h + gapE) long, at right angles to the
    // elevation direction.
    const AcGePoint3d line[2] = {p + (h + L.gapE) * n, p - (h + L.gapE) * n};
    worldDraw->geometry().polyline(2, line);
  }
  const struct {
    Adesk::UInt8 bit;
    const AcCmColor& color;
    const AcGePoint3d& anchor;
    const CString& text;
  } texts[] = {{kRedVisible, mF.redColor, L.redAnchor, L.redString},
               {kBlackVisible, mF.blackColor, L.blackAnchor, L.blackString},
               {kWorkVisible, mF.workColor, L.workAnchor, L.workString},
               {kDescriptionVisible, mF.descriptionColor, L.descriptionAnchor, L.descriptionString}};
  for (const auto& text : texts) {
    if ((mF.visibility & text.bit) == 0) continue;
    // The colour trait stays in force until it is set again, so each text sets its own before it
    // is drawn.
    worldDraw->subEntityTraits().setTrueColor(text.color.entityColor());
    worldDraw->geometry().text(text.anchor, L.normal, L.textDirection, text.text, -1, Adesk::kTrue, L.textStyle);
  }
  return Adesk::kTrue;
}

// ---- grips ----

Acad::ErrorStatus RvDbRedPoint::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                 int) const {
  assertReadEnabled();
  tagDataForDraw L;
  calcData(L, 0);
  const auto add = [&](const AcGePoint3d& at, int id, bool hexagon) {
    // The identifier travels in the application data pointer and comes back to
    // subMoveGripPointsAt, which reads it with redGripId.
    auto* grip = new AcDbGripData(at, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    if (hexagon) grip->setWorldDraw(&RvDbRedPoint::GripWorldDraw);
    grip->setBitFlags(kRedGripFlags);
    grips.append(grip);
  };
  add(mF.textPosition, kGripTextPosition, false);
  // In the column layout the texts have no grips of their own; they are moved together by the text
  // position grip.
  if (!mF.column) {
    if ((mF.visibility & kRedVisible) != 0) add(L.redAnchor, kGripRed, true);
    if ((mF.visibility & kBlackVisible) != 0) add(L.blackAnchor, kGripBlack, true);
    if ((mF.visibility & kWorkVisible) != 0) add(L.workAnchor, kGripWork, true);
    if ((mF.visibility & kDescriptionVisible) != 0) add(L.descriptionAnchor, kGripDescription, true);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                    int) {
  assertWriteEnabled();
  tagDataForDraw L;
  // The anchors and extents are those from before the move, and the mirrored case below measures
  // from them.
  calcData(L, 0);
  AcGeMatrix3d toBlock = L.localFrame;
  toBlock.entry[0][3] = toBlock.entry[1][3] = toBlock.entry[2][3] = 0.0;
  for (void* data : gripAppData) {
    const int id = redGripId(data);
    if (id == kGripTextPosition) {
      // The stored text offsets are left alone here, as they are relative to this position.
      mF.textPosition += offset;
      continue;
    }
    AcGeVector3d* stored = nullptr;
    const AcGePoint3d* anchor = nullptr;
    double width = 0.0;
    switch (id) {
      case kGripRed:
        stored = &mF.redOffset;
        anchor = &L.redAnchor;
        width = L.redExtents.x;
        break;
      case kGripBlack:
        stored = &mF.blackOffset;
        anchor = &L.blackAnchor;
        width = L.blackExtents.x;
        break;
      case kGripWork:
        stored = &mF.workOffset;
        anchor = &L.workAnchor;
        width = L.workExtents.x;
        break;
      case kGripDescription:
        stored = &mF.descriptionOffset;
        anchor = &L.descriptionAnchor;
        width = L.descriptionExtents.x;
        break;
      default: continue;
    }
    // A mirrored text has its stored x counted the other way and from its far end, so the offset
    // is rebuilt from the whole vector to the moved anchor. With v.x = -10 and a width of 4 the
    // stored x becomes 6.
    if (L.mirrored) {
      AcGeVector3d v = *anchor + offset - mF.textPosition;
      v.transformBy(toBlock).rotateBy(-mF.textDirAngle, AcGeVector3d::kZAxis);
      *stored = AcGeVector3d(-v.x - width, v.y, 0.0);
    } else {
      // Without mirroring the drag itself, turned into the frame of the stored offset, is simply
      // added.
      AcGeVector3d v = offset;
      v.transformBy(toBlock).rotateBy(-mF.textDirAngle, AcGeVector3d::kZAxis);
      *stored += v;
    }
  }
  return Acad::eOk;
}

bool RvDbRedPoint::GripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId&,
                                 AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  if (grip == nullptr || worldDraw == nullptr) return false;
  const AcGePoint3d centre = imageGripPoint != nullptr ? *imageGripPoint : grip->gripPoint();
  const RedDrawUcs ucs = redDrawUcs();
  // Dividing by cos 30° turns the distance to the flat sides into the distance to the corners: a
  // grip size of 5 gives corners at 5.77, with the sides 5 from the centre.
  const AcGeVector3d radius = ucs.x * (gripSize / std::cos(M_PI / 6.0));
  AcGePoint3d hexagon[7];
  for (int i = 0; i < 6; ++i) {
    hexagon[i] = centre + AcGeVector3d(radius).rotateBy(M_PI / 6.0 + i * M_PI / 3.0, ucs.z);
  }
  // The outline is an open polyline, so the first corner is repeated to close it.
  hexagon[6] = hexagon[0];
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setColor(redGripColor(type));
  traits.setFillType(kAcGiFillAlways);
  worldDraw->geometry().polygon(7, hexagon);
  // Filling is switched off again so that the outline drawn next is a line around the filled
  // hexagon.
  traits.setFillType(kAcGiFillNever);
  traits.setColor(kRedGripOutlineColor);
  worldDraw->geometry().polyline(7, hexagon);
  return true;
}
