// The demonstration's pipe network, made through the piping module's own classes. RVDEMONETWORK (local
// name ДЕМОСЕТЬ) asks for the start point and makes the gravity sewer "К1": four vertices, the two
// inner ones wells, three segments of ceramic pipe 0.3 (wall 0.03) whose tray falls 0.2 from vertex to
// vertex from 120.0, its name written in the middle of the first pipe. It prints the network's listing,
// the station of each vertex and the grade of each pipe in the flow direction. RVDEMOTRENCH (ДЕМОТРАНШЕЯ)
// lays a trench over "К1": one segment along each pipe under ground 2.5 above its tray, a pit at each
// well, computed, with the outline of the whole excavation built, and prints its quantities.
// RVDEMONETWORKLABELS (ДЕМОПОДПИСИСЕТИ) lays a steel casing of 0.5 over 10 m of the third pipe of "К1"
// and writes a segment label of the drawing's standard style on its second pipe, listed with the network.
// RVDEMOSTATIONLINES (ДЕМОВЫНОСКИПИКЕТОВ) puts the station annotations of "К1" into the drawing as the
// extension lines the network makes for them, the one at its end turned away from it. RVDEMONETWORKTABLE
// (ДЕМОВЕДОМОСТЬСЕТИ) asks for the upper left corner of the statement of network elements of every network
// and builds it as a host table by the drawing's standard style of that statement.
#include <cmath>
#include <vector>

#include "RvDemoCommands.h"
#include "RvDbNet.h"
#include "RvDbCase.h"
#include "RvDbExtensionLine.h"
#include "RvDbNetTrench.h"
#include "RvDbNetworkLabel.h"
#include "dbpl.h"
#include "gelnsg2d.h"
#include "RvDbSegmentInfo.h"
#include "RvDbTableDataNetworkEntity.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"
#include "RvNtStyleManager.h"
#include "dbobjptr.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvutCoordinates.h"

namespace {

constexpr double kDemoNetworkTopElevation = 120.0;
constexpr double kDemoNetworkFall = 0.2;
// The name's inscription: half way along the first pipe.
constexpr double kDemoNetworkInscription = 0.5;
// The plan of the network from its start point.
constexpr double kDemoNetworkOffsets[][2] = {{0, 0}, {40, 0}, {80, 10}, {120, 10}};
// The trench over the sewer: the ground above the tray, the wells' size, the pits' sand base and work
// zone, and the trench's colour.
constexpr double kDemoTrenchDepth = 2.5;
constexpr double kDemoTrenchWellDiameter = 1.0;
constexpr double kDemoTrenchSandBase = 0.1;
constexpr double kDemoTrenchPitZone = 0.5;
constexpr Adesk::UInt16 kDemoTrenchColour = 6;

// The listing, then stations and grades (in per mille: a fall is negative).
void reportDemoNetwork(const RvDbNet& net) {
  net.list();
  for (int i = 0; i < net.numVerts(); ++i)
    acutPrintf(u"\n Вершина %d: ПК%s", i, net.stationToString(net.station(static_cast<double>(i))).GetString());
  for (int k = 0; k < net.numSegments(); ++k)
    acutPrintf(u"\n Участок %d: уклон %.2f‰", k, std::tan(net.grade(k + 0.5)) * 1000.0);
  acutPrintf(u"\n");
}

void demoNetworkCommand() {
  ads_point start;
  if (!rvDemoGetPoint(u"\nНачальная точка сети: ", start)) return;
  rvutTransToWcs(start);
  auto* net = new RvDbNet;
  net->setUniqueName(u"К1");
  net->setTypeNet(u"Канализация");
  net->setIsSelfFlowing(true);
  int id = 0;
  for (const auto& offset : kDemoNetworkOffsets) {
    const AcGePoint2d point(start[0] + offset[0], start[1] + offset[1]);
    net->addVertexAt(net->numVerts(), point, RvDbVertex::kVertex, id++);
  }
  for (int k = 0; k < net->numSegments(); ++k) {
    RvDbSegmentInfo* pipe = net->segmentInfo(k);
    pipe->setTypePipe(u"Керамическая");
    pipe->setPipeDiam(0.3);
    pipe->setWallWidth(0.03);
  }
  for (int i = 0; i < net->numVerts(); ++i) net->setZInVertex(i, kDemoNetworkTopElevation - kDemoNetworkFall * i);
  for (int i = 1; i + 1 < net->numVerts(); ++i) net->addShaft(i, RvDbVertex::kShaft);
  AcGeDoubleArray inscriptions;
  inscriptions.append(kDemoNetworkInscription);
  net->setInscriptions(inscriptions);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete net;
    rvDemoFailed(u"\nСеть не добавлена.");
    return;
  }
  net->setDatabaseDefaults(db);
  AcDbObjectId netId;
  if (space->appendAcDbEntity(netId, net) == Acad::eOk) {
    reportDemoNetwork(*net);
    net->close();
  } else {
    delete net;
    rvDemoFailed(u"\nСеть не добавлена.");
  }
  space->close();
}

// The network named "К1" of model space, open for read; null, said on the command line, when there is none.
RvDbNet* openDemoSewer(AcDbDatabase* db) {
  AcDbBlockTableRecord* space = nullptr;
  std::vector<AcDbObjectId> ids;
  if (db != nullptr && acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    ids = space->entityIds();
    space->close();
  }
  for (const AcDbObjectId& id : ids) {
    RvDbNet* net = nullptr;
    if (acdbOpenObject(net, id, AcDb::kForRead) != Acad::eOk) continue;
    if (net->uniqueName() == u"К1") return net;
    net->close();
  }
  rvDemoFailed(u"\nВ чертеже нет сети \"К1\".");
  return nullptr;
}

// One segment of the trench along each pipe of the network, a pit at each well.
void layDemoTrench(const RvDbNet& net, RvDbNetTrench& trench) {
  for (int k = 0; k < net.numSegments(); ++k) {
    AcGePoint3d from, to;
    double zFrom = 0.0, zTo = 0.0;
    net.getPointAt(k, from);
    net.getPointAt(k + 1, to);
    net.getZInVertex(k, zFrom);
    net.getZInVertex(k + 1, zTo);
    RvRsNetTrenchSegment* segment = trench.createNewSegment();
    RvRsNetTrenchSegment::RvRsNetTrenchSegmentParams* pipe = segment->addParams();
    const RvDbSegmentInfo* info = net.segmentInfo(k);
    pipe->setNetName(net.uniqueName());
    pipe->setPipeInscription(info->typePipe());
    pipe->setOwnerSegmentId(k);
    pipe->setStartVertexId(net.vertex(k)->id());
    pipe->setEndVertexId(net.vertex(k + 1)->id());
    pipe->setStartStation(net.station(static_cast<double>(k)));
    pipe->setEndStation(net.station(static_cast<double>(k + 1)));
    pipe->setStartParam(k);
    pipe->setEndParam(k + 1);
    pipe->setStartPipeCoordinate(AcGePoint3d(from.x, from.y, zFrom));
    pipe->setEndPipeCoordinate(AcGePoint3d(to.x, to.y, zTo));
    pipe->setPipeDiameter(info->pipeDiameterOuter());
    pipe->setPipeWallWidth(info->wallWidth());
    pipe->setStartElevation(zFrom + kDemoTrenchDepth);
    pipe->setEndElevation(zTo + kDemoTrenchDepth);
    // Laid on natural ground with socket joints: the work zone of the least bottom width.
    segment->setJointConnection(0, RvRsNetTrenchSegment::kJointType0);
    segment->setPipePilling(RvRsNetTrenchSegment::kPillingType0);
  }
  for (int i = 0; i < net.numVerts(); ++i) {
    if (net.vertex(i)->typeVertex() != RvDbVertex::kShaft) continue;
    AcGePoint3d at, next;
    double z = 0.0;
    net.getPointAt(i, at);
    net.getPointAt(i + 1, next);
    net.getZInVertex(i, z);
    RvRsNetTrenchDitch* ditch = trench.createNewDitch();
    ditch->setNetName(net.uniqueName());
    ditch->setShaftId(net.vertex(i)->id());
    ditch->setShaftNumber(i);
    ditch->setShaftMark(u"КЦ-10");
    ditch->setShaftDiameter(kDemoTrenchWellDiameter);
    ditch->setShaftHeight(kDemoTrenchDepth);
    ditch->setShaftPosition(AcGePoint3d(at.x, at.y, z));
    ditch->setDirection(AcGeVector2d(next.x - at.x, next.y - at.y));
    ditch->setSandBaseHeight(kDemoTrenchSandBase);
    ditch->setWorkZone(kDemoTrenchPitZone);
  }
  trench.calculate();
  trench.updateDrawingEntities();
  trench.setColorIndex(kDemoTrenchColour);
}

void reportDemoTrench(const RvDbNetTrench& trench) {
  double volume = 0.0;
  for (int k = 0; k < trench.segmentNumber(); ++k) volume += trench.segmentAt(k)->trenchVolume();
  for (int i = 0; i < trench.ditchNumber(); ++i) volume += trench.ditchAt(i)->ditchVolume();
  int pieces = 0;
  for (int k = 0; k < trench.segmentNumber(); ++k) {
    AcArray<void*> entities;
    trench.segmentAt(k)->getDrawingEntities(entities);
    pieces += entities.length();
  }
  acutPrintf(u"\nТраншея по сети \"К1\": участков %d, котлованов %d, частей контура %d, объём выемки %.2f м³\n",
             trench.segmentNumber(), trench.ditchNumber(), pieces, volume);
}

// The widest offset from the pipe of the trench's outline along the pipe's segment: the top corners of its
// sections at the segment's ends.
double demoTrenchHalfWidth(const RvRsNetTrenchSegment& segment) {
  double half = 0.0;
  for (bool start : {true, false}) {
    AcArray<void*> contours;
    if (start) segment.getStartSectionContours(contours);
    else segment.getEndSectionContours(contours);
    for (void* contour : contours) {
      auto* outline = static_cast<AcDbPolyline*>(contour);
      for (unsigned i = 0; i < outline->numVerts(); ++i) {
        AcGePoint2d corner;
        if (outline->getPointAt(i, corner) == Acad::eOk) half = std::max(half, std::abs(corner.x));
      }
      delete outline;
    }
  }
  return half;
}

// The segment labels of the network stand over their pipes, where the trench's outline, drawn after them,
// would run through them (no mask of theirs can hide what is drawn later): each is moved off its pipe to
// the left (the side its texts stand on) by the trench's half width there, so that it stands over the
// outline as it stood over the pipe.
void demoLabelsClearOfTrench(const RvDbNet& net, const RvDbNetTrench& trench) {
  for (int i = 0; i < net.labelSet().labelCount(); ++i) {
    AcDbObjectPointer<RvDbNetworkLabel> label(net.labelSet().labelAt(i), AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk || label->type() != RvDbNetworkLabel::kLabelSegment) continue;
    // The pipe the label stands on: the one nearest its place.
    const AcGePoint2d at = label->location();
    int k = -1;
    double nearest = 0.0;
    AcGeVector2d along;
    for (int j = 0; j + 1 < net.numVerts() && j < trench.segmentNumber(); ++j) {
      AcGePoint2d from, to;
      net.getPointAt(j, from);
      net.getPointAt(j + 1, to);
      const double distance = AcGeLineSeg2d(from, to).distanceTo(at);
      if (k >= 0 && distance >= nearest) continue;
      k = j;
      nearest = distance;
      along = (to - from).normal();
    }
    if (k < 0) continue;
    const AcGeVector2d left(-along.y, along.x);
    label->setLeaderVisible(RvSt::kElementHidden);
    label->setDraggedPosition(false, at + left * demoTrenchHalfWidth(*trench.segmentAt(k)));
  }
}

void demoTrenchCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  RvDbNet* net = openDemoSewer(db);
  if (net == nullptr) return;
  auto* trench = new RvDbNetTrench;
  // The drawing's picture is a plot: the trench is plotted, so that the picture shows it.
  trench->setDrawOnPlot(true);
  layDemoTrench(*net, *trench);
  demoLabelsClearOfTrench(*net, *trench);
  net->close();
  reportDemoTrench(*trench);
  if (rvDemoAppend(db, trench).isNull()) rvDemoFailed(u"\nТраншея не добавлена.");
}

// The casing's pipe (the third, clear of the network's name in the first) and its stretch of it, its pipe,
// and the parameter of the label on the second pipe.
constexpr int kDemoCaseSegment = 2;
constexpr double kDemoCaseStart = 15.0;
constexpr double kDemoCaseEnd = 25.0;
constexpr double kDemoCaseOuterDiameter = 0.5;
constexpr double kDemoCaseWall = 0.01;
constexpr double kDemoSegmentLabelParam = 1.5;

void demoNetworkLabelsCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  RvDbNet* found = openDemoSewer(db);
  if (found == nullptr) return;
  const AcDbObjectId netId = found->objectId();
  found->close();
  AcDbObjectPointer<RvDbNet> net(netId, AcDb::kForWrite);
  if (net.openStatus() != Acad::eOk) return;
  auto* casing = new RvDbCase(net->segmentInfo(kDemoCaseSegment));
  casing->setId(1);
  casing->setStartDist(kDemoCaseStart);
  casing->setEndDist(kDemoCaseEnd);
  casing->setWallWidth(kDemoCaseWall);
  casing->setDiameterOuter(kDemoCaseOuterDiameter);
  casing->setTypePipe(u"Стальная");
  net->segmentInfo(kDemoCaseSegment)->addCase(casing);
  net.close();
  const AcDbObjectId style = RvNtStyleManager().styleStandard(RvNt::kStyleNetworkLabelSegment, db);
  const AcDbObjectId labelId =
      rvDemoAppend(db, new RvDbNetworkLabel(RvDbNetworkLabel::kLabelSegment, netId, kDemoSegmentLabelParam, style));
  if (labelId.isNull()) {
    rvDemoFailed(u"\nПодпись сети не добавлена.");
    return;
  }
  AcDbObjectPointer<RvDbNet> labelled(netId, AcDb::kForWrite);
  if (labelled.openStatus() != Acad::eOk) return;
  labelled->labelSet().labelAppend(labelId);
  acutPrintf(u"\nФутляр на участке %d сети \"К1\": длина %.2f м, наружный диаметр %.0f мм; подписей сети %d.\n",
             kDemoCaseSegment, labelled->findCase(1)->length2d(), kDemoCaseOuterDiameter * 1000.0,
             labelled->labelSet().labelCount());
}

// The annotation of the network's end leans back over the last pipe, where its shelf would meet the one of
// the vertex before; it is turned to lean the other way, away from the network, as a user drags it.
void demoTurnEndAnnotation(const RvDbNet& net, AcArray<AcDbEntity*>& lines) {
  AcGePoint2d end;
  net.getPointAt(net.numVerts() - 1, end);
  for (AcDbEntity* entity : lines) {
    auto* line = RvDbExtensionLine::cast(entity);
    if (line == nullptr || !line->GetBasePoint().isEqualTo(AcGePoint3d(end.x, end.y, 0.0))) continue;
    const AcGeVector3d lean = line->GetCrossPoint() - line->GetBasePoint();
    line->SetCrossPoint(line->GetBasePoint() + AcGeVector3d(std::abs(lean.x), lean.y, lean.z));
  }
}

void demoStationLinesCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  RvDbNet* net = openDemoSewer(db);
  if (net == nullptr) return;
  AcArray<AcDbEntity*> lines;
  net->createStationObjects(lines);
  demoTurnEndAnnotation(*net, lines);
  net->close();
  int appended = 0;
  for (AcDbEntity* line : lines) appended += rvDemoAppend(db, line).isNull() ? 0 : 1;
  acutPrintf(u"\nВыносок пикетов сети \"К1\": %d.\n", appended);
}

// The pipes' grades of the statement written with their unit, per mille, which a reader would otherwise
// take for per cent: the grade field's format per mille with its sign, as the profile writes its grades
// ("-5.00‰").
void demoNetworkGradesWithUnit(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbTableStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  for (int i = 0; i < style->count(); ++i) {
    RvRsTableStyleColumn* column = style->at(i);
    CString content = column->contentValue();
    if (content.Replace(u"(Fgr_pm|", u"(Fgr_pm_s|") > 0) column->setContentValue(content);
  }
}

void demoNetworkTableCommand() {
  ads_point corner;
  if (!rvDemoGetPoint(u"\nЛевый верхний угол ведомости элементов сети: ", corner)) return;
  AcDbDatabase* db = rvDemoDatabase();
  auto* table = new RvDbTableDataNetworkEntity();
  table->setNetType(u"Все типы сетей");
  table->setSelectAllNet(1);
  const AcDbObjectId styleId = RvNtStyleManager().styleStandard(RvNt::kStyleNetworkTableEntity, db);
  demoNetworkGradesWithUnit(styleId);
  table->setStyleId(styleId);
  table->setPosition(rvDemoWcs(corner));
  const int rows = table->approximateItemCount();
  const AcDbObjectId id = rvDemoAppend(db, table);
  AcDbObjectPointer<RvDbTableData> document(id, AcDb::kForWrite);
  const bool rebuild = true;
  if (document.openStatus() != Acad::eOk || !document->createAcadTable(rebuild)) {
    rvDemoFailed(u"\nВедомость элементов сети не построена.");
    return;
  }
  acutPrintf(u"\nСтрок ведомости элементов сети: %d.\n", rows);
}

const RvDemoCommandSet kDemoPipingCommands{
    {u"RVDEMONETWORK", u"ДЕМОСЕТЬ", demoNetworkCommand},
    {u"RVDEMOTRENCH", u"ДЕМОТРАНШЕЯ", demoTrenchCommand},
    {u"RVDEMONETWORKLABELS", u"ДЕМОПОДПИСИСЕТИ", demoNetworkLabelsCommand},
    {u"RVDEMOSTATIONLINES", u"ДЕМОВЫНОСКИПИКЕТОВ", demoStationLinesCommand},
    {u"RVDEMONETWORKTABLE", u"ДЕМОВЕДОМОСТЬСЕТИ", demoNetworkTableCommand},
};

}  // namespace
