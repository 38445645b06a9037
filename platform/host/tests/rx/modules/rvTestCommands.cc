// A module that registers a command for the editor's script tests. RVTESTDRAW (local name ТЕСТЧЕРТИТЬ)
// asks for a start point, then for an end point or the keyword Круг (global Circle); a point draws a
// line, the keyword asks for a radius and draws a circle about the start point. Both go to model space
// of the working drawing. RVTESTSEND sends "RVTESTDRAW 0,0 5,5 " to the command line.
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rxdlinkr.h"

namespace {

constexpr const ACHAR* kGroup = u"RVTEST_COMMANDS";

void appendToModelSpace(AcDbEntity* entity) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return;
  }
  if (space->appendAcDbEntity(entity) == Acad::eOk) entity->close();
  else delete entity;
  space->close();
}

AcGePoint3d wcsOf(const ads_point p) {
  resbuf ucs{}, wcs{};
  ucs.restype = wcs.restype = RTSHORT;
  ucs.resval.rint = 1;
  ads_point out;
  acedTrans(p, &ucs, &wcs, 0, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

void drawCommand() {
  ads_point start, end;
  if (acedGetPoint(nullptr, u"\nНачальная точка: ", start) != RTNORM) return;
  acedInitGet(0, u"Круг _Circle");
  int rc = acedGetPoint(start, u"\nКонечная точка или [Круг]: ", end);
  if (rc == RTNORM) {
    appendToModelSpace(new AcDbLine(wcsOf(start), wcsOf(end)));
    return;
  }
  ACHAR keyword[64];
  if (rc != RTKWORD || acedGetInput(keyword, 64) != RTNORM || std::u16string(keyword) != u"Circle") return;
  ads_real radius = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetDist(start, u"\nРадиус: ", &radius) != RTNORM) return;
  appendToModelSpace(new AcDbCircle(wcsOf(start), AcGeVector3d::kZAxis, radius));
}

void sendCommand() {
  AcApDocument* doc = acDocManagerPtr()->curDocument();
  acedSendStringToExecute(doc, u"RVTESTDRAW 0,0 5,5 ");
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acedRegCmds->addCommand(kGroup, u"RVTESTDRAW", u"ТЕСТЧЕРТИТЬ", Acad::kModal, drawCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTSEND", u"ТЕСТПОСЛАТЬ", Acad::kModal, sendCommand);
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
