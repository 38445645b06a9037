#pragma once
// Helpers of the section module's tests: the classes registered; styled test entities that stand for the
// sample-line groups that hang on roots and the view groups that hold views;
// alignments of simple plans with their sections roots; sample lines made and registered as a command
// would; a fixture with its own working drawing; and records filed to bytes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbStyleEntity.h"
#include "RvScModelLinks.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gepnt2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvtesttext.h"

// A sample-line group: its members are the ids it is given; updateGroup takes every line of the root.
class RvScTestGroup : public RvDbStyleEntity, public RvScSampleGroupLinks {
public:
  ACRX_DECLARE_MEMBERS(RvScTestGroup);
  CString objectTypeName() const override { return u"Тестовая группа"; }
  void lineRemove(const AcDbObjectId& lineId) override;
  bool updateGroup(RvDbSections* sections, RvDbAlignment* alignment, bool updateViewGroups) override;
  AcDbObjectIdArray lines;
  int updates = 0;
};

// A section-view group: its members are the views it is told of.
class RvScTestViewGroup : public RvDbStyleEntity, public RvScViewGroupLinks {
public:
  ACRX_DECLARE_MEMBERS(RvScTestViewGroup);
  CString objectTypeName() const override { return u"Тестовая группа окон"; }
  bool viewAppend(const AcDbObjectId& viewId) override;
  void viewRemove(const AcDbObjectId& viewId) override;
  AcDbObjectIdArray views;
};

namespace rvsctest {

// Registers the presentation, alignment, profile, piping and section classes and the test classes (repeated calls
// do nothing).
void registerClasses();

// The straight alignment (0,0)-(200,0), and the arc of radius 100 about the origin running
// counter-clockwise from (100,0) to (-100,0).
RvRsAlignmentPlan straightPlan();
RvRsAlignmentPlan arcPlan();

// An alignment of the plan in model space with a sections root that names it; the alignment's id.
AcDbObjectId addAlignmentWithRoot(AcDbDatabase& db, const RvRsAlignmentPlan& plan, AcDbObjectId* root = nullptr);
// The alignment's sections root.
AcDbObjectId rootOf(const AcDbObjectId& alignmentId);

// A sample line by station across the alignment of the root, by widths at the angle, appended to model
// space and registered with updateReferences; its id.
AcDbObjectId addLine(AcDbDatabase& db, const AcDbObjectId& rootId, double station, double angle = 1.5707963267948966,
                     double leftWidth = 30.0, double rightWidth = 30.0, const CString& name = CString());
// An entity appended to model space (the test owns nothing afterwards); its id, null when refused.
AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity);
// A group of the name in model space; with a root, the root lists it.
AcDbObjectId addGroup(AcDbDatabase& db, const CString& name, const AcDbObjectId& rootId = AcDbObjectId::kNull);
// A section source of the name and kind in model space; with a root, it names the root and the root
// lists it.
AcDbObjectId addSource(AcDbDatabase& db, const CString& name, RvSc::SectionSourceType kind,
                       const AcDbObjectId& rootId = AcDbObjectId::kNull);
// A section view of the name showing the line, in model space and listed in the line (no cross section
// is told of it); its id.
AcDbObjectId addView(AcDbDatabase& db, const AcDbObjectId& lineId, const CString& name = CString());
// A cross section of the source at the line with points (offset, elevation) in model space, registered
// with the line; its id.
AcDbObjectId addSection(AcDbDatabase& db, const AcDbObjectId& sourceId, const AcDbObjectId& lineId,
                        const AcGePoint2dArray& points = AcGePoint2dArray());

// The module's branch of the style tree as the style manager lays it out, built by hand: every node,
// a stand-in standard style "Стандартный" in each node of a type that has one (a label set of the
// module for 51, whose default generators take the standards of 52 and 53; a new section style for
// 31, a plain style object for the other types, whose classes this module does not hold yet), and, when asked, the
// settings object filled by its defaults under "Section_Settings". The working drawing must be `db`.
struct StyleBranch {
  std::map<int, AcDbObjectId> nodes;
  std::map<int, AcDbObjectId> standards;
  AcDbObjectId settings;
};
StyleBranch addStyleBranch(AcDbDatabase& db, bool withSettings = true);

// Whether the object is erased (opened with erased objects); false when it does not open.
bool isErased(const AcDbObjectId& id);
// A layer of the name made and locked (or not); its id.
AcDbObjectId lockedLayer(AcDbDatabase& db, const CString& name, bool locked = true);

// The bytes an object or record files, and a record read from bytes (ids resolved in the drawing).
template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

inline std::string filedBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// Saves the drawing to bytes and reads them into `back`; the id there of the object with the handle of
// `id`, null when the save, the read or the lookup failed.
AcDbObjectId saveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id);
// The object in `back` with the handle of `id` in the first drawing.
AcDbObjectId sameIn(AcDbDatabase& back, const AcDbObjectId& id);

// The project as the current one for the lifetime of the object; the project before it comes back.
class CurrentProject {
public:
  explicit CurrentProject(const GUID& project);
  ~CurrentProject();
  CurrentProject(const CurrentProject&) = delete;
  CurrentProject& operator=(const CurrentProject&) = delete;

private:
  int mPreviousState = 0;
  GUID mPreviousProject{};
};

// A fixture with the classes registered and its own drawing as the working drawing.
class SectionDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

}  // namespace rvsctest
