// The contour preview: it draws whatever the preview store holds, in the store's colour, in the real
// regenerations only; a saved drawing keeps the entity and no segments.
#include <gtest/gtest.h>

#include "FeatureTestSupport.h"
#include "RvDbContourPreview.h"
#include "rvobServices.h"

namespace rvsfcontourpreviewtest {

using rvsffeaturetest::drawnEntity;

// Empties the preview store before and after each test: it is shared by the whole process.
class ContourPreview : public rvsftest::TerrainDrawingTest {
protected:
  void SetUp() override {
    rvsftest::TerrainDrawingTest::SetUp();
    mColour = rvobGetPreviewIsolinesColor();
    rvobGetPreviewIsolinesArray().setLogicalLength(0);
  }
  void TearDown() override {
    rvobGetPreviewIsolinesArray().setLogicalLength(0);
    rvobGetPreviewIsolinesColor() = mColour;
    rvsftest::TerrainDrawingTest::TearDown();
  }

private:
  AcCmColor mColour;
};

TEST_F(ContourPreview, AnEmptyStoreDrawsNothing) {
  const AcDbObjectId id = rvsftest::appendEntity(db, new RvDbContourPreview);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(drawnEntity<RvDbContourPreview>(id).size(), 0u);
}

// Two entities draw the store's segments alike, and the store as it is at each drawing.
TEST_F(ContourPreview, EveryEntityDrawsTheStore) {
  const AcDbObjectId first = rvsftest::appendEntity(db, new RvDbContourPreview);
  const AcDbObjectId second = rvsftest::appendEntity(db, new RvDbContourPreview);
  AcGePoint3dArray& store = rvobGetPreviewIsolinesArray();
  for (const AcGePoint3d& p :
       {AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), AcGePoint3d(0, 2, 6), AcGePoint3d(10, 3, 6)})
    store.append(p);
  rvobGetPreviewIsolinesColor().setColorIndex(4);
  for (const AcDbObjectId& id : {first, second}) {
    const RvGiDisplayList drawn = drawnEntity<RvDbContourPreview>(id);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, RvGiPrimitive::kPolyline);
    EXPECT_EQ(drawn[0].points, (std::vector<AcGePoint3d>{{0, 0, 5}, {10, 0, 5}}));
    EXPECT_EQ(drawn[1].points, (std::vector<AcGePoint3d>{{0, 2, 6}, {10, 3, 6}}));
    EXPECT_EQ(drawn[1].traits.colorIndex, 4);
  }
  store.setLogicalLength(2);
  EXPECT_EQ(drawnEntity<RvDbContourPreview>(second).size(), 1u);
  // Regenerations of no real kind draw nothing.
  for (int kind : {0, 1, 7}) {
    RvGiRecordingOptions options;
    options.regenType = static_cast<AcGiRegenType>(kind);
    EXPECT_EQ(drawnEntity<RvDbContourPreview>(first, options).size(), 0u) << kind;
  }
}

TEST_F(ContourPreview, FilingKeepsTheEntityWithoutSegments) {
  RvDbContourPreview preview;
  preview.setColorIndex(2);
  rvobGetPreviewIsolinesArray().append(AcGePoint3d(0, 0, 0));
  rvobGetPreviewIsolinesArray().append(AcGePoint3d(1, 0, 0));
  const std::string bytes = rvsftest::filedBytes(preview, &db);
  rvobGetPreviewIsolinesArray().setLogicalLength(0);
  RvDbContourPreview read;
  ASSERT_EQ(rvsftest::readFiled(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(rvsftest::filedBytes(read, &db), bytes);
  const AcDbObjectId id = rvsftest::appendEntity(db, new RvDbContourPreview);
  EXPECT_EQ(drawnEntity<RvDbContourPreview>(id).size(), 0u);
}

}  // namespace rvsfcontourpreviewtest
