#include "RvDbGeologySection.h"

#include "RvGoRegistration.h"

ACRX_DEFINE_MEMBERS(RvDbGeologySection)

void RvDbGeologySection::rxInit() { rxInit(nullptr); }

void RvDbGeologySection::rxInit(AppNameChangeFuncPtr appNameChange) {
  static const CString text = rvgoRegistrationText(u"Разрез", true);
  rvgoInitClass(
      &gpDesc, u"RvDbGeologySection", u"RvDbStyleEntity", +[]() -> AcRxObject* { return new RvDbGeologySection; },
      u"RVDBGEOLOGYSECTION", text, appNameChange);
}

namespace {
template <class Record>
Record* rvgoRecordAt(const std::vector<std::unique_ptr<Record>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

template <class Record>
Record* rvgoRecordOfNumber(const std::vector<std::unique_ptr<Record>>& list, int number) {
  for (const auto& record : list) {
    if (record->number() == number) return record.get();
  }
  return nullptr;
}
}  // namespace

RvDbGeologySection::RvDbGeologySection() = default;

RvDbGeologySection::RvDbGeologySection(const RvDbGeologySection& other) : RvDbStyleEntity(), RvGoSectionRecordSets() {
  *this = other;
}

RvDbGeologySection::~RvDbGeologySection() = default;

RvDbGeologySection& RvDbGeologySection::operator=(const RvDbGeologySection& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  setPropertiesFrom(&other);
  RvDbStyleEntity::operator=(other);
  for (int mode : {0, 1}) {
    const auto m = static_cast<RvGo::SectionDrawMode>(mode);
    stratumClear(m);
    pointClear(m);
    borderClear(m);
    const RecordSet& source = other.mSets[mode];
    RecordSet& target = mSets[mode];
    for (const auto& stratum : source.strata) {
      target.strata.push_back(std::make_unique<RvRsGeologySectionStratum>(*stratum));
      target.strata.back()->setOwnerDbObject(this);
    }
    for (const auto& point : source.points) {
      target.points.push_back(std::make_unique<RvRsGeologySectionPoint>(*point));
      target.points.back()->setOwnerDbObject(this);
    }
    for (const auto& border : source.borders) {
      target.borders.push_back(std::make_unique<RvRsGeologySectionBorder>(*border));
      target.borders.back()->setOwnerDbObject(this);
    }
    target.lineStarts = source.lineStarts;
    target.lineEnds = source.lineEnds;
  }
  mExtendedDataId = other.mExtendedDataId;
  return *this;
}

AcRxObject* RvDbGeologySection::clone() const {
  assertReadEnabled();
  return new RvDbGeologySection(*this);
}

CString RvDbGeologySection::objectTypeName() const { return u"Разрез"; }

AcDbObjectId RvDbGeologySection::geologyExtendedDataId() const { assertReadEnabled(); return mExtendedDataId; }
void RvDbGeologySection::setGeologyExtendedDataId(const AcDbObjectId& id) { assertWriteEnabled(); mExtendedDataId = id; }

RvDbGeologySection::RecordSet* RvDbGeologySection::set(RvGo::SectionDrawMode mode) {
  return mode == RvGo::kSectionDrawMode0 || mode == RvGo::kSectionDrawMode1 ? &mSets[mode] : nullptr;
}
const RvDbGeologySection::RecordSet* RvDbGeologySection::set(RvGo::SectionDrawMode mode) const {
  return mode == RvGo::kSectionDrawMode0 || mode == RvGo::kSectionDrawMode1 ? &mSets[mode] : nullptr;
}

void RvDbGeologySection::stratumAppend(RvRsGeologySectionStratum* stratum, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr || stratum == nullptr) return;
  stratum->setOwnerDbObject(this);
  s->strata.emplace_back(stratum);
}
void RvDbGeologySection::borderAppend(RvRsGeologySectionBorder* border, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr || border == nullptr) return;
  border->setOwnerDbObject(this);
  s->borders.emplace_back(border);
}
void RvDbGeologySection::pointAppend(RvRsGeologySectionPoint* point, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr || point == nullptr) return;
  point->setOwnerDbObject(this);
  s->points.emplace_back(point);
}

RvRsGeologySectionStratum* RvDbGeologySection::stratumAt(int index, RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? rvgoRecordAt(s->strata, index) : nullptr;
}
RvRsGeologySectionBorder* RvDbGeologySection::borderAt(int index, RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? rvgoRecordAt(s->borders, index) : nullptr;
}
RvRsGeologySectionPoint* RvDbGeologySection::pointAt(int index, RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? rvgoRecordAt(s->points, index) : nullptr;
}
RvRsGeologySectionStratum* RvDbGeologySection::stratumAtNumber(int number, RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? rvgoRecordOfNumber(s->strata, number) : nullptr;
}
RvRsGeologySectionBorder* RvDbGeologySection::borderAtNumber(int number, RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? rvgoRecordOfNumber(s->borders, number) : nullptr;
}
RvRsGeologySectionPoint* RvDbGeologySection::pointAtNumber(int number, RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? rvgoRecordOfNumber(s->points, number) : nullptr;
}
int RvDbGeologySection::stratumCount(RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? static_cast<int>(s->strata.size()) : 0;
}
int RvDbGeologySection::borderCount(RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? static_cast<int>(s->borders.size()) : 0;
}
int RvDbGeologySection::pointCount(RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? static_cast<int>(s->points.size()) : 0;
}
AcGeIntArray RvDbGeologySection::lineStarts(RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? s->lineStarts : AcGeIntArray();
}
AcGeIntArray RvDbGeologySection::lineEnds(RvGo::SectionDrawMode mode) const {
  const RecordSet* s = set(mode);
  return s != nullptr ? s->lineEnds : AcGeIntArray();
}

void RvDbGeologySection::unlinkBorder(const RvRsGeologySectionBorder& border) {
  const RvGo::SectionDrawMode mode = border.drawMode();
  for (int number : border.pointNumbers()) {
    if (RvRsGeologySectionPoint* point = pointAtNumber(number, mode)) point->borderRemove(border.number());
  }
  for (int number : border.stratumNumbers()) {
    if (RvRsGeologySectionStratum* stratum = stratumAtNumber(number, mode)) stratum->borderRemove(border.number());
  }
}

void RvDbGeologySection::unlinkPoint(const RvRsGeologySectionPoint& point) {
  const RvGo::SectionDrawMode mode = point.drawMode();
  for (int number : point.borderNumbers()) {
    if (RvRsGeologySectionBorder* border = borderAtNumber(number, mode)) border->pointRemove(&point);
  }
}

void RvDbGeologySection::stratumRemoveAt(int index, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr || rvgoRecordAt(s->strata, index) == nullptr) return;
  s->strata[index]->borderRemoveAll();
  s->strata.erase(s->strata.begin() + index);
}

void RvDbGeologySection::borderRemoveAt(int index, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr || rvgoRecordAt(s->borders, index) == nullptr) return;
  unlinkBorder(*s->borders[index]);
  s->borders.erase(s->borders.begin() + index);
}

void RvDbGeologySection::pointRemoveAt(int index, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr || rvgoRecordAt(s->points, index) == nullptr) return;
  unlinkPoint(*s->points[index]);
  s->points.erase(s->points.begin() + index);
}

void RvDbGeologySection::stratumClear(RvGo::SectionDrawMode mode) {
  RecordSet* s = set(mode);
  if (s == nullptr) return;
  s->strata.clear();
  for (const auto& border : s->borders) border->stratumRemoveAll();
}

void RvDbGeologySection::borderClear(RvGo::SectionDrawMode mode) {
  RecordSet* s = set(mode);
  if (s == nullptr) return;
  for (const auto& border : s->borders) unlinkBorder(*border);
  s->borders.clear();
}

void RvDbGeologySection::pointClear(RvGo::SectionDrawMode mode) {
  RecordSet* s = set(mode);
  if (s == nullptr) return;
  for (const auto& point : s->points) unlinkPoint(*point);
  s->points.clear();
}

void RvDbGeologySection::stratumRemoveAll(RvGo::SectionDrawMode mode) { assertWriteEnabled(); stratumClear(mode); }
void RvDbGeologySection::borderRemoveAll(RvGo::SectionDrawMode mode) { assertWriteEnabled(); borderClear(mode); }
void RvDbGeologySection::pointRemoveAll(RvGo::SectionDrawMode mode) { assertWriteEnabled(); pointClear(mode); }
