#pragma once
// RvCrObjectsApp: the corridor module's application object. It holds the style and object managers and the two
// callbacks outside modules install (the surface section of a sample line, the rise of an event); the
// module's exported functions work on the one instance.
#include "RvCrObjectManager.h"
#include "RvCrStyleManager.h"
#include "RvStValueTypes.h"
#include "acarray.h"
#include "afxstr.h"

#include <map>

class AcGePoint2d;
class AcGePolyline2d;
class RvCrSubassembly;

namespace RvSt {
enum EventType : int;
}

class RvCrObjectsApp {
public:
  using SurfaceSectionFunc = int (*)(const CString& surfaceName, AcGePolyline2d* planPolyline,
                                     AcArray<void*>& first, AcArray<void*>& second);
  using RiseEventFunc = void (*)(RvSt::EventType type, const CString& first, const CString& second,
                                 const CString& third, AcGePoint2d* point, const AcDbObjectId& id);

  RvCrObjectsApp() = default;
  RvCrObjectsApp(const RvCrObjectsApp&) = delete;
  RvCrObjectsApp& operator=(const RvCrObjectsApp&) = delete;
  virtual ~RvCrObjectsApp() = default;

  RvCrStyleManager* styleManager() { return &mStyleManager; }
  RvCrObjectManager* objectManager() { return &mObjectManager; }

  void setSurfaceSectionFunc(SurfaceSectionFunc func) { mSurfaceSection = func; }
  SurfaceSectionFunc surfaceSectionFunc() const { return mSurfaceSection; }
  // The stored callback's answer for the arguments; 0 (the lists untouched) when none is stored.
  int getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline, AcArray<void*>& first,
                        AcArray<void*>& second) const;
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
  RvCrStyleManager mStyleManager;
  RvCrObjectManager mObjectManager;
  SurfaceSectionFunc mSurfaceSection = nullptr;
  RiseEventFunc mRiseEvent = nullptr;
  std::map<CString, RvCrSubassembly*> mKinds;
};

// The module's application object.
RvCrObjectsApp* rvcrApplication();
