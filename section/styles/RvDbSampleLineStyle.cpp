// The sample-line style: its four components, switches, copies and record.
#include "RvDbSampleLineStyle.h"

#include <memory>
#include <utility>

#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "rvutColors.h"
#include "rxboiler.h"

namespace {
struct ScLineStyleRow {
  const ACHAR* name;
  bool visible;
};
constexpr ScLineStyleRow kScLineStyleRows[RvDbSampleLineStyle::kComponentCount] = {
    {u"Линии", true},
    {u"Вершины", false},
    {u"Точка вставки", false},
    {u"Исходные точки", false},
};

// Appends the table's components from the list's length on; in the 3D list they are invisible copies.
void scCompleteLineStyle(std::vector<std::unique_ptr<RvRsDisplayStyle>>& list, AcDbObject* owner, bool is3d) {
  for (size_t i = list.size(); i < RvDbSampleLineStyle::kComponentCount; ++i) {
    const ScLineStyleRow& row = kScLineStyleRows[i];
    auto component = std::make_unique<RvRsDisplayStyle>(row.name, owner, row.visible && !is3d, false);
    component->setColor(rvedStringToColor(u"BYLAYER"));
    list.push_back(std::move(component));
  }
}
}  // namespace

RVST_DEFINE_MEMBERS(RvDbSampleLineStyle, rvscClass(u"RvDbObjectStyle", u"RVDBSAMPLELINESTYLE", u"RvSection",
                                                   u"Стиль линии сечения", RvSc::kSeparatorLong))

RvDbSampleLineStyle::RvDbSampleLineStyle() {
  scCompleteLineStyle(mDisplayStyles2d, this, false);
  scCompleteLineStyle(mDisplayStyles3d, this, true);
}

RvDbSampleLineStyle::RvDbSampleLineStyle(const RvDbSampleLineStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbSampleLineStyle::~RvDbSampleLineStyle() = default;

RvDbSampleLineStyle& RvDbSampleLineStyle::operator=(const RvDbSampleLineStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mSwitches = other.mSwitches;
  return *this;
}

AcRxObject* RvDbSampleLineStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSampleLineStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbSampleLineStyle::displayLine(AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  return isView2D(worldDraw) ? displayStyle2dAt(kLine) : displayStyle3dAt(kLine);
}

RvRsDisplayStyle* RvDbSampleLineStyle::displayVertex(AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  return isView2D(worldDraw) ? displayStyle2dAt(kVertex) : displayStyle3dAt(kVertex);
}

RvRsDisplayStyle* RvDbSampleLineStyle::displayPosition(AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  return isView2D(worldDraw) ? displayStyle2dAt(kPosition) : displayStyle3dAt(kPosition);
}

RvRsDisplayStyle* RvDbSampleLineStyle::displayPoint(AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  return isView2D(worldDraw) ? displayStyle2dAt(kPoint) : displayStyle3dAt(kPoint);
}

bool RvDbSampleLineStyle::gripInsertion() const {
  assertReadEnabled();
  return mSwitches.gripInsertion;
}

void RvDbSampleLineStyle::setGripInsertion(bool on) {
  assertWriteEnabled();
  mSwitches.gripInsertion = on;
}

bool RvDbSampleLineStyle::gripEndPoint() const {
  assertReadEnabled();
  return mSwitches.gripEndPoint;
}

void RvDbSampleLineStyle::setGripEndPoint(bool on) {
  assertWriteEnabled();
  mSwitches.gripEndPoint = on;
}

bool RvDbSampleLineStyle::gripExtension() const {
  assertReadEnabled();
  return mSwitches.gripExtension;
}

void RvDbSampleLineStyle::setGripExtension(bool on) {
  assertWriteEnabled();
  mSwitches.gripExtension = on;
}

bool RvDbSampleLineStyle::showDimExtension() const {
  assertReadEnabled();
  return mSwitches.showDimExtension;
}

void RvDbSampleLineStyle::setShowDimExtension(bool on) {
  assertWriteEnabled();
  mSwitches.showDimExtension = on;
}

Acad::ErrorStatus RvDbSampleLineStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeBool(mSwitches.gripInsertion);
  filer->writeBool(mSwitches.gripEndPoint);
  filer->writeBool(mSwitches.gripExtension);
  filer->writeBool(mSwitches.showDimExtension);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSampleLineStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return refuse(es);
  Switches read;
  in.read(read.gripInsertion).read(read.gripEndPoint).read(read.gripExtension).read(read.showDimExtension);
  if (!in.ok()) return refuse(in.status());
  // Lists filed short by damage are completed: the accessors address all four components.
  scCompleteLineStyle(mDisplayStyles2d, this, false);
  scCompleteLineStyle(mDisplayStyles3d, this, true);
  mSwitches = read;
  return filer->filerStatus();
}
