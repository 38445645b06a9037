// The grips of a sample line: the station or crossing point, the two widths and the points of a given
// polyline, their glyphs and moves, and the dynamic dimensions through which a width is typed.
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvKernelTypes.h"
#include "RvScGripCallbacks.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "rvobServices.h"
#include "rvutNumbers.h"

namespace rvscsamplegrips {

using LineGripRecord = RvDbSampleLine::GripRecord;

constexpr double kHalfPi = 1.5707963267948966;
// Affects the text shown in the dimension, not the stored width.
constexpr int kWidthDecimals = 2;
constexpr double kDimensionLineShift = 0.2;

// Stored in GripRecord::kind, from which the drawing, the moving and the dimension functions
// choose what to do.
enum : int { kGripStation = 0, kGripCrossing = 1, kGripLeft = 2, kGripRight = 3, kGripPolyline = 4 };


bool gripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entity,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  // The record was attached by subGetGripPoints and is owned by the line's mGrips, so it is only
  // read here.
  const auto* record = grip != nullptr ? static_cast<const LineGripRecord*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  int glyph = -1;
  AcGeVector2d axis = AcGeVector2d::kXAxis;
  switch (record->kind) {
    case kGripStation:
      glyph = RvOb::kGripRotation;
      axis = record->direction;
      break;
    case kGripCrossing: glyph = RvOb::kGripMiddle; break;
    case kGripLeft:
      glyph = RvOb::kGripEnd;
      // The stored direction is the alignment's, turned by the crossing angle less a right angle,
      // so its perpendicular runs along the sample line to the left; the right grip takes the
      // opposite.
      axis = record->direction.perpVector();
      break;
    case kGripRight:
      glyph = RvOb::kGripEnd;
      axis = -record->direction.perpVector();
      break;
    case kGripPolyline: glyph = RvOb::kGripVertex; break;
    default: return true;
  }
  return rvobGripWorldDraw(glyph, &grip->gripPoint(), draw, entity, static_cast<int>(type), imageGripPoint, gripSize,
                           &axis);
}

// Takes the vector by value, as rotateBy changes the vector it is called on.
AcGeVector2d rotated(AcGeVector2d v, double angle) { return v.rotateBy(angle); }

// The drawing point of a width grip: the crossing point moved by the width across the alignment,
// turned by the crossing angle less a right angle.
AcGePoint2d widthGripPoint(const RvDbAlignment& alignment, double station, const AcGePoint2d& crossing, double angle,
                           double signedWidth) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  // The difference of two locations at one station gives the square displacement, negative widths
  // lying to the left. For an alignment along X and width -10 it is (0, 10); at a crossing angle
  // of 60 degrees it is then turned by -30 degrees and keeps its length.
  const AcGeVector2d u = plan.pointLocation(station, signedWidth) - plan.pointLocation(station, 0.0);
  return crossing + rotated(u, angle - kHalfPi);
}

// Puts the dimension from the crossing point to the grip with the width's text.
void placeDimension(AcDbAlignedDimension& dimension, const AcGePoint2d& m, const AcGePoint2d& e, double scale,
                    double width) {
  AcGeVector2d u = e - m;
  // Both points coincide at zero width, and a zero vector cannot be normalized.
  if (!u.isZeroLength()) u.normalize();
  // Pointing the text direction to positive X keeps the text from standing upside down; the shift
  // below is likewise turned towards positive Y.
  if (u.x < 0.0) u = -u;
  AcGeVector2d v = u.perpVector();
  if (v.y < 0.0) v = -v;
  // The shift grows with the scale passed in: at scale 50 the dimension line lies 0.2 * 50 = 10
  // units from the grip.
  const AcGePoint2d line = e + v * (kDimensionLineShift * scale);
  dimension.setXLine1Point(AcGePoint3d(m.x, m.y, 0.0));
  dimension.setXLine2Point(AcGePoint3d(e.x, e.y, 0.0));
  dimension.setDimLinePoint(AcGePoint3d(line.x, line.y, 0.0));
  dimension.setTextRotation(u.angle());
  // The text is written from the width passed in instead of being left to the measured distance.
  const CString text = rvutStringFormat(u"%s", static_cast<const ACHAR*>(rvutDoubleToStr(width, kWidthDecimals, true)));
  dimension.setDimensionText(text);
}

}  // namespace rvscsamplegrips

namespace sg = rvscsamplegrips;

// Gives grips according to the geometry type: the crossing unless a polyline is given, two more
// for widths, or one per polyline vertex. A line outside the current project or without an
// openable alignment gives none.
Acad::ErrorStatus RvDbSampleLine::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                   int) const {
  assertReadEnabled();
  if (!belongsToCurrentProject()) return Acad::eNotImplementedYet;
  RvDbAlignment* alignment = this->alignment(AcDb::kForRead);
  if (alignment == nullptr) return Acad::eNotImplementedYet;
  const AcGeVector2d t = alignment->plan().direction(mStation);
  // The grip receives a plain pointer to its record while mGrips keeps ownership. Moving the
  // unique_ptr into the list leaves the record at the same address, so the pointer stays good.
  const auto give = [&](int kind, int index, const AcGePoint2d& at, const AcGeVector2d& direction) {
    auto record = std::make_unique<GripRecord>();
    record->kind = kind;
    record->index = index;
    record->point = at;
    record->direction = direction;
    grips.append(
        rvscgrip::make(AcGePoint3d(at.x, at.y, 0.0), record.get(), &sg::gripWorldDraw, &dim_gripDimensionFunc));
    mGrips.push_back(std::move(record));
  };
  if (mGeometryType != RvSc::kGeometryByPolyline)
    give(mType == RvSc::kLineByStation ? sg::kGripStation : sg::kGripCrossing, -1, mCoordinate, t);
  if (mGeometryType == RvSc::kGeometryByWidths) {
    // The direction shared by both width grips; drawing and moving take its perpendicular to get
    // the line along which the grip slides.
    const AcGeVector2d across = sg::rotated(t, mCrossAngle - sg::kHalfPi);
    give(sg::kGripLeft, -1, sg::widthGripPoint(*alignment, mStation, mCoordinate, mCrossAngle, -leftReach()), across);
    give(sg::kGripRight, -1, sg::widthGripPoint(*alignment, mStation, mCoordinate, mCrossAngle, std::fabs(mRightWidth)),
         across);
  }
  if (mGeometryType == RvSc::kGeometryByPolyline) {
    // The index ties the grip to its vertex in mGeometryPolyline; the other kinds carry -1.
    for (int i = 0; i < mGeometryPolyline.length(); ++i) give(sg::kGripPolyline, i, mGeometryPolyline[i], t);
  }
  alignment->close();
  return Acad::eOk;
}

// Changes the defining values (station, point, width or vertex) and leaves the derived geometry to
// updateLine at the end. If no grip changed anything, nothing is recomputed.
Acad::ErrorStatus RvDbSampleLine::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      int) {
  assertWriteEnabled();
  RvDbAlignment* alignment = this->alignment(AcDb::kForRead);
  if (alignment == nullptr) return Acad::eNotImplementedYet;
  const RvRsAlignmentPlan& plan = alignment->plan();
  const AcGeVector2d o(offset.x, offset.y);
  bool changed = false;
  for (int i = 0; i < gripAppData.length(); ++i) {
    auto* record = static_cast<GripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    // Counted from the point stored when the grip was made, not from the line's present geometry.
    const AcGePoint2d q = record->point + o;
    switch (record->kind) {
      case sg::kGripStation:
      case sg::kGripCrossing: {
        double station = RvSc::kNoValue, across = RvSc::kNoValue;
        plan.stationOffset(q, station, across);
        // A point that does not project onto the alignment leaves the line as it is.
        if (station == RvSc::kNoValue) break;
        if (record->kind == sg::kGripStation) {
          // Each kind stores the value its line type is defined by; computeCrossing derives the
          // point from the station here, and the station from the point in the other case.
          assignStation(station);
        } else {
          mCoordinate = q;
        }
        changed = true;
        break;
      }
      case sg::kGripLeft:
      case sg::kGripRight: {
        // The foot on the line through the crossing point across the alignment, turned back square.
        const AcGePoint2d m = mCoordinate;
        const AcGeVector2d along = record->direction.perpVector();
        // Without a direction there is no line to slide along, and the division below would be by
        // zero.
        if (along.isZeroLength()) break;
        const AcGeVector2d unit = along / along.length();
        // Only movement along the sample line counts: from (100, 50) with unit (0, 1), a cursor at
        // (103, 62) gives the foot (100, 62).
        const AcGePoint2d f = m + unit * (q - m).dotProduct(unit);
        const AcGePoint2d square = m + sg::rotated(f - m, sg::kHalfPi - mCrossAngle);
        // The crossing's own offset is subtracted because a line by point may cross away from the
        // alignment: offsets 14 and 2 give a width of 12.
        const double b = plan.stationOffset(square).y - plan.stationOffset(m).y;
        if (plan.stationOffset(square).y == RvSc::kNoValue) break;
        // A left width needs a negative difference and a right width a positive one, so a grip
        // dragged past the crossing does not change its width.
        if (record->kind == sg::kGripLeft && b < 0.0) {
          storeLeftWidth(b);
          changed = true;
        } else if (record->kind == sg::kGripRight && b > 0.0) {
          mRightWidth = std::fabs(b);
          changed = true;
        }
        // Keeps the dimension in step with the drag, using the scale remembered when it was
        // created.
        if (changed && record->dimension != nullptr) {
          if (auto* dimension = AcDbAlignedDimension::cast(record->dimension->dimension()))
            sg::placeDimension(*dimension, m, f, record->dimensionScale,
                               record->kind == sg::kGripLeft ? mLeftWidth : mRightWidth);
        }
        break;
      }
      case sg::kGripPolyline:
        // Protects against an index that no longer fits the polyline.
        if (record->index >= 0 && record->index < mGeometryPolyline.length()) {
          mGeometryPolyline[record->index] += o;
          changed = true;
        }
        break;
      default: break;
    }
  }
  // Closed before updateLine, which opens the alignment for itself.
  alignment->close();
  if (!changed) return Acad::eNotImplementedYet;
  updateLine();
  return Acad::eOk;
}

void RvDbSampleLine::subGripStatus(AcDb::GripStat status) {
  // The grips hold plain pointers to these records, so they are freed when the grips go and not at
  // other status changes.
  if (status == AcDb::kGripsToBeDeleted) mGrips.clear();
}

void RvDbSampleLine::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                           AcDbDimDataPtrArray& dimData) {
  auto* record = grip != nullptr ? static_cast<GripRecord*>(grip->appData()) : nullptr;
  if (record == nullptr || (record->kind != sg::kGripLeft && record->kind != sg::kGripRight)) return;
  // Kept for subMoveGripPointsAt, which places the dimension again but is not given the scale.
  record->dimensionScale = dimScale;
  // The smart pointer closes the line on every return below; the alignment has to be closed by
  // hand.
  AcDbObjectPointer<RvDbSampleLine> line(entityId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk || line->mGeometryType != RvSc::kGeometryByWidths) return;
  RvDbAlignment* alignment = line->alignment(AcDb::kForRead);
  if (alignment == nullptr) return;
  const bool left = record->kind == sg::kGripLeft;
  const double width = left ? line->mLeftWidth : line->mRightWidth;
  // Computed as in subGetGripPoints, so the dimension ends exactly at the grip.
  const AcGePoint2d e = sg::widthGripPoint(*alignment, line->mStation, line->mCoordinate, line->mCrossAngle,
                                           left ? -line->leftReach() : std::fabs(width));
  alignment->close();
  auto* dimension = new AcDbAlignedDimension();
  dimension->setDatabaseDefaults(line->database());
  dimension->setNormal(AcGeVector3d::kZAxis);
  dimension->setElevation(0.0);
  dimension->setDynamicDimension(true);
  sg::placeDimension(*dimension, line->mCoordinate, e, dimScale, width);
  // The record travels along as application data, by which dim_setDimValueFunc learns which side
  // was typed.
  auto* data =
      new AcDbDimData(dimension, &dim_setDimValueFunc, AcDbDimData::kDimEditable | AcDbDimData::kDimFocal, record);
  data->setOwnerId(entityId);
  // Lets later grip moves reach the dimension through the record.
  record->dimension = data;
  dimData.append(data);
}

// Stores a typed width and recomputes the line. The offset is handed back unchanged.
AcGeVector3d RvDbSampleLine::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                                 const AcGeVector3d& offset) {
  auto* line = RvDbSampleLine::cast(entity);
  const auto* record = dimData != nullptr ? static_cast<const GripRecord*>(dimData->appData()) : nullptr;
  if (line == nullptr || record == nullptr) return offset;
  // The crossing angle and the opposite width are passed back with their present values, so just
  // the typed side changes.
  if (record->kind == sg::kGripLeft) line->setGeometryWidth(line->mCrossAngle, newValue, line->mRightWidth);
  if (record->kind == sg::kGripRight) line->setGeometryWidth(line->mCrossAngle, line->mLeftWidth, newValue);
  RvDbAlignment* alignment = line->alignment(AcDb::kForRead);
  if (alignment != nullptr) {
    line->updateLine(alignment);
    alignment->close();
  }
  return offset;
}
