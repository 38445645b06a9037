// Labels of a cross section in a section view: where a generator places them (offsets across the
// section, break points, segments), the values and locations its label styles read, and the drawing.
#include <algorithm>
#include <climits>
#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvRsCrossSectionGenerator.h"
#include "RvRsCrossSectionPoint.h"
#include "RvScLabelData.h"
#include "RvScStyleManager.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "gegbl.h"
#include "geblok2d.h"
#include "gelnsg2d.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace rvsclabels {

// A view shows an offset within its range widened by this much.
constexpr double kViewOffsetAllowance = 1e-10;
// At most this many offsets in one list: a damaged step or range cannot make the drawing hang.
constexpr long long kMaxOffsets = 100000;

double tolerance() { return AcGeContext::gTol.equalPoint(); }
bool sameValue(double a, double b) { return std::fabs(a - b) <= tolerance(); }
bool usableStep(double step) { return std::isfinite(step) && step > 0.0; }

bool withinView(const RvDbSectionView* view, double offset) {
  return view != nullptr && offset >= view->leftOffset() - kViewOffsetAllowance &&
         offset <= view->rightOffset() + kViewOffsetAllowance;
}

constexpr const ACHAR* kPointCode = u"Код точки";
constexpr const ACHAR* kPointDescription = u"Описание точки";
constexpr const ACHAR* kPointOffset = u"Смещение точки";
constexpr const ACHAR* kPointElevation = u"Отметка точки";
constexpr const ACHAR* kGrade = u"Уклон";
constexpr const ACHAR* kLineName = u"Название линии сечения";
constexpr const ACHAR* kLineDescription = u"Описание линии сечения";
constexpr const ACHAR* kLineStation = u"Пикет линии сечения";
constexpr const ACHAR* kSurfaceCode = u"Код поверхности";
constexpr const ACHAR* kSurfaceDescription = u"Описание поверхности";
constexpr const ACHAR* kHorizontalLength = u"Длина горизонтальной проекции";
constexpr const ACHAR* kSlopeLength = u"Длина уклона";
constexpr const ACHAR* kStartOffset = u"Смещение начала";
constexpr const ACHAR* kStartElevation = u"Отметка начала";
constexpr const ACHAR* kEndOffset = u"Смещение конца";
constexpr const ACHAR* kEndElevation = u"Отметка конца";
constexpr const ACHAR* kElevationChange = u"Изменение отметки";

constexpr int kString = kValueString, kDistance = kValueDistance, kElevation = kValueElevation,
              kGradeKind = kValueGrade, kStation = kValueStation;

const ValueDecl kOffsetValues[] = {{kDistance, kPointOffset}, {kElevation, kPointElevation}, {kGradeKind, kGrade}};
const ValueDecl kPointValues[] = {
    {kString, kPointCode}, {kString, kPointDescription}, {kDistance, kPointOffset}, {kElevation, kPointElevation},
    {kString, kLineName},  {kString, kLineDescription},  {kStation, kLineStation}};
const ValueDecl kSegmentValues[] = {
    {kString, kSurfaceCode},        {kString, kSurfaceDescription}, {kDistance, kHorizontalLength},
    {kDistance, kSlopeLength},      {kGradeKind, kGrade},           {kDistance, kStartOffset},
    {kElevation, kStartElevation},  {kDistance, kEndOffset},        {kElevation, kEndElevation},
    {kElevation, kElevationChange}, {kString, kLineName},           {kString, kLineDescription},
    {kStation, kLineStation}};

const LocationDecl kOffsetLocations[] = {
    {u"Точка вставки", 20}, {u"Точка вставки - размер", 100}, {u"Верх окна сечения", 21}, {u"Низ окна сечения", 22}};
const LocationDecl kSegmentLocations[] = {
    {u"Начало сегмента", 30},           {u"Середина сегмента", 31},           {u"Конец сегмента", 32},
    {u"Начало сегмента - размер", 101}, {u"Середина сегмента - размер", 102}, {u"Конец сегмента - размер", 103},
    {u"Верх - Начало сегмента", 33},    {u"Верх - Середина сегмента", 34},    {u"Верх - Конец сегмента", 35},
    {u"Низ - Начало сегмента", 36},     {u"Низ - Середина сегмента", 37},     {u"Низ - Конец сегмента", 38}};

int answer(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}
int answer(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Draws one label per position with the style of the id, its callbacks bound to the context while they
// draw; the context is set for each by `place`.
template <class Place>
int drawWith(AcGiWorldDraw* draw, const RvRsCrossSectionGenerator& generator, const AcDbObjectId& styleId,
             const RvRsCrossSectionGenerator::LayoutData& context, size_t count, Place&& place) {
  RvDbLabelStyle* style = openLabelStyle(styleId);
  if (style == nullptr) return 0;
  RvDbCrossSection* section = context.section;
  int drawn = 0;
  if (style->visibility().value() && count > 0) {
    const RvStConnectedStyle connected(
        style, [&generator](RvDbLabelStyle* s) { generator.connectToLabelStyle(s); }, context);
    if (draw != nullptr) draw->subEntityTraits().setSelectionMarker(kGeneratedLabelMarker);
    const RvRsLabel label;
    for (size_t i = 0; i < count; ++i) {
      if (!place(i)) continue;
      if (draw != nullptr) label.drawLabel(draw, style, section);
      ++drawn;
    }
  }
  style->close();
  return drawn;
}

}  // namespace rvsclabels

using namespace rvsclabels;

// ---- offsets ----

std::vector<double> RvRsCrossSectionGenerator::majorOffsets(double first, double last, double step) {
  std::vector<double> list;
  if (!usableStep(step) || !std::isfinite(first) || !std::isfinite(last)) return list;
  double v = 0.0;
  if (first <= 0.0) {
    // The multiples at and below 0 down to the last one not below the first offset.
    for (long long k = 0; k < kMaxOffsets; ++k) {
      v = -static_cast<double>(k) * step;
      if (v < first) break;
      list.push_back(v);
    }
  }
  if (sameValue(first, v)) list.push_back(first);
  std::reverse(list.begin(), list.end());
  v = step;
  for (long long k = 1; k < kMaxOffsets && (v = static_cast<double>(k) * step) <= last; ++k) list.push_back(v);
  if (sameValue(last, v)) list.push_back(last);
  return list;
}

std::vector<double> RvRsCrossSectionGenerator::extendedMajorOffsets(const std::vector<double>& majors, double first,
                                                                    double last, double step) {
  if (!usableStep(step) || !std::isfinite(first) || !std::isfinite(last)) return {};
  if (majors.empty()) {
    const double below = std::floor(first / step) * step;
    return {below, std::max(below + step, std::ceil(last / step) * step)};
  }
  std::vector<double> extended;
  extended.reserve(majors.size() + 2);
  extended.push_back(majors.front() - step);
  extended.insert(extended.end(), majors.begin(), majors.end());
  extended.push_back(majors.back() + step);
  return extended;
}

void RvRsCrossSectionGenerator::appendMinorOffsets(const std::vector<double>& extended, double minorStep,
                                                   std::vector<double>& minors) {
  if (!usableStep(minorStep)) return;
  for (size_t i = 0; i + 1 < extended.size(); ++i) {
    double m = extended[i], o = extended[i + 1];
    double g = 1.0;
    if (m < 0.0) {
      std::swap(m, o);
      g = -1.0;
    }
    for (long long k = 1; k < kMaxOffsets; ++k) {
      const double v = m + g * static_cast<double>(k) * minorStep;
      if (std::fabs(v) > std::fabs(o) || sameValue(std::fabs(v), std::fabs(o))) break;
      minors.push_back(v);
    }
  }
}

// ---- generation ----

int RvRsCrossSectionGenerator::generateLabels(AcGiWorldDraw* draw, RvDbCrossSection* section,
                                              RvDbSampleLine* sampleLine, RvDbSectionView* view) {
  if (!visibility() || section == nullptr) return 0;
  LayoutData context;
  context.section = section;
  context.view = view;
  context.sampleLine = sampleLine;
  context.generator = this;
  switch (generatorType()) {
    case kOffsetMajor: return generateLabelOffset(draw, context);
    case kBreakPoints: return generateLabelPoint(draw, context);
    case kSegments: return generateLabelTangent(draw, context);
    // Minor offsets are drawn through their major generator; other codes label nothing.
    default: return 0;
  }
}

int RvRsCrossSectionGenerator::generateLabelPoint(AcGiWorldDraw* draw, LayoutData& context) {
  RvDbCrossSection* section = context.section;
  const RvDbSectionView* view = context.view;
  std::vector<const RvRsCrossSectionPoint*> points;
  for (int i = 0; i < section->pointCount(); ++i) {
    const RvRsCrossSectionPoint* point = section->pointAt(i);
    if (point == nullptr || !point->visibility()) continue;
    const double x = point->offset();
    if (!withinView(view, x)) continue;
    if (!useStart() && x < start()) continue;
    if (!useEnd() && x > end()) continue;
    points.push_back(point);
  }
  return drawWith(draw, *this, styleId(), context, points.size(), [&](size_t i) {
    context.point = points[i];
    return true;
  });
}

int RvRsCrossSectionGenerator::generateLabelTangent(AcGiWorldDraw* draw, LayoutData& context) {
  RvDbCrossSection* section = context.section;
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < section->pointCount(); ++i)
    if (const RvRsCrossSectionPoint* point = section->pointAt(i)) points.push_back(point->position());
  if (points.empty()) return 0;
  double left = 0.0, right = 0.0;
  section->getBoundaries(left, right, context.lowest, context.highest);
  std::vector<size_t> segments;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const double x = (points[i].x + points[i + 1].x) / 2.0;
    if ((useStart() || x >= start()) && (useEnd() || x <= end())) segments.push_back(i);
  }
  return drawWith(draw, *this, styleId(), context, segments.size(), [&](size_t i) {
    context.segmentStart = points[segments[i]];
    context.segmentEnd = points[segments[i] + 1];
    return true;
  });
}

int RvRsCrossSectionGenerator::generateLabelOffset(AcGiWorldDraw* draw, LayoutData& context) {
  RvDbCrossSection* section = context.section;
  const RvDbSectionView* view = context.view;
  const int n = section->pointCount();
  const double a = n > 0 ? section->pointAt(0)->offset() : 0.0;
  const double b = n > 0 ? section->pointAt(n - 1)->offset() : 0.0;
  // A step that is not positive gives no labels: neither majors nor the minors between them.
  if (!usableStep(step())) return 0;
  // Each offset within the view where the section has an elevation.
  const auto place = [&](const std::vector<double>& offsets) {
    return [&offsets, &context, view, section](size_t i) {
      const double x = offsets[i];
      if (!withinView(view, x)) return false;
      const double elevation = section->elevationAt(x);
      if (elevation == RvSc::kNoValue) return false;
      context.offsetPosition = AcGePoint2d(x, elevation);
      return true;
    };
  };
  // The majors are listed also under a hidden style: the minors are placed between them.
  const std::vector<double> majors = majorOffsets(a, b, step());
  int drawn = drawWith(draw, *this, styleId(), context, majors.size(), place(majors));
  const std::vector<double> extended = extendedMajorOffsets(majors, a, b, step());
  std::vector<double> minors;
  for (const auto& minor : mMinors) {
    if (!usableStep(minor->step())) continue;
    appendMinorOffsets(extended, minor->step(), minors);
    drawn += drawWith(draw, *minor, minor->styleId(), context, minors.size(), place(minors));
  }
  return drawn;
}

// ---- feature data ----

void RvRsCrossSectionGenerator::connectToLabelStyle(RvDbLabelStyle* style) const {
  if (style == nullptr) return;
  switch (generatorType()) {
    case kBreakPoints: connectToLabelStyleDataPoint(style->featureData()); break;
    case kSegments: connectToLabelStyleDataTangent(style->featureData()); break;
    case kOffsetMajor:
    case kOffsetMinor: connectToLabelStyleDataOffset(style->featureData()); break;
    default: break;
  }
}

void RvRsCrossSectionGenerator::connectToLabelStyleDataOffset(RvStFeatureData& data) {
  declare(data, kOffsetValues, kOffsetLocations, RvSc::kStyleSectionLabelOffset,
          rvstUnbound(&layout_FeatureGetLocation), rvstUnbound(&layout_FeatureGetValue),
          rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsCrossSectionGenerator::connectToLabelStyleDataPoint(RvStFeatureData& data) {
  declare(data, kPointValues, kOffsetLocations, RvSc::kStyleSectionLabelPoint, rvstUnbound(&layout_FeatureGetLocation),
          rvstUnbound(&layout_FeatureGetValue), rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsCrossSectionGenerator::connectToLabelStyleDataTangent(RvStFeatureData& data) {
  declare(data, kSegmentValues, kSegmentLocations, RvSc::kStyleSectionLabelTangent,
          rvstUnbound(&layout_FeatureGetLocation), rvstUnbound(&layout_FeatureGetValue),
          rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsCrossSectionGenerator::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsCrossSectionGenerator::layout_FeatureGetLocation(const LayoutData* drawn, unsigned code, AcGePoint2d& point,
                                                         const RvRsLabelEntity*) {
  if (drawn == nullptr) return 0;
  const LayoutData& context = *drawn;
  const RvDbSectionView* view = context.view;
  if (context.section == nullptr || view == nullptr || context.generator == nullptr) return 0;
  const bool points = context.generator->generatorType() == kBreakPoints;
  const AcGePoint2d insertion =
      points ? (context.point != nullptr ? context.point->position() : AcGePoint2d(RvSc::kNoValue, RvSc::kNoValue))
             : context.offsetPosition;
  const AcGePoint2d start = context.segmentStart, end = context.segmentEnd;
  const AcGePoint2d middle((start.x + end.x) / 2.0, (start.y + end.y) / 2.0);
  AcGePoint2d oe(RvSc::kNoValue, RvSc::kNoValue);
  switch (code) {
    case 20:
    case 100: oe = insertion; break;
    case 21: oe = AcGePoint2d(insertion.x, view->maximumElevation()); break;
    case 22: oe = AcGePoint2d(insertion.x, view->datumElevation()); break;
    case 30:
    case 101: oe = start; break;
    case 31:
    case 102: oe = middle; break;
    case 32:
    case 103: oe = end; break;
    case 33: oe = AcGePoint2d(start.x, context.highest); break;
    case 34: oe = AcGePoint2d(middle.x, context.highest); break;
    case 35: oe = AcGePoint2d(end.x, context.highest); break;
    case 36: oe = AcGePoint2d(start.x, context.lowest); break;
    case 37: oe = AcGePoint2d(middle.x, context.lowest); break;
    case 38: oe = AcGePoint2d(end.x, context.lowest); break;
    default: break;
  }
  if (sameValue(oe.x, RvSc::kNoValue) && sameValue(oe.y, RvSc::kNoValue)) return 0;
  const bool dimension = code >= 100 && code <= 103;
  const DimensionType dimensionKind = context.generator->dimensionType();
  const double dimensionValue = context.generator->dimensionValue();
  if (dimension && dimensionKind == kDimensionAtElevation) oe.y = dimensionValue;
  const AcGePoint3d drawing = view->transToAcad(oe);
  point = AcGePoint2d(drawing.x, drawing.y);
  if (dimension && dimensionKind == kDimensionAbove) point.y += dimensionValue;
  if (dimension && dimensionKind == kDimensionBelow) point.y -= dimensionValue;
  return view->acadBound().contains(point) ? 1 : 0;
}

int RvRsCrossSectionGenerator::layout_FeatureGetValue(const LayoutData* drawn, const CString& name, COleVariant& value,
                                                      const RvStValue* format) {
  if (drawn == nullptr) return 0;
  const LayoutData& context = *drawn;
  RvDbCrossSection* section = context.section;
  if (section == nullptr || context.generator == nullptr) return 0;
  const bool points = context.generator->generatorType() == kBreakPoints;
  const bool segments = context.generator->generatorType() == kSegments;
  const RvRsCrossSectionPoint* point = context.point;
  const AcGePoint2d start = context.segmentStart, end = context.segmentEnd;
  if (name == kPointCode || name == kPointDescription) {
    // Only break-point labels have a current point.
    if (point == nullptr) return 0;
    return answer(value, name == kPointCode ? point->code() : point->description());
  }
  if (name == kPointOffset || name == kPointElevation) {
    if (points && point == nullptr) return 0;
    const AcGePoint2d at = points ? point->position() : context.offsetPosition;
    return answer(value, name == kPointOffset ? at.x : at.y);
  }
  if (name == kLineName || name == kLineDescription) {
    if (context.sampleLine == nullptr) return 0;
    return answer(value, name == kLineName ? context.sampleLine->name() : context.sampleLine->description());
  }
  if (name == kLineStation) {
    if (context.sampleLine == nullptr) return 0;
    RvDbAlignment* alignment = context.sampleLine->alignment(AcDb::kForRead);
    if (alignment == nullptr) return 0;
    const CString text =
        rvdbStationToString(context.sampleLine->station(), alignment, false, const_cast<RvStValue*>(format));
    alignment->close();
    return answer(value, text);
  }
  if (name == kSurfaceCode) return answer(value, section->name());
  if (name == kSurfaceDescription) return answer(value, section->description());
  if (name == kHorizontalLength) return answer(value, end.x - start.x);
  if (name == kSlopeLength) return answer(value, start.distanceTo(end));
  if (name == kGrade) {
    if (!segments) {
      const double grade = section->gradeAt(context.offsetPosition.x);
      return grade == RvSc::kNoValue ? 0 : answer(value, grade);
    }
    // A vertical step has no grade.
    const double run = end.x - start.x;
    if (run == 0.0) return 0;
    const double rise = rvstRoundSectionGradeElevation(end.y, workingDatabase()) -
                        rvstRoundSectionGradeElevation(start.y, workingDatabase());
    return answer(value, rise / run);
  }
  if (name == kStartOffset) return answer(value, start.x);
  if (name == kStartElevation) return answer(value, start.y);
  if (name == kEndOffset) return answer(value, end.x);
  if (name == kEndElevation) return answer(value, end.y);
  if (name == kElevationChange) {
    return answer(value, rvstRoundSectionElevation(start.y, workingDatabase()) -
                             rvstRoundSectionElevation(end.y, workingDatabase()));
  }
  // A name the section does not publish counts as answered, the value left as it is.
  return 1;
}

int RvRsCrossSectionGenerator::layout_FeatureGetDirection(const LayoutData* drawn, AcGeVector2d& direction) {
  direction = AcGeVector2d(1.0, 0.0);
  if (drawn == nullptr) return 1;
  const LayoutData& context = *drawn;
  const RvDbSectionView* view = context.view;
  if (context.generator == nullptr || context.generator->generatorType() != kSegments || view == nullptr) return 1;
  const AcGePoint3d a = view->transToAcad(context.segmentStart);
  const AcGePoint3d b = view->transToAcad(context.segmentEnd);
  const AcGeVector2d along(b.x - a.x, b.y - a.y);
  if (along.length() > 0.0) direction = along.normal();
  return 1;
}
