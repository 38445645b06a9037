// How the geological section puts itself into one view: borders, stratum hatches, boundary lines,
// aquifer borders and the borehole columns with their layers, probes and hatches, all through the view's
// station-elevation transform; the aquifer borders built from the boreholes; the explode into plain
// entities. Objects of the drawing that do not open are passed over, never fatal.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RvDbBaseView.h"
#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySite.h"
#include "RvGiWorldDraw.h"
#include "RvGoColumnKinds.h"
#include "RvGoExports.h"
#include "RvGoOpened.h"
#include "RvRsDisplayStyle.h"
#include "acgi.h"
#include "dbhatch.h"
#include "rvdbEntities.h"
#include "rvstDraw.h"

namespace {

// Distance of the two preview lines from the path a dragged node slides on, applied to either side
// after the view transform.
constexpr double kRvGoDragOutlineOffset = 0.1;
constexpr Adesk::UInt16 kRvGoDragOutlineColor = 1;
const ACHAR* const kRvGoSolidPattern = u"SOLID";

// The component when it draws for the section, its traits then applied; null otherwise.
RvRsDisplayStyle* rvgoSectionComponent(RvRsDisplayStyle* component, AcGiWorldDraw* worldDraw, AcDbEntity* section) {
  if (component == nullptr || !component->visibleForDraw(section)) return nullptr;
  component->setSubEntityTraits(worldDraw->subEntityTraits(), section);
  return component;
}

// Unlike rvgoSectionComponent this leaves the current traits alone, so it suits a mere question
// about visibility.
bool rvgoSectionVisible(RvRsDisplayStyle* component, AcDbEntity* section) {
  return component != nullptr && component->visibleForDraw(section);
}

void rvgoSectionPolyline(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& points) {
  // Lets callers flush a run without checking it, for instance after two break marks in a row.
  if (points.isEmpty()) return;
  worldDraw->geometry().polyline(points.length(), points.asArrayPtr(), nullptr, -1);
}

// Drops the elevation, so that lines lie in the same plane as the hatches, whose elevation is 0.
AcGePoint3d rvgoFlat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The three colours an element is hatched with: from the element when the style says so, else the
// background of the drawing and the hatch component's colour. What the element leaves unset (it has no
// element style, or its style takes a colour from a catalogue entry it lacks, or takes none for the
// background) keeps those, so that the background pass never hides the hatches in a colour of its own.
struct RvGoElementColors {
  RvCmColor main, include, background;
};
RvGoElementColors rvgoElementColors(const RvDbGeologySectionStyle& style, const RvDbGeologyElement& element,
                                    const RvRsDisplayStyle* hatch, AcGiWorldDraw* worldDraw) {
  RvGoElementColors colors;
  colors.background = rvstBackgroundColor(worldDraw);
  // The hatch component's colour serves both soils until the element supplies its own.
  if (hatch != nullptr) colors.main = colors.include = hatch->color();
  if (style.useElementColor())
    rvgoGetElementColors(&element, colors.main, colors.include, colors.background, worldDraw);
  return colors;
}

bool rvgoIsSolidPattern(const CString& name) { return name.CompareNoCase(kRvGoSolidPattern) == 0; }

// One pass of a hatch in a colour: the pattern, its angle and scale unless it is solid.
void rvgoDrawHatchPass(AcGiWorldDraw* worldDraw, AcDbHatch& hatch, const CString& pattern, double angle, double scale,
                       const AcCmColor& color) {
  hatch.setPattern(AcDbHatch::kPreDefined, pattern);
  if (!rvgoIsSolidPattern(pattern)) {
    hatch.setPatternAngle(angle);
    hatch.setPatternScale(scale);
  }
  // The hatch lines are computed from pattern, angle and scale, so this has to follow their
  // setting and precede the drawing. The loops stay in the hatch, which lets the next pass reuse
  // it with another pattern.
  hatch.evaluateHatch(false);
  worldDraw->subEntityTraits().setTrueColor(color.entityColor());
  hatch.setColor(color, true);
  worldDraw->geometry().draw(&hatch);
}

// The background fill, then the main and the included soil's hatch of an element over the hatch's loops.
void rvgoDrawElementHatches(AcGiWorldDraw* worldDraw, AcDbHatch& hatch, const RvDbGeologyElement& element,
                            const RvGoElementColors& colors) {
  // The solid fill goes first because later passes are drawn over it. A ground class that does not
  // open costs just its own pass; the fill and the other soil still appear.
  rvgoDrawHatchPass(worldDraw, hatch, kRvGoSolidPattern, 0.0, 1.0, colors.background);
  if (rvgo::Opened<RvDbGeologyClassGround> main(element.groundMain()); main) {
    rvgoDrawHatchPass(worldDraw, hatch, main->hatchMainName(), main->hatchMainAngle(), main->hatchMainScale(),
                      colors.main);
  }
  if (rvgo::Opened<RvDbGeologyClassGround> include(element.groundInclude()); include) {
    rvgoDrawHatchPass(worldDraw, hatch, include->hatchIncludeName(), include->hatchIncludeAngle(),
                      include->hatchIncludeScale(), colors.include);
  }
}

void rvgoPrepareHatch(AcDbHatch& hatch) {
  hatch.setHatchObjectType(AcDbHatch::kHatchObject);
  // The loops are made from bare points, so there are no boundary objects the hatch could follow.
  hatch.setAssociative(false);
  hatch.setElevation(0.0);
}

void rvgoAppendLoop(AcDbHatch& hatch, const AcGePoint2dArray& loop) {
  AcGeDoubleArray bulges;
  // A polyline loop takes one bulge per vertex; zero makes each side straight.
  for (int i = 0; i < loop.length(); ++i) bulges.append(0.0);
  hatch.appendLoop(AcDbHatch::kPolyline, loop, bulges);
}

// A column rectangle from x0 to x1 between yT and yB: top-left, top-right, bottom-right, bottom-left,
// top-left.
struct RvGoColumnBox {
  // The horizontal extent is shared by all cells of a column, and the two component pointers may
  // be null. The column drawing fills these in once and then asks for one cell per layer.
  double x0 = 0.0, x1 = 0.0;
  bool shown = false;
  RvRsDisplayStyle* outline = nullptr;
  RvRsDisplayStyle* hatch = nullptr;
  // The fifth point repeats the first. Outlines use all five, filled shapes the first four, and
  // the layer separator the first two, which are the top edge. For x0 1, x1 3, yT 10 and yB 4 the
  // points are (1,10), (3,10), (3,4), (1,4), (1,10).
  AcGePoint2dArray cell(double yT, double yB) const {
    AcGePoint2dArray points;
    for (const AcGePoint2d& p :
         {AcGePoint2d(x0, yT), AcGePoint2d(x1, yT), AcGePoint2d(x1, yB), AcGePoint2d(x0, yB), AcGePoint2d(x0, yT)}) {
      points.append(p);
    }
    return points;
  }
};

}  // namespace

// Paints from back to front: borders, stratum hatches, boundary lines, aquifer borders, boreholes
// and last the labels, so a changed order changes what covers what. During a drag the light
// preview replaces all of it.
void RvDbGeologySection::drawObject(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style,
                                    const RvDbBaseView& view) {
  if (worldDraw->isDragging()) {
    drawDragPreview(worldDraw, style, view);
    return;
  }
  {
    rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
    if (!data) return;
    const AcGeIntArray starts = mSets[0].lineStarts;
    const AcGeIntArray ends = mSets[0].lineEnds;
    // The traits are set by the test itself, so it must stay directly before the drawing. With
    // fewer than two boreholes no top border is drawn.
    if (rvgoSectionComponent(style.displaySectionTopBorder(worldDraw), worldDraw, this) != nullptr &&
        !mTables.surfaceBorder.isEmpty() && data->boreholeCount() >= 2) {
      AcGePoint3dArray points;
      for (const AcGePoint2d& p : mTables.surfaceBorder) points.append(view.transToAcadForGeology(p));
      rvgoSectionPolyline(worldDraw, points);
    }
    if (rvgoSectionComponent(style.displaySectionBottomBorder(worldDraw), worldDraw, this) != nullptr) {
      AcGePoint3dArray run;
      for (const AcGePoint2d& p : mTables.bottomBorder) {
        // A point of two no-value coordinates breaks the border. The list A, B, mark, C, D gives
        // the two polylines A-B and C-D.
        if (p.isEqualTo(AcGePoint2d(kRvGoNoValue, kRvGoNoValue))) {
          rvgoSectionPolyline(worldDraw, run);
          run.setLogicalLength(0);
          continue;
        }
        run.append(view.transToAcadForGeology(p));
      }
      // The last run has no mark after it, so it is drawn here.
      rvgoSectionPolyline(worldDraw, run);
    }
    // Strata are filled just when the tables are marked correct; the boundary lines below do not
    // depend on that mark.
    if (mTables.correct && rvgoSectionVisible(style.displayElementHatch(worldDraw), this)) {
      drawStrata(worldDraw, style, view, *data.get());
    }
    if (rvgoSectionComponent(style.displayElementBorder(worldDraw), worldDraw, this) != nullptr) {
      for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
        const RvRsGeologySectionPoint* a = nodeAtPosition(std::abs(starts[i]));
        const RvRsGeologySectionPoint* b = nodeAtPosition(ends[i]);
        // A line whose end has no node is left out, and the remaining lines are still drawn.
        if (a == nullptr || b == nullptr) continue;
        AcGePoint3d line[2] = {rvgoFlat(view.transToAcadForGeology(a->position())),
                               rvgoFlat(view.transToAcadForGeology(b->position()))};
        worldDraw->geometry().worldLine(line);
      }
    }
    if (rvgoSectionComponent(style.displayAquiferBorder(worldDraw), worldDraw, this) != nullptr) {
      for (const AcGePolyline2d& border : mTables.aquiferBorders) {
        AcGePoint3dArray points;
        for (int i = 0; i < border.numFitPoints(); ++i) points.append(view.transToAcadForGeology(border.fitPointAt(i)));
        rvgoSectionPolyline(worldDraw, points);
      }
    }
    // Needs the extended data, so it stays inside the block; the labels come after the block, when
    // this handle has been released.
    drawBoreholes(worldDraw, style, view, *data.get());
  }
  if (rvutIsPlanView(worldDraw)) drawLabels(worldDraw, style, view);
}

// Draws the boundary lines and, after a move along a path, two parallel lines beside the polyline
// that moveFreeNode left in mDragOutline. Hatches, columns and labels are omitted to keep the drag
// quick.
void RvDbGeologySection::drawDragPreview(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style,
                                         const RvDbBaseView& view) {
  if (rvgoSectionComponent(style.displayElementBorder(worldDraw), worldDraw, this) != nullptr) {
    const AcGeIntArray& starts = mSets[0].lineStarts;
    const AcGeIntArray& ends = mSets[0].lineEnds;
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
      // Asked before each line, so that a new cursor position can cut a long preview short.
      if (worldDraw->regenAbort()) return;
      const RvRsGeologySectionPoint* a = nodeAtPosition(std::abs(starts[i]));
      const RvRsGeologySectionPoint* b = nodeAtPosition(ends[i]);
      if (a == nullptr || b == nullptr) continue;
      AcGePoint3d line[2] = {rvgoFlat(view.transToAcadForGeology(a->position())),
                             rvgoFlat(view.transToAcadForGeology(b->position()))};
      // A nonzero result from the geometry call means that the drawing is to be stopped.
      if (worldDraw->geometry().polyline(2, line, nullptr, -1)) return;
    }
  }
  if (mDragOutline.isEmpty()) return;
  AcDbPolyline outline;
  for (const AcGePoint2d& p : mDragOutline) {
    const AcGePoint3d q = view.transToAcadForGeology(p);
    outline.addVertexAt(outline.numVerts(), AcGePoint2d(q.x, q.y), 0.0, -1.0, -1.0);
  }
  worldDraw->subEntityTraits().setColor(kRvGoDragOutlineColor);
  // The sign of the offset picks the side, so the two passes frame the path on the left and the
  // right.
  for (double offset : {kRvGoDragOutlineOffset, -kRvGoDragOutlineOffset}) {
    AcDbVoidPtrArray curves;
    outline.getOffsetCurves(offset, curves);
    for (void* curve : curves) {
      auto* entity = static_cast<AcDbEntity*>(curve);
      entity->worldDraw(worldDraw);
      // The offset curves are new entities that belong to the caller and are in no database, so
      // they are deleted once drawn.
      delete entity;
    }
  }
}

// Fills each stratum with the hatches of its site element. The stratum number leads to the
// element, the stratum's border numbers to borders, and their point numbers to nodes, which the
// view then transforms.
void RvDbGeologySection::drawStrata(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style,
                                    const RvDbBaseView& view, const RvDbGeologyExtendedData& data) {
  for (const auto& stratum : mSets[0].strata) {
    const int number = stratum->number();
    // Number 0 stands for no element, so such a stratum stays unfilled.
    if (number == 0) continue;
    AcDbObjectId elementId;
    {
      rvgo::Opened<RvDbGeologySite> site(data.geologySiteId());
      // Stratum numbers count from one and site elements from zero: number 3 is elementAt(2). A
      // number beyond the site's elements is skipped rather than looked up.
      if (!site || number < 1 || number > site->elementCount()) continue;
      elementId = site->elementAt(number - 1);
    }
    rvgo::Opened<RvDbGeologyElement> element(elementId);
    if (!element) continue;
    const RvGoElementColors colors =
        rvgoElementColors(style, *element.get(), style.displayElementHatch(worldDraw), worldDraw);
    // One hatch takes all borders of the stratum as loops, so the three passes cover the same area
    // and a border inside another acts within a single hatch.
    AcDbHatch hatch;
    rvgoPrepareHatch(hatch);
    for (int i = 0; i < stratum->borderCount(); ++i) {
      const RvRsGeologySectionBorder* border = borderAtNumber(stratum->borderNumberAt(i), stratum->drawMode());
      if (border == nullptr) continue;
      AcGePoint2dArray loop;
      for (int k = 0; k < border->pointCount(); ++k) {
        const RvRsGeologySectionPoint* node = pointAtNumber(border->pointNumberAt(k), border->drawMode());
        if (node == nullptr) continue;
        const AcGePoint3d p = view.transToAcadForGeology(node->position());
        loop.append(AcGePoint2d(p.x, p.y));
      }
      // Nodes that were not found are missing from the loop by now; fewer than three points
      // enclose no area.
      if (loop.length() >= 3) rvgoAppendLoop(hatch, loop);
    }
    // Without a loop there is nothing to evaluate, so the passes are not run.
    if (hatch.numLoops() == 0) continue;
    rvgoDrawElementHatches(worldDraw, hatch, *element.get(), colors);
  }
}

// Places each borehole at its station, from the ground elevation down to its depth, and draws
// either its columns or, when all three column kinds are hidden, a single line.
void RvDbGeologySection::drawBoreholes(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style,
                                       const RvDbBaseView& view, const RvDbGeologyExtendedData& data) {
  const bool columnsShown = rvgoSectionVisible(style.displayBoreholeConsistencyElementColumn(worldDraw), this) ||
                            rvgoSectionVisible(style.displayBoreholeRightElementColumn(worldDraw), this) ||
                            rvgoSectionVisible(style.displayBoreholeLeftElementColumn(worldDraw), this);
  for (int i = 0; i < data.boreholeCount(); ++i) {
    rvgo::Opened<RvDbGeologyBorehole> borehole(data.boreholeId(i));
    if (!borehole) continue;
    // Two kinds of position are used: kind 0 gives the elevation, kind 1 the plan point whose
    // station is the place along the section. With elevation 120 and depth 15 the borehole runs
    // from 120 to 105.
    const double z = data.boreholePosition(i, 0).z;
    const AcGePoint3d plan = data.boreholePosition(i, 1);
    const double station = data.stationOffset(AcGePoint2d(plan.x, plan.y)).x;
    AcGePoint3d top = view.transToAcadForGeology(station, z);
    AcGePoint3d bottom = view.transToAcadForGeology(station, z - borehole->depth());
    // An end at the origin is taken as a failed geology transform. Both ends are then computed
    // anew with the plain transform, even if just one failed, so that they match each other.
    if (top.isEqualTo(AcGePoint3d::kOrigin) || bottom.isEqualTo(AcGePoint3d::kOrigin)) {
      top = view.transToAcad(station, z, false);
      bottom = view.transToAcad(station, z - borehole->depth(), false);
    }
    if (columnsShown) {
      drawBoreholeColumn(*borehole.get(), AcGePoint2d(top.x, top.y), AcGePoint2d(bottom.x, bottom.y), worldDraw, style,
                         view);
      continue;
    }
    // Visibility is not asked here: the component lends its traits, and the borehole line appears
    // even where the boundary lines are hidden.
    if (RvRsDisplayStyle* border = style.displayElementBorder(worldDraw)) {
      border->setSubEntityTraits(worldDraw->subEntityTraits(), this);
    }
    AcGePoint3d line[2] = {rvgoFlat(top), rvgoFlat(bottom)};
    worldDraw->geometry().worldLine(line);
  }
}

// Draws up to three columns side by side: consistency in the middle, element columns to its left
// and right. The order is background, probe signs, layers from top to bottom, then outlines, which
// therefore lie over the hatches.
void RvDbGeologySection::drawBoreholeColumn(const RvDbGeologyBorehole& borehole, const AcGePoint2d& top,
                                            const AcGePoint2d& bottom, AcGiWorldDraw* worldDraw,
                                            const RvDbGeologySectionStyle& style, const RvDbBaseView& view) const {
  // The display components ask for a section that is not const; the cast serves those calls.
  auto* self = const_cast<RvDbGeologySection*>(this);
  const double x0 = top.x, y0 = top.y, y1 = bottom.y;
  const double scaleX = view.scaleHorizontal();
  const double scaleY = view.scaleGround();
  RvGoColumnBox consistency, left, right;
  consistency.outline = style.displayBoreholeConsistencyElementColumn(worldDraw);
  consistency.hatch = style.displayBoreholeConsistencyHatch(worldDraw);
  left.outline = style.displayBoreholeLeftElementColumn(worldDraw);
  left.hatch = style.displayBoreholeLeftElementHatch(worldDraw);
  right.outline = style.displayBoreholeRightElementColumn(worldDraw);
  right.hatch = style.displayBoreholeRightElementHatch(worldDraw);
  consistency.shown = rvgoSectionVisible(consistency.outline, self);
  left.shown = rvgoSectionVisible(left.outline, self);
  right.shown = rvgoSectionVisible(right.outline, self);
  // A hidden consistency column has width 0, so the side columns close up at the borehole axis.
  // With the axis at 10, a middle width of 2 and side widths of 3, the columns span 6 to 9, 9 to
  // 11 and 11 to 14; with the middle one hidden they span 7 to 10 and 10 to 13.
  const double wc = consistency.shown ? style.consistencyColumnWidth() * scaleX : 0.0;
  consistency.x0 = x0 - wc / 2.0;
  consistency.x1 = x0 + wc / 2.0;
  left.x1 = x0 - wc / 2.0;
  left.x0 = left.x1 - style.leftElementColumnWidth() * scaleX;
  right.x0 = x0 + wc / 2.0;
  right.x1 = right.x0 + style.rightElementColumnWidth() * scaleX;
  RvGoColumnBox* boxes[] = {&consistency, &left, &right};

  const AcCmColor background = rvstBackgroundColor(worldDraw);
  for (const RvGoColumnBox* box : boxes) {
    if (!box->shown) continue;
    const AcGePoint2dArray outline = box->cell(y0, y1);
    // Each column is first painted in the background colour, which hides the stratum hatches and
    // boundary lines drawn earlier beneath it.
    worldDraw->subEntityTraits().setTrueColor(background.entityColor());
    worldDraw->subEntityTraits().setFillType(kAcGiFillAlways);
    AcGePoint3d corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = AcGePoint3d(outline[i].x, outline[i].y, 0.0);
    worldDraw->geometry().polygon(4, corners);
    // The fill type stays in force for later geometry, so it is switched back at once; otherwise
    // closed shapes drawn after this could come out filled.
    worldDraw->subEntityTraits().setFillType(kAcGiFillNever);
  }

  if (rvgoSectionComponent(style.displayBoreholeProbeSign(worldDraw), worldDraw, self) != nullptr) {
    const double s = style.probeSignSize();
    for (int i = 0; i < borehole.probeCount(); ++i) {
      const RvRsGeologyBoreholeProbe* probe = borehole.probeAt(i);
      if (probe == nullptr) continue;
      const double x = x0 + style.probeSignOffsetX();
      // Just the depth goes through the vertical scale; the offsets and the sign's size are taken
      // as drawing units. With the top at 100, depth 5, scale 2 and no offset the sign sits at 90.
      const double y = y0 - probe->depth() * scaleY + style.probeSignOffsetY();
      switch (probe->probeType()) {
        case RvGo::kProbeDisturbed: {
          // The size s is the full width and height of each sign, centred on x and y: for s 2 the
          // apex is 1 above the centre and the base 1 below.
          const AcGePoint2d triangle[] = {AcGePoint2d(x, y + s / 2), AcGePoint2d(x + s / 2, y - s / 2),
                                          AcGePoint2d(x - s / 2, y - s / 2)};
          rvgocolumn::filledShell(worldDraw, triangle, 3);
          break;
        }
        case RvGo::kProbeUndisturbed: {
          const AcGePoint2d square[] = {AcGePoint2d(x - s / 2, y - s / 2), AcGePoint2d(x + s / 2, y - s / 2),
                                        AcGePoint2d(x + s / 2, y + s / 2), AcGePoint2d(x - s / 2, y + s / 2)};
          rvgocolumn::filledShell(worldDraw, square, 4);
          break;
        }
        case RvGo::kProbeWater:
          worldDraw->subEntityTraits().setFillType(kAcGiFillAlways);
          worldDraw->geometry().circle(AcGePoint3d(x, y, 0.0), s / 2, AcGeVector3d::kZAxis);
          worldDraw->subEntityTraits().setFillType(kAcGiFillNever);
          break;
        // Other probe types have no sign and are passed over.
        default: break;
      }
    }
  }

  // The upper edge of the current layer, carried downwards. With the top at 100, scale 2 and
  // thicknesses 3 and 1.5, the cells run from 100 to 94 and from 94 to 91.
  double yT = y0;
  for (int i = 0; i < borehole.elementCount(); ++i) {
    const RvRsGeologyBoreholeElement* layer = borehole.elementAt(i);
    // A missing layer has no thickness to subtract, so the next one starts at the same height.
    if (layer == nullptr) continue;
    // A layer whose element does not open is not drawn, and those below keep their true depth.
    const double yB = yT - layer->power() * scaleY;
    rvgo::Opened<RvDbGeologyElement> element(layer->elementId());
    if (element) {
      for (const RvGoColumnBox* box : boxes) {
        if (!box->shown) continue;
        const AcGePoint2dArray cell = box->cell(yT, yB);
        // The middle column shows the consistency of the element through a hatch of its own, with
        // no element colours passed; the side columns show its soils.
        if (box == &consistency) {
          RvRsDisplayHatchStyle* kind = style.displayHatchConsistency(element->consistency(), worldDraw);
          if (kind != nullptr && rvgoSectionVisible(box->hatch, self)) {
            // The box is given by its lower left and upper right corner, hence yB before yT.
            rvgocolumn::boxHatch(worldDraw, self, *box->hatch, box->x0, yB, box->x1, yT,
                                 {kind->type(), kind->hatchName(), kind->angle(), kind->scale()});
          }
        } else if (rvgoSectionVisible(box->hatch, self)) {
          const RvGoElementColors colors = rvgoElementColors(style, *element.get(), box->hatch, worldDraw);
          // The same layering as for the strata: background fill first, then the main soil's
          // hatch, then the included soil's over both.
          worldDraw->subEntityTraits().setTrueColor(colors.background.entityColor());
          rvgocolumn::filledShell(worldDraw, cell.asArrayPtr(), 4);
          if (rvgo::Opened<RvDbGeologyClassGround> main(element->groundMain()); main) {
            rvgocolumn::boxHatch(
                worldDraw, self, *box->hatch, box->x0, yB, box->x1, yT,
                {AcDbHatch::kPreDefined, main->hatchMainName(), main->hatchMainAngle(), main->hatchMainScale()},
                &colors.main);
          }
          if (rvgo::Opened<RvDbGeologyClassGround> include(element->groundInclude()); include) {
            rvgocolumn::boxHatch(worldDraw, self, *box->hatch, box->x0, yB, box->x1, yT,
                                 {AcDbHatch::kPreDefined, include->hatchIncludeName(), include->hatchIncludeAngle(),
                                  include->hatchIncludeScale()},
                                 &colors.include);
          }
        }
        if (rvgoSectionComponent(style.displayBoreholeElementBorder(worldDraw), worldDraw, self) != nullptr) {
          // Just the top edge of the cell is drawn, since its bottom edge is where the next
          // layer's top edge goes. The column's frame comes from the outlines at the end.
          AcGePoint3d edge[2] = {AcGePoint3d(cell[0].x, cell[0].y, 0.0), AcGePoint3d(cell[1].x, cell[1].y, 0.0)};
          worldDraw->geometry().polyline(2, edge, nullptr, -1);
        }
      }
    }
    // Outside the element check, so the depth advances even when the layer itself was not drawn.
    yT = yB;
  }

  for (const RvGoColumnBox* box : boxes) {
    // Applies the outline's traits again, because the hatches and separators above have replaced
    // them.
    if (!box->shown || rvgoSectionComponent(box->outline, worldDraw, self) == nullptr) continue;
    const AcGePoint2dArray outline = box->cell(y0, y1);
    AcGePoint3dArray points;
    for (const AcGePoint2d& p : outline) points.append(AcGePoint3d(p.x, p.y, 0.0));
    rvgoSectionPolyline(worldDraw, points);
  }
}

// Lets a clone draw itself into a collecting world draw and hands over the entities gathered
// there, so the result follows whatever the normal drawing shows. The clone is used because this
// method is const while drawing is not, and it is deleted on return.
Acad::ErrorStatus RvDbGeologySection::subExplode(AcDbVoidPtrArray& entities) const {
  RvGiWorldDraw collector;
  std::unique_ptr<RvDbGeologySection> copy(static_cast<RvDbGeologySection*>(clone()));
  collector.setInitialProps(copy.get());
  copy->worldDraw(&collector);
  AcArray<void*> collected;
  collector.entityArray(collected);
  for (void* entity : collected) entities.append(entity);
  return Acad::eOk;
}

namespace {

// A polyline of section points with parameter i at vertex i.
struct RvGoSectionCrossing {
  // The whole part is the segment's first vertex and the fraction the way along it: 2.25 lies a
  // quarter of the way from vertex 2 to vertex 3. Each crossing has one parameter on either line,
  // so both can be cut at the same point.
  double waterParam;
  double groundParam;
  AcGePoint2d point;
};

// Where the two lines cross, in order along the water line; a crossing at a shared vertex counts once.
std::vector<RvGoSectionCrossing> rvgoCrossings(const AcGePoint2dArray& water, const AcGePoint2dArray& ground) {
  std::vector<RvGoSectionCrossing> crossings;
  const double tol = AcGeContext::gTol.equalPoint();
  for (int i = 0; i + 1 < water.length(); ++i) {
    const AcGeVector2d a = water[i + 1] - water[i];
    for (int j = 0; j + 1 < ground.length(); ++j) {
      const AcGeVector2d b = ground[j + 1] - ground[j];
      // Solves water[i] + a*s = ground[j] + b*t by cross products. For water from (0,0) to (4,0)
      // and ground from (1,-1) to (1,1), d is 8, s is 0.25 and t is 0.5, so the crossing is (1,0).
      const double d = a.x * b.y - a.y * b.x;
      // Parallel segments, overlapping ones included, give no single point and would divide by
      // nearly zero.
      if (std::fabs(d) < 1e-12) continue;
      const AcGeVector2d w = ground[j] - water[i];
      const double s = (w.x * b.y - w.y * b.x) / d;
      const double t = (w.x * a.y - w.y * a.x) / d;
      // The small margin keeps a crossing that lies exactly on a segment's end from being lost to
      // rounding. The clamp below then brings the parameter back into its segment.
      if (s < -1e-12 || s > 1 + 1e-12 || t < -1e-12 || t > 1 + 1e-12) continue;
      const AcGePoint2d p = water[i] + a * s;
      // A crossing at a vertex is found by both adjoining segments; counting it twice would upset
      // the alternation that setAuqiferByProfile relies on.
      const bool known = std::any_of(crossings.begin(), crossings.end(),
                                     [&](const RvGoSectionCrossing& c) { return c.point.distanceTo(p) <= tol; });
      if (!known) crossings.push_back({i + std::clamp(s, 0.0, 1.0), j + std::clamp(t, 0.0, 1.0), p});
    }
  }
  // Within one water segment the crossings were found in the order of the ground's segments, so
  // they still have to be sorted along the water.
  std::sort(crossings.begin(), crossings.end(),
            [](const RvGoSectionCrossing& l, const RvGoSectionCrossing& r) { return l.waterParam < r.waterParam; });
  return crossings;
}

// Needs a line of at least two points. The last vertex has no segment after it, so it is reached
// as the end of the one before: on three points, parameter 2 gives segment 1 at its full length.
AcGePoint2d rvgoPointAtParam(const AcGePoint2dArray& line, double param) {
  const int i = std::clamp(static_cast<int>(std::floor(param)), 0, line.length() - 2);
  return line[i] + (line[i + 1] - line[i]) * (param - i);
}

// The pieces of a line split at the parameters (ascending): each piece from its start to its end point
// with the vertices between.
std::vector<AcGePoint2dArray> rvgoSplitAt(const AcGePoint2dArray& line, std::vector<double> params) {
  std::sort(params.begin(), params.end());
  std::vector<AcGePoint2dArray> pieces;
  double from = 0.0;
  // The end of the line is added as a last cut, so the loop also closes the final piece.
  params.push_back(line.length() - 1.0);
  for (double to : params) {
    AcGePoint2dArray piece;
    piece.append(rvgoPointAtParam(line, from));
    // Stops short of the cut: if that falls on a vertex, the append after the loop adds the
    // vertex, and it does not appear twice.
    for (int v = static_cast<int>(std::floor(from)) + 1; v < to; ++v) {
      if (v > from) piece.append(line[v]);
    }
    piece.append(rvgoPointAtParam(line, to));
    pieces.push_back(piece);
    from = to;
  }
  return pieces;
}

// The ground's elevation at a station, linearly between its points; false outside them.
bool rvgoGroundAt(const AcGePoint2dArray& ground, double x, double& y) {
  for (int j = 0; j + 1 < ground.length(); ++j) {
    const double x0 = std::min(ground[j].x, ground[j + 1].x), x1 = std::max(ground[j].x, ground[j + 1].x);
    if (x < x0 || x > x1) continue;
    const double dx = ground[j + 1].x - ground[j].x;
    // A vertical step has no slope to interpolate on, so its lower end is taken.
    y = dx == 0.0 ? std::min(ground[j].y, ground[j + 1].y)
                  : ground[j].y + (ground[j + 1].y - ground[j].y) * (x - ground[j].x) / dx;
    return true;
  }
  return false;
}

// Whether a stretch of water lies above the ground, judged at its middle.
bool rvgoWaterAbove(const AcGePoint2dArray& piece, const AcGePoint2dArray& ground) {
  // With more than two points an inner vertex is used, since the midpoint between the ends of a
  // bent piece need not lie on it. Five points give index 2; two points give the point halfway.
  const AcGePoint2d middle =
      piece.length() > 2 ? piece[piece.length() / 2] : piece[0] + (piece[piece.length() - 1] - piece[0]) * 0.5;
  double y = 0.0;
  // Beyond the ground's ends there is nothing to compare with, and the water counts as not above.
  return rvgoGroundAt(ground, middle.x, y) && middle.y > y;
}

}  // namespace

// Cuts a water line to the ground surface by keeping the lower of the two between crossings. It
// returns 0 and leaves result alone if either line is empty, otherwise 1. The points are appended,
// so result should be passed in empty.
int RvDbGeologySection::setAuqiferByProfile(const AcGePoint2dArray& water, const AcGePoint2dArray& ground,
                                            AcGePoint2dArray& result) {
  if (water.isEmpty() || ground.isEmpty()) return 0;
  // A single point has no segment to cross with; such a line goes on to the branch without
  // crossings.
  const std::vector<RvGoSectionCrossing> crossings =
      water.length() >= 2 && ground.length() >= 2 ? rvgoCrossings(water, ground) : std::vector<RvGoSectionCrossing>();
  if (crossings.empty()) {
    // Without a crossing the water lies on one side throughout, so a single test settles it. A
    // single water point is taken over as it is.
    result.append(water.length() >= 2 && rvgoWaterAbove(water, ground) ? ground : water);
    return 1;
  }
  std::vector<double> pw, pg;
  for (const RvGoSectionCrossing& c : crossings) {
    pw.push_back(c.waterParam);
    pg.push_back(c.groundParam);
  }
  const std::vector<AcGePoint2dArray> waterPieces = rvgoSplitAt(water, pw);
  const std::vector<AcGePoint2dArray> groundPieces = rvgoSplitAt(ground, pg);
  // The stretches alternate between below and above the ground; over each the lower line is kept, so
  // water that starts above the ground follows the ground there too.
  const bool firstAbove = rvgoWaterAbove(waterPieces.front(), ground);
  for (size_t k = 0; k < waterPieces.size() && k < groundPieces.size(); ++k) {
    // Even pieces share the side of the first one. If the first is above and there are two
    // crossings, the result is ground, water, ground.
    const bool above = (k % 2 == 0) == firstAbove;
    const AcGePoint2dArray& piece = above ? groundPieces[k] : waterPieces[k];
    for (const AcGePoint2d& p : piece) {
      // Neighbouring pieces both contain their common cut point; it is added once.
      if (result.isEmpty() || !result.last().isEqualTo(p)) result.append(p);
    }
  }
  return 1;
}

// Rebuilds the aquifer borders from the boreholes, discarding the old ones first. False means that
// the extended data did not open; a missing site gives true with no borders.
bool RvDbGeologySection::createAquiferBorder() {
  assertWriteEnabled();
  mTables.aquiferBorders.setLogicalLength(0);
  const AcGePoint2dArray ground = mTables.surfaceBorder;
  rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
  if (!data) return false;
  rvgo::Opened<RvDbGeologySite> site(data->geologySiteId());
  if (!site) return true;
  // Ends a run: it is cut to the ground, stored as one border and emptied for the next. The border
  // is built before the clearing because kept may refer to the run itself.
  auto flush = [this, &ground](AcGePoint2dArray& run) {
    AcGePoint2dArray clipped;
    // A result of 0 means there is no ground to cut with, and the run is kept as measured.
    const AcGePoint2dArray& kept = setAuqiferByProfile(run, ground, clipped) != 0 ? clipped : run;
    mTables.aquiferBorders.append(AcGePolyline2d(kept));
    run.setLogicalLength(0);
  };
  for (int a = 0; a < site->aquiferCount(); ++a) {
    const AcDbObjectId aquiferId = site->aquiferAt(a);
    if (!rvgo::Opened<RvDbGeologyAquifer>(aquiferId)) continue;
    AcGePoint2dArray run;
    for (int j = 0; j < data->boreholeCount(); ++j) {
      rvgo::Opened<RvDbGeologyBorehole> borehole(data->boreholeId(j));
      // A borehole that does not open does not end the run, so its neighbours are joined directly.
      // One that opens but lacks the aquifer does end it.
      if (!borehole) continue;
      const RvRsGeologyBoreholeAquifer* record = nullptr;
      for (int r = 0; r < borehole->aquiferCount() && record == nullptr; ++r) {
        const RvRsGeologyBoreholeAquifer* candidate = borehole->aquiferAt(r);
        if (candidate != nullptr && candidate->aquiferId() == aquiferId) record = candidate;
      }
      // The border breaks where the aquifer is absent. If boreholes 1, 2 and 4 have it and 3 does
      // not, one border covers 1 and 2 and another holds 4 alone.
      if (record == nullptr) {
        if (!run.isEmpty()) flush(run);
        continue;
      }
      const AcGePoint3d plan = data->boreholePosition(j, 1);
      const double station = data->stationOffset(AcGePoint2d(plan.x, plan.y)).x;
      // The record's depth is counted from the borehole's elevation: 120 with depth 3.5 puts the
      // point at 116.5, above the borehole's station.
      run.append(AcGePoint2d(station, data->boreholePosition(j, 0).z - record->depth()));
    }
    // The run still open at the last borehole is stored here.
    if (!run.isEmpty()) flush(run);
  }
  return true;
}

void RvDbGeologySection::drawLabels(AcGiWorldDraw* worldDraw, const RvDbGeologySectionStyle& style,
                                    const RvDbBaseView& view) {
  // The label calls take a view that is not const, while the drawing methods pass it as const.
  auto* target = const_cast<RvDbBaseView*>(&view);
  // Comes before the separate label kinds and does not depend on their visibility.
  mLabelSet->generateLabels(worldDraw, this, target, nullptr);
  if (rvgoSectionVisible(style.displayBoreholeLabel(worldDraw), this)) {
    mLabelSet->drawGeneratorSectionBorehole(worldDraw, this, target, style.boreholeLabelStyle());
  }
  using Generator = RvRsGeologySectionGenerator;
  // Ties each label component to its generator type and label style, so a further kind of borehole
  // label needs just one more row. The borehole's own label has a drawing call of its own and is
  // handled above.
  const struct {
    RvRsDisplayStyle* component;
    Generator::GeneratorType kind;
    AcDbObjectId labelStyle;
  } rows[] = {
      {style.displayBoreholeProbeLabel(worldDraw), Generator::kProbe, style.probeLabelStyle()},
      {style.displayBoreholeAquiferLabel(worldDraw), Generator::kAquifer, style.aquiferLabelStyle()},
      {style.displayBoreholeUpperBoundaryLabel(worldDraw), Generator::kElementUpper, style.upperBoundaryLabelStyle()},
      {style.displayBoreholeBottomBoundaryLabel(worldDraw), Generator::kElementBottom,
       style.bottomBoundaryLabelStyle()},
      {style.displayBoreholeLeftElementLabel(worldDraw), Generator::kElementLeft, style.leftElementLabelStyle()},
      {style.displayBoreholeRightElementLabel(worldDraw), Generator::kElementRight, style.rightElementLabelStyle()},
  };
  for (const auto& row : rows) {
    if (!rvgoSectionVisible(row.component, this)) continue;
    // A new generator for each row, so no type or style carries over from the row before.
    Generator generator;
    generator.setGeneratorType(row.kind, row.labelStyle);
    generator.generateLabels(worldDraw, this, target);
  }
}
