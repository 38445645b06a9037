#include "RvDbGeologySection.h"

#include "RvDbGeologyExtendedData.h"
#include "RvGoFiling.h"
#include "RvStObjectCopies.h"
#include "dbobjptr.h"
#include "RvGoRegistration.h"
#include "gedwgio.h"

#include <cstdlib>

RVST_DEFINE_MEMBERS(RvDbGeologySection, rvgoClass(u"RvDbStyleEntity", u"RVDBGEOLOGYSECTION", u"Разрез", true))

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

// Whether every number the list names is the number of one record of `records`.
template <class Record>
bool rvgoNumbersNameRecords(const AcGeIntArray& numbers, const std::vector<std::unique_ptr<Record>>& records) {
  for (int number : numbers)
    if (rvgoRecordOfNumber(records, number) == nullptr) return false;
  return true;
}

// Whether each record of the list is of one of the two draw modes.
template <class Record>
bool rvgoDrawModesSound(const std::vector<std::unique_ptr<Record>>& records) {
  for (const auto& record : records)
    if (record->drawMode() != RvGo::kSectionDrawMode0 && record->drawMode() != RvGo::kSectionDrawMode1) return false;
  return true;
}

// The records of a set name one another by number: each node's and stratum's borders, each border's
// nodes and strata are records of the set; and each is of one of the two draw modes. A number that names
// none or a mode beyond the two is damage (a border drawn without its nodes), which the reader refuses.
template <class Set>
bool rvgoSetNumbersSound(const Set& set) {
  if (!rvgoDrawModesSound(set.points) || !rvgoDrawModesSound(set.strata) || !rvgoDrawModesSound(set.borders))
    return false;
  for (const auto& point : set.points)
    if (!rvgoNumbersNameRecords(point->borderNumbers(), set.borders)) return false;
  for (const auto& stratum : set.strata)
    if (!rvgoNumbersNameRecords(stratum->borderNumbers(), set.borders)) return false;
  for (const auto& border : set.borders) {
    if (!rvgoNumbersNameRecords(border->pointNumbers(), set.points) ||
        !rvgoNumbersNameRecords(border->stratumNumbers(), set.strata))
      return false;
  }
  return true;
}

// Whether the boundary lines of a set are pairs of its nodes: as many ends as starts, each start a
// 1-based position in the nodes (its sign aside) and each end one. A line naming a node beyond them is
// damage no value mends (which node it ran to is lost), which the reader refuses.
template <class Set>
bool rvgoLinesNameNodes(const Set& set) {
  if (set.lineStarts.length() != set.lineEnds.length()) return false;
  const long long nodes = static_cast<long long>(set.points.size());
  for (int i = 0; i < set.lineStarts.length(); ++i) {
    const long long start = std::llabs(static_cast<long long>(set.lineStarts[i]));
    const long long end = set.lineEnds[i];
    if (start < 1 || start > nodes || end < 1 || end > nodes) return false;
  }
  return true;
}
}  // namespace

RvDbGeologySection::RvDbGeologySection() : mLabelSet(std::make_unique<RvRsGeologySectionLabelSet>(this)) {}

RvDbGeologySection::RvDbGeologySection(const RvDbGeologySection& other)
    : RvDbStyleEntity(), RvGoSectionRecordSets(), mLabelSet(std::make_unique<RvRsGeologySectionLabelSet>(this)) {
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
  // A copy carries the labels placed on the source, each its own.
  *mLabelSet = *other.mLabelSet;
  mLabelSet->setOwnerDbObject(this);
  mTables = other.mTables;
  mExtendedDataId = other.mExtendedDataId;
  return *this;
}

AcRxObject* RvDbGeologySection::clone() const { return rvstCloneOf(*this); }

CString RvDbGeologySection::objectTypeName() const { return u"Разрез"; }

AcDbObjectId RvDbGeologySection::geologyExtendedDataId() const {
  assertReadEnabled();
  return mExtendedDataId;
}
void RvDbGeologySection::setGeologyExtendedDataId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mExtendedDataId = id;
  AcDbObjectPointer<RvDbGeologyExtendedData> data(id, AcDb::kForWrite);
  if (data.openStatus() == Acad::eOk) data->setSecionId(objectId());
}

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

void RvDbGeologySection::stratumRemoveAll(RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  stratumClear(mode);
}
void RvDbGeologySection::borderRemoveAll(RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  borderClear(mode);
}
void RvDbGeologySection::pointRemoveAll(RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  pointClear(mode);
}

void RvDbGeologySection::setLines(const AcGeIntArray& starts, const AcGeIntArray& ends, RvGo::SectionDrawMode mode) {
  assertWriteEnabled();
  RecordSet* s = set(mode);
  if (s == nullptr) return;
  s->lineStarts = starts;
  s->lineEnds = ends;
}

const RvDbGeologySection::Tables& RvDbGeologySection::tables() const {
  assertReadEnabled();
  return mTables;
}
void RvDbGeologySection::setTables(const Tables& tables) {
  assertWriteEnabled();
  mTables = tables;
}
RvRsGeologySectionLabelSet* RvDbGeologySection::labelSet() const {
  assertReadEnabled();
  return mLabelSet.get();
}

// ---- filing ----

namespace {

template <class Record>
void rvgoWriteRecords(AcDbDwgFiler* filer, const std::vector<std::unique_ptr<Record>>& records) {
  filer->writeInt32(static_cast<Adesk::Int32>(records.size()));
  for (const auto& record : records) record->dwgOutFields(filer);
}

// A record list: a negative count as none; each record read by its own reader, owned by the section
// with draw mode 0 until its filed mode replaces it.
template <class Record>
rvgofile::Reader& rvgoReadRecords(rvgofile::Reader& in, std::vector<std::unique_ptr<Record>>& records,
                                  AcDbObject* owner) {
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kEmpty);
  std::vector<std::unique_ptr<Record>> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    auto record = std::make_unique<Record>(owner, RvGo::kSectionDrawMode0);
    in.nested(record->dwgInFields(in.filer()));
    if (in.ok()) read.push_back(std::move(record));
  }
  if (in.ok()) records = std::move(read);
  return in;
}

template <class Array>
rvgofile::Reader& rvgoReadArray(rvgofile::Reader& in, Array& values) {
  if (!in.ok()) return in;
  Array read;
  in.nested(AcGeDwgIO::inFields(in.filer(), read));
  if (in.ok()) values = read;
  return in;
}

void rvgoWriteContents(AcDbDwgFiler* filer, const AcArray<ContentsList>& contents) {
  filer->writeInt32(contents.length());
  for (const ContentsList& c : contents) {
    filer->writeInt32(c.key);
    filer->writeInt32(c.first);
    filer->writeInt32(c.last);
  }
}

rvgofile::Reader& rvgoReadContents(rvgofile::Reader& in, AcArray<ContentsList>& contents) {
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kRefused);
  AcArray<ContentsList> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    Adesk::Int32 key = 0, first = 0, last = 0;
    in.read(key).read(first).read(last);
    if (in.ok()) read.append(ContentsList{key, first, last});
  }
  if (in.ok()) contents = read;
  return in;
}

}  // namespace

Acad::ErrorStatus RvDbGeologySection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  for (const RecordSet& s : mSets) {
    rvgoWriteRecords(filer, s.points);
    rvgoWriteRecords(filer, s.strata);
    rvgoWriteRecords(filer, s.borders);
    AcGeDwgIO::outFields(filer, s.lineStarts);
    AcGeDwgIO::outFields(filer, s.lineEnds);
  }
  const Tables& t = mTables;
  filer->writeBool(t.correct);
  mLabelSet->dwgOutFields(filer);
  filer->writeInt32(t.adjectives.length());
  // The five values are filed in the order 1, 3, 2, 5, 4.
  for (const DescriptiveAdjectives& a : t.adjectives) {
    for (Adesk::Int32 value : {a.boreholeNumber, a.contactElements, a.tagA, a.tagC, a.tagB}) filer->writeInt32(value);
  }
  rvgoWriteContents(filer, t.contents);
  AcGeDwgIO::outFields(filer, t.contentPoints);
  AcGeDwgIO::outFields(filer, t.nodeCodes);
  filer->writeInt32(t.autoCorrelationMode);
  AcGeDwgIO::outFields(filer, t.fragmentDescription);
  AcGeDwgIO::outFields(filer, t.surfaceBorder);
  AcGeDwgIO::outFields(filer, t.bottomBorder);
  filer->writeInt32(t.aquiferBorders.length());
  for (const AcGePolyline2d& border : t.aquiferBorders) AcGeDwgIO::outFields(filer, border);
  AcGeDwgIO::outFields(filer, t.correlationElements);
  AcGeDwgIO::outFields(filer, t.polygonNodes);
  rvgoWriteContents(filer, t.polygons);
  AcGeDwgIO::outFields(filer, t.polygonPointsA);
  AcGeDwgIO::outFields(filer, t.polygonPointsB);
  AcGeDwgIO::outFields(filer, t.polygonCodes);
  filer->writeHardPointerId(AcDbHardPointerId(mExtendedDataId));
  AcGeDwgIO::outFields(filer, t.profileNodes);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  if (version == 0) return filer->filerStatus();
  if (version <= 5) {
    AcDbObjectId lead;
    in.read(lead);
  }
  RecordSet read[2];
  for (RecordSet& s : read) {
    rvgoReadRecords(in, s.points, this);
    rvgoReadRecords(in, s.strata, this);
    rvgoReadRecords(in, s.borders, this);
    rvgoReadArray(in, s.lineStarts);
    rvgoReadArray(in, s.lineEnds);
    if (in.ok() && !rvgoSetNumbersSound(s)) in.refuse();
  }
  // The computed set's lines are drawn, snapped and analysed between its nodes.
  if (in.ok() && !rvgoLinesNameNodes(read[0])) in.refuse();
  Tables t = mTables;
  in.read(t.correct);
  auto labels = std::make_unique<RvRsGeologySectionLabelSet>(this);
  if (in.ok()) in.nested(labels->dwgInFields(filer));
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kRefused);
  AcArray<DescriptiveAdjectives> adjectives;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    DescriptiveAdjectives a{};
    in.read(a.boreholeNumber).read(a.contactElements).read(a.tagA).read(a.tagC).read(a.tagB);
    if (in.ok()) adjectives.append(a);
  }
  if (in.ok()) t.adjectives = adjectives;
  rvgoReadContents(in, t.contents);
  rvgoReadArray(in, t.contentPoints);
  rvgoReadArray(in, t.nodeCodes);
  if (version >= 2) {
    in.read(t.autoCorrelationMode);
    rvgoReadArray(in, t.fragmentDescription);
  }
  if (version >= 3) {
    t.surfaceBorder.removeAll();
    t.bottomBorder.removeAll();
    rvgoReadArray(in, t.surfaceBorder);
    rvgoReadArray(in, t.bottomBorder);
    in.count(n, rvgofile::NegativeCount::kRefused);
    AcArray<AcGePolyline2d> borders;
    for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
      AcGePolyline2d border;
      in.nested(AcGeDwgIO::inFields(filer, border));
      if (in.ok()) borders.append(border);
    }
    if (in.ok()) t.aquiferBorders = borders;
  }
  if (version >= 4) {
    rvgoReadArray(in, t.correlationElements);
    rvgoReadArray(in, t.polygonNodes);
    rvgoReadContents(in, t.polygons);
  }
  if (version >= 5) {
    rvgoReadArray(in, t.polygonPointsA);
    rvgoReadArray(in, t.polygonPointsB);
    rvgoReadArray(in, t.polygonCodes);
  }
  AcDbObjectId data = mExtendedDataId;
  if (version >= 6) in.read(data, RvDbGeologyExtendedData::desc());
  if (version >= 7) rvgoReadArray(in, t.profileNodes);
  if (!in.ok()) return in.status();
  for (int mode : {0, 1}) mSets[mode] = std::move(read[mode]);
  mTables = t;
  mLabelSet = std::move(labels);
  mExtendedDataId = data;
  return filer->filerStatus();
}
