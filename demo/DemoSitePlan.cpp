// The site-plan commands of the demonstration's command module: RVDEMOSITEPLAN (local name ДЕМОГЕНПЛАН)
// asks for a corner and, as the product's site-plan commands do, lays out three grounds as hatches
// marked with their position, name, cover type and note (two of one position), then places the list of
// pavements, paths and grounds below them as a host table, on the list's layer and in its default style
// from the drawing's site-plan settings, and reports the settings and the list's rows. RVDEMOSTREETS
// (ДЕМОПРОЕЗДЫ) asks for a start point and makes a plan street of three vertices with a carriageway, a
// pavement and a verge on each side, and beside it a 3D street of two vertices whose bands come from its
// catalogue of two cross sections; both are registered with the drawing's streets and reported.
// RVDEMOJUNCTION (ДЕМОПРИМЫКАНИЕ) asks for a point and makes three plan streets there: a side street ending
// on the middle of a main one, whose offset lines stop at its mouth, and a third continuing the side one.
// RVDEMOBUILDING (ДЕМОЗДАНИЕ) asks for a corner and makes a building of 12 x 8 m with its blind area, a door
// with a porch and a gate in its walls, and reports it.
#include <iterator>

#include "RvCvObjectManager.h"
#include "RvDbBuilding.h"
#include "RvCvStyleManager.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvDbSettingsCivil.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "RvDemoCommands.h"
#include "RvRsStreetDocData.h"
#include "acedads.h"
#include "acutads.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvcvExports.h"

namespace {

// A ground of the demonstration: its rectangle from the corner, and its marker data.
struct DemoGround {
  double x, y, width, height;
  const ACHAR* cover;
  const ACHAR* name;
  int position;
  const ACHAR* note;
};
constexpr DemoGround kDemoGrounds[] = {
    {0, 0, 40, 12, u"1", u"Тротуар вдоль проезда", 2, u"плитка"},
    {50, 0, 30, 30, u"2", u"Детская площадка", 1, u"резиновое покрытие"},
    {0, 20, 40, 10, u"1", u"Тротуар у входа", 2, u""},
};

AcDbObjectId demoGround(AcDbDatabase* db, const AcGePoint3d& corner, const DemoGround& ground,
                        const AcDbObjectId& layer) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, u"SOLID");
  AcGePoint2dArray corners;
  AcGeDoubleArray bulges;
  const double x = corner.x + ground.x, y = corner.y + ground.y;
  const double w = ground.width, h = ground.height;
  for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    corners.append(AcGePoint2d(x + dx, y + dy));
    bulges.append(0.0);
  }
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, bulges);
  resbuf* marker = acutBuildList(AcDb::kDxfRegAppName, RvDbTableDataCivilCommonPavement::kMarkerApplication,
                                 AcDb::kDxfXdAsciiString, ground.cover, AcDb::kDxfXdAsciiString, ground.name,
                                 AcDb::kDxfXdInteger32, ground.position, AcDb::kDxfXdAsciiString, ground.note, 0);
  hatch->setXData(marker);
  acutRelRb(marker);
  return rvDemoAppend(db, hatch, layer);
}

// The mark of a ground as the site-plan commands write it in its upper left corner: its position, name,
// cover type and note (when it has one), a line each, in black over the fill, on a mask of the colour
// behind the drawing (the paper's white on a plot), so that it reads on a fill of any colour.
constexpr double kDemoGroundMarkHeight = 1.5;
constexpr double kDemoGroundMarkInset = 1.0;

AcDbObjectId demoGroundMark(AcDbDatabase* db, const AcGePoint3d& corner, const DemoGround& ground,
                            const AcDbObjectId& layer) {
  CString contents;
  contents.Format(u"Поз. %d\\P%s\\PТип покрытия: %s", ground.position, ground.name, ground.cover);
  if (ground.note[0] != u'\0') contents += CString(u"\\P") + ground.note;
  auto* mark = new AcDbMText;
  mark->setContents(contents.GetString());
  mark->setTextHeight(kDemoGroundMarkHeight);
  mark->setAttachment(AcDbMText::kTopLeft);
  mark->setBackgroundFill(true);
  mark->setUseBackgroundColor(true);
  mark->setLocation(AcGePoint3d(corner.x + ground.x + kDemoGroundMarkInset,
                                corner.y + ground.y + ground.height - kDemoGroundMarkInset, corner.z));
  const AcDbObjectId id = rvDemoAppend(db, mark, layer);
  AcDbObjectPointer<AcDbMText> added(id, AcDb::kForWrite);
  if (added.openStatus() == Acad::eOk) added->setColorIndex(7);
  return id;
}


// The list's column headers write the unit of an area as a unit, "м²", not as the letters "м2." of the
// style's default, as the statements of earthworks beside it write "м³".
void demoAreaUnitWritten(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbTableStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  for (int i = 0; i < style->count(); ++i) {
    RvRsTableStyleColumn* column = style->at(i);
    CString header = column->headerText();
    if (header.Replace(u"м2.", u"м²") > 0) column->setHeaderText(header);
  }
}

void demoSitePlanCommand() {
  ads_point picked;
  if (!rvDemoGetPoint(u"\nЛевый нижний угол площадок: ", picked)) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d corner = rvDemoWcs(picked);
  RvCvObjectManager& objects = RvCvObjectManager::instance();
  RvCvStyleManager& styles = RvCvStyleManager::instance();
  acdbRegApp(RvDbTableDataCivilCommonPavement::kMarkerApplication, db);
  const AcDbObjectId walks = rvDemoLayer(db, u"ГП_ТРОТУАРЫ", 8);
  const AcDbObjectId grounds = rvDemoLayer(db, u"ГП_ПЛОЩАДКИ", 30);
  for (const DemoGround& ground : kDemoGrounds) {
    const AcDbObjectId layer = ground.position == 1 ? grounds : walks;
    if (demoGround(db, corner, ground, layer).isNull() || demoGroundMark(db, corner, ground, layer).isNull())
      rvDemoFailed(u"\nПлощадка не добавлена.");
  }
  const CString layerName = objects.objectLayer(RvCv::kObjectTableCommonPavement, db);
  const AcDbObjectId layer = objects.objectLayerId(RvCv::kObjectTableCommonPavement);
  const AcDbObjectId style = styles.styleDefault(RvCv::kStyleCommonTablePavement, db);
  demoAreaUnitWritten(style);
  acutPrintf(u"\nСтанции как расстояния: %s; слой ведомости: %s; стиль: %s.",
             rvcvUseStationFormatForDistance() != 0 ? u"нет" : u"да", layerName.GetString(),
             styles.styleTypeString(styles.styleType(style)).GetString());

  auto* list = new RvDbTableDataCivilCommonPavement;
  list->setStyleId(style);
  list->setPosition(AcGePoint3d(corner.x, corner.y - 10.0, corner.z));
  const AcDbObjectId listId = rvDemoAppend(db, list, layer);
  AcDbObjectPointer<RvDbTableDataCivilCommonPavement> document(listId, AcDb::kForWrite);
  const bool rebuild = true;
  if (document.openStatus() != Acad::eOk || !document->createAcadTable(rebuild)) {
    rvDemoFailed(u"\nВедомость площадок не построена.");
    return;
  }
  acutPrintf(u"\n%s: строк %d.", document->name().GetString(), document->approximateItemCount());
}

// The plan street from its start point: its vertices, the widths of its bands (the same on both sides,
// from the axis outward), the line weight of each offset line, its names and the colour of each offset (the
// verge a darker green than the slope's hachures, which the picture tells apart by colour).
constexpr double kDemoStreetPoints[][2] = {{0, 0}, {60, 0}, {100, 30}};
constexpr double kDemoStreetWidths[] = {0.0, 3.5, 1.5, 3.0};
constexpr int kDemoStreetWeights[] = {25, 50, 35, 18};
constexpr const ACHAR* kDemoStreetNames[] = {u"Ось", u"Проезд", u"Тротуар", u"Газон"};
constexpr Adesk::UInt16 kDemoStreetColours[] = {1, 7, 4, 94};
constexpr double kDemoStreetRadius = 10.0;

RvRsStreetVertex* demoStreetVertex(const AcGePoint3d& start, const double offset[2]) {
  auto* vertex = new RvRsStreetVertex();
  vertex->setVertex(AcGePoint3d(start.x + offset[0], start.y + offset[1], 0.0));
  vertex->setRadius(kDemoStreetRadius);
  vertex->setJoinType(RvRsStreetVertex::kJoinArc);
  for (size_t i = 0; i < std::size(kDemoStreetWidths); ++i) {
    vertex->appendWidth(kDemoStreetWidths[i], kDemoStreetWidths[i]);
    vertex->appendThickness(kDemoStreetWeights[i]);
    vertex->appendLineType(AcDbObjectId::kNull);
    vertex->appendScale(1.0);
  }
  return vertex;
}

RvDbStreet* demoPlanStreet(const AcGePoint3d& start) {
  auto* street = new RvDbStreet;
  CStringArray names;
  for (const ACHAR* name : kDemoStreetNames) names.Add(name);
  street->setOffsetNames(names);
  street->setNameOffsetCoupling(names);
  for (Adesk::UInt16 index : kDemoStreetColours) {
    RvCmColor colour;
    colour.setColorIndex(index);
    street->addBorderColor(colour);
  }
  for (const auto& offset : kDemoStreetPoints) {
    RvRsStreetVertex* vertex = demoStreetVertex(start, offset);
    if (street->appendVertex(vertex) == 0) delete vertex;
  }
  // Drawn as built (its axis "CENTER" in the axis colour), not in the construction display.
  street->setShowVertex(0);
  // The corner radii where its ends join other streets.
  street->setLeftStartRadius(6.0);
  street->setLeftEndRadius(6.0);
  street->setRightStartRadius(8.0);
  street->setRightEndRadius(8.0);
  return street;
}

// The cross sections of the 3D street: a carriageway with its fall and a pavement on each side, and a
// narrower one without pavements.
RvRsStreetSection demoStreetSections() {
  const auto bandOf = [](double width, double slope, int code, const ACHAR* text, Adesk::UInt16 colour) {
    RvRsStreetSection::RvBand band;
    band.width = width;
    band.slope = slope;
    band.code = code;
    band.text1 = text;
    band.color.setColorIndex(colour);
    return band;
  };
  RvRsStreetSection catalogue;
  RvRsStreetSection::COneSection wide;
  wide.name = u"Улица в жилой застройке";
  for (auto* side : {&wide.leftBands, &wide.rightBands}) {
    side->Add(bandOf(3.5, 0.02, 1, u"Проезжая часть", 7));
    side->Add(bandOf(5.0, 0.015, 2, u"Тротуар", 4));
  }
  catalogue.appendSection(wide);
  RvRsStreetSection::COneSection narrow;
  narrow.name = u"Проезд";
  narrow.leftBands.Add(bandOf(3.0, 0.02, 1, u"Проезжая часть", 7));
  narrow.rightBands.Add(bandOf(3.0, 0.02, 1, u"Проезжая часть", 7));
  catalogue.appendSection(narrow);
  return catalogue;
}

RvDbStreet3D* demoStreet3D(const AcGePoint3d& start) {
  auto* street = new RvDbStreet3D;
  street->setSection(demoStreetSections());
  const double offsets[][2] = {{0, -40}, {80, -40}};
  for (int i = 0; i < 2; ++i) {
    // A vertex made for the street: it takes its bands from the street's catalogue.
    auto* vertex = new RvRsStreetVertex(street);
    vertex->setVertex(AcGePoint3d(start.x + offsets[i][0], start.y + offsets[i][1], 0.0));
    vertex->setSectionIndex(i);
    vertex->setJoinType(RvRsStreetVertex::kJoinSharp);
    if (street->appendVertex(vertex) == 0) delete vertex;
  }
  return street;
}

void demoStreetsCommand() {
  ads_point picked;
  if (!rvDemoGetPoint(u"\nНачальная точка проезда: ", picked)) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d start = rvDemoWcs(picked);
  const AcDbObjectId layer = rvDemoLayer(db, u"ГП_ПРОЕЗДЫ", 5);
  RvDbStreet* plan = demoPlanStreet(start);
  const int planVertices = plan->numVerts(), planOffsets = plan->getWidthNum();
  const double edge = plan->getVertexAt(0)->getWidth(planOffsets - 1, 1);
  const AcDbObjectId planId = rvDemoAppend(db, plan, layer);
  RvDbStreet3D* street3d = demoStreet3D(start);
  const int vertices3d = street3d->numVerts(), offsets3d = street3d->getWidthNum();
  const double carriageway = street3d->getVertexAt(0)->getWidth(1, 1);
  const AcDbObjectId id3d = rvDemoAppend(db, street3d, layer);
  if (planId.isNull() || id3d.isNull()) {
    rvDemoFailed(u"\nПроезд не добавлен.");
    return;
  }
  addAllStreetId(planId);
  addAllStreetId(id3d);
  acutPrintf(u"\nПроезд: вершин %d, смещений %d, до края %.2f м с каждой стороны.", planVertices, planOffsets, edge);
  acutPrintf(u"\nПроезд 3D: вершин %d, смещений %d, проезжая часть %.2f м; проездов в чертеже %d.", vertices3d,
             offsets3d, carriageway, rvcvStreetDocData().allStreetIds.length());
}

// The junction from its point: a main street along x, a street from the north ending on its middle and a
// third one continuing that street from the north; carriageway 3.0 and pavement 2.0 each side, in
// colours of their own.
constexpr double kDemoJunctionStreets[][2][2] = {{{0, 0}, {80, 0}}, {{40, 40}, {40, 0}}, {{40, 80}, {40, 40}}};
constexpr Adesk::UInt16 kDemoJunctionColours[] = {6, 40, 140};

RvDbStreet* demoJunctionStreet(const AcGePoint3d& at, const double (&points)[2][2]) {
  auto* street = new RvDbStreet;
  CStringArray names;
  for (const ACHAR* name : {u"Ось", u"Проезд", u"Тротуар"}) names.Add(name);
  street->setOffsetNames(names);
  street->setNameOffsetCoupling(names);
  for (Adesk::UInt16 index : kDemoJunctionColours) {
    RvCmColor colour;
    colour.setColorIndex(index);
    street->addBorderColor(colour);
  }
  for (const auto& point : points) {
    auto* vertex = new RvRsStreetVertex();
    vertex->setVertex(AcGePoint3d(at.x + point[0], at.y + point[1], 0.0));
    for (double width : {0.0, 3.0, 2.0}) vertex->appendWidth(width, width);
    if (street->appendVertex(vertex) == 0) delete vertex;
  }
  street->setShowVertex(0);
  street->setLeftEndRadius(6.0);
  street->setRightEndRadius(6.0);
  street->setLeftStartRadius(6.0);
  street->setRightStartRadius(6.0);
  return street;
}

void demoJunctionCommand() {
  ads_point picked;
  if (!rvDemoGetPoint(u"\nТочка примыкания: ", picked)) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d at = rvDemoWcs(picked);
  const AcDbObjectId layer = rvDemoLayer(db, u"ГП_ПРОЕЗДЫ", 5);
  AcDbObjectId ids[std::size(kDemoJunctionStreets)];
  for (size_t i = 0; i < std::size(kDemoJunctionStreets); ++i) {
    ids[i] = rvDemoAppend(db, demoJunctionStreet(at, kDemoJunctionStreets[i]), layer);
    if (ids[i].isNull()) {
      rvDemoFailed(u"\nПримыкание не построено.");
      return;
    }
    addAllStreetId(ids[i]);
  }
  // Each street looks for the streets its ends meet, as an edit does; the third first, so that it is the
  // one that continues.
  for (const AcDbObjectId& id : {ids[2], ids[1], ids[0]}) {
    AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
    if (street.openStatus() != Acad::eOk) continue;
    for (int k = 1; k < street->getWidthNum(); ++k) {
      street->findIntersectionStart(id, k);
      street->findIntersectionEnd(id, k);
    }
  }
  AcDbObjectPointer<RvDbStreet> main(ids[0], AcDb::kForRead), side(ids[1], AcDb::kForRead),
      next(ids[2], AcDb::kForRead);
  if (main.openStatus() != Acad::eOk || side.openStatus() != Acad::eOk || next.openStatus() != Acad::eOk) return;
  // A continued end holds a vertex beyond the street's own ones.
  const bool continued = next->getVertexAt(next->numVerts()) != nullptr;
  acutPrintf(u"\nПримыкание: боковой проезд %s к главному, следующий %s.",
             main->findSoftPtrIdStreets(ids[1]) >= 0 && side->getEndJoin() == RvCv::kJoinStreet ? u"примыкает"
                                                                                                : u"не примыкает",
             continued ? u"продолжает боковой" : u"не продолжает боковой");
}

// The building's outline from its corner, counter-clockwise; a door with a porch on the front wall and a
// gate on the right one, each given by a point on the wall and a point on the side of its porch.
constexpr double kDemoBuildingPoints[][2] = {{0, 0}, {12, 0}, {12, 8}, {0, 8}};

void demoBuildingCommand() {
  ads_point picked;
  if (!rvDemoGetPoint(u"\nУгол здания: ", picked)) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d corner = rvDemoWcs(picked);
  auto* building = new RvDbBuilding;
  AcDbPolyline outline;
  unsigned int index = 0;
  for (const auto& point : kDemoBuildingPoints)
    outline.addVertexAt(index++, AcGePoint2d(corner.x + point[0], corner.y + point[1]));
  outline.setClosed(Adesk::kTrue);
  building->setPolyline(outline);
  building->setHouseType(0);
  building->setShowOtmostka(1);
  // The blind area lies outside the walls: on the right of a counter-clockwise outline, the side of
  // positive offsets (0), and on the left of a clockwise one.
  double twiceArea = 0.0;
  for (size_t i = 0; i < std::size(kDemoBuildingPoints); ++i) {
    const auto& a = kDemoBuildingPoints[i];
    const auto& b = kDemoBuildingPoints[(i + 1) % std::size(kDemoBuildingPoints)];
    twiceArea += a[0] * b[1] - b[0] * a[1];
  }
  building->setOtmostkaType(twiceArea > 0.0 ? 0 : 1);
  building->setFloorNum(3);
  RvCmColor porch, ticks;
  porch.setColorIndex(2);
  ticks.setColorIndex(1);
  const AcGeVector3d front(4, 0, 0), side(12, 4, 0);
  const int door = building->addAperture(corner + front, corner + front - AcGeVector3d(0, 3, 0), 1.2, 1, 0.5, 0.1, 0.0,
                                         ticks, porch, 1.5, 2.4, 0.1, 0.15, 1, 1, 0);
  const int gate = building->addAperture(corner + side, corner + side + AcGeVector3d(3, 0, 0), 3.0, 1, 0.5, 0.1, 0.0,
                                         ticks, porch, 0.0, 0.0, 0.0, 0.0, 1, 0, 1);
  const int openings = building->apertureCount(), storeys = building->floorNum();
  const double height = building->floorHeight();
  if (rvDemoAppend(db, building, rvDemoLayer(db, u"ГП_ЗДАНИЯ", 30)).isNull()) {
    rvDemoFailed(u"\nЗдание не добавлено.");
    return;
  }
  acutPrintf(u"\nЗдание: проёмов %d (дверь %s, ворота %s), этажей %d по %.2f м.", openings,
             door != 0 ? u"принята" : u"отклонена", gate != 0 ? u"приняты" : u"отклонены", storeys, height);
}

const RvDemoCommandSet kDemoSitePlanCommands{
    {u"RVDEMOSITEPLAN", u"ДЕМОГЕНПЛАН", demoSitePlanCommand},
    {u"RVDEMOSTREETS", u"ДЕМОПРОЕЗДЫ", demoStreetsCommand},
    {u"RVDEMOJUNCTION", u"ДЕМОПРИМЫКАНИЕ", demoJunctionCommand},
    {u"RVDEMOBUILDING", u"ДЕМОЗДАНИЕ", demoBuildingCommand},
};

}  // namespace
