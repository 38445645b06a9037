// libFuzzer target: any bytes as the filed record of a network structure (the first byte its kind code,
// below 23, read at the middle vertex of a network) or as a whole pipe network ('n'); any other first
// byte tries the rest as the record of each kind with a record of its own. The readers must refuse or
// take the bytes without crashing; what they take must draw in plan and 3D, offer and move its grips,
// answer its hit test and connection points, and file itself again.
#include <cstddef>
#include <cstdint>

#include "RvDbNet.h"
#include "RvDbShaftKinds.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "girecord.h"

namespace {

constexpr int kStructureKindCount = 23;
constexpr RvDbVertex::TypeVertex kRecordKinds[] = {RvDbVertex::kConnector,
                                                   RvDbVertex::kShaft,
                                                   RvDbVertex::kChamber,
                                                   RvDbVertex::kFireHydrant,
                                                   RvDbVertex::kStormCollector,
                                                   RvDbVertex::kHydroLock,
                                                   RvDbVertex::kWaterInlet,
                                                   RvDbVertex::kVertexConstruction,
                                                   RvDbVertex::kCompensatorVertex,
                                                   RvDbVertex::kFixedStay,
                                                   RvDbVertex::kSlideStay,
                                                   RvDbVertex::kCompensator,
                                                   RvDbVertex::kConnectorToBuliding,
                                                   RvDbVertex::kConnectorToConstruction,
                                                   RvDbVertex::kDock,
                                                   RvDbVertex::kLight};

bool registerStructuresOnce() {
  rvPresentationInitClasses();
  rvPipingInitClasses();
  return true;
}

void fileStructureAgain(const auto& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

template <class Drawn>
void drawBothWays(Drawn& drawn) {
  for (bool plan : {true, false}) {
    for (bool dragging : {false, true}) {
      RvGiDisplayList list;
      RvGiRecordingOptions options;
      options.dragging = dragging;
      if (!plan) options.regenType = kAcGiHideOrShadeCommand;
      RvGiRecordingContext context(list, options);
      if (plan) {
        drawn.draw2d(context.worldDraw());
      } else {
        drawn.draw3d(context.worldDraw());
      }
    }
  }
}

void askStructure(RvDbVertex& taken, AcDbDatabase* db) {
  drawBothWays(taken);
  AcGePoint3dArray points;
  AcDbIntArray types, kinds, ids;
  AcGeVector2dArray directions;
  taken.getGripPoints(points, &types, &directions, &kinds, &ids);
  AcDbIntArray moved;
  for (int i = 0; i < 3; ++i) moved.append(i);
  taken.moveGripPoint(moved, AcGeVector3d(0.5, 0.5, 0.0));
  taken.isPointInside(AcGePoint2d(10.2, 0.1));
  taken.pointConnectSegment(0);
  taken.pointConnectSegment(1);
  taken.zTop();
  taken.zBottom(0);
  AcGePoint2dArray crossings;
  taken.getIntersectPoint(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0, crossings);
  fileStructureAgain(taken, db);
}

// (0, 0), the structure of the kind at (10, 0), (20, 5); the record read into the structure.
void readStructure(RvDbVertex::TypeVertex kind, const uint8_t* body, size_t length, AcDbDatabase* db) {
  RvDbNet net;
  int id = 1;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(20, 5)})
    net.addVertexAt(net.numVerts(), p, RvDbVertex::kVertex, id++);
  net.setZInVertex(1, 30.0);
  RvDbVertex* structure = net.changeTypeVertex(1, kind);
  if (structure == nullptr) structure = net.vertex(1);
  AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
  if (structure->dwgInFields(&filer) == Acad::eOk) askStructure(*structure, db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerStructuresOnce();
  (void)registered;
  static AcDbDatabase* db = [] {
    auto* made = new AcDbDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(made);
    return made;
  }();
  if (size == 0) return 0;
  const int kind = data[0];
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  if (kind < kStructureKindCount) {
    readStructure(static_cast<RvDbVertex::TypeVertex>(kind), body, length, db);
  } else if (kind == 'n') {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNet net;
    if (net.dwgInFields(&filer) == Acad::eOk) {
      drawBothWays(net);
      for (int i = 0; i < net.numVerts(); ++i) {
        AcGePoint3dArray points;
        net.vertex(i)->getGripPoints(points, nullptr, nullptr, nullptr, nullptr);
        net.vertex(i)->pointConnectSegment(1);
      }
      fileStructureAgain(net, db);
    }
  } else {
    for (RvDbVertex::TypeVertex well : kRecordKinds) readStructure(well, body, length, db);
  }
  return 0;
}
