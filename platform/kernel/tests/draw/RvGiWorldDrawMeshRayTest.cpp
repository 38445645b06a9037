// The capturing world draw also takes meshes (one 3D face per cell), rays and xlines.
#include <gtest/gtest.h>

#include "RvGiWorldDraw.h"
#include "dbents.h"
#include "rvobServices.h"

namespace {
// Deletes through AcRxObject, the type the untyped pointers are cast back to. The array keeps the
// dead pointers, so it must not be read afterwards.
void freeAll(AcArray<void*>& entities) {
  for (int i = 0; i < entities.length(); ++i) delete static_cast<AcRxObject*>(entities[i]);
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
AcGePoint3d corner(const AcDbFace& face, int k) {
  AcGePoint3d p;
  EXPECT_EQ(face.getVertexAt(static_cast<Adesk::UInt16>(k), p), Acad::eOk);
  return p;
}
}  // namespace

TEST(RvGiWorldDraw, MeshCellsBecomeFaces) {
  rvobInitKernelClasses();
  // Three rows of two vertices: two cells, each (r, c), (r, c + 1), (r + 1, c + 1), (r + 1, c).
  const AcGePoint3d grid[6] = {{0, 0, 1}, {4, 0, 2}, {0, 3, 3}, {4, 3, 4}, {0, 6, 5}, {4, 6, 6}};
  RvGiWorldDraw capture;
  capture.subEntityTraits().setColor(1);
  // Rows come first, then columns: (3 - 1) * (2 - 1) = 2 cells.
  capture.geometry().mesh(3, 2, grid);
  capture.geometry().mesh(1, 2, grid);  // no cell
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 2);
  // The grid is stored row by row, while a face goes round its outline, so the last two corners
  // swap. Cell 1 takes grid points 2, 3, 5 and 4.
  const int order[4] = {0, 1, 3, 2};
  for (int cell = 0; cell < 2; ++cell) {
    auto* face = AcDbFace::cast(static_cast<AcRxObject*>(entities[cell]));
    ASSERT_NE(face, nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(corner(*face, k), grid[2 * cell + order[k]]) << cell << " " << k;
    EXPECT_EQ(face->colorIndex(), 1);
  }
  freeAll(entities);
}

TEST(RvGiWorldDraw, RaysAndXlinesAreCapturedWithTheModelTransform) {
  rvobInitKernelClasses();
  RvGiWorldDraw capture;
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(10, 0, 0));
  capture.geometry().pushModelTransform(shift);
  // The second argument is a point to pass through, not a direction: (4,5) - (1,1) = (3,4), of
  // length 5, gives (0.6,0.8).
  capture.geometry().ray(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0));
  capture.geometry().xline(AcGePoint3d(0, 2, 0), AcGePoint3d(0, -1, 0));
  capture.geometry().ray(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0));  // no direction: nothing
  capture.geometry().popModelTransform();
  AcArray<void*> entities;
  // The entities are fetched after the transform is popped, yet must still carry the shift in
  // force when they were drawn.
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 2);
  auto* ray = AcDbRay::cast(static_cast<AcRxObject*>(entities[0]));
  ASSERT_NE(ray, nullptr);
  EXPECT_FALSE(ray->isKindOf(AcDbXline::desc()));
  EXPECT_TRUE(ray->basePoint().isEqualTo(AcGePoint3d(11, 1, 0)));
  EXPECT_TRUE(ray->unitDir().isEqualTo(AcGeVector3d(0.6, 0.8, 0)));
  auto* xline = AcDbXline::cast(static_cast<AcRxObject*>(entities[1]));
  ASSERT_NE(xline, nullptr);
  EXPECT_TRUE(xline->basePoint().isEqualTo(AcGePoint3d(10, 2, 0)));
  // A translation moves the base point but leaves the direction alone.
  EXPECT_TRUE(xline->unitDir().isEqualTo(AcGeVector3d(0, -1, 0)));
  freeAll(entities);
}
