#pragma once
// Helpers of the alignment module's tests: the module's classes registered, a styled test entity that
// stands for profiles, views and the sections object, plans built from vertices or the textbook corner,
// a fixture with its own working drawing, and filing to bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbStyleEntity.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "plan/RvRsAlignmentPlan.h"
#include "geintarr.h"
#include "gepnt2d.h"
#include "gepoly3d.h"
#include "gept3dar.h"
#include "guiddef.h"
#include "rxboiler.h"

class RvDbAlignmentStyle;
class RvRsCorridorSurface;

// A styled entity with a name, standing for the objects other modules link to an alignment; its
// children of every kind are the ids the test gives it.
class RvAgTestLinked : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvAgTestLinked);
  RvAgTestLinked() = default;
  CString objectTypeName() const override { return u"Тестовый объект"; }
  bool getChildObjects(int kind, AcDbObjectIdArray& ids) override;
  int lastKindAsked = -1;
  AcDbObjectIdArray children;
};

namespace rvagtest {
using Bytes = std::vector<Adesk::UInt8>;

// Registers the presentation and alignment classes and the test class (repeated calls do nothing).
void registerClasses();

// Corridor geometry: a point array, a 3D polyline through the points, an index array.
AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> points);
AcGePolyline3d polyline3d(std::initializer_list<AcGePoint3d> points);
AcGeIntArray indexArray(std::initializer_list<int> values);
// The corridor surface strip of two triangles between the boundaries (-1,0,10)-(11,0,10) and
// (-1,5,8)-(11,5,8), named by the code, owned by the caller until appended to a region.
RvRsCorridorSurface* corridorStrip(AcDbObject* owner, const CString& code);

// A plan through the vertices (tangents only).
void setPolylinePlan(RvRsAlignmentPlan& plan, std::initializer_list<AcGePoint2d> vertices);

// The bytes an object files, and reading bytes into an object (with the drawing for ids).
Bytes fileOut(const AcDbObject& object, AcDbDatabase* db = nullptr);
Acad::ErrorStatus fileIn(AcDbObject& object, const Bytes& bytes, AcDbDatabase* db = nullptr);

// Saves the drawing to bytes and reads them into `back` (made without default contents); the id of
// the object with the handle of `id` there, null when the save, the read or the lookup failed.
AcDbObjectId saveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id);

// Adds a linked test object named `name` to the drawing; its id.
AcDbObjectId addLinked(AcDbDatabase& db, const CString& name);
// Adds a label style named `name` to the drawing (the style of label generators); its id.
AcDbObjectId addLabelStyle(AcDbDatabase& db, const CString& name);
// Adds an object of the class named `name` to the drawing, for a field that keeps objects of that class
// only (the audit of a drawing read sets another to null); its id.
AcDbObjectId addAlignmentLabel(AcDbDatabase& db, const CString& name);
AcDbObjectId addErrorStyle(AcDbDatabase& db, const CString& name);
AcDbObjectId addCorridorPolylineStyle(AcDbDatabase& db, const CString& name);

// The textbook corner: tangents (0,0)-(100,0) and (100,0)-(150,86.60254), a left turn of 60 degrees,
// rounded by an arc of R 50 (T 28.86751, the PI at station 100).
RvRsAlignmentPlan cornerPlanR50();
// The spiral corner: tangents from (0,0) to the PI (400,0) and on, 400 long, after a left turn of 40
// degrees, rounded by an arc of R 300 between spirals of 60 (Ts 139.36299 from the PI).
RvRsAlignmentPlan spiralCornerPlan();
// The same corner rounded by spirals of 60 reaching the radius, with an arc between them or none.
RvRsAlignmentPlan spiralCornerPlan(double radius, bool withArc);

// The entry of a tree node under the key (letter case ignored); null when the node cannot be opened or
// has no such entry.
AcDbObjectId nodeEntry(const AcDbObjectId& node, const CString& key);
// The keys of a tree node's entries in their order; empty when the node cannot be opened.
std::vector<CString> nodeKeys(const AcDbObjectId& node);
// The module's style branch built by hand below the drawing's styles root: "Alignments_Root" ->
// "Alignment" with the object, label, table and check style folders, and "Corridor" with its three
// folders; every folder holds an entry "Стандартный". With `withSettings` a settings object given its
// defaults is filed under "Alignment_Settings".
struct StyleBranch {
  AcDbObjectId alignmentRoot;
  std::map<int, AcDbObjectId> standard;  // the "Стандартный" entry by style kind
  AcDbObjectId settings;
};
StyleBranch buildStyleBranch(AcDbDatabase& db, bool withSettings);

// Makes a project current for the life of the object; the previous project data come back after it.
class CurrentProject {
public:
  explicit CurrentProject(const GUID& project, int state = 1);
  ~CurrentProject();
  CurrentProject(const CurrentProject&) = delete;
  CurrentProject& operator=(const CurrentProject&) = delete;

private:
  int mPreviousState = 0;
  GUID mPreviousProject{};
};

// Adds an alignment with the number (and the project, when given) to the model space; its id.
AcDbObjectId addAlignment(AcDbDatabase& db, int number, const GUID* project = nullptr);
// Expects the module's class `name` registered under `parent` with its DXF name, its registration text
// (caption and separator), proxy flags 0, drawing version 33 and maintenance release 174; the object
// its pseudo-constructor makes (to be deleted by the caller), null when the class is missing.
AcRxObject* expectModuleClass(const ACHAR* name, const ACHAR* parent, const ACHAR* dxfName, const CString& caption,
                              int separator);

// A fixture with the classes registered and its own drawing as the working drawing.
class WorkingDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

// A working drawing with a display style of alignments (a new one) and alignments added to model space.
class StyledAlignmentTest : public WorkingDrawingTest {
protected:
  void SetUp() override;
  // An alignment of the plan in model space, styled by the fixture's style; its id.
  AcDbObjectId addAlignment(const RvRsAlignmentPlan& plan);
  // The fixture's style opened for write, or null.
  RvDbAlignmentStyle* openStyleForWrite();
  AcDbObjectId styleId;
};

// A fixture with the classes registered, its own drawing (not made the working one) and two linked
// test objects in it, named "Профиль" and "Другой".
class TwoLinkedObjectsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  AcDbDatabase db;
  AcDbObjectId profile;
  AcDbObjectId other;
};

template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

inline std::string filedBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace rvagtest
