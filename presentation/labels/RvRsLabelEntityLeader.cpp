/*
 * Draws a label's leader: an arrow at the insertion point, a line to the dragged point and a
 * straight shelf from there. Both points come from the layout's feature data, and calculateShelf
 * turns them into the shelf that the point, direction, entity and drawing methods share. The shelf
 * is as long as the widest text tied to the leader, or as a set length. A leader is never tied to
 * another component, but others can be tied to it by name. Filing follows the base component, with
 * a version number of its own.
 */
#include "RvRsLabelEntityLeader.h"

#include <algorithm>

#include "RvLabelPlacement.h"
#include "RvRsLabelLayout.h"
#include "acgi.h"
#include "dbents.h"
#include "rvstDraw.h"

namespace {
constexpr double kLeaderRightAngle = 1.5707963267948966;
// The location numbers of the reference direction the leader follows.
constexpr unsigned kLeaderReferenceLocation = 0;
// The arrow size is handed to the arrow drawing together with the layout's length scale. The shelf
// default matters once the text width is switched off, since a new leader starts with it on.
constexpr double kLeaderDefaultArrowSize = 3.0;
constexpr double kLeaderDefaultShelf = 10.0;

// The leader runs against the reference direction: the angle between them exceeds a right angle.
bool runsBackwards(const AcGePoint2d& insertion, const AcGePoint2d& dragged, const AcGeVector2d& reference) {
  // With the reference (1,0), a leader of (-3,4) stands at about 127 degrees and runs backwards,
  // while (0,4) stands at exactly a right angle and does not. A zero vector has no angle, so it
  // counts as forwards.
  const AcGeVector2d leader = dragged - insertion;
  if (leader.length() == 0.0 || reference.length() == 0.0) return false;
  return reference.angleTo(leader) > kLeaderRightAngle;
}
}  // namespace

RvRsLabelEntityLeader::RvRsLabelEntityLeader(AcDbObject* owner)
    : RvRsLabelEntity(owner),
      mInsertionPointAnchorPoint(0u, owner),
      mDraggedPointAnchorPoint(0u, owner),
      mArrowType(0u, owner),
      mArrowSize(kLeaderDefaultArrowSize, owner),
      mFlipReferenceText(true, owner),
      mUseTextWidth(true, owner),
      mLengthShelf(kLeaderDefaultShelf, owner),
      mAngle(0.0, owner),
      mColor(rvlabelplace::byLayerColor(), owner),
      mLinetype(rvlabelplace::byBlockLinetype(), owner),
      mLineweight(rvlabelplace::kByLayerWeight, owner) {}

// Starts from a leader with a null owner and lets operator= copy the values.
RvRsLabelEntityLeader::RvRsLabelEntityLeader(const RvRsLabelEntityLeader& other) : RvRsLabelEntityLeader(nullptr) {
  *this = other;
}

RvRsLabelEntityLeader::~RvRsLabelEntityLeader() = default;

RvRsLabelEntityLeader& RvRsLabelEntityLeader::operator=(const RvRsLabelEntityLeader& other) {
  // Assigning to itself changes nothing. Otherwise the base part goes first and brings the layout
  // pointer along, so the copy finds its points in the same layout.
  if (&other == this) return *this;
  RvRsLabelEntity::operator=(other);
  mInsertionPointAnchorPoint = other.mInsertionPointAnchorPoint;
  mDraggedPointAnchorPoint = other.mDraggedPointAnchorPoint;
  mArrowType = other.mArrowType;
  mArrowSize = other.mArrowSize;
  mFlipReferenceText = other.mFlipReferenceText;
  mUseTextWidth = other.mUseTextWidth;
  mLengthShelf = other.mLengthShelf;
  mAngle = other.mAngle;
  mColor = other.mColor;
  mLinetype = other.mLinetype;
  mLineweight = other.mLineweight;
  return *this;
}

// The filing order. The list in dwgInFields must match it entry by entry, and a new setting
// belongs in both, in operator= and under a new version.
template <class Self, class Visit>
void RvRsLabelEntityLeader::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mInsertionPointAnchorPoint);
  visit(self.mDraggedPointAnchorPoint);
  visit(self.mArrowType);
  visit(self.mArrowSize);
  visit(self.mFlipReferenceText);
  visit(self.mUseTextWidth);
  visit(self.mLengthShelf);
  visit(self.mAngle);
  visit(self.mColor);
  visit(self.mLinetype);
  visit(self.mLineweight);
}

// Passes the owner on to the base settings and then to this kind's own, so none is left with the
// former one.
void RvRsLabelEntityLeader::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelEntity::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
}

// Each accessor checks read access and then hands out the member itself, not a copy.
#define RV_LEADER_SETTING(Type, accessor, member) \
  Type& RvRsLabelEntityLeader::accessor() {       \
    assertReadEnabled();                          \
    return member;                                \
  }
RV_LEADER_SETTING(RvStPropertyEnum, insertionPointAnchorPoint, mInsertionPointAnchorPoint)
RV_LEADER_SETTING(RvStPropertyEnum, draggedPointAnchorPoint, mDraggedPointAnchorPoint)
RV_LEADER_SETTING(RvStPropertyEnum, arrowType, mArrowType)
RV_LEADER_SETTING(RvStPropertyDouble, arrowSize, mArrowSize)
RV_LEADER_SETTING(RvStPropertyBoolean, flipReferenceText, mFlipReferenceText)
RV_LEADER_SETTING(RvStPropertyBoolean, useTextWidth, mUseTextWidth)
RV_LEADER_SETTING(RvStPropertyDouble, lengthShelf, mLengthShelf)
RV_LEADER_SETTING(RvStPropertyDouble, angle, mAngle)
RV_LEADER_SETTING(RvStPropertyColor, color, mColor)
RV_LEADER_SETTING(RvStPropertyLinetype, linetype, mLinetype)
RV_LEADER_SETTING(RvStPropertyEnum, lineweight, mLineweight)
#undef RV_LEADER_SETTING

bool RvRsLabelEntityLeader::leaderPoints(AcGePoint2d& insertion, AcGePoint2d& dragged) const {
  // True means that there is a layout and both points were found. Callers rely on this and use
  // ownerLayout() afterwards without a null test.
  RvRsLabelLayout* layout = ownerLayout();
  if (!layout) return false;
  const RvStFeatureData& feature = layout->featureData();
  return feature.getLocation(mInsertionPointAnchorPoint.value(), insertion, this) &&
         feature.getLocation(mDraggedPointAnchorPoint.value(), dragged, this);
}

double RvRsLabelEntityLeader::shelfLength() const {
  assertReadEnabled();
  RvRsLabelLayout* layout = ownerLayout();
  // A set length is multiplied by the length scale: 10 at a scale of 2 gives 20. Text widths are
  // taken as the components report them, with no further scaling here.
  if (!mUseTextWidth.value()) return mLengthShelf.value() * rvlabelplace::lengthScale(layout);
  if (!layout) return 0.0;
  // The tie is found by name, so the leader's own name is what the texts are asked about.
  const CString self = name();
  double widest = 0.0;
  for (int i = 0; i < layout->count(); ++i) {
    // A result of 0 from checkAnchor marks a text as tied to the leader. With tied texts 12 and 20
    // wide and an untied one 30 wide, the shelf is 20 long. With no tied text the width stays 0
    // and the shelf shrinks to a point.
    const RvRsLabelEntity* component = layout->at(i);
    // Tied to the leader, directly or through other components: the leader is in its anchor chain.
    if (component->type() != RvSt::kLabelEntityText || component->checkAnchor(self)) continue;
    widest = std::max(widest, component->acadTextWidth());
  }
  return widest;
}

void RvRsLabelEntityLeader::calculateShelf(const AcGePoint2d& insertion, const AcGePoint2d& dragged,
                                           const AcGeVector2d& reference, AcGePoint2d& shelfStart,
                                           AcGePoint2d& shelfEnd) const {
  // The reference is copied because rotateBy changes the vector it is called on. Its length
  // multiplies the shelf, so a unit vector is needed for the shelf to be exactly shelfLength long.
  const AcGeVector2d along = AcGeVector2d(reference).rotateBy(mAngle.value()) * shelfLength();
  // The shelf continues away from the insertion point, yet start to end keeps the turned reference
  // direction on both sides. With the dragged point (10,5), the reference (1,0) and a length of 4,
  // it runs from (10,5) to (14,5), or backwards from (6,5) to (10,5).
  if (runsBackwards(insertion, dragged, reference)) {
    shelfStart = dragged - along;
    shelfEnd = dragged;
  } else {
    shelfStart = dragged;
    shelfEnd = dragged + along;
  }
}

// On failure both ends are set to the point without a value, so the methods that ignore the result
// still return something defined.
bool RvRsLabelEntityLeader::shelf(AcGePoint2d& start, AcGePoint2d& end) const {
  AcGePoint2d insertion;
  AcGePoint2d dragged;
  if (!leaderPoints(insertion, dragged)) {
    start = end = rvlabelplace::noValuePoint();
    return false;
  }
  calculateShelf(insertion, dragged, ownerLayout()->referenceDirection(kLeaderReferenceLocation), start, end);
  return true;
}

// Computes the whole shelf on each call, as the other two points do, so a changed text or dragged
// point shows up without any refresh.
AcGePoint2d RvRsLabelEntityLeader::acadStartPointLocation() const {
  AcGePoint2d start;
  AcGePoint2d end;
  shelf(start, end);
  return start;
}

AcGePoint2d RvRsLabelEntityLeader::acadEndPointLocation() const {
  AcGePoint2d start;
  AcGePoint2d end;
  shelf(start, end);
  return end;
}

AcGePoint2d RvRsLabelEntityLeader::acadMiddlePointLocation() const {
  AcGePoint2d start;
  AcGePoint2d end;
  shelf(start, end);
  return rvlabelplace::midpoint(start, end);
}

// Uses the same backwards test as calculateShelf, so the flip and the side of the shelf agree. A
// flip switched off or a missing point gives 0.
int RvRsLabelEntityLeader::needFlipText() const {
  assertReadEnabled();
  AcGePoint2d insertion;
  AcGePoint2d dragged;
  if (!mFlipReferenceText.value() || !leaderPoints(insertion, dragged)) return 0;
  return runsBackwards(insertion, dragged, ownerLayout()->referenceDirection(kLeaderReferenceLocation)) ? 1 : 0;
}

RvSt::LabelEntityType RvRsLabelEntityLeader::type() const {
  assertReadEnabled();
  return RvSt::kLabelEntityLeader;
}

RvRsLabelEntity* RvRsLabelEntityLeader::clone() const { return new RvRsLabelEntityLeader(*this); }

// A leader stores no anchor name, so it is never counted by isNameUsed as a user of another
// component.
int RvRsLabelEntityLeader::isAnchor(const CString&) const { return 0; }

// There is no tie to drop, so just the write access is checked.
void RvRsLabelEntityLeader::removeAnchor(const CString&) { assertWriteEnabled(true, true); }

// With no anchor, a leader has no chain that could contain the name, so the answer is 1 for every
// name.
int RvRsLabelEntityLeader::checkAnchor(const CString&) const { return 1; }

// Stands for the shelf alone; the arrow and the line to the dragged point are made in drawEntity.
// The caller owns the line.
AcDbEntity* RvRsLabelEntityLeader::acadEntity() const {
  AcGePoint2d start;
  AcGePoint2d end;
  if (!shelf(start, end)) return nullptr;
  auto* line = new AcDbLine(AcGePoint3d(start.x, start.y, 0.0), AcGePoint3d(end.x, end.y, 0.0));
  line->setColor(mColor.value());
  line->setLinetype(mLinetype.value());
  line->setLineWeight(rvlabelplace::lineWeightOf(mLineweight.value()));
  return line;
}

AcGePoint2d RvRsLabelEntityLeader::acadPointLocation(Adesk::UInt8 code) const {
  switch (code) {
    case kShelfStart: return acadStartPointLocation();
    case kShelfMiddle: return acadMiddlePointLocation();
    case kShelfEnd: return acadEndPointLocation();
    default: return rvlabelplace::noValuePoint();
  }
}

// The vector is as long as the shelf, not a unit vector. A shelf of no length, as with no tied
// text, gives the X axis so that callers have a direction to use.
AcGeVector2d RvRsLabelEntityLeader::acadDirection() const {
  AcGePoint2d start;
  AcGePoint2d end;
  shelf(start, end);
  const AcGeVector2d direction = end - start;
  return direction.length() > 0.0 ? direction : AcGeVector2d(1.0, 0.0);
}

void RvRsLabelEntityLeader::drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity*, bool) const {
  auto& self = const_cast<RvRsLabelEntityLeader&>(*this);
  RvRsLabelLayout* layout = ownerLayout();
  if (!layout || !rvlabelplace::drawsIn(self, worldDraw)) return;
  {
    // The layout's own layer: no substitution of layer "0" and the traits' layer stays.
    const rvlabelplace::LayerForReading layer(rvlabelplace::drawingLayer(layout, labelEntity, false));
    // An unusable layer stops the drawing before any geometry. The layer object ends with this
    // scope, before the arrow and lines are drawn.
    if (!layer.usable()) return;
    rvlabelplace::applyTraits(worldDraw, layer.record(), labelEntity, mColor.value(), mLinetype.value(),
                              mLineweight.value());
  }
  AcGePoint2d insertion;
  AcGePoint2d dragged;
  // The arrow, the line and the shelf all need both points, so without them nothing is drawn.
  if (!leaderPoints(insertion, dragged)) return;
  AcGePoint3d tail;
  // The arrow takes the angle from the insertion point to the dragged point. The line after it
  // starts at the insertion point as well, not at the returned tail.
  rvstDrawArrow(worldDraw, static_cast<int>(mArrowType.value()), AcGePoint3d(insertion.x, insertion.y, 0.0),
                mArrowSize.value(), (dragged - insertion).angle(), tail, 1, rvlabelplace::lengthScale(layout));
  rvlabelplace::drawSegment(worldDraw, insertion, dragged);
  AcGePoint2d start;
  AcGePoint2d end;
  // Uses the points already found, where shelf() would look them up a second time.
  calculateShelf(insertion, dragged, layout->referenceDirection(kLeaderReferenceLocation), start, end);
  rvlabelplace::drawSegment(worldDraw, start, end);
}

Acad::ErrorStatus RvRsLabelEntityLeader::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvRsLabelEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The second version number of the record, after the one the base wrote. It covers this kind's
  // settings alone.
  const Acad::ErrorStatus versionStatus = filer->writeUInt32(kCurrentVersionNumber);
  if (versionStatus != Acad::eOk) return versionStatus;
  return rvlabelplace::writeSettings(
      *this, filer, [](const RvRsLabelEntityLeader& self, auto&& visit) { forEachSetting(self, visit); });
}

Acad::ErrorStatus RvRsLabelEntityLeader::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  // Everything is read into the copy, so an error leaves this leader with its former base fields
  // and settings.
  RvRsLabelEntityLeader staged(*this);
  Acad::ErrorStatus es = staged.RvRsLabelEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvlabelplace::readKindVersion(filer, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  // For any other accepted version no leader settings are read: they keep their values, while the
  // base fields just read are still stored.
  if (version == kCurrentVersionNumber) {
    RvRsLabelEntityLeader& s = staged;
    es = rvlabelplace::readSettings(filer, {&s.mInsertionPointAnchorPoint, &s.mDraggedPointAnchorPoint, &s.mArrowType,
                                            &s.mArrowSize, &s.mFlipReferenceText, &s.mUseTextWidth, &s.mLengthShelf,
                                            &s.mAngle, &s.mColor, &s.mLinetype, &s.mLineweight});
    if (es != Acad::eOk) return es;
  }
  *this = staged;
  return filer->filerStatus();
}
