// The label list of a section view: the ids of its label entities, the label records of older drawings,
// the values those two kinds of label styles are fed with, and the records of both.
#include "RvRsSectionViewLabelSet.h"

#include <cmath>

#include "RvDbCrossSection.h"
#include "RvDbLabel.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewLabel.h"
#include "RvPfObjectsApp.h"
#include "RvScFiling.h"
#include "RvScNames.h"
#include "RvScViewLabelValues.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

// ---- the record of an older drawing ----

RvRsSectionViewLabel::RvRsSectionViewLabel(AcDbObject* owner) : RvRsLabel(owner) {}

RvRsSectionViewLabel::RvRsSectionViewLabel(const RvRsSectionViewLabel& other) : RvRsLabel(nullptr) {
  *this = other;
  setOwnerDbObject(nullptr);
}

RvRsSectionViewLabel::~RvRsSectionViewLabel() = default;

RvRsSectionViewLabel& RvRsSectionViewLabel::operator=(const RvRsSectionViewLabel& other) {
  if (this == &other) return *this;
  RvRsLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

RvSc::StyleType RvRsSectionViewLabel::type() const {
  assertReadEnabled();
  return static_cast<RvSc::StyleType>(mFields.type);
}

void RvRsSectionViewLabel::setType(RvSc::StyleType type) {
  assertWriteEnabled();
  if (type == RvSc::kStyleViewLabelOffsetElevation || type == RvSc::kStyleViewLabelGrade)
    mFields.type = static_cast<Adesk::UInt8>(type);
}

AcGePoint2d RvRsSectionViewLabel::positionOE() const {
  assertReadEnabled();
  return mFields.position;
}

void RvRsSectionViewLabel::setPositionOE(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.position = point;
}

AcGePoint2d RvRsSectionViewLabel::startOE() const {
  assertReadEnabled();
  return mFields.start;
}

void RvRsSectionViewLabel::setStartOE(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.start = point;
}

AcGePoint2d RvRsSectionViewLabel::endOE() const {
  assertReadEnabled();
  return mFields.end;
}

void RvRsSectionViewLabel::setEndOE(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.end = point;
}

AcGePoint2d RvRsSectionViewLabel::middleOE() const {
  assertReadEnabled();
  return AcGePoint2d((mFields.start.x + mFields.end.x) / 2.0, (mFields.start.y + mFields.end.y) / 2.0);
}

void RvRsSectionViewLabel::swap() {
  assertWriteEnabled();
  std::swap(mFields.start, mFields.end);
}

CString RvRsSectionViewLabel::sectionCode1() const {
  assertReadEnabled();
  return mFields.sectionCode1;
}

void RvRsSectionViewLabel::setSectionCode1(const CString& name) {
  assertWriteEnabled();
  mFields.sectionCode1 = name;
}

CString RvRsSectionViewLabel::sectionCode2() const {
  assertReadEnabled();
  return mFields.sectionCode2;
}

void RvRsSectionViewLabel::setSectionCode2(const CString& name) {
  assertWriteEnabled();
  mFields.sectionCode2 = name;
}

void RvRsSectionViewLabel::drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const {
  assertReadEnabled();
  RvRsLabel::drawLabel(worldDraw, style, labelled);
}

Acad::ErrorStatus RvRsSectionViewLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvRsLabel::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.type);
  filer->writePoint2d(mFields.position);
  filer->writeString(mFields.sectionCode1);
  filer->writeString(mFields.sectionCode2);
  filer->writePoint2d(mFields.start);
  filer->writePoint2d(mFields.end);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvRsLabel::dwgInFields(filer); es != Acad::eOk) return es;
  return rvscfile::readFields(filer, kCurrentVersionNumber, kCurrentVersionNumber, mFields,
                              [](rvscfile::Reader& in, Fields& read, Adesk::UInt32) {
                                in.read(read.type).measure(read.position).read(read.sectionCode1);
                                in.read(read.sectionCode2).measure(read.start).measure(read.end);
                                return Acad::eOk;
                              });
}

// ---- the set ----

RvRsSectionViewLabelSet::RvRsSectionViewLabelSet(AcDbObject* owner) : RvRsObject(owner) {}

RvRsSectionViewLabelSet::RvRsSectionViewLabelSet(const RvRsSectionViewLabelSet& other) : RvRsObject(nullptr) {
  mLabels = other.mLabels;
}

RvRsSectionViewLabelSet::~RvRsSectionViewLabelSet() = default;

RvRsSectionViewLabelSet& RvRsSectionViewLabelSet::operator=(const RvRsSectionViewLabelSet& other) {
  if (this == &other) return *this;
  removeAll();
  mLabels = other.mLabels;
  return *this;
}

RvRsSectionViewLabelSet& RvRsSectionViewLabelSet::operator=(RvRsSectionViewLabelSet&& other) noexcept {
  if (this == &other) return *this;
  mLabels = other.mLabels;
  mOld = std::move(other.mOld);
  other.mLabels.removeAll();
  for (const auto& record : mOld) record->setOwnerDbObject(ownerDbObject());
  return *this;
}

int RvRsSectionViewLabelSet::count() const {
  assertReadEnabled();
  return mLabels.length();
}

AcDbObjectId RvRsSectionViewLabelSet::at(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mLabels.length() ? mLabels[index] : AcDbObjectId::kNull;
}

AcDbObjectIdArray RvRsSectionViewLabelSet::getLabelsArray() const {
  assertReadEnabled();
  return mLabels;
}

void RvRsSectionViewLabelSet::append(const AcDbObjectId& labelId) {
  assertWriteEnabled();
  mLabels.append(labelId);
}

void RvRsSectionViewLabelSet::remove(const AcDbObjectId& labelId) {
  assertWriteEnabled();
  rvscnames::removeFirst(mLabels, labelId);
}

bool RvRsSectionViewLabelSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mLabels.length()) return false;
  const AcDbObjectId id = mLabels[index];
  mLabels.removeAt(index);
  rvdbEraseEntity(id);
  return true;
}

bool RvRsSectionViewLabelSet::append(RvRsSectionViewLabel* record) {
  if (record == nullptr) return false;
  assertWriteEnabled();
  record->setOwnerDbObject(ownerDbObject());
  mOld.emplace_back(record);
  return true;
}

int RvRsSectionViewLabelSet::countOld() const {
  assertReadEnabled();
  return static_cast<int>(mOld.size());
}

RvRsSectionViewLabel* RvRsSectionViewLabelSet::atOld(int index) const {
  assertReadEnabled();
  return index >= 0 && index < countOld() ? mOld[static_cast<size_t>(index)].get() : nullptr;
}

bool RvRsSectionViewLabelSet::removeAtOld(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mOld.size())) return false;
  mOld.erase(mOld.begin() + index);
  return true;
}

void RvRsSectionViewLabelSet::removeAll() {
  mOld.clear();
  mLabels.removeAll();
}

void RvRsSectionViewLabelSet::generateLabels(AcGiWorldDraw*, AcArray<int>*) { layout_data.view = ownerView(); }

RvDbSectionView* RvRsSectionViewLabelSet::ownerView() const { return RvDbSectionView::cast(ownerDbObject()); }

void RvRsSectionViewLabelSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& record : mOld) record->setOwnerDbObject(owner);
}

// ---- values ----

namespace {

constexpr int kScLabelStringKind = 1;
constexpr int kScLabelDistanceKind = 3;
constexpr int kScLabelElevationKind = 5;
constexpr int kScLabelGradeKind = 10;

constexpr const ACHAR* kOeOffset = u"Смещение точки вставки";
constexpr const ACHAR* kOeElevation = u"Отметка точки вставки";
constexpr const ACHAR* kOeName1 = u"Название Сечения 1";
constexpr const ACHAR* kOeElevation1 = u"Отметка Сечения 1";
constexpr const ACHAR* kOeName2 = u"Название Сечения 2";
constexpr const ACHAR* kOeElevation2 = u"Отметка Сечения 2";
constexpr const ACHAR* kOeDifference12 = u"Разность отметок Сечение 1 - Сечение 2";
constexpr const ACHAR* kOeDifference21 = u"Разность отметок Сечение 2 - Сечение 1";
constexpr const ACHAR* kOeGeology = u"Номер ИГЭ";
constexpr const ACHAR* kGrOffset1 = u"Смещение Точки 1";
constexpr const ACHAR* kGrElevation1 = u"Отметка Точки 1";
constexpr const ACHAR* kGrOffset2 = u"Смещение Точки 2";
constexpr const ACHAR* kGrElevation2 = u"Отметка Точки 2";
constexpr const ACHAR* kGrGrade = u"Уклон между Точкой 1 и Точкой 2";
constexpr const ACHAR* kGrHorizontal = u"Длина горизонтальной проекции";
constexpr const ACHAR* kGrLength = u"Длина уклона";
constexpr const ACHAR* kGrDifference12 = u"Разность отметок Точка 1 - Точка 2";
constexpr const ACHAR* kGrDifference21 = u"Разность отметок Точка 2 - Точка 1";

using rvscviewlabel::kLocationEnd;
using rvscviewlabel::kLocationInsertion;
using rvscviewlabel::kLocationMiddle;
using rvscviewlabel::kLocationSection1;
using rvscviewlabel::kLocationSection2;
using rvscviewlabel::kLocationStart;

struct ScLabelValue {
  int kind;
  const ACHAR* name;
};
struct ScLabelLocation {
  const ACHAR* name;
  unsigned int code;
  bool insertion;
};

void scDeclareLabelData(RvStFeatureData& data, rvscviewlabel::LocationFunc location, rvscviewlabel::ValueFunc get,
                        rvscviewlabel::DirectionFunc direction, std::initializer_list<ScLabelValue> values,
                        std::initializer_list<ScLabelLocation> locations, bool withAnchor) {
  data.removeAll();
  data.setFeatureGetValueFunc(get);
  data.setFeatureGetLocationFunc(location);
  data.setFeatureGetDirectionFunc(direction);
  for (const ScLabelValue& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  for (const ScLabelLocation& place : locations) {
    // The label entities' default location is the insertion point (or the anchor of a grade label);
    // the records of older drawings declared none.
    if (place.code == rvscviewlabel::kLocationAnchor && !withAnchor) continue;
    data.locationAppend(place.name, place.code, withAnchor && place.insertion);
  }
}

AcDbDatabase* scWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

int scViewLabelAnswer(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int scViewLabelAnswer(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

int scOffsetElevationValue(const rvscviewlabel::Subject& label, const RvDbSectionView* view, const CString& name,
                           COleVariant& value) {
  const AcGePoint2d position = label.position;
  if (name == kOeOffset) return scViewLabelAnswer(value, position.x);
  if (name == kOeElevation) return scViewLabelAnswer(value, position.y);
  if (name == kOeName1) return scViewLabelAnswer(value, label.sectionName1);
  if (name == kOeName2) return scViewLabelAnswer(value, label.sectionName2);
  const bool first = name == kOeElevation1, second = name == kOeElevation2;
  if (first || second) {
    const double elevation =
        rvscviewlabel::sectionElevation(view, first ? label.sectionName1 : label.sectionName2, position.x);
    return elevation == RvSc::kNoValue ? 0 : scViewLabelAnswer(value, elevation);
  }
  if (name == kOeDifference12 || name == kOeDifference21) {
    const double e1 = rvscviewlabel::sectionElevation(view, label.sectionName1, position.x);
    const double e2 = rvscviewlabel::sectionElevation(view, label.sectionName2, position.x);
    if (e1 == RvSc::kNoValue || e2 == RvSc::kNoValue) return 0;
    const double r1 = rvstRoundSectionElevation(e1, scWorkingDatabase());
    const double r2 = rvstRoundSectionElevation(e2, scWorkingDatabase());
    return scViewLabelAnswer(value, name == kOeDifference12 ? r1 - r2 : r2 - r1);
  }
  if (name == kOeGeology) {
    AcDbObjectId geology;
    if (view != nullptr) {
      AcDbObjectPointer<RvDbSampleLine> line(view->sampleLineId(), AcDb::kForRead);
      if (line.openStatus() == Acad::eOk) geology = line->geologyExtendedDataId();
    }
    return scViewLabelAnswer(
        value, rvpfGeologyElementNameByPointForSection(geology, position, const_cast<RvDbSectionView*>(view)));
  }
  return 0;
}

int scGradeValue(const rvscviewlabel::Subject& label, const CString& name, COleVariant& value) {
  const AcGePoint2d start = label.start, end = label.end;
  if (name == kGrOffset1) return scViewLabelAnswer(value, start.x);
  if (name == kGrElevation1) return scViewLabelAnswer(value, start.y);
  if (name == kGrOffset2) return scViewLabelAnswer(value, end.x);
  if (name == kGrElevation2) return scViewLabelAnswer(value, end.y);
  if (name == kGrHorizontal) return scViewLabelAnswer(value, end.x - start.x);
  if (name == kGrLength) return scViewLabelAnswer(value, start.distanceTo(end));
  if (name == kGrGrade) {
    // Two points at one offset have no grade.
    const double run = end.x - start.x;
    if (run == 0.0) return 0;
    const double rise = rvstRoundSectionGradeElevation(end.y, scWorkingDatabase()) -
                        rvstRoundSectionGradeElevation(start.y, scWorkingDatabase());
    return scViewLabelAnswer(value, rise / run);
  }
  if (name == kGrDifference12 || name == kGrDifference21) {
    const double r1 = rvstRoundSectionElevation(start.y, scWorkingDatabase());
    const double r2 = rvstRoundSectionElevation(end.y, scWorkingDatabase());
    return scViewLabelAnswer(value, name == kGrDifference12 ? r1 - r2 : r2 - r1);
  }
  return 0;
}

AcGePoint2d scFlat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

rvscviewlabel::Subject scSubjectOf(const RvRsSectionViewLabel& record) {
  rvscviewlabel::Subject subject;
  subject.type = record.type();
  subject.position = record.positionOE();
  subject.start = record.startOE();
  subject.end = record.endOE();
  subject.sectionName1 = record.sectionCode1();
  subject.sectionName2 = record.sectionCode2();
  return subject;
}

}  // namespace

namespace rvscviewlabel {

double sectionElevation(const RvDbSectionView* view, const CString& name, double offset) {
  if (view == nullptr || view->sampleLineId().isNull()) return RvSc::kNoValue;
  AcDbObjectPointer<RvDbSampleLine> line(view->sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return RvSc::kNoValue;
  AcDbObjectPointer<RvDbCrossSection> section(line->sectionAtName(name), AcDb::kForRead);
  if (section.openStatus() != Acad::eOk) return RvSc::kNoValue;
  return section->elevationAt(offset);
}

int value(const Subject& label, const RvDbSectionView* view, const CString& name, COleVariant& value) {
  switch (label.type) {
    case RvSc::kStyleViewLabelOffsetElevation: return scOffsetElevationValue(label, view, name, value);
    case RvSc::kStyleViewLabelGrade: return scGradeValue(label, name, value);
    default: return 0;
  }
}

void declareOffsetElevation(RvStFeatureData& data, LocationFunc location, ValueFunc get, DirectionFunc direction,
                            bool withAnchor) {
  scDeclareLabelData(data, location, get, direction,
                     {{kScLabelDistanceKind, kOeOffset},
                      {kScLabelElevationKind, kOeElevation},
                      {kScLabelStringKind, kOeName1},
                      {kScLabelElevationKind, kOeElevation1},
                      {kScLabelStringKind, kOeName2},
                      {kScLabelElevationKind, kOeElevation2},
                      {kScLabelElevationKind, kOeDifference12},
                      {kScLabelElevationKind, kOeDifference21},
                      {kScLabelStringKind, kOeGeology}},
                     {{u"Точка вставки", kLocationInsertion, true},
                      {u"Сечение 1", kLocationSection1, false},
                      {u"Сечение 2", kLocationSection2, false}},
                     withAnchor);
}

void declareGrade(RvStFeatureData& data, LocationFunc location, ValueFunc get, DirectionFunc direction,
                  bool withAnchor) {
  scDeclareLabelData(data, location, get, direction,
                     {{kScLabelDistanceKind, kGrOffset1},
                      {kScLabelElevationKind, kGrElevation1},
                      {kScLabelDistanceKind, kGrOffset2},
                      {kScLabelElevationKind, kGrElevation2},
                      {kScLabelGradeKind, kGrGrade},
                      {kScLabelDistanceKind, kGrHorizontal},
                      {kScLabelDistanceKind, kGrLength},
                      {kScLabelElevationKind, kGrDifference12},
                      {kScLabelElevationKind, kGrDifference21}},
                     {{u"Начальная точка", kLocationStart, false},
                      {u"Середина отрезка", kLocationMiddle, false},
                      {u"Конечная точка", kLocationEnd, false},
                      {u"Точка привязки", kLocationAnchor, true}},
                     withAnchor);
}

}  // namespace rvscviewlabel

void RvRsSectionViewLabelSet::connectToLabelStyleOffsetElevation(RvDbLabelStyle* style, const LayoutData* context) {
  if (style == nullptr) return;
  rvscviewlabel::declareOffsetElevation(style->featureData(), {&layout_FeatureGetLocation, context},
                                        {&layout_FeatureGetValue, context}, {&layout_FeatureGetDirection, context},
                                        false);
}

void RvRsSectionViewLabelSet::connectToLabelStyleGrade(RvDbLabelStyle* style, const LayoutData* context) {
  if (style == nullptr) return;
  rvscviewlabel::declareGrade(style->featureData(), {&layout_FeatureGetLocation, context},
                              {&layout_FeatureGetValue, context}, {&layout_FeatureGetDirection, context}, false);
}

void RvRsSectionViewLabelSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsSectionViewLabelSet::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                    const RvStValue*) {
  if (context == nullptr || context->label == nullptr) return 0;
  return rvscviewlabel::value(scSubjectOf(*context->label), context->view, name, value);
}

int RvRsSectionViewLabelSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                                       const RvRsLabelEntity*) {
  if (context == nullptr || context->label == nullptr || context->view == nullptr) return 0;
  const RvRsSectionViewLabel* label = context->label;
  const RvDbSectionView* view = context->view;
  switch (code) {
    case kLocationInsertion: point = scFlat(view->transToAcad(label->positionOE())); return 1;
    case kLocationStart: point = scFlat(view->transToAcad(label->startOE())); return 1;
    case kLocationMiddle: point = scFlat(view->transToAcad(label->middleOE())); return 1;
    case kLocationEnd: point = scFlat(view->transToAcad(label->endOE())); return 1;
    case kLocationSection1:
    case kLocationSection2: {
      const double offset = label->positionOE().x;
      const CString& name = code == kLocationSection1 ? label->sectionCode1() : label->sectionCode2();
      const double elevation = rvscviewlabel::sectionElevation(view, name, offset);
      if (elevation == RvSc::kNoValue) return 0;
      point = scFlat(view->transToAcad(offset, elevation));
      return 1;
    }
    default: return 0;
  }
}

int RvRsSectionViewLabelSet::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (context == nullptr || context->label == nullptr) return 0;
  const RvRsSectionViewLabel* label = context->label;
  const RvDbSectionView* view = context->view;
  if (label->type() == RvSc::kStyleViewLabelOffsetElevation) {
    direction = AcGeVector2d::kXAxis;
    return 1;
  }
  if (label->type() != RvSc::kStyleViewLabelGrade || view == nullptr) return 0;
  const AcGeVector2d along = scFlat(view->transToAcad(label->endOE())) - scFlat(view->transToAcad(label->startOE()));
  // Two points that meet in the drawing give no direction.
  if (along.isZeroLength()) return 0;
  direction = along.normal();
  return 1;
}

// ---- filing ----

Acad::ErrorStatus RvRsSectionViewLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mLabels.length());
  for (int i = 0; i < mLabels.length(); ++i) filer->writeSoftPointerId(AcDbSoftPointerId(mLabels[i]));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  AcDbObjectIdArray labels;
  std::vector<std::unique_ptr<RvRsSectionViewLabel>> old;
  Adesk::Int32 n = 0;
  if (version == kCurrentVersionNumber) {
    in.count(n, rvscfile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
      AcDbObjectId id;
      in.softId(id, RvDbSectionViewLabel::desc());
      if (in.ok()) labels.append(id);
    }
  } else if (version == 1) {
    in.count(n, rvscfile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
      auto record = std::make_unique<RvRsSectionViewLabel>();
      in.nested(record->dwgInFields(filer));
      if (in.ok()) old.push_back(std::move(record));
    }
  }
  if (!in.ok()) return in.status();
  removeAll();
  mLabels = labels;
  for (auto& record : old) append(record.release());
  return Acad::eOk;
}
