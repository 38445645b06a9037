/*
 * Holds the state of a single label and the settings of a generator that places labels along a
 * range, and files both. A label's offset has two meanings, chosen by the pinned flag: a shift
 * from the computed place, or the place itself. position and isDragged both work from that offset,
 * and drawLabel leaves a dragged label undrawn. The generator keeps its settings in one Fields
 * value, so copying and reading can replace them in a single assignment.
 */
#include "RvRsLabel.h"

#include <string>

#include "RvDbLabelStyle.h"
#include "RvFilingChecks.h"
#include "rvdbaudit.h"
#include "rvtext.h"

RvRsLabel::RvRsLabel(AcDbObject* owner) : RvRsObject(owner) {}

RvRsLabel::RvRsLabel(const RvRsLabel& other) : RvRsObject(nullptr) { *this = other; }

RvRsLabel::~RvRsLabel() = default;

RvRsLabel& RvRsLabel::operator=(const RvRsLabel& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mStyleId = other.mStyleId;
  mVisibility = other.mVisibility;
  mIsFlip = other.mIsFlip;
  mIsPinned = other.mIsPinned;
  mOffset = other.mOffset;
  return *this;
}

AcDbObjectId RvRsLabel::styleId() const {
  assertReadEnabled();
  return mStyleId;
}
void RvRsLabel::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mStyleId = id;
}
bool RvRsLabel::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsLabel::setVisibility(bool visible) {
  assertWriteEnabled(true, true);
  mVisibility = visible;
}
bool RvRsLabel::isFlip() const {
  assertReadEnabled();
  return mIsFlip;
}
void RvRsLabel::setIsFlip(bool flip) {
  assertWriteEnabled(true, true);
  mIsFlip = flip;
}
bool RvRsLabel::isPinned() const {
  assertReadEnabled();
  return mIsPinned;
}
void RvRsLabel::setIsPinned(bool pinned) {
  assertWriteEnabled(true, true);
  mIsPinned = pinned;
}
AcGeVector2d RvRsLabel::offset() const {
  assertReadEnabled();
  return mOffset;
}
void RvRsLabel::setOffset(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mOffset = offset;
}

// Pinned, the offset is the place and computed is ignored; otherwise it is added to computed. With
// computed (10, 5) and offset (2, -1), a pinned label stands at (2, -1, 0) and a free one at (12,
// 4, 0). The height is always 0.
AcGePoint3d RvRsLabel::position(const AcGePoint2d& computed) const {
  assertReadEnabled();
  if (mIsPinned) return AcGePoint3d(mOffset.x, mOffset.y, 0.0);
  const AcGePoint2d at = mOffset.isZeroLength() ? computed : computed + mOffset;
  return AcGePoint3d(at.x, at.y, 0.0);
}

// Judged by the offset alone, so a pinned label with a non-zero offset counts as dragged too.
// There is no separate flag to keep in step when the offset is set back to zero.
bool RvRsLabel::isDragged() const {
  assertReadEnabled();
  return !mOffset.isZeroLength();
}

// Draws the style's layout for a label in its computed place. A null style or a dragged label
// draws nothing. The visibility flag is not looked at here.
void RvRsLabel::drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const {
  if (style == nullptr || isDragged()) return;
  style->layout().drawLayout(worldDraw, labelled);
}

// The order must stay that of dwgInFields, and the offset is filed in the same form whether or not
// the label is pinned.
Acad::ErrorStatus RvRsLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeHardPointerId(mStyleId);
  filer->writeBool(mVisibility);
  filer->writeBool(mIsFlip);
  filer->writeBool(mIsPinned);
  filer->writeVector2d(mOffset);
  return filer->filerStatus();
}

// Nothing is stored until the whole record has been read and both offset components have passed
// checkMeasure. On a failure, a version 0 record or one that is too new, the label keeps its
// present state.
Acad::ErrorStatus RvRsLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // The id is read as a label style's, so that a pointer to another kind of object can be told
  // apart while reading.
  AcDbHardPointerId style;
  bool visibility = true, flip = false, pinned = false;
  AcGeVector2d offset;
  // The offset of a pinned label is its place: a measure of the drawing either way.
  if (filer->readHardPointerIdOfKind(&style, RvDbLabelStyle::desc()) != Acad::eOk ||
      filer->readBool(&visibility) != Acad::eOk || filer->readBool(&flip) != Acad::eOk ||
      filer->readBool(&pinned) != Acad::eOk || filer->readVector2d(&offset) != Acad::eOk ||
      filer->checkMeasure(offset.x) != Acad::eOk || filer->checkMeasure(offset.y) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  mStyleId = style;
  mVisibility = visibility;
  mIsFlip = flip;
  mIsPinned = pinned;
  mOffset = offset;
  return filer->filerStatus();
}

RvRsLabelGenerator::RvRsLabelGenerator(AcDbObject* owner) : RvRsObject(owner) {}

// Only reports the kind and does not change it. A kind of 7 gives the text "a label generator's
// kind 7, which is none; kept, it makes no labels".
void RvRsLabelGenerator::noteKindBeyondRange(AcDbDwgFiler* filer, int kind) {
  rvdbMendValue(filer, u"a label generator's kind " + rv::fromUtf8(std::to_string(kind)) +
                           u", which is none; kept, it makes no labels");
}

// Copies the settings only; the new generator starts without an owner.
RvRsLabelGenerator::RvRsLabelGenerator(const RvRsLabelGenerator& other) : RvRsObject(nullptr), mFields(other.mFields) {}

RvRsLabelGenerator::~RvRsLabelGenerator() = default;

// The RvRsObject part is left alone, so the target keeps its own owner. This differs from
// RvRsLabel, whose assignment includes the base.
RvRsLabelGenerator& RvRsLabelGenerator::operator=(const RvRsLabelGenerator& other) {
  mFields = other.mFields;
  return *this;
}

CString RvRsLabelGenerator::name() const {
  assertReadEnabled();
  return mFields.name;
}
void RvRsLabelGenerator::setName(const CString& name) {
  assertWriteEnabled(true, true);
  mFields.name = name;
}
bool RvRsLabelGenerator::visibility() const {
  assertReadEnabled();
  return mFields.visibility;
}
void RvRsLabelGenerator::setVisibility(bool visible) {
  assertWriteEnabled(true, true);
  mFields.visibility = visible;
}
AcDbObjectId RvRsLabelGenerator::styleId() const {
  assertReadEnabled();
  return mFields.styleId;
}
void RvRsLabelGenerator::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mFields.styleId = id;
}
bool RvRsLabelGenerator::useStart() const {
  assertReadEnabled();
  return mFields.useStart;
}
void RvRsLabelGenerator::setUseStart(bool use) {
  assertWriteEnabled(true, true);
  mFields.useStart = use;
}
bool RvRsLabelGenerator::useEnd() const {
  assertReadEnabled();
  return mFields.useEnd;
}
void RvRsLabelGenerator::setUseEnd(bool use) {
  assertWriteEnabled(true, true);
  mFields.useEnd = use;
}
double RvRsLabelGenerator::start() const {
  assertReadEnabled();
  return mFields.start;
}
void RvRsLabelGenerator::setStart(double value) {
  assertWriteEnabled(true, true);
  mFields.start = value;
}
double RvRsLabelGenerator::end() const {
  assertReadEnabled();
  return mFields.end;
}
void RvRsLabelGenerator::setEnd(double value) {
  assertWriteEnabled(true, true);
  mFields.end = value;
}
double RvRsLabelGenerator::step() const {
  assertReadEnabled();
  return mFields.step;
}
void RvRsLabelGenerator::setStep(double value) {
  assertWriteEnabled(true, true);
  mFields.step = value;
}

// Each limit applies only while its flag is false, and the limits themselves are inside the range.
// With start 10, end 50 and both flags false, 10 and 50 pass while 5 and 60 fail. With useStart
// true, 5 passes as well, because start is no longer compared.
bool RvRsLabelGenerator::isValueValid(double value) const {
  assertReadEnabled();
  if (!mFields.useStart && value < mFields.start) return false;
  if (!mFields.useEnd && value > mFields.end) return false;
  return true;
}

// Visibility sits second in the record, between the name and the style, which is why the reader
// has to test the version in the middle of its sequence.
Acad::ErrorStatus RvRsLabelGenerator::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeString(mFields.name);
  filer->writeBool(mFields.visibility);
  filer->writeHardPointerId(mFields.styleId);
  filer->writeBool(mFields.useStart);
  filer->writeBool(mFields.useEnd);
  filer->writeDouble(mFields.start);
  filer->writeDouble(mFields.end);
  filer->writeDouble(mFields.step);
  return filer->filerStatus();
}

// Once a step fails, ok stays false and the && chain reads nothing further. The generator then
// keeps its old settings as a whole.
Acad::ErrorStatus RvRsLabelGenerator::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // Starting from the present settings gives a field that the record lacks a value. Reading a
  // version 1 record therefore leaves visibility as it was.
  Fields read = mFields;
  AcDbHardPointerId style;
  bool ok = rvfile::readString(filer, read.name);
  if (ok && version >= 2) ok = filer->readBool(&read.visibility) == Acad::eOk;
  // The range's ends are positions and the step a distance between labels: a step of 0 would place
  // labels without end.
  ok = ok && filer->readHardPointerIdOfKind(&style, RvDbLabelStyle::desc()) == Acad::eOk &&
       filer->readBool(&read.useStart) == Acad::eOk && filer->readBool(&read.useEnd) == Acad::eOk &&
       filer->readMeasure(&read.start) == Acad::eOk && filer->readMeasure(&read.end) == Acad::eOk &&
       filer->readMeasure(&read.step) == Acad::eOk && filer->checkValue(read.step > 0.0) == Acad::eOk;
  if (!ok) return rvfile::readFailure(filer);
  read.styleId = style;
  // One assignment takes over every setting, so a range is never left with a new start and an old
  // end.
  mFields = read;
  return filer->filerStatus();
}
