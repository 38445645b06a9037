// The segment band style of section views: its layouts and their values, the default layouts, the
// drawing of a section's segments and the filing.
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvStObjectCopies.h"
#include "rvstValueFactory.h"

#include <cmath>

#include "RvDbCrossSection.h"
#include "RvDbSectionView.h"
#include "RvRsCrossSectionPoint.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsStyleSelector.h"
#include "RvScBandDefaults.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStValueGrade.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSectionViewBandStyleSegment,
                    rvscClass(u"RvDbSectionViewBandStyle", u"RVDBSECTIONVIEWBANDSTYLESEGMENT", u"RvSection",
                              u"Стиль полоски сегменты сечения", RvSc::kSeparatorLong))

namespace rvscsegband {

constexpr const ACHAR* kLayoutNames[] = {u"Восходящий сегмент", u"Нисходящий сегмент", u"Горизонтальный сегмент"};
constexpr const ACHAR* kPlanLength = u"Длина горизонтальной проекции";
constexpr const ACHAR* kSlopeLength = u"Длина уклона";
constexpr const ACHAR* kGrade = u"Уклон";
constexpr const ACHAR* kStartOffset = u"Смещение начала";
constexpr const ACHAR* kStartElevation = u"Отметка начала";
constexpr const ACHAR* kEndOffset = u"Смещение конца";
constexpr const ACHAR* kEndElevation = u"Отметка конца";
constexpr const ACHAR* kElevationChange = u"Изменение отметки";
constexpr int kDistanceKind = 3;
constexpr int kElevationKind = 5;
constexpr int kGradeKind = 10;
// A segment drawn this wide or narrower gets no label.
constexpr double kNarrowest = 0.001;
constexpr double kTextHeight = 1.6;

struct ValueName {
  const ACHAR* name;
  int kind;
};
constexpr ValueName kValues[] = {
    {kPlanLength, kDistanceKind},    {kSlopeLength, kDistanceKind},     {kGrade, kGradeKind},
    {kStartOffset, kDistanceKind},   {kStartElevation, kElevationKind}, {kEndOffset, kDistanceKind},
    {kEndElevation, kElevationKind}, {kElevationChange, kElevationKind}};

// The anchors of one kind's default layout: the direction stroke and the two texts.
struct KindDefault {
  unsigned strokeFrom, strokeTo;
  unsigned gradeAnchor;
  double gradeX, gradeY;
  unsigned gradeAttachment;
  unsigned lengthAnchor;
  double lengthX, lengthY;
  unsigned lengthAttachment;
};
constexpr KindDefault kKindDefaults[] = {
    {56, 52, 50, 0.5, -0.5, 0, 58, -0.5, 0.5, 8},
    {50, 58, 52, -0.5, -0.5, 2, 56, 0.5, 0.5, 6},
    {53, 55, 54, 0.0, 0.5, 7, 54, 0.0, -0.5, 1},
};

// The grade's field in per mille with precision type 0.
CString gradeField() {
  RvStValueGrade grade;
  grade.setName(kGrade);
  grade.setFormat(static_cast<RvSt::GradeFormatType>(3));
  grade.setPrecision(static_cast<RvSt::PrecisionType>(0));
  return grade.formatString();
}

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

double drawingX(const RvDbSectionView* view, double offset) { return view->transToAcad(offset, 0.0).x; }

}  // namespace rvscsegband

RvDbSectionViewBandStyleSegment::RvDbSectionViewBandStyleSegment() {
  setHeight(10.0);
  setTitleTextContent(u"Сегменты сечения");
  connectLayouts();
  for (const ACHAR* name : rvscsegband::kLayoutNames)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(name), this, true, false));
}

RvDbSectionViewBandStyleSegment::RvDbSectionViewBandStyleSegment(const RvDbSectionViewBandStyleSegment& other)
    : RvDbSectionViewBandStyle() {
  *this = other;
}

RvDbSectionViewBandStyleSegment::~RvDbSectionViewBandStyleSegment() = default;

RvDbSectionViewBandStyleSegment& RvDbSectionViewBandStyleSegment::operator=(
    const RvDbSectionViewBandStyleSegment& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbSectionViewBandStyle::operator=(other);
  mUphill = other.mUphill;
  mDownhill = other.mDownhill;
  mHorizontal = other.mHorizontal;
  mGradePrecision = other.mGradePrecision;
  connectLayouts();
  return *this;
}

AcRxObject* RvDbSectionViewBandStyleSegment::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSectionViewBandStyleSegment::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

int RvDbSectionViewBandStyleSegment::gradePrecision() const {
  assertReadEnabled();
  return mGradePrecision;
}

void RvDbSectionViewBandStyleSegment::setGradePrecision(int precision) {
  assertWriteEnabled();
  mGradePrecision = precision;
}

RvRsLabelLayout& RvDbSectionViewBandStyleSegment::layoutUphillSegment() { return mUphill; }
RvRsLabelLayout& RvDbSectionViewBandStyleSegment::layoutDownhillSegment() { return mDownhill; }
RvRsLabelLayout& RvDbSectionViewBandStyleSegment::layoutHorizontalSegment() { return mHorizontal; }

RvRsLabelLayout& RvDbSectionViewBandStyleSegment::layoutOf(SegmentKind kind) {
  return kind == kUphill ? mUphill : kind == kDownhill ? mDownhill : mHorizontal;
}

void RvDbSectionViewBandStyleSegment::connectLayouts() {
  connectToSegmentLayout(&mUphill, rvscsegband::kLayoutNames[0]);
  connectToSegmentLayout(&mDownhill, rvscsegband::kLayoutNames[1]);
  connectToSegmentLayout(&mHorizontal, rvscsegband::kLayoutNames[2]);
}

void RvDbSectionViewBandStyleSegment::connectToSegmentLayout(RvRsLabelLayout* layout, const CString& name) {
  connectLayoutBase(layout, name, rvstUnbound(&layout_FeatureGetLocation), rvstUnbound(&layout_FeatureGetValue));
  RvStFeatureData& data = layout->featureData();
  for (const rvscsegband::ValueName& v : rvscsegband::kValues)
    data.valueAppend(rvstDefaultValue(v.kind, v.name), 1, 0, 0);
  rvscbands::appendBoxLocations(data);
}

void RvDbSectionViewBandStyleSegment::createDefault() {
  assertWriteEnabled();
  using namespace rvscsegband;
  const CString grade = gradeField();
  const CString length = rvscbands::valueField(kDistanceKind, kPlanLength);
  for (int kind = kUphill; kind <= kHorizontal; ++kind) {
    RvRsLabelLayout& layout = layoutOf(static_cast<SegmentKind>(kind));
    const KindDefault& d = kKindDefaults[kind];
    layout.removeAll();
    rvscbands::appendComponent(layout, rvscbands::defaultLine(u"Левая граница", 50, 56));
    rvscbands::appendComponent(layout, rvscbands::defaultLine(u"Правая граница", 52, 58));
    rvscbands::appendComponent(layout, rvscbands::defaultLine(u"Уклон (Направление)", d.strokeFrom, d.strokeTo));
    rvscbands::appendComponent(
        layout, rvscbands::defaultText(
                    {u"Уклон (Текст)", d.gradeAnchor, kTextHeight, 0.0, d.gradeX, d.gradeY, d.gradeAttachment}, grade));
    rvscbands::appendComponent(layout, rvscbands::defaultText({u"Расстояние (Текст)", d.lengthAnchor, kTextHeight, 0.0,
                                                               d.lengthX, d.lengthY, d.lengthAttachment},
                                                              length));
  }
}

RvDbSectionViewBandStyleSegment::SegmentKind RvDbSectionViewBandStyleSegment::segmentKind(double grade, int precision) {
  // Below 0 (only -1 is meant) the grade is taken unrounded; more than 15 decimals round nothing a
  // double holds, and a damaged precision must not make a text of millions of digits.
  if (precision >= 0) {
    double read = 0.0;
    if (rvstStringToDouble(rvstDoubleToString(grade, precision > 15 ? 15 : precision), read)) grade = read;
  }
  return grade > 0.0 ? kUphill : grade < 0.0 ? kDownhill : kHorizontal;
}

// ---- values and locations ----

int RvDbSectionViewBandStyleSegment::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                            COleVariant& value, const RvStValue*) {
  using namespace rvscsegband;
  const AcGeLineSeg2d segment = context != nullptr ? context->segment : AcGeLineSeg2d();
  const AcGePoint2d s = segment.startPoint(), t = segment.endPoint();
  AcDbDatabase* db = workingDatabase();
  if (name == kPlanLength) {
    value = COleVariant(t.x - s.x);
  } else if (name == kSlopeLength) {
    value = COleVariant(std::hypot(t.x - s.x, t.y - s.y));
  } else if (name == kGrade) {
    value =
        COleVariant((rvstRoundSectionGradeElevation(t.y, db) - rvstRoundSectionGradeElevation(s.y, db)) / (t.x - s.x));
  } else if (name == kStartOffset) {
    value = COleVariant(s.x);
  } else if (name == kStartElevation) {
    value = COleVariant(s.y);
  } else if (name == kEndOffset) {
    value = COleVariant(t.x);
  } else if (name == kEndElevation) {
    value = COleVariant(t.y);
  } else if (name == kElevationChange) {
    value = COleVariant(rvstRoundSectionElevation(t.y, db) - rvstRoundSectionElevation(s.y, db));
  } else {
    return 0;
  }
  return 1;
}

int RvDbSectionViewBandStyleSegment::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                               AcGePoint2d& point, const RvRsLabelEntity*) {
  if (context == nullptr || context->view == nullptr) return 0;
  const LayoutData& d = *context;
  const double xs = rvscsegband::drawingX(d.view, d.segment.startPoint().x);
  const double xt = rvscsegband::drawingX(d.view, d.segment.endPoint().x);
  return rvscbands::boxLocation(number, xs, xt, d.top, d.bottom, point) ? 1 : 0;
}

// ---- drawing ----

int RvDbSectionViewBandStyleSegment::drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbSectionView* view,
                                              RvDbCrossSection* section, const RvRsStyleSelector& selector) {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || section == nullptr || !isView2D(worldDraw)) return 0;
  AcGePoint2dArray points;
  for (int i = 0; i < section->pointCount(); ++i) {
    const RvRsCrossSectionPoint* point = section->pointAt(i);
    if (point != nullptr && point->visibility()) points.append(point->position());
  }
  if (points.isEmpty()) return 0;
  LayoutData context;
  context.view = view;
  context.bottom = bottom;
  context.top = bottom + height();
  const double left = view->leftOffset(), right = view->rightOffset();
  for (int i = 0; i + 1 < points.length(); ++i) {
    const AcGePoint2d p = points[i], q = points[i + 1];
    const double width = std::fabs(rvscsegband::drawingX(view, q.x) - rvscsegband::drawingX(view, p.x));
    if (!(width > rvscsegband::kNarrowest)) continue;
    if (!rvscbands::inViewRange(p.x, left, right) || !rvscbands::inViewRange(q.x, left, right)) continue;
    const SegmentKind kind = segmentKind((q.y - p.y) / (q.x - p.x), mGradePrecision);
    if (!displayed(3 + kind, view)) continue;
    context.segment.set(p, q);
    AcDbObjectId picked;
    if (selector.useSelector() && selector.getStyleId(width, picked)) {
      AcDbObjectPointer<RvDbSectionViewBandStyleSegment> other(picked, AcDb::kForRead);
      if (other.openStatus() == Acad::eOk) rvstDrawLayoutFor(other->layoutOf(kind), worldDraw, view, context);
      continue;
    }
    rvstDrawLayoutFor(layoutOf(kind), worldDraw, view, context);
  }
  return 1;
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionViewBandStyleSegment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbSectionViewBandStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  for (const RvRsLabelLayout* layout : {&mUphill, &mDownhill, &mHorizontal}) {
    if (const Acad::ErrorStatus es = layout->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  filer->writeInt32(mGradePrecision);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionViewBandStyleSegment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The bases take their parts as they read them: a refused record puts them back.
  BaseState before = saveBase();
  const Acad::ErrorStatus es = readFields(filer);
  if (es != Acad::eOk) restoreBase(std::move(before));
  return es;
}

Acad::ErrorStatus RvDbSectionViewBandStyleSegment::readFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbSectionViewBandStyle::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  LayoutsReadAside layouts;
  for (RvRsLabelLayout* layout : {&mUphill, &mDownhill, &mHorizontal}) in.nested(layouts.read(filer, *layout));
  Adesk::Int32 precision = 0;
  in.read(precision);
  if (!in.ok()) return in.status();
  layouts.take();
  mGradePrecision = precision;
  return Acad::eOk;
}
