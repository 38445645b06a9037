// The section module at work: sample lines across the demonstration's alignment, made through the
// module's own classes. RVDEMOSAMPLELINES (local name ДЕМОЛИНИИ) gives the last alignment of model space
// its sections root when it has none (on the alignment's layer, with its number) and makes a sample line
// every 100 m of its plan, 20 m to each side at right angles, named from the template
// "ПК <[Пикет линии сечения]>" and registered in the root in station order.
//
// RVDEMOCROSSSECTIONS (ДЕМОСЕЧЕНИЯ) gives the root two section sources, the ground "Земля" (by relief
// surface) and the design "Проект" (a corridor's design section, its existing ground "Земля"), and each
// sample line a cross section of each: the ground taken from the 3D faces of the drawing's surface every
// 5 m across the line, labelled by the grades of its segments beyond the road and its side slopes, and the
// design of the road there, labelled by its points' offsets and elevations right of the axis up to the
// shoulder's edge, on the side away from the ground (above the road in fill, below it in cut): its axis at
// the elevation of the alignment's profile "Проектный" at the line's station, the assembly's lane and
// shoulder falling from it on each side at their cross slopes, and slopes of 1:2 from the shoulders' edges
// down to the ground in fill or up to it in cut. The design and ground elevations at the axis and the fill
// and cut areas go to the transcript.
//
// RVDEMOSECTIONVIEW (ДЕМООКНОСЕЧЕНИЯ) shows the first sample line in a section view at the point given,
// in a view style "Демонстрация": the mark where the alignment crosses the line at the elevation of its
// profile "Проектный", and the projection "Опора" of a host point 10 m right of the axis onto the ground
// section; each is labelled with its elevation, and a grade label in the standard style runs from the
// mark to the projection. Their offsets and elevations go to the transcript.
//
// RVDEMOSECTIONGROUP (ДЕМОГРУППАСЕЧЕНИЙ) gathers every sample line of the alignment in a sample-line group
// "Все линии", gives the group a section-view group with a section view of each line, and lays the views
// out on the sheet from the point given by the group plot style "Раскладка по 5": rows of 5 growing
// down and to the right from the point, the views left aligned in cells of their column's width and their
// row's height, columns 70 apart for the elevations' labels beside the frames, rows 60 apart for the
// views' titles. The layout's extent goes to the transcript.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSections.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbSectionViewStyle.h"
#include "RvDemoCommands.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvScStyleManager.h"
#include "RvStValue.h"
#include "acedads.h"
#include "rvstValueFactory.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

constexpr double kDemoLineStep = 100.0;
constexpr double kDemoLineWidth = 20.0;
constexpr double kDemoLineAngle = 1.5707963267948966;
constexpr const ACHAR* kDemoLineName = u"ПК <[Пикет линии сечения]>";

// The alignment's sections root: the one it names, or a new one stored on it; null when none can be had.
AcDbObjectId demoSectionsRoot(AcDbDatabase* db, RvDbAlignment& alignment) {
  const AcDbObjectId known = alignment.sectionsId();
  AcDbObjectPointer<RvDbSections> existing(known, AcDb::kForRead);
  if (existing.openStatus() == Acad::eOk) return known;
  auto* root = new RvDbSections;
  root->setAlignmentId(alignment.objectId());
  root->setNumber(alignment.number());
  const AcDbObjectId made = rvDemoAppend(db, root, alignment.layerId());
  if (!made.isNull()) alignment.setSectionsId(made);
  return made;
}

void demoSampleLinesCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  const AcDbObjectId rootId = demoSectionsRoot(db, *alignment.object());
  if (rootId.isNull()) {
    rvDemoFailed(u"\nЛинии сечения не добавлены.");
    return;
  }
  // The lines draw in plan through a sample-line style of their own.
  auto* lineStyle = new RvDbSampleLineStyle;
  lineStyle->setName(u"Стандартный");
  AcDbObjectId lineStyleId;
  if (db->addAcDbObject(lineStyleId, lineStyle) != Acad::eOk) {
    delete lineStyle;
  } else {
    lineStyle->close();
  }
  const double length = alignment->plan().length();
  int number = 1;
  for (double station = kDemoLineStep; station < length; station += kDemoLineStep) {
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setGeometryWidth(kDemoLineAngle, kDemoLineWidth, kDemoLineWidth);
    line->setSampleLineNumber(number++);
    line->setIsDynamicName(true);
    line->setNameContent(kDemoLineName);
    line->setSectionsId(rootId);
    line->setStyleId(lineStyleId);
    const AcDbObjectId lineId = rvDemoAppend(db, line);
    AcDbObjectPointer<RvDbSampleLine> added(lineId, AcDb::kForWrite);
    if (added.openStatus() != Acad::eOk || !added->updateReferences(nullptr, alignment.object())) {
      rvDemoFailed(u"\nЛиния сечения не добавлена.");
      return;
    }
  }
}

constexpr double kDemoGroundStep = 5.0;
// The fall of the side slopes per metre across, and the step of the search for their daylight.
constexpr double kDemoSideSlope = 0.5;
constexpr double kDemoDaylightStep = 0.5;
// The design's points labelled: those of the right lane and shoulder, up to the shoulder's edge (the left
// half is their mirror; the axis is the alignment's mark in the section views).
constexpr double kDemoLabelledFrom = 0.01;
constexpr double kDemoLabelledWidth = kRvDemoLaneWidth + kRvDemoShoulderWidth + 0.01;
// How far beyond the design's ends the middle of a ground segment must lie for its grade to be written.
constexpr double kDemoGradeClearance = 1.5;
constexpr const ACHAR* kDemoGroundSource = u"Земля";
constexpr const ACHAR* kDemoDesignSource = u"Проект";

// The design's sections drawn as a section's design line is read: heavier than the ground's and red, without
// the ground's vertex circles; a section style of their own on the design source.
constexpr Adesk::UInt16 kDemoDesignLineColour = 1;
void demoDesignLineStyle(AcDbDatabase* db, const AcDbObjectId& sourceId) {
  const AcDbObjectId id = RvScStyleManager().createDefault(RvSc::kStyleSectionObject, u"Проектная линия", db);
  {
    AcDbObjectPointer<RvDbSectionStyleSection> style(id, AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) return;
    if (RvRsDisplayStyle* line = style->displayStyle2dAt(RvDbSectionStyleSection::kSegment)) {
      RvCmColor colour;
      colour.setColorIndex(kDemoDesignLineColour);
      line->setColor(colour);
      line->setLineWeight(AcDb::kLnWt050);
    }
    if (RvRsDisplayStyle* points = style->displayStyle2dAt(RvDbSectionStyleSection::kPoint)) points->setVisible(false);
  }
  AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
  if (source.openStatus() == Acad::eOk) source->setSectionStyle(id);
}

// A source of the kind in the root, named as asked.
AcDbObjectId demoSource(AcDbDatabase* db, RvDbSections& root, const ACHAR* name, RvSc::SectionSourceType kind,
                        const ACHAR* blackName) {
  auto* source = new RvDbCrossSectionSource;
  source->createDefault(kind);
  source->setName(root.sourceNextName(name));
  source->setSourceNumber(root.sourceCount() + 1);
  source->setBlackSourceName(blackName);
  source->setSectionsId(root.objectId());
  const AcDbObjectId id = rvDemoAppend(db, source);
  AcDbObjectPointer<RvDbCrossSectionSource> added(id, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk || !added->updateReferences(&root)) return AcDbObjectId::kNull;
  return id;
}

// The points' labels of the design are written nearly as high as the ground's grades (2.5; the standard
// style of point labels writes them at 1, too small to be read beside the grades), left of their points
// and on the side of the road away from the ground and the side slopes: above them where the road is in
// fill (attachment bottom right), below them where it is in cut (top right), so that the ground a little
// above a road in a shallow cut does not run through them. Left of the points keeps them clear of the side
// slope beyond the shoulder's edge; above them they are short enough to stay under the grade label that
// rises from the alignment's mark in the section view of the first line.
constexpr double kDemoPointLabelHeight = 2.0;
constexpr double kDemoPointLabelOffsetX = -1.0;
constexpr double kDemoPointLabelOffsetY = 1.0;
constexpr unsigned kDemoPointLabelAbove = RvSt::kTextBottomRight;
constexpr unsigned kDemoPointLabelBelow = RvSt::kTextTopRight;

AcDbObjectId demoAddToDrawing(AcDbDatabase* db, AcDbObject* object);

// Sets the texts of a point label style's layout to the demonstration's height and place.
void demoPlacePointLabelTexts(RvDbLabelStyle& style, bool below) {
  RvRsLabelLayout& layout = style.layout();
  for (int k = 0; k < layout.count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
    if (text == nullptr) continue;
    text->height() = kDemoPointLabelHeight;
    text->offsetX() = kDemoPointLabelOffsetX;
    text->offsetY() = below ? -kDemoPointLabelOffsetY : kDemoPointLabelOffsetY;
    text->attachment() = below ? kDemoPointLabelBelow : kDemoPointLabelAbove;
  }
}

// The point label styles of the design's sections: the standard one placed above the points, and a copy of
// it placed below them, made once for all sections.
struct DemoPointLabelStyles {
  AcDbObjectId standard;
  AcDbObjectId below;
};

// Places the point labels of the set above their points, or below them with the copy of their style.
void demoReadablePointLabels(AcDbDatabase* db, RvDbCrossSectionLabelSet& labels, bool below,
                             DemoPointLabelStyles& styles) {
  for (int i = 0; i < labels.count(); ++i) {
    RvRsCrossSectionGenerator* generator = labels.at(i);
    if (generator->generatorType() != RvRsCrossSectionGenerator::kBreakPoints) continue;
    if (styles.standard.isNull()) {
      AcDbObjectPointer<RvDbLabelStyle> style(generator->styleId(), AcDb::kForWrite);
      if (style.openStatus() != Acad::eOk) continue;
      demoPlacePointLabelTexts(*style.object(), false);
      auto* copy = new RvDbLabelStyle(*style.object());
      copy->setName(style->name() + u" (под точкой)");
      demoPlacePointLabelTexts(*copy, true);
      styles.standard = generator->styleId();
      styles.below = demoAddToDrawing(db, copy);
    }
    if (below && generator->styleId() == styles.standard && !styles.below.isNull())
      generator->setStyleId(styles.below);
  }
}

// A cross section of the source at the line through the points, registered with the line; of its label set
// only the labels of one kind are kept (of its points or of its segments), limited by `limit`.
template <typename Limit>
AcDbObjectId demoSection(AcDbDatabase* db, const AcDbObjectId& sourceId, RvDbSampleLine& line,
                         const std::vector<AcGePoint2d>& points, RvRsCrossSectionGenerator::GeneratorType labelled,
                         Limit&& limit) {
  RvDbCrossSection* section = nullptr;
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
    if (source.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    section = new RvDbCrossSection(source.object(), line.objectId(), line.layerId());
  }
  RvDbCrossSectionLabelSet& labels = section->labelSet();
  for (int i = labels.count() - 1; i >= 0; --i)
    if (labels.at(i)->generatorType() != labelled) labels.removeAt(i);
  limit(labels);
  for (const AcGePoint2d& point : points) section->pointAppend(point);
  const AcDbObjectId id = rvDemoAppend(db, section, line.layerId());
  AcDbObjectPointer<RvDbCrossSection> added(id, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk || !added->updateReferences(&line)) return AcDbObjectId::kNull;
  return id;
}

// Where a side slope from the shoulder's edge (offset `edge` from the axis on the side `side`, elevation
// `z`) meets the ground: falling in fill, rising in cut, searched outwards in steps and then halved down to
// a millimetre. The slope's end at the line's width when it reaches no ground before; none off the ground.
std::optional<AcGePoint2d> demoDaylight(const RvDemoGround& ground, const RvDbSampleLine& line, double side,
                                        double edge, double z, double width) {
  const std::optional<double> atEdge = ground.elevationAt(line.pointLocation(side * edge));
  if (!atEdge) return std::nullopt;
  const double rise = z > *atEdge ? -kDemoSideSlope : kDemoSideSlope;
  // Above the ground while positive (in fill), below it (in cut) while negative.
  auto gap = [&](double o) -> std::optional<double> {
    const std::optional<double> g = ground.elevationAt(line.pointLocation(side * o));
    if (!g) return std::nullopt;
    return z + rise * (o - edge) - *g;
  };
  const double first = *gap(edge);
  double inside = edge;
  for (double o = edge + kDemoDaylightStep; o <= width + 1e-9; o += kDemoDaylightStep) {
    const std::optional<double> d = gap(o);
    if (!d) return std::nullopt;
    if ((*d > 0.0) != (first > 0.0)) {
      double outside = o;
      while (outside - inside > 0.001) {
        const double middle = (inside + outside) / 2.0;
        const std::optional<double> m = gap(middle);
        if (!m) return std::nullopt;
        ((*m > 0.0) == (first > 0.0) ? inside : outside) = middle;
      }
      return AcGePoint2d(side * outside, z + rise * (outside - edge));
    }
    inside = o;
  }
  return AcGePoint2d(side * width, z + rise * (width - edge));
}

// The design line of the road at the line, left to right: the axis at the profile's elevation, the lane
// and the shoulder of the assembly on each side at their cross slopes, and the side slopes to the ground.
// Empty when a slope leaves the ground.
std::vector<AcGePoint2d> demoDesignLine(const RvDemoGround& ground, const RvDbSampleLine& line, double axis) {
  const double laneEdge = axis - kRvDemoLaneWidth * kRvDemoLaneCrossSlope;
  const double shoulder = kRvDemoLaneWidth + kRvDemoShoulderWidth;
  const double shoulderEdge = laneEdge - kRvDemoShoulderWidth * kRvDemoShoulderCrossSlope;
  const std::optional<AcGePoint2d> left =
      demoDaylight(ground, line, -1.0, shoulder, shoulderEdge, std::abs(line.leftOffset()));
  const std::optional<AcGePoint2d> right =
      demoDaylight(ground, line, 1.0, shoulder, shoulderEdge, std::abs(line.rightOffset()));
  if (!left || !right) return {};
  return {*left,
          AcGePoint2d(-shoulder, shoulderEdge),
          AcGePoint2d(-kRvDemoLaneWidth, laneEdge),
          AcGePoint2d(0.0, axis),
          AcGePoint2d(kRvDemoLaneWidth, laneEdge),
          AcGePoint2d(shoulder, shoulderEdge),
          *right};
}

void demoCrossSectionsCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  AcDbObjectPointer<RvDbAlignment> alignment(rvDemoLastAlignment(db), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  AcDbObjectPointer<RvDbProfile> profile(alignment->profileAtName(u"Проектный"), AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) {
    rvDemoFailed(u"\nСечения не добавлены: у трассы нет профиля «Проектный».");
    return;
  }
  AcDbObjectPointer<RvDbSections> root(alignment->sectionsId(), AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk) {
    rvDemoFailed(u"\nСечения не добавлены: у трассы нет линий сечения.");
    return;
  }
  const AcDbObjectId ground = demoSource(db, *root.object(), kDemoGroundSource, RvSc::kSourceReliefSurface, u"");
  const AcDbObjectId design =
      demoSource(db, *root.object(), kDemoDesignSource, RvSc::kSourceDesignSection, kDemoGroundSource);
  if (ground.isNull() || design.isNull()) {
    rvDemoFailed(u"\nИсточники сечений не добавлены.");
    return;
  }
  demoDesignLineStyle(db, design);
  AcDbObjectIdArray lines;
  root->lineGetObjectIdArray(lines, true);
  root.close();
  const RvDemoGround surface(db);
  DemoPointLabelStyles pointStyles;
  for (const AcDbObjectId& lineId : lines) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) continue;
    const double left = line->leftOffset(), right = line->rightOffset();
    std::vector<AcGePoint2d> groundLine;
    for (double offset = left; offset <= right + 1e-9; offset += kDemoGroundStep) {
      if (const std::optional<double> z = surface.elevationAt(line->pointLocation(offset)))
        groundLine.emplace_back(offset, *z);
    }
    const std::optional<double> axis = surface.elevationAt(line->pointLocation(0.0));
    const double designed = profile->elevationAt(line->station());
    std::vector<AcGePoint2d> designLine;
    if (axis && designed != RvPf::kNoValue) designLine = demoDesignLine(surface, *line.object(), designed);
    if (groundLine.size() < 2 || designLine.empty()) {
      rvDemoFailed(u"\n%s: линия сечения вне рельефа или профиля.", line->name().GetString());
      continue;
    }
    // The ground is labelled by the grades of its segments outside the road and its side slopes (with room
    // for half a grade's text beyond their ends), the design by its points right of the axis up to the
    // shoulder's edge: labels of both kinds on both, or of the slopes' ends on the ground, or grades under
    // the road and its slopes, would stand on one another or be struck through by the other line there.
    const double designStart = designLine.front().x - kDemoGradeClearance;
    const double designEnd = designLine.back().x + kDemoGradeClearance;
    const AcDbObjectId groundId = demoSection(
        db, ground, *line.object(), groundLine, RvRsCrossSectionGenerator::kSegments,
        [&](RvDbCrossSectionLabelSet& labels) {
          if (labels.count() == 0) return;
          // Left of the design: from the section's start; right of it: to the section's end.
          RvRsCrossSectionGenerator* leftOf = labels.at(0);
          RvRsCrossSectionGenerator* rightOf = labels.append(RvRsCrossSectionGenerator::kSegments, leftOf->styleId());
          leftOf->setUseEnd(false);
          leftOf->setEnd(designStart);
          if (rightOf != nullptr) {
            rightOf->setUseStart(false);
            rightOf->setStart(designEnd);
          }
        });
    // In cut where the shoulder's edge is below the ground, the points' labels go below the road.
    const double edge = kRvDemoLaneWidth + kRvDemoShoulderWidth;
    const std::optional<double> groundAtEdge = surface.elevationAt(line->pointLocation(edge));
    const AcGePoint2d& shoulderEdge = designLine[designLine.size() - 2];
    const bool inCut = groundAtEdge && *groundAtEdge > shoulderEdge.y;
    const AcDbObjectId designId = demoSection(
        db, design, *line.object(), designLine, RvRsCrossSectionGenerator::kBreakPoints,
        [&](RvDbCrossSectionLabelSet& labels) {
          for (int i = 0; i < labels.count(); ++i) {
            labels.at(i)->setUseStart(false);
            labels.at(i)->setStart(kDemoLabelledFrom);
            labels.at(i)->setUseEnd(false);
            labels.at(i)->setEnd(kDemoLabelledWidth);
          }
          demoReadablePointLabels(db, labels, inCut, pointStyles);
        });
    if (groundId.isNull() || designId.isNull()) {
      rvDemoFailed(u"\nСечение не добавлено.");
      return;
    }
    const CString name = line->name();
    line.close();
    AcDbObjectPointer<RvDbCrossSection> section(designId, AcDb::kForRead);
    RvDbCrossSection* black = section->blackSection(AcDb::kForRead);
    double fill = 0.0, cut = 0.0;
    const bool measured = black != nullptr && section->getVolumeArea(black, fill, cut);
    const double blackAxis = black != nullptr ? black->elevationAt(0.0) : *axis;
    if (black != nullptr) black->close();
    const double redAxis = section->elevationAt(0.0);
    if (measured) {
      acutPrintf(u"\n%s: на оси проект %.2f (профиль %.2f), земля %.2f; насыпь %.2f м², выемка %.2f м²",
                 name.GetString(), redAxis, designed, blackAxis, fill, cut);
    } else {
      rvDemoFailed(u"\n%s: площади не вычислены.", name.GetString());
    }
  }
}

// The object added to the drawing and closed; null (and the object deleted) when the drawing refuses it.
AcDbObjectId demoAddToDrawing(AcDbDatabase* db, AcDbObject* object) {
  AcDbObjectId id;
  if (db->addAcDbObject(id, object) != Acad::eOk) {
    delete object;
    return AcDbObjectId::kNull;
  }
  object->close();
  return id;
}

// Where a label's text stands by its point: the component's own place, or moved by the offsets with the
// attachment given.
struct DemoTextPlace {
  double offsetX = 0.0;
  double offsetY = 0.0;
  int attachment = -1;
};

// A label style of the demonstration: the text of one value at one location of the labelled object.
AcDbObjectId demoLabelStyle(AcDbDatabase* db, int kind, const ACHAR* value, unsigned location,
                            const DemoTextPlace& place = {}) {
  auto* style = new RvDbLabelStyle;
  RvRsLabelLayout& layout = style->layout();
  layout.layer() = db->layerZero();
  auto* text = new RvRsLabelEntityText(nullptr);
  const std::unique_ptr<RvStValue> field(rvstDefaultValue(kind, value));
  text->contents() = field ? field->formatString() : CString(value);
  text->setAnchorEntity(kRvLabelObjectAnchor);
  text->anchorPoint() = location;
  if (place.attachment >= 0) {
    text->offsetX() = place.offsetX;
    text->offsetY() = place.offsetY;
    text->attachment() = static_cast<unsigned>(place.attachment);
  }
  if (!layout.append(text)) delete text;
  return demoAddToDrawing(db, style);
}

// A section view style of the name in the drawing; null when it cannot be added.
AcDbObjectId demoViewStyle(AcDbDatabase* db, const ACHAR* name) {
  auto* style = new RvDbSectionViewStyle;
  style->setName(name);
  return demoAddToDrawing(db, style);
}

constexpr int kDemoElevationKind = 5;
constexpr double kDemoProjectionOffset = 10.0;
// The elevations stand above their points and left of them (attachment bottom right), alike: the
// alignment's clear of the view's centre line through its mark and of the grade label that runs from the
// mark up to the right, the projection's clear of that label's end.
constexpr DemoTextPlace kDemoElevationTextPlace{-1.0, 1.0, 8};

void demoSectionViewCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (acedGetPoint(nullptr, u"\nЛевый нижний угол окна сечения: ", picked) != RTNORM) return;
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectId lineId, profileId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return;
    profileId = alignment->profileAtName(u"Проектный");
    AcDbObjectPointer<RvDbSections> root(alignment->sectionsId(), AcDb::kForRead);
    AcDbObjectIdArray lines;
    if (root.openStatus() == Acad::eOk) root->lineGetObjectIdArray(lines, true);
    if (!lines.isEmpty()) lineId = lines[0];
  }
  if (lineId.isNull()) {
    rvDemoFailed(u"\nОкно сечения не добавлено: у трассы нет линий сечения.");
    return;
  }
  const AcDbObjectId viewStyleId = demoViewStyle(db, u"Демонстрация");
  if (viewStyleId.isNull()) return;
  AcDbObjectId pointId;
  CString lineName;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    lineName = line->name();
    const AcGePoint2d at = line->pointLocation(kDemoProjectionOffset);
    pointId = rvDemoAppend(db, new AcDbPoint(AcGePoint3d(at.x, at.y, 0.0)));
  }
  auto* made = new RvDbSectionView;
  made->setPosition(rvDemoWcs(picked));
  made->setSampleLineId(lineId);
  made->setName(CString(u"Сечение ") + lineName);
  made->setStyleId(viewStyleId);
  const AcDbObjectId viewId = rvDemoAppend(db, made);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  // The view is listed in its line before the line is read.
  if (view.openStatus() != Acad::eOk || !view->updateReferences()) {
    rvDemoFailed(u"\nОкно сечения не добавлено.");
    return;
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return;
  // The view spans the line's widths and its sections' elevations from the start, as it draws itself.
  view->updateOffsetDynamic();
  view->updateElevationDynamic();
  auto* mark = new RvRsSectionViewAlignment;
  view->alignmentSet().append(mark);
  mark->setAlignmentEntityId(alignmentId);
  mark->setProfileEntityId(profileId);
  mark->setLabelStyleId(demoLabelStyle(db, kDemoElevationKind, u"Отметка профиля", 70, kDemoElevationTextPlace));
  auto* projection = new RvRsSectionViewProjection(kDemoProjectionOffset, 0.0);
  projection->setName(u"Опора");
  projection->setProjectionEntityId(pointId);
  projection->setElevationType(static_cast<RvSt::ProjectionElevationType>(2));
  projection->setElevationSurface(u"Земля");
  projection->setLabelStyleId(demoLabelStyle(db, kDemoElevationKind, u"Отметка", 90, kDemoElevationTextPlace));
  view->projectionSet().append(projection);
  if (!mark->updateAlignment(line.object()) || !projection->updateProjection(line.object())) {
    rvDemoFailed(u"\n%s: ось или проекция не найдены.", view->name().GetString());
    return;
  }
  // A grade label from the alignment's mark to the projection, listed in the view, in the drawing's
  // standard grade label style of section views: a style outside the section styles' branch is of no
  // label type, so the label would offer it neither its values nor its points.
  const AcGePoint2d from(mark->offset(), mark->elevation()), to(projection->offset(), projection->elevation());
  const AcDbObjectId gradeStyle = RvScStyleManager().styleStandard(RvSc::kStyleViewLabelGrade, db);
  const AcDbObjectId labelId = rvDemoAppend(db, new RvDbSectionViewLabel(viewId, from, to, gradeStyle));
  if (!labelId.isNull()) view->labelSet().append(labelId);
  acutPrintf(
      u"\n%s: ось на смещении %.2f м, отметка профиля %.2f м; проекция «%s» на смещении %.2f м, "
      u"отметка %.2f м.",
      view->name().GetString(), mark->offset(), mark->elevation(), projection->name().GetString(),
      projection->offset(), projection->elevation());
}

constexpr int kDemoGroupRowLength = 5;
// Rows leave room for the views' titles above their frames and the offsets' labels below them, columns
// for the elevations' labels on both sides of the frames.
constexpr double kDemoGroupRowSpace = 60.0;
constexpr double kDemoGroupColumnSpace = 70.0;

// The group plot style of the demonstration's layout; null when it cannot be added.
AcDbObjectId demoGroupPlotStyle(AcDbDatabase* db) {
  auto* style = new RvDbGroupPlotStyle;
  style->setName(u"Раскладка по 5");
  style->setPlotRule(RvDbGroupPlotStyle::kRowsInOrder);
  style->setInRowCount(kDemoGroupRowLength);
  style->setStartCorner(RvDbGroupPlotStyle::kUpperLeft);
  style->setAlignView(RvDbGroupPlotStyle::kAlignLeft);
  style->setCellSize(RvDbGroupPlotStyle::kCellPerColumnRow);
  style->setRowSpace(kDemoGroupRowSpace);
  style->setColumnSpace(kDemoGroupColumnSpace);
  return demoAddToDrawing(db, style);
}

// A section view of the line in the view group, drawn in the view style.
AcDbObjectId demoGroupView(AcDbDatabase* db, const AcDbObjectId& lineId, RvDbSectionViewGroup& group,
                           const AcDbObjectId& styleId) {
  CString lineName;
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    lineName = line->name();
  }
  auto* made = new RvDbSectionView;
  made->setSampleLineId(lineId);
  made->setName(CString(u"Окно ") + lineName);
  made->setStyleId(styleId);
  made->setSectionViewGroupId(group.objectId());
  const AcDbObjectId id = rvDemoAppend(db, made);
  AcDbObjectPointer<RvDbSectionView> view(id, AcDb::kForWrite);
  if (view.openStatus() != Acad::eOk || !view->updateReferences(nullptr, &group)) return AcDbObjectId::kNull;
  // The offsets and elevations shown follow the line's widths and sections.
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return id;
  view->updateOffsetDynamic();
  view->updateElevationDynamic();
  return id;
}

void demoSectionGroupCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (acedGetPoint(nullptr, u"\nЛевый верхний угол раскладки окон сечения: ", picked) != RTNORM) return;
  AcDbObjectPointer<RvDbAlignment> alignment(rvDemoLastAlignment(db), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  auto* group = new RvDbSampleGroup;
  group->setName(u"Все линии");
  group->setSectionsId(alignment->sectionsId());
  group->setType(RvSc::kGroupAllLines);
  AcDbObjectPointer<RvDbSampleGroup> sampleGroup(rvDemoAppend(db, group), AcDb::kForWrite);
  if (sampleGroup.openStatus() != Acad::eOk || !sampleGroup->updateReferences(true) ||
      !sampleGroup->updateGroup(nullptr, alignment.object(), false)) {
    rvDemoFailed(u"\nГруппа линий сечения не добавлена.");
    return;
  }
  const AcDbObjectId viewStyleId = demoViewStyle(db, u"Окна группы");
  if (viewStyleId.isNull()) return;
  auto* made = new RvDbSectionViewGroup;
  made->setName(u"Окна всех линий");
  made->setSampleGroupId(sampleGroup->objectId());
  made->setGroupPlotStyle(demoGroupPlotStyle(db));
  AcDbObjectPointer<RvDbSectionViewGroup> viewGroup(rvDemoAppend(db, made), AcDb::kForWrite);
  if (viewGroup.openStatus() != Acad::eOk || !viewGroup->updateReferences(sampleGroup.object())) {
    rvDemoFailed(u"\nГруппа окон сечения не добавлена.");
    return;
  }
  AcDbObjectIdArray lines;
  sampleGroup->lineGetObjectIdArray(lines, true);
  const CString groupName = sampleGroup->name();
  sampleGroup.close();
  for (const AcDbObjectId& lineId : lines) {
    if (demoGroupView(db, lineId, *viewGroup.object(), viewStyleId).isNull()) {
      rvDemoFailed(u"\nОкно сечения не добавлено.");
      return;
    }
  }
  viewGroup->downgradeOpen();
  const AcGePoint3d corner = rvDemoWcs(picked);
  viewGroup->plotViews(AcGePoint2d(corner.x, corner.y), alignment.object());
  // The extent of the laid out views.
  AcGeBoundBlock2d extent;
  bool first = true;
  for (int i = 0; i < viewGroup->viewCount(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(viewGroup->viewAt(i), AcDb::kForRead);
    if (view.openStatus() != Acad::eOk) continue;
    const AcGeBoundBlock2d bound = view->acadBoundFull();
    if (first) {
      extent = bound;
      first = false;
    } else {
      extent.extend(bound.minPoint());
      extent.extend(bound.maxPoint());
    }
  }
  acutPrintf(u"\nГруппа «%s»: линий %d, окон %d по %d в ряд, от (%.2f, %.2f) до (%.2f, %.2f).",
             groupName.GetString(), lines.length(), viewGroup->viewCount(), kDemoGroupRowLength,
             extent.minPoint().x, extent.maxPoint().y, extent.maxPoint().x, extent.minPoint().y);
}

const RvDemoCommandSet kDemoSectionCommands{
    {u"RVDEMOSAMPLELINES", u"ДЕМОЛИНИИ", demoSampleLinesCommand},
    {u"RVDEMOCROSSSECTIONS", u"ДЕМОСЕЧЕНИЯ", demoCrossSectionsCommand},
    {u"RVDEMOSECTIONVIEW", u"ДЕМООКНОСЕЧЕНИЯ", demoSectionViewCommand},
    {u"RVDEMOSECTIONGROUP", u"ДЕМОГРУППАСЕЧЕНИЙ", demoSectionGroupCommand},
};

}  // namespace
