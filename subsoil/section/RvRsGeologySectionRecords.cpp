#include "RvRsGeologySectionRecords.h"

#include <tuple>
#include <utility>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvGoFiling.h"
#include "RvGoModelLinks.h"
#include "dbobjptr.h"
#include "gedwgio.h"

namespace {

// Number lists of the section records: indexes outside the list answer -1 and change nothing.
int rvgoNumberAt(const AcGeIntArray& numbers, int index) {
  return index >= 0 && index < numbers.length() ? numbers[index] : -1;
}

int rvgoNumberFind(const AcGeIntArray& numbers, int number) {
  for (int i = 0; i < numbers.length(); ++i) {
    if (numbers[i] == number) return i;
  }
  return -1;
}

void rvgoNumberRemoveAt(AcGeIntArray& numbers, int index) {
  if (index >= 0 && index < numbers.length()) numbers.removeAt(index);
}

void rvgoNumberAppendOnce(AcGeIntArray& numbers, int number) {
  if (rvgoNumberFind(numbers, number) < 0) numbers.append(number);
}

RvGoSectionRecordSets* rvgoRecordSets(AcDbObject* owner) { return dynamic_cast<RvGoSectionRecordSets*>(owner); }

RvGo::SectionDrawMode rvgoDrawMode(Adesk::Int32 mode) { return static_cast<RvGo::SectionDrawMode>(mode); }

// An integer list by the host's array filing.
rvgofile::Reader& rvgoReadNumbers(rvgofile::Reader& in, AcGeIntArray& numbers) {
  if (!in.ok()) return in;
  AcGeIntArray read;
  in.nested(AcGeDwgIO::inFields(in.filer(), read));
  if (in.ok()) numbers = read;
  return in;
}

// The copy a section record makes of another: write access asserted, nothing for the record itself, then
// the owner part and the values (copyValues).
template <class Record, class CopyValues>
Record& rvgoAssignRecord(Record& record, const Record& other, const CopyValues& copyValues) {
  record.assertWriteEnabled();
  if (&other == &record) return record;
  record.RvRsObject::operator=(other);
  copyValues();
  return record;
}

// The version of a record, then its values read into copies by readValues; a newer version gives 301,
// version 0 reads nothing, and the record takes the copies only when the whole record read well, so that
// a record that fails halfway keeps every value it had.
template <class ReadValues, class... Values>
Acad::ErrorStatus rvgoReadRecord(AcDbDwgFiler* filer, Adesk::UInt32 current, const ReadValues& readValues,
                                 Values&... values) {
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, current, version);
  if (es != Acad::eOk || version == 0) return es != Acad::eOk ? es : filer->filerStatus();
  std::tuple<Values...> read(values...);
  std::apply([&](Values&... staged) { readValues(in, staged...); }, read);
  if (!in.ok()) return in.status();
  std::tie(values...) = std::move(read);
  return filer->filerStatus();
}

}  // namespace

// ---- RvRsGeologySamplePoint ----

RvRsGeologySamplePoint::RvRsGeologySamplePoint(AcDbObject* ownerLine) : RvRsObject(ownerLine) {}
RvRsGeologySamplePoint::RvRsGeologySamplePoint(const RvRsGeologySamplePoint& other) : RvRsObject() { *this = other; }
RvRsGeologySamplePoint::~RvRsGeologySamplePoint() = default;

RvRsGeologySamplePoint& RvRsGeologySamplePoint::operator=(const RvRsGeologySamplePoint& other) {
  if (&other != this) mFields = other.mFields;
  return *this;
}

RvGo::SamplePointType RvRsGeologySamplePoint::type() const {
  assertReadEnabled();
  return static_cast<RvGo::SamplePointType>(mFields.type);
}
void RvRsGeologySamplePoint::setType(RvGo::SamplePointType type) {
  assertWriteEnabled();
  mFields.type = static_cast<Adesk::UInt8>(static_cast<unsigned>(type) & 0xFFu);
}
AcDbObjectId RvRsGeologySamplePoint::boreholeId() const {
  assertReadEnabled();
  return mFields.boreholeId;
}

void RvRsGeologySamplePoint::setBoreholeId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.boreholeId = id;
  if (mFields.type == RvGo::kSamplePointBorehole) {
    if (RvGoSampleLineLinks* line = ownerSampleLine()) line->updateLine();
  }
}

AcGePoint2d RvRsGeologySamplePoint::coordinate() const {
  assertReadEnabled();
  return mFields.coordinate;
}

void RvRsGeologySamplePoint::setCoordinate(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.coordinate = point;
  if (mFields.type == RvGo::kSamplePointFree) {
    if (RvGoSampleLineLinks* line = ownerSampleLine()) line->updateLine();
  }
}

double RvRsGeologySamplePoint::elevation() const {
  assertReadEnabled();
  return mFields.elevation;
}
void RvRsGeologySamplePoint::setElevation(double value) {
  assertWriteEnabled();
  mFields.elevation = value;
}

AcGePoint3d RvRsGeologySamplePoint::position() const {
  assertReadEnabled();
  switch (mFields.type) {
    case RvGo::kSamplePointBorehole: {
      AcDbObjectPointer<RvDbGeologyBorehole> borehole(mFields.boreholeId, AcDb::kForRead);
      if (borehole.openStatus() == Acad::eOk) return borehole->position();
      break;
    }
    case RvGo::kSamplePointFree:
    case RvGo::kSamplePointFreeFixed: return AcGePoint3d(mFields.coordinate.x, mFields.coordinate.y, mFields.elevation);
    default: break;
  }
  return AcGePoint3d(kRvGoNoValue, kRvGoNoValue, 0.0);
}

double RvRsGeologySamplePoint::station() const {
  const RvGoSampleLineLinks* line = ownerSampleLine();
  if (line == nullptr) return kRvGoNoValue;
  double distance = 0.0;
  return line->getDistAtPoint(position(), distance) == Acad::eOk ? distance : kRvGoNoValue;
}

RvGoSampleLineLinks* RvRsGeologySamplePoint::ownerSampleLine() const {
  return dynamic_cast<RvGoSampleLineLinks*>(ownerDbObject());
}

Acad::ErrorStatus RvRsGeologySamplePoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.type);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.boreholeId));
  filer->writePoint2d(mFields.coordinate);
  filer->writeDouble(mFields.elevation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySamplePoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvgoReadRecord(
      filer, kCurrentVersionNumber,
      [](rvgofile::Reader& in, Fields& read) {
        in.read(read.type).read(read.boreholeId, RvDbGeologyBorehole::desc()).measure(read.coordinate);
        in.measure(read.elevation);
      },
      mFields);
}

// ---- RvRsGeologySectionPoint ----

RvRsGeologySectionPoint::RvRsGeologySectionPoint(AcDbObject* ownerSection, RvGo::SectionDrawMode mode)
    : RvRsObject(ownerSection) {
  mFields.drawMode = mode;
}
RvRsGeologySectionPoint::RvRsGeologySectionPoint(const RvRsGeologySectionPoint& other) : RvRsObject() { *this = other; }
RvRsGeologySectionPoint::~RvRsGeologySectionPoint() = default;

RvRsGeologySectionPoint& RvRsGeologySectionPoint::operator=(const RvRsGeologySectionPoint& other) {
  return rvgoAssignRecord(*this, other, [&] {
    mFields = other.mFields;
    mBorders = other.mBorders;
  });
}

int RvRsGeologySectionPoint::number() const {
  assertReadEnabled();
  return mFields.number;
}
void RvRsGeologySectionPoint::setNumber(int number) {
  assertWriteEnabled();
  mFields.number = number;
}
RvRsGeologySectionPoint::Type RvRsGeologySectionPoint::type() const {
  assertReadEnabled();
  return static_cast<Type>(mFields.type);
}
void RvRsGeologySectionPoint::setType(Type type) {
  assertWriteEnabled();
  mFields.type = type;
}
AcGePoint2d RvRsGeologySectionPoint::position() const {
  assertReadEnabled();
  return mFields.position;
}
void RvRsGeologySectionPoint::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled();
  mFields.position = position;
}
double RvRsGeologySectionPoint::station() const {
  assertReadEnabled();
  return mFields.position.x;
}
void RvRsGeologySectionPoint::setStation(double station) {
  assertWriteEnabled();
  mFields.position.x = station;
}
double RvRsGeologySectionPoint::elevation() const {
  assertReadEnabled();
  return mFields.position.y;
}
void RvRsGeologySectionPoint::setElevation(double elevation) {
  assertWriteEnabled();
  mFields.position.y = elevation;
}
AcDbObjectId RvRsGeologySectionPoint::boreholeId() const {
  assertReadEnabled();
  return mFields.boreholeId;
}
void RvRsGeologySectionPoint::setBoreholeId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.boreholeId = id;
}
int RvRsGeologySectionPoint::topElementNumber() const {
  assertReadEnabled();
  return mFields.topElement;
}
void RvRsGeologySectionPoint::setTopElementNumber(int number) {
  assertWriteEnabled();
  mFields.topElement = number;
}
int RvRsGeologySectionPoint::bottomElementNumber() const {
  assertReadEnabled();
  return mFields.bottomElement;
}
void RvRsGeologySectionPoint::setBottomElementNumber(int number) {
  assertWriteEnabled();
  mFields.bottomElement = number;
}
RvGo::SectionDrawMode RvRsGeologySectionPoint::drawMode() const {
  assertReadEnabled();
  return rvgoDrawMode(mFields.drawMode);
}
RvGoSectionRecordSets* RvRsGeologySectionPoint::ownerSection() const { return rvgoRecordSets(ownerDbObject()); }


Acad::ErrorStatus RvRsGeologySectionPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mFields.number);
  filer->writeInt32(mFields.type);
  filer->writePoint2d(mFields.position);
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.boreholeId));
  filer->writeInt32(mFields.topElement);
  filer->writeInt32(mFields.bottomElement);
  AcGeDwgIO::outFields(filer, mBorders);
  filer->writeInt32(mFields.drawMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvgoReadRecord(
      filer, kCurrentVersionNumber,
      [](rvgofile::Reader& in, Fields& read, AcGeIntArray& borders) {
        in.read(read.number).read(read.type).measure(read.position);
        in.softId(read.boreholeId, RvDbGeologyBorehole::desc());
        in.read(read.topElement).read(read.bottomElement);
        rvgoReadNumbers(in, borders).read(read.drawMode);
      },
      mFields, mBorders);
}

// ---- RvRsGeologySectionBorder ----

RvRsGeologySectionBorder::RvRsGeologySectionBorder(AcDbObject* ownerSection, RvGo::SectionDrawMode mode)
    : RvRsObject(ownerSection) {
  mFields.drawMode = mode;
}
RvRsGeologySectionBorder::RvRsGeologySectionBorder(const RvRsGeologySectionBorder& other) : RvRsObject() {
  *this = other;
}
RvRsGeologySectionBorder::~RvRsGeologySectionBorder() = default;

RvRsGeologySectionBorder& RvRsGeologySectionBorder::operator=(const RvRsGeologySectionBorder& other) {
  return rvgoAssignRecord(*this, other, [&] { mFields = other.mFields; });
}

int RvRsGeologySectionBorder::number() const {
  assertReadEnabled();
  return mFields.number;
}
void RvRsGeologySectionBorder::setNumber(int number) {
  assertWriteEnabled();
  mFields.number = number;
}
RvGo::SectionDrawMode RvRsGeologySectionBorder::drawMode() const {
  assertReadEnabled();
  return rvgoDrawMode(mFields.drawMode);
}
RvGoSectionRecordSets* RvRsGeologySectionBorder::ownerSection() const { return rvgoRecordSets(ownerDbObject()); }

void RvRsGeologySectionBorder::pointAppend(const RvRsGeologySectionPoint* point) {
  if (point != nullptr) pointAppend(point->number());
}
void RvRsGeologySectionBorder::pointAppend(int number) {
  assertWriteEnabled();
  mFields.points.append(number);
}
RvRsGeologySectionPoint* RvRsGeologySectionBorder::pointAt(int index) const {
  assertReadEnabled();
  RvGoSectionRecordSets* sets = ownerSection();
  if (sets == nullptr || index < 0 || index >= mFields.points.length()) return nullptr;
  return sets->pointAtNumber(mFields.points[index], rvgoDrawMode(mFields.drawMode));
}
RvRsGeologySectionPoint* RvRsGeologySectionBorder::pointAtNumber(int number) const {
  return pointAt(rvgoNumberFind(mFields.points, number));
}
int RvRsGeologySectionBorder::pointNumberAt(int index) const {
  assertReadEnabled();
  return rvgoNumberAt(mFields.points, index);
}
int RvRsGeologySectionBorder::pointCount() const {
  assertReadEnabled();
  return mFields.points.length();
}
void RvRsGeologySectionBorder::pointRemoveAt(int index) {
  assertWriteEnabled();
  rvgoNumberRemoveAt(mFields.points, index);
}
void RvRsGeologySectionBorder::pointRemoveAll() {
  assertWriteEnabled();
  mFields.points.removeAll();
}
void RvRsGeologySectionBorder::pointRemove(const RvRsGeologySectionPoint* point) {
  if (point == nullptr) return;
  assertWriteEnabled();
  const int number = point->number();
  for (int i = mFields.points.length() - 1; i >= 0; --i) {
    if (mFields.points[i] == number) mFields.points.removeAt(i);
  }
}
AcGeIntArray RvRsGeologySectionBorder::pointNumbers() const {
  assertReadEnabled();
  return mFields.points;
}

void RvRsGeologySectionBorder::stratumAppend(const RvRsGeologySectionStratum* stratum) {
  if (stratum != nullptr) stratumAppend(stratum->number());
}
void RvRsGeologySectionBorder::stratumAppend(int number) {
  assertWriteEnabled();
  mFields.strata.append(number);
}
RvRsGeologySectionStratum* RvRsGeologySectionBorder::stratumAt(int index) const {
  assertReadEnabled();
  RvGoSectionRecordSets* sets = ownerSection();
  if (sets == nullptr || index < 0 || index >= mFields.strata.length()) return nullptr;
  return sets->stratumAtNumber(mFields.strata[index], rvgoDrawMode(mFields.drawMode));
}
int RvRsGeologySectionBorder::stratumNumberAt(int index) const {
  assertReadEnabled();
  return rvgoNumberAt(mFields.strata, index);
}
int RvRsGeologySectionBorder::stratumCount() const {
  assertReadEnabled();
  return mFields.strata.length();
}
void RvRsGeologySectionBorder::stratumRemoveAt(int index) {
  assertWriteEnabled();
  rvgoNumberRemoveAt(mFields.strata, index);
}
void RvRsGeologySectionBorder::stratumRemoveAll() {
  assertWriteEnabled();
  mFields.strata.removeAll();
}
void RvRsGeologySectionBorder::stratumRemove(int number) {
  assertWriteEnabled();
  rvgoNumberRemoveAt(mFields.strata, rvgoNumberFind(mFields.strata, number));
}
RvRsGeologySectionStratum* RvRsGeologySectionBorder::stratumFind(int number) const {
  return stratumAt(rvgoNumberFind(mFields.strata, number));
}
bool RvRsGeologySectionBorder::stratumContains(int number) const {
  assertReadEnabled();
  return rvgoNumberFind(mFields.strata, number) >= 0;
}
AcGeIntArray RvRsGeologySectionBorder::stratumNumbers() const {
  assertReadEnabled();
  return mFields.strata;
}

Acad::ErrorStatus RvRsGeologySectionBorder::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mFields.number);
  AcGeDwgIO::outFields(filer, mFields.strata);
  AcGeDwgIO::outFields(filer, mFields.points);
  filer->writeInt32(mFields.drawMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionBorder::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvgoReadRecord(
      filer, kCurrentVersionNumber,
      [](rvgofile::Reader& in, Fields& read) {
        in.read(read.number);
        rvgoReadNumbers(in, read.strata);
        rvgoReadNumbers(in, read.points).read(read.drawMode);
      },
      mFields);
}

// ---- RvRsGeologySectionStratum ----

RvRsGeologySectionStratum::RvRsGeologySectionStratum(AcDbObject* ownerSection, RvGo::SectionDrawMode mode)
    : RvRsObject(ownerSection) {
  mFields.drawMode = mode;
}
RvRsGeologySectionStratum::RvRsGeologySectionStratum(const RvRsGeologySectionStratum& other) : RvRsObject() {
  *this = other;
}
RvRsGeologySectionStratum::~RvRsGeologySectionStratum() = default;

RvRsGeologySectionStratum& RvRsGeologySectionStratum::operator=(const RvRsGeologySectionStratum& other) {
  return rvgoAssignRecord(*this, other, [&] {
    mFields = other.mFields;
    mBorders = other.mBorders;
  });
}

int RvRsGeologySectionStratum::number() const {
  assertReadEnabled();
  return mFields.number;
}
void RvRsGeologySectionStratum::setNumber(int number) {
  assertWriteEnabled();
  mFields.number = number;
}
AcDbObjectId RvRsGeologySectionStratum::elementId() const {
  assertReadEnabled();
  return mFields.elementId;
}
void RvRsGeologySectionStratum::setElementId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.elementId = id;
}
RvGo::SectionDrawMode RvRsGeologySectionStratum::drawMode() const {
  assertReadEnabled();
  return rvgoDrawMode(mFields.drawMode);
}
RvGoSectionRecordSets* RvRsGeologySectionStratum::ownerSection() const { return rvgoRecordSets(ownerDbObject()); }


Acad::ErrorStatus RvRsGeologySectionStratum::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mFields.number);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.elementId));
  AcGeDwgIO::outFields(filer, mBorders);
  filer->writeInt32(mFields.drawMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionStratum::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvgoReadRecord(
      filer, kCurrentVersionNumber,
      [](rvgofile::Reader& in, Fields& read, AcGeIntArray& borders) {
        in.read(read.number).read(read.elementId, RvDbGeologyElement::desc());
        rvgoReadNumbers(in, borders).read(read.drawMode);
      },
      mFields, mBorders);
}

// ---- border numbers of nodes and strata ----

template <class Record>
void RvGoSectionBorderNumbers<Record>::borderAppend(const RvRsGeologySectionBorder* border) {
  if (border != nullptr) borderAppend(border->number());
}
template <class Record>
void RvGoSectionBorderNumbers<Record>::borderAppend(int number) {
  record().assertWriteEnabled();
  rvgoNumberAppendOnce(mBorders, number);
}
template <class Record>
RvRsGeologySectionBorder* RvGoSectionBorderNumbers<Record>::borderAt(int index) const {
  record().assertReadEnabled();
  RvGoSectionRecordSets* sets = record().ownerSection();
  if (sets == nullptr || index < 0 || index >= mBorders.length()) return nullptr;
  return sets->borderAtNumber(mBorders[index], record().drawMode());
}
template <class Record>
int RvGoSectionBorderNumbers<Record>::borderNumberAt(int index) const {
  record().assertReadEnabled();
  return rvgoNumberAt(mBorders, index);
}
template <class Record>
int RvGoSectionBorderNumbers<Record>::borderCount() const {
  record().assertReadEnabled();
  return mBorders.length();
}
template <class Record>
void RvGoSectionBorderNumbers<Record>::borderRemoveAt(int index) {
  record().assertWriteEnabled();
  rvgoNumberRemoveAt(mBorders, index);
}
template <class Record>
void RvGoSectionBorderNumbers<Record>::borderRemoveAll() {
  record().assertWriteEnabled();
  mBorders.removeAll();
}
template <class Record>
RvRsGeologySectionBorder* RvGoSectionBorderNumbers<Record>::borderFind(int number) const {
  return borderAt(rvgoNumberFind(mBorders, number));
}
template <class Record>
bool RvGoSectionBorderNumbers<Record>::borderContains(int number) const {
  record().assertReadEnabled();
  return rvgoNumberFind(mBorders, number) >= 0;
}
template <class Record>
void RvGoSectionBorderNumbers<Record>::borderRemove(int number) {
  record().assertWriteEnabled();
  rvgoNumberRemoveAt(mBorders, rvgoNumberFind(mBorders, number));
}
template <class Record>
AcGeIntArray RvGoSectionBorderNumbers<Record>::borderNumbers() const {
  record().assertReadEnabled();
  return mBorders;
}

template class RvGoSectionBorderNumbers<RvRsGeologySectionPoint>;
template class RvGoSectionBorderNumbers<RvRsGeologySectionStratum>;
