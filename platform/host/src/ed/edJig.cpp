// The jig's drag loop over the editor's input.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <optional>

#include "acdocman.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbjig.h"
#include "dbsymtb.h"
#include "edInternal.h"
#include "rvtext.h"

// The input a sample is taken from: a cursor position, or the typed text that ends the drag.
struct AcEdJig::Input {
  bool typed = false;
  AcGePoint3d cursor;  // UCS
  std::u16string text;
  mutable bool refused = false;  // the typed text gave no value of the kind acquired
};

namespace {
std::optional<AcGePoint3d>& lastAcquired() {
  static std::optional<AcGePoint3d> point;  // of the running drag; drags do not nest
  return point;
}

AcGePoint3d lastPointWcs() {
  resbuf rb{};
  acedGetVar(u"LASTPOINT", &rb);
  AcGePoint3d p(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return rved::ucsToWcs(p);
}
}  // namespace

AcEdJig::AcEdJig() = default;
AcEdJig::~AcEdJig() = default;

AcEdJig::DragStatus AcEdJig::sampler() { return kNormal; }
Adesk::Boolean AcEdJig::update() { return Adesk::kFalse; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }

void AcEdJig::setDispPrompt(const ACHAR* prompt, ...) {
  if (prompt == nullptr) {
    mPrompt.clear();
    return;
  }
  va_list args;
  va_start(args, prompt);
  mPrompt = rv::formatV(prompt, args);
  va_end(args);
}

AcEdJig::DragStatus AcEdJig::acquire(AcGePoint3d* point, double* distance, double* angle,
                                     const AcGePoint3d* basePoint) {
  if (mInput == nullptr) return kCancel;
  const AcGePoint3d base = basePoint != nullptr ? *basePoint : lastPointWcs();
  AcGePoint3d p;
  double value = 0;
  if (mInput->typed) {
    AcGePoint3d ucs;
    const bool isPoint = rved::parsePoint(mInput->text, ucs);
    if (isPoint) p = rved::ucsToWcs(ucs);
    if (point != nullptr && !isPoint) mInput->refused = true;
    if (distance != nullptr) {
      if (isPoint) value = base.distanceTo(p);
      else if (!rved::parseNumber(mInput->text, value)) mInput->refused = true;
      if ((mControls & kNoZeroResponseAccepted) && value == 0) mInput->refused = true;
      if ((mControls & kNoNegativeResponseAccepted) && value < 0) mInput->refused = true;
      // A distance the drawing cannot tell from nothing (a radius of 1e-300).
      if (value != 0 && std::fabs(value) < rved::kSmallestDistance) mInput->refused = true;
    }
    if (angle != nullptr) {
      if (isPoint) value = rved::planAngleOf(base, p);
      else if (!rved::parseAngle(mInput->text, value)) mInput->refused = true;
    }
    if (mInput->refused) return kOther;
  } else {
    p = rved::ucsToWcs(mInput->cursor);
    if (distance != nullptr) value = base.distanceTo(p);
    if (angle != nullptr) value = rved::planAngleOf(base, p);
  }
  if (point != nullptr) *point = p;
  if (distance != nullptr) *distance = value;
  if (angle != nullptr) *angle = value;
  // The cursor standing where it stood at the last sample changes nothing.
  const bool unchanged = lastAcquired() && lastAcquired()->isEqualTo(p);
  lastAcquired() = p;
  return unchanged && !mInput->typed ? kNoChange : kNormal;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) { return acquire(&point, nullptr, nullptr, nullptr); }
AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
  return acquire(&point, nullptr, nullptr, &basePoint);
}
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) { return acquire(nullptr, &distance, nullptr, nullptr); }
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  return acquire(nullptr, &distance, nullptr, &basePoint);
}
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) { return acquire(nullptr, nullptr, &angle, nullptr); }
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  return acquire(nullptr, nullptr, &angle, &basePoint);
}

AcEdJig::DragStatus AcEdJig::acquireString(ACHAR (&text)[2049]) {
  if (mInput == nullptr || !mInput->typed) return kNoChange;
  const size_t n = std::min<size_t>(mInput->text.size(), 2048);
  mInput->text.copy(text, n);
  text[n] = 0;
  return kNormal;
}

AcEdJig::DragStatus AcEdJig::drag() {
  mSamples = 0;
  mUpdates = 0;
  lastAcquired().reset();
  rved::showPrompt(mPrompt);
  RvEdInputItem item;
  while (rved::nextItem(item)) {
    if (item.kind == RvEdInputItem::kCancel) break;
    if (item.kind == RvEdInputItem::kSelection) continue;
    Input input;
    if (item.kind == RvEdInputItem::kCursor) {
      rved::cursorMoved(item.point);
      input.cursor = item.point;
      mInput = &input;
      const DragStatus status = sampler();
      mInput = nullptr;
      ++mSamples;
      if (status == kNormal) {
        update();
        ++mUpdates;
      }
      continue;
    }
    rved::echo(item.text);
    if (item.text.empty()) {
      if (mControls & kNullResponseAccepted) return kNull;
      rved::message(u"\nТребуется значение.");
      rved::askAgain(mPrompt);
      continue;
    }
    const int keyword = rved::parseKeywords(mKeywords).match(item.text);
    if (keyword >= 0) {
      rved::setLastInput(rved::parseKeywords(mKeywords).global(keyword));
      return DragStatus(keyword + 1);
    }
    input.typed = true;
    input.text = item.text;
    mInput = &input;
    const DragStatus status = sampler();
    mInput = nullptr;
    ++mSamples;
    if (input.refused) {
      if (mControls & kAcceptOtherInputString) {
        rved::setLastInput(item.text);
        return kOther;
      }
      rved::refusal(item.text, u"\nНеверный ввод.");
      rved::askAgain(mPrompt);
      continue;
    }
    if (status != kNormal && status != kNoChange) return status;
    update();
    ++mUpdates;
    AcGePoint3d ucs;
    if (!(mControls & kDontUpdateLastPoint) && rved::parsePoint(item.text, ucs)) rved::setLastPoint(ucs);
    return kNormal;
  }
  rved::cancelPrompt();
  return kCancel;
}

AcDbObjectId AcEdJig::append() {
  AcDbEntity* ent = entity();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (ent == nullptr || db == nullptr) return AcDbObjectId();
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  if (space->appendAcDbEntity(id, ent) == Acad::eOk) ent->close();
  space->close();
  return id;
}
