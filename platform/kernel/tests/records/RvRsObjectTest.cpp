#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KernelTestDrawing.h"
#include "RvDbLine.h"
#include "RvRsObject.h"
#include "rxregsvc.h"

namespace {
// Records every abort message for the life of the object, instead of ending the process.
class AbortMessages {
public:
  AbortMessages() {
    mPrevious = acrxSetAbortHandler([this](const ACHAR* message) { messages.emplace_back(message); });
  }
  ~AbortMessages() { acrxSetAbortHandler(std::move(mPrevious)); }
  std::vector<std::u16string> messages;

private:
  AcRxAbortHandler mPrevious;
};

// A record with one field, checked as the system's records check theirs.
class Record : public RvRsObject {
public:
  using RvRsObject::RvRsObject;
  int value() const {
    assertReadEnabled();
    return mValue;
  }
  void setValue(int v) {
    assertWriteEnabled(true, true);
    mValue = v;
  }

private:
  int mValue = 0;
};
}  // namespace

TEST(RvRsObject, WithoutOwnerBothChecksPass) {
  AbortMessages aborts;
  Record r;
  EXPECT_EQ(r.ownerDbObject(), nullptr);
  r.setValue(4);
  EXPECT_EQ(r.value(), 4);
  EXPECT_TRUE(aborts.messages.empty());
}

TEST(RvRsObject, ChecksFollowTheOwnersOpenState) {
  AcDbDatabase db;
  const AcDbObjectId id = appendToModelSpace(db, new RvDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObject* owner = nullptr;
  ASSERT_EQ(acdbOpenObject(owner, id, AcDb::kForWrite), Acad::eOk);
  Record r(owner);
  EXPECT_EQ(r.ownerDbObject(), owner);
  {
    AbortMessages aborts;
    r.setValue(9);
    EXPECT_EQ(r.value(), 9);
    EXPECT_TRUE(aborts.messages.empty());
    EXPECT_TRUE(owner->isModified());
  }
  owner->downgradeOpen();
  {
    AbortMessages aborts;
    EXPECT_EQ(r.value(), 9);
    EXPECT_TRUE(aborts.messages.empty());
    r.setValue(10);  // owner open for read only: refused through the host's abort
    EXPECT_EQ(aborts.messages.size(), 1u);
  }
  owner->close();
  {
    AbortMessages aborts;
    (void)r.value();  // owner closed
    EXPECT_EQ(aborts.messages.size(), 1u);
  }
}

TEST(RvRsObject, AssignmentAndSetOwnerMoveTheOwnerLink) {
  AcDbDatabase db;
  const AcDbObjectId id = appendToModelSpace(db, new RvDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObject* owner = nullptr;
  ASSERT_EQ(acdbOpenObject(owner, id, AcDb::kForRead), Acad::eOk);
  Record a(owner), b;
  b = a;
  EXPECT_EQ(b.ownerDbObject(), owner);
  Record c(a);
  EXPECT_EQ(c.ownerDbObject(), owner);
  c.setOwnerDbObject(nullptr);
  EXPECT_EQ(c.ownerDbObject(), nullptr);
  owner->close();
}
