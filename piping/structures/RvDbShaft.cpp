/*
 * Keeps a well's sizes, tray elevation and ring texts, derives its top and bottom from the
 * network's segments, and files them all. The real sizes and the drawn ones are separate fields:
 * the grip and the inscription shift follow the drawn ones. The tray counts only while its flag is
 * set, and the copy, elevation and filing code all keep to that flag. The record is the
 * connector's part, then a version, then the well's fields in a fixed order.
 */
#include "RvDbShaft.h"

#include <algorithm>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvKernelTypes.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "dbfiler.h"
#include "rvobServices.h"

namespace {
// Networks filed from this version on hold a version in each structure record.
constexpr int kShaftNetVersionWithVersion = 6;
}  // namespace

RvDbShaft::RvDbShaft(RvDbNet* owner) : RvDbConnector(owner) { clearSegmentValues(); }

RvDbShaft::~RvDbShaft() = default;

int RvDbShaft::copyFrom(RvDbVertex* other) {
  const int result = RvDbConnector::copyFrom(other);
  // The well's own fields are taken only after the base copy reports nonzero and the source is a
  // well too; otherwise they stay as they were.
  if (result == 0 || !other->isKindOf(kShaft)) return result;
  const auto* source = dynamic_cast<const RvDbShaft*>(other);
  if (source == nullptr) return result;
  // The tray follows the source's computed bottom.
  mZLotka = source->zBottom();
  mZLotkaDefined = source->mZLotkaDefined;
  mAxis = source->mAxis;
  mMaterialRing = source->mMaterialRing;
  mTypeRing = source->mTypeRing;
  mShaftDiameter = source->mShaftDiameter;
  mDrawShaftDiameter = source->mDrawShaftDiameter;
  mChamberLength = source->mChamberLength;
  mChamberWidth = source->mChamberWidth;
  mDrawChamberLength = source->mDrawChamberLength;
  mDrawChamberWidth = source->mDrawChamberWidth;
  return result;
}

// Takes over the look only: axis and drawn sizes. Tray, ring texts and real sizes stay. The fields
// are assigned directly, not through the setters, so the inscription is not shifted here.
int RvDbShaft::copyDrawingParam(RvDbVertex* other) {
  const int result = RvDbConnector::copyDrawingParam(other);
  const auto* source = other != nullptr && other->isKindOf(kShaft) ? dynamic_cast<const RvDbShaft*>(other) : nullptr;
  if (source == nullptr) return result;
  mAxis = source->mAxis;
  mDrawShaftDiameter = source->mDrawShaftDiameter;
  mDrawChamberLength = source->mDrawChamberLength;
  mDrawChamberWidth = source->mDrawChamberWidth;
  return result;
}

// ---- sizes ----

void RvDbShaft::setShaftDiameter(double diameter) {
  if (diameter >= 0.0) mShaftDiameter = diameter;
}

void RvDbShaft::getChamberSize(double& length, double& width) const {
  length = mChamberLength;
  width = mChamberWidth;
}

void RvDbShaft::setChamberSize(double length, double width) {
  // Both sides must be positive or neither is stored. The negated comparisons also turn away NaN,
  // which a plain "<= 0.0" test would let through.
  if (!(length > 0.0) || !(width > 0.0)) return;
  mChamberLength = length;
  mChamberWidth = width;
}

void RvDbShaft::getDrawChamberSize(double& length, double& width) const {
  length = mDrawChamberLength;
  width = mDrawChamberWidth;
}

void RvDbShaft::moveInscriptionOutward(double growth) { rvntshaft::moveInscriptionOutward(*this, growth); }

void RvDbShaft::setDrawShaftDiameter(double diameter) {
  if (!(diameter >= 0.0)) return;
  // The shift needs the old diameter, so it comes before the assignment. Going from 2.0 to 3.0
  // gives a growth of 0.5, the change of the radius; shrinking gives a negative one.
  moveInscriptionOutward((diameter - mDrawShaftDiameter) / 2.0);
  mDrawShaftDiameter = diameter;
}

void RvDbShaft::setDrawChamberSize(double length, double width) {
  if (!(length >= 0.0) || !(width >= 0.0)) return;
  // Only the longer side counts: from 2 x 1 to 3 x 1 the growth is 0.5, from 2 x 1 to 2 x 1.8 it
  // is 0.
  moveInscriptionOutward((std::max(length, width) - std::max(mDrawChamberLength, mDrawChamberWidth)) / 2.0);
  mDrawChamberLength = length;
  mDrawChamberWidth = width;
}

void RvDbShaft::setZLotka(double z) {
  mZLotka = z;
  mZLotkaDefined = true;
}

// Zero takes the tray out of zBottom but leaves its number in mZLotka; nonzero makes that number
// count again.
void RvDbShaft::undefineZLotka(int defined) { mZLotkaDefined = defined != 0; }

// ---- elevations ----

double RvDbShaft::zTop() const {
  const RvDbNet* net = ownerNet();
  int index = -1;
  if (net == nullptr || !net->getVertexIndex(id(), index)) return zRedTop();
  // Segment i starts at vertex i, so the pipe entering this well is index - 1, and the first
  // vertex has none.
  const RvDbSegmentInfo* entering = index > 0 ? net->segmentInfo(index - 1) : nullptr;
  const RvDbSegmentInfo* leaving = net->segmentInfo(index);
  double top = zRedTop();
  if (entering != nullptr) top = std::max(top, entering->zInEndOfSegment());
  if (leaving != nullptr) top = std::max(top, leaving->zInStartOfSegment());
  // A lone well has no pipe: 1.0 stands for it.
  if (entering == nullptr && leaving == nullptr) top = std::max(top, 1.0);
  // The highest candidate wins: a red top of 0.4 with pipe ends at 1.2 and 0.9 gives 1.2.
  return top;
}

double RvDbShaft::zBottom() const {
  const double pipes = RvDbVertex::zBottom(1);
  // The tray can only lower the bottom: with pipes at -2.0, a tray at -2.5 gives -2.5, and one at
  // -1.5 leaves -2.0.
  return mZLotkaDefined ? std::min(pipes, mZLotka) : pipes;
}

// ---- grips ----

int RvDbShaft::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                             AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  if (isVirtualMode()) return 1;
  // The size grip on the drawn outline: along the node scheme's main way when the scheme is shown,
  // else towards -X.
  AcGeVector2d toward(-1.0, 0.0);
  const RvDbNodeScheme* scheme = nodeScheme();
  const RvDbNet* net = ownerNet();
  // A zero-length main way has no direction to normalise, so the default -X is kept for it.
  if (scheme->isDefined() && net != nullptr && net->isViewNodeScheme() && !scheme->vectorMainWay().isZeroLength())
    toward = scheme->vectorMainWay().normal();
  const AcGePoint2d center = coordinate2d() + toward * (rvobGetOutputScale(nullptr) * mDrawShaftDiameter / 2.0);
  points.append(AcGePoint3d(center.x, center.y, zTop()));
  if (gripTypes != nullptr) gripTypes->append(RvOb::kGripSize);
  if (directions != nullptr) directions->append(AcGeVector2d::kXAxis);
  // The owner is the well itself (kind 2), by its vertex id.
  if (ownerKinds != nullptr) ownerKinds->append(kShaft);
  if (ownerIds != nullptr) ownerIds->append(id());
  // The size grip must stay ahead of the inherited ones: moveGripPoint takes index 0 as the size
  // grip and index 1 as the vertex's.
  RvDbConnector::getGripPoints(points, gripTypes, directions, ownerKinds, ownerIds);
  return 1;
}

// ---- filing ----

Acad::ErrorStatus RvDbShaft::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbConnector::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kShaftVersion);
  filer->writeBoolean(mZLotkaDefined);
  // The elevation is in the record only when the flag before it is true, so the reader must take
  // the flag first.
  if (mZLotkaDefined) filer->writeDouble(mZLotka);
  filer->writeVector2d(mAxis);
  filer->writeDouble(mDrawShaftDiameter);
  filer->writeDouble(mDrawChamberLength);
  filer->writeDouble(mDrawChamberWidth);
  filer->writeString(mMaterialRing);
  filer->writeString(mTypeRing);
  filer->writeDouble(mShaftDiameter);
  filer->writeDouble(mChamberLength);
  filer->writeDouble(mChamberWidth);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbShaft::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbConnector::dwgInFields(filer); es != Acad::eOk) return es;
  const RvDbNet* net = ownerNet();
  mShaftVersion = 0;
  // A network of version 5 has no version here and leaves 0; from 6 on it is read. Without an
  // owner the record is taken to hold one.
  if ((net == nullptr || net->versionRvDbNet() >= kShaftNetVersionWithVersion) &&
      filer->readInt16(&mShaftVersion) != Acad::eOk) {
    return rvntfile::failure(filer);
  }
  // A newer layout (no writer writes a negative version) cannot be stepped over: the network record
  // around it could not be read on.
  if (static_cast<Adesk::UInt16>(mShaftVersion) > kShaftVersion) return rvntfile::kNewerVersion;
  // From here the reads mirror dwgOutFields one for one, the same for each accepted version; a
  // field added on one side only would shift all that follow.
  rvntfile::readFlag(filer, mZLotkaDefined);
  if (mZLotkaDefined) filer->readMeasure(&mZLotka);
  if (filer->readVector2d(&mAxis) == Acad::eOk) filer->checkValue(rvntfile::isFiniteValue(mAxis));
  filer->readMeasure(&mDrawShaftDiameter);
  filer->readMeasure(&mDrawChamberLength);
  filer->readMeasure(&mDrawChamberWidth);
  rvntfile::readText(filer, mMaterialRing);
  rvntfile::readText(filer, mTypeRing);
  filer->readMeasure(&mShaftDiameter);
  filer->readMeasure(&mChamberLength);
  filer->readMeasure(&mChamberWidth);
  return filer->filerStatus();
}
