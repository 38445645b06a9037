#include <gtest/gtest.h>

#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbBreak.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "RvDbSpiral.h"
#include "RvDbSwitch.h"
#include "dbproxy.h"
#include "../KernelTestDrawing.h"
#include "rvobServices.h"

namespace {
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) { return appendToModelSpace(db, entity); }

template <class T>
T* openIn(AcDbDatabase& db, const AcDbObjectId& original) {
  AcDbObjectId id;
  EXPECT_EQ(db.getAcDbObjectId(id, false, original.handle()), Acad::eOk);
  T* object = nullptr;
  EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  return object;
}

struct Drawing {
  AcDbDatabase db;
  AcDbObjectId spiral, brk, sw;
  Drawing() {
    spiral = append(db, new RvDbSpiral(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), 0, -250, 80, 1.5, 10));
    brk = append(db, new RvDbBreak(AcGePoint3d(4, 5, 0), 0.5, 2.5, 0.2, AcGeVector3d::kZAxis));
    auto* s = new RvDbSwitch(AcGePoint3d(7, 8, 0), true);
    s->setSwitchType(3);
    s->setText(CString(u"Р65 1/11"));
    s->setDirection(0.25);
    s->setCrossAngle(0.0907);
    s->setLengthA(15.5);
    s->setLengthB(16.5);
    s->setLengthC(17.5);
    s->setLengthD(4.25);
    sw = append(db, s);
  }
};

void expectSame(AcDbDatabase& back, const Drawing& d) {
  RvDbSpiral* sp = openIn<RvDbSpiral>(back, d.spiral);
  ASSERT_NE(sp, nullptr);
  EXPECT_EQ(sp->basePoint().x, 1);
  EXPECT_EQ(sp->basePoint().z, 3);
  EXPECT_EQ(sp->startDirection().y, 1);
  EXPECT_EQ(sp->startRadius(), 0);
  EXPECT_EQ(sp->endRadius(), -250);
  EXPECT_EQ(sp->baseLength(), 80);
  EXPECT_EQ(sp->offset(), 1.5);
  EXPECT_EQ(sp->approximation(), 10);
  sp->close();
  RvDbBreak* b = openIn<RvDbBreak>(back, d.brk);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->position().y, 5);
  EXPECT_EQ(b->startAngle(), 0.5);
  EXPECT_EQ(b->endAngle(), 2.5);
  EXPECT_EQ(b->size(), 0.2);
  EXPECT_EQ(b->normal().z, 1);
  b->close();
  RvDbSwitch* s = openIn<RvDbSwitch>(back, d.sw);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isTransit());
  EXPECT_EQ(s->switchType(), 3);
  EXPECT_EQ(s->text(), CString(u"Р65 1/11"));
  EXPECT_EQ(s->direction(), 0.25);
  EXPECT_EQ(s->crossAngle(), 0.0907);
  EXPECT_EQ(s->lengthA(), 15.5);
  EXPECT_EQ(s->lengthB(), 16.5);
  EXPECT_EQ(s->lengthC(), 17.5);
  EXPECT_EQ(s->lengthD(), 4.25);
  EXPECT_EQ(s->position().x, 7);
  s->close();
}

const char16_t* const kKernelClasses[] = {u"RvDbLine",   u"RvDbArc",   u"RvDbPoint", u"RvDb3dPolyline",
                                          u"RvDbSpiral", u"RvDbBreak", u"RvDbSwitch"};
}  // namespace

TEST(KernelFiling, SpiralBreakAndSwitchSurviveSaveAndReload) {
  rvobInitKernelClasses();
  Drawing d;
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(d.db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  expectSame(back, d);
}

TEST(KernelFiling, ADrawingSavedWithoutTheKernelLosesNothing) {
  rvobInitKernelClasses();
  Drawing d;
  std::vector<Adesk::UInt8> withKernel, withoutKernel;
  ASSERT_EQ(d.db.writeToBuffer(withKernel), Acad::eOk);

  // Opened and saved again while the kernel's classes are unknown: its objects are kept as proxies.
  for (const char16_t* name : kKernelClasses) deleteAcRxClass(acrxFindClass(name));
  {
    AcDbDatabase mid(false, true);
    ASSERT_EQ(mid.readFromBuffer(withKernel.data(), withKernel.size()), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(mid.getAcDbObjectId(id, false, d.sw.handle()), Acad::eOk);
    AcDbObject* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(proxy->isAProxy());
    proxy->close();
    ASSERT_EQ(mid.writeToBuffer(withoutKernel), Acad::eOk);
  }

  // With the kernel back, everything is there.
  rvobInitKernelClasses();
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(withoutKernel.data(), withoutKernel.size()), Acad::eOk);
  expectSame(back, d);
}
