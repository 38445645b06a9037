#include "RvRsGeologySectionRecords.h"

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

}  // namespace

// ---- RvRsGeologySamplePoint ----

RvRsGeologySamplePoint::RvRsGeologySamplePoint(AcDbObject* ownerLine) : RvRsObject(ownerLine) {}
RvRsGeologySamplePoint::RvRsGeologySamplePoint(const RvRsGeologySamplePoint& other) : RvRsObject() { *this = other; }
RvRsGeologySamplePoint::~RvRsGeologySamplePoint() = default;

RvRsGeologySamplePoint& RvRsGeologySamplePoint::operator=(const RvRsGeologySamplePoint& other) {
  if (&other == this) return *this;
  mType = other.mType;
  mBoreholeId = other.mBoreholeId;
  mCoordinate = other.mCoordinate;
  mElevation = other.mElevation;
  return *this;
}

RvGo::SamplePointType RvRsGeologySamplePoint::type() const {
  assertReadEnabled();
  return static_cast<RvGo::SamplePointType>(mType);
}
void RvRsGeologySamplePoint::setType(RvGo::SamplePointType type) {
  assertWriteEnabled();
  mType = static_cast<Adesk::UInt8>(static_cast<unsigned>(type) & 0xFFu);
}
AcDbObjectId RvRsGeologySamplePoint::boreholeId() const {
  assertReadEnabled();
  return mBoreholeId;
}

void RvRsGeologySamplePoint::setBoreholeId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBoreholeId = id;
  if (mType == RvGo::kSamplePointBorehole) {
    if (RvGoSampleLineLinks* line = ownerSampleLine()) line->updateLine();
  }
}

AcGePoint2d RvRsGeologySamplePoint::coordinate() const {
  assertReadEnabled();
  return mCoordinate;
}

void RvRsGeologySamplePoint::setCoordinate(const AcGePoint2d& point) {
  assertWriteEnabled();
  mCoordinate = point;
  if (mType == RvGo::kSamplePointFree) {
    if (RvGoSampleLineLinks* line = ownerSampleLine()) line->updateLine();
  }
}

double RvRsGeologySamplePoint::elevation() const {
  assertReadEnabled();
  return mElevation;
}
void RvRsGeologySamplePoint::setElevation(double value) {
  assertWriteEnabled();
  mElevation = value;
}

AcGePoint3d RvRsGeologySamplePoint::position() const {
  assertReadEnabled();
  switch (mType) {
    case RvGo::kSamplePointBorehole: {
      AcDbObjectPointer<RvDbGeologyBorehole> borehole(mBoreholeId, AcDb::kForRead);
      if (borehole.openStatus() == Acad::eOk) return borehole->position();
      break;
    }
    case RvGo::kSamplePointFree:
    case RvGo::kSamplePointFreeFixed:
      return AcGePoint3d(mCoordinate.x, mCoordinate.y, mElevation);
    default:
      break;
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
  filer->writeUInt8(mType);
  filer->writeHardPointerId(AcDbHardPointerId(mBoreholeId));
  filer->writePoint2d(mCoordinate);
  filer->writeDouble(mElevation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySamplePoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es != Acad::eOk ? es : filer->filerStatus();
  Adesk::UInt8 type = mType;
  AcDbObjectId borehole = mBoreholeId;
  AcGePoint2d coordinate = mCoordinate;
  double elevation = mElevation;
  in.read(type).read(borehole, RvDbGeologyBorehole::desc()).measure(coordinate).measure(elevation);
  if (!in.ok()) return in.status();
  mType = type;
  mBoreholeId = borehole;
  mCoordinate = coordinate;
  mElevation = elevation;
  return filer->filerStatus();
}

// ---- RvRsGeologySectionPoint ----

RvRsGeologySectionPoint::RvRsGeologySectionPoint(AcDbObject* ownerSection, RvGo::SectionDrawMode mode)
    : RvRsObject(ownerSection), mDrawMode(mode) {}
RvRsGeologySectionPoint::RvRsGeologySectionPoint(const RvRsGeologySectionPoint& other) : RvRsObject() {
  *this = other;
}
RvRsGeologySectionPoint::~RvRsGeologySectionPoint() = default;

RvRsGeologySectionPoint& RvRsGeologySectionPoint::operator=(const RvRsGeologySectionPoint& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mNumber = other.mNumber;
  mType = other.mType;
  mPosition = other.mPosition;
  mBoreholeId = other.mBoreholeId;
  mTopElement = other.mTopElement;
  mBottomElement = other.mBottomElement;
  mBorders = other.mBorders;
  mDrawMode = other.mDrawMode;
  return *this;
}

int RvRsGeologySectionPoint::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsGeologySectionPoint::setNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}
RvRsGeologySectionPoint::Type RvRsGeologySectionPoint::type() const {
  assertReadEnabled();
  return static_cast<Type>(mType);
}
void RvRsGeologySectionPoint::setType(Type type) {
  assertWriteEnabled();
  mType = type;
}
AcGePoint2d RvRsGeologySectionPoint::position() const {
  assertReadEnabled();
  return mPosition;
}
void RvRsGeologySectionPoint::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPosition = position;
}
double RvRsGeologySectionPoint::station() const {
  assertReadEnabled();
  return mPosition.x;
}
void RvRsGeologySectionPoint::setStation(double station) {
  assertWriteEnabled();
  mPosition.x = station;
}
double RvRsGeologySectionPoint::elevation() const {
  assertReadEnabled();
  return mPosition.y;
}
void RvRsGeologySectionPoint::setElevation(double elevation) {
  assertWriteEnabled();
  mPosition.y = elevation;
}
AcDbObjectId RvRsGeologySectionPoint::boreholeId() const {
  assertReadEnabled();
  return mBoreholeId;
}
void RvRsGeologySectionPoint::setBoreholeId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBoreholeId = id;
}
int RvRsGeologySectionPoint::topElementNumber() const {
  assertReadEnabled();
  return mTopElement;
}
void RvRsGeologySectionPoint::setTopElementNumber(int number) {
  assertWriteEnabled();
  mTopElement = number;
}
int RvRsGeologySectionPoint::bottomElementNumber() const {
  assertReadEnabled();
  return mBottomElement;
}
void RvRsGeologySectionPoint::setBottomElementNumber(int number) {
  assertWriteEnabled();
  mBottomElement = number;
}
RvGo::SectionDrawMode RvRsGeologySectionPoint::drawMode() const {
  assertReadEnabled();
  return rvgoDrawMode(mDrawMode);
}
RvGoSectionRecordSets* RvRsGeologySectionPoint::ownerSection() const { return rvgoRecordSets(ownerDbObject()); }


Acad::ErrorStatus RvRsGeologySectionPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mNumber);
  filer->writeInt32(mType);
  filer->writePoint2d(mPosition);
  filer->writeSoftPointerId(AcDbSoftPointerId(mBoreholeId));
  filer->writeInt32(mTopElement);
  filer->writeInt32(mBottomElement);
  AcGeDwgIO::outFields(filer, mBorders);
  filer->writeInt32(mDrawMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es != Acad::eOk ? es : filer->filerStatus();
  Adesk::Int32 number = mNumber, type = mType, top = mTopElement, bottom = mBottomElement, mode = mDrawMode;
  AcGePoint2d position = mPosition;
  AcDbObjectId borehole = mBoreholeId;
  AcGeIntArray borders = mBorders;
  in.read(number).read(type).measure(position).softId(borehole, RvDbGeologyBorehole::desc()).read(top).read(bottom);
  rvgoReadNumbers(in, borders).read(mode);
  if (!in.ok()) return in.status();
  mNumber = number;
  mType = type;
  mPosition = position;
  mBoreholeId = borehole;
  mTopElement = top;
  mBottomElement = bottom;
  mBorders = borders;
  mDrawMode = mode;
  return filer->filerStatus();
}

// ---- RvRsGeologySectionBorder ----

RvRsGeologySectionBorder::RvRsGeologySectionBorder(AcDbObject* ownerSection, RvGo::SectionDrawMode mode)
    : RvRsObject(ownerSection), mDrawMode(mode) {}
RvRsGeologySectionBorder::RvRsGeologySectionBorder(const RvRsGeologySectionBorder& other) : RvRsObject() {
  *this = other;
}
RvRsGeologySectionBorder::~RvRsGeologySectionBorder() = default;

RvRsGeologySectionBorder& RvRsGeologySectionBorder::operator=(const RvRsGeologySectionBorder& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mNumber = other.mNumber;
  mPoints = other.mPoints;
  mStrata = other.mStrata;
  mDrawMode = other.mDrawMode;
  return *this;
}

int RvRsGeologySectionBorder::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsGeologySectionBorder::setNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}
RvGo::SectionDrawMode RvRsGeologySectionBorder::drawMode() const {
  assertReadEnabled();
  return rvgoDrawMode(mDrawMode);
}
RvGoSectionRecordSets* RvRsGeologySectionBorder::ownerSection() const { return rvgoRecordSets(ownerDbObject()); }

void RvRsGeologySectionBorder::pointAppend(const RvRsGeologySectionPoint* point) {
  if (point != nullptr) pointAppend(point->number());
}
void RvRsGeologySectionBorder::pointAppend(int number) {
  assertWriteEnabled();
  mPoints.append(number);
}
RvRsGeologySectionPoint* RvRsGeologySectionBorder::pointAt(int index) const {
  assertReadEnabled();
  RvGoSectionRecordSets* sets = ownerSection();
  if (sets == nullptr || index < 0 || index >= mPoints.length()) return nullptr;
  return sets->pointAtNumber(mPoints[index], rvgoDrawMode(mDrawMode));
}
RvRsGeologySectionPoint* RvRsGeologySectionBorder::pointAtNumber(int number) const {
  return pointAt(rvgoNumberFind(mPoints, number));
}
int RvRsGeologySectionBorder::pointNumberAt(int index) const {
  assertReadEnabled();
  return rvgoNumberAt(mPoints, index);
}
int RvRsGeologySectionBorder::pointCount() const {
  assertReadEnabled();
  return mPoints.length();
}
void RvRsGeologySectionBorder::pointRemoveAt(int index) {
  assertWriteEnabled();
  rvgoNumberRemoveAt(mPoints, index);
}
void RvRsGeologySectionBorder::pointRemoveAll() {
  assertWriteEnabled();
  mPoints.removeAll();
}
void RvRsGeologySectionBorder::pointRemove(const RvRsGeologySectionPoint* point) {
  if (point == nullptr) return;
  assertWriteEnabled();
  const int number = point->number();
  for (int i = mPoints.length() - 1; i >= 0; --i) {
    if (mPoints[i] == number) mPoints.removeAt(i);
  }
}
AcGeIntArray RvRsGeologySectionBorder::pointNumbers() const {
  assertReadEnabled();
  return mPoints;
}

void RvRsGeologySectionBorder::stratumAppend(const RvRsGeologySectionStratum* stratum) {
  if (stratum != nullptr) stratumAppend(stratum->number());
}
void RvRsGeologySectionBorder::stratumAppend(int number) {
  assertWriteEnabled();
  mStrata.append(number);
}
RvRsGeologySectionStratum* RvRsGeologySectionBorder::stratumAt(int index) const {
  assertReadEnabled();
  RvGoSectionRecordSets* sets = ownerSection();
  if (sets == nullptr || index < 0 || index >= mStrata.length()) return nullptr;
  return sets->stratumAtNumber(mStrata[index], rvgoDrawMode(mDrawMode));
}
int RvRsGeologySectionBorder::stratumNumberAt(int index) const {
  assertReadEnabled();
  return rvgoNumberAt(mStrata, index);
}
int RvRsGeologySectionBorder::stratumCount() const {
  assertReadEnabled();
  return mStrata.length();
}
void RvRsGeologySectionBorder::stratumRemoveAt(int index) {
  assertWriteEnabled();
  rvgoNumberRemoveAt(mStrata, index);
}
void RvRsGeologySectionBorder::stratumRemoveAll() {
  assertWriteEnabled();
  mStrata.removeAll();
}
void RvRsGeologySectionBorder::stratumRemove(int number) {
  assertWriteEnabled();
  rvgoNumberRemoveAt(mStrata, rvgoNumberFind(mStrata, number));
}
RvRsGeologySectionStratum* RvRsGeologySectionBorder::stratumFind(int number) const {
  return stratumAt(rvgoNumberFind(mStrata, number));
}
bool RvRsGeologySectionBorder::stratumContains(int number) const {
  assertReadEnabled();
  return rvgoNumberFind(mStrata, number) >= 0;
}
AcGeIntArray RvRsGeologySectionBorder::stratumNumbers() const {
  assertReadEnabled();
  return mStrata;
}

Acad::ErrorStatus RvRsGeologySectionBorder::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mNumber);
  AcGeDwgIO::outFields(filer, mStrata);
  AcGeDwgIO::outFields(filer, mPoints);
  filer->writeInt32(mDrawMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionBorder::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es != Acad::eOk ? es : filer->filerStatus();
  Adesk::Int32 number = mNumber, mode = mDrawMode;
  AcGeIntArray strata = mStrata, points = mPoints;
  in.read(number);
  rvgoReadNumbers(in, strata);
  rvgoReadNumbers(in, points).read(mode);
  if (!in.ok()) return in.status();
  mNumber = number;
  mStrata = strata;
  mPoints = points;
  mDrawMode = mode;
  return filer->filerStatus();
}

// ---- RvRsGeologySectionStratum ----

RvRsGeologySectionStratum::RvRsGeologySectionStratum(AcDbObject* ownerSection, RvGo::SectionDrawMode mode)
    : RvRsObject(ownerSection), mDrawMode(mode) {}
RvRsGeologySectionStratum::RvRsGeologySectionStratum(const RvRsGeologySectionStratum& other) : RvRsObject() {
  *this = other;
}
RvRsGeologySectionStratum::~RvRsGeologySectionStratum() = default;

RvRsGeologySectionStratum& RvRsGeologySectionStratum::operator=(const RvRsGeologySectionStratum& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mNumber = other.mNumber;
  mElementId = other.mElementId;
  mDrawMode = other.mDrawMode;
  mBorders = other.mBorders;
  return *this;
}

int RvRsGeologySectionStratum::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsGeologySectionStratum::setNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}
AcDbObjectId RvRsGeologySectionStratum::elementId() const {
  assertReadEnabled();
  return mElementId;
}
void RvRsGeologySectionStratum::setElementId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mElementId = id;
}
RvGo::SectionDrawMode RvRsGeologySectionStratum::drawMode() const {
  assertReadEnabled();
  return rvgoDrawMode(mDrawMode);
}
RvGoSectionRecordSets* RvRsGeologySectionStratum::ownerSection() const { return rvgoRecordSets(ownerDbObject()); }


Acad::ErrorStatus RvRsGeologySectionStratum::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mElementId));
  AcGeDwgIO::outFields(filer, mBorders);
  filer->writeInt32(mDrawMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionStratum::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es != Acad::eOk ? es : filer->filerStatus();
  Adesk::Int32 number = mNumber, mode = mDrawMode;
  AcDbObjectId element = mElementId;
  AcGeIntArray borders = mBorders;
  in.read(number).read(element, RvDbGeologyElement::desc());
  rvgoReadNumbers(in, borders).read(mode);
  if (!in.ok()) return in.status();
  mNumber = number;
  mElementId = element;
  mBorders = borders;
  mDrawMode = mode;
  return filer->filerStatus();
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
