// Updating an entity regenerates its graphics in place of the old; the property-filter protocol
// extension is kept on the class it is added to.
#include <gtest/gtest.h>

#include <memory>

#include "acedads.h"
#include "dbents.h"
#include "dbfiltercustomization.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvedinput.h"

namespace entity_update_test {
// An extension that forbids kind 0 for one class.
class VetoFirstKind : public AcDbPropertyFilterCustomizationPE {
public:
  explicit VetoFirstKind(const AcRxClass* only) : mOnly(only) {}
  bool vetoCustomization(int filterType, const AcRxClass* objectClass) const override {
    return filterType == 0 && objectClass == mOnly;
  }
  bool hideFromFilters(const AcRxClass*) const override { return false; }

private:
  const AcRxClass* mOnly;
};

AcGePoint3d lastOutlinePoint(const RvGiDisplayList& list) {
  const std::vector<AcGePoint3d> points = list[list.size() - 1].outline(0.01);
  return points.empty() ? AcGePoint3d() : points.back();
}
}  // namespace entity_update_test

TEST(EntityUpdate, RegeneratedGraphicsReplaceTheOld) {
  using namespace entity_update_test;
  rvedClearGraphicsLog();
  AcDbDatabase db;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(ms->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  ms->close();
  EXPECT_EQ(rvedEntityGraphics(id), nullptr);
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  ASSERT_EQ(acdbEntUpd(name), RTNORM);
  const RvGiDisplayList* first = rvedEntityGraphics(id);
  ASSERT_NE(first, nullptr);
  ASSERT_GE(first->size(), 1u);
  const size_t drawn = first->size();
  const AcGePoint3d end = lastOutlinePoint(*first);
  EXPECT_NEAR(end.x, 10, 1e-12);

  // The line is changed and updated: its graphics are the new ones, not the old plus the new.
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
  line->setEndPoint(AcGePoint3d(0, 7, 0));
  line->close();
  ASSERT_EQ(acdbEntUpd(name), RTNORM);
  const RvGiDisplayList* second = rvedEntityGraphics(id);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->size(), drawn);
  const AcGePoint3d moved = lastOutlinePoint(*second);
  EXPECT_NEAR(moved.x, 0, 1e-12);
  EXPECT_NEAR(moved.y, 7, 1e-12);
  ASSERT_FALSE(rvedGraphicsLog().empty());
  EXPECT_EQ(rvedGraphicsLog().back().kind, RvEdGraphicsEvent::kRedraw);

  // An erased entity is not updated; clearing the log forgets the graphics.
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
  line->erase();
  line->close();
  EXPECT_EQ(acdbEntUpd(name), RTERROR);
  rvedClearGraphicsLog();
  EXPECT_EQ(rvedEntityGraphics(id), nullptr);
}

TEST(PropertyFilterExtension, KeptOnItsClassUntilRemoved) {
  using namespace entity_update_test;
  ASSERT_NE(AcDbPropertyFilterCustomizationPE::desc(), nullptr);
  auto* extension = new VetoFirstKind(AcDbLine::desc());
  EXPECT_EQ(AcDbLine::desc()->addX(AcDbPropertyFilterCustomizationPE::desc(), extension), nullptr);
  AcDbLine line;
  auto* found = AcDbPropertyFilterCustomizationPE::cast(line.queryX(AcDbPropertyFilterCustomizationPE::desc()));
  ASSERT_EQ(found, extension);
  EXPECT_TRUE(found->vetoCustomization(0, AcDbLine::desc()));
  EXPECT_FALSE(found->vetoCustomization(1, AcDbLine::desc()));
  EXPECT_FALSE(found->hideFromFilters(AcDbLine::desc()));
  // Other classes do not see it.
  AcDbCircle circle;
  EXPECT_EQ(circle.queryX(AcDbPropertyFilterCustomizationPE::desc()), nullptr);
  std::unique_ptr<AcRxObject> removed(AcDbLine::desc()->delX(AcDbPropertyFilterCustomizationPE::desc()));
  EXPECT_EQ(removed.get(), extension);
  EXPECT_EQ(line.queryX(AcDbPropertyFilterCustomizationPE::desc()), nullptr);
}
