// The drawing of corridor elements through a code style set: the object style of the selected entry,
// and in plan view the labels of the element's codes with the label context filled for each.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvCrElementCodes.h"
#include "RvCrStyleManager.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "RvRsCorridorGenerator.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabel.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvStConnectedStyle.h"
#include "RvStDrawState.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"

namespace rvcrcodedraw {

using Context = RvRsCorridorGenerator::LayoutData;

// The elevation of a base point that is no design section's origin.
constexpr double kNoElevation = -1e20;
constexpr const ACHAR* kRight = u"Право";
constexpr const ACHAR* kLeft = u"Лево";

enum class ElementKind { kPoint, kLink, kShape };

// A view whose scales divide the label values: a scale of 0 (or not finite) cannot, and such a view is
// taken as none.
RvDbSectionView* usableView(RvDbSectionView* view) {
  if (view == nullptr) return nullptr;
  const double hs = view->scaleHorizontal(), vs = view->scaleVertical();
  if (!std::isfinite(hs) || !std::isfinite(vs) || hs == 0.0 || vs == 0.0) return nullptr;
  return view;
}

// The corridor settings of the working drawing opened for read, closed with the holder; null when they
// do not open.
class SettingsHolder {
public:
  SettingsHolder() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    const AcDbObjectId id = RvCrStyleManager().settings(db);
    if (!id.isNull()) mSettings.open(id, AcDb::kForRead);
  }
  RvDbSettingsCorridor* get() { return mSettings.openStatus() == Acad::eOk ? mSettings.object() : nullptr; }

private:
  AcDbObjectPointer<RvDbSettingsCorridor> mSettings;
};

// Display component `index` of the 2D or 3D list as the context draws.
RvRsDisplayStyle* component(const RvDbObjectStyle& style, AcGiWorldDraw* draw, int index) {
  return RvDbObjectStyle::isView2D(draw) ? style.displayStyle2dAt(index) : style.displayStyle3dAt(index);
}

CString sideOf(double x, double base) { return x >= base ? CString(kRight) : CString(kLeft); }

}  // namespace rvcrcodedraw

using namespace rvcrcodedraw;

namespace rvcrcodedraw {

// What one element hands the label drawing: its codes, where its labels are anchored and how the
// context is filled for it.
struct LabelJob {
  ElementKind kind;
  AcArray<CString> codes;
  AcGePoint2d start, end;
  double area = 0.0;
};

}  // namespace rvcrcodedraw

namespace {

// Fills the context for one label candidate of an element and draws it.
void drawLabels(const RvDbCorridorCodeStyleSet& set, const rvcrcodedraw::LabelJob& job,
                const RvRsCorridorCodeStyle* selected, bool builtIn, AcGiWorldDraw* draw, AcDbEntity* entity,
                const AcGePoint2d& base, RvDbSectionView* givenView) {
  if (!rvutIsPlanView(draw)) return;
  RvDbSectionView* view = usableView(givenView);
  const double hs = view != nullptr ? view->scaleHorizontal() : 1.0;
  const double vs = view != nullptr ? view->scaleVertical() : 1.0;
  const auto lookup = [&](const CString& code) -> const RvRsCorridorCodeStyle* {
    switch (job.kind) {
      case ElementKind::kPoint: return set.pointAt(code);
      case ElementKind::kLink: return set.linkAt(code);
      default: return set.shapeAt(code);
    }
  };
  std::vector<const RvRsCorridorCodeStyle*> candidates;
  if (builtIn) {
    candidates.push_back(selected);
  } else {
    for (int i = 0; i < job.codes.length(); ++i) candidates.push_back(lookup(job.codes[i]));
  }
  SettingsHolder settings;
  for (const RvRsCorridorCodeStyle* candidate : candidates) {
    if (candidate == nullptr || !candidate->visibility() || candidate->labelStyleId().isNull()) continue;
    AcDbObjectPointer<RvDbLabelStyle> style(candidate->labelStyleId(), AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) continue;
    if (!style->visibility().value()) continue;
    // The set's context of this label, for as long as the label draws.
    const RvStDrawState drawing(set.layout_data);
    Context& c = *set.layout_data;
    c.allCodes = rvcrcodes::joined(job.codes);
    c.currentCode = candidate->code();
    c.description = candidate->description();
    if (candidate->code() == RvDbCorridorCodeStyleSet::kCodeNone && job.codes.length() > 0) {
      c.currentCode = job.codes[0];
      const RvRsCorridorCodeStyle* first = lookup(job.codes[0]);
      c.description = first != nullptr ? first->description() : CString();
    }
    c.anchoredOnEdge = 0;
    if (job.kind != ElementKind::kShape) {
      // A design section's origin elevation; the entities drawn here so far are no design sections.
      c.baseElevation = kNoElevation;
      c.startLocation = job.start;
      c.endLocation = job.end;
      // Without a view the edge anchors stay inert: the flag is cleared for every label drawn so.
      c.viewEdgesKnown = view != nullptr ? 1 : 0;
      if (job.kind == ElementKind::kPoint) {
        c.direction = AcGeVector2d(1.0, 0.0);
        c.pointOffset = std::fabs(base.x - job.start.x) / hs;
        c.pointRelativeElevation = (job.start.y - base.y) / vs;
        c.pointSide = sideOf(job.start.x, base.x);
        c.viewBottom = c.viewTop = job.start.y;
      } else {
        c.direction = job.end - job.start;
        c.linkStart = AcGePoint2d((job.start.x - base.x) / hs, (job.start.y - base.y) / vs);
        c.linkEnd = AcGePoint2d((job.end.x - base.x) / hs, (job.end.y - base.y) / vs);
        c.viewBottom = std::min(job.start.y, job.end.y);
        c.viewTop = std::max(job.start.y, job.end.y);
      }
      if (view != nullptr) {
        c.viewBottom = view->datumElevation();
        c.viewTop = view->maximumElevation();
      }
    } else {
      c.startLocation = c.endLocation = job.start;
      c.direction = AcGeVector2d(1.0, 0.0);
      c.pointOffset = std::fabs(base.x - job.start.x) / hs;
      c.pointRelativeElevation = (job.start.y - base.y) / vs;
      c.pointSide = sideOf(job.start.x, base.x);
      c.shapeArea = job.area;
    }
    const RvStConnectedStyle connected(
        style.object(),
        [&job](RvDbLabelStyle* s) {
          switch (job.kind) {
            case ElementKind::kPoint: RvRsCorridorGenerator::connectToLabelStylePoint(s); break;
            case ElementKind::kLink: RvRsCorridorGenerator::connectToLabelStyleLink(s); break;
            default: RvRsCorridorGenerator::connectToLabelStyleShape(s); break;
          }
        },
        c);
    RvRsLabel label;
    set.drawLabel(label, draw, style.object(), entity, view, settings.get());
  }
}

}  // namespace

void RvDbCorridorCodeStyleSet::drawLabel(RvRsLabel& label, AcGiWorldDraw* draw, RvDbLabelStyle* style,
                                         AcDbEntity* entity, RvDbSectionView* view,
                                         RvDbSettingsCorridor* settings) const {
  if (style == nullptr) return;
  // A temporary copy: the stored style is never changed.
  RvDbLabelStyle copy(*style);
  view = usableView(view);
  if (view != nullptr && settings != nullptr) {
    const int type = settings->scaleTypeLabel();
    const double hs = view->scaleHorizontal(), vs = view->scaleVertical();
    RvRsLabelLayout& layout = copy.layout();
    for (int i = 0; i < layout.count(); ++i) {
      RvRsLabelEntityText* text = layout.at(i) != nullptr ? layout.at(i)->asText() : nullptr;
      if (text == nullptr) continue;
      if (type == RvCr::kScaleHorizontal) text->height() = text->height().value() * hs;
      if (type == RvCr::kScaleVertical) text->height() = text->height().value() * vs;
      if (type != RvCr::kScaleNone) {
        text->offsetX() = text->offsetX().value() * hs;
        text->offsetY() = text->offsetY().value() * vs;
      }
    }
  }
  // The copy answers the values the stored style was connected to.
  copy.layout().featureData() = style->layout().featureData();
  label.drawLabel(draw, &copy, entity);
}

void RvDbCorridorCodeStyleSet::drawSinglePoint(AcGiWorldDraw* draw, AcDbEntity* entity, const AcGePoint2d& basePoint,
                                               RvRsCorridorPoint* point, RvDbSectionView* view) const {
  if (point == nullptr) return;
  LabelJob job{ElementKind::kPoint, {}, point->asPoint2d(), point->asPoint2d()};
  point->getCodes(job.codes);
  bool builtIn = false;
  const RvRsCorridorCodeStyle* entry = selectPoint(job.codes, &builtIn);
  if (entry->visibility() && !entry->objectStyleId().isNull()) {
    AcDbObjectPointer<RvDbCorridorPointStyle> style(entry->objectStyleId(), AcDb::kForRead);
    if (style.openStatus() == Acad::eOk) {
      RvRsDisplayStyle* display = component(*style, draw, 0);
      if (display != nullptr && display->visibleForDraw(entity)) {
        display->setSubEntityTraits(draw->subEntityTraits(), entity);
        style->drawMarker(point->asPoint3d(), style->markerRotation(), draw);
      }
    }
  }
  drawLabels(*this, job, entry, builtIn, draw, entity, basePoint, view);
}

void RvDbCorridorCodeStyleSet::drawSingleLink(AcGiWorldDraw* draw, AcDbEntity* entity, const AcGePoint2d& basePoint,
                                              RvRsCorridorLink* link, RvDbSectionView* view) const {
  if (link == nullptr || link->startPoint() == nullptr || link->endPoint() == nullptr) return;
  LabelJob job{ElementKind::kLink, {}, link->startPoint()->asPoint2d(), link->endPoint()->asPoint2d()};
  link->getCodes(job.codes);
  bool builtIn = false;
  const RvRsCorridorCodeStyle* entry = selectLink(job.codes, &builtIn);
  if (entry->visibility() && !entry->objectStyleId().isNull()) {
    AcDbObjectPointer<RvDbCorridorLinkStyle> style(entry->objectStyleId(), AcDb::kForRead);
    if (style.openStatus() == Acad::eOk) {
      RvRsDisplayStyle* display = component(*style, draw, 0);
      if (display != nullptr && display->visibleForDraw(entity)) {
        display->setSubEntityTraits(draw->subEntityTraits(), entity);
        SettingsHolder settings;
        style->drawLink(draw, link->startPoint()->asPoint3d(), link->endPoint()->asPoint3d(), view, settings.get());
      }
    }
  }
  drawLabels(*this, job, entry, builtIn, draw, entity, basePoint, view);
}

void RvDbCorridorCodeStyleSet::drawSingleShape(AcGiWorldDraw* draw, AcDbEntity* entity, const AcGePoint2d& basePoint,
                                               RvRsCorridorShape* shape, RvDbSectionView* view) const {
  if (shape == nullptr) return;
  AcArray<AcGePoint3d> boundary;
  double cx = 0.0, cy = 0.0;
  for (const RvRsCorridorPoint* p : shape->points()) {
    if (p == nullptr) continue;
    boundary.append(p->asPoint3d());
    cx += p->asPoint2d().x;
    cy += p->asPoint2d().y;
  }
  if (boundary.isEmpty()) return;
  const AcGePoint2d centre(cx / boundary.length(), cy / boundary.length());
  boundary.append(boundary[0]);
  LabelJob job{ElementKind::kShape, {}, centre, centre, shape->area()};
  for (int i = 0; i < shape->codesCount(); ++i) job.codes.append(shape->codeAt(i));
  bool builtIn = false;
  const RvRsCorridorCodeStyle* entry = selectShape(job.codes, &builtIn);
  if (entry->visibility() && !entry->objectStyleId().isNull()) {
    AcDbObjectPointer<RvDbCorridorShapeStyle> style(entry->objectStyleId(), AcDb::kForRead);
    if (style.openStatus() == Acad::eOk) {
      RvRsDisplayStyle* display = component(*style, draw, 0);
      if (display == nullptr || !display->visibleForDraw(entity)) display = component(*style, draw, 1);
      if (display != nullptr && display->visibleForDraw(entity)) {
        SettingsHolder settings;
        style->drawShape(draw, entity, boundary, view, settings.get());
      }
    }
  }
  drawLabels(*this, job, entry, builtIn, draw, entity, basePoint, view);
}

void RvDbCorridorCodeStyleSet::drawSimplePoint(AcGiWorldDraw* draw, AcDbEntity* entity,
                                               RvRsCorridorPoint* point) const {
  if (point == nullptr) return;
  AcArray<CString> codes;
  point->getCodes(codes);
  const RvRsCorridorCodeStyle* entry = selectPoint(codes);
  if (!entry->visibility() || entry->objectStyleId().isNull()) return;
  AcDbObjectPointer<RvDbCorridorPointStyle> style(entry->objectStyleId(), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return;
  if (RvRsDisplayStyle* display = component(*style, draw, 0))
    display->setSubEntityTraits(draw->subEntityTraits(), entity);
  style->drawMarker(point->asPoint3d(), style->markerRotation(), draw);
}

void RvDbCorridorCodeStyleSet::drawSimpleLink(AcGiWorldDraw* draw, AcDbEntity* entity, RvRsCorridorLink* link) const {
  if (link == nullptr) return;
  AcArray<CString> codes;
  link->getCodes(codes);
  const RvRsCorridorCodeStyle* entry = selectLink(codes);
  if (!entry->visibility() || entry->objectStyleId().isNull()) return;
  AcDbObjectPointer<RvDbCorridorLinkStyle> style(entry->objectStyleId(), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return;
  RvRsDisplayStyle* display = component(*style, draw, 0);
  if (display == nullptr || !display->visibleForDraw(entity)) return;
  display->setSubEntityTraits(draw->subEntityTraits(), entity);
  if (link->startPoint() == nullptr || link->endPoint() == nullptr) return;
  const AcGePoint3d line[2] = {link->startPoint()->asPoint3d(), link->endPoint()->asPoint3d()};
  draw->geometry().polyline(2, line);
}
