#pragma once
// Helpers of the piping module's tests: the classes registered, networks built from points, a vertex
// kind with a circular outline, a fixture with its own working drawing, and records filed to bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "RvDbNet.h"
#include "RvDbShaft.h"
#include "RvDbVertex.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gepnt2d.h"
#include "rvtesttext.h"

namespace rvnttest {

// Registers the presentation and piping classes (repeated calls do nothing).
void registerClasses();

// Appends plain vertices through the points to the network, with the ids firstId, firstId + 1 ...
void addVertices(RvDbNet& net, std::initializer_list<AcGePoint2d> points, int firstId = 0);

// A text style of the drawing with its width factor and obliquing angle (radians).
AcDbObjectId addTextStyle(AcDbDatabase& db, const CString& name, double widthFactor = 1.0, double oblique = 0.0);
// Gives the drawing's text style another name.
void renameTextStyle(AcDbDatabase& db, const CString& from, const CString& to);

// Saves the drawing into `file`, reads it back into `back` and answers the id there of the object
// with the handle of `id` (null, with a failure reported, when any step fails).
AcDbObjectId reopenedObjectId(AcDbDatabase& db, AcDbObjectId id, AcDbDatabase& back, std::vector<Adesk::UInt8>& file);

// Appends the network to the drawing's model space and closes it; its id (null when refused).
AcDbObjectId appendNet(AcDbDatabase& db, RvDbNet* net);

// A vertex that draws a circle of the radius about its own centre in plan, and counts its drawings.
class RingVertex : public RvDbVertex {
public:
  RingVertex(RvDbNet* owner, const AcGePoint3d& center, double radius);
  bool draw2d(AcGiWorldDraw* draw) override;
  bool draw3d(AcGiWorldDraw* draw) override;
  int plan = 0;
  int space = 0;

private:
  AcGePoint3d mCenter;
  double mRadius;
};

// A structure that interrupts the pipe, with a circular outline of the radius about its vertex: it draws
// the circle in plan, and the straight pipes to its neighbours meet it on the circle.
class TestWell : public RvDbVertex {
public:
  TestWell(RvDbNet* owner, double radius);
  bool isBreakEntity() const override { return true; }
  AcGePoint3d pointConnectSegment(int side) const override;
  bool draw2d(AcGiWorldDraw* draw) override;

private:
  double mRadius;
};

// A well of the well family with the same circular outline, which also holds the points inside it.
class TestShaft : public RvDbShaft {
public:
  TestShaft(RvDbNet* owner, double radius);
  AcGePoint3d pointConnectSegment(int side) const override;
  bool draw2d(AcGiWorldDraw* draw) override;
  bool isPointInside(const AcGePoint2d& point) const override;

private:
  double mRadius;
};

// Puts a test well of the radius at the vertex (in place of the structure there, keeping its id).
RvDbVertex* putTestWell(RvDbNet& net, int index, double radius);
RvDbShaft* putTestShaft(RvDbNet& net, int index, double radius);

// Entities handed out to the caller (explode, models, projections, offsets), deleted with the list.
struct OwnedEntities {
  AcArray<void*> list;
  OwnedEntities() = default;
  OwnedEntities(const OwnedEntities&) = delete;
  OwnedEntities& operator=(const OwnedEntities&) = delete;
  ~OwnedEntities() {
    for (void* entity : list) delete static_cast<AcDbEntity*>(entity);
  }
  AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(list[i]); }
};

// The bytes a record files, and a record read from bytes (ids resolved in the drawing).
template <class Record>
std::string recordBytes(const Record& record, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readRecord(Record& record, const std::string& bytes, AcDbDatabase* db = nullptr,
                             AcDb::FilerType type = AcDb::kFileFiler) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), type, db);
  return record.dwgInFields(&filer);
}

inline std::string filedBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// The start of a network record of an older version written by hand: the curve's fields, the version,
// vertices of the two kinds (ids 5 and 6) at (0, 0) and (30, 40) joined with the bulge, the network's
// fields of version 5 and its segment of segment version 0 (with that version from network version 6
// on). The vertex records and the fields of later versions follow.
void writeHandBuiltNetworkStart(AcDbBinaryDwgFiler& f, Adesk::Int16 version, RvDbVertex::TypeVertex first,
                                RvDbVertex::TypeVertex second, double bulge);

// A plain vertex's record of vertex version 0 written by hand (its version only when asked: networks
// hold it from version 6 on), the inscription at (2, 0, 0).
void writeHandBuiltVertex(AcDbBinaryDwgFiler& f, Adesk::Int32 id, bool withVersion);

// Gives the process-wide vertex id counter a value for the life of the object, and the former one back.
class VertexIdCounter {
public:
  explicit VertexIdCounter(int value) : mSaved(Access::counter()) { Access::counter() = value; }
  ~VertexIdCounter() { Access::counter() = mSaved; }
  VertexIdCounter(const VertexIdCounter&) = delete;
  VertexIdCounter& operator=(const VertexIdCounter&) = delete;
  static int value() { return Access::counter(); }
  static int next() { return Access::next(); }

private:
  // Reaches the network's counter; never made.
  struct Access : RvDbNet {
    static Adesk::Int32& counter() { return m_nVertexIdCounter; }
    static int next() { return newVertexId(); }
  };
  int mSaved;
};

// A fixture with the classes registered and its own drawing as the working drawing.
class PipingDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

}  // namespace rvnttest
