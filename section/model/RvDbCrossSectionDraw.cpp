// The drawing of a cross section in the views of its sample line: the section line by the components
// of its section style, fill and cut areas with hatches and labels and working marks against the black
// section, the labels of its label set, the clip outline the views ask for, and the point draw.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "RvGiWorldDraw.h"
#include "RvGsViewer.h"
#include "RvPfObjectsApp.h"
#include "RvRsDisplayStyle.h"
#include "RvStValue.h"
#include "RvUtMathematics.h"
#include "acgi.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "gelnsg2d.h"
#include "gepoly2d.h"
#include "rvdbEntities.h"
#include "rvstDraw.h"

namespace rvscsectiondraw {

// The clip of a view reaches this far beyond its axes.
constexpr double kClipMargin = 0.001;
// The radius of a section point's circle, in drawing units.
constexpr double kPointRadius = 1.0;
// A working mark is drawn at offsets this far beyond the view's range.
constexpr double kMarkOffsetAllowance = 1e-10;
constexpr double kMarkRotation = 1.5707963267948966;
constexpr int kElevationValueKind = 5;
constexpr int kAreaValueKind = 8;

AcGePoint3d at(const RvDbSectionView* view, const AcGePoint2d& oe) { return view->transToAcad(oe.x, oe.y); }

// The component applied to the draw when it is shown for the section; null otherwise.
RvRsDisplayStyle* apply(AcGiWorldDraw* draw, RvRsDisplayStyle* component, RvDbCrossSection* section) {
  if (component == nullptr || !component->visibleForDraw(section)) return nullptr;
  component->setSubEntityTraits(draw->subEntityTraits(), section);
  return component;
}

bool shown(RvRsDisplayStyle* component, RvDbCrossSection* section) {
  return component != nullptr && component->visibleForDraw(section);
}

void drawLine(AcGiWorldDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->geometry().polyline(2, points, nullptr, -1);
}

void drawPoint(AcGiWorldDraw* draw, RvDbSectionStyleSection* style, RvDbSectionView* view, RvDbCrossSection* section,
               const AcGePoint2d& oe) {
  if (apply(draw, style->displayPoint(draw), section) != nullptr) {
    draw->subEntityTraits().setFillType(kAcGiFillNever);
    draw->geometry().circle(at(view, oe), kPointRadius, AcGeVector3d::kZAxis);
  }
  if (apply(draw, style->displayLineDown(draw), section) != nullptr)
    drawLine(draw, at(view, oe), at(view, AcGePoint2d(oe.x, view->datumElevation())));
}

AcGiClipBoundary viewClip(const RvDbSectionView* view) {
  AcGiClipBoundary clip;
  const AcGeLineSeg2d left = view->acadLeftAxe(), right = view->acadRightAxe();
  const AcGeVector2d shift(kClipMargin, 0.0);
  clip.m_aptPoints.append(left.startPoint() - shift);
  clip.m_aptPoints.append(left.endPoint() - shift);
  clip.m_aptPoints.append(right.endPoint() + shift);
  clip.m_aptPoints.append(right.startPoint() + shift);
  clip.m_bDrawBoundary = false;
  return clip;
}

// A copy of the drawing's value of the kind with the format; null without one.
std::unique_ptr<RvStValue> formatValue(int kind, const CString& format) {
  const RvStValue* shared = rvpfSettingsValue(kind);
  if (shared == nullptr) return nullptr;
  std::unique_ptr<RvStValue> value(shared->clone());
  if (value) value->setFormatString(format);
  return value;
}

CString formatted(const RvStValue* value, double number) {
  if (value != nullptr) return value->valueString(number);
  CString text;
  text.Format(u"%.3f", number);
  return text;
}

void drawAreas(AcGiWorldDraw* draw, RvDbSectionView* view, RvDbCrossSection* section, const AcArray<void*>& polygons,
               RvRsDisplayStyle* component, RvRsDisplayHatchStyle* pattern) {
  if (apply(draw, component, section) == nullptr) return;
  const bool preview = rvbsIsDrawPreview() != FALSE;
  for (void* item : polygons) {
    const auto* polygon = static_cast<const AcDbPolyline*>(item);
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (unsigned i = 0; i < polygon->numVerts(); ++i) {
      AcGePoint2d oe;
      polygon->getPointAt(i, oe);
      const AcGePoint3d p = at(view, oe);
      vertices.append(AcGePoint2d(p.x, p.y));
      bulges.append(0.0);
    }
    AcDbHatch hatch;
    hatch.setHatchObjectType(AcDbHatch::kHatchObject);
    hatch.setAssociative(false);
    hatch.appendLoop(AcDbHatch::kPolyline, vertices, bulges);
    if (pattern != nullptr) {
      hatch.setPatternAngle(pattern->angle());
      hatch.setPatternScale(pattern->scale());
      hatch.setPattern(static_cast<AcDbHatch::HatchPatternType>(pattern->type()), pattern->hatchName());
    }
    component->setEntityProperties(&hatch, section);
    hatch.evaluateHatch();
    if (preview) {
      hatch.worldDraw(draw);
    } else {
      rvstDrawHatch(draw, &hatch);
    }
  }
}

void drawAreaLabel(AcGiWorldDraw* draw, RvDbSectionStyleSection* style, RvDbSectionView* view,
                   RvDbCrossSection* section, const AcArray<void*>& polygons, double area,
                   RvRsDisplayStyle* component) {
  if (polygons.isEmpty() || apply(draw, component, section) == nullptr) return;
  const auto* first = static_cast<const AcDbPolyline*>(polygons[0]);
  AcArray<AcGePoint2d> corners;
  for (unsigned i = 0; i < first->numVerts(); ++i) {
    AcGePoint2d oe;
    first->getPointAt(i, oe);
    const AcGePoint3d p = at(view, oe);
    corners.append(AcGePoint2d(p.x, p.y));
  }
  const AcGePoint2d centre = RvUtMathematics::getCoordinatesCentreMass(corners);
  const std::unique_ptr<RvStValue> value = formatValue(kAreaValueKind, style->volumeTextFormat());
  AcDbMText text;
  text.setDatabaseDefaults(view->database());
  text.setTextStyle(style->volumeTextStyle());
  text.setTextHeight(style->volumeTextHeight());
  text.setAttachment(AcDbMText::kMiddleCenter);
  text.setLocation(AcGePoint3d(centre.x, centre.y, 0.0));
  text.setContents(formatted(value.get(), area));
  rvstDrawMText(draw, &text);
}

void deletePolygons(AcArray<void*>& polygons) {
  for (void* polygon : polygons) delete static_cast<AcDbPolyline*>(polygon);
  polygons.removeAll();
}

void appendOffsets(const RvDbCrossSection& section, std::vector<double>& offsets) {
  for (int i = 0; i < section.pointCount(); ++i) {
    const RvRsCrossSectionPoint* point = section.pointAt(i);
    if (point == nullptr || !point->visibility()) continue;
    if (std::find(offsets.begin(), offsets.end(), point->offset()) == offsets.end()) offsets.push_back(point->offset());
  }
}

}  // namespace rvscsectiondraw

using namespace rvscsectiondraw;

const RvDbCrossSection::GsMarkerData* RvDbCrossSection::markerData(Adesk::GsMarker marker) const {
  const auto found = mMarkers.find(marker);
  return found != mMarkers.end() ? &found->second : nullptr;
}

int RvDbCrossSection::markerCount() const { return static_cast<int>(mMarkers.size()); }

void RvDbCrossSection::drawProjectData(AcGiWorldDraw* draw, RvDbSectionStyleSection* style, RvDbSectionView* view,
                                       RvDbCrossSection* black) const {
  if (draw == nullptr || style == nullptr || view == nullptr || black == nullptr) return;
  auto* self = const_cast<RvDbCrossSection*>(this);
  const bool areas =
      shown(style->displayVolumeFillArea(draw), self) || shown(style->displayVolumeCutArea(draw), self) ||
      shown(style->displayVolumeFillLabel(draw), self) || shown(style->displayVolumeCutLabel(draw), self);
  if (areas) {
    double fill = 0.0, cut = 0.0;
    AcArray<void*> fills, cuts;
    // Sections that do not overlap give neither areas nor working marks.
    if (!getVolumeArea(black, fill, cut, &fills, &cuts)) return;
    drawAreas(draw, view, self, fills, style->displayVolumeFillArea(draw), style->displayHatchAreaFill(draw));
    drawAreas(draw, view, self, cuts, style->displayVolumeCutArea(draw), style->displayHatchAreaCut(draw));
    drawAreaLabel(draw, style, view, self, fills, fill, style->displayVolumeFillLabel(draw));
    drawAreaLabel(draw, style, view, self, cuts, cut, style->displayVolumeCutLabel(draw));
    deletePolygons(fills);
    deletePolygons(cuts);
  }
  RvRsDisplayStyle* fillMark = style->displayElevationFillLabel(draw);
  RvRsDisplayStyle* cutMark = style->displayElevationCutLabel(draw);
  RvRsDisplayStyle* between = style->displayElevationLine(draw);
  if (!shown(fillMark, self) && !shown(cutMark, self) && !shown(between, self)) return;
  const std::unique_ptr<RvStValue> value = formatValue(kElevationValueKind, style->workTextFormat());
  AcDbMText text;
  text.setDatabaseDefaults(view->database());
  text.setTextStyle(style->workTextStyle());
  text.setTextHeight(style->workTextHeight());
  text.setRotation(kMarkRotation);
  std::vector<double> offsets;
  if (style->useCurrentSurfacePoints()) appendOffsets(*this, offsets);
  if (style->useOtherSurfacePoints()) appendOffsets(*black, offsets);
  const double gap = std::fabs(style->workTextOffset());
  for (const double f : offsets) {
    if (f < view->leftOffset() - kMarkOffsetAllowance || f > view->rightOffset() + kMarkOffsetAllowance) continue;
    const double l = elevationAt(f), g = black->elevationAt(f);
    if (l == RvSc::kNoValue || g == RvSc::kNoValue) continue;
    const AcGePoint3d p = view->transToAcad(f, l);
    text.setContents(formatted(value.get(), l - g));
    if (l - g < 0.0) {
      if (apply(draw, cutMark, self) != nullptr) {
        text.setAttachment(AcDbMText::kMiddleRight);
        text.setLocation(AcGePoint3d(p.x, p.y - gap, 0.0));
        rvstDrawMText(draw, &text);
      }
    } else if (apply(draw, fillMark, self) != nullptr) {
      text.setAttachment(AcDbMText::kMiddleLeft);
      text.setLocation(AcGePoint3d(p.x, p.y + gap, 0.0));
      rvstDrawMText(draw, &text);
    }
    if (apply(draw, between, self) != nullptr) drawLine(draw, p, view->transToAcad(f, g));
  }
}

bool RvDbCrossSection::getBoundaryForClip(AcGePolyline2d& out, RvDbSectionView* view) const {
  assertReadEnabled();
  if (view == nullptr || pointCount() == 0) return false;
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < pointCount(); ++i) points.push_back(pointAt(i)->position());
  const AcGeBoundBlock2d block = view->bound();
  AcGePoint2d low, high;
  block.getMinMaxPoints(low, high);
  const double minX = low.x, maxX = high.x;
  const auto onSegment = [](const AcGePoint2d& p, const AcGePoint2d& q, double x) {
    return AcGePoint2d(x, p.y + (p.y - q.y) / (p.x - q.x) * (x - p.x));
  };
  const auto spans = [](const AcGePoint2d& p, const AcGePoint2d& q, double x) {
    return std::min(p.x, q.x) <= x && x <= std::max(p.x, q.x);
  };
  std::vector<AcGePoint3d> collected;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d& p = points[i];
    if (block.contains(p)) {
      collected.push_back(at(view, p));
      continue;
    }
    const bool hasNext = i + 1 < n, hasPrevious = i > 0;
    if ((hasNext && points[i + 1].x == p.x) || (hasPrevious && points[i - 1].x == p.x)) continue;
    if (hasNext && spans(p, points[i + 1], minX)) {
      collected.push_back(at(view, onSegment(p, points[i + 1], minX)));
    } else if (hasPrevious && spans(points[i - 1], p, maxX)) {
      collected.push_back(at(view, onSegment(p, points[i - 1], maxX)));
    }
  }
  if (collected.size() < 2) return false;
  const double datum = view->datumElevation();
  const AcGePoint3d first = view->transToAcad(view->transToOfEl(collected.front()).x, datum);
  const AcGePoint3d last = view->transToAcad(view->transToOfEl(collected.back()).x, datum);
  AcGePoint2dArray outline;
  outline.append(AcGePoint2d(first.x, first.y));
  for (const AcGePoint3d& p : collected) outline.append(AcGePoint2d(p.x, p.y));
  outline.append(AcGePoint2d(last.x, last.y));
  out = AcGePolyline2d(outline);
  return true;
}

Adesk::Boolean RvDbCrossSection::subWorldDraw(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr || pointCount() == 0) return false;
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < pointCount(); ++i) points.push_back(pointAt(i)->position());
  mMarkers.clear();
  RvDbSampleLine* line = sampleLine(AcDb::kForRead);
  if (line == nullptr) return false;
  const bool preview = rvbsIsDrawPreview() != FALSE;
  const bool dragging = draw->isDragging() != Adesk::kFalse;
  Adesk::GsMarker marker = 1;
  for (int v = 0; v < line->viewCount(); ++v) {
    const AcDbObjectId viewId = line->viewAt(v);
    if (!overrideDrawSection(viewId) || viewId.isNull()) continue;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, viewId, AcDb::kForRead) != Acad::eOk) continue;
    auto* view = RvDbSectionView::cast(object);
    if (view == nullptr) {
      object->close();
      continue;
    }
    AcGiClipBoundary clip = viewClip(view);
    if (!preview) draw->geometry().pushClipBoundary(&clip);
    if (dragging) {
      for (const int index : mDraggedPoints) {
        if (index < 0 || index >= static_cast<int>(points.size())) continue;
        RvDbSectionStyleSection* style = overrideStyle(viewId);
        if (style == nullptr) continue;
        drawPoint(draw, style, view, this, points[static_cast<size_t>(index)]);
        style->close();
      }
    } else if (RvDbSectionStyleSection* style = overrideStyle(viewId)) {
      draw->subEntityTraits().setSelectionMarker(marker);
      mMarkers[marker] = GsMarkerData{marker, 0, v};
      ++marker;
      if (RvDbCrossSection* black = blackSection(AcDb::kForRead)) {
        drawProjectData(draw, style, view, black);
        black->close();
      }
      if (shown(style->displayPoint(draw), this)) {
        for (const AcGePoint2d& p : points) {
          apply(draw, style->displayPoint(draw), this);
          draw->subEntityTraits().setFillType(kAcGiFillNever);
          draw->geometry().circle(at(view, p), kPointRadius, AcGeVector3d::kZAxis);
        }
      }
      if (apply(draw, style->displayLineDown(draw), this) != nullptr) {
        for (const AcGePoint2d& p : points)
          drawLine(draw, at(view, p), at(view, AcGePoint2d(p.x, view->datumElevation())));
      }
      if (points.size() >= 2 && apply(draw, style->displaySegment(draw), this) != nullptr) {
        AcGePoint3dArray line3d;
        for (const AcGePoint2d& p : points) line3d.append(at(view, p));
        draw->geometry().polyline(static_cast<Adesk::UInt32>(line3d.length()), line3d.asArrayPtr(), nullptr, -1);
      }
      style->close();
      if (rvutIsPlanView(draw)) {
        RvDbCrossSectionLabelSet labels(overrideLabelSet(viewId));
        for (int g = 0; g < labels.count(); ++g)
          if (RvRsCrossSectionGenerator* generator = labels.at(g)) generator->generateLabels(draw, this, line, view);
      }
    } else {
      if (!preview) draw->geometry().popClipBoundary();
      view->close();
      continue;
    }
    if (!preview) draw->geometry().popClipBoundary();
    view->close();
  }
  line->close();
  return true;
}

bool RvDbCrossSection::modelLabels(AcArray<void*>& entities, int hide) {
  assertWriteEnabled();
  RvDbSampleLine* line = sampleLine(AcDb::kForRead);
  if (line == nullptr) return false;
  RvGiWorldDraw collector(this);
  for (int g = 0; g < mLabelSet.count(); ++g) {
    RvRsCrossSectionGenerator* generator = mLabelSet.at(g);
    if (generator == nullptr) continue;
    for (int v = 0; v < line->viewCount(); ++v) {
      AcDbObject* object = nullptr;
      if (acdbOpenObject(object, line->viewAt(v), AcDb::kForRead) != Acad::eOk) continue;
      if (auto* view = RvDbSectionView::cast(object)) generator->generateLabels(&collector, this, line, view);
      object->close();
    }
    if (hide != 0) generator->setVisibility(false);
  }
  line->close();
  collector.entityArray(entities);
  return true;
}

void RvRsCrossSectionPoint::drawObject(AcGiWorldDraw* draw, RvDbSectionStylePoint* style, RvDbSectionView* view) const {
  if (draw == nullptr || style == nullptr || view == nullptr) return;
  const AcGePoint2d p = position();
  if (p.x == RvSc::kNoValue && p.y == RvSc::kNoValue) return;
  RvDbCrossSection* section = ownerSection();
  if (apply(draw, style->displayPoint(draw), section) != nullptr) {
    draw->subEntityTraits().setFillType(kAcGiFillNever);
    draw->geometry().circle(at(view, p), kPointRadius, AcGeVector3d::kZAxis);
  }
  if (apply(draw, style->displayLineDown(draw), section) != nullptr) {
    draw->subEntityTraits().setFillType(kAcGiFillNever);
    drawLine(draw, at(view, p), at(view, AcGePoint2d(p.x, view->datumElevation())));
  }
}
