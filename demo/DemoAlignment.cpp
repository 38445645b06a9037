// The alignment module at work: the alignment with its labels, its PI and plan elements tables, its
// superelevation from the demonstration's design table and a corridor result along it.
//
// RVDEMOALIGNMENT (ДЕМОТРАССА) asks for the start point and makes "Трасса 1" (" (1)" and so on after it
// when an alignment of that name is there) with its corridor data: a tangent, a left turn of
// 40 degrees rounded by spirals of 90 and an arc of R 300, a tangent, a right turn of 30 degrees rounded
// by spirals of 100 and an arc of R 400 (the least transitions the category's table asks for the radii at
// 80 km/h, which carry the superelevation's run-off) and a last tangent. Its label set is the standard one (major
// stations, start and end) with the geometry points added, and each arc carries a curve label, which gives the values
// of the whole curve at its PI (the spirals with the arc) after the PI's number; all in the standard styles, the
// station texts of this drawing's turned to read across the road beside their ticks, clear of the corridor and the
// sample lines. RVDEMOTABLES (ДЕМОТАБЛИЦЫ) asks for the corners of the PI table and of the plan elements table of the
// last alignment and builds both as host tables, the PI table's column of the arc's own length headed so.
// RVDEMOSUPERELEVATION (ДЕМОВИРАЖ) asks for a design table shipped with the demonstration (civil-superelevation/ beside
// the module), computes the superelevation of the last alignment's arcs by it and reports, for each curve, its
// transitions and its superelevation against the category's norms (the check style's and the table's), its critical
// stations, and the plan's check by the check style. RVDEMOCORRIDOR (ДЕМОКОРИДОР) makes the corridor result of the last
// alignment: a region with the strings of the crown, the lane edges and the shoulder edges and the top surface
// triangulated between them, at the elevations of the alignment's first profile and the cross-slopes of its
// superelevation, and a region of the road's drainage laid out against the ground (DemoDrainage.cpp).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "RvAgObjectsApp.h"
#include "RvAgStyleManager.h"
#include "RvAgStyleType.h"
#include "RvAgTableSuperElevation.h"
#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbCorridor.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbTableDataAlignmentPI.h"
#include "RvDbTableDataAlignmentSegment.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvDemoCommands.h"
#include "RvMtAlignment.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsSuperElevation.h"
#include "acedads.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "rvstValueFactory.h"

namespace {

constexpr double kDemoAlignmentDegree = std::numbers::pi / 180.0;
// The value kind of whole numbers.
constexpr int kDemoIntegerKind = 0;
// The alignment: its tangents between the PIs, the left turn at the first PI and the right turn at the
// second, each by spirals and an arc.
constexpr double kDemoTangents[3] = {310.0, 400.0, 350.0};
constexpr double kDemoLeftTurn = 40.0 * kDemoAlignmentDegree;
constexpr double kDemoSpiralRadius = 300.0;
constexpr double kDemoSpiralLength = 90.0;
constexpr double kDemoRightTurn = 30.0 * kDemoAlignmentDegree;
constexpr double kDemoArcRadius = 400.0;
constexpr double kDemoArcSpiralLength = 100.0;
// The design tables of the demonstration, beside the command module.
constexpr const ACHAR* kDemoDesignTableFolder = u"civil-superelevation/";
constexpr const ACHAR* kDemoDesignTable = u"Дорога IV категории";
// The longest name of a design table the command takes.
constexpr int kDemoLongestTableName = 255;
// The road's cross-section: one lane and a shoulder a side, with the crown's normal cross-slopes (the
// assembly's).
constexpr double kDemoLaneWidth = kRvDemoLaneWidth;
constexpr double kDemoLaneGrade = kRvDemoLaneCrossSlope;
constexpr double kDemoShoulderWidth = kRvDemoShoulderWidth;
constexpr double kDemoShoulderGrade = kRvDemoShoulderCrossSlope;
// The least width the norms leave a shoulder that a curve's widening narrows, on roads of categories III to V.
constexpr double kDemoWidenedShoulderLeast = 1.0;
// The corridor's sections stand this far apart along the alignment.
constexpr double kDemoSectionStep = 20.0;
// The corridor in plan: blue strings and outline, grey triangles.
constexpr Adesk::UInt16 kDemoStringColour = 5;
constexpr Adesk::UInt16 kDemoTriangleColour = 9;

// The polyline of the tangents' intersection points from the start point.
void demoTangentPolyline(const AcGePoint3d& start, AcDbPolyline& polyline) {
  const double directions[3] = {0.0, kDemoLeftTurn, kDemoLeftTurn - kDemoRightTurn};
  AcGePoint2d p(start.x, start.y);
  polyline.addVertexAt(0, p);
  for (int i = 0; i < 3; ++i) {
    p += AcGeVector2d(std::cos(directions[i]), std::sin(directions[i])) * kDemoTangents[i];
    polyline.addVertexAt(i + 1, p);
  }
}

// The station labels of the standard label set stand every 100 m.
constexpr double kDemoStationLabelStep = 100.0;

// Where a curve label stands on an arc from `start` to `end`: in the middle of the longest stretch between
// the arc's ends and the station labels on it, so that it stands clear of them.
double demoCurveLabelStation(double start, double end) {
  double from = start, longest = 0.0, middle = (start + end) / 2.0;
  const double firstLabel = std::floor(start / kDemoStationLabelStep + 1.0) * kDemoStationLabelStep;
  for (double at = firstLabel;; at += kDemoStationLabelStep) {
    const double to = std::min(at, end);
    if (to - from > longest) {
      longest = to - from;
      middle = (from + to) / 2.0;
    }
    if (at >= end) return middle;
    from = at;
  }
}

// The curve label's nearer line keeps a gap beyond the farthest string of the corridor (its drainage's).
constexpr double kDemoCurveLabelGap = 1.5;

// The near edge of a label text from its line, across it: its bottom for a text hanging from its top
// (attachments 0 to 2), its middle's height below for a middle one (3 to 5), its offset for one standing on
// its bottom.
double demoTextNearEdge(RvRsLabelEntityText& text) {
  const double offset = text.offsetY().value(), height = text.height().value();
  const auto attachment = static_cast<unsigned>(text.attachment().value());
  if (attachment <= RvSt::kTextTopRight) return offset - height;
  if (attachment < RvSt::kTextBottomLeft) return offset - height / 2.0;
  return offset;
}

// The curve label's lines moved left of the axis together, so far that the nearer one stands the gap
// beyond the corridor's farthest strings, clear of them and its outline along the whole text.
void demoCurveLabelAside(RvRsLabelLayout& layout) {
  double nearest = 0.0;
  bool any = false;
  for (int k = 0; k < layout.count(); ++k)
    if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k))) {
      nearest = any ? std::min(nearest, demoTextNearEdge(*text)) : demoTextNearEdge(*text);
      any = true;
    }
  const double aside = kRvDemoDrainageReach + kDemoCurveLabelGap - nearest;
  for (int k = 0; k < layout.count(); ++k)
    if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k)))
      text->offsetY() = text->offsetY().value() + aside;
}

// A curve label on each arc of the alignment, clear of the station labels, kept in its label set; the
// drawing's curve label style gives the values of the whole curve, its lines moved off the road.
void demoCurveLabels(AcDbDatabase* db, const AcDbObjectId& alignmentId) {
  const AcDbObjectId style = RvAgStyleManager().styleStandard(RvAg::kStyleLabelCurve, db);
  {
    AcDbObjectPointer<RvDbLabelStyle> curveStyle(style, AcDb::kForWrite);
    RvRsLabelLayout* layout = curveStyle.openStatus() == Acad::eOk ? &curveStyle->layout() : nullptr;
    if (layout != nullptr) rvDemoWholeCurveValues(*layout);
    if (layout != nullptr) rvDemoMaskedTexts(*layout);
    if (layout != nullptr) demoCurveLabelAside(*layout);
  }
  struct Place {
    int number;
    double param;
  };
  std::vector<Place> places;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return;
    const RvRsAlignmentPlan& plan = alignment->plan();
    for (int i = 0; i < plan.count(); ++i) {
      const RvRsPlanEntity* element = plan.at(i);
      if (element->type() != RvSt::kPlanEntityCurve) continue;
      const double station = demoCurveLabelStation(element->startStation(), element->endStation());
      places.push_back({element->number(), element->paramAtPoint(alignment->pointLocation(station, 0.0))});
    }
  }
  AcDbObjectIdArray labels;
  for (const Place& place : places) {
    const AcDbObjectId id =
        rvDemoAppend(db, new RvDbAlignmentLabel(RvAg::kStyleLabelCurve, style, place.number, place.param, alignmentId));
    if (!id.isNull()) labels.append(id);
  }
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  for (int i = 0; i < labels.length(); ++i) alignment->labelSet().labelAppend(labels[i]);
}

}  // namespace

void rvDemoMaskedTexts(RvRsLabelLayout& layout) {
  for (int k = 0; k < layout.count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
    if (text == nullptr) continue;
    text->maskVisibility() = true;
    text->maskWipeout() = true;
  }
}

void rvDemoWholeCurveValues(RvRsLabelLayout& layout) {
  const struct {
    const ACHAR* arc;
    const ACHAR* whole;
  } fields[] = {{u"<[Угол кривой(", u"<[ВУ - Угол поворота("},
                {u"<[Длина(", u"<[ВУ - Длина("},
                {u"<[Тангенс(", u"<[ВУ - Тангенс("}};
  const CString number = CString(u"ВУ") + rvstDefaultValueFormatString(kDemoIntegerKind, u"ВУ - Номер") + u": ";
  bool first = true;
  for (int k = 0; k < layout.count(); ++k) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
    if (text == nullptr) continue;
    CString& contents = text->contents().value();
    for (const auto& field : fields) contents.Replace(field.arc, field.whole);
    if (first) contents = number + contents;
    first = false;
  }
}

namespace {

// The alignments of model space hold names of their own, as the other named objects of the drawing:
// the wanted name when no alignment has it (letter case ignored), else the name followed by " (n)" with
// the first free number.
constexpr int kDemoLastNameNumber = 999999;

CString demoFreeAlignmentName(AcDbDatabase* db, const CString& wanted) {
  std::vector<CString> taken;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
      AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForRead);
      if (alignment.openStatus() == Acad::eOk) taken.push_back(alignment->name());
    }
  }
  const auto free = [&taken](const CString& name) {
    return std::none_of(taken.begin(), taken.end(), [&name](const CString& t) { return t.CompareNoCase(name) == 0; });
  };
  if (free(wanted)) return wanted;
  for (int n = 1; n <= kDemoLastNameNumber; ++n) {
    CString numbered;
    numbered.Format(u"%s (%d)", wanted.GetString(), n);
    if (free(numbered)) return numbered;
  }
  return wanted;
}

// The station texts of the drawing's station label styles (stations, start and end) turned to read
// across the road beside their ticks, their middles this far left of the axis: clear of the corridor's
// strings and of the sample lines that stand at the stations. The start's and end's text is longer.
constexpr double kDemoStationTextOffset = kRvDemoDrainageReach + 6.0;
constexpr double kDemoStartEndTextOffset = kRvDemoDrainageReach + 11.5;
constexpr double kDemoStationTextBeside = 3.0;
constexpr double kDemoPointTextOffset = kRvDemoDrainageReach + 0.5;
constexpr unsigned kDemoMiddleCentre = 4;

void demoStationTextsAcross(const RvDbAlignmentLabelSet& labels) {
  for (int i = 0; i < labels.count(); ++i) {
    const RvRsAlignmentGenerator* generator = labels.at(i);
    const RvRsAlignmentGenerator::GeneratorType type = generator->generatorType();
    const bool point = type == RvRsAlignmentGenerator::kHGP;
    if (type != RvRsAlignmentGenerator::kStation && type != RvRsAlignmentGenerator::kStartEnd && !point) continue;
    AcDbObjectPointer<RvDbLabelStyle> style(generator->styleId(), AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) continue;
    RvRsLabelLayout& layout = style->layout();
    rvDemoMaskedTexts(layout);
    // The geometry points' stations already read across the road from its axis: moved out past the corridor's
    // farthest strings.
    for (int k = 0; point && k < layout.count(); ++k)
      if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k))) text->offsetX() = kDemoPointTextOffset;
    if (point) continue;
    for (int k = 0; k < layout.count(); ++k) {
      auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(k));
      if (text == nullptr) continue;
      text->angle() = 90.0 * kDemoAlignmentDegree;
      text->attachment() = kDemoMiddleCentre;
      text->offsetX() = kDemoStationTextBeside;
      text->offsetY() = type == RvRsAlignmentGenerator::kStation ? kDemoStationTextOffset : kDemoStartEndTextOffset;
    }
  }
}

void demoAlignmentCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point start;
  if (!rvDemoGetPoint(u"\nНачальная точка трассы: ", start)) return;
  AcDbPolyline polyline;
  demoTangentPolyline(rvDemoWcs(start), polyline);
  RvMtAlignment geometry;
  RvMtAlignment::VertexSmooth spiralCorner;
  spiralCorner.vertex = 1;
  spiralCorner.curveRadius = kDemoSpiralRadius;
  spiralCorner.inSpiralLength = kDemoSpiralLength;
  spiralCorner.outSpiralLength = kDemoSpiralLength;
  spiralCorner.useCurve = 1;
  geometry.getVertexes().append(spiralCorner);
  RvMtAlignment::VertexSmooth arcCorner;
  arcCorner.vertex = 2;
  arcCorner.curveRadius = kDemoArcRadius;
  arcCorner.inSpiralLength = kDemoArcSpiralLength;
  arcCorner.outSpiralLength = kDemoArcSpiralLength;
  arcCorner.useCurve = 1;
  geometry.getVertexes().append(arcCorner);
  if (geometry.setPolyline(polyline) != 1) {
    rvDemoFailed(u"\nГеометрия трассы не построена.");
    return;
  }
  RvAgStyleManager styles;
  auto* alignment = new RvDbAlignment;
  alignment->plan() = geometry.plan();
  // A command that gives the alignment its PIs brings their descriptions in line, as every read does.
  alignment->updateInfoPI(false);
  alignment->setStartInternalStation(0.0);
  alignment->setName(demoFreeAlignmentName(db, u"Трасса 1"));
  alignment->setStyleId(styles.styleStandard(RvAg::kStyleAlignment, db));
  // The labels: the standard label set, with the points where tangents, spirals and arcs meet.
  AcDbObjectPointer<RvDbAlignmentLabelSet> labelSet(styles.styleStandard(RvAg::kStyleLabelSet, db), AcDb::kForRead);
  if (labelSet.openStatus() == Acad::eOk) alignment->labelSet().load(*labelSet.object());
  labelSet.close();
  alignment->labelSet().append(RvRsAlignmentGenerator::kHGP, styles.styleStandard(RvAg::kStyleLabelHGP, db));
  demoStationTextsAcross(alignment->labelSet());
  const AcDbObjectId id = rvDemoAppend(db, alignment);
  if (id.isNull()) {
    rvDemoFailed(u"\nТрасса не добавлена.");
    return;
  }
  demoCurveLabels(db, id);
  // Every alignment has its corridor data, as the corridor module gives them to the alignments of a
  // drawing it loads: made now, they are not made anew when the saved drawing is opened.
  if (rvDemoCorridorData(db, id).isNull()) rvDemoFailed(u"\nДанные коридора трассы не добавлены.");
}

// A table document of the alignment at the corner the user gives, built as host tables.
template <class Table>
void demoTable(AcDbDatabase* db, const AcDbObjectId& alignmentId, RvAg::StyleType style, const ACHAR* name,
               const ACHAR* prompt) {
  ads_point corner;
  if (!rvDemoGetPoint(prompt, corner)) return;
  auto* table = new Table;
  table->setAlignmentId(alignmentId);
  table->setName(name);
  table->setStyleId(RvAgStyleManager().styleStandard(style, db));
  table->setPosition(rvDemoWcs(corner));
  const AcDbObjectId id = rvDemoAppend(db, table);
  AcDbObjectPointer<RvDbTableData> document(id, AcDb::kForWrite);
  const bool rebuild = true;
  if (document.openStatus() != Acad::eOk || !document->createAcadTable(rebuild))
    rvDemoFailed(u"\nТаблица \"%s\" не построена.", name);
}

// The PI table's column of the curve's length gives the length of its arc alone, between the spirals, while
// its angle and tangent are the whole curve's: its header says so. Its columns of the coordinates, of the
// angle, radius and tangent and of the curves' start and end stations, sized by their texts, leave them under
// a text height from the cells' lines ("1101.10", "-40°00'" and "4+30.08" read as running over them): they
// are given widths of their own with that room on either side.
constexpr double kDemoPIValueColumnWidth = 20.0;
// The curve's end station is headed with a Latin K before the Cyrillic one, as the table heads it.
bool demoPIValueColumn(const CString& header) {
  for (const ACHAR* name : {u"А", u"Б", u"Угол", u"Радиус", u"Тангенс", u"НК", u"K\u041a"})
    if (header == name) return true;
  return false;
}
void demoArcLengthHeader(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbTableStyle> style(RvAgStyleManager().styleStandard(RvAg::kStyleTablePI, db), AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  for (int i = 0; i < style->count(); ++i) {
    RvRsTableStyleColumn* column = style->at(i);
    if (column == nullptr) continue;
    const CString header = column->headerText();
    if (header == u"Кривая") column->setHeaderText(u"Круговая кривая");
    if (demoPIValueColumn(header)) column->setWidth(kDemoPIValueColumnWidth);
  }
}

void demoTablesCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  if (alignmentId.isNull()) return;
  demoArcLengthHeader(db);
  demoTable<RvDbTableDataAlignmentPI>(db, alignmentId, RvAg::kStyleTablePI, u"Углы поворота",
                                      u"\nЛевый верхний угол таблицы углов поворота: ");
  demoTable<RvDbTableDataAlignmentSegment>(db, alignmentId, RvAg::kStyleTableSegment, u"Элементы плана",
                                           u"\nЛевый верхний угол таблицы элементов плана: ");
}

// The role of a critical station, as the report names it.
const ACHAR* demoStationRole(RvRsSuperElevationCriticalStation::StationType type) {
  using Station = RvRsSuperElevationCriticalStation;
  switch (type) {
    case Station::kAlignmentStart: return u"начало трассы";
    case Station::kOuterShoulderStart: return u"начало отгона обочины";
    case Station::kRunoffStart: return u"начало отгона";
    case Station::kLevelCrownStart: return u"горизонтальная внешняя полоса";
    case Station::kReverseCrownStart: return u"односкатный профиль";
    case Station::kInnerShoulderStart: return u"начало отгона внутренней обочины";
    case Station::kFullStart: return u"начало полного виража";
    case Station::kWideningInnerStart:
    case Station::kWideningOuterStart: return u"начало уширения";
    case Station::kFullEnd: return u"конец полного виража";
    case Station::kInnerShoulderEnd: return u"конец отгона внутренней обочины";
    case Station::kReverseCrownEnd: return u"односкатный профиль";
    case Station::kLevelCrownEnd: return u"горизонтальная внешняя полоса";
    case Station::kRunoffEnd: return u"конец отгона";
    case Station::kOuterShoulderEnd: return u"конец отгона обочины";
    case Station::kAlignmentEnd: return u"конец трассы";
    case Station::kWideningInnerEnd:
    case Station::kWideningOuterEnd: return u"конец уширения";
    default: return u"точка";
  }
}

// Each curve against the norms of the road's category: the lengths of its transition curves beside the
// least and most the alignment's check style admits for its radius, and its full superelevation and
// widening beside the row of the design table that gives them; then the plan's own check by the check style.
void demoCurveNorms(RvDbAlignment& alignment, const RvRsSuperElevationCurve& curve,
                    const RvAgTableSuperElevation& table) {
  const RvRsPlanEntityCurve* arc = curve.curve();
  const RvRsAlignmentPlan& plan = alignment.plan();
  int index = -1;
  for (int i = 0; i < plan.count(); ++i)
    if (plan.at(i) == arc) index = i;
  if (arc == nullptr || index < 0) return;
  const double radius = std::fabs(arc->radius());
  double spirals[2] = {0.0, 0.0};
  for (int side = 0; side < 2; ++side) {
    const int at = side == 0 ? index - 1 : index + 1;
    if (at >= 0 && at < plan.count() && plan.at(at)->type() == RvSt::kPlanEntitySpiral)
      spirals[side] = plan.at(at)->length();
  }
  double least = -1e20, most = -1e20;
  AcDbObjectPointer<RvDbAlignmentErrorStyle> norms(alignment.errorStyleId(), AcDb::kForRead);
  if (norms.openStatus() == Acad::eOk) norms->getSpiralLength(radius, least, most, 1);
  acutPrintf(u"\n  переходные кривые %.2f и %.2f м", spirals[0], spirals[1]);
  if (norms.openStatus() == Acad::eOk && least > -1e19)
    acutPrintf(u" (по нормам «%s» при R %.0f м от %.0f до %.0f м)", norms->name().GetString(), radius, least, most);
  double grade = 0.0, widening = 0.0;
  table.getSuperElevationGrade(radius, grade, 1);
  table.getSuperElevationWidth(radius, widening, 1);
  const auto& rows = table.superElevationGradeArray();
  CString row;
  if (!rows.empty() && radius <= rows.front().curveRadius)
    row.Format(u"R %.0f м и менее — %.0f‰", rows.front().curveRadius, 1000.0 * rows.front().fullGrade);
  for (size_t k = 0; k + 1 < rows.size(); ++k)
    if (radius > rows[k].curveRadius && radius <= rows[k + 1].curveRadius)
      row.Format(u"R от %.0f до %.0f м — от %.0f до %.0f‰", rows[k].curveRadius, rows[k + 1].curveRadius,
                 1000.0 * rows[k].fullGrade, 1000.0 * rows[k + 1].fullGrade);
  acutPrintf(u"; вираж %.0f‰ (таблица «%s», строка «%s»), уширение %.2f м", 1000.0 * grade, table.name().GetString(),
             row.GetString(), widening);
  // The widening is taken from the inner shoulder, as the norms let it be, the shoulder kept no narrower
  // than they ask of the category.
  if (widening > 0.0)
    acutPrintf(u" за счёт внутренней обочины, её ширина %.2f м (по нормам не менее %.2f м)",
               kDemoShoulderWidth - widening, kDemoWidenedShoulderLeast);
}

// The plan checked by the alignment's check style: each violation at its station, or that there is none.
void demoPlanNorms(RvDbAlignment& alignment) {
  AcDbObjectPointer<RvDbAlignmentErrorStyle> norms(alignment.errorStyleId(), AcDb::kForRead);
  if (norms.openStatus() != Acad::eOk) return;
  AcArray<int> codes;
  AcArray<double> stations;
  AcArray<CString> messages;
  const bool combine = false;
  if (!norms->validatePlan(alignment.plan(), codes, stations, messages, combine)) {
    acutPrintf(u"\nПлан трассы \"%s\" отвечает нормам «%s»: радиусы кривых и длины переходных кривых.",
               alignment.name().GetString(), norms->name().GetString());
    return;
  }
  for (int i = 0; i < codes.length(); ++i)
    acutPrintf(u"\nНарушение норм «%s» в плане на ПК %s: %s", norms->name().GetString(),
               rvdbStationToString(stations[i], &alignment, false, nullptr).GetString(), messages[i].GetString());
}

// The critical stations of every superelevation curve: station, the cross-slopes of the lanes and
// shoulders on either side in percent (negative falling away from the crown) and the station's role.
void demoSuperElevationReport(RvDbAlignment& alignment, const RvAgTableSuperElevationManager& tables) {
  const RvRsSuperElevation& superElevation = alignment.superElevation();
  acutPrintf(u"\nВираж трассы \"%s\": кривых %d", alignment.name().GetString(), superElevation.count());
  for (int i = 0; i < superElevation.count(); ++i) {
    const RvRsSuperElevationCurve* curve = superElevation.atIndex(i);
    const RvRsPlanEntityCurve* arc = curve->curve();
    acutPrintf(u"\n%s, R %.0f, поворот %s, таблица \"%s\"", curve->name().GetString(),
               arc != nullptr ? std::fabs(arc->radius()) : 0.0, curve->direction() == 1 ? u"вправо" : u"влево",
               curve->tableSuperElevationName().GetString());
    if (const RvAgTableSuperElevation* table = tables.getTable(curve->tableSuperElevationName()))
      demoCurveNorms(alignment, *curve, *table);
    acutPrintf(u"\n  %-10s%13s%8s%15s%8s  %s", u"пикет", u"полоса слева", u"справа", u"обочина слева", u"справа",
               u"точка");
    for (int k = 0; k < curve->count(); ++k) {
      const RvRsSuperElevationCriticalStation& station = curve->at(k);
      acutPrintf(u"\n  %-10s%+13.2f%+8.2f%+15.2f%+8.2f  %s",
                 rvdbStationToString(station.station(), &alignment, false, nullptr).GetString(),
                 100.0 * station.gradeLaneOutsideLeft(), 100.0 * station.gradeLaneOutsideRight(),
                 100.0 * station.gradeShoulderOutsideLeft(), 100.0 * station.gradeShoulderOutsideRight(),
                 demoStationRole(station.stationType()));
    }
  }
}

void demoSuperElevationCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  if (alignmentId.isNull()) return;
  RvAgTableSuperElevationManager* tables = rvagTableSuperElevationManager();
  if (tables == nullptr) return;
  tables->setPath(CString(rvDemoShippedFile(kDemoDesignTableFolder).c_str()));
  tables->reload();
  const CString prompt = CString(u"\nТаблица виража <") + kDemoDesignTable + u">: ";
  CString tableName;
  if (!rvDemoGetName(prompt, kDemoDesignTable, kDemoLongestTableName, tableName)) return;
  if (tables->getTable(tableName) == nullptr) {
    rvDemoFailed(u"\nТаблицы виража \"%s\" нет.", tableName.GetString());
    return;
  }
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  RvRsSuperElevationCurve design;
  design.setTableSuperElevationName(tableName);
  design.setLaneLeftCount(1);
  design.setLaneRightCount(1);
  design.setLaneLeftNormalWidth(kDemoLaneWidth);
  design.setLaneRightNormalWidth(kDemoLaneWidth);
  design.setLaneLeftNormalGrade(kDemoLaneGrade);
  design.setLaneRightNormalGrade(kDemoLaneGrade);
  design.setShoulderLeftNormalWidth(kDemoShoulderWidth);
  design.setShoulderRightNormalWidth(kDemoShoulderWidth);
  design.setShoulderLeftNormalGrade(kDemoShoulderGrade);
  design.setShoulderRightNormalGrade(kDemoShoulderGrade);
  alignment->superElevation().calculate(&design);
  demoSuperElevationReport(*alignment.object(), *tables);
  demoPlanNorms(*alignment.object());
}

// The corridor's strings across the road from left to right, and their offsets by the section's widths.
enum DemoEdge { kDemoShoulderLeft, kDemoLaneLeft, kDemoCrown, kDemoLaneRight, kDemoShoulderRight, kDemoEdgeCount };
constexpr const ACHAR* kDemoEdgeCodes[kDemoEdgeCount] = {u"Бровка", u"Кромка", u"Ось", u"Кромка", u"Бровка"};

// The corridor branch of the style tree with its standard string, surface and set styles: the corridor
// module makes it in a drawing; until that module is built the demonstration makes it the same way.
void demoCorridorStyles(AcDbDatabase* db) {
  RvAgStyleManager styles;
  if (!styles.styleStandard(RvAg::kStyleCorridorSet, db).isNull()) return;
  {
    AcDbObjectPointer<RvDbTreeNode> moduleRoot(styles.root(db), AcDb::kForWrite);
    if (moduleRoot.openStatus() != Acad::eOk) return;
    AcDbObjectPointer<RvDbTreeNode> corridorRoot(moduleRoot->create(u"Corridor", u"Коридор"), AcDb::kForWrite);
    if (corridorRoot.openStatus() != Acad::eOk) return;
    corridorRoot->create(u"Corridor_Style_Set", u"Наборы стилей");
    corridorRoot->create(u"Corridor_Polyline", u"Стили струн");
    corridorRoot->create(u"Corridor_Surface", u"Стили поверхностей");
  }
  const AcDbObjectId strings = styles.createDefault(RvAg::kStyleCorridorPolyline, RvAgStyleManager::kStandardName, db);
  const AcDbObjectId surfaces = styles.createDefault(RvAg::kStyleCorridorSurface, RvAgStyleManager::kStandardName, db);
  styles.createDefault(RvAg::kStyleCorridorSet, RvAgStyleManager::kStandardName, db);
  // In plan the strings stand out in blue over the surface's pale triangles.
  const struct {
    AcDbObjectId style;
    int component;
    Adesk::UInt16 colour;
  } colours[] = {{strings, RvDbCorridorStylePolyline::kLine, kDemoStringColour},
                 {surfaces, RvDbCorridorStyleSurface::kSurface, kDemoTriangleColour},
                 {surfaces, RvDbCorridorStyleSurface::kBorder, kDemoStringColour}};
  for (const auto& entry : colours) {
    AcDbObjectPointer<RvDbObjectStyle> style(entry.style, AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) continue;
    RvCmColor colour;
    colour.setColorIndex(entry.colour);
    style->displayStyle2dAt(entry.component)->setColor(colour);
  }
}

void demoCorridorCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  if (alignment->profileCount() == 0) {
    rvDemoFailed(u"\nУ трассы нет профиля.");
    return;
  }
  demoCorridorStyles(db);
  AcDbObjectPointer<RvDbProfile> profile(alignment->profileAt(0), AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) return;
  // The sections: every step from the start, and the end.
  const double end = alignment->plan().length();
  std::vector<double> lengths;
  for (double at = 0.0; at < end - 1e-6; at += kDemoSectionStep) lengths.push_back(at);
  lengths.push_back(end);
  std::vector<AcGePoint3dArray> strings(kDemoEdgeCount);
  AcGePoint3dArray vertices;
  for (double length : lengths) {
    const double station = alignment->lengthToStation(length);
    AcGePoint3d points[kDemoEdgeCount];
    rvDemoRoadTop(*alignment.object(), alignment->superElevation().criticalInterpolatedAt(station), length,
                  profile->elevationAt(station), points);
    for (int e = 0; e < kDemoEdgeCount; ++e) {
      strings[e].append(points[e]);
      vertices.append(points[e]);
    }
  }
  // The top surface: two triangles for each strip between neighbouring strings and sections.
  AcGeIntArray first, second, third;
  for (int s = 0; s + 1 < int(lengths.size()); ++s) {
    for (int e = 0; e + 1 < kDemoEdgeCount; ++e) {
      const int a = s * kDemoEdgeCount + e, b = a + 1, c = a + kDemoEdgeCount, d = c + 1;
      first.append(a), second.append(b), third.append(d);
      first.append(a), second.append(d), third.append(c);
    }
  }
  auto* corridor = new RvDbCorridor;
  corridor->setName(u"Коридор 1");
  auto* region = new RvRsCorridorRegion(corridor);
  region->setNumber(1);
  region->setName(u"Участок 1");
  region->alignPlan() = alignment->plan();
  AcDbObjectPointer<RvDbCorridorStyleSet> styleSet(RvAgStyleManager().styleStandard(RvAg::kStyleCorridorSet, db),
                                                   AcDb::kForRead);
  if (styleSet.openStatus() == Acad::eOk) region->styleSet() = *styleSet.object();
  styleSet.close();
  for (int e = 0; e < kDemoEdgeCount; ++e) rvDemoCorridorString(*region, kDemoEdgeCodes[e], strings[e]);
  auto* top = new RvRsCorridorSurface(corridor);
  top->setNumber(1);
  top->setName(u"Верх");
  top->setCoordinate(vertices);
  top->setFaceIndex(first, second, third);
  top->setStartBoundary(AcGePolyline3d(strings[kDemoShoulderLeft]));
  top->setEndBoundary(AcGePolyline3d(strings[kDemoShoulderRight]));
  region->surfaceAppend(top);
  corridor->append(region);
  // The road's drainage, a region of its own along the same alignment.
  auto* drainage = new RvRsCorridorRegion(corridor);
  drainage->setNumber(2);
  drainage->setName(u"Водоотвод");
  drainage->alignPlan() = region->alignPlan();
  drainage->styleSet() = region->styleSet();
  if (rvDemoDesignDrainage(db, *alignment.object(), *profile.object(), *drainage)) corridor->append(drainage);
  else delete drainage;
  profile.close();
  alignment.close();
  if (rvDemoAppend(db, corridor).isNull()) rvDemoFailed(u"\nКоридор не добавлен.");
}

const RvDemoCommandSet kDemoAlignmentCommands{
    {u"RVDEMOALIGNMENT", u"ДЕМОТРАССА", demoAlignmentCommand},
    {u"RVDEMOTABLES", u"ДЕМОТАБЛИЦЫ", demoTablesCommand},
    {u"RVDEMOSUPERELEVATION", u"ДЕМОВИРАЖ", demoSuperElevationCommand},
    {u"RVDEMOCORRIDOR", u"ДЕМОКОРИДОР", demoCorridorCommand},
};

}  // namespace

void rvDemoRoadTop(const RvDbAlignment& alignment, const RvRsSuperElevationCriticalStation& state, double length,
                   double crown, AcGePoint3d top[5]) {
  const double laneLeft = state.widthLaneOutsideLeft();
  const double laneRight = state.widthLaneOutsideRight();
  const double offsets[5] = {-laneLeft - state.widthShoulderOutsideLeft(), -laneLeft, 0.0, laneRight,
                             laneRight + state.widthShoulderOutsideRight()};
  const double laneLeftZ = crown + state.gradeLaneOutsideLeft() * laneLeft;
  const double laneRightZ = crown + state.gradeLaneOutsideRight() * laneRight;
  const double heights[5] = {laneLeftZ + state.gradeShoulderOutsideLeft() * state.widthShoulderOutsideLeft(), laneLeftZ,
                             crown, laneRightZ,
                             laneRightZ + state.gradeShoulderOutsideRight() * state.widthShoulderOutsideRight()};
  for (int e = 0; e < 5; ++e) {
    const AcGePoint2d p = alignment.pointLocation(length, offsets[e]);
    top[e] = AcGePoint3d(p.x, p.y, heights[e]);
  }
}
