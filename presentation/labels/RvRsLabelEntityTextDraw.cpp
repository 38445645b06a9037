// The text component placed and drawn: its insertion point and direction from its anchor, the host
// multi-line text built from it (mirrored for flipped labels, turned to read from below or from the
// right), the nine points of its box, its width, and mask, border and text drawn into a world draw.
#include <cmath>
#include <memory>

#include "RvLabelPlacement.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "acedads.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbcurve.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "gegbl.h"
#include "gemat3d.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"

namespace {
constexpr double kTextTwoPi = 2.0 * M_PI;
// Anchoring is checked for loops when it is set; a loop that damaged data may still hold ends the
// placement after this many nested anchors instead of overflowing the stack.
constexpr int kMaxAnchorDepth = 64;
// The host draws and places on its one thread. A module's thread_local does not outlive the module's
// unloading well (the host's leak check at exit still walks its storage), so this is a plain static.
int gTextAnchorDepth = 0;

// Counts one level of nested anchor resolution for as long as it lives.
class TextAnchorDepth {
public:
  TextAnchorDepth() { ++gTextAnchorDepth; }
  ~TextAnchorDepth() { --gTextAnchorDepth; }
  TextAnchorDepth(const TextAnchorDepth&) = delete;
  TextAnchorDepth& operator=(const TextAnchorDepth&) = delete;
  bool tooDeep() const { return gTextAnchorDepth > kMaxAnchorDepth; }
};

bool isTextNoPoint(const AcGePoint2d& point) {
  return point.isEqualTo(RvRsLabelEntityText::kNoPoint, AcGeContext::gTol);
}

AcGeVector2d textUnitOrZero(AcGeVector2d direction) {
  if (direction.length() <= AcGeContext::gTol.equalVector()) return direction;
  return direction.normalize();
}

// The angle of the vector counter-clockwise from the X axis, in [0, 2 pi).
double textFullTurnAngle(double x, double y) {
  const double angle = std::atan2(y, x);
  return angle < 0.0 ? angle + kTextTwoPi : angle;
}

// The world vector in the working drawing's current UCS.
AcGeVector3d textWorldToUcs(const AcGeVector3d& vector) {
  AcGeMatrix3d ucs;
  acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
  AcGeVector3d result = vector;
  result.transformBy(ucs.inverse());
  return result;
}

// Host attachments mirrored left to right (1-3, 4-6, 7-9 swap) and top to bottom (1-7, 2-8, 3-9 swap).
int textMirrorLeftRight(int attachment) {
  const int column = (attachment - 1) % 3;
  if (attachment < 1 || attachment > 9 || column == 1) return attachment;
  return column == 0 ? attachment + 2 : attachment - 2;
}
int textMirrorTopBottom(int attachment) {
  if (attachment < 1 || attachment > 9) return attachment;
  if (attachment <= 3) return attachment + 6;
  if (attachment >= 7) return attachment - 6;
  return attachment;
}
}  // namespace

int RvRsLabelEntityText::convertAttachmentPointFromRvToAc(RvSt::TextAttachmentType attachment) {
  // A setting outside the nine (a damaged one) has no host attachment: 0.
  const auto value = static_cast<Adesk::UInt32>(attachment);
  return value <= static_cast<Adesk::UInt32>(RvSt::kTextBottomRight) ? static_cast<int>(value) + 1 : 0;
}

int RvRsLabelEntityText::convertAttachmentPointForReadable(int attachment) {
  if (attachment < 1 || attachment > 9) return attachment;
  return 10 - attachment;
}

// Whether a text of that direction points backwards: its angle in the current UCS lies past the layout's bias,
// counter-clockwise, by up to half a turn. A text reads from below or from the right, turned up to the bias
// beyond upright (from the X axis the angles up to the bias, and from half a turn below it): every direction
// has one way of reading, none from the left, and texts side by side at nearly one angle read alike. (A
// turn within the bias either way, as first made, kept a text pointing down, read from the left, beside one
// pointing up.)
static bool textPointsBackwards(RvRsLabelLayout& layout, const AcGeVector2d& direction) {
  const AcGeVector3d inUcs = textWorldToUcs(AcGeVector3d(direction.x, direction.y, 0.0));
  const double past = std::fmod(textFullTurnAngle(inUcs.x, inUcs.y) - layout.planReadableBias().value(), kTextTwoPi);
  const double beyond = past < 0.0 ? past + kTextTwoPi : past;
  return beyond > 0.0 && beyond <= M_PI;
}

// The label's flip is decided here, from the feature data's flag and this text's own direction, and
// never written back: every call for the same label state gives the same answer.
bool RvRsLabelEntityText::isLabelFlipped() const {
  RvRsLabelLayout* layout = ownerLayout();
  if (!layout) return false;
  const RvStFeatureData& feature = layout->featureData();
  bool flipped = feature.isFlipped() != 0;
  if (layout->planReadableText().value() && layout->planReadableFlip().value() &&
      textPointsBackwards(*layout, acadDirection())) {
    flipped = !flipped;
  }
  return flipped && !feature.isDragged();
}

AcGePoint2d RvRsLabelEntityText::acadTextPointLocation() const {
  assertReadEnabled();
  const TextAnchorDepth depth;
  RvRsLabelLayout* layout = ownerLayout();
  if (!layout || depth.tooDeep()) return kNoPoint;
  const RvStFeatureData& feature = layout->featureData();
  AcGePoint2d point(0.0, 0.0);
  AcGeVector2d direction(0.0, 0.0);
  if (mAnchorEntity.value() == CString(kRvLabelObjectAnchor)) {
    if (!feature.getLocation(mAnchorPoint.value(), point, this)) return kNoPoint;
    direction = layout->referenceDirection(mAnchorPoint.value());
  } else if (const RvRsLabelEntity* target = anchorComponent()) {
    Adesk::UInt8 code = static_cast<Adesk::UInt8>(mAnchorPoint.value() & 0xFFu);
    // A flipped shelf runs from its end to its start.
    if (target->needFlipText()) code = code == 0 ? 2 : code == 2 ? 0 : code;
    point = target->acadPointLocation(code);
    direction = target->acadDirection();
  }
  if (isTextNoPoint(point)) return kNoPoint;
  if (feature.isDragged()) point += feature.getDraggedOffset();
  direction = textUnitOrZero(direction);
  const double side = isLabelFlipped() ? -1.0 : 1.0;
  const double scale = rvlabelplace::lengthScale(ownerLayout());
  if (mOffsetX.value() != 0.0) point += direction * (scale * mOffsetX.value());
  if (mOffsetY.value() != 0.0) point += direction.perpVector() * (side * mOffsetY.value() * scale);
  return point;
}

AcGeVector2d RvRsLabelEntityText::acadDirection() const {
  assertReadEnabled();
  const TextAnchorDepth depth;
  RvRsLabelLayout* layout = ownerLayout();
  AcGeVector2d direction(0.0, 0.0);
  if (layout && !depth.tooDeep()) {
    if (mAnchorEntity.value() == CString(kRvLabelObjectAnchor)) {
      direction = layout->referenceDirection(mAnchorPoint.value());
    } else if (const RvRsLabelEntity* target = anchorComponent()) {
      direction = target->acadDirection();
    }
  }
  direction = textUnitOrZero(direction);
  direction.rotateBy(mAngle.value());
  if (layout && layout->featureData().rotation() != RvStFeatureData::kNoRotation) {
    direction.rotateBy(layout->featureData().rotation());
  }
  return direction;
}

AcDbMText* RvRsLabelEntityText::makeMText(const AcGePoint2d& location, const AcGeVector2d& direction,
                                          int attachment) const {
  const CString text = acadTextContents();
  if (text.IsEmpty()) return nullptr;
  auto mtext = std::make_unique<AcDbMText>();
  if (RvRsLabelLayout* layout = ownerLayout()) mtext->setTextStyle(layout->textStyle().value());
  mtext->setTextHeight(mHeight.value() * rvlabelplace::lengthScale(ownerLayout()));
  mtext->setLocation(AcGePoint3d(location.x, location.y, 0.0));
  mtext->setDirection(AcGeVector3d(direction.x, direction.y, 0.0));
  // An attachment outside the nine (a damaged setting) keeps the host's default.
  if (attachment >= AcDbMText::kTopLeft && attachment <= AcDbMText::kBottomRight)
    mtext->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment));
  mtext->setContents(text.GetString());
  mtext->setColor(mColor.value());
  mtext->setLineWeight(rvlabelplace::lineWeightOf(mLineweight.value()));
  return mtext.release();
}

AcDbEntity* RvRsLabelEntityText::acadEntity() const {
  assertReadEnabled();
  const AcGePoint2d location = acadTextPointLocation();
  if (isTextNoPoint(location)) return nullptr;
  int attachment = convertAttachmentPointFromRvToAc(static_cast<RvSt::TextAttachmentType>(mAttachment.value()));
  const RvRsLabelEntity* target = anchorComponent();
  if (target && target->needFlipText()) attachment = textMirrorLeftRight(attachment);
  if (isLabelFlipped()) attachment = textMirrorTopBottom(attachment);
  AcGeVector2d direction = acadDirection();
  bool mirroredNormal = false;
  RvRsLabelLayout* layout = ownerLayout();
  if (layout && layout->planReadableText().value()) {
    if (textPointsBackwards(*layout, direction)) {
      direction = -direction;
      attachment = convertAttachmentPointForReadable(attachment);
    }
    const AcGeVector3d axes = textWorldToUcs(AcGeVector3d::kXAxis) + textWorldToUcs(AcGeVector3d::kYAxis);
    const double angle = textFullTurnAngle(axes.x, axes.y);
    mirroredNormal = (angle > M_PI / 2.0 && angle < M_PI) || (angle > 1.5 * M_PI && angle < kTextTwoPi);
  }
  std::unique_ptr<AcDbMText> mtext(makeMText(location, direction, attachment));
  if (!mtext) return nullptr;
  if (mirroredNormal) {
    mtext->setNormal(AcGeVector3d(0.0, 0.0, -1.0));
    mtext->setDirection(AcGeVector3d(direction.x, direction.y, 0.0));
  }
  if (layout && layout->featureData().isGraphReversed()) convertTextForReverse(mtext.get());
  return mtext.release();
}

AcDbMText* RvRsLabelEntityText::acadEntityLocal() const {
  assertReadEnabled();
  const int attachment = convertAttachmentPointFromRvToAc(static_cast<RvSt::TextAttachmentType>(mAttachment.value()));
  std::unique_ptr<AcDbMText> mtext(makeMText(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0), attachment));
  if (!mtext) return nullptr;
  RvRsLabelLayout* layout = ownerLayout();
  if (layout && layout->featureData().isGraphReversed()) convertTextForReverse(mtext.get());
  return mtext.release();
}

double RvRsLabelEntityText::acadTextWidth() const {
  const std::unique_ptr<AcDbMText> mtext(acadEntityLocal());
  if (!mtext) return 0.0;
  AcDbExtents extents;
  if (mtext->getGeomExtents(extents) != Acad::eOk) return 0.0;
  return std::fabs(extents.maxPoint().x - extents.minPoint().x);
}

AcGePoint2d RvRsLabelEntityText::acadPointLocation(Adesk::UInt8 code) const {
  const std::unique_ptr<AcDbEntity> entity(acadEntity());
  const auto* mtext = AcDbMText::cast(entity.get());
  if (!mtext) return kNoPoint;
  if (code < kFirstBoxPoint || code > kLastBoxPoint) return AcGePoint2d(0.0, 0.0);
  AcGePoint3dArray corners;  // top left, top right, bottom left, bottom right
  mtext->getBoundingPoints(corners);
  if (corners.length() < 4) return kNoPoint;
  const AcGePoint3d topLeft = corners[0], topRight = corners[1], bottomLeft = corners[2], bottomRight = corners[3];
  const int row = (code - kFirstBoxPoint) / 3;
  const int column = (code - kFirstBoxPoint) % 3;
  AcGePoint3d start = topLeft, end = topRight;
  if (row == 1) {
    start = topLeft + (bottomLeft - topLeft) / 2.0;
    end = topRight + (bottomRight - topRight) / 2.0;
  } else if (row == 2) {
    start = bottomLeft;
    end = bottomRight;
  }
  const AcGePoint3d point = start + (end - start) * (column / 2.0);
  return AcGePoint2d(point.x, point.y);
}

void RvRsLabelEntityText::convertTextForReverse(AcDbMText* mtext) const {
  const double tolerance = AcGeContext::gTol.equalPoint();
  const int attachment = mtext->attachment();
  const double rotation = mtext->rotation();
  int converted = attachment;
  if (std::fabs(rotation) <= tolerance) {
    converted = textMirrorLeftRight(attachment);
  } else if (std::fabs(std::fabs(rotation) - M_PI / 2.0) <= tolerance) {
    converted = textMirrorTopBottom(attachment);
  }
  mtext->setAttachment(static_cast<AcDbMText::AttachmentPoint>(converted));
  if (std::fabs(mOffsetX.value()) > tolerance) {
    mtext->setLocation(mtext->location() + AcGeVector3d(-2.0 * mOffsetX.value(), 0.0, 0.0));
  }
}

void RvRsLabelEntityText::drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity* curve,
                                     bool noMaskAndBorder) const {
  assertReadEnabled();
  auto* self = const_cast<RvRsLabelEntityText*>(this);
  if (!worldDraw || !labelEntity || !self->visibility().value()) return;
  if (worldDraw->context() && worldDraw->context()->isPlotGeneration() && !self->isPlotGeneration().value()) return;
  std::unique_ptr<AcDbEntity> entity(acadEntity());
  auto* mtext = AcDbMText::cast(entity.get());
  if (!mtext) return;
  AcDbCurve* alongCurve = isCurvedText() ? AcDbCurve::cast(curve) : nullptr;
  RvRsLabelLayout* layout = ownerLayout();
  AcDbDatabase* db =
      labelEntity->database() ? labelEntity->database() : acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId layoutLayer = layout ? layout->layer().value() : AcDbObjectId::kNull;
  const bool onEntityLayer = layoutLayer.isNull() || (db && layoutLayer == acdbSymUtil()->layerZeroId(db));
  const AcDbObjectId layerId = onEntityLayer ? labelEntity->layerId() : layoutLayer;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setLayer(layerId);
  mtext->setLayer(layerId);
  AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  if (layer.openStatus() != Acad::eOk) {
    // No layer to resolve against: the text alone, as it is.
    rvstDrawMText(worldDraw, mtext);
    return;
  }
  if (layer->isOff() || layer->isFrozen()) return;
  if (!noMaskAndBorder) {
    const AcCmColor borderColor = rvstConvertLogicalToRealColor(mBorderColor.value(), layer.object(), labelEntity);
    AcDbObjectId borderLinetype =
        rvstConvertLogicalToRealLinetype(mBorderLinetype.value(), layer.object(), labelEntity);
    const AcDb::LineWeight borderWeight = rvstConvertLogicalToRealLineweight(
        rvlabelplace::lineWeightOf(mBorderLineweight.value()), layer.object(), labelEntity);
    const AcCmColor maskFill = mMaskWipeout.value()
                                   ? rvstBackgroundColor(worldDraw)
                                   : rvstConvertLogicalToRealColor(mMaskColor.value(), layer.object(), labelEntity);
    Adesk::UInt8 maskIsBackground = mMaskWipeout.value() ? 1 : 0;
    const int shape = static_cast<int>(mBorderType.value());
    if (alongCurve) {
      rvstDrawMTextBorderAlongCurve(worldDraw, mtext, alongCurve, this, shape, mBorderGap.value(),
                                    mBorderVisibility.value(), mMaskVisibility.value(), borderColor, borderLinetype,
                                    borderWeight, maskIsBackground, maskFill);
    } else {
      rvstDrawMTextBorder(worldDraw, mtext, shape, mBorderGap.value(), mBorderVisibility.value(),
                          mMaskVisibility.value(), borderColor, borderLinetype, borderWeight, maskIsBackground,
                          maskFill);
    }
  }
  const AcCmColor textColor = rvstConvertLogicalToRealColor(mColor.value(), layer.object(), labelEntity);
  traits.setTrueColor(textColor.entityColor());
  traits.setLineWeight(
      rvstConvertLogicalToRealLineweight(rvlabelplace::lineWeightOf(mLineweight.value()), layer.object(), labelEntity));
  if (alongCurve) {
    rvstDrawMTextAlongCurve(worldDraw, mtext, alongCurve, this);
  } else {
    rvstDrawMText(worldDraw, mtext);
  }
}
