/*
 * Places a block in a label, sizes and turns it, and draws it once or as a row of copies. The tied
 * point comes from the anchor and offsets, acadPointInsertion shifts it so that the chosen
 * attachment lands there, and acadEntity builds the reference that drawEntity draws. Scale and
 * direction are computed afresh from the settings, the layout and its station data, and acadBound
 * uses the same values so that the measured box matches the drawn block. A point without a value
 * passes through these steps and ends in no entity. Reading fills a staged copy that replaces the
 * component at the end.
 */
#include "RvRsLabelEntityBlock.h"

#include <cmath>
#include <memory>

#include "RvLabelPlacement.h"
#include "RvRsLabelLayout.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbents.h"
#include "gescl3d.h"
#include "rvstDraw.h"

namespace {
constexpr Adesk::UInt32 kBlockScalesVersion = 2;  // scales, count, step and the station-data names
constexpr double kLabelHalfPi = 1.5707963267948966;

// A number the station data answered with; false for a value that is not a number.
bool stationNumber(const COleVariant& value, double& number) {
  // The types are matched without conversion, so a text or an empty variant is refused rather than
  // read as 0.
  switch (value.vt) {
    case VT_R8: number = value.dblVal; return true;
    case VT_R4: number = value.fltVal; return true;
    case VT_I4: number = value.lVal; return true;
    case VT_I2: number = value.iVal; return true;
    case VT_UI1: number = value.bVal; return true;
    default: return false;
  }
}

// The station-data value of that name asked as the kind; false when the object does not answer it.
bool stationValue(const RvStFeatureData* feature, const CString& name, RvSt::ValueType kind, double& number) {
  // An empty name means that no station data is tied to the setting, and the caller falls back to
  // its own value.
  if (!feature || name.IsEmpty()) return false;
  COleVariant value;
  return feature->getStationData(name, kind, value) && stationNumber(value, number);
}

// The mirror of an attachment when the graph runs backwards: left and right at angle 0, top and
// bottom at a right angle.
unsigned mirroredAttachment(unsigned attachment, double angle) {
  // The codes 0 to 8 run row by row from the top left, as in pointAt. The first table swaps the
  // outer columns (0 becomes 2, 4 stays) and the second the outer rows (0 becomes 6). Each table
  // needs an entry for every code up to kAttachBasePoint, since higher ones return before the
  // lookup.
  static constexpr unsigned kLeftRight[] = {2, 1, 0, 5, 4, 3, 8, 7, 6, 9};
  static constexpr unsigned kTopBottom[] = {6, 7, 8, 3, 4, 5, 0, 1, 2, 9};
  if (attachment > RvRsLabelEntityBlock::kAttachBasePoint) return attachment;
  const AcGeTol& tol = AcGeContext::gTol;
  // The angle is compared as stored, without reducing full or half turns. At 45 degrees, or at a
  // half turn, the attachment stays as it is.
  if (std::fabs(angle) <= tol.equalPoint()) return kLeftRight[attachment];
  if (std::fabs(std::fabs(angle) - kLabelHalfPi) <= tol.equalPoint()) return kTopBottom[attachment];
  return attachment;
}

AcGePoint3d planPoint(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
}  // namespace

// Walks from the lower-left corner along the box edges, so the result is right for a turned box
// too. Code 5 gives column 2 and row 1, the middle of the right side; code 7 gives column 1 and
// row 2, the middle of the bottom. The remainders keep both indexes within 0 to 2, so a code above
// 8 wraps round.
AcGePoint2d RvRsLabelBlockBound::pointAt(unsigned attachment) const {
  const double across[] = {0.0, 0.5, 1.0};
  const double up[] = {1.0, 0.5, 0.0};
  const unsigned column = attachment % 3;
  const unsigned row = (attachment / 3) % 3;
  return corner + edgeX * across[column] + edgeY * up[row];
}

// A new block component is tied to the name that setName refuses for components. It draws nothing
// until a block is set, and as useScale starts off, the height of 3 decides its size.
RvRsLabelEntityBlock::RvRsLabelEntityBlock(AcDbObject* owner)
    : RvRsLabelEntity(owner),
      mAnchorEntity(CString(kRvLabelObjectAnchor), owner),
      mAnchorPoint(0u, owner),
      mBlock(AcDbObjectId::kNull, owner),
      mHeight(3.0, owner),
      mAngle(0.0, owner),
      mAttachment(kAttachBasePoint, owner),
      mOffsetX(0.0, owner),
      mOffsetY(0.0, owner),
      mUseScale(false, owner),
      mScaleHorizontal(1.0, owner),
      mScaleVertical(1.0, owner),
      mCount(1, owner),
      mStep(5.0, owner),
      mColor(rvlabelplace::byLayerColor(), owner),
      mLinetype(rvlabelplace::byBlockLinetype(), owner),
      mLineweight(rvlabelplace::kByLayerWeight, owner),
      mScaleHorizontalSD(CString(), owner),
      mScaleVerticalSD(CString(), owner),
      mCountSD(CString(), owner),
      mUseScaleViewSD(false, owner) {}

RvRsLabelEntityBlock::RvRsLabelEntityBlock(const RvRsLabelEntityBlock& other) : RvRsLabelEntityBlock(nullptr) {
  *this = other;
}

RvRsLabelEntityBlock::~RvRsLabelEntityBlock() = default;

RvRsLabelEntityBlock& RvRsLabelEntityBlock::operator=(const RvRsLabelEntityBlock& other) {
  if (&other == this) return *this;
  RvRsLabelEntity::operator=(other);
  mAnchorEntity = other.mAnchorEntity;
  mAnchorPoint = other.mAnchorPoint;
  mBlock = other.mBlock;
  mHeight = other.mHeight;
  mAngle = other.mAngle;
  mAttachment = other.mAttachment;
  mOffsetX = other.mOffsetX;
  mOffsetY = other.mOffsetY;
  mUseScale = other.mUseScale;
  mScaleHorizontal = other.mScaleHorizontal;
  mScaleVertical = other.mScaleVertical;
  mCount = other.mCount;
  mStep = other.mStep;
  mColor = other.mColor;
  mLinetype = other.mLinetype;
  mLineweight = other.mLineweight;
  mScaleHorizontalSD = other.mScaleHorizontalSD;
  mScaleVerticalSD = other.mScaleVerticalSD;
  mCountSD = other.mCountSD;
  mUseScaleViewSD = other.mUseScaleViewSD;
  return *this;
}

// This is the filing order of the current version. The lists in dwgInFields repeat it, so a
// setting added here needs a place there, in operator= and in a new version.
template <class Self, class Visit>
void RvRsLabelEntityBlock::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mAnchorEntity);
  visit(self.mAnchorPoint);
  visit(self.mBlock);
  visit(self.mHeight);
  visit(self.mAngle);
  visit(self.mAttachment);
  visit(self.mOffsetX);
  visit(self.mOffsetY);
  visit(self.mUseScale);
  visit(self.mScaleHorizontal);
  visit(self.mScaleVertical);
  visit(self.mCount);
  visit(self.mStep);
  visit(self.mColor);
  visit(self.mLinetype);
  visit(self.mLineweight);
  visit(self.mScaleHorizontalSD);
  visit(self.mScaleVerticalSD);
  visit(self.mCountSD);
  visit(self.mUseScaleViewSD);
}

void RvRsLabelEntityBlock::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelEntity::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
}

// Generates the accessors, each giving a reference to the member after the read check.
#define RV_BLOCK_SETTING(Type, accessor, member) \
  Type& RvRsLabelEntityBlock::accessor() {       \
    assertReadEnabled();                         \
    return member;                               \
  }
RV_BLOCK_SETTING(RvStPropertyString, anchorEntity, mAnchorEntity)
RV_BLOCK_SETTING(RvStPropertyEnum, anchorPoint, mAnchorPoint)
RV_BLOCK_SETTING(RvStPropertyBlock, block, mBlock)
RV_BLOCK_SETTING(RvStPropertyDouble, height, mHeight)
RV_BLOCK_SETTING(RvStPropertyDouble, angle, mAngle)
RV_BLOCK_SETTING(RvStPropertyEnum, attachment, mAttachment)
RV_BLOCK_SETTING(RvStPropertyDouble, offsetX, mOffsetX)
RV_BLOCK_SETTING(RvStPropertyDouble, offsetY, mOffsetY)
RV_BLOCK_SETTING(RvStPropertyBoolean, useScale, mUseScale)
RV_BLOCK_SETTING(RvStPropertyDouble, scaleHorizontal, mScaleHorizontal)
RV_BLOCK_SETTING(RvStPropertyDouble, scaleVertical, mScaleVertical)
RV_BLOCK_SETTING(RvStPropertyInteger, count, mCount)
RV_BLOCK_SETTING(RvStPropertyDouble, step, mStep)
RV_BLOCK_SETTING(RvStPropertyColor, color, mColor)
RV_BLOCK_SETTING(RvStPropertyLinetype, linetype, mLinetype)
RV_BLOCK_SETTING(RvStPropertyEnum, lineweight, mLineweight)
RV_BLOCK_SETTING(RvStPropertyString, scaleHorizontalSD, mScaleHorizontalSD)
RV_BLOCK_SETTING(RvStPropertyString, scaleVerticalSD, mScaleVerticalSD)
RV_BLOCK_SETTING(RvStPropertyString, countSD, mCountSD)
RV_BLOCK_SETTING(RvStPropertyBoolean, useScaleViewSD, mUseScaleViewSD)
#undef RV_BLOCK_SETTING

int RvRsLabelEntityBlock::setAnchorEntity(const CString& name) {
  assertWriteEnabled(true, true);
  return rvlabelplace::tieAnchor(*this, ownerLayout(), name, mAnchorEntity, mAnchorPoint);
}

// The result may be a point without a value, which callers test with isNoValue before using the
// coordinates.
AcGePoint2d RvRsLabelEntityBlock::acadPointLocation() const {
  assertReadEnabled();
  return rvlabelplace::tiedPoint(ownerLayout(), mAnchorEntity.value(), mAnchorPoint.value(), mOffsetX.value(),
                                 mOffsetY.value(), this);
}

// Gives the factor for one axis. With useScale on it is the set factor times the station data: 2
// with data 1.5 gives 3, and data of 0 or less is ignored. Otherwise the block is fitted to the
// set height: a height of 3 for a block 6 high gives 0.5 on both axes.
double RvRsLabelEntityBlock::blockScale(const RvStPropertyDouble& scale, const RvStPropertyString& stationData,
                                        double viewScale) const {
  double result = 1.0;
  if (mUseScale.value()) {
    result = scale.value();
    const RvStFeatureData* feature = rvlabelplace::featureOf(ownerLayout());
    double number = 0.0;
    // The data is asked for as a real number first and as an integer only when that gets no
    // number. A real answer of 0 or less ends the search and leaves the set factor.
    if (stationValue(feature, stationData.value(), RvSt::kValueDouble, number)) {
      if (number > 0.0) result *= number;
    } else if (stationValue(feature, stationData.value(), RvSt::kValueInteger, number) && number > 0.0) {
      result *= number;
    }
  } else {
    const AcGePoint2d spot = acadPointLocation();
    AcDbExtents extents;
    if (!rvlabelplace::isNoValue(spot)) {
      // Measured unrotated and at scale 1, which gives the height of the block itself. acadBound
      // can't be used here, because it asks for the scales and would call back into this method
      // without end.
      AcDbBlockReference measured(planPoint(spot), mBlock.value());
      // A block with no height (no geometry, or flat in Y) keeps the scale 1.
      if (measured.getGeomExtents(extents) == Acad::eOk) {
        const double blockHeight = extents.maxPoint().y - extents.minPoint().y;
        if (blockHeight > 0.0 && std::isfinite(blockHeight)) result = mHeight.value() / blockHeight;
      }
    }
  }
  // The view scale multiplies the result of both ways: a fitted 0.5 with a view scale of 2 gives
  // 1.
  if (mUseScaleViewSD.value()) result *= viewScale;
  return result;
}

double RvRsLabelEntityBlock::acadBlockScaleHorizontal() const {
  assertReadEnabled();
  const RvRsLabelLayout* layout = ownerLayout();
  return blockScale(mScaleHorizontal, mScaleHorizontalSD, layout ? layout->scaleViewHorizontalSD() : 1.0);
}

double RvRsLabelEntityBlock::acadBlockScaleVertical() const {
  assertReadEnabled();
  const RvRsLabelLayout* layout = ownerLayout();
  return blockScale(mScaleVertical, mScaleVerticalSD, layout ? layout->scaleViewVerticalSD() : 1.0);
}

// Measures the scaled block before rotation and then turns the box about the point, so the box
// stays tight instead of growing as the extents of a turned block would. With the point at the
// origin, extents from (-1,0) to (3,2) and a quarter turn, the corner is (0,-1), edgeX is (0,4)
// and edgeY is (-2,0). On false the bound is left untouched.
bool RvRsLabelEntityBlock::acadBound(const AcGePoint2d& point, RvRsLabelBlockBound& bound) const {
  AcDbBlockReference measured(planPoint(point), mBlock.value());
  measured.setScaleFactors(AcGeScale3d(acadBlockScaleHorizontal(), acadBlockScaleVertical(), 1.0));
  AcDbExtents extents;
  if (measured.getGeomExtents(extents) != Acad::eOk) return false;
  const double turn = acadDirection().angle();
  const AcGePoint2d low(extents.minPoint().x, extents.minPoint().y);
  bound.corner = point + (low - point).rotateBy(turn);
  bound.edgeX = AcGeVector2d(extents.maxPoint().x - extents.minPoint().x, 0.0).rotateBy(turn);
  bound.edgeY = AcGeVector2d(0.0, extents.maxPoint().y - extents.minPoint().y).rotateBy(turn);
  return true;
}

// Looks at the component's own angle setting, not at the final direction, when it picks the
// mirror.
unsigned RvRsLabelEntityBlock::effectiveAttachment() const {
  const unsigned attachment = mAttachment.value();
  if (!rvlabelplace::isGraphReversed(ownerLayout())) return attachment;
  return mirroredAttachment(attachment, mAngle.value());
}

// The result has no value when no block is set or the tied point has none. Without measurable
// extents the base point goes on the tied point.
AcGePoint2d RvRsLabelEntityBlock::acadPointInsertion() const {
  assertReadEnabled();
  if (mBlock.value().isNull()) return rvlabelplace::noValuePoint();
  const AcGePoint2d spot = acadPointLocation();
  if (rvlabelplace::isNoValue(spot)) return spot;
  const unsigned attachment = effectiveAttachment();
  RvRsLabelBlockBound bound;
  if (attachment >= kAttachBasePoint || !acadBound(spot, bound)) return spot;
  // Moves the block by the gap between the tied point and the attachment. For a 4 by 2 block with
  // its base at the lower left and a tied point (10,5), the top left would fall on (10,7), so the
  // insertion becomes (10,3).
  return spot + (spot - bound.pointAt(attachment));
}

// Station data of 1 or more takes the place of the setting, and other answers fall back to it. The
// cap is tested before the cast, so a huge number can't overflow the int. A setting of 0 or less
// is returned as it is, and drawEntity then draws a single block.
int RvRsLabelEntityBlock::copyCount() const {
  double number = 0.0;
  if (stationValue(rvlabelplace::featureOf(ownerLayout()), mCountSD.value(), RvSt::kValueInteger, number) &&
      number >= 1.0) {
    return number > kMaxCopies ? kMaxCopies : static_cast<int>(number);
  }
  const int count = mCount.value();
  return count > kMaxCopies ? kMaxCopies : count;
}

RvSt::LabelEntityType RvRsLabelEntityBlock::type() const { return RvSt::kLabelEntityBlock; }

// The caller owns the copy, which still points at the same layout.
RvRsLabelEntity* RvRsLabelEntityBlock::clone() const { return new RvRsLabelEntityBlock(*this); }

int RvRsLabelEntityBlock::isAnchor(const CString& name) const {
  assertReadEnabled();
  return mAnchorEntity.value() == name ? 1 : 0;
}

void RvRsLabelEntityBlock::removeAnchor(const CString& name) {
  assertWriteEnabled(true, true);
  rvlabelplace::dropAnchor(ownerLayout(), name, mAnchorEntity, mAnchorPoint);
}

// The direct anchor is answered with 0 at once, and for other names the chain above the present
// anchor decides.
int RvRsLabelEntityBlock::checkAnchor(const CString& name) const {
  assertReadEnabled();
  if (isAnchor(name)) return 0;
  return rvlabelplace::anchorChainAllows(ownerLayout(), mAnchorEntity.value(), name) ? 1 : 0;
}

// The caller owns the reference. A component without a block gives null here, because
// acadPointInsertion then has no value.
AcDbEntity* RvRsLabelEntityBlock::acadEntity() const {
  const AcGePoint2d insertion = acadPointInsertion();
  if (rvlabelplace::isNoValue(insertion)) return nullptr;
  auto* reference = new AcDbBlockReference(planPoint(insertion), mBlock.value());
  reference->setScaleFactors(AcGeScale3d(acadBlockScaleHorizontal(), acadBlockScaleVertical(), 1.0));
  // The same direction and scales as in acadBound, so the box codes match the block as built.
  reference->setRotation(acadDirection().angle());
  reference->setColor(mColor.value());
  reference->setLinetype(mLinetype.value());
  reference->setLineWeight(rvlabelplace::lineWeightOf(mLineweight.value()));
  return reference;
}

// The box is measured at the insertion point, after the attachment shift. Codes outside the box
// range, or a block without extents, give the insertion point.
AcGePoint2d RvRsLabelEntityBlock::acadPointLocation(Adesk::UInt8 code) const {
  const AcGePoint2d insertion = acadPointInsertion();
  if (rvlabelplace::isNoValue(insertion) || code < kFirstBoxCode || code > kLastBoxCode) return insertion;
  RvRsLabelBlockBound bound;
  if (!acadBound(insertion, bound)) return insertion;
  return bound.pointAt(code - kFirstBoxCode);
}

AcGeVector2d RvRsLabelEntityBlock::acadDirection() const {
  assertReadEnabled();
  RvRsLabelLayout* layout = ownerLayout();
  rvlabelplace::AnchorFrame frame =
      rvlabelplace::anchorDirectionFrame(layout, mAnchorEntity.value(), mAnchorPoint.value());
  // A reversed graph turns the direction round, except when the frame took it from the object.
  if (!frame.fromObject && rvlabelplace::isGraphReversed(layout)) frame.direction.negate();
  AcGeVector2d direction = rvlabelplace::frameDirection(layout, frame);
  // A zero vector means no direction was found and is passed on unturned.
  if (direction.length() > 0.0) direction.rotateBy(mAngle.value());
  return direction;
}

void RvRsLabelEntityBlock::drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity*, bool) const {
  auto& self = const_cast<RvRsLabelEntityBlock&>(*this);
  RvRsLabelLayout* layout = ownerLayout();
  if (!layout || !rvlabelplace::drawsIn(self, worldDraw) || mBlock.value().isNull()) return;
  // acadEntity hands over a new object, so it is held here until the drawing is done. The cast
  // relies on acadEntity building a block reference, which an override has to keep to.
  std::unique_ptr<AcDbBlockReference> reference(static_cast<AcDbBlockReference*>(acadEntity()));
  if (!reference) return;
  const AcDbObjectId layerId = rvlabelplace::drawingLayer(layout, labelEntity, true);
  worldDraw->subEntityTraits().setLayer(layerId);
  reference->setLayer(layerId);
  const rvlabelplace::LayerForReading layer(layerId);
  if (!layer.usable()) return;
  // Comes after the layer is set and before any geometry, since the traits apply to what is drawn
  // next.
  rvlabelplace::applyTraits(worldDraw, layer.record(), labelEntity, mColor.value(), mLinetype.value(),
                            mLineweight.value());
  const int copies = copyCount();
  if (copies < 2) {
    rvstDrawBlock(worldDraw, reference.get(), false);
    return;
  }
  const AcGePoint3d position = reference->position();
  // Centres the row on the insertion point along the drawing's X axis, whatever the block's
  // rotation. Three copies with a step of 5 have a half of 5 and stand at x-5, x and x+5; two
  // stand at x-2.5 and x+2.5.
  const double half = (copies - 1) * mStep.value() / 2.0;
  for (int i = 0; i < copies; ++i) {
    reference->setPosition(AcGePoint3d(position.x - half + i * mStep.value(), position.y, 0.0));
    rvstDrawBlock(worldDraw, reference.get(), false);
  }
}

// The base fields come first, then this kind's own version number, so the two versions can advance
// separately.
Acad::ErrorStatus RvRsLabelEntityBlock::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvRsLabelEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  return rvlabelplace::writeSettings(
      *this, filer, [](const RvRsLabelEntityBlock& self, auto&& visit) { forEachSetting(self, visit); });
}

Acad::ErrorStatus RvRsLabelEntityBlock::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  // Base and own fields are read into the copy, so a failure part-way leaves this component as it
  // was. The qualified call below reads just the base part.
  RvRsLabelEntityBlock staged(*this);
  Acad::ErrorStatus es = staged.RvRsLabelEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvlabelplace::readKindVersion(filer, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  RvRsLabelEntityBlock& s = staged;
  // Version 1 files 11 settings, with the colour straight after the offsets. The scales, count,
  // step and station-data names keep the values they had.
  if (version == 1) {
    es = rvlabelplace::readSettings(
        filer, {&s.mAnchorEntity, &s.mAnchorPoint, &s.mBlock, &s.mHeight, &s.mAngle, &s.mAttachment, &s.mOffsetX,
                &s.mOffsetY, &s.mColor, &s.mLinetype, &s.mLineweight});
  } else if (version >= kBlockScalesVersion) {
    es = rvlabelplace::readSettings(
        filer, {&s.mAnchorEntity, &s.mAnchorPoint, &s.mBlock, &s.mHeight, &s.mAngle, &s.mAttachment, &s.mOffsetX,
                &s.mOffsetY, &s.mUseScale, &s.mScaleHorizontal, &s.mScaleVertical, &s.mCount, &s.mStep, &s.mColor,
                &s.mLinetype, &s.mLineweight, &s.mScaleHorizontalSD, &s.mScaleVerticalSD, &s.mCountSD});
    // The last setting is in the current version alone, so it is read apart from the 19 that the
    // versions from 2 on share.
    if (es == Acad::eOk && version == kCurrentVersionNumber)
      es = rvlabelplace::readSettings(filer, {&s.mUseScaleViewSD});
  }
  if (es == Acad::eOk && version > 0)
    es = rvlabelplace::mendCodes(
        filer, rvlabelplace::componentPlace(s),
        {{&s.mAnchorPoint, u"the anchor point", rvlabelplace::lastAnchorPoint(s.mAnchorEntity), 0u, u"0"}});
  if (es != Acad::eOk) return es;
  *this = staged;
  return filer->filerStatus();
}
