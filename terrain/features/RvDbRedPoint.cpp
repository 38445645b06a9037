// The design-elevation point: fields, layout-keeping setters, the layout of its texts, tables, models,
// snaps, transformation, explode and its list.
#include "RvDbRedPoint.h"

#include <cmath>
#include <memory>

#include "RvGiWorldDraw.h"
#include "RvSfObjectsApp.h"
#include "RvSfRegistration.h"
#include "acedads.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "guiddef.h"
#include "rvobServices.h"
#include "rvutCoordinates.h"
#include "rvutNumbers.h"

namespace {
// {C5D1EDDA-3479-4047-9CA3-F38D7B7530DE}
constexpr CLSID kRedPointClassId = {0xC5D1EDDA, 0x3479, 0x4047, {0x9C, 0xA3, 0xF3, 0x8D, 0x7B, 0x75, 0x30, 0xDE}};
// Gaps of the layout in text heights (2.0 and 1.2 at the height 2.6).
constexpr double kRedPointGapD = 0.7692307692307692;
constexpr double kRedPointGapE = 0.4615384615384615;
constexpr const ACHAR* kRedPointStandardStyle = u"Standard";

struct RedPointUcs {
  AcGePoint3d origin;
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
};

RedPointUcs currentRedPointUcs(AcDbDatabase* db = nullptr) {
  RedPointUcs ucs;
  AcGeMatrix3d m;
  if (acdbUcsMatrix(m, db)) m.getCoordSystem(ucs.origin, ucs.x, ucs.y, ucs.z);
  return ucs;
}

// The angle of the direction in the plane of the normal, from the host's perpendicular vector of the normal.
double angleInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal) {
  const AcGeVector3d onPlane = direction - normal * direction.dotProduct(normal);
  if (onPlane.isZeroLength()) return 0.0;
  return normal.perpVector().angleTo(onPlane, normal);
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbRedPoint, rvsfClass(u"RvDbEntity", u"RVDBREDPOINT",
                                            rvsfRegistrationText(RvSf::kModuleName, u"Object of RvDbRedPoint"),
                                            RvSf::kClassProxyFlags))

RvDbRedPoint::RvDbRedPoint() {
  const RedPointUcs ucs = currentRedPointUcs();
  setNormal(ucs.x.crossProduct(ucs.y), ucs.x);
  resetOffsets();
}

RvDbRedPoint::~RvDbRedPoint() = default;

// ---- layout ----

// calcData's steps on the point's fields: the texts and their extents, the block's frame, the turn and
// mirroring of the texts, their anchors and directions.
class RvDbRedPoint::TextLayout {
public:
  TextLayout(const RvDbRedPoint& point, tagDataForDraw& data) : mPoint(point), f(point.mF), d(data) {}

  // The text style at the text height (the standard style when the point's is missing), the four texts
  // at the drawing's precision (the work elevation signed, "." for no description), their extents, the
  // widest of the elevations shown and the gaps.
  void texts() {
    const double h = f.textHeight;
    if (fromAcDbTextStyle(d.textStyle, static_cast<const ACHAR*>(f.textStyleName)) != Acad::eOk)
      fromAcDbTextStyle(d.textStyle, kRedPointStandardStyle);
    d.textStyle.loadStyleRec();
    d.textStyle.setTextSize(h);
    const unsigned decimals = static_cast<unsigned>(rvobGetPrecision(acdbHostApplicationServices()->workingDatabase()));
    CString plain, signedFormat;
    plain.Format(u"%%.%uf", decimals);
    signedFormat.Format(u"%%+.%uf", decimals);
    d.redString.Format(plain, f.red);
    d.blackString.Format(plain, f.black);
    d.workString.Format(signedFormat, f.red - f.black);
    d.descriptionString = f.description.IsEmpty() ? CString(u".") : f.description;
    d.redExtents = d.textStyle.extents(d.redString, false, -1, true);
    d.blackExtents = d.textStyle.extents(d.blackString, false, -1, true);
    d.workExtents = d.textStyle.extents(d.workString, false, -1, true);
    d.descriptionExtents = d.textStyle.extents(d.descriptionString, false, -1, true);
    const double rW = d.redExtents.x, bW = d.blackExtents.x;
    const bool redOn = (f.visibility & kRedVisible) != 0;
    const bool blackOn = (f.visibility & kBlackVisible) != 0;
    d.maxWidth = redOn ? (blackOn ? std::max(rW, bW) : rW) : (blackOn ? bW : 0.0);
    d.gapD = h * kRedPointGapD;
    d.gapE = h * kRedPointGapE;
  }

  // The block's axes and frame at the position (mode 0: turned by the normal and X angle, or the current
  // coordinate system's; mode 1: the world's, no frame).
  void frame(int mode) {
    if (mode != 0) {
      d.placement = AcGeMatrix3d::kIdentity;
      d.localFrame = AcGeMatrix3d::kIdentity;
      return;
    }
    if (!f.orientByAxisX) {
      mZ = f.normal;
      mX = f.normal.perpVector().rotateBy(f.xDirAngle, mZ);
      mY = mZ.crossProduct(mX).normal();
    } else {
      const RedPointUcs ucs = currentRedPointUcs(mPoint.database());
      mX = ucs.x;
      mY = ucs.y;
      mZ = ucs.z;
    }
    AcGeMatrix3d placement;
    placement.setCoordSystem(f.position, mX, mY, mZ);
    d.placement = placement;
    d.localFrame = placement.inverse();
  }

  // Mirrored when the texts turn and the text position lies on the negative side of the block's X axis;
  // the text position in the block and the texts' turn.
  void turn() {
    mToText = f.textPosition - f.position;
    const double along = mToText.dotProduct(mX);
    const double across = mToText.dotProduct(mY);
    const bool leftward = (along != 0.0 || across != 0.0) && std::cos(std::atan2(across, along)) < 0.0;
    d.mirrored = f.textTurn && leftward ? 1 : 0;
    mElevation = d.mirrored ? -AcGeVector3d::kXAxis : AcGeVector3d::kXAxis;
    mToText.transformBy(d.localFrame);
    mTurn = AcGeMatrix3d::rotation(f.textDirAngle, AcGeVector3d::kZAxis);
  }

  // The initial anchors about the text position by the board: the red and black elevations right of it,
  // the work elevation and the description left of it.
  void initialAnchors() {
    const double h = f.textHeight, D = d.gapD, E = d.gapE, wW = d.workExtents.x, dW = d.descriptionExtents.x;
    const AcGePoint3d& p = f.textPosition;
    const auto rel = [&](double x, double y) { return AcGePoint3d(p.x + x, p.y + y, p.z); };
    switch (f.board) {
      case kBoardMiddle:
        d.redAnchor = rel(D, E);
        d.blackAnchor = rel(D, -E - h);
        d.workAnchor = rel(-D - wW, E);
        d.descriptionAnchor = rel(-D - dW, -E - h);
        break;
      case kBoardAbove:
        d.redAnchor = rel(D, h + 2 * E);
        d.blackAnchor = rel(D, E);
        d.workAnchor = rel(-D - wW, h + 2 * E);
        d.descriptionAnchor = rel(-D - dW, E);
        break;
      case kBoardBelow:
        d.redAnchor = rel(D, -(h + E));
        d.blackAnchor = rel(D, -2 * (h + E));
        d.workAnchor = rel(-D - wW, -(h + E));
        d.descriptionAnchor = rel(-D - dW, -2 * (h + E));
        break;
      default: d.redAnchor = d.blackAnchor = d.workAnchor = d.descriptionAnchor = AcGePoint3d::kOrigin; break;
    }
  }

  // The current anchors: in a column by the board, or at the stored offsets; mirrored texts start their
  // own width to the left.
  void currentAnchors() {
    const double rW = d.redExtents.x, bW = d.blackExtents.x, wW = d.workExtents.x, dW = d.descriptionExtents.x;
    if (!f.column) {
      const auto stored = [&](const AcGeVector3d& offset, double width) {
        return d.mirrored ? AcGeVector3d(-offset.x - width, offset.y, 0.0) : offset;
      };
      d.redAnchor = place(stored(f.redOffset, rW));
      d.blackAnchor = place(stored(f.blackOffset, bW));
      d.workAnchor = place(stored(f.workOffset, wW));
      d.descriptionAnchor = place(stored(f.descriptionOffset, dW));
      return;
    }
    const double h = f.textHeight, D = d.gapD, E = d.gapE;
    // The mirrored column starts each text its own width to the left.
    const auto x = [&](double width) { return d.mirrored ? -D - width : D; };
    double ys[4] = {0, 0, 0, 0};  // red, black, work, description
    switch (f.board) {
      case kBoardMiddle:
        ys[0] = E;
        ys[1] = -E - h;
        ys[2] = 2 * E + h;
        ys[3] = -2 * E - 2 * h;
        break;
      case kBoardAbove:
        ys[0] = -(h + E);
        ys[1] = -2 * (h + E);
        ys[2] = -3 * (h + E);
        ys[3] = -4 * (h + E);
        break;
      case kBoardBelow:
        ys[0] = 2 * E + h;
        ys[1] = E;
        ys[2] = 2 * (h + E) + E;
        ys[3] = 3 * (h + E) + E;
        break;
      default: d.redAnchor = d.blackAnchor = d.workAnchor = d.descriptionAnchor = f.position; return;
    }
    d.redAnchor = place(AcGeVector3d(x(rW), ys[0], 0));
    d.blackAnchor = place(AcGeVector3d(x(bW), ys[1], 0));
    d.workAnchor = place(AcGeVector3d(x(wW), ys[2], 0));
    d.descriptionAnchor = place(AcGeVector3d(x(dW), ys[3], 0));
  }

  // The text and elevation directions turned by the texts' turn and the frame's rotation, and the normal.
  void directions() {
    AcGeMatrix3d rotationOnly = d.placement;
    rotationOnly.entry[0][3] = rotationOnly.entry[1][3] = rotationOnly.entry[2][3] = 0.0;
    d.textDirection = AcGeVector3d::kXAxis;
    d.textDirection.transformBy(mTurn).transformBy(rotationOnly);
    mElevation.transformBy(mTurn).transformBy(rotationOnly);
    d.elevationDirection = mElevation;
    d.normal = mZ;
  }

private:
  // A point of the block: the text position plus the turned offset, in the frame.
  AcGePoint3d place(const AcGeVector3d& v) const {
    AcGeVector3d turned = v;
    turned.transformBy(mTurn);
    AcGePoint3d block = AcGePoint3d::kOrigin + mToText + turned;
    block.transformBy(d.placement);
    return block;
  }

  const RvDbRedPoint& mPoint;
  const Fields& f;
  tagDataForDraw& d;
  AcGeVector3d mX = AcGeVector3d::kXAxis, mY = AcGeVector3d::kYAxis, mZ = AcGeVector3d::kZAxis;
  AcGeVector3d mToText, mElevation;
  AcGeMatrix3d mTurn;
};

void RvDbRedPoint::calcData(tagDataForDraw& d, int mode) const {
  assertReadEnabled();
  TextLayout layout(*this, d);
  layout.texts();
  layout.frame(mode);
  layout.turn();
  if (mode == 1) layout.initialAnchors();
  else layout.currentAnchors();
  layout.directions();
}

void RvDbRedPoint::resetOffsets() {
  tagDataForDraw initial;
  calcData(initial, 1);
  mF.redOffset = initial.redAnchor - mF.textPosition;
  mF.blackOffset = initial.blackAnchor - mF.textPosition;
  mF.workOffset = initial.workAnchor - mF.textPosition;
  mF.descriptionOffset = initial.descriptionAnchor - mF.textPosition;
}

namespace {
// The anchor of a mirrored text back in the block's unmirrored form with the width after the change.
AcGeVector3d unmirroredOffset(const AcGePoint3d& anchor, const AcGePoint3d& textPosition, double textDirAngle,
                              double width) {
  AcGeVector3d v = anchor - textPosition;
  v.rotateBy(-textDirAngle, AcGeVector3d::kZAxis);
  v.x += width;
  v.x = -v.x;
  return v;
}
}  // namespace

// The red or the black text (by its value, offset, anchor and extents): a mirrored text away from its
// default place keeps its right end; the work text at its default place (or mirrored) keeps its right end.
void RvDbRedPoint::setElevationKeepingLayout(double value, double Fields::*elevation, AcGeVector3d Fields::*offset,
                                             AcGePoint3d tagDataForDraw::*anchor,
                                             AcGePoint2d tagDataForDraw::*extents) {
  tagDataForDraw initial, before;
  calcData(initial, 1);
  calcData(before, 0);
  const bool atDefault = (mF.*offset).isEqualTo(initial.*anchor - mF.textPosition);
  const bool workAtDefault = mF.workOffset.isEqualTo(initial.workAnchor - mF.textPosition);
  mF.*elevation = rvutTrimDouble(value, rvsfGetRedPointTrimPrecison());
  tagDataForDraw after;
  calcData(after, 0);
  if (before.mirrored && !atDefault)
    mF.*offset = unmirroredOffset(before.*anchor, mF.textPosition, mF.textDirAngle, (after.*extents).x);
  if (before.mirrored || workAtDefault) mF.workOffset.x += before.workExtents.x - after.workExtents.x;
}

Acad::ErrorStatus RvDbRedPoint::setRedElevation(double value) {
  assertWriteEnabled();
  setElevationKeepingLayout(value, &Fields::red, &Fields::redOffset, &tagDataForDraw::redAnchor,
                            &tagDataForDraw::redExtents);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setBlackElevation(double value) {
  assertWriteEnabled();
  setElevationKeepingLayout(value, &Fields::black, &Fields::blackOffset, &tagDataForDraw::blackAnchor,
                            &tagDataForDraw::blackExtents);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setWorkElevation(double value) {
  assertWriteEnabled();
  tagDataForDraw initial, before;
  calcData(initial, 1);
  calcData(before, 0);
  const bool workAtDefault = mF.workOffset.isEqualTo(initial.workAnchor - mF.textPosition);
  const bool redAtDefault = mF.redOffset.isEqualTo(initial.redAnchor - mF.textPosition);
  const double work = rvutTrimDouble(value, rvsfGetRedPointTrimPrecison());
  mF.red = work + mF.black;
  tagDataForDraw after;
  calcData(after, 0);
  const double widthChange = before.workExtents.x - after.workExtents.x;
  if (before.mirrored) {
    mF.workOffset.x += widthChange;
    if (!workAtDefault)
      mF.workOffset = unmirroredOffset(before.workAnchor, mF.textPosition, mF.textDirAngle, after.workExtents.x);
  } else if (workAtDefault) {
    mF.workOffset.x += widthChange;
  }
  if (before.mirrored && !redAtDefault)
    mF.redOffset = unmirroredOffset(before.redAnchor, mF.textPosition, mF.textDirAngle, after.redExtents.x);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setDescription(const CString& text) {
  assertWriteEnabled();
  tagDataForDraw initial, before;
  calcData(initial, 1);
  calcData(before, 0);
  const bool atDefault = mF.descriptionOffset.isEqualTo(initial.descriptionAnchor - mF.textPosition);
  mF.description = text;
  tagDataForDraw after;
  calcData(after, 0);
  if (before.mirrored || atDefault) mF.descriptionOffset.x += before.descriptionExtents.x - after.descriptionExtents.x;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setTextStyleName(const CString& name) {
  assertWriteEnabled();
  if (acdbHostApplicationServices()->workingDatabase() == nullptr) return Acad::eNoDatabase;
  AcGiTextStyle style;
  if (fromAcDbTextStyle(style, static_cast<const ACHAR*>(name)) != Acad::eOk) return Acad::eNoDatabase;
  mF.textStyleName = name;
  resetOffsets();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setTextHeight(double height) {
  assertWriteEnabled();
  mF.textHeight = height;
  resetOffsets();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setVisibilityBit(Adesk::UInt8 bit, bool visible, bool resetLayout) {
  assertWriteEnabled();
  mF.visibility =
      visible ? static_cast<Adesk::UInt8>(mF.visibility | bit) : static_cast<Adesk::UInt8>(mF.visibility & ~bit);
  if (resetLayout) resetOffsets();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setLeaderVisibility(bool v) { return setVisibilityBit(kLeaderVisible, v, false); }
Acad::ErrorStatus RvDbRedPoint::setDescriptionVisibility(bool v) {
  return setVisibilityBit(kDescriptionVisible, v, true);
}
Acad::ErrorStatus RvDbRedPoint::setRedElevationVisibility(bool v) { return setVisibilityBit(kRedVisible, v, true); }
Acad::ErrorStatus RvDbRedPoint::setBlackElevationVisibility(bool v) { return setVisibilityBit(kBlackVisible, v, true); }
Acad::ErrorStatus RvDbRedPoint::setWorkElevationVisibility(bool v) { return setVisibilityBit(kWorkVisible, v, true); }
bool RvDbRedPoint::leaderVisibility() const { return (visibilityMask() & kLeaderVisible) != 0; }
bool RvDbRedPoint::descriptionVisibility() const { return (visibilityMask() & kDescriptionVisible) != 0; }
bool RvDbRedPoint::redElevationVisibility() const { return (visibilityMask() & kRedVisible) != 0; }
bool RvDbRedPoint::blackElevationVisibility() const { return (visibilityMask() & kBlackVisible) != 0; }
bool RvDbRedPoint::workElevationVisibility() const { return (visibilityMask() & kWorkVisible) != 0; }

Acad::ErrorStatus RvDbRedPoint::setBoardLocation(BoardLocation location) {
  assertWriteEnabled();
  if (location > kBoardBelow) return Acad::eInvalidInput;
  if (location == mF.board) return Acad::eOk;
  mF.board = location;
  resetOffsets();
  return Acad::eOk;
}

RvDbRedPoint::BoardLocation RvDbRedPoint::boardLocation() const {
  assertReadEnabled();
  return static_cast<BoardLocation>(mF.board);
}

Acad::ErrorStatus RvDbRedPoint::setNormal(const AcGeVector3d& normal, const AcGeVector3d& xDirection) {
  assertWriteEnabled();
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  mF.xDirAngle = 0.0;
  mF.normal = normal.normal();
  if (!xDirection.isZeroLength()) mF.xDirAngle = angleInPlane(xDirection, mF.normal);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setTextOrientByAxisX(bool byAxisX) {
  assertWriteEnabled();
  mF.orientByAxisX = byAxisX;
  if (!byAxisX) {
    const RedPointUcs ucs = currentRedPointUcs(database());
    setNormal(ucs.z, ucs.x);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setPosition(const AcGePoint3d& point) {
  assertWriteEnabled();
  mF.position = point;
  mF.textPosition.z = point.z;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setTextPosition(const AcGePoint2d& point) {
  assertWriteEnabled();
  mF.textPosition.set(point.x, point.y, mF.position.z);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::setTextDirAngle(double angle) {
  assertWriteEnabled();
  mF.textDirAngle = angle;
  mF.xDirAngle = 0.0;
  return Acad::eOk;
}

// ---- plain accessors ----

#define RV_RED_POINT_GET(Type, getter, member) \
  Type RvDbRedPoint::getter() const {          \
    assertReadEnabled();                       \
    return mF.member;                          \
  }
#define RV_RED_POINT_FIELD(Type, getter, setter, member) \
  RV_RED_POINT_GET(Type, getter, member)                 \
  Acad::ErrorStatus RvDbRedPoint::setter(Type value) {   \
    assertWriteEnabled();                                \
    mF.member = value;                                   \
    return Acad::eOk;                                    \
  }
#define RV_RED_POINT_REF_FIELD(Type, getter, setter, member)  \
  RV_RED_POINT_GET(Type, getter, member)                      \
  Acad::ErrorStatus RvDbRedPoint::setter(const Type& value) { \
    assertWriteEnabled();                                     \
    mF.member = value;                                        \
    return Acad::eOk;                                         \
  }
RV_RED_POINT_FIELD(Adesk::Int32, number, setNumber, number)
RV_RED_POINT_FIELD(Adesk::UInt8, pointType, setPointType, pointType)
RV_RED_POINT_FIELD(Adesk::UInt8, type, setType, markerType)
RV_RED_POINT_FIELD(bool, markerTurn, setMarkerTurn, markerTurn)
RV_RED_POINT_FIELD(double, markerDirAngle, setMarkerDirAngle, markerDirAngle)
RV_RED_POINT_FIELD(bool, textTurn, setTextTurn, textTurn)
RV_RED_POINT_FIELD(Adesk::UInt8, visibilityMask, setVisibilityMask, visibility)
RV_RED_POINT_FIELD(bool, ColumnIndicator, setColumnIndicator, column)
RV_RED_POINT_FIELD(double, koefMarkerText, setKoefMarkerText, koefMarker)
RV_RED_POINT_FIELD(bool, isEndLeader, setEndLeader, endLeader)
RV_RED_POINT_FIELD(bool, isVerticalLine, setVerticalLine, verticalLine)
RV_RED_POINT_REF_FIELD(AcCmColor, descriptionColor, setDescriptionColor, descriptionColor)
RV_RED_POINT_REF_FIELD(AcCmColor, redElevationColor, setRedElevationColor, redColor)
RV_RED_POINT_REF_FIELD(AcCmColor, blackElevationColor, setBlackElevationColor, blackColor)
RV_RED_POINT_REF_FIELD(AcCmColor, workElevationColor, setWorkElevationColor, workColor)
RV_RED_POINT_REF_FIELD(CString, surfaceName, setSurfaceName, surfaceName)
RV_RED_POINT_GET(double, redElevation, red)
RV_RED_POINT_GET(double, blackElevation, black)
RV_RED_POINT_GET(CString, description, description)
RV_RED_POINT_GET(AcGePoint3d, position, position)
RV_RED_POINT_GET(AcGePoint3d, textPosition, textPosition)
RV_RED_POINT_GET(CString, textStyleName, textStyleName)
RV_RED_POINT_GET(double, textHeight, textHeight)
RV_RED_POINT_GET(double, textDirAngle, textDirAngle)
RV_RED_POINT_GET(AcGeVector3d, workOffset, workOffset)
RV_RED_POINT_GET(AcGeVector3d, redOffset, redOffset)
RV_RED_POINT_GET(AcGeVector3d, blackOffset, blackOffset)
RV_RED_POINT_GET(AcGeVector3d, descriptionOffset, descriptionOffset)
RV_RED_POINT_GET(bool, isTextOrientByAxisX, orientByAxisX)
RV_RED_POINT_GET(AcGeVector3d, normal, normal)
RV_RED_POINT_GET(double, xDirectionAngle, xDirAngle)
#undef RV_RED_POINT_REF_FIELD
#undef RV_RED_POINT_FIELD
#undef RV_RED_POINT_GET

double RvDbRedPoint::workElevation() const {
  assertReadEnabled();
  return mF.red - mF.black;
}

AcGePoint2d RvDbRedPoint::textPosition2d() const {
  assertReadEnabled();
  return AcGePoint2d(mF.textPosition.x, mF.textPosition.y);
}

#define RV_RED_POINT_POSITION(getter, setter, member)                \
  AcGePoint3d RvDbRedPoint::getter() const {                         \
    assertReadEnabled();                                             \
    return mF.textPosition + mF.member;                              \
  }                                                                  \
  Acad::ErrorStatus RvDbRedPoint::setter(const AcGePoint3d& point) { \
    assertWriteEnabled();                                            \
    mF.member = point - mF.textPosition;                             \
    return Acad::eOk;                                                \
  }
RV_RED_POINT_POSITION(WorkPosition, setWorkPosition, workOffset)
RV_RED_POINT_POSITION(RedPosition, setRedPosition, redOffset)
RV_RED_POINT_POSITION(BlackPosition, setBlackPosition, blackOffset)
RV_RED_POINT_POSITION(DescriptPosition, setDescriptPosition, descriptionOffset)
#undef RV_RED_POINT_POSITION

void RvDbRedPoint::pointTypeText(Adesk::UInt8 type, CString& text) {
  static const ACHAR* const kTexts[] = {u"1 - Планировки", u"2 - На осях дорог", u"3 - В углах отмостки",
                                        u"4 - Картограммы"};
  if (type < 4) text = kTexts[type];
}

// ---- tables, models, snaps, transformation, explode ----

CString RvDbRedPoint::typeString() const { return u"Опорная точка"; }

RvSt::EntityType RvDbRedPoint::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeRvDbRedPoint); }

AcGePoint3d RvDbRedPoint::tableDataFieldPosition() const { return position(); }

bool RvDbRedPoint::tableDataFieldRedPointData(int& number, CString& surfaceName, CString& pointTypeTextOut, double& red,
                                              double& work, double& black, CString& description) const {
  assertReadEnabled();
  number = mF.number;
  surfaceName = mF.surfaceName;
  pointTypeText(mF.pointType, pointTypeTextOut);
  red = mF.red;
  work = mF.red - mF.black;
  black = mF.black;
  description = mF.description;
  return true;
}

namespace {
bool appendRedPointModel(const AcDbEntity& from, const AcGePoint3d& at, AcArray<void*>& entities) {
  auto* point = new AcDbPoint(at);
  point->setColor(from.color());
  point->setLayer(from.layerId());
  entities.append(point);
  return true;
}
}  // namespace

bool RvDbRedPoint::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  return appendRedPointModel(*this, AcGePoint3d(mF.position.x, mF.position.y, 0.0), entities);
}

bool RvDbRedPoint::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  return appendRedPointModel(*this, mF.position, entities);
}

// The insertion snap is this host's code 6; 7, the code the product's earlier host gave it, still counts.
Acad::ErrorStatus RvDbRedPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                  const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  const int mode = static_cast<int>(osnapMode);
  if (mode == AcDb::kOsModeNode || mode == AcDb::kOsModeIns || mode == 7) snapPoints.append(mF.position);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mF.position.transformBy(xform);
  mF.textPosition.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  std::unique_ptr<RvDbRedPoint> copy(static_cast<RvDbRedPoint*>(clone()));
  RvGiWorldDraw draw(const_cast<RvDbRedPoint*>(this));
  copy->worldDraw(&draw);
  draw.entityArray(entitySet);
  return Acad::eOk;
}

AcRxObject* RvDbRedPoint::clone() const {
  assertReadEnabled();
  auto* copy = static_cast<RvDbRedPoint*>(RvDbEntity::clone());
  if (copy != nullptr) copy->mF = mF;
  return copy;
}

Acad::ErrorStatus RvDbRedPoint::deepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::wblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedPoint::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kRedPointClassId;
  return Acad::eOk;
}

// ---- list ----

void RvDbRedPoint::subList() const {
  assertReadEnabled();
  RvDbEntity::subList();
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  const int decimals = working != nullptr ? working->luprec() : 4;
  CString number;
  number.Format(u"%%.%df", decimals);
  const auto label = [](const ACHAR* text) {
    CString padded;
    padded.Format(u"%32s", text);
    return padded;
  };
  const auto value = [&](const ACHAR* text, double v) {
    CString formatted;
    formatted.Format(number, v);
    acutPrintf(u"\n%s  %s", static_cast<const ACHAR*>(label(text)), static_cast<const ACHAR*>(formatted));
  };
  const auto coordinates = [&](const ACHAR* text, const AcGePoint3d& wcs, bool asPoint) {
    AcGePoint3d p = wcs;
    if (asPoint) { p = rvutWcsPoint2Ucs(wcs); }
    CString x, y, z;
    x.Format(number, p.x);
    y.Format(number, p.y);
    z.Format(number, p.z);
    acutPrintf(u"\n%s  X= %s  Y= %s  Z= %s", static_cast<const ACHAR*>(label(text)), static_cast<const ACHAR*>(x),
               static_cast<const ACHAR*>(y), static_cast<const ACHAR*>(z));
  };
  acutPrintf(u"\n%s  %d", static_cast<const ACHAR*>(label(u"Номер точки:")), mF.number);
  value(u"\"Красная\" отметка:", mF.red);
  value(u"\"Черная\" отметка:", mF.black);
  value(u"\"Рабочая\" отметка:", mF.red - mF.black);
  acutPrintf(u"\n%s  %s", static_cast<const ACHAR*>(label(u"Описание:")), static_cast<const ACHAR*>(mF.description));
  acutPrintf(u"\n");
  const AcGePoint3d& p = mF.textPosition;
  coordinates(u"Позиция маркера:", mF.position, true);
  coordinates(u"Позиция дескриптора:", p + mF.descriptionOffset, true);
  coordinates(u"Позиция \"красной\" отметки:", p + mF.redOffset, true);
  coordinates(u"Позиция \"черной\" отметки:", p + mF.blackOffset, true);
  coordinates(u"Позиция \"рабочей\" отметки:", p + mF.workOffset, true);
  coordinates(u"Позиция описания:", p + mF.descriptionOffset, true);
  // Both normals are compared in WCS terms; the line gives the stored normal in UCS coordinates.
  if (!mF.orientByAxisX && !mF.normal.isEqualTo(rvutGetUcsNormal())) {
    const RedPointUcs ucs = currentRedPointUcs();
    const AcGePoint3d inUcs(mF.normal.dotProduct(ucs.x), mF.normal.dotProduct(ucs.y), mF.normal.dotProduct(ucs.z));
    coordinates(u"Направление выдавливания относительно ПСК:", inUcs, false);
  }
}
