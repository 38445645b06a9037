// The sample line's data, its vertex records, its sections root and alignment, and its registration.
#include "RvDbSampleLine.h"

#include "RvDbAlignment.h"
#include "RvDbSections.h"
#include "RvScModuleState.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "dbobjptr.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSampleLine, rvscClass(u"RvDbStyleEntity", u"RVDBSAMPLELINE", u"RvSection", u"Линия сечения",
                                              RvSc::kSeparatorLongWithoutBlank))

RvDbSampleLine::RvDbSampleLine() : mProjectionSet(std::make_unique<RvRsProjectionSectionSet>(this)) {}

RvDbSampleLine::RvDbSampleLine(const RvDbSampleLine& other) : RvDbSampleLine() { *this = other; }

RvDbSampleLine::~RvDbSampleLine() { deleteSamplePoints(); }

RvDbSampleLine& RvDbSampleLine::operator=(const RvDbSampleLine& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  setPropertiesFrom(&other, true);
  RvDbStyleEntity::operator=(other);
  mNumber = other.mNumber;
  mValid = other.mValid;
  mType = other.mType;
  assignStation(other.mStation);
  mCoordinate = other.mCoordinate;
  mIsDynamicName = other.mIsDynamicName;
  mNameContent = other.mNameContent;
  mGeometryType = other.mGeometryType;
  mCrossAngle = other.mCrossAngle;
  mLeftWidth = other.mLeftWidth;
  mRightWidth = other.mRightWidth;
  mGeometryPolyline = other.mGeometryPolyline;
  mVertices = other.mVertices;
  rebuildPlanPolyline();
  mLastNumber = other.mLastNumber;
  deleteSamplePoints();
  for (int i = 0; i < other.mSamplePoints.length(); ++i) {
    auto* copy = new RvRsSamplePoint(*other.mSamplePoints[i]);
    copy->setOwnerDbObject(this);
    mSamplePoints.append(copy);
  }
  mSections = other.mSections;
  mRedSectionId = other.mRedSectionId;
  mViews = other.mViews;
  mVolumeSections = other.mVolumeSections;
  mLabelStyleId = other.mLabelStyleId;
  mGeologyExtendedDataId = other.mGeologyExtendedDataId;
  mSectionsId = other.mSectionsId;
  *mProjectionSet = *other.mProjectionSet;
  mProjectionSet->setOwnerDbObject(this);
  return *this;
}

CString RvDbSampleLine::objectTypeName() const { return u"Линия сечения"; }

Acad::ErrorStatus RvDbSampleLine::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  // {91AB5018-85E9-4EA6-8C85-FE9DD7A75CE1}
  *classId = CLSID{0x91AB5018, 0x85E9, 0x4EA6, {0x8C, 0x85, 0xFE, 0x9D, 0xD7, 0xA7, 0x5C, 0xE1}};
  return Acad::eOk;
}

AcRxObject* RvDbSampleLine::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSampleLine::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

// ---- definition ----

int RvDbSampleLine::sampleLineNumber() const {
  assertReadEnabled();
  return mNumber;
}
void RvDbSampleLine::setSampleLineNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}
bool RvDbSampleLine::isValid() const {
  assertReadEnabled();
  return mValid;
}
RvSc::SampleLineType RvDbSampleLine::type() const {
  assertReadEnabled();
  return mType;
}
bool RvDbSampleLine::setType(RvSc::SampleLineType type) {
  assertWriteEnabled();
  mType = type;
  return true;
}
double RvDbSampleLine::station() const {
  assertReadEnabled();
  return mStation;
}
void RvDbSampleLine::setStation(double station) {
  assertWriteEnabled();
  assignStation(station);
}

void RvDbSampleLine::assignStation(double station) {
  // A line outside a drawing is in no root's list. A station that is no number counts as changed.
  if (!(station == mStation) && isDatabaseResident()) rvscCountLineStationChange();
  mStation = station;
}
AcGePoint2d RvDbSampleLine::coordinate() const {
  assertReadEnabled();
  return mCoordinate;
}
void RvDbSampleLine::setCoordinate(const AcGePoint2d& point) {
  assertWriteEnabled();
  mCoordinate = point;
}
RvSc::SampleGeometryType RvDbSampleLine::geometryType() const {
  assertReadEnabled();
  return mGeometryType;
}
double RvDbSampleLine::crossAngle() const {
  assertReadEnabled();
  return mCrossAngle;
}
double RvDbSampleLine::leftWidth() const {
  assertReadEnabled();
  return mLeftWidth;
}
double RvDbSampleLine::rightWidth() const {
  assertReadEnabled();
  return mRightWidth;
}
double RvDbSampleLine::leftReach() const { return std::fabs(mLeftWidth); }
void RvDbSampleLine::storeLeftWidth(double width) { mLeftWidth = -std::fabs(width); }

bool RvDbSampleLine::setGeometryPoints(double angle) {
  assertWriteEnabled();
  mGeometryType = RvSc::kGeometryBySamplePoints;
  mCrossAngle = angle;
  return true;
}

bool RvDbSampleLine::setGeometryWidth(double angle, double leftWidth, double rightWidth) {
  assertWriteEnabled();
  mGeometryType = RvSc::kGeometryByWidths;
  mCrossAngle = angle;
  storeLeftWidth(leftWidth);
  mRightWidth = std::fabs(rightWidth);
  return true;
}

bool RvDbSampleLine::setGeometryPolyline(const AcGePoint2dArray& points) {
  assertWriteEnabled();
  mGeometryType = RvSc::kGeometryByPolyline;
  mGeometryPolyline = points;
  return true;
}

bool RvDbSampleLine::isDynamicName() const {
  assertReadEnabled();
  return mIsDynamicName;
}
void RvDbSampleLine::setIsDynamicName(bool dynamic) {
  assertWriteEnabled();
  mIsDynamicName = dynamic;
}
CString RvDbSampleLine::nameContent() const {
  assertReadEnabled();
  return mNameContent;
}
void RvDbSampleLine::setNameContent(const CString& content) {
  assertWriteEnabled();
  mNameContent = content;
}
AcDbObjectId RvDbSampleLine::labelStyleId() const {
  assertReadEnabled();
  return mLabelStyleId;
}
void RvDbSampleLine::setLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabelStyleId = id;
}

// ---- sample points ----

int RvDbSampleLine::countSamplePoint() const {
  assertReadEnabled();
  return mSamplePoints.length();
}

RvRsSamplePoint* RvDbSampleLine::samplePointAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mSamplePoints.length() ? mSamplePoints[index] : nullptr;
}

RvRsSamplePoint* RvDbSampleLine::samplePointAppend(double offset, double elevation) {
  assertWriteEnabled();
  auto* record = new RvRsSamplePoint(this);
  record->mType = RvSc::kPointByOffset;
  record->mNumber = mLastNumber++;
  record->mOffset = offset;
  record->mElevation = elevation;
  mSamplePoints.append(record);
  updateLine();
  return record;
}

RvRsSamplePoint* RvDbSampleLine::samplePointAppend(const AcGePoint2d& point, double elevation) {
  assertWriteEnabled();
  auto* record = new RvRsSamplePoint(this);
  record->mType = RvSc::kPointByCoordinate;
  record->mNumber = mLastNumber++;
  record->mCoordinate = point;
  record->mElevation = elevation;
  mSamplePoints.append(record);
  updateLine();
  return record;
}

bool RvDbSampleLine::samplePointAppend(RvRsSamplePoint* record) {
  assertWriteEnabled();
  if (record == nullptr) return false;
  record->setOwnerDbObject(this);
  if (record->mNumber == -1) record->mNumber = mLastNumber++;
  mSamplePoints.append(record);
  updateLine();
  return true;
}

void RvDbSampleLine::samplePointRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mSamplePoints.length()) return;
  delete mSamplePoints[index];
  mSamplePoints.removeAt(index);
  updateLine();
}

void RvDbSampleLine::samplePointRemoveAll() {
  assertWriteEnabled();
  deleteSamplePoints();
}

void RvDbSampleLine::deleteSamplePoints() {
  for (int i = 0; i < mSamplePoints.length(); ++i) delete mSamplePoints[i];
  mSamplePoints.removeAll();
}

int RvDbSampleLine::lastNumber() const {
  assertReadEnabled();
  return mLastNumber;
}
void RvDbSampleLine::setLastNumber(int number) {
  assertWriteEnabled();
  mLastNumber = number;
}

// ---- sections root and alignment ----

AcDbObjectId RvDbSampleLine::sectionsId() const {
  assertReadEnabled();
  return mSectionsId;
}
void RvDbSampleLine::setSectionsId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSectionsId = id;
}

RvDbSections* RvDbSampleLine::sections(AcDb::OpenMode mode) const {
  assertReadEnabled();
  RvDbSections* root = nullptr;
  if (mSectionsId.isNull() || acdbOpenObject(root, mSectionsId, mode) != Acad::eOk) return nullptr;
  return root;
}

AcDbObjectId RvDbSampleLine::alignmentId() const {
  RvDbSections* root = sections(AcDb::kForRead);
  if (root == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = root->alignmentId();
  root->close();
  return id;
}

RvDbAlignment* RvDbSampleLine::alignment(AcDb::OpenMode mode) const {
  RvDbSections* root = sections(AcDb::kForRead);
  if (root == nullptr) return nullptr;
  RvDbAlignment* opened = root->alignment(mode);
  root->close();
  return opened;
}

bool RvDbSampleLine::updateReferences(RvDbSections* root, const RvDbAlignment* alignment) {
  assertWriteEnabled();
  RvDbSections* opened = nullptr;
  if (root == nullptr) {
    opened = sections(AcDb::kForWrite);
    if (opened == nullptr) return false;
    root = opened;
  }
  root->lineAppend(objectId());
  root->sortLines(this);
  RvDbAlignment* openedAlignment = alignment == nullptr ? root->alignment(AcDb::kForRead) : nullptr;
  if (opened != nullptr) opened->close();
  if (openedAlignment != nullptr) alignment = openedAlignment;
  if (alignment != nullptr) recompute(*alignment, opened == nullptr ? root : nullptr);
  if (openedAlignment != nullptr) openedAlignment->close();
  return true;
}

RvRsProjectionSectionSet& RvDbSampleLine::projectionSet() { return *mProjectionSet; }
const RvRsProjectionSectionSet& RvDbSampleLine::projectionSet() const { return *mProjectionSet; }
