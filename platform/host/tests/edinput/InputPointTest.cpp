// The input point manager: filters and monitors see the cursor, forced picking lists the entities under
// it, and the tooltips they give are recorded.
#include "EditorFixture.h"
#include "acedinpt.h"

namespace {

// Shows the layer of the entity under the cursor as a tooltip, as the toolbox's monitor does.
class LayerMonitor : public AcEdInputPointMonitor {
public:
  int calls = 0;
  // Only the first picked entity counts. With no computed point or nothing picked, the output
  // stays unset and the logged tooltip is empty; each path returns eOk.
  Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult& output) override {
    ++calls;
    if (!input.pointComputed() || input.pickedEntities().isEmpty()) return Acad::eOk;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, input.pickedEntities()[0], AcDb::kForRead) != Acad::eOk) return Acad::eOk;
    // The caller owns the string that layer() returns, so it is freed here, after the output has
    // been given it.
    ACHAR* layer = entity->layer();
    output.setAdditionalTooltipString(layer);
    acutDelString(layer);
    entity->close();
    return Acad::eOk;
  }
};

// Moves every point onto the X axis.
class AxisFilter : public AcEdInputPointFilter {
public:
  Acad::ErrorStatus processInputPoint(const AcEdInputPoint& input, AcEdInputPointFilterResult& output) override {
    // Keeps the raw x and zeroes y and z: a cursor at (7,4,0) becomes (7,0,0).
    output.setNewPoint(AcGePoint3d(input.rawPoint().x, 0, 0));
    output.setNewTooltipString(u"ось");
    // The filter test below expects the new point and tooltip to be used even with this status.
    return Acad::eNotApplicable;
  }
};

class InputPoints : public EditorFixture {};

}  // namespace

TEST_F(InputPoints, MonitorSetsTheTooltipOfTheEntityUnderTheCursor) {
  addLine(0, 0, 10, 0, u"ДОРОГА");
  addLine(0, 5, 10, 5, u"ВОДА");
  // Registered by address, so it must be removed from the manager before it goes out of scope.
  LayerMonitor monitor;
  AcEdInputPointManager* manager = doc->inputPointManager();
  ASSERT_EQ(manager->addPointMonitor(&monitor), Acad::eOk);
  EXPECT_EQ(manager->addPointMonitor(&monitor), Acad::eDuplicateKey);
  ASSERT_EQ(manager->turnOnForcedPick(), Acad::eOk);

  // The first position is 0.1 from the road line, the second 2.5 from both lines, the third
  // exactly on the water line. The typed point ends the prompt and adds neither a monitor call nor
  // a tooltip record, hence three of each.
  rvedQueueCursor(AcGePoint3d(3, 0.1, 0));
  rvedQueueCursor(AcGePoint3d(3, 2.5, 0));
  rvedQueueCursor(AcGePoint3d(3, 5, 0));
  rvedQueueText(u"3,5");
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, u"?", p), RTNORM);
  EXPECT_EQ(monitor.calls, 3);
  ASSERT_EQ(rvedTooltipLog().size(), 3u);
  EXPECT_EQ(rvedTooltipLog()[0].tooltip, u"ДОРОГА");
  EXPECT_EQ(rvedTooltipLog()[1].tooltip, u"");  // nothing under the cursor
  EXPECT_EQ(rvedTooltipLog()[2].tooltip, u"ВОДА");

  // Without forced picking the host lists nothing under the cursor.
  ASSERT_EQ(manager->turnOffForcedPick(), Acad::eOk);
  EXPECT_EQ(manager->turnOffForcedPick(), Acad::eNotApplicable);
  // This point lies exactly on the road line, so the empty tooltip comes from the pick being off
  // and not from the position.
  rvedQueueCursor(AcGePoint3d(3, 0, 0));
  rvedQueueText(u"");
  acedGetPoint(nullptr, u"?", p);
  EXPECT_EQ(rvedTooltipLog().back().tooltip, u"");
  ASSERT_EQ(manager->removePointMonitor(&monitor), Acad::eOk);
  EXPECT_EQ(manager->removePointMonitor(&monitor), Acad::eKeyNotFound);
}

TEST_F(InputPoints, FilterReplacesThePointAndComesBeforeMonitors) {
  LayerMonitor monitor;
  AxisFilter filter;
  AcEdInputPointManager* manager = doc->inputPointManager();
  // The drawing is empty and forced picking was not turned on, so the monitor adds no text and the
  // recorded tooltip is the filter's alone.
  manager->addPointMonitor(&monitor);
  ASSERT_EQ(manager->registerPointFilter(&filter), Acad::eOk);
  EXPECT_EQ(manager->currentPointFilter(), &filter);
  rvedQueueCursor(AcGePoint3d(7, 4, 0));
  rvedQueueText(u"");
  ads_point p;
  acedGetPoint(nullptr, u"?", p);
  ASSERT_EQ(rvedTooltipLog().size(), 1u);
  EXPECT_EQ(rvedTooltipLog()[0].point, AcGePoint3d(7, 0, 0));
  EXPECT_EQ(rvedTooltipLog()[0].tooltip, u"ось");
  ASSERT_EQ(manager->revokePointFilter(), Acad::eOk);
  EXPECT_EQ(manager->revokePointFilter(), Acad::eNotApplicable);
  manager->removePointMonitor(&monitor);
}

TEST_F(InputPoints, RedrawHighlightAndTemporaryVectorsAreRecorded) {
  AcDbObjectId line = addLine(0, 0, 1, 0);
  ads_name name;
  acdbGetAdsName(name, line);
  // Mode 3 highlights one entity and mode 4 takes the highlight off again.
  ASSERT_EQ(acedRedraw(name, 3), RTNORM);
  EXPECT_TRUE(rvedIsHighlighted(line));
  ASSERT_EQ(acedRedraw(name, 4), RTNORM);
  EXPECT_FALSE(rvedIsHighlighted(line));
  EXPECT_EQ(acedRedraw(name, 9), RTERROR);
  {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, line, AcDb::kForRead), Acad::eOk);
    // Highlighting through the open entity and through acedRedraw end in the same state, which
    // rvedIsHighlighted reads by id.
    EXPECT_EQ(entity->highlight(), Acad::eOk);
    entity->close();
  }
  EXPECT_TRUE(rvedIsHighlighted(line));

  ads_point a = {0, 0, 0}, b = {1, 1, 0};
  ASSERT_EQ(acedGrDraw(a, b, 1, 0), RTNORM);
  // Drawn from b back to a with the highlight argument set, so the second event ends at the
  // origin.
  ASSERT_EQ(acedGrDraw(b, a, 2, 1), RTNORM);
  std::vector<RvEdGraphicsEvent> vectors = rvedTemporaryVectors();
  ASSERT_EQ(vectors.size(), 2u);
  EXPECT_EQ(vectors[1].color, 2);
  EXPECT_TRUE(vectors[1].highlighted);
  EXPECT_EQ(vectors[1].to, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(acedRedraw(nullptr, 0), RTNORM);  // a full redraw wipes them
  EXPECT_TRUE(rvedTemporaryVectors().empty());
  // The six events are modes 3 and 4, the highlight() call, two vectors and the full redraw.
  EXPECT_EQ(rvedGraphicsLog().size(), 6u);  // the refused mode 9 is not among them
}

TEST(HostTexts, UpdStringReplacesAndDelBufferFrees) {
  // Must start as null, because acutUpdString releases the old string before it stores the new
  // one.
  ACHAR* text = nullptr;
  ASSERT_EQ(acutUpdString(u"ДОРОГА", text), RTNORM);
  EXPECT_EQ(std::u16string(text), u"ДОРОГА");
  ASSERT_EQ(acutUpdString(u"ВОДА", text), RTNORM);
  EXPECT_EQ(std::u16string(text), u"ВОДА");
  ASSERT_EQ(acutUpdString(nullptr, text), RTNORM);
  EXPECT_EQ(text, nullptr);
  acutUpdString(u"x", text);
  // Takes the pointer by reference and resets it, so no dangling pointer is left behind.
  acutDelBuffer(text);
  EXPECT_EQ(text, nullptr);
}
