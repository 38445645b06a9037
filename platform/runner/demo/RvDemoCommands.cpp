// The frame of the demonstration's command module: the registered commands, the helpers its sources
// share, the entry point, and the names it tells the host program's listing (the styled objects' own).
#include "RvDemoCommands.h"

#include <filesystem>

#include "RvDbAlignment.h"
#include "RvDbGradeNew.h"
#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvobjectname.h"
#include "rvtext.h"
#include "rvutSymbolTables.h"
#include "rxdlinkr.h"
#include "windows.h"

namespace {

constexpr const ACHAR* kDemoGroup = u"RVDEMO_COMMANDS";

// Process-wide by design: the sources register their commands while the module is mapped, before the
// entry point adds them to the host.
std::vector<RvDemoCommand>& demoCommandList() {
  static std::vector<RvDemoCommand> commands;
  return commands;
}

// The names of the styled objects, entities and curves and of the grading objects, as the listing shows them.
template <class Styled>
class DemoStyledName : public RvDbObjectNamePE {
public:
  std::u16string objectName(const AcDbObject* object) const override {
    const Styled* styled = Styled::cast(object);
    return styled != nullptr ? styled->name().str() : std::u16string();
  }
};
DemoStyledName<RvDbStyleObject> gDemoStyleObjectName;
DemoStyledName<RvDbStyleEntity> gDemoStyleEntityName;
DemoStyledName<RvDbStyleCurve> gDemoStyleCurveName;
DemoStyledName<RvDbGradeNew> gDemoGradingName;

void demoTellNames(bool tell) {
  const struct {
    AcRxClass* cls;
    RvDbObjectNamePE* names;
  } named[] = {{RvDbStyleObject::desc(), &gDemoStyleObjectName},
               {RvDbStyleEntity::desc(), &gDemoStyleEntityName},
               {RvDbStyleCurve::desc(), &gDemoStyleCurveName},
               {RvDbGradeNew::desc(), &gDemoGradingName}};
  for (const auto& entry : named) {
    if (entry.cls == nullptr) continue;  // a class of a module the host has not loaded
    if (tell) entry.cls->addX(RvDbObjectNamePE::desc(), entry.names);
    else entry.cls->delX(RvDbObjectNamePE::desc());
  }
}

}  // namespace

RvDemoCommandSet::RvDemoCommandSet(std::initializer_list<RvDemoCommand> commands) {
  demoCommandList().insert(demoCommandList().end(), commands.begin(), commands.end());
}

const std::vector<RvDemoCommand>& rvDemoCommands() { return demoCommandList(); }

AcDbDatabase* rvDemoDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbObjectId rvDemoAppend(AcDbDatabase* db, AcDbEntity* entity, const AcDbObjectId& layer) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  entity->setDatabaseDefaults(db);
  if (!layer.isNull()) entity->setLayer(layer);
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
  else delete entity;
  space->close();
  return id;
}

AcDbObjectId rvDemoLastAlignment(AcDbDatabase* db) {
  AcDbObjectId found;
  AcDbBlockTableRecord* space = nullptr;
  if (db != nullptr && acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      if (entity->isKindOf(RvDbAlignment::desc())) found = id;
      entity->close();
    }
  }
  if (found.isNull()) acutPrintf(u"\nВ чертеже нет трассы.");
  return found;
}

AcGePoint3d rvDemoWcs(const double point[3]) {
  resbuf ucs{}, wcs{};
  ucs.restype = wcs.restype = RTSHORT;
  ucs.resval.rint = 1;
  ads_point out;
  acedTrans(point, &ucs, &wcs, 0, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

AcDbObjectId rvDemoLayer(AcDbDatabase* db, const ACHAR* name, Adesk::UInt16 colour) {
  AcDbObjectId id;
  if (db != rvDemoDatabase() || rvdbAddLayer(name, id, colour, AcDb::kLnWtByLwDefault) != Acad::eOk) return {};
  return id;
}

std::u16string rvDemoShippedFile(const std::u16string& relative) {
  ACHAR module[MAX_PATH] = {};
  const DWORD length =
      ::GetModuleFileNameW(rvModuleFromAddress(reinterpret_cast<const void*>(&rvDemoShippedFile)), module, MAX_PATH);
  const std::filesystem::path folder = std::filesystem::path(rv::osPath(std::u16string(module, length))).parent_path();
  return rv::fromUtf8((folder / rv::osPath(relative)).string());
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    for (const RvDemoCommand& command : rvDemoCommands()) {
      acedRegCmds->addCommand(kDemoGroup, command.globalName, command.localName, Acad::kModal, command.function);
    }
    demoTellNames(true);
  }
  if (msg == AcRx::kUnloadAppMsg) {
    demoTellNames(false);
    acedRegCmds->removeGroup(kDemoGroup);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
