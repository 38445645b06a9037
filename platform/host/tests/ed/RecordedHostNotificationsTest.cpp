// Host services with nothing to show here, recorded: the status bar's progress meter and the ActiveX
// layer's change notifications.
#include <gtest/gtest.h>

#include "axboiler.h"
#include "dbents.h"
#include "rxmfcapi.h"

namespace recorded_host_notifications_test {

TEST(StatusBarProgressMeter, StartMoveAndRestoreAreRecorded) {
  rvClearStatusBarEvents();
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(3), -1);  // no meter yet
  ASSERT_EQ(acedSetStatusBarProgressMeter(u"Converting objects...", 0, 10), 0);
  EXPECT_TRUE(rvStatusBarMeter().shown);
  EXPECT_EQ(rvStatusBarMeter().label, u"Converting objects...");
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(4), 0);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(-3), 0);  // moves on by three
  EXPECT_EQ(rvStatusBarMeter().pos, 7);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(99), 0);  // kept within the range
  EXPECT_EQ(rvStatusBarMeter().pos, 10);
  acedRestoreStatusBar();
  EXPECT_FALSE(rvStatusBarMeter().shown);
  const std::vector<RvStatusBarEvent>& events = rvStatusBarEvents();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, RvStatusBarEvent::kStart);
  EXPECT_EQ(events[0].maxPos, 10);
  EXPECT_EQ(events[1].pos, 4);
  EXPECT_EQ(events[2].pos, 7);
  EXPECT_EQ(events[3].pos, 10);
  EXPECT_EQ(events[4].kind, RvStatusBarEvent::kRestore);
  // An empty range shows nothing.
  EXPECT_EQ(acedSetStatusBarProgressMeter(u"x", 5, 5), -1);
  EXPECT_FALSE(rvStatusBarMeter().shown);
  rvClearStatusBarEvents();
}

TEST(AcAxUpdate, ChangedObjectsAreRecordedInOrder) {
  rvClearAxUpdates();
  AcDbDatabase db;
  AcDbObjectId first, second;
  auto* a = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  auto* b = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  ASSERT_EQ(db.addAcDbObject(first, a), Acad::eOk);
  ASSERT_EQ(db.addAcDbObject(second, b), Acad::eOk);
  a->close();
  b->close();
  EXPECT_EQ(AcAxUpdate(second), S_OK);
  EXPECT_EQ(AcAxUpdate(first), S_OK);
  EXPECT_EQ(AcAxUpdate(AcDbObjectId::kNull), E_INVALIDARG);
  EXPECT_EQ(rvAxUpdates(), (std::vector<AcDbObjectId>{second, first}));
  rvClearAxUpdates();
  EXPECT_TRUE(rvAxUpdates().empty());
}

}  // namespace recorded_host_notifications_test
