// How the building draws: the wall line in plan or the walls in 3D, the blind-area line, the openings
// (the mask that cuts the wall line, the line on the wall face, the porch and the ticks) and the flat
// roof. Copies of the pieces drawn are kept for explode.
#include <cmath>
#include <memory>

#include "RvDbBuilding.h"
#include "aced.h"
#include "acgi.h"
#include "dbents.h"
#include "dbhatch.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gemat3d.h"
#include "rvobServices.h"
#include "rvutArcs.h"
#include "rvutSymbolTables.h"

namespace {

using BuildingPoly = std::unique_ptr<AcDbPolyline>;

// Share of the wall width each side of the centre line that an opening's mask covers on an arc.
constexpr double kArcMaskHalfWidth = 0.5 + 0.5 * 0.2;
// An arc of the wall line enters the roof as this many points, because the polygon drawn by
// DrawRoof has straight edges.
constexpr int kRoofArcSamples = 30;
// Loop type handed to appendLoop, so that the vertex and bulge arrays are read together as one
// polyline boundary.
constexpr int kHatchPolylineLoop = 2;

// getOffsetCurves leaves its new curves to the caller, so an array it has filled is released
// through here whether the offset succeeded or not. Setting the length to zero afterwards keeps a
// second call on the same array from freeing the curves twice.
void deleteCurves(AcDbVoidPtrArray& curves) {
  for (void* curve : curves) delete static_cast<AcRxObject*>(curve);
  curves.setLogicalLength(0);
}

// Whether the working drawing shows model space (also when there is none).
bool buildingShowsModelSpace() {
  const AcDbDatabase* db = rvdbGetDb();
  return db == nullptr || db->tileMode();
}

AcCmColor whiteMask() {
  AcCmColor white;
  white.setRGB(255, 255, 255);
  return white;
}

// A two-vertex polyline from a to b at no width.
BuildingPoly twoPointPoly(const AcGePoint3d& a, const AcGePoint3d& b) {
  // The Z of both points is dropped, so a caller that needs a height sets the elevation on the
  // result.
  auto poly = std::make_unique<AcDbPolyline>();
  poly->addVertexAt(0, AcGePoint2d(a.x, a.y));
  poly->addVertexAt(1, AcGePoint2d(b.x, b.y));
  return poly;
}

// Keeps a copy of a drawn piece, given the building's entity properties.
void keepBuildingPiece(AcArray<AcDbEntity*>& pieces, const AcDbEntity& building, const AcDbPolyline* piece) {
  // The array owns the copy until it is deleted with the other drawn pieces or handed out by
  // subExplode. The properties are set after copyFrom because copying brings the source's own, and
  // the building's have to win.
  auto* kept = new AcDbPolyline;
  kept->copyFrom(piece);
  kept->setPropertiesFrom(&building);
  pieces.append(kept);
}

// The segment of a polygon at a parameter: its integer part, held inside the polygon.
unsigned int segmentAtParam(const AcDbPolyline& work, double param) {
  const unsigned int n = work.numVerts();
  // NaN and infinity are sorted out before the cast below, which would be undefined for them, and
  // they answer segment 0, as a negative parameter does.
  if (n == 0 || !std::isfinite(param) || param < 0.0) return 0;
  const double whole = std::floor(param);
  // The comparison is made in double, before narrowing. With 4 vertices, 2.7 gives 2, while 4.0,
  // the end parameter of a closed polygon, gives 3 instead of a segment that does not exist.
  return whole >= static_cast<double>(n) ? n - 1 : static_cast<unsigned int>(whole);
}

// Whether the list already holds a point equal to the point.
bool holdsPoint(const AcGePoint3dArray& points, const AcGePoint3d& point) {
  // isEqualTo compares within the library's default tolerance, so two points that differ by
  // rounding count as one.
  for (const AcGePoint3d& p : points)
    if (p.isEqualTo(point)) return true;
  return false;
}

}  // namespace

// The caller gets the number from before the step, so pieces drawn one after another carry
// different selection markers.
Adesk::GsMarker RvDbBuilding::nextMarker() { return mMarkerCounter++; }

// A mask hides the wall by being painted in the background colour of the space on show, so that
// colour is asked for again at each drawing. If the settings cannot be read, a default-constructed
// colour is returned.
AcCmColor RvDbBuilding::maskColor() const {
  AcColorSettings colors{};
  if (!acedGetCurrentColors(&colors)) return RvCmColor();
  const Adesk::UInt32 value = buildingShowsModelSpace() ? colors.dwGfxModelBkColor : colors.dwGfxLayoutBkColor;
  AcCmColor mask;
  // The colour value holds red in its lowest byte, then green, then blue: 0x332211 gives red 0x11,
  // green 0x22 and blue 0x33.
  mask.setRGB(Adesk::UInt8(value & 0xFF), Adesk::UInt8((value >> 8) & 0xFF), Adesk::UInt8((value >> 16) & 0xFF));
  return mask;
}

// Chooses between the flat and the spatial drawing. Returning true tells the graphics system that
// the entity is complete and needs no separate drawing per viewport. A regeneration type not
// listed draws nothing, and the pieces kept from the previous drawing then stay as they are.
Adesk::Boolean RvDbBuilding::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (mode == nullptr) return Adesk::kTrue;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy:
      // Seen from above, a building set to 3D is still drawn as a flat plan. The hide, shade and
      // render cases below do not ask about the view.
      if (mVis3d && !rvobIsPlanView()) Draw3d(mode);
      else Draw2d(mode);
      break;
    case kAcGiHideOrShadeCommand:
    case kAcGiRenderCommand:
      if (mVis3d) Draw3d(mode);
      else Draw2d(mode);
      break;
    default: break;
  }
  return Adesk::kTrue;
}


// The order of the steps matters. The blind-area line comes before the openings, because a porch
// is intersected with the stored line and masks part of it. The openings follow the wall line,
// because their masks have to lie over it.
void RvDbBuilding::Draw2d(AcGiWorldDraw* mode) {
  deleteDrawnPieces();
  const BuildingPoly work(GetWorkPoly());
  const double s = rvobGetOutputScale(rvdbGetDb());
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  traits.setSelectionMarker(nextMarker());
  traits.setLineTypeScale(s);
  traits.setLineType(mBuildingLinetypeId);
  traits.setTrueColor(mHouseColor.entityColor());
  // In plan the line width follows the output scale: a width of 0.3 at scale 2 is drawn 0.6 wide.
  work->setConstantWidth(s * mHouseWidth);
  work->setElevation(mHouseElevation);
  mode->geometry().pline(*work, 0, 0);
  if (mShowOtmostka) DrawOtmostka(mode, mOtmostkaType, mOtmostkaColor, mOtmostkaWidth);
  DrawApperture(mode, maskColor(), false);
  // The wall line is kept after the other pieces, so after a flat drawing it is the last entry in
  // the list, the one subExplode returns in its last-piece mode.
  keepBuildingPiece(mDrawnPieces, *this, work.get());
}

void RvDbBuilding::Draw3d(AcGiWorldDraw* mode) {
  deleteDrawnPieces();
  const BuildingPoly work(GetWorkPoly());
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  traits.setSelectionMarker(nextMarker());
  traits.setTrueColor(mHouseColor.entityColor());
  work->setConstantWidth(mHouseWidth);
  // The walls are the polygon extruded upwards from the house elevation: 3 floors of 2.8 give a
  // thickness of 8.4. DrawRoof computes its height from the same values, so the two must change
  // together.
  work->setThickness(mFloorNum * mFloorHeight);
  work->setElevation(mHouseElevation);
  // While the building is being dragged its walls are reduced to zero width, which is quicker to
  // redraw. This has to come after the width set above.
  if (mode->isDragging()) work->setConstantWidth(0.0);
  work->worldDraw(mode);
  keepBuildingPiece(mDrawnPieces, *this, work.get());
  if (mShowOtmostka) DrawOtmostka(mode, mOtmostkaType, mOtmostkaColor, mOtmostkaWidth);
  DrawApperture(mode, maskColor(), true);
  if (mDrawRoof) DrawRoof(mode);
}

// The line is an offset of the outline itself and not of the working polygon. The unnamed colour
// parameter is not used: the colour comes from mOtmostkaColor.
void RvDbBuilding::DrawOtmostka(AcGiWorldDraw* mode, TypeOtmostka type, const RvCmColor& /*color*/, double width) {
  const double s = rvobGetOutputScale(rvdbGetDb());
  // The distance is the blind-area width plus half the scaled wall width, and the type picks the
  // side by the sign. With scale 1, wall 0.4 and blind area 1.0 it is 1.2 for type 0 and -1.2
  // otherwise.
  const double d = type == 0 ? s * mHouseWidth * 0.5 + width : -(width + s * mHouseWidth * 0.5);
  AcDbVoidPtrArray curves;
  {
    AcDbPolyline copy;
    copy.copyFrom(&mOutline);
    // Curves left over from a failed offset are dropped at once, so the empty test below covers
    // both failure and an empty result.
    if (copy.getOffsetCurves(d, curves) != Acad::eOk) deleteCurves(curves);
  }
  const AcDbPolyline* first = curves.isEmpty() ? nullptr : AcDbPolyline::cast(static_cast<AcRxObject*>(curves[0]));
  if (first != nullptr) {
    // The line is stored as well as drawn, because checkOtmostkaPorch, the snaps and the extents
    // read it later. When no offset was found, the stored line is left unchanged.
    mOtmostkaOutline.copyFrom(first);
    mOtmostkaOutline.setClosed(first->isClosed());
    mOtmostkaOutline.setElevation(mHouseElevation);
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    traits.setTrueColor(mOtmostkaColor.entityColor());
    traits.setLineType(linetypeId());
    mOtmostkaOutline.setConstantWidth(0.0);
    mOtmostkaOutline.worldDraw(mode);
    keepBuildingPiece(mDrawnPieces, *this, &mOtmostkaOutline);
  }
  // Only now may the curves go, since first points into this array.
  deleteCurves(curves);
}

void RvDbBuilding::DrawShellIntersect(AcGiWorldDraw* mode, const AcCmColor& color, const AcGePoint3dArray& points) {
  // Exactly four corners are handed to the polygon call below, so a shorter list would be read
  // past its end.
  if (points.length() < 4) return;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  traits.setSelectionMarker(nextMarker());
  traits.setTrueColor(color.entityColor());
  traits.setFillType(kAcGiFillAlways);
  traits.setThickness(0.0);
  mode->geometry().polygon(4, points.asArrayPtr());
}

// Draws the openings of a building: for each one its place on the wall, then the mask that cuts the wall
// line, the line on the wall face, the porch (whose bare outline the building keeps) and the ticks.
class RvDbBuilding::ApertureDrawing {
public:
  // The working polygon is built once and serves all openings of this drawing. The mask colour is
  // held by value because DrawApperture may pass a temporary. The traits are a reference into the
  // draw context, so the object must not outlive the call that made it.
  ApertureDrawing(RvDbBuilding& building, AcGiWorldDraw* mode, const AcCmColor& mask, bool is3d)
      : mBuilding(building),
        mMode(mode),
        mTraits(mode->subEntityTraits()),
        mWork(building.GetWorkPoly()),
        mScale(rvobGetOutputScale(rvdbGetDb())),
        mMask(mask),
        mIs3d(is3d) {}

  // The mask goes first, since drawn later it would cover the face line, the porch and the ticks.
  // An opening whose place cannot be found is skipped without stopping the rest.
  void draw(Aperture& opening) {
    Place place;
    if (!placeOf(opening, place)) return;
    drawMask(place);
    if (opening.line != 0) drawFaceLine(opening, place);
    if (opening.porchShow != 0) drawPorch(opening, place);
    if (opening.riskShow != 0) drawTicks(opening, place);
  }

private:
  // An opening on the wall: the part of the wall line it cuts out, the wall's direction there, the frame
  // turned to it, the opening's centre along the wall and the unit vectors along the wall and to its left.
  struct Place {
    // On a straight wall these are 4 corners laid out along the X axis and still to be turned by
    // the rotation. On an arc they are 5 points already in their true position, the last repeating
    // the first. An empty list means that there is no mask to draw.
    AcGePoint3dArray shell;
    double bulge = 0.0;
    bool onArc = false;
    AcGeMatrix3d rotation;
    AcGePoint3d centre;
    AcGeVector3d u, n;
  };

  // False when the opening's point or the wall's direction there cannot be found, or its justification is
  // unknown (nothing of it is then drawn).
  bool placeOf(Aperture& opening, Place& place) const {
    const AcDbPolyline& work = *mWork;
    // The insertion point is recomputed from the stored parameter and written back to the opening,
    // so the opening follows its wall when the outline changes. It has to precede calcShellPoints,
    // which reads that point.
    if (work.getPointAtParam(opening.param, opening.insertPoint) != Acad::eOk) return false;
    // An opening of no known justification has no extent: nothing of it is drawn.
    if (opening.just < 0 || opening.just > 2) return false;
    mBuilding.calcShellPoints(opening, place.shell, place.bulge);
    AcGePoint3d nearest;
    double t = 0.0;
    // The point is projected onto the polygon first, because getParamAtPoint accepts points that
    // lie on the curve and rounding could put this one slightly off it.
    if (work.getClosestPointTo(opening.insertPoint, nearest) != Acad::eOk ||
        work.getParamAtPoint(nearest, t) != Acad::eOk)
      return false;
    const unsigned int k = segmentAtParam(work, t);
    place.onArc = work.segType(k) == AcDbPolyline::kArc;
    AcGeVector3d d;
    if (place.onArc) {
      // On an arc the direction changes from point to point, so the tangent at the opening serves.
      // A straight segment takes it from its two vertices.
      if (work.getFirstDeriv(t, d) != Acad::eOk) return false;
    } else {
      AcGePoint3d pk, next;
      if (work.getPointAtParam(k, pk) != Acad::eOk) return false;
      // The last vertex of an open polygon has no successor, and the vertex before it is used
      // instead.
      if (work.getPointAtParam(k + 1.0, next) != Acad::eOk && work.getPointAtParam(k - 1.0, next) != Acad::eOk)
        return false;
      d = next - pk;
    }
    // Only the direction in plan counts. The zero-length test must precede normal(), because a
    // null vector has no direction.
    d.z = 0.0;
    if (d.isZeroLength()) return false;
    // The straight frame is built along X, so turning it by the wall's angle about the insertion
    // point lays it on the wall. For a wall running towards (0, 5) the angle is 90 degrees, u is
    // (0, 1) and n is (-1, 0).
    place.rotation = AcGeMatrix3d::rotation(std::atan2(d.y, d.x), AcGeVector3d::kZAxis, opening.insertPoint);
    place.u = d.normal();
    place.n = AcGeVector3d(-place.u.y, place.u.x, 0.0);
    place.centre = opening.insertPoint;
    // Justification 0 puts the insertion point at the start of the opening and 2 at its end, while
    // 1 is already the centre. With a width of 0.9 the centre moves by 0.45 forwards or backwards.
    if (opening.just == 0) place.centre += place.u * (opening.width / 2);
    else if (opening.just == 2) place.centre -= place.u * (opening.width / 2);
    return true;
  }

  // The mask: on an arc a solid hatch of the curved band, else the turned frame filled.
  void drawMask(const Place& place) {
    mTraits.setSelectionMarker(mBuilding.nextMarker());
    const AcGePoint3dArray& shell = place.shell;
    if (!place.onArc) {
      if (shell.length() != 4) return;
      mTraits.setTrueColor(mMask.entityColor());
      mTraits.setFillType(kAcGiFillAlways);
      // The transform must be popped again before returning, or whatever is drawn afterwards would
      // be turned as well.
      mMode->geometry().pushModelTransform(place.rotation);
      mMode->geometry().polygon(4, shell.asArrayPtr());
      mTraits.setThickness(0.0);
      mMode->geometry().popModelTransform();
      return;
    }
    if (shell.length() != 5) return;
    AcDbHatch hatch;
    hatch.setHatchObjectType(AcDbHatch::kHatchObject);
    hatch.setAssociative(false);
    hatch.setElevation(0.0);
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (int j = 0; j < shell.length(); ++j) {
      vertices.append(AcGePoint2d(shell[j].x, shell[j].y));
      // A bulge belongs to the edge that starts at its vertex. Edge 0 runs along one side of the
      // band and edge 2 comes back along the other, hence the opposite sign; the ends are
      // straight. A bulge of 0.1 gives 0.1, 0, -0.1, 0, 0.
      bulges.append(j == 0 ? place.bulge : (j == 2 ? -place.bulge : 0.0));
    }
    hatch.appendLoop(kHatchPolylineLoop, vertices, bulges);
    hatch.setPattern(AcDbHatch::kPreDefined, u"SOLID");
    hatch.setColor(mMask);
    // The fill is computed here from the loop and the pattern, so both must be set before this
    // call and the drawing must follow it.
    hatch.evaluateHatch();
    mMode->geometry().draw(&hatch);
  }

  // The line across the opening on the wall face (the porch side's, or the other).
  void drawFaceLine(const Aperture& opening, const Place& place) {
    // The test is the reverse of the one in drawPorch, so the line falls on the wall face opposite
    // the porch.
    const AcGeVector3d q = opening.porchSide == 0 ? place.n : -place.n;
    const AcGeVector3d face = q * (mScale * mBuilding.mHouseWidth / 2);
    const AcGeVector3d half = place.u * (opening.width / 2);
    const BuildingPoly line = twoPointPoly(place.centre + half + face, place.centre - half + face);
    line->setConstantWidth(0.0);
    line->setColor(mBuilding.mHouseColor);
    mTraits.setSelectionMarker(mBuilding.nextMarker());
    mTraits.setTrueColor(mBuilding.mHouseColor.entityColor());
    line->setElevation(mBuilding.mHouseElevation);
    line->worldDraw(mMode);
    keepBuildingPiece(mBuilding.mDrawnPieces, mBuilding, line.get());
  }

  // The porch before the opening on its side; under it the blind-area line is masked.
  void drawPorch(const Aperture& opening, const Place& place) {
    const AcGeVector3d q = opening.porchSide != 0 ? place.n : -place.n;
    const AcGePoint3d a = place.centre - place.u * (opening.porchWidth / 2);
    const AcGePoint3d b = place.centre + place.u * (opening.porchWidth / 2);
    // The corners run from the wall outwards, across and back, and the polyline stays open, so no
    // line is drawn along the wall. With centre (0, 0), width 2, length 1.5 and q (0, 1) they are
    // (-1, 0), (-1, 1.5), (1, 1.5) and (1, 0).
    const AcGePoint3d corners[4] = {a, a + q * opening.porchLen, b + q * opening.porchLen, b};
    auto porch = std::make_unique<AcDbPolyline>();
    for (unsigned int j = 0; j < 4; ++j) porch->addVertexAt(j, AcGePoint2d(corners[j].x, corners[j].y));
    // The copy is taken before width, elevation and thickness are set. The building owns it for
    // snapping until the next drawing replaces it.
    auto* bare = new AcDbPolyline;
    bare->copyFrom(porch.get());
    mBuilding.mPorchOutlines.append(bare);
    porch->setConstantWidth(opening.porchLineWidth);
    porch->setElevation(mBuilding.mHouseElevation);
    if (mIs3d) porch->setThickness(opening.porchHeight);
    // The patch over the blind-area line has to be painted before the porch, whose own line it
    // would otherwise cover. The elevation is already set, so the copy tested lies in the same
    // plane as the stored blind-area line.
    if (mBuilding.mShowOtmostka) {
      AcDbPolyline check;
      check.copyFrom(porch.get());
      AcGePoint3dArray quad;
      if (mBuilding.checkOtmostkaPorch(opening, check, quad) == 1) mBuilding.DrawShellIntersect(mMode, mMask, quad);
    }
    porch->setColor(opening.porchColor);
    mTraits.setSelectionMarker(mBuilding.nextMarker());
    mTraits.setTrueColor(opening.porchColor.entityColor());
    mTraits.setLineType(mBuilding.linetypeId());
    mMode->geometry().pline(*porch, 0, 0);
    keepBuildingPiece(mBuilding.mDrawnPieces, mBuilding, porch.get());
  }

  // A tick across the wall at each side of the opening.
  void drawTicks(const Aperture& opening, const Place& place) {
    // The tick is centred on the wall line: a length of 0.6 reaches 0.3 to either side.
    const AcGeVector3d across = place.n * (opening.riskLen / 2);
    const AcGePoint3d e = place.centre + place.u * (opening.width / 2);
    const AcGePoint3d st = place.centre - place.u * (opening.width / 2);
    const BuildingPoly atStart = twoPointPoly(st - across, st + across);
    const BuildingPoly atEnd = twoPointPoly(e - across, e + across);
    mTraits.setSelectionMarker(mBuilding.nextMarker());
    mTraits.setTrueColor(opening.riskColor.entityColor());
    mTraits.setLineType(mBuilding.linetypeId());
    for (AcDbPolyline* tick : {atStart.get(), atEnd.get()}) {
      tick->setConstantWidth(opening.riskWidth);
      tick->setColor(opening.riskColor);
      if (mIs3d) tick->setThickness(opening.riskHeight);
      tick->setElevation(mBuilding.mHouseElevation);
    }
    mMode->geometry().pline(*atStart, 0, 0);
    mMode->geometry().pline(*atEnd, 0, 0);
    keepBuildingPiece(mBuilding.mDrawnPieces, mBuilding, atStart.get());
    keepBuildingPiece(mBuilding.mDrawnPieces, mBuilding, atEnd.get());
  }

  RvDbBuilding& mBuilding;
  AcGiWorldDraw* mMode;
  AcGiSubEntityTraits& mTraits;
  const BuildingPoly mWork;
  const double mScale;
  const AcCmColor mMask;
  const bool mIs3d;
};

void RvDbBuilding::DrawApperture(AcGiWorldDraw* mode, const AcCmColor& maskColour, bool is3d) {
  const bool plotting = mode->context() != nullptr && mode->context()->isPlotGeneration();
  // Paper is white, so a mask in the screen's background colour would show up as a patch on a
  // plot. White is used there instead.
  ApertureDrawing drawing(*this, mode, plotting ? whiteMask() : maskColour, is3d);
  // The porch outlines are those of the last drawing.
  for (AcDbPolyline* porch : mPorchOutlines) delete porch;
  mPorchOutlines.setLogicalLength(0);
  for (int i = 0; i < mApertures.length(); ++i) drawing.draw(mApertures[i]);
}

// Fills five points for an arc and hands a straight segment to the four-point overload. On failure
// the list stays empty and the bulge untouched, and drawMask checks the length before drawing.
void RvDbBuilding::calcShellPoints(const Aperture& aperture, AcGePoint3dArray& points, double& bulge) const {
  points.setLogicalLength(0);
  const BuildingPoly work(GetWorkPoly());
  if (work->segType(segmentAtParam(*work, aperture.param)) != AcDbPolyline::kArc) {
    calcShellPoints(aperture, points);
    return;
  }
  double d = 0.0;
  if (work->getDistAtPoint(aperture.insertPoint, d) != Acad::eOk) return;
  const double w = aperture.width;
  // Distances along the wall to the start, middle and end of the opening. With the insertion point
  // at 10 and a width of 2, justification 0 gives 10, 11, 12, justification 1 gives 9, 10, 11 and
  // justification 2 gives 8, 9, 10.
  double at[3] = {0.0, 0.0, 0.0};
  switch (aperture.just) {
    case 0:
      at[0] = d;
      at[1] = d + w / 2;
      at[2] = d + w;
      break;
    case 1:
      at[0] = d - w / 2;
      at[1] = d;
      at[2] = d + w / 2;
      break;
    case 2:
      at[0] = d - w;
      at[1] = d - w / 2;
      at[2] = d;
      break;
    default: return;
  }
  AcGePoint3d p[3];
  // A distance beyond either end of the wall has no point, and the opening then gets no mask.
  for (int j = 0; j < 3; ++j)
    if (work->getPointAtDist(at[j], p[j]) != Acad::eOk) return;
  double b = 0.0;
  rvutGetBulgeFrom3Point(AcGePoint2d(p[0].x, p[0].y), AcGePoint2d(p[1].x, p[1].y), AcGePoint2d(p[2].x, p[2].y), b);
  BuildingPoly chord = twoPointPoly(p[0], p[2]);
  chord->setBulgeAt(0, b);
  // The factor is 0.6, so the band is 1.2 wall widths across and reaches a little past both faces.
  // A wall of 0.5 is covered 0.3 to each side.
  const double h = mHouseWidth * kArcMaskHalfWidth;
  AcDbVoidPtrArray outer, inner;
  const bool offset = chord->getOffsetCurves(h, outer) == Acad::eOk && chord->getOffsetCurves(-h, inner) == Acad::eOk;
  const auto* plus = outer.isEmpty() ? nullptr : AcDbCurve::cast(static_cast<AcRxObject*>(outer[0]));
  const auto* minus = inner.isEmpty() ? nullptr : AcDbCurve::cast(static_cast<AcRxObject*>(inner[0]));
  AcGePoint3d q[4];
  if (offset && plus != nullptr && minus != nullptr && plus->getStartPoint(q[0]) == Acad::eOk &&
      plus->getEndPoint(q[1]) == Acad::eOk && minus->getEndPoint(q[2]) == Acad::eOk &&
      minus->getStartPoint(q[3]) == Acad::eOk) {
    // The order goes along one offset from start to end and back along the other from end to
    // start, giving a ring that does not cross itself. The bulge signs in drawMask rely on this
    // order.
    for (const AcGePoint3d& corner : q) points.append(AcGePoint3d(corner.x, corner.y, 0.0));
    points.append(points[0]);
    bulge = b;
  }
  deleteCurves(outer);
  deleteCurves(inner);
}

// The frame is laid out as if the wall ran along X through the insertion point. For x = 10, width
// 0.9 and justification 1 it spans 9.55 to 10.45, with half the wall width above and below. An
// unknown justification leaves the list empty.
void RvDbBuilding::calcShellPoints(const Aperture& aperture, AcGePoint3dArray& points) const {
  points.setLogicalLength(0);
  const double x = aperture.insertPoint.x, y = aperture.insertPoint.y, w = aperture.width, h = mHouseWidth / 2;
  double x0 = 0.0, x1 = 0.0;
  switch (aperture.just) {
    case 0:
      x0 = x;
      x1 = x + w;
      break;
    case 1:
      x0 = x - w / 2;
      x1 = x + w / 2;
      break;
    case 2:
      x0 = x - w;
      x1 = x;
      break;
    default: return;
  }
  const double z = mHouseElevation;
  points.append(AcGePoint3d(x0, y - h, z));
  points.append(AcGePoint3d(x0, y + h, z));
  points.append(AcGePoint3d(x1, y + h, z));
  points.append(AcGePoint3d(x1, y - h, z));
}

int RvDbBuilding::checkOtmostkaPorch(const Aperture& aperture, const AcDbPolyline& porch,
                                     AcGePoint3dArray& points) const {
  points.setLogicalLength(0);
  // Nothing is masked unless the blind area is wider than the wall and its line has been stored,
  // which is why DrawOtmostka has to run before the openings.
  if (mHouseWidth >= mOtmostkaWidth || porch.numVerts() < 2 || mOtmostkaOutline.numVerts() < 2) return 0;
  AcGePoint3dArray crossings;
  // Two crossings mean that the porch reaches through the line with both sides. With another count
  // there is no single stretch to hide.
  if (porch.intersectWith(&mOtmostkaOutline, AcDb::kOnBothOperands, crossings) != Acad::eOk || crossings.length() != 2)
    return 0;
  const AcDbLine line(crossings[0], crossings[1]);
  AcDbVoidPtrArray below, above;
  // The stretch between the crossings is widened by a tenth of the porch length to each side: a
  // porch 1.5 long gives a strip 0.3 wide.
  const double d = aperture.porchLen / 10;
  int answer = 0;
  if (line.getOffsetCurves(-d, below) == Acad::eOk && line.getOffsetCurves(d, above) == Acad::eOk && !below.isEmpty() &&
      !above.isEmpty()) {
    const auto* first = AcDbCurve::cast(static_cast<AcRxObject*>(below[0]));
    const auto* second = AcDbCurve::cast(static_cast<AcRxObject*>(above[0]));
    AcGePoint3d q[4];
    if (first != nullptr && second != nullptr && first->getEndPoint(q[0]) == Acad::eOk &&
        first->getStartPoint(q[1]) == Acad::eOk && second->getStartPoint(q[2]) == Acad::eOk &&
        second->getEndPoint(q[3]) == Acad::eOk) {
      // End and start of one offset, then start and end of the other, so the corners run round the
      // strip without crossing over.
      for (const AcGePoint3d& corner : q) points.append(corner);
      answer = 1;
    }
  }
  deleteCurves(below);
  deleteCurves(above);
  return answer;
}

// Covers the walls with one flat face through the polygon's points. It is left out while dragging
// and for an open polygon, which encloses no area.
void RvDbBuilding::DrawRoof(AcGiWorldDraw* mode) {
  if (mode->isDragging()) return;
  const BuildingPoly work(GetWorkPoly());
  if (!work->isClosed()) return;
  AcGePoint3dArray points;
  const unsigned int n = work->numVerts();
  // Neighbouring segments share a vertex, so each would be added twice: a square makes 8 calls and
  // keeps 4 points.
  const auto add = [&points](const AcGePoint3d& p) {
    if (!holdsPoint(points, p)) points.append(p);
  };
  for (unsigned int k = 0; k < n; ++k) {
    const AcDbPolyline::SegType kind = work->segType(k);
    if (kind == AcDbPolyline::kLine) {
      AcGePoint3d here, next;
      work->getPointAt(k, here);
      work->getPointAt(k + 1 < n ? k + 1 : 0, next);
      add(here);
      add(next);
    } else if (kind == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      if (work->getArcSegAt(k, arc) != Acad::eOk) continue;
      AcGePoint3dArray samples;
      arc.getSamplePoints(kRoofArcSamples, samples);
      for (const AcGePoint3d& p : samples) add(p);
    }
  }
  if (points.length() < 3) return;
  // The same height as the top of the walls in Draw3d: 3 floors of 2.8 standing at elevation 0.5
  // put the roof at 8.9.
  const double top = mFloorNum * mFloorHeight + mHouseElevation;
  for (AcGePoint3d& p : points) p.z = top;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  traits.setTrueColor(mRoofColor.entityColor());
  traits.setFillType(kAcGiFillAlways);
  mode->geometry().polygon(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
}
