// The superelevation of an alignment: its ordered curves, their rebuild from the plan, the warnings about
// curves that no longer fit or overlap, and its record.
#include "RvRsSuperElevation.h"

#include <cmath>

#include "RvAgFiling.h"
#include "RvAgSuperElevationSupport.h"
#include "RvDbAlignment.h"
#include "dbfiler.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"

namespace {

// Keeps the superelevation curves of one alignment in order of start station and rebuilds them
// from the plan. A full calculation starts from an empty list and passes the plan's curve elements
// to refresh, which drops curves that no longer fit, makes or updates one curve per element,
// calculates it, inserts it and reports overlaps, and last extends the end curves to the
// alignment's ends. Curves link back to this record, and adopt renews that link wherever curves
// are copied, added or read. They refer to plan elements by number, not by pointer.
constexpr char16_t kNameQuote = u'"';

void warnCurveRemoved(const RvRsSuperElevationCurve& curve, const char16_t* reason) {
  const CString name = curve.name();
  rvagse::raiseEvent(RvSt::kEventWarning, u"Кривая " + name + u" удалена из виража",
                     u"Расчитанная кривая с именем " + CString(kNameQuote) + name + CString(kNameQuote) +
                         u" удалена из виража, т.к. " + reason);
}

// Whether a plan curve is too large for the table: its radius beyond the table's largest grade radius.
// A table without grade rows sets no limit.
bool beyondTable(const RvRsPlanEntityCurve& element, const RvAgTableSuperElevation& table) {
  if (!table.hasGradeRows()) return false;
  // Radii are compared without sign, and the limit itself still fits: with a largest radius of
  // 2000, an element of -2000 is accepted and one of -2001 is not.
  return std::fabs(element.radius()) > std::fabs(table.maxRadius());
}


}  // namespace

RvRsSuperElevation::RvRsSuperElevation(AcDbObject* owner) : RvRsObject(owner) {}

RvRsSuperElevation::RvRsSuperElevation(const RvRsSuperElevation& other) : RvRsObject(other) {
  mAlignment = other.mAlignment;
  mNextCurveNumber = other.mNextCurveNumber;
  for (const auto& curve : other.mCurves) {
    mCurves.push_back(std::make_unique<RvRsSuperElevationCurve>(*curve));
    adopt(*mCurves.back());
  }
}

// The alignment link is not taken over, unlike in the copy constructor: this record keeps
// describing its own alignment.
RvRsSuperElevation& RvRsSuperElevation::operator=(const RvRsSuperElevation& other) {
  if (this == &other) return *this;
  AcDbObject* owner = ownerDbObject();
  RvRsObject::operator=(other);
  // The record stays with the object that embeds it.
  RvRsObject::setOwnerDbObject(owner);
  // The counter goes along with the serial numbers of the copied curves, so the next append does
  // not repeat one of them.
  mNextCurveNumber = other.mNextCurveNumber;
  clearAll();
  for (const auto& curve : other.mCurves) {
    mCurves.push_back(std::make_unique<RvRsSuperElevationCurve>(*curve));
    adopt(*mCurves.back());
  }
  return *this;
}

RvRsSuperElevation::~RvRsSuperElevation() = default;

void RvRsSuperElevation::adopt(RvRsSuperElevationCurve& curve) {
  curve.setOwnerDbObject(ownerDbObject());
  curve.setSuperElevation(this);
}

void RvRsSuperElevation::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (auto& curve : mCurves) adopt(*curve);
}

RvRsSuperElevationCurve* RvRsSuperElevation::atIndex(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mCurves.size())) return nullptr;
  return mCurves[size_t(index)].get();
}

RvRsSuperElevationCurve* RvRsSuperElevation::atNumber(int alignCurveNumber) const {
  assertReadEnabled();
  for (const auto& curve : mCurves) {
    if (curve->alignCurveNumber() == alignCurveNumber) return curve.get();
  }
  return nullptr;
}

// Takes ownership of the curve, which must not be null. Its stations must be calculated and its
// link to the record set beforehand, because its place in the list follows from stationStart.
int RvRsSuperElevation::append(RvRsSuperElevationCurve* curve) {
  assertWriteEnabled();
  std::unique_ptr<RvRsSuperElevationCurve> owned(curve);
  const double start = curve->stationStart();
  // Walks back from the end to the first curve that starts earlier. With starts 0, 100 and 200, a
  // new curve at 100 goes to index 1, before the existing one at 100.
  size_t index = mCurves.size();
  while (index > 0 && !(start > mCurves[index - 1]->stationStart())) --index;
  adopt(*curve);
  // prev and next find a curve by this number, so it has to be unique within the record.
  curve->setSerialNumber(mNextCurveNumber++);
  mCurves.insert(mCurves.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
  return 1;
}

void RvRsSuperElevation::removeAtIndex(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mCurves.size())) return;
  mCurves.erase(mCurves.begin() + index);
}

void RvRsSuperElevation::removeAtNumber(int alignCurveNumber) {
  assertWriteEnabled();
  for (size_t i = 0; i < mCurves.size(); ++i) {
    if (mCurves[i]->alignCurveNumber() != alignCurveNumber) continue;
    // Worked out before the erase, while i still refers to the old list. When an end curve goes,
    // its neighbour becomes the end curve and has to receive the alignment's start or end station.
    const bool atEnds = i == 0 || i + 1 == mCurves.size();
    mCurves.erase(mCurves.begin() + static_cast<std::ptrdiff_t>(i));
    if (atEnds) addStartAndEndStations();
    return;
  }
}

void RvRsSuperElevation::removeFirst() {
  assertWriteEnabled();
  if (!mCurves.empty()) mCurves.erase(mCurves.begin());
}

void RvRsSuperElevation::removeLast() {
  assertWriteEnabled();
  if (!mCurves.empty()) mCurves.pop_back();
}

void RvRsSuperElevation::removeAll() {
  assertWriteEnabled();
  clearAll();
}

void RvRsSuperElevation::clearAll() { mCurves.clear(); }

double RvRsSuperElevation::stationStart() const {
  assertReadEnabled();
  return mCurves.empty() ? -1.0 : mCurves.front()->stationStart();
}

double RvRsSuperElevation::stationEnd() const {
  assertReadEnabled();
  return mCurves.empty() ? -1.0 : mCurves.back()->stationEnd();
}

void RvRsSuperElevation::calculate(const RvRsSuperElevationCurve* templateCurve) {
  assertWriteEnabled();
  // templateCurve must not be one of this record's curves, as they are destroyed here before the
  // template is read.
  clearAll();
  if (RvAgTableSuperElevationManager* manager = rvagTableSuperElevationManager()) manager->reload();
  if (mAlignment == nullptr) return;
  const RvRsAlignmentPlan& plan = mAlignment->plan();
  AcArray<int> indexes;
  for (int i = 0; i < plan.count(); ++i) {
    if (plan.at(i)->type() == RvSt::kPlanEntityCurve) indexes.append(i);
  }
  refresh(indexes, 1, templateCurve);
}

// The indexes are positions in the plan, while curves are found by element number. useTemplate
// matters for curves that already exist; a new curve takes the parameters of a given template in
// either case.
void RvRsSuperElevation::refresh(const AcArray<int>& indexes, int useTemplate,
                                 const RvRsSuperElevationCurve* templateCurve) {
  assertWriteEnabled();
  clearEmpty();
  if (mAlignment == nullptr) return;
  const RvRsAlignmentPlan& plan = mAlignment->plan();
  for (int k = 0; k < indexes.length(); ++k) {
    const int index = indexes[k];
    if (index < 0 || index >= plan.count()) continue;
    RvRsPlanEntity* element = plan.at(index);
    if (element->type() != RvSt::kPlanEntityCurve) continue;
    const int number = element->number();
    RvRsSuperElevationCurve* existing = atNumber(number);
    std::unique_ptr<RvRsSuperElevationCurve> made;
    RvRsSuperElevationCurve* curve = existing;
    if (existing != nullptr) {
      if (useTemplate != 0 && templateCurve != nullptr) {
        // The template gives its content; the curve keeps its name and its identity in this record.
        const CString name = existing->name();
        const Adesk::Int32 serial = existing->serialNumber();
        *existing = *templateCurve;
        existing->setName(name);
        existing->setSerialNumber(serial);
        // The assignment brought in the template's element number and record link; both are set
        // back before the curve is used.
        existing->setAlignCurveNumber(number);
        adopt(*existing);
      }
    } else {
      made = std::make_unique<RvRsSuperElevationCurve>();
      if (templateCurve != nullptr) made->setParams(templateCurve);
      curve = made.get();
    }
    // Looked up after the template is applied, since the template can change the table name.
    // Without a table the radius is not limited.
    const RvAgTableSuperElevation* table = rvagse::designTable(curve->tableSuperElevationName());
    if (table != nullptr && beyondTable(*static_cast<RvRsPlanEntityCurve*>(element), *table)) {
      if (existing != nullptr) removeAtNumber(number);
      continue;
    }
    // createName reaches the plan through the record link and the element number, so both are set
    // first.
    adopt(*curve);
    curve->setAlignCurveNumber(number);
    if (curve->name().IsEmpty()) curve->createName();
    curve->calculate(1, 1);
    // Inserted after calculate, because append sorts by the start station, and before the overlap
    // check, which needs the neighbours.
    if (made) append(made.release());
    formatCurveErrorMessagePanorama(curve, indexes);
  }
  addStartAndEndStations();
  drawTemp();
}

// Removes in two passes: first curves whose element number is gone from the plan, which without an
// alignment is all of them, then curves that their design table rules out.
void RvRsSuperElevation::clearEmpty() {
  assertWriteEnabled();
  const RvRsAlignmentPlan* plan = mAlignment != nullptr ? &mAlignment->plan() : nullptr;
  for (size_t i = 0; i < mCurves.size();) {
    if (plan != nullptr && plan->atNumber(mCurves[i]->alignCurveNumber()) != nullptr) {
      ++i;
      continue;
    }
    warnCurveRemoved(*mCurves[i], u"ее более не существует в трассе");
    mCurves.erase(mCurves.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (size_t i = 0; i < mCurves.size();) {
    const RvRsPlanEntity* element = plan != nullptr ? plan->atNumber(mCurves[i]->alignCurveNumber()) : nullptr;
    const RvAgTableSuperElevation* table = rvagse::designTable(mCurves[i]->tableSuperElevationName());
    bool remove = element == nullptr;
    if (element != nullptr && table != nullptr) {
      remove = element->type() == RvSt::kPlanEntityTangent ||
               (element->type() == RvSt::kPlanEntityCurve &&
                beyondTable(*static_cast<const RvRsPlanEntityCurve*>(element), *table));
    }
    if (!remove) {
      ++i;
      continue;
    }
    warnCurveRemoved(*mCurves[i], u"ее радиус превышает максимально допустимый для создания виража");
    mCurves.erase(mCurves.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void RvRsSuperElevation::addStartAndEndStations() {
  if (mCurves.empty() || mAlignment == nullptr) return;
  const double t = rvagse::pointTolerance();
  RvRsSuperElevationCurve& first = *mCurves.front();
  RvRsSuperElevationCriticalStation start = first.createDefaultCriticalStation();
  // The type is set before the station, because setStation picks the base of the stored offset by
  // type.
  start.setStationType(RvRsSuperElevationCriticalStation::kAlignmentStart);
  start.RvRsObject::setOwnerDbObject(ownerDbObject());
  start.setStation(0.0);
  // A curve that already begins at station 0, within the tolerance, needs no extra station.
  // Otherwise append puts this one in front and replaces an earlier one of its type.
  if (first.stationStart() > 0.0 + t) first.append(start);
  RvRsSuperElevationCurve& last = *mCurves.back();
  const double planEnd = mAlignment->plan().endStation();
  RvRsSuperElevationCriticalStation end = last.createDefaultCriticalStation();
  end.setStationType(RvRsSuperElevationCriticalStation::kAlignmentEnd);
  end.RvRsObject::setOwnerDbObject(ownerDbObject());
  end.setStation(planEnd);
  if (last.stationEnd() < planEnd - t) last.append(end);
}

void RvRsSuperElevation::formatCurveErrorMessagePanorama(RvRsSuperElevationCurve* curve, const AcArray<int>& indexes) {
  const RvRsPlanEntity* element = curve->planElement();
  if (element == nullptr) return;
  const AcGePoint2d a = element->startPoint(0);
  const AcGePoint2d b = element->endPoint(0);
  const AcGePoint2d mid((a.x + b.x) / 2, (a.y + b.y) / 2);
  auto overlap = [&](const RvRsSuperElevationCurve& other) {
    const CString text = u"Наложение виражей " + other.name() + u" и " + curve->name();
    rvagse::raiseEvent(RvSt::kEventWarning, text, &mid);
  };
  const RvRsSuperElevationCurve* before = curve->prev();
  // An empty curve reports 0.0 for both stations, which would look like a real place, so the
  // counts are checked first.
  if (before != nullptr && before->count() > 0 && curve->count() > 0 && before->stationEnd() > curve->stationStart())
    overlap(*before);
  const RvRsSuperElevationCurve* after = curve->next();
  if (after == nullptr || after->count() == 0 || curve->count() == 0) return;
  const RvRsPlanEntity* afterElement = after->planElement();
  const RvRsAlignmentPlan& plan = mAlignment->plan();
  for (int k = 0; afterElement != nullptr && k < indexes.length(); ++k) {
    // A next curve that is itself in the list is skipped: on its own turn it is compared with this
    // one as its previous curve, and the pair would be reported twice.
    if (indexes[k] >= 0 && indexes[k] < plan.count() && plan.at(indexes[k]) == afterElement) return;
  }
  // Curves that merely touch do not overlap: an end at 500 against a start at 500 passes, an end
  // at 520 raises the warning.
  if (curve->stationEnd() > after->stationStart()) overlap(*after);
}

Acad::ErrorStatus RvRsSuperElevation::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kVersion);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mNextCurveNumber));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mCurves.size()));
  for (const auto& curve : mCurves) curve->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSuperElevation::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kVersion) return Acad::eMakeMeProxy;
  // A version-0 record holds nothing more: the record is left without curves.
  if (version == 0) {
    clearAll();
    return filer->filerStatus();
  }
  Adesk::UInt32 next = 0;
  Adesk::UInt32 count = 0;
  rvagfile::Reader reader(filer);
  if (!reader.read(next).read(count).ok()) return rvagfile::failure(filer);
  // The curves are read aside and taken only when the record was read whole.
  std::vector<std::unique_ptr<RvRsSuperElevationCurve>> read;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    auto curve = std::make_unique<RvRsSuperElevationCurve>(ownerDbObject());
    curve->setSuperElevation(this);
    const Acad::ErrorStatus es = curve->dwgInFields(filer);
    if (es != Acad::eOk) return es;
    read.push_back(std::move(curve));
  }
  // Up to here a failed read has left the present curves and counter unchanged. The curves keep
  // the order of the record and are not sorted again.
  mCurves = std::move(read);
  mNextCurveNumber = static_cast<Adesk::Int32>(next);
  for (auto& curve : mCurves) adopt(*curve);
  return filer->filerStatus();
}
