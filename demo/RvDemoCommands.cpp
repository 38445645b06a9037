// The frame of the demonstration's command module: the registered commands, the helpers its sources
// share, its application object (which loads the modules it needs first), and the names it tells the
// host program's listing (the styled objects' own).
#include "RvDemoCommands.h"

#include <cstdarg>
#include <filesystem>

#include "RvBsApp.h"
#include "RvBsCmd.h"
#include "RvDbAlignment.h"
#include "RvDbGradeNew.h"
#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "RvDemoRequiredModules.h"
#include "rvdllentry.h"
#include "rvobjectname.h"
#include "rvtext.h"
#include "rvutSymbolTables.h"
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

void rvDemoFailed(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  const std::u16string text = rv::formatV(format, args);
  va_end(args);
  acutPrintf(u"%s", text.c_str());
  if (acDocManager != nullptr) acedFailCommand(acDocManager->curDocument());
}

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
  if (found.isNull()) rvDemoFailed(u"\nВ чертеже нет трассы.");
  return found;
}

namespace {
// The end of a point prompt: Esc was counted by the prompt as the command's cancellation.
bool demoPointGiven(int rc) {
  if (rc == RTNORM) return true;
  if (rc != RTCAN) rvDemoFailed(u"\nТочка не указана: команда не выполнена.");
  return false;
}
}  // namespace

bool rvDemoGetPoint(const ACHAR* prompt, ads_point point) {
  return demoPointGiven(acedGetPoint(nullptr, prompt, point));
}

bool rvDemoGetCorner(const ads_point base, const ACHAR* prompt, ads_point point) {
  return demoPointGiven(acedGetCorner(base, prompt, point));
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

bool rvDemoGetName(const CString& prompt, const CString& offered, int longest, CString& name) {
  std::vector<ACHAR> buffer(size_t(longest) + 1, 0);
  const int got = acedGetString(1, prompt.GetString(), buffer.data(), buffer.size());
  if (got == RTINPUTTRUNCATED) {
    rvDemoFailed(u"\nИмя длиннее %d знаков не принимается.", longest);
    return false;
  }
  if (got != RTNORM && got != RTNONE) return false;
  name = buffer[0] != 0 ? CString(buffer.data()) : offered;
  return true;
}

std::u16string rvDemoShippedFile(const std::u16string& relative) {
  ACHAR module[MAX_PATH] = {};
  const DWORD length =
      ::GetModuleFileNameW(rvModuleFromAddress(reinterpret_cast<const void*>(&rvDemoShippedFile)), module, MAX_PATH);
  const std::filesystem::path folder = std::filesystem::path(rv::osPath(std::u16string(module, length))).parent_path();
  return rv::fromUtf8((folder / rv::osPath(relative)).string());
}

RvDemoGround::RvDemoGround(AcDbDatabase* db) {
  if (db == nullptr) return;
  AcDbObjectId layer;
  {
    AcDbLayerTable* layers = nullptr;
    if (db->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return;
    const Acad::ErrorStatus found = layers->getAt(u"Поверхность", layer);
    layers->close();
    if (found != Acad::eOk) return;
  }
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space->newIterator(it) != Acad::eOk) return;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    if (const AcDbFace* face = AcDbFace::cast(entity); face != nullptr && entity->layerId() == layer) {
      std::array<AcGePoint3d, 3> corners;
      for (Adesk::UInt16 k = 0; k < 3; ++k) face->getVertexAt(k, corners[k]);
      mFaces.push_back(corners);
    }
    entity->close();
  }
  delete it;
}

std::optional<double> RvDemoGround::elevationAt(const AcGePoint2d& p) const {
  for (const auto& [a, b, c] : mFaces) {
    const double d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (d == 0.0) continue;
    const double u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
    const double v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
    const double w = 1.0 - u - v;
    if (u < -1e-9 || v < -1e-9 || w < -1e-9) continue;
    return u * a.z + v * b.z + w * c.z;
  }
  return std::nullopt;
}

namespace {

// The commands of every source, as one group of the host's command stack.
class DemoCommandGroup : public RvBsCmd {
public:
  DemoCommandGroup() : RvBsCmd(kDemoGroup) { m_nCommandFlags = Acad::kModal; }
  void RegisterCommands() override {
    for (const RvDemoCommand& command : rvDemoCommands())
      AddCommand(command.globalName, command.localName, command.function);
  }
};

// The command module's application object. Like every module it loads the modules it needs before it
// initialises: the commands make objects of their classes, which only a module that was initialised has
// registered with the host.
class DemoCommandsApp : public RvBsApp {
public:
  const ACHAR* GetModuleName() override { return u"RvDemoCommands"; }
  CStringArray* GetRequiredModules() override {
    static CStringArray required;
    required.RemoveAll();
    for (const ACHAR* name : kRvDemoRequiredModules) required.Add(name);
    return &required;
  }
  void RegisterCommandObjects() override {
    AddCommandClass(new DemoCommandGroup());
    demoTellNames(true);
  }
  AcRx::AppRetCode OnkUnloadAppMsg() override {
    demoTellNames(false);
    return AcRx::kRetOK;
  }
};

// The one application object, made and deleted by the library entry.
DemoCommandsApp* gDemoApp = nullptr;

}  // namespace

extern "C" BOOL RvDemoCommandsDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    gDemoApp = new DemoCommandsApp();
    gDemoApp->m_hModule = instance;
    gDemoApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    delete gDemoApp;
    gDemoApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvDemoCommandsDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gDemoApp != nullptr ? gDemoApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
