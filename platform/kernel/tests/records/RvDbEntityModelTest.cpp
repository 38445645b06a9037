#include <gtest/gtest.h>

#include <memory>

#include "RvDbEntity.h"
#include "RvDbLine.h"

// The entity base's plan and 3D models: the bare base hands out nothing, and an entity that overrides
// them is reached through the base, its entities appended after what the caller holds.
namespace {

class RvDbEntityModelBare : public RvDbEntity {};

class RvDbEntityModelLine : public RvDbEntity {
public:
  bool model2d(AcArray<void*>& entities) const override {
    entities.append(new RvDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    return true;
  }
  bool model3d(AcArray<void*>& entities) const override {
    entities.append(new RvDbLine(AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2)));
    return true;
  }
};

TEST(RvDbEntityModel, TheBareBaseHandsOutNothing) {
  RvDbEntityModelBare bare;
  const RvDbEntity& entity = bare;
  AcArray<void*> entities;
  int marker = 0;
  entities.append(&marker);
  EXPECT_FALSE(entity.model2d(entities));
  EXPECT_FALSE(entity.model3d(entities));
  ASSERT_EQ(entities.length(), 1);
  EXPECT_EQ(entities[0], &marker);
}

TEST(RvDbEntityModel, OverridesAreReachedThroughTheBaseAndOwnedByTheCaller) {
  RvDbEntityModelLine line;
  const RvDbEntity& entity = line;
  AcArray<void*> entities;
  ASSERT_TRUE(entity.model2d(entities));
  ASSERT_TRUE(entity.model3d(entities));
  ASSERT_EQ(entities.length(), 2);
  std::unique_ptr<RvDbLine> plan(static_cast<RvDbLine*>(entities[0]));
  std::unique_ptr<RvDbLine> spatial(static_cast<RvDbLine*>(entities[1]));
  EXPECT_EQ(plan->endPoint(), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(spatial->endPoint(), AcGePoint3d(10, 0, 2));
}

}  // namespace
