// The marks of other alignments in a section view: their fields, their numbered list and the records of
// both.
#include "RvRsSectionViewAlignment.h"

#include <algorithm>
#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvRsLabel.h"
#include "RvRsSectionViewIntertrack.h"
#include "RvScLabelData.h"
#include "RvScRecordLabels.h"
#include "RvScRecordList.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "geblok2d.h"
#include "gegbl.h"

RvRsSectionViewAlignment::RvRsSectionViewAlignment(double offset, double elevation, AcDbObject* owner)
    : RvScPlacedRecord(owner) {
  mFields.position.set(offset, elevation);
}

RvRsSectionViewAlignment::~RvRsSectionViewAlignment() = default;

int RvRsSectionViewAlignment::number() const { return read().number; }

bool RvRsSectionViewAlignment::setName(const CString& name) {
  assertWriteEnabled();
  return storeNewName(mFields.name, name);
}

CString RvRsSectionViewAlignment::profileName() const { return read().profileName; }

bool RvRsSectionViewAlignment::setProfileName(const CString& name) {
  assertWriteEnabled();
  return storeNewName(mFields.profileName, name);
}

CString RvRsSectionViewAlignment::profileOtherName() const { return read().profileOtherName; }

bool RvRsSectionViewAlignment::setProfileOtherName(const CString& name) {
  assertWriteEnabled();
  return storeNewName(mFields.profileOtherName, name);
}

double RvRsSectionViewAlignment::profileOtherElevation() const { return read().profileOtherElevation; }

void RvRsSectionViewAlignment::setProfileOtherElevation(double elevation) { write().profileOtherElevation = elevation; }

RvSc::AlignmentType RvRsSectionViewAlignment::alignmentType() const {
  return static_cast<RvSc::AlignmentType>(read().alignmentType);
}

void RvRsSectionViewAlignment::setAlignmentType(RvSc::AlignmentType type) { write().alignmentType = type; }

AcDbObjectId RvRsSectionViewAlignment::alignmentEntityId() const { return read().alignmentId; }

void RvRsSectionViewAlignment::setAlignmentEntityId(const AcDbObjectId& id) { write().alignmentId = id; }

AcDbObjectId RvRsSectionViewAlignment::profileEntityId() const { return read().profileId; }

void RvRsSectionViewAlignment::setProfileEntityId(const AcDbObjectId& id) { write().profileId = id; }

AcDbObjectId RvRsSectionViewAlignment::profileOtherEntityId() const { return read().profileOtherId; }

void RvRsSectionViewAlignment::setProfileOtherEntityId(const AcDbObjectId& id) { write().profileOtherId = id; }

bool RvRsSectionViewAlignment::useIntertrack() const { return read().useIntertrack; }

void RvRsSectionViewAlignment::setUseIntertrack(bool use) {
  assertWriteEnabled();
  mFields.useIntertrack = use;
  mFields.intertrackNumber = -1;
}

int RvRsSectionViewAlignment::intertrackNumber() const { return read().intertrackNumber; }

void RvRsSectionViewAlignment::setIntertrackNumber(int number) { write().intertrackNumber = number; }

RvDbSectionView* RvRsSectionViewAlignment::ownerSectionView() const { return RvDbSectionView::cast(ownerDbObject()); }

double RvRsSectionViewAlignment::elevationDifference() const {
  const double own = elevation();
  const double other = profileOtherElevation();
  if (own == RvSc::kNoValue || other == RvSc::kNoValue) return RvSc::kNoValue;
  // Without another profile the stored 0 is no elevation of it.
  AcDbObjectPointer<RvDbProfile> profile(profileOtherEntityId(), AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) return RvSc::kNoValue;
  return own - other;
}

RvRsSectionViewIntertrack* RvRsSectionViewAlignment::intertrack() const {
  const RvDbSectionView* view = ownerSectionView();
  return view != nullptr ? view->intertrackSet().atNumber(intertrackNumber()) : nullptr;
}

namespace {
constexpr const ACHAR* kScNoProfileName = u"<НЕТ ЗНАЧЕНИЯ>";
}  // namespace

bool RvRsSectionViewAlignment::updateAlignment(const RvDbSampleLine* sampleLine) {
  assertReadEnabled();
  if (sampleLine == nullptr) return false;
  double station = RvSc::kNoValue;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentEntityId(), AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return false;
    AcArray<AcGePoint2d> crossings;
    sampleLine->getProjection(alignment.object(), crossings);
    if (crossings.length() != 1 || crossings[0].x == RvSc::kNoValue) return false;
    mFields.position.x = crossings[0].x;
    mFields.name = alignment->name();
    mFields.description = alignment->description();
    const AcGePoint2d at = sampleLine->pointLocation(crossings[0].x);
    if (at.x != RvSc::kNoValue) station = alignment->plan().stationOffset(at).x;
  }
  if (station == RvSc::kNoValue) return false;
  double found = RvSc::kNoValue;
  {
    AcDbObjectPointer<RvDbProfile> profile(profileEntityId(), AcDb::kForRead);
    if (profile.openStatus() != Acad::eOk) return false;
    found = profile->elevationAt(station);
    mFields.profileName = profile->name();
  }
  if (found == RvSc::kNoValue) return false;
  mFields.position.y = found;
  AcDbObjectPointer<RvDbProfile> other(profileOtherEntityId(), AcDb::kForRead);
  if (other.openStatus() == Acad::eOk) {
    mFields.profileOtherElevation = other->elevationAt(station);
    mFields.profileOtherName = other->name();
  } else {
    mFields.profileOtherElevation = 0.0;
    mFields.profileOtherName = kScNoProfileName;
  }
  return true;
}

Acad::ErrorStatus RvRsSectionViewAlignment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mFields.number);
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writeString(mFields.profileName);
  filer->writeString(mFields.profileOtherName);
  filer->writeDouble(mFields.position.x);
  filer->writeDouble(mFields.position.y);
  filer->writeDouble(mFields.profileOtherElevation);
  filer->writeBool(mFields.visibility);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.labelStyleId));
  filer->writeInt32(mFields.alignmentType);
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.alignmentId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.profileId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.profileOtherId));
  filer->writeBool(mFields.useIntertrack);
  filer->writeInt32(mFields.intertrackNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewAlignment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvscfile::readFields(
      filer, kCurrentVersionNumber, kCurrentVersionNumber, mFields,
      [](rvscfile::Reader& in, Fields& read, Adesk::UInt32) {
        in.read(read.number).read(read.name).read(read.description);
        in.read(read.profileName).read(read.profileOtherName);
        in.measure(read.position.x).measure(read.position.y).measure(read.profileOtherElevation);
        in.read(read.visibility).read(read.labelStyleId, RvDbLabelStyle::desc());
        in.read(read.alignmentType);
        in.softId(read.alignmentId, RvDbAlignment::desc());
        in.softId(read.profileId, RvDbProfile::desc());
        in.softId(read.profileOtherId, RvDbProfile::desc());
        in.read(read.useIntertrack).read(read.intertrackNumber);
        return Acad::eOk;
      });
}

// ---- the set ----

RvRsSectionViewAlignmentSet::RvRsSectionViewAlignmentSet(AcDbObject* owner) : RvScNumberedRecordSet(owner) {}

RvRsSectionViewAlignmentSet::~RvRsSectionViewAlignmentSet() = default;

RvRsSectionViewAlignment* RvRsSectionViewAlignmentSet::atOffset(double offset) const {
  assertReadEnabled();
  for (const auto& mark : mRecords) {
    if (std::fabs(mark->mFields.position.x - offset) <= AcGeContext::gTol.equalPoint()) return mark.get();
  }
  return nullptr;
}

RvDbSectionView* RvRsSectionViewAlignmentSet::ownerSectionView() const {
  return RvDbSectionView::cast(ownerDbObject());
}

void RvRsSectionViewAlignmentSet::updateAlignments(const RvDbSampleLine* sampleLine) {
  assertWriteEnabled();
  for (const auto& mark : mRecords) mark->updateAlignment(sampleLine);
}

// ---- labels ----

namespace {

constexpr const ACHAR* kScMarkOffset = u"Смещение оси";
constexpr const ACHAR* kScMarkElevation = u"Отметка профиля";
constexpr const ACHAR* kScMarkOtherElevation = u"Отметка другого профиля";
constexpr const ACHAR* kScMarkDifference = u"Разность отметок";
constexpr const ACHAR* kScMarkName = u"Трасса - Название";
constexpr const ACHAR* kScMarkDescription = u"Трасса - Описание";
constexpr const ACHAR* kScMarkProfileName = u"Профиль - Название";
constexpr const ACHAR* kScMarkOtherName = u"Другой профиль - Название";
enum : unsigned { kScMarkInsertion = 70, kScMarkIntertrack = 71, kScMarkTop = 72, kScMarkBottom = 73 };

int scAnswer(COleVariant& value, double number) {
  if (number == RvSc::kNoValue) return 0;
  value = COleVariant(number);
  return 1;
}

int scAnswer(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

}  // namespace

void RvRsSectionViewAlignmentSet::generateAlignments(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  RvDbSectionView* view = ownerSectionView();
  if (view == nullptr) return;
  LayoutData context;
  context.view = view;
  const auto connect = [&context](const RvRsSectionViewAlignment& mark, RvStFeatureData& data) {
    context.mark = &mark;
    // A mark whose dimension is gone is labelled at its own elevation.
    const RvRsSectionViewIntertrack* dimension = mark.useIntertrack() ? mark.intertrack() : nullptr;
    context.elevation = dimension != nullptr ? dimension->dimensionElevation() : mark.elevation();
    connectToLabelStyleDataAlignment(data);
  };
  rvsclabels::drawRecordLabels(worldDraw, view, mRecords, context, connect);
}

void RvRsSectionViewAlignmentSet::connectToLabelStyleDataAlignment(RvStFeatureData& data) {
  using namespace rvsclabels;
  static const ValueDecl values[] = {{kValueDistance, kScMarkOffset},
                                     {kValueElevation, kScMarkElevation},
                                     {kValueElevation, kScMarkOtherElevation},
                                     {kValueElevation, kScMarkDifference},
                                     {kValueString, kScMarkName},
                                     {kValueString, kScMarkDescription},
                                     {kValueString, kScMarkProfileName},
                                     {kValueString, kScMarkOtherName}};
  static const LocationDecl locations[] = {{u"Точка вставки", kScMarkInsertion},
                                           {u"Точка междупутья", kScMarkIntertrack},
                                           {u"Верх окна сечения", kScMarkTop},
                                           {u"Низ окна сечения", kScMarkBottom}};
  declare(data, values, locations, RvSc::kStyleViewLabelAlignment, rvstUnbound(&layout_FeatureGetLocation),
          rvstUnbound(&layout_FeatureGetValue), rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsSectionViewAlignmentSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsSectionViewAlignmentSet::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                        COleVariant& value, const RvStValue*) {
  const RvRsSectionViewAlignment* mark = context != nullptr ? context->mark : nullptr;
  if (mark == nullptr) return 0;
  if (name.Compare(kScMarkOffset) == 0) return scAnswer(value, mark->offset());
  if (name.Compare(kScMarkElevation) == 0) return scAnswer(value, mark->elevation());
  if (name.Compare(kScMarkOtherElevation) == 0) return scAnswer(value, mark->profileOtherElevation());
  if (name.Compare(kScMarkDifference) == 0) return scAnswer(value, mark->elevationDifference());
  if (name.Compare(kScMarkName) == 0) return scAnswer(value, mark->name());
  if (name.Compare(kScMarkDescription) == 0) return scAnswer(value, mark->description());
  if (name.Compare(kScMarkProfileName) == 0) return scAnswer(value, mark->profileName());
  if (name.Compare(kScMarkOtherName) == 0) return scAnswer(value, mark->profileOtherName());
  return 0;
}

int RvRsSectionViewAlignmentSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int code,
                                                           AcGePoint2d& point, const RvRsLabelEntity*) {
  if (context == nullptr || context->view == nullptr || context->mark == nullptr) return 0;
  const LayoutData& d = *context;
  const double offset = d.mark->offset();
  AcGePoint2d at;
  switch (code) {
    case kScMarkInsertion: at = d.mark->position(); break;
    case kScMarkIntertrack: at.set(offset, d.elevation); break;
    case kScMarkTop: at.set(offset, d.view->maximumElevation()); break;
    case kScMarkBottom: at.set(offset, d.view->datumElevation()); break;
    default: return 0;
  }
  return rvsclabels::viewLocation(d.view, at, point);
}

int RvRsSectionViewAlignmentSet::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d& direction) {
  return rvsclabels::viewDirection(direction);
}

Acad::ErrorStatus RvRsSectionViewAlignmentSet::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeNumberedSet(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvRsSectionViewAlignmentSet::dwgInFields(AcDbDwgFiler* filer) {
  return readNumberedSet(filer, kCurrentVersionNumber,
                         [] { return std::make_unique<RvRsSectionViewAlignment>(RvSc::kNoValue, 0.0); });
}
