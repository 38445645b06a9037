// The section module at work: sample lines across the demonstration's alignment, made through the
// module's own classes. RVDEMOSAMPLELINES (local name ДЕМОЛИНИИ) gives the last alignment of model space
// its sections root when it has none (on the alignment's layer, with its number) and makes a sample line
// every 100 m of its plan, 20 m to each side at right angles, named from the template
// "ПК <[Пикет линии сечения]>" and registered in the root in station order.
//
// RVDEMOCROSSSECTIONS (ДЕМОСЕЧЕНИЯ) gives the root three section sources, the ground "Земля" (by relief
// surface), the design "Проект" and the subgrade under the pavement "Земляное полотно" (corridors' design
// sections, their existing ground "Земля"), and each sample line a cross section of each: the ground taken
// from the 3D faces of the drawing's surface every 5 m across the line, labelled by the grades of its
// segments beyond the road and its side slopes, and the design of the road there, labelled by its points'
// offsets and elevations right of the axis up to the shoulder's edge, on the side away from the ground
// (above the road in fill, below it in cut): the top of the drawing's corridor where its strings cross the
// line (the crown at the profile "Проектный", the lanes and shoulders with the superelevation and widening
// the corridor applied at that station), on a side where the corridor's drainage lays a ditch the ditch where
// its bottom's strings cross the line, and slopes of 1:2 from the shoulders' edges down to the ground in fill
// or from the ditches' bottoms up to it; the subgrade the design but under the pavement. The design and
// ground elevations at the axis, the design's, the ground's and the subgrade's points, the ditches and the
// fill and cut areas go to the transcript.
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
// views' titles. The layout's extent goes to the transcript. Over the group's lines the earthwork module
// then computes the fill and cut of every line between its ground and its subgrade and the pavement between
// its subgrade and its design, and the transcript gives their areas and the volumes between neighbouring
// lines by the average end area, with their totals, which a statement of the volumes shows as a host table
// at the second point given.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbCorridor.h"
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
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"
#include "RvStSettingsDrawing.h"
#include "RvStValueGrade.h"
#include "RvRsDisplayStyle.h"
#include "RvVlObjectsApp.h"
#include "RvVlObjectManager.h"
#include "RvRsVolumeMaterialCriteria.h"
#include "RvRsVolumeMaterial.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvDbVolumeComputeMaterials.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvRsCorridorPolyline.h"
#include "RvRsCorridorRegion.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvScStyleManager.h"
#include "RvStValue.h"
#include "acedads.h"
#include "rvstValueFactory.h"
#include "dbents.h"
#include "dbtable.h"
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
// The design's points labelled: those of the right lane and shoulder, up to the shoulder's edge (the axis
// is the alignment's mark in the section views).
constexpr double kDemoLabelledFrom = 0.01;
constexpr double kDemoLabelledBeyond = 0.01;
// How far beyond the design's ends the middle of a ground segment must lie for its grade to be written.
constexpr double kDemoGradeClearance = 1.5;
constexpr const ACHAR* kDemoGroundSource = u"Земля";
constexpr const ACHAR* kDemoDesignSource = u"Проект";
constexpr const ACHAR* kDemoSubgradeSource = u"Земляное полотно";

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

// The subgrade's sections measure the earthwork and the pavement and are not drawn in the section views: a
// section style of their own on the subgrade's source with its lines and points hidden (drawn, the pavement's
// edges would run through the design's point labels, which hang under the road in cut).
void demoSubgradeLineStyle(AcDbDatabase* db, const AcDbObjectId& sourceId) {
  const AcDbObjectId id = RvScStyleManager().createDefault(RvSc::kStyleSectionObject, u"Земляное полотно", db);
  {
    AcDbObjectPointer<RvDbSectionStyleSection> style(id, AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) return;
    for (const int component : {int(RvDbSectionStyleSection::kSegment), int(RvDbSectionStyleSection::kPoint)})
      if (RvRsDisplayStyle* display = style->displayStyle2dAt(component)) display->setVisible(false);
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
// rises from the alignment's mark in the section view of the first line. They stand their height off their
// points, so that the lane or the shoulder falling towards a point, under or over the label's far end, keeps
// clear of it (at half their height the shoulder's 4 % came within a tenth of it, at three quarters a lane
// under full superelevation, 6 %, within a quarter).
// Where the lane is widened on a curve, its edge nearer the shoulder's than a label is long, only the
// shoulder's edge is labelled.
constexpr double kDemoPointLabelHeight = 2.0;
constexpr double kDemoPointLabelOffsetX = -1.0;
constexpr double kDemoPointLabelOffsetY = 2.0;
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
    if (below && generator->styleId() == styles.standard && !styles.below.isNull()) generator->setStyleId(styles.below);
  }
}

// Grades are written with their unit: the grade field of the name in a label style's texts shows per mille
// with its sign "‰" (the style's default writes the bare number, which a reader may take for per cent).
constexpr int kDemoGradeKind = 10;
void demoGradesWithUnit(const AcDbObjectId& styleId, const ACHAR* field) {
  AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kDemoGradeKind, field));
  auto* grade = dynamic_cast<RvStValueGrade*>(value.get());
  if (grade == nullptr) return;
  const CString bare = grade->formatString();
  grade->setFormat(RvSt::kGradePermilleSigned);
  const CString withUnit = grade->formatString();
  RvRsLabelLayout& layout = style->layout();
  for (int k = 0; k < layout.count(); ++k) {
    if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k))) text->contents().value().Replace(bare, withUnit);
  }
}

// The design's labels an engineer reads on a cross section, beside the offsets and elevations of the right
// lane's and shoulder's points: the elevation at the axis, the offsets and elevations of the left lane's and
// shoulder's edges and of the ditches' bottoms (their corners nearer the road), the cross-falls of the lanes
// and the shoulders per mille, as the drawing writes its grades, and the slopes as 1:m. The road's top is the
// run of segments about the axis no steeper than kDemoTopSteepest (the lanes and the shoulders fall at 2 to
// 6 %, the slopes and the ditches' sides at 1:2 and 1:3), its ends the shoulders' edges; beyond it a steeper
// segment is a slope, and a gentler one, between two slopes, a ditch's bottom.
//
// The labels stand where no line of the section or of its view runs. Those of each side of the road stand on
// the side of it away from the ground there, above the road where that side is in fill, below it where it is
// in cut: the points' next to them, those left of the axis mirrored, right of their points, so that they
// stand over the road and not over the slopes; the axis's elevation alone, short, left of the axis; the
// cross-falls a row further out, past the points' labels. The slopes' stand on their open side, above them,
// moved along them clear of the road's edge, of the points' labels there, of the ground and of the views' grid
// lines (every kDemoGridStep), and not written on a slope too low for them.
constexpr double kDemoTopSteepest = 0.1;
constexpr int kDemoDistanceKind = 3;
// A label generator's range about a point or a segment's middle.
constexpr double kDemoLabelReach = 0.01;
// The cross-falls' row past the points' labels: the gap between the two rows, in text heights.
constexpr double kDemoFallRowGap = 1.5;
// The slopes written 1:m, m to a tenth ("1:2.0", "1:1.5"), standing three quarters of their height above them,
// at least this far out from the road's edge and from the views' grid lines (metres across).
constexpr int kDemoSlopePrecision = 1;
constexpr double kDemoSlopeLift = 0.75;
constexpr double kDemoSlopeClearance = 0.3;
// The label's end nearer the road kept off the slope's end there (and the points' labels beside it), and how
// far it may run past the slope's ends, metres.
constexpr double kDemoSlopeNearClearance = 0.1;
constexpr double kDemoSlopeOverhang = 0.1;
constexpr double kDemoGridStep = 10.0;
constexpr double kDemoSlopeShiftStep = 0.05;
constexpr int kDemoSlopeShiftsMost = 80;
// The section views' drawing units per metre across.
constexpr double kDemoViewUnitsPerMetre = 10.0;

struct DemoDesignLabelStyles {
  AcDbObjectId leftAbove, leftBelow;  // the points left of the axis, right of them
  AcDbObjectId axisAbove, axisBelow;  // the axis's elevation, left of it
  AcDbObjectId belowLeftOf;           // under a point and left of it, its offset without its sign
  AcDbObjectId fallsAbove, fallsBelow;
  std::map<long, AcDbObjectId> slopes;  // by their shift along the slope, in hundredths of a unit
};

// Sets a style's texts to the point labels' height and place: beside their points to the left or the right,
// above or below them.
void demoPlaceLabelTexts(RvDbLabelStyle& style, bool below, bool right) {
  RvRsLabelLayout& layout = style.layout();
  for (int k = 0; k < layout.count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
    if (text == nullptr) continue;
    text->height() = kDemoPointLabelHeight;
    text->offsetX() = right ? -kDemoPointLabelOffsetX : kDemoPointLabelOffsetX;
    text->offsetY() = below ? -kDemoPointLabelOffsetY : kDemoPointLabelOffsetY;
    if (right) text->attachment() = below ? RvSt::kTextTopLeft : RvSt::kTextBottomLeft;
    else text->attachment() = below ? kDemoPointLabelBelow : kDemoPointLabelAbove;
  }
}

// A copy of the point label style under the name, placed as asked, its texts' contents changed by `edit`.
template <class Edit>
AcDbObjectId demoPointLabelCopy(AcDbDatabase* db, const AcDbObjectId& standard, const ACHAR* suffix, bool below,
                                bool right, Edit edit) {
  AcDbObjectPointer<RvDbLabelStyle> style(standard, AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  auto* copy = new RvDbLabelStyle(*style.object());
  copy->setName(style->name() + suffix);
  demoPlaceLabelTexts(*copy, below, right);
  RvRsLabelLayout& layout = copy->layout();
  for (int k = 0; k < layout.count(); ++k)
    if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k))) edit(text->contents().value());
  style.close();
  return demoAddToDrawing(db, copy);
}

// A segment label style of the name made from the standard one's defaults, its grade in the format, its texts
// at the point labels' height, `lift` units off their segment's middle (above it when positive, else under
// it) and `along` units along it.
AcDbObjectId demoSegmentLabelStyle(AcDbDatabase* db, const CString& name, RvSt::GradeFormatType format,
                                   RvSt::SignType sign, int precision, double lift, double along) {
  const AcDbObjectId id = RvScStyleManager().createDefault(RvSc::kStyleSectionLabelTangent, name, db);
  AcDbObjectPointer<RvDbLabelStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kDemoGradeKind, u"Уклон"));
  auto* grade = dynamic_cast<RvStValueGrade*>(value.get());
  if (grade == nullptr) return id;
  const CString bare = grade->formatString();
  grade->setFormat(format);
  grade->setSign(sign);
  grade->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  const CString formatted = grade->formatString();
  RvRsLabelLayout& layout = style->layout();
  for (int k = 0; k < layout.count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
    if (text == nullptr) continue;
    text->contents().value().Replace(bare, formatted);
    text->height() = kDemoPointLabelHeight;
    text->offsetX() = along;
    text->offsetY() = lift;
    text->attachment() = lift > 0.0 ? RvSt::kTextBottomCenter : RvSt::kTextTopCenter;
  }
  return id;
}

void demoMakeDesignLabelStyles(AcDbDatabase* db, const DemoPointLabelStyles& points, DemoDesignLabelStyles& styles) {
  if (!styles.fallsAbove.isNull() || points.standard.isNull()) return;
  // The offsets left of the axis without their sign: the side is where they stand.
  const auto unsigned_ = [](CString& contents) {
    const std::unique_ptr<RvStValue> offset(rvstDefaultValue(kDemoDistanceKind, u"Смещение точки"));
    auto* distance = dynamic_cast<RvStValueDouble*>(offset.get());
    if (distance == nullptr) return;
    const CString bare = distance->formatString();
    distance->setSign(RvSt::kSignNone);
    contents.Replace(bare, distance->formatString());
  };
  // The elevation alone: what follows the offset's field and its comma.
  const auto elevationOnly = [](CString& contents) {
    const int comma = contents.Find(u", ");
    if (comma >= 0) contents = contents.Mid(comma + 2);
  };
  styles.leftAbove = demoPointLabelCopy(db, points.standard, u" (справа от точки)", false, true, unsigned_);
  styles.leftBelow = demoPointLabelCopy(db, points.standard, u" (справа под точкой)", true, true, unsigned_);
  styles.belowLeftOf = demoPointLabelCopy(db, points.standard, u" (слева под точкой)", true, false, unsigned_);
  styles.axisAbove = demoPointLabelCopy(db, points.standard, u" (отметка оси)", false, false, elevationOnly);
  styles.axisBelow = demoPointLabelCopy(db, points.standard, u" (отметка оси под точкой)", true, false, elevationOnly);
  const double row = kDemoPointLabelOffsetY + (1.0 + kDemoFallRowGap) * kDemoPointLabelHeight;
  styles.fallsAbove =
      demoSegmentLabelStyle(db, u"Поперечный уклон", RvSt::kGradePermilleSigned, RvSt::kSignNegative, 2, row, 0.0);
  styles.fallsBelow = demoSegmentLabelStyle(db, u"Поперечный уклон под дорогой", RvSt::kGradePermilleSigned,
                                            RvSt::kSignNegative, 2, -row, 0.0);
}

// The slopes' style shifted `along` units along the slope; made once for each shift.
AcDbObjectId demoSlopeLabelStyle(AcDbDatabase* db, DemoDesignLabelStyles& styles, double along) {
  const long key = std::lround(along * 100.0);
  if (const auto found = styles.slopes.find(key); found != styles.slopes.end()) return found->second;
  CString name;
  name.Format(u"Заложение откоса (сдвиг %.2f)", key / 100.0);
  const AcDbObjectId id = demoSegmentLabelStyle(db, name, RvSt::kGradeRise, RvSt::kSignNone, kDemoSlopePrecision,
                                                kDemoSlopeLift * kDemoPointLabelHeight, key / 100.0);
  styles.slopes[key] = id;
  return id;
}

// Whether a segment (offset, elevation) crosses a convex quadrilateral: apart along none of the axes of its sides
// and of the segment.
bool demoSegmentMeetsBox(const AcGePoint2d& a, const AcGePoint2d& b, const std::array<AcGePoint2d, 4>& box) {
  const auto apart = [&](const AcGeVector2d& axis) {
    double lo = 1e300, hi = -1e300;
    for (const AcGePoint2d& c : box) {
      lo = std::min(lo, c.asVector().dotProduct(axis));
      hi = std::max(hi, c.asVector().dotProduct(axis));
    }
    const double p = a.asVector().dotProduct(axis), q = b.asVector().dotProduct(axis);
    return std::max(p, q) <= lo || std::min(p, q) >= hi;
  };
  const AcGeVector2d along = b - a;
  if (along.length() > 0.0 && apart(AcGeVector2d(-along.y, along.x))) return false;
  return !apart(box[1] - box[0]) && !apart(box[3] - box[0]);
}

// Where along a slope (from a to b, left to right; its end nearer the road `near`) its label of the length
// (metres) stands clear: on its open side, above it, lifted and as high as the label, on the slope itself, off
// its end nearer the road (and the labels of the points there), half its height from the lines of the design and
// the ground and the clearance from the views' grid lines. The shift from the slope's middle in metres across,
// towards the road first, where the slope stands farther from the ground; none when no place along it will do.
std::optional<double> demoSlopeLabelShift(const AcGePoint2d& a, const AcGePoint2d& b, double near, double length,
                                          const std::vector<const std::vector<AcGePoint2d>*>& lines) {
  const AcGeVector2d along = (b - a).normal(), up(-along.y, along.x);
  const double lift = kDemoSlopeLift * kDemoPointLabelHeight / kDemoViewUnitsPerMetre;
  const double height = kDemoPointLabelHeight / kDemoViewUnitsPerMetre, c = height / 2.0;
  const AcGePoint2d middle = a + (b - a) / 2.0;
  const double outwards = middle.x >= near ? 1.0 : -1.0;
  for (int k = 0; k <= kDemoSlopeShiftsMost; ++k) {
    for (const double way : {-1.0, 1.0}) {
      const double shift = way * outwards * k * kDemoSlopeShiftStep;
      const AcGePoint2d at = middle + along * (shift / along.x);
      const AcGePoint2d foot = at + up * lift;
      // The label's box, grown by the clearance on every side but its foot, which stands the lift off the slope.
      const std::array<AcGePoint2d, 4> box{foot - along * (length / 2.0 + c), foot + along * (length / 2.0 + c),
                                           foot + along * (length / 2.0 + c) + up * (height + c),
                                           foot - along * (length / 2.0 + c) + up * (height + c)};
      // On the slope: from its end nearer the road, kept off it, to no further than its far end.
      const double from = (at - a).dotProduct(along) - length / 2.0, to = from + length;
      if (std::min(outwards * (box[0].x - near), outwards * (box[1].x - near)) < kDemoSlopeNearClearance - c) continue;
      if (from < -kDemoSlopeOverhang || to > (b - a).length() + kDemoSlopeOverhang) continue;
      double low = 1e300, high = -1e300, bottom = 1e300, top = -1e300;
      for (const AcGePoint2d& corner : box) {
        low = std::min(low, corner.x);
        high = std::max(high, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
      }
      const double g = kDemoSlopeClearance - c;
      if (std::floor((high + g) / kDemoGridStep) * kDemoGridStep >= low - g) continue;
      if (std::floor((top + g) / kDemoGridStep) * kDemoGridStep >= bottom - g) continue;
      const bool struck = std::any_of(lines.begin(), lines.end(), [&](const std::vector<AcGePoint2d>* points) {
        for (size_t i = 0; i + 1 < points->size(); ++i)
          if (demoSegmentMeetsBox((*points)[i], (*points)[i + 1], box)) return true;
        return false;
      });
      if (!struck) return shift;
    }
  }
  return std::nullopt;
}

// Adds the design's labels beyond the right lane's and shoulder's points to the labels of its section, by the
// section's points left to right and the ground's; `inCut(edge)` tells whether the road is in cut at a
// shoulder's edge. A slope whose label no place along it leaves clear (one too low for it) is not written.
template <class InCut>
void demoDesignLabels(AcDbDatabase* db, RvDbCrossSectionLabelSet& labels, const std::vector<AcGePoint2d>& line,
                      const std::vector<AcGePoint2d>& ground, InCut inCut, const DemoPointLabelStyles& points,
                      DemoDesignLabelStyles& styles) {
  demoMakeDesignLabelStyles(db, points, styles);
  if (line.size() < 2 || styles.fallsAbove.isNull()) return;
  const auto gentle = [&](size_t i) {
    const double run = line[i + 1].x - line[i].x;
    return run > 0.0 && std::abs((line[i + 1].y - line[i].y) / run) <= kDemoTopSteepest;
  };
  size_t axis = 0;
  for (size_t i = 1; i < line.size(); ++i)
    if (std::abs(line[i].x) < std::abs(line[axis].x)) axis = i;
  size_t first = axis, last = axis;
  while (first > 0 && gentle(first - 1)) --first;
  while (last + 1 < line.size() && gentle(last)) ++last;
  const auto add = [&](RvRsCrossSectionGenerator::GeneratorType type, const AcDbObjectId& style, double from,
                       double to) {
    RvRsCrossSectionGenerator* generator = labels.append(type, style);
    if (generator == nullptr) return;
    generator->setUseStart(false);
    generator->setStart(from);
    generator->setUseEnd(false);
    generator->setEnd(to);
  };
  const bool leftCut = inCut(line[first]), rightCut = inCut(line[last]);
  const double axisAt = line[axis].x;
  add(RvRsCrossSectionGenerator::kBreakPoints, leftCut ? styles.axisBelow : styles.axisAbove, axisAt - kDemoLabelReach,
      axisAt + kDemoLabelReach);
  // The points left of the axis from the shoulder's edge in, each but one nearer to the last labelled than its
  // label is long (a lane's edge widened near the shoulder's).
  double labelledAt = line[first].x - 1e9;
  for (size_t i = first; i < axis; ++i) {
    CString written;
    written.Format(u"%.2f, %.2f", std::abs(line[i].x), line[i].y);
    const double length =
        rvstTextWidth(written, kDemoPointLabelHeight, AcDbObjectId::kNull, false) / kDemoViewUnitsPerMetre +
        2.0 * std::abs(kDemoPointLabelOffsetX) / kDemoViewUnitsPerMetre;
    if (line[i].x - labelledAt < length) continue;
    add(RvRsCrossSectionGenerator::kBreakPoints, leftCut ? styles.leftBelow : styles.leftAbove,
        line[i].x - kDemoLabelReach, line[i].x + kDemoLabelReach);
    labelledAt = line[i].x;
  }
  add(RvRsCrossSectionGenerator::kSegments, leftCut ? styles.fallsBelow : styles.fallsAbove, line[first].x, axisAt);
  add(RvRsCrossSectionGenerator::kSegments, rightCut ? styles.fallsBelow : styles.fallsAbove, axisAt, line[last].x);
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (i >= first && i < last) continue;
    const bool left = i < first;
    const double from = line[i].x, to = line[i + 1].x, middle = (from + to) / 2.0;
    if (!gentle(i)) {
      const double run = to - from, rise = line[i + 1].y - line[i].y;
      if (run <= 0.0 || rise == 0.0) continue;
      CString written;
      written.Format(u"1:%.*f", kDemoSlopePrecision, std::abs(run / rise));
      const double length =
          rvstTextWidth(written, kDemoPointLabelHeight, AcDbObjectId::kNull, false) / kDemoViewUnitsPerMetre;
      const std::optional<double> shift =
          demoSlopeLabelShift(line[i], line[i + 1], left ? to : from, length, {&line, &ground});
      if (!shift) continue;
      const double along = *shift * kDemoViewUnitsPerMetre * std::hypot(run, rise) / run;
      add(RvRsCrossSectionGenerator::kSegments, demoSlopeLabelStyle(db, styles, along), middle - kDemoLabelReach,
          middle + kDemoLabelReach);
      continue;
    }
    // A ditch's bottom, by its corner nearer the road, labelled under it, where the ground is (a ditch is a
    // hollow, in cut and in fill alike): on the road's side of it, or on the other where a grid line of the
    // views runs through the label there.
    const double corner = left ? to : from;
    const AcGePoint2d& at = left ? line[i + 1] : line[i];
    CString written;
    written.Format(u"%.2f, %.2f", std::abs(at.x), at.y);
    const double reach =
        (rvstTextWidth(written, kDemoPointLabelHeight, AcDbObjectId::kNull, false) + std::abs(kDemoPointLabelOffsetX)) /
            kDemoViewUnitsPerMetre +
        kDemoSlopeClearance;
    const double inwards = left ? 1.0 : -1.0;
    const auto clearOfGrid = [&](double way) {
      const double a = corner, b = corner + way * reach;
      return std::floor(std::max(a, b) / kDemoGridStep) * kDemoGridStep < std::min(a, b);
    };
    const bool toTheRight = clearOfGrid(inwards) ? inwards > 0.0 : inwards < 0.0;
    add(RvRsCrossSectionGenerator::kBreakPoints, toTheRight ? styles.leftBelow : styles.belowLeftOf,
        corner - kDemoLabelReach, corner + kDemoLabelReach);
  }
}

// The ground's grades hang under its line, their top three quarters of their height below their segment's
// middle: the style's default stands them on the line, a third of their height over it, where they read as
// underlined by the ground and, where the ground runs just under a grid line of the view (in cut at ПК 1+00,
// 0.35 m under 130.00), run into the grid line as well. Under the ground nothing else is drawn beyond the
// road and its slopes, where the grades are written.
constexpr double kDemoGroundGradeDrop = 0.75;
void demoGradesUnderTheGround(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  RvRsLabelLayout& layout = style->layout();
  for (int k = 0; k < layout.count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
    if (text == nullptr) continue;
    text->offsetY() = -kDemoGroundGradeDrop * text->height().value();
    text->attachment() = RvSt::kTextTopCenter;
  }
}

// The drawing's grades from the unrounded elevations: the drawing setting that rounds the elevations
// entering section (and profile) grades to the elevations' precision switched off, as a user sets it.
void demoUnroundedGrades(AcDbDatabase* db) {
  RvStSettingsDrawing* settings = rvstSettingsDrawing(db);
  if (settings == nullptr || settings->useRoundProfileGrade() == 0) return;
  settings->setUseRoundProfileGrade(0);
  settings->saveSettings();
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

// The corridor across a sample line: where each string of the drawing's last corridor crosses the line in
// plan, as (offset, elevation), left to right: the top's strings (crown, lane and shoulder edges), which join
// the corridor's sections, and the side ditches' bottom corners where the ditches run. The sample lines stand
// at sections of the corridor, so that these are the points the corridor computed there, with the
// superelevation, the widening and the cross slopes it applied, and the ditches' bottoms as the drainage laid
// them, with the fall of each bottom along its ditch there. The top is empty without a corridor or when one of
// its strings does not cross the line.
constexpr const ACHAR* kDemoTopCodes[] = {u"Бровка", u"Кромка", u"Ось"};
constexpr const ACHAR* kDemoDitchCode = u"Дно кювета";
struct DemoAcross {
  std::vector<AcGePoint2d> top;
  std::vector<AcGePoint2d> ditch;  // the ditches' bottom corners
  std::vector<double> ditchFall;   // the fall of each along its ditch, per metre
};
DemoAcross demoCorridorAcross(AcDbDatabase* db, const RvDbSampleLine& line) {
  AcDbObjectId corridorId;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
      AcDbObjectPointer<RvDbCorridor> corridor(id, AcDb::kForRead);
      if (corridor.openStatus() == Acad::eOk) corridorId = id;
    }
  }
  DemoAcross across;
  AcDbObjectPointer<RvDbCorridor> corridor(corridorId, AcDb::kForRead);
  if (corridor.openStatus() != Acad::eOk) return across;
  const AcGePoint2d axis = line.pointLocation(0.0);
  const AcGeVector2d direction = line.pointLocation(1.0) - axis;
  const double from = line.leftOffset(), to = line.rightOffset();
  for (int r = 0; r < corridor->count(); ++r) {
    const RvRsCorridorRegion* region = corridor->at(r);
    for (int k = 0; k < region->polylineCount(); ++k) {
      const RvRsCorridorPolyline* string = region->polylineAt(k);
      const bool ditch = string->name() == kDemoDitchCode;
      const bool top = std::any_of(std::begin(kDemoTopCodes), std::end(kDemoTopCodes),
                                   [&](const ACHAR* code) { return string->name() == code; });
      if (!ditch && !top) continue;
      AcGePoint3dArray points;
      string->getPolyline(points);
      std::optional<AcGePoint2d> crossing;
      double fall = 0.0;
      for (int i = 0; i + 1 < points.length() && !crossing; ++i) {
        const AcGeVector2d a(points[i].x - axis.x, points[i].y - axis.y);
        const AcGeVector2d along(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
        // a + t along = o direction, solved for t and o.
        const double d = direction.x * along.y - direction.y * along.x;
        if (std::abs(d) < 1e-12) continue;
        const double t = (a.x * direction.y - a.y * direction.x) / d;
        const double o = (a.x * along.y - a.y * along.x) / d;
        if (t < -1e-9 || t > 1.0 + 1e-9 || o < from - 1e-9 || o > to + 1e-9) continue;
        // The crown lies on the line's axis: at offset 0, not -0.
        crossing = AcGePoint2d(std::abs(o) < 1e-9 ? 0.0 : o, points[i].z + t * (points[i + 1].z - points[i].z));
        fall = std::abs(points[i + 1].z - points[i].z) / along.length();
      }
      if (!crossing) {
        if (top) return DemoAcross{};
        continue;
      }
      (ditch ? across.ditch : across.top).push_back(*crossing);
      if (ditch) across.ditchFall.push_back(fall);
    }
  }
  std::sort(across.top.begin(), across.top.end(), [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x; });
  return across;
}

// The side ditch of a side where the corridor's ditch runs across the line, left to right: its bottom's two
// corners; none where it does not.
std::vector<AcGePoint2d> demoDitch(const DemoAcross& across, double side) {
  std::vector<AcGePoint2d> ditch;
  for (const AcGePoint2d& p : across.ditch)
    if (side * p.x > 0.0) ditch.push_back(p);
  if (ditch.size() != 2) return {};
  std::sort(ditch.begin(), ditch.end(), [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x; });
  return ditch;
}

// The design line of the road at the line, left to right: the corridor's top there, shoulder edge to
// shoulder edge, on a side where a ditch runs its ditch, and the side slopes from the shoulders' edges (or the
// ditches' bottoms) to the ground; the right shoulder's edge in `rightEdge`. Empty when the corridor does not
// cross the line or a slope leaves the ground.
std::vector<AcGePoint2d> demoDesignLine(const DemoAcross& across, const RvDemoGround& ground,
                                        const RvDbSampleLine& line, AcGePoint2d& rightEdge) {
  std::vector<AcGePoint2d> top = across.top;
  if (top.size() < 2) return {};
  const auto crown = std::find_if(top.begin(), top.end(), [](const AcGePoint2d& p) { return p.x == 0.0; });
  if (crown == top.end()) return {};
  rightEdge = top.back();
  const std::vector<AcGePoint2d> leftDitch = demoDitch(across, -1.0);
  const std::vector<AcGePoint2d> rightDitch = demoDitch(across, 1.0);
  const AcGePoint2d leftFoot = leftDitch.empty() ? top.front() : leftDitch.front();
  const AcGePoint2d rightFoot = rightDitch.empty() ? top.back() : rightDitch.back();
  const std::optional<AcGePoint2d> left =
      demoDaylight(ground, line, -1.0, -leftFoot.x, leftFoot.y, std::abs(line.leftOffset()));
  const std::optional<AcGePoint2d> right =
      demoDaylight(ground, line, 1.0, rightFoot.x, rightFoot.y, std::abs(line.rightOffset()));
  if (!left || !right) return {};
  top.insert(top.begin(), leftDitch.begin(), leftDitch.end());
  top.insert(top.begin(), *left);
  top.insert(top.end(), rightDitch.begin(), rightDitch.end());
  top.push_back(*right);
  return top;
}

// The subgrade under the design line at a sample line: the design line but under the pavement, whose bottom
// lies under the lanes parallel to their top at the pavement's depth and whose edges rise 1:1 outwards from
// the lanes' edges to the shoulders' top (the pavement's top so reaching a little onto the shoulders, its
// edge strips). `top` is the corridor's top there: the shoulders' and the lanes' edges and the crown, left to
// right. The earthwork is measured between the ground and it, the pavement between it and the design.
std::vector<AcGePoint2d> demoSubgrade(const std::vector<AcGePoint2d>& design, const std::vector<AcGePoint2d>& top) {
  if (top.size() != 5) return {};
  // Where a side's pavement edge meets its shoulder's top, from the lane's edge outwards.
  const auto edge = [](const AcGePoint2d& lane, const AcGePoint2d& shoulder) {
    const double width = std::abs(shoulder.x - lane.x);
    const double rise = (shoulder.y - lane.y) / width;
    const double out = kRvDemoPavementDepth / (1.0 - rise);
    const double side = shoulder.x < lane.x ? -1.0 : 1.0;
    return AcGePoint2d(lane.x + side * out, lane.y + rise * out);
  };
  const AcGePoint2d leftEdge = edge(top[1], top[0]), rightEdge = edge(top[3], top[4]);
  std::vector<AcGePoint2d> subgrade;
  for (const AcGePoint2d& p : design)
    if (p.x < leftEdge.x - 1e-9) subgrade.push_back(p);
  subgrade.push_back(leftEdge);
  for (int k = 1; k <= 3; ++k) subgrade.emplace_back(top[k].x, top[k].y - kRvDemoPavementDepth);
  subgrade.push_back(rightEdge);
  for (const AcGePoint2d& p : design)
    if (p.x > rightEdge.x + 1e-9) subgrade.push_back(p);
  return subgrade;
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
  const AcDbObjectId subgrade =
      demoSource(db, *root.object(), kDemoSubgradeSource, RvSc::kSourceDesignSection, kDemoGroundSource);
  if (ground.isNull() || design.isNull() || subgrade.isNull()) {
    rvDemoFailed(u"\nИсточники сечений не добавлены.");
    return;
  }
  demoDesignLineStyle(db, design);
  demoSubgradeLineStyle(db, subgrade);
  AcDbObjectIdArray lines;
  root->lineGetObjectIdArray(lines, true);
  root.close();
  demoUnroundedGrades(db);
  const RvDemoGround surface(db);
  DemoPointLabelStyles pointStyles;
  DemoDesignLabelStyles designStyles;
  bool gradesWithUnit = false;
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
    AcGePoint2d shoulderEdge;
    const DemoAcross across = demoCorridorAcross(db, *line.object());
    if (axis && designed != RvPf::kNoValue) designLine = demoDesignLine(across, surface, *line.object(), shoulderEdge);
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
          if (!gradesWithUnit) {
            demoGradesWithUnit(leftOf->styleId(), u"Уклон");
            demoGradesUnderTheGround(leftOf->styleId());
          }
          gradesWithUnit = true;
          leftOf->setUseEnd(false);
          leftOf->setEnd(designStart);
          if (rightOf != nullptr) {
            rightOf->setUseStart(false);
            rightOf->setStart(designEnd);
          }
        });
    // In cut where the shoulder's edge is below the ground, the points' labels go below the road.
    const std::optional<double> groundAtEdge = surface.elevationAt(line->pointLocation(shoulderEdge.x));
    const bool inCut = groundAtEdge && *groundAtEdge > shoulderEdge.y;
    const AcDbObjectId designId =
        demoSection(db, design, *line.object(), designLine, RvRsCrossSectionGenerator::kBreakPoints,
                    [&](RvDbCrossSectionLabelSet& labels) {
                      const bool widened =
                          across.top.size() == 5 && across.top[4].x - across.top[3].x < kRvDemoShoulderWidth - 0.01;
                      for (int i = 0; i < labels.count(); ++i) {
                        labels.at(i)->setUseStart(false);
                        labels.at(i)->setStart(widened ? across.top[3].x + kDemoLabelledFrom : kDemoLabelledFrom);
                        labels.at(i)->setUseEnd(false);
                        labels.at(i)->setEnd(shoulderEdge.x + kDemoLabelledBeyond);
                      }
                      demoReadablePointLabels(db, labels, inCut, pointStyles);
                      const auto edgeInCut = [&](const AcGePoint2d& edge) {
                        const std::optional<double> ground = surface.elevationAt(line->pointLocation(edge.x));
                        return ground && *ground > edge.y;
                      };
                      demoDesignLabels(db, labels, designLine, groundLine, edgeInCut, pointStyles, designStyles);
                    });
    const std::vector<AcGePoint2d> subgradeLine = demoSubgrade(designLine, across.top);
    const AcDbObjectId subgradeId =
        demoSection(db, subgrade, *line.object(), subgradeLine, RvRsCrossSectionGenerator::kBreakPoints,
                    [](RvDbCrossSectionLabelSet& labels) {
                      for (int i = labels.count() - 1; i >= 0; --i) labels.removeAt(i);
                    });
    if (groundId.isNull() || designId.isNull() || subgradeId.isNull()) {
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
    AcArray<AcGePoint2d> groundPoints;
    if (black != nullptr) {
      black->polyline(groundPoints, false);
      black->close();
    }
    const double redAxis = section->elevationAt(0.0);
    if (measured) {
      acutPrintf(u"\n%s: на оси проект %.2f (профиль %.2f), земля %.2f; насыпь %.2f м², выемка %.2f м²",
                 name.GetString(), redAxis, designed, blackAxis, fill, cut);
      // The design's and the ground's points as the sections hold them: offset and elevation.
      AcArray<AcGePoint2d> points;
      section->polyline(points, false);
      acutPrintf(u"\n  проект:");
      for (const AcGePoint2d& p : points) acutPrintf(u" %.3f %.3f;", p.x, p.y);
      acutPrintf(u"\n  земля:");
      for (const AcGePoint2d& p : groundPoints) acutPrintf(u" %.3f %.3f;", p.x, p.y);
      acutPrintf(u"\n  земляное полотно:");
      for (const AcGePoint2d& p : subgradeLine) acutPrintf(u" %.3f %.3f;", p.x, p.y);
      // The ditches: each side's bottom at its inner corner, and its fall along the ditch there.
      for (const double side : {-1.0, 1.0}) {
        const std::vector<AcGePoint2d> ditch = demoDitch(across, side);
        if (ditch.empty()) continue;
        const AcGePoint2d& inner = side < 0.0 ? ditch.back() : ditch.front();
        double fall = 0.0;
        for (size_t k = 0; k < across.ditch.size(); ++k)
          if (across.ditch[k].isEqualTo(inner)) fall = across.ditchFall[k];
        acutPrintf(u"\n  кювет %s: дно %.3f на смещении %.3f, ширина %.2f м, уклон дна %.2f‰",
                   side < 0.0 ? u"слева" : u"справа", inner.y, inner.x, kRvDemoDitchBottomWidth, 1000.0 * fall);
      }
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

// A section view style of the name in the drawing, the view's scale under its title (the sections are
// drawn undistorted, at one scale across and up); null when it cannot be added.
AcDbObjectId demoViewStyle(AcDbDatabase* db, const ACHAR* name) {
  auto* style = new RvDbSectionViewStyle;
  style->setName(name);
  style->setTitleContent(style->titleContent() + u"\\PМ 1:<[Масштаб горизонтальный]>");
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
  if (!rvDemoGetPoint(u"\nЛевый нижний угол окна сечения: ", picked)) return;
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
  // label type, so the label would offer it neither its values nor its points. Its text is masked: in a shallow
  // cut the ground's line runs just over the grade's, through the text standing on it, and stops at its edges.
  const AcGePoint2d from(mark->offset(), mark->elevation()), to(projection->offset(), projection->elevation());
  const AcDbObjectId gradeStyle = RvScStyleManager().styleStandard(RvSc::kStyleViewLabelGrade, db);
  demoGradesWithUnit(gradeStyle, u"Уклон между Точкой 1 и Точкой 2");
  {
    AcDbObjectPointer<RvDbLabelStyle> style(gradeStyle, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) rvDemoMaskedTexts(style->layout());
  }
  const AcDbObjectId labelId = rvDemoAppend(db, new RvDbSectionViewLabel(viewId, from, to, gradeStyle));
  if (!labelId.isNull()) view->labelSet().append(labelId);
  acutPrintf(
      u"\n%s: ось на смещении %.2f м, отметка профиля %.2f м; проекция «%s» на смещении %.2f м, "
      u"отметка %.2f м.",
      view->name().GetString(), mark->offset(), mark->elevation(), projection->name().GetString(), projection->offset(),
      projection->elevation());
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

// The earthwork between the sample lines, by the earthwork module: a computation object of the alignment
// over the group's lines with the material list "Земляные работы" of three materials, each the space between
// two of the line's sections: "Насыпь" where the ground ("Земля") lies below the subgrade ("Земляное
// полотно"), "Выемка" where the subgrade lies below the ground, so that the earthwork is measured to the
// subgrade, and "Дорожная одежда", the pavement between the subgrade and the design ("Проект"). The material
// sections draw nothing of their own in the section views (a shape style with its border and area hidden: the
// sections there show the same lines). The areas of every line and the volumes between neighbouring lines by
// the average end area (the mean of the two areas times the distance between the lines' stations) go to the
// transcript and to the statement.
constexpr const ACHAR* kDemoEarthworkSet = u"Земляные работы";
struct DemoMaterial {
  const ACHAR* name;
  const ACHAR* below;
  const ACHAR* above;
  const ACHAR* area;    // in the transcript's areas of a line
  const ACHAR* volume;  // in its volumes
  const ACHAR* header;  // the statement's column
};
constexpr DemoMaterial kDemoMaterials[] = {
    {u"Насыпь", kDemoGroundSource, kDemoSubgradeSource, u"насыпи", u"насыпь", u"Насыпь, м³"},
    {u"Выемка", kDemoSubgradeSource, kDemoGroundSource, u"выемки", u"выемка", u"Выемка, м³"},
    {u"Дорожная одежда", kDemoSubgradeSource, kDemoDesignSource, u"дорожной одежды", u"дорожная одежда",
     u"Дорожная одежда, м³"},
};
constexpr int kDemoMaterialCount = int(std::size(kDemoMaterials));

// A material of the list: the space where the section of `below` lies under the section of `above`.
void demoEarthworkMaterial(RvDbVolumeMaterialSet& set, const DemoMaterial& made, const AcDbObjectId& styleId) {
  RvRsVolumeMaterial* material = set.materialAppend(made.name);
  if (material == nullptr) return;
  material->setType(RvVl::kCriteriaCut);
  material->setStyleId(styleId);
  RvRsVolumeMaterialCriteria* criteria = material->addCriteria(CString(made.name));
  if (criteria == nullptr) return;
  criteria->addData({made.below, RvRsVolumeMaterialCriteria::kDataCrossSection, 0});
  criteria->addData({made.above, RvRsVolumeMaterialCriteria::kDataCrossSection, 1});
}

// The material sections' style: a corridor shape style with its border and area hidden.
AcDbObjectId demoEarthworkShapeStyle(AcDbDatabase* db) {
  auto* style = new RvDbCorridorShapeStyle;
  style->setName(u"Объёмы");
  for (int i = 0; i < 2; ++i) {
    if (RvRsDisplayStyle* display = style->displayStyle2dAt(i)) display->setVisible(false);
    if (RvRsDisplayStyle* display = style->displayStyle3dAt(i)) display->setVisible(false);
  }
  return demoAddToDrawing(db, style);
}

// The areas of a line's material section of the name; none when the line has none of it.
std::optional<double> demoMaterialArea(const RvDbSampleLine& line, const ACHAR* material) {
  for (int i = 0; i < line.volumeSectionCount(); ++i) {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(line.volumeSectionAt(i), AcDb::kForRead);
    if (section.openStatus() != Acad::eOk || section->materialName() != material) continue;
    double first = 0.0, second = 0.0;
    section->getArea(first, second, false);
    return first;
  }
  return std::nullopt;
}

// The statement of the volumes as a host table at its upper left corner, beside the sections: a row for
// each stretch between two lines (its lines, its length, its fill, cut and pavement) and the totals, under a
// title and a header; its texts large enough to be read in the picture of the sections' area.
struct DemoVolumeRow {
  CString stretch;
  double length = 0.0;
  double volumes[kDemoMaterialCount] = {};
};
constexpr double kDemoVolumeTextHeight = 8.0;
constexpr double kDemoVolumeRowHeight = 14.0;
constexpr double kDemoVolumeStretchColumn = 240.0;
constexpr double kDemoVolumeLengthColumn = 90.0;
constexpr double kDemoVolumeColumn = 110.0;
constexpr double kDemoPavementColumn = 150.0;

void demoVolumeTable(AcDbDatabase* db, const AcGePoint3d& corner, const CString& alignmentName,
                     const std::vector<DemoVolumeRow>& rows) {
  AcDbObjectId styleId;
  if (rvdbStandardTableStyle(db, styleId) != Acad::eOk) return;
  auto* table = new AcDbTable;
  table->setTableStyle(styleId);
  table->setPosition(corner);
  const int columns = 2 + kDemoMaterialCount;
  table->setSize(int(rows.size()) + 2, columns);
  table->setRowHeight(kDemoVolumeRowHeight);
  table->setColumnWidth(0, kDemoVolumeStretchColumn);
  table->setColumnWidth(1, kDemoVolumeLengthColumn);
  for (int m = 0; m < kDemoMaterialCount; ++m)
    table->setColumnWidth(2 + m, m + 1 < kDemoMaterialCount ? kDemoVolumeColumn : kDemoPavementColumn);
  table->mergeCells(0, 0, 0, columns - 1);
  const CString title = CString(u"Ведомость объёмов земляных работ «") + alignmentName + u"» (по средней площади)";
  table->setTextString(0, 0, title.GetString());
  table->setTextString(1, 0, u"Участок");
  table->setTextString(1, 1, u"Длина, м");
  for (int m = 0; m < kDemoMaterialCount; ++m) table->setTextString(1, 2 + m, kDemoMaterials[m].header);
  for (size_t r = 0; r < rows.size(); ++r) {
    table->setTextString(int(r) + 2, 0, rows[r].stretch.GetString());
    CString cell;
    if (rows[r].length > 0.0) cell.Format(u"%.2f", rows[r].length);
    table->setTextString(int(r) + 2, 1, cell.GetString());
    for (int m = 0; m < kDemoMaterialCount; ++m) {
      cell.Format(u"%.2f", rows[r].volumes[m]);
      table->setTextString(int(r) + 2, 2 + m, cell.GetString());
    }
  }
  for (int r = 0; r < table->numRows(); ++r)
    for (int c = 0; c < columns; ++c) table->setTextHeight(r, c, kDemoVolumeTextHeight);
  if (rvDemoAppend(db, table).isNull()) rvDemoFailed(u"\nВедомость объёмов не построена.");
}

void demoEarthwork(AcDbDatabase* db, const AcDbObjectId& alignmentId, const CString& alignmentName,
                   const AcDbObjectId& groupId, const AcGePoint3d& tableCorner) {
  auto* set = new RvDbVolumeMaterialSet;
  set->setName(kDemoEarthworkSet);
  const AcDbObjectId styleId = demoEarthworkShapeStyle(db);
  for (const DemoMaterial& material : kDemoMaterials) demoEarthworkMaterial(*set, material, styleId);
  auto* compute = new RvDbVolumeComputeMaterials;
  compute->setName(u"Объёмы " + alignmentName);
  compute->setAlignmentId(alignmentId);
  compute->setCalculationMode(RvVl::kCalculationAverage);
  compute->materialSetAppend(set);
  RvVlObjectManager* manager = rvvlObjectManager();
  const AcDbObjectId computeId =
      manager != nullptr ? manager->rvdbAppendComputeMaterial(compute, groupId, db) : AcDbObjectId::kNull;
  if (computeId.isNull()) {
    delete compute;
    rvDemoFailed(u"\nОбъёмы земляных работ не вычислены.");
    return;
  }
  AcDbObjectIdArray lines;
  {
    AcDbObjectPointer<RvDbVolumeComputeMaterials> made(computeId, AcDb::kForRead);
    if (made.openStatus() != Acad::eOk) return;
    made->getSampleLines(groupId, lines);
  }
  struct Line {
    CString name;
    double station = 0.0;
    double areas[kDemoMaterialCount] = {};
  };
  std::vector<Line> measured;
  for (const AcDbObjectId& id : lines) {
    AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) continue;
    Line at{line->name(), line->station()};
    for (int m = 0; m < kDemoMaterialCount; ++m) {
      const std::optional<double> area = demoMaterialArea(*line.object(), kDemoMaterials[m].name);
      if (!area) {
        rvDemoFailed(u"\n%s: нет сечений материалов.", line->name().GetString());
        return;
      }
      at.areas[m] = *area;
    }
    measured.push_back(at);
  }
  std::sort(measured.begin(), measured.end(), [](const Line& a, const Line& b) { return a.station < b.station; });
  acutPrintf(
      u"\nОбъёмы земляных работ трассы «%s» по средней площади сечений, до земляного полотна, "
      u"материалов %d:",
      alignmentName.GetString(), kDemoMaterialCount);
  for (const Line& line : measured) {
    acutPrintf(u"\n  %s: площадь", line.name.GetString());
    for (int m = 0; m < kDemoMaterialCount; ++m)
      acutPrintf(u"%s %s %.2f м²", m == 0 ? u"" : u",", kDemoMaterials[m].area, line.areas[m]);
  }
  DemoVolumeRow total;
  total.stretch = u"Итого";
  std::vector<DemoVolumeRow> rows;
  for (size_t i = 1; i < measured.size(); ++i) {
    const Line& a = measured[i - 1];
    const Line& b = measured[i];
    DemoVolumeRow row;
    row.stretch = a.name + u" - " + b.name;
    row.length = b.station - a.station;
    acutPrintf(u"\n  %s, %.2f м:", row.stretch.GetString(), row.length);
    for (int m = 0; m < kDemoMaterialCount; ++m) {
      row.volumes[m] =
          RvDbVolumeComputeMaterials::calculateVolume(a.areas[m], b.areas[m], row.length, RvVl::kCalculationAverage);
      total.volumes[m] += row.volumes[m];
      acutPrintf(u"%s %s %.2f м³", m == 0 ? u"" : u",", kDemoMaterials[m].volume, row.volumes[m]);
    }
    rows.push_back(row);
  }
  acutPrintf(u"\n  Итого:");
  for (int m = 0; m < kDemoMaterialCount; ++m)
    acutPrintf(u"%s %s %.2f м³%s", m == 0 ? u"" : u",", kDemoMaterials[m].volume, total.volumes[m],
               m + 1 == kDemoMaterialCount ? u"." : u"");
  rows.push_back(total);
  demoVolumeTable(db, tableCorner, alignmentName, rows);
}

void demoSectionGroupCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point picked;
  if (!rvDemoGetPoint(u"\nЛевый верхний угол раскладки окон сечения: ", picked)) return;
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
  const AcDbObjectId groupId = sampleGroup->objectId();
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
  acutPrintf(u"\nГруппа «%s»: линий %d, окон %d по %d в ряд, от (%.2f, %.2f) до (%.2f, %.2f).", groupName.GetString(),
             lines.length(), viewGroup->viewCount(), kDemoGroupRowLength, extent.minPoint().x, extent.maxPoint().y,
             extent.maxPoint().x, extent.minPoint().y);
  // The alignment takes the computation object's id: it is opened for write there.
  const AcDbObjectId alignmentId = alignment->objectId();
  const CString alignmentName = alignment->name();
  viewGroup.close();
  alignment.close();
  ads_point tableCorner;
  if (acedGetPoint(nullptr, u"\nЛевый верхний угол ведомости объёмов: ", tableCorner) != RTNORM) return;
  demoEarthwork(db, alignmentId, alignmentName, groupId, rvDemoWcs(tableCorner));
}

const RvDemoCommandSet kDemoSectionCommands{
    {u"RVDEMOSAMPLELINES", u"ДЕМОЛИНИИ", demoSampleLinesCommand},
    {u"RVDEMOCROSSSECTIONS", u"ДЕМОСЕЧЕНИЯ", demoCrossSectionsCommand},
    {u"RVDEMOSECTIONVIEW", u"ДЕМООКНОСЕЧЕНИЯ", demoSectionViewCommand},
    {u"RVDEMOSECTIONGROUP", u"ДЕМОГРУППАСЕЧЕНИЙ", demoSectionGroupCommand},
};

}  // namespace
