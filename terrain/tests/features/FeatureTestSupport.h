#pragma once
// Helpers of the surface boundary and breakline tests: lines built from their vertices, their elevations,
// what a line draws, and the pieces a host call hands out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "../TerrainTestSupport.h"
#include "RvDb3dPolyline.h"
#include "dbidmap.h"
#include "dbobjptr.h"
#include "girecord.h"

namespace rvsffeaturetest {

// A vertex: plan position, elevation and the bulge of the segment that starts there.
struct Vertex {
  double x, y, z, bulge = 0.0;
};

template <class Line>
void fillLine(Line& line, std::initializer_list<Vertex> vertices, bool closed = false) {
  for (const Vertex& v : vertices) line.addVertexAt(line.numVerts(), AcGePoint3d(v.x, v.y, v.z), v.bulge);
  line.setClosed(closed);
}

inline std::vector<double> elevationsOf(const RvDb3dPolyline& line) {
  std::vector<double> z;
  for (int i = 0; i < line.numVerts(); ++i) z.push_back(line.elevationAt(i));
  return z;
}

inline std::vector<AcGePoint2d> planOf(const RvDb3dPolyline& line) {
  std::vector<AcGePoint2d> plan;
  for (int i = 0; i < line.numVerts(); ++i) {
    AcGePoint3d p;
    line.getPointAt(i, p);
    plan.emplace_back(p.x, p.y);
  }
  return plan;
}

// The objects a host call handed out, owned here, as the class asked for (null for another class).
class Handed {
public:
  explicit Handed(AcDbVoidPtrArray& items) {
    for (void* item : items) mItems.emplace_back(static_cast<AcRxObject*>(item));
    items.setLogicalLength(0);
  }
  size_t size() const { return mItems.size(); }
  template <class T>
  T* at(size_t i) const {
    return T::cast(mItems[i].get());
  }

private:
  std::vector<std::unique_ptr<AcRxObject>> mItems;
};

// What the entity of the drawing draws with the options.
template <class Entity>
RvGiDisplayList drawnEntity(const AcDbObjectId& id, const RvGiRecordingOptions& options = {}) {
  RvGiDisplayList list;
  AcDbObjectPointer<Entity> entity(id, AcDb::kForRead);
  EXPECT_EQ(entity.openStatus(), Acad::eOk);
  if (entity.openStatus() != Acad::eOk) return list;
  RvGiRecordingContext context(list, options);
  context.draw(entity.object());
  return list;
}

inline std::vector<const RvGiPrimitive*> primitivesOf(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == kind) found.push_back(&p);
  return found;
}

// The host's copies of the entity: one by a deep clone into the same drawing's model space, one by a
// wblock clone into the other drawing's (null ids for copies the host did not make).
inline std::vector<AcDbObjectId> hostCopiesOf(AcDbDatabase& db, AcDbDatabase& other, const AcDbObjectId& id) {
  AcDbIdMapping sameDrawing, otherDrawing;
  EXPECT_EQ(db.deepCloneObjects(AcDbObjectIdArray({id}), db.modelSpaceId(), sameDrawing), Acad::eOk);
  EXPECT_EQ(db.wblockCloneObjects(AcDbObjectIdArray({id}), other.modelSpaceId(), otherDrawing, AcDb::kDrcIgnore),
            Acad::eOk);
  std::vector<AcDbObjectId> copies;
  for (const AcDbIdMapping* map : {&sameDrawing, &otherDrawing}) {
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    copies.push_back(map->compute(pair) ? pair.value() : AcDbObjectId::kNull);
  }
  return copies;
}

}  // namespace rvsffeaturetest
