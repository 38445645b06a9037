#pragma once
// Helpers of the earthwork module's tests: the classes registered, records filed to bytes and read back,
// and a fixture with a document of its own whose drawing is the working drawing.
#include <gtest/gtest.h>

#include <string>

#include "acdocman.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "rvtesttext.h"

#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSection.h"

namespace rvvltest {

// A material section whose calculated state a test sets directly.
class ShapedSection : public RvDbVolumeMaterialSection {
public:
  void setShapes(const ShapeList& first, const ShapeList& second) {
    mFirst = first;
    mSecond = second;
  }
  void setCalculated(RvVl::CriteriaType type, double cut, double slope, double additional) {
    mType = type;
    mCoeffCut = cut;
    mCoeffSlope = slope;
    mCoeffAdditionalSlope = additional;
  }
  void setNames(const CString& material, const CString& set) {
    mMaterialName = material;
    mMaterialSetName = set;
  }
  void setLine(const AcDbObjectId& id) { mSampleLineId = id; }
};

// A closed point list through the points, the first repeated at the end.
RvDbVolumeMaterialSection::Shape closedShape(std::initializer_list<AcGePoint2d> points);

void registerClasses();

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

// A document of the test's own, current while the test runs, whose drawing has its storage (the style
// tree root among it) and is the working drawing.
class EarthworkDocumentTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcApDocument* document = nullptr;
  AcDbDatabase* db = nullptr;

private:
  AcApDocument* mPrevious = nullptr;
  AcDbDatabase* mPreviousDb = nullptr;
};

// An entity appended to model space (the test owns nothing afterwards); its id, null when refused.
AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity);
// Whether the object is erased (opened with erased objects); false when it does not open.
bool isErased(const AcDbObjectId& id);
// The drawing saved to bytes and read into `back`; the id there of the object with the handle of `id`.
AcDbObjectId saveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id);
AcDbObjectId sameIn(AcDbDatabase& back, const AcDbObjectId& id);

// A straight road of a test's drawing: the alignment, its sections root and one sample-line group.
struct EarthworkRoad {
  AcDbObjectId alignmentId, rootId, groupId;
};
// The straight alignment "Трасса" from start to end with its sections root and the group "Группа".
EarthworkRoad appendStraightRoad(AcDbDatabase& db, const AcGePoint2d& start, const AcGePoint2d& end);
// A sample line of the road at the station, square to it, reaching halfWidth to each side, in the group.
AcDbObjectId appendSampleLine(AcDbDatabase& db, const EarthworkRoad& road, double station, double halfWidth);

// The corridor's design-section classes registered (subassembly, assembly, design section).
void registerDesignSectionClasses();
// An assembly of one subassembly of the registered kind; its id.
AcDbObjectId appendAssemblyOf(AcDbDatabase& db, const CString& kindName);
// A design section at the line with the profile and assembly, calculated and recorded on the line; its id.
AcDbObjectId appendDesignSection(AcDbDatabase& db, const AcDbObjectId& lineId, const AcDbObjectId& profileId,
                                 const AcDbObjectId& assemblyId);

// The document of EarthworkDocumentTest prepared as the module prepares a loaded drawing (the corridor
// style tree first), with the straight alignment (0,0)-(200,0), its sections root, a sample line at
// station 40 reaching 10 to each side, the sources "Земля" and "Проект" with their cross sections at the
// line (ground (-10, 101)-(10, 99), design (-10, 100)-(10, 100)) and a sample-line group of the line.
class EarthworkLineTest : public EarthworkDocumentTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // Another line at the station, in the group.
  AcDbObjectId addLine(double station);
  // A cross section of the source at the line with the points (offset, elevation).
  AcDbObjectId addSection(const AcDbObjectId& sourceId, const AcDbObjectId& lineId,
                          std::initializer_list<AcGePoint2d> points);
  // The material section ids the line keeps.
  AcDbObjectIdArray sectionsOfLine(const AcDbObjectId& lineId) const;
  // A computation object of the alignment holding one list "Насыпь" with the material of the type
  // whose one criterion takes the ground (group 0) and the design (group 1) cross sections, appended
  // through the object manager for the group; its id.
  AcDbObjectId addComputation(RvVl::CriteriaType type, double cut = 1.0, double slope = 1.0, double additional = 1.0);

  EarthworkRoad road;
  AcDbObjectId alignmentId, rootId, lineId, groundId, designId, groundSectionId, designSectionId, groupId;
};

}  // namespace rvvltest
