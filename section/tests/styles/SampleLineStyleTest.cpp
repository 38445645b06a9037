// The sample-line style: its four components with their invisible 3D copies, the four switches, copies
// and filing.
#include <gtest/gtest.h>

#include "../SectionTestSupport.h"
#include "RvDbSampleLineStyle.h"
#include "acedads.h"
#include "rvutColors.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

class SampleLineStyleTest : public rvsctest::SectionDrawingTest {};

TEST_F(SampleLineStyleTest, ComponentsAndTheirCopies) {
  const RvDbSampleLineStyle style;
  ASSERT_EQ(style.displayStyle2dCount(), 4);
  ASSERT_EQ(style.displayStyle3dCount(), 4);
  EXPECT_EQ(style.displayHatchStyle2dCount(), 0);
  EXPECT_EQ(style.displayHatchStyle3dCount(), 0);
  const struct {
    const char16_t* name;
    bool visible;
  } rows[] = {{u"Линии", true}, {u"Вершины", false}, {u"Точка вставки", false}, {u"Исходные точки", false}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(rows[i].name)) << i;
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), rows[i].visible) << i;
    EXPECT_EQ(style.displayStyle3dAt(i)->name(), CString(rows[i].name)) << i;
    EXPECT_FALSE(style.displayStyle3dAt(i)->visible()) << i;
    EXPECT_TRUE(style.displayStyle2dAt(i)->color().isByLayer()) << i;
    EXPECT_EQ(style.displayStyle3dAt(i)->color().color(), rvedStringToColor(u"BYLAYER").color()) << i;
  }
  EXPECT_TRUE(style.gripInsertion() && style.gripEndPoint() && style.gripExtension() && style.showDimExtension());
  // Looking straight down the 2D components, in a turned view the 3D ones.
  EXPECT_EQ(style.displayLine(nullptr), style.displayStyle2dAt(0));
  EXPECT_TRUE(style.displayLine(nullptr)->visible());
  EXPECT_EQ(style.displayPoint(nullptr), style.displayStyle2dAt(3));
  resbuf turned{};
  turned.restype = RT3DPOINT;
  turned.resval.rpoint[0] = turned.resval.rpoint[1] = turned.resval.rpoint[2] = 1.0;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &turned), RTNORM);
  EXPECT_EQ(style.displayLine(nullptr), style.displayStyle3dAt(0));
  EXPECT_FALSE(style.displayLine(nullptr)->visible());
  EXPECT_EQ(style.displayVertex(nullptr), style.displayStyle3dAt(1));
  EXPECT_EQ(style.displayPosition(nullptr), style.displayStyle3dAt(2));
  resbuf down{};
  down.restype = RT3DPOINT;
  down.resval.rpoint[2] = 1.0;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &down), RTNORM);
}

TEST_F(SampleLineStyleTest, SwitchesFileAndCopy) {
  RvDbSampleLineStyle style;
  style.setGripExtension(false);
  RvDbSampleLineStyle read;
  ASSERT_EQ(readRecord(read, recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_FALSE(read.gripExtension());
  EXPECT_TRUE(read.gripInsertion() && read.gripEndPoint() && read.showDimExtension());
  EXPECT_EQ(recordBytes(read, &db), recordBytes(style, &db));
  // Each switch in its own place.
  style.setGripExtension(true);
  style.setGripInsertion(false);
  style.setShowDimExtension(false);
  ASSERT_EQ(readRecord(read, recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_FALSE(read.gripInsertion());
  EXPECT_TRUE(read.gripEndPoint());
  EXPECT_TRUE(read.gripExtension());
  EXPECT_FALSE(read.showDimExtension());

  RvDbSampleLineStyle source;
  source.displayStyle2dAt(RvDbSampleLineStyle::kVertex)->setVisible(true);
  source.setGripEndPoint(false);
  RvDbSampleLineStyle target;
  ASSERT_EQ(target.copyFrom(&source), Acad::eOk);
  EXPECT_TRUE(target.displayStyle2dAt(RvDbSampleLineStyle::kVertex)->visible());
  EXPECT_NE(target.displayStyle2dAt(1), source.displayStyle2dAt(1));
  EXPECT_FALSE(target.gripEndPoint());
  EXPECT_EQ(target.copyFrom(nullptr), Acad::eNullObjectPointer);
  std::unique_ptr<RvDbSampleLineStyle> clone(static_cast<RvDbSampleLineStyle*>(source.clone()));
  EXPECT_EQ(recordBytes(*clone, &db), recordBytes(source, &db));
}

TEST_F(SampleLineStyleTest, ANewerVersionIsRefused) {
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  const RvDbSampleLineStyle base;
  base.RvDbObjectStyle::dwgOutFields(&newer);
  newer.writeUInt32(2);
  newer.writeBool(false);
  RvDbSampleLineStyle read;
  EXPECT_EQ(readRecord(read, rvsctest::filedBytes(newer), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(read.gripInsertion());
}

}  // namespace
