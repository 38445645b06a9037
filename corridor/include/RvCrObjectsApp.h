#pragma once
// RvCrObjectsApp: the corridor module's application object. The library entry makes the one instance;
// it registers the module's thirteen database classes, its service and the design-section bounds the
// section module asks for, and prepares every drawing that loads (the style tree, the assembly name
// registry, the database reactor, the corridor data of every alignment and the conversion of the older
// corridor data). It also holds the style and object managers, the subassembly kind registry and the two
// callbacks outside modules install (the surface section of a sample line, the rise of an event); the
// module's exported functions work on the one instance.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "RvBsApp.h"
#include "RvCrObjectManager.h"
#include "RvCrStyleManager.h"
#include "RvStValueTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

class AcGePoint2d;
class AcGePolyline2d;
class RvCrDatabaseReactor;
class RvCrSubassembly;
class RvDbCorridorData;

namespace RvSt {
enum EventType : int;
}

// The ground along a plan polyline as a surface-section callback answers it: the section in plan and
// elevation and the same section as distance along the plan polyline and elevation, vertex for vertex,
// in parallel lists; an entry is null where the callback put none.
struct RvCrSurfaceSection {
  std::vector<std::unique_ptr<AcGePolyline3d>> spatial;
  std::vector<std::unique_ptr<AcGePolyline2d>> along;
};

class RvCrObjectsApp : public RvBsApp {
public:
  // The callback as outside modules install it: the first list receives new AcGePolyline3d objects and
  // the second new AcGePolyline2d objects, which the caller deletes.
  using SurfaceSectionFunc = int (*)(const CString& surfaceName, AcGePolyline2d* planPolyline, AcArray<void*>& first,
                                     AcArray<void*>& second);
  // A surface-section callback that carries what it answers from (a ground, a drawing) with it.
  using SurfaceSectionSource =
      std::function<int(const CString& surfaceName, AcGePolyline2d* planPolyline, RvCrSurfaceSection& section)>;
  using RiseEventFunc = void (*)(RvSt::EventType type, const CString& first, const CString& second,
                                 const CString& third, AcGePoint2d* point, const AcDbObjectId& id);

  RvCrObjectsApp();
  ~RvCrObjectsApp() override;

  // The drawing-load pass on the current document; always kRetOK.
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  // Takes the database reactor off the current document's drawing.
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvCorridor"; }
  // "RvSection", "RvTerrain", "RvPiping"; one list for the process, refilled on every call.
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvCrStyleManager* styleManager() { return &mStyleManager; }
  RvCrObjectManager* objectManager() { return &mObjectManager; }
  // The one reactor attached to every drawing the module prepared.
  RvCrDatabaseReactor* databaseReactor() { return mDatabaseReactor.get(); }

  // Either kind of callback replaces the other; null removes it.
  void setSurfaceSectionFunc(SurfaceSectionFunc func);
  void setSurfaceSectionSource(SurfaceSectionSource source);
  // The plain callback stored; null when none is, or a source is.
  SurfaceSectionFunc surfaceSectionFunc() const { return mSurfaceSectionFunc; }
  // The stored callback's answer for the arguments, its polylines appended to the lists (the caller
  // deletes them); 0 (the lists untouched) when none is stored.
  int getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline, AcArray<void*>& first,
                        AcArray<void*>& second) const;
  // The same with the polylines owned by `section`, which is emptied first.
  int getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline, RvCrSurfaceSection& section) const;
  // While on, the callback's sections are kept and the same surface asked along the same plan again gets
  // copies of the kept answer; switching it off forgets them. Only a section is kept (a non-zero answer
  // into lists given empty, which then hold the callback's 3D and 2D polylines, none null): any other
  // answer is handed over untouched, its lists never read, and asked of the callback again. The corridor
  // data keeps the grounds along one sample line while it compares them and calculates the line's design
  // section, whose surface targets ask the same, so that the ground is sampled once.
  void setKeepSurfaceSections(bool keep);
  void setRiseEventFunc(RiseEventFunc func) { mRiseEvent = func; }
  RiseEventFunc riseEventFunc() const { return mRiseEvent; }

  // The subassembly kinds, filed under their exact names. Registered kinds belong to the registry: one
  // replaced by another of its name is deleted, and so is every kind when all are unregistered; those
  // still registered when the application object goes are left to their modules.
  void registerSubassemblyBaseClass(RvCrSubassembly* kind);
  void unregisterSubassemblyBaseClasses();
  RvCrSubassembly* subassemblyBaseClass(const CString& name) const;
  // Null for an index outside 0 to the count - 1.
  RvCrSubassembly* subassemblyBaseClass(int index) const;
  int subassembliesRegisteredCount() const { return static_cast<int>(mKinds.size()); }
  bool hasSubassemblyBaseClasses() const { return !mKinds.empty(); }

private:
  // Steps of the drawing-load pass (RvCrDrawingLoad.cpp).
  void registerAssemblies();
  void upgradeCorridorData();
  void createCorridorData(const AcDbObjectIdArray& alignmentIds);
  void convertLegacyData(const AcDbObjectId& alignmentId);
  void convertSurfaceDescTree(const AcDbObjectId& id, RvDbCorridorData* data);

  RvCrStyleManager mStyleManager;
  RvCrObjectManager mObjectManager;
  std::unique_ptr<RvCrDatabaseReactor> mDatabaseReactor;
  std::map<CString, std::unique_ptr<RvCrSubassembly>> mKinds;
  // The surface-section callback: a plain one, or a source (never both).
  SurfaceSectionFunc mSurfaceSectionFunc = nullptr;
  SurfaceSectionSource mSurfaceSection;
  RiseEventFunc mRiseEvent = nullptr;
  // One kept answer of the surface callback: the question, the answer and copies of the polylines.
  struct KeptSurfaceSection {
    CString name;
    AcGePoint2dArray plan;
    int answer = 0;
    std::vector<AcGePolyline3d> first;
    std::vector<AcGePolyline2d> second;
  };
  // The kept answer of the surface along the plan, or null.
  const KeptSurfaceSection* keptSurfaceSection(const CString& surfaceName, const AcGePoint2dArray& plan) const;
  bool mKeepSurfaceSections = false;
  mutable std::vector<KeptSurfaceSection> mKeptSurfaceSections;
};

// The module's application object (null before the library entry and after it ends).
RvCrObjectsApp* rvcrApplication();

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvCorridorService = u"RvCorridorService";

// The design-section bounds the section module asks for: 1 with the lowest-left and highest-right
// offset and elevation of the design section's points; 0, the points untouched, when it does not open.
int rvcrRedSectionBounds(const AcDbObjectId& id, AcGePoint2d& lowest, AcGePoint2d& highest);

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
