// A module that registers commands for the editor's script tests. RVTESTDRAW (local name ТЕСТЧЕРТИТЬ)
// asks for a start point, then for an end point or the keyword Круг (global Circle); a point draws a
// line, the keyword asks for a radius and draws a circle about the start point. Both go to model space
// of the working drawing, on the current layer in the colour RVTESTLAYER chose. RVTESTSEND sends
// "RVTESTDRAW 0,0 5,5 " to the command line, RVTESTAGAIN sends itself. RVTESTLAYER asks for a layer name (made when
// missing) and a colour index for what is drawn next (an index above 256 fails the command). RVTESTSELECT asks for two
// corners and colours yellow (2) what crosses them on a layer "ДОРОГА-#" in red or green. RVTESTJIG drags a line from a
// start point until a point or the keyword Замкнуть, and adds it. RVTESTMONITOR switches on (and, given again, off) a
// monitor that shows the layer under the cursor as its tooltip and in the text window. RVTESTCUT asks for a file and a
// length and cuts the file to it.
#include <unistd.h>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "acedinpt.h"
#include "dbjig.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace {

constexpr const ACHAR* kGroup = u"RVTEST_COMMANDS";
constexpr Adesk::UInt16 kSelectedColor = 2;

// The colour index of what the commands draw next (256: by layer).
Adesk::UInt16 gColor = 256;

void appendToModelSpace(AcDbEntity* entity) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return;
  }
  entity->setDatabaseDefaults(db);
  entity->setColorIndex(gColor);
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

void layerCommand() {
  ACHAR name[64];
  int color = 0;
  if (acedGetString(1, u"\nСлой: ", name, 64) != RTNORM) return;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetInt(u"\nЦвет: ", &color) != RTNORM) return;
  if (color > 256) {
    acutPrintf(u"\nЦвета %d нет.", color);
    acedFailCommand(acDocManager->curDocument());
    return;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return;
  if (!table->has(name)) {
    auto* record = new AcDbLayerTableRecord();
    record->setName(name);
    if (table->add(record) == Acad::eOk) record->close();
    else delete record;
  }
  table->close();
  resbuf layer{};
  layer.restype = RTSTR;
  layer.resval.rstring = name;
  acedSetVar(u"CLAYER", &layer);
  gColor = Adesk::UInt16(color);
}

void selectCommand() {
  ads_point a, b;
  if (acedGetPoint(nullptr, u"\nПервый угол: ", a) != RTNORM) return;
  if (acedGetCorner(a, u"\nВторой угол: ", b) != RTNORM) return;
  resbuf* filter = acutBuildList(8, u"ДОРОГА-#", -4, u"<OR", 62, 1, 62, 3, -4, u"OR>", 0);
  ads_name set;
  const int rc = acedSSGet(u"_C", a, b, filter, set);
  acutRelRb(filter);
  if (rc != RTNORM) {
    acutPrintf(u"\nВыбрано: 0");
    return;
  }
  Adesk::Int32 n = 0;
  acedSSLength(set, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name e;
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acedSSName(set, i, e) != RTNORM || acdbGetObjectId(id, e) != Acad::eOk) continue;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->setColorIndex(kSelectedColor);
    entity->close();
  }
  acedSSFree(set);
  acutPrintf(u"\nВыбрано: %d", int(n));
}

// Drags the end of a line from a start point.
class LineJig : public AcEdJig {
public:
  explicit LineJig(const AcGePoint3d& start) : mLine(new AcDbLine(start, start)) {}
  ~LineJig() override { delete mLine; }
  DragStatus sampler() override { return acquirePoint(mEnd, mLine->startPoint()); }
  Adesk::Boolean update() override {
    mLine->setEndPoint(mEnd);
    return Adesk::kTrue;
  }
  AcDbEntity* entity() const override { return mLine; }
  // The line goes to the drawing, which owns it from then on.
  void add() {
    if (!append().isNull()) mLine = nullptr;
  }

private:
  AcDbLine* mLine;
  AcGePoint3d mEnd;
};

void jigCommand() {
  ads_point start;
  if (acedGetPoint(nullptr, u"\nНачало: ", start) != RTNORM) return;
  LineJig jig(wcsOf(start));
  jig.setDispPrompt(u"\nКонец или [Замкнуть]: ");
  jig.setKeywordList(u"Замкнуть _Close");
  const AcEdJig::DragStatus status = jig.drag();
  acutPrintf(u"\nВыборок: %d, показано: %d", jig.sampleCount(), jig.updateCount());
  if (status == AcEdJig::kNormal || status == AcEdJig::kKW1) jig.add();
}

// Shows the layer of the entity under the cursor.
class LayerMonitor : public AcEdInputPointMonitor {
public:
  Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult& output) override {
    if (input.pickedEntities().isEmpty()) return Acad::eOk;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, input.pickedEntities()[0], AcDb::kForRead) != Acad::eOk) return Acad::eOk;
    ACHAR* layer = entity->layer();
    entity->close();
    output.setAdditionalTooltipString(layer);
    acutPrintf(u"\nПодсказка: %s", layer);
    acutDelString(layer);
    return Acad::eOk;
  }
};

LayerMonitor gMonitor;
AcApDocument* gMonitored = nullptr;

void stopMonitor() {
  if (gMonitored == nullptr) return;
  gMonitored->inputPointManager()->removePointMonitor(&gMonitor);
  gMonitored->inputPointManager()->turnOffForcedPick();
  gMonitored = nullptr;
}

void monitorCommand() {
  if (gMonitored != nullptr) {
    stopMonitor();
    return;
  }
  gMonitored = acDocManagerPtr()->curDocument();
  if (gMonitored == nullptr) return;
  gMonitored->inputPointManager()->addPointMonitor(&gMonitor);
  gMonitored->inputPointManager()->turnOnForcedPick();
}

void sendCommand() {
  AcApDocument* doc = acDocManagerPtr()->curDocument();
  acedSendStringToExecute(doc, u"RVTESTDRAW 0,0 5,5 ");
}

// Cuts a file (the script that runs, in the tests) to the length asked for, as a program that rewrites
// it while it runs would.
void cutCommand() {
  ACHAR name[1024];
  ads_real length = 0;  // a real: a whole number prompt takes 16 bits
  if (acedGetString(1, u"\nФайл: ", name, 1024) != RTNORM) return;
  acedInitGet(RSG_NONEG, nullptr);
  if (acedGetReal(u"\nДлина: ", &length) != RTNORM) return;
  if (::truncate(rv::toUtf8(name).c_str(), static_cast<off_t>(length)) != 0)
    acedFailCommand(acDocManager->curDocument());
}

void sendItselfCommand() { acedSendStringToExecute(acDocManagerPtr()->curDocument(), u"RVTESTAGAIN\n"); }

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acedRegCmds->addCommand(kGroup, u"RVTESTDRAW", u"ТЕСТЧЕРТИТЬ", Acad::kModal, drawCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTSEND", u"ТЕСТПОСЛАТЬ", Acad::kModal, sendCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTAGAIN", u"ТЕСТСНОВА", Acad::kModal, sendItselfCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTLAYER", u"ТЕСТСЛОЙ", Acad::kModal, layerCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTSELECT", u"ТЕСТВЫБРАТЬ", Acad::kModal, selectCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTJIG", u"ТЕСТТЯНУТЬ", Acad::kModal, jigCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTMONITOR", u"ТЕСТМОНИТОР", Acad::kModal, monitorCommand);
    acedRegCmds->addCommand(kGroup, u"RVTESTCUT", u"ТЕСТОБРЕЗАТЬ", Acad::kModal, cutCommand);
  }
  if (msg == AcRx::kUnloadDwgMsg) stopMonitor();  // the document goes
  if (msg == AcRx::kUnloadAppMsg) {
    stopMonitor();
    acedRegCmds->removeGroup(kGroup);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
