// The demonstration's pipe network, made through the piping module's own classes. RVDEMONETWORK (local
// name ДЕМОСЕТЬ) asks for the start point and makes the gravity sewer "К1": four vertices, the two
// inner ones wells, three segments of ceramic pipe 0.3 (wall 0.03) whose tray falls 0.2 from vertex to
// vertex from 120.0, its name written in the middle of the first pipe. It prints the network's listing,
// the station of each vertex and the grade of each pipe in the flow direction.
#include <cmath>

#include "RvDemoCommands.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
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
  if (acedGetPoint(nullptr, u"\nНачальная точка сети: ", start) != RTNORM) return;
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
    acutPrintf(u"\nСеть не добавлена.");
    return;
  }
  net->setDatabaseDefaults(db);
  AcDbObjectId netId;
  if (space->appendAcDbEntity(netId, net) == Acad::eOk) {
    reportDemoNetwork(*net);
    net->close();
  } else {
    delete net;
    acutPrintf(u"\nСеть не добавлена.");
  }
  space->close();
}

const RvDemoCommandSet kDemoPipingCommands{
    {u"RVDEMONETWORK", u"ДЕМОСЕТЬ", demoNetworkCommand},
};

}  // namespace
