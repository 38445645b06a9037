// The grading display style: its components by view, names and colours, deep assignment and copies, its
// record (version 1, version 0 keeping the defaults, newer versions refused, other component lists
// refused) and its descriptor, which only an outside module registers.
#include <gtest/gtest.h>

#include <memory>

#include "../TerrainTestSupport.h"
#include "RvDbMarkerStyle.h"
#include "girecord.h"
#include "rvutColors.h"
#include "rxclass.h"

namespace {

using rvsftest::filedBytes;
using rvsftest::readFiled;

class GradeNewStyle : public rvsftest::TerrainDrawingTest {};

using Accessor = RvRsDisplayStyle* (RvDbGradeNewStyle::*)(AcGiWorldDraw*) const;

TEST_F(GradeNewStyle, EachComponentAnswersForThePlanOrTheModelView) {
  const struct {
    Accessor accessor;
    const char* name2d;
    bool plan;
    const char* name3d;
    bool model;
    int colorIndex;
  } components[] = {
      {&RvDbGradeNewStyle::displayFootprint, "Бровка", true, "Бровка", true, 256},
      {&RvDbGradeNewStyle::displayFootFill, "Линии выхода насыпи", true, "Линии выхода насыпи", true, 1},
      {&RvDbGradeNewStyle::displayFootCut, "Линии выхода выемки", true, "Линии выхода выемки", true, 5},
      {&RvDbGradeNewStyle::displayHatchFill, "Штриховка насыпи", true, "Штриховка насыпи", false, 1},
      {&RvDbGradeNewStyle::displayHatchCut, "Штриховка выемки", true, "Штриховка выемки", false, 5},
      {&RvDbGradeNewStyle::displaySurfaceFootprint, "Поверхность по бровке", false, "Поверхность по бровке", true, 256},
      {&RvDbGradeNewStyle::displaySurfaceFill, "Поверхность насыпи", false, "Поверхность насыпи", true, 256},
      {&RvDbGradeNewStyle::displaySurfaceCut, "Поверхность выемки", false, "Поверхность выемки", true, 256},
      {&RvDbGradeNewStyle::displayFootpintLabel, "Подписи бровки", true, "Подписи броки", false, 256},
  };
  RvDbGradeNewStyle style;
  RvGiDisplayList list;
  RvGiRecordingContext plan(list);
  RvGiRecordingOptions shaded;
  shaded.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext model(list, shaded);
  ASSERT_EQ(style.displayStyle2dCount(), 9);
  ASSERT_EQ(style.displayStyle3dCount(), 9);
  EXPECT_EQ(style.displayHatchStyle2dCount() + style.displayHatchStyle3dCount(), 0);
  for (const auto& c : components) {
    SCOPED_TRACE(c.name2d);
    RvRsDisplayStyle* inPlan = (style.*c.accessor)(plan.worldDraw());
    RvRsDisplayStyle* inModel = (style.*c.accessor)(model.worldDraw());
    ASSERT_NE(inPlan, nullptr);
    ASSERT_NE(inModel, nullptr);
    EXPECT_NE(inPlan, inModel);
    EXPECT_EQ(inPlan->name(), CString(rv::fromUtf8(c.name2d).c_str()));
    EXPECT_EQ(inModel->name(), CString(rv::fromUtf8(c.name3d).c_str()));
    EXPECT_EQ(inPlan->visible(), c.plan);
    EXPECT_EQ(inModel->visible(), c.model);
    EXPECT_FALSE(inPlan->isHidden());
    EXPECT_EQ(inPlan->color(), rvutConvertColorIndex(c.colorIndex));
    EXPECT_EQ(inModel->color(), rvutConvertColorIndex(c.colorIndex));
  }
  EXPECT_EQ(style.footprintTextStyle(), u"ESKD1");
  EXPECT_EQ(style.footprintTextHeight(), 2.0);
  EXPECT_EQ(style.footprintTextOffsetX(), 0.5);
  EXPECT_EQ(style.footprintTextOffsetY(), 0.5);
}

// Assignment copies the components deeply; the copy constructor, clone and copyFrom assign.
TEST_F(GradeNewStyle, CopiesAreDeep) {
  RvDbGradeNewStyle source;
  source.setFootprintTextStyle(u"Standard");
  source.setFootprintTextHeight(3.0);
  source.setFootprintOffsetX(1.0);
  source.setFootprintOffsetY(-1.0);
  source.displayStyle3dAt(RvDbGradeNewStyle::kHatchCut)->setVisible(true);
  RvDbGradeNewStyle assigned;
  assigned = source;
  const RvDbGradeNewStyle constructed(source);
  std::unique_ptr<RvDbGradeNewStyle> cloned(dynamic_cast<RvDbGradeNewStyle*>(source.clone()));
  RvDbGradeNewStyle copied;
  ASSERT_EQ(copied.copyFrom(&source), Acad::eOk);
  ASSERT_NE(cloned, nullptr);
  const RvDbGradeNewStyle* copies[] = {&assigned, &constructed, cloned.get(), &copied};
  for (const RvDbGradeNewStyle* copy : copies) {
    EXPECT_EQ(copy->footprintTextStyle(), u"Standard");
    EXPECT_EQ(copy->footprintTextHeight(), 3.0);
    EXPECT_EQ(copy->footprintTextOffsetX(), 1.0);
    EXPECT_EQ(copy->footprintTextOffsetY(), -1.0);
    EXPECT_TRUE(copy->displayStyle3dAt(RvDbGradeNewStyle::kHatchCut)->visible());
    EXPECT_NE(copy->displayStyle2dAt(0), source.displayStyle2dAt(0));
  }
  assigned.displayStyle2dAt(RvDbGradeNewStyle::kFootprint)->setColor(rvutConvertColorIndex(4));
  EXPECT_EQ(source.displayStyle2dAt(RvDbGradeNewStyle::kFootprint)->color(), rvutConvertColorIndex(256));
  // Another kind of style copies nothing.
  RvDbMarkerStyle marker;
  EXPECT_EQ(copied.copyFrom(&marker), Acad::eNotThatKindOfClass);
  EXPECT_EQ(copied.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(copied.footprintTextHeight(), 3.0);
}

TEST_F(GradeNewStyle, TheRecordKeepsTheOwnMembersAndEveryComponent) {
  RvDbGradeNewStyle style;
  style.setFootprintTextStyle(u"Шрифт");
  style.setFootprintTextHeight(2.5);
  style.setFootprintOffsetX(0.25);
  style.setFootprintOffsetY(0.75);
  style.displayStyle2dAt(RvDbGradeNewStyle::kSurfaceFill)->setVisible(true);
  style.displayStyle3dAt(RvDbGradeNewStyle::kFootCut)->setColor(rvutConvertColorIndex(6));
  RvDbGradeNewStyle read;
  ASSERT_EQ(readFiled(read, filedBytes(style, &db), &db), Acad::eOk);
  EXPECT_EQ(read.footprintTextStyle(), u"Шрифт");
  EXPECT_EQ(read.footprintTextHeight(), 2.5);
  EXPECT_EQ(read.footprintTextOffsetX(), 0.25);
  EXPECT_EQ(read.footprintTextOffsetY(), 0.75);
  EXPECT_TRUE(read.displayStyle2dAt(RvDbGradeNewStyle::kSurfaceFill)->visible());
  EXPECT_EQ(read.displayStyle3dAt(RvDbGradeNewStyle::kFootCut)->color(), rvutConvertColorIndex(6));
  EXPECT_EQ(read.displayStyle3dAt(RvDbGradeNewStyle::kFootprintLabel)->name(), u"Подписи броки");
  EXPECT_EQ(filedBytes(read, &db), filedBytes(style, &db));
}

// The base record followed by a version: 0 keeps the own members, 2 is refused and changes nothing.
TEST_F(GradeNewStyle, VersionZeroKeepsTheDefaultsAndVersionTwoIsRefused) {
  RvDbGradeNewStyle changed;
  changed.displayStyle2dAt(RvDbGradeNewStyle::kFootprint)->setVisible(false);
  const auto record = [&](Adesk::UInt32 version) {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, nullptr);
    changed.RvDbObjectStyle::dwgOutFields(&f);
    f.writeUInt32(version);
    f.writeString(u"Новый");
    f.writeDouble(9.0);
    f.writeDouble(9.0);
    f.writeDouble(9.0);
    return rvsftest::writtenBytes(f);
  };
  RvDbGradeNewStyle zero;
  ASSERT_EQ(readFiled(zero, record(0)), Acad::eOk);
  EXPECT_EQ(zero.footprintTextStyle(), u"ESKD1");
  EXPECT_EQ(zero.footprintTextHeight(), 2.0);
  EXPECT_EQ(zero.footprintTextOffsetX(), 0.5);
  EXPECT_EQ(zero.footprintTextOffsetY(), 0.5);
  EXPECT_FALSE(zero.displayStyle2dAt(RvDbGradeNewStyle::kFootprint)->visible());
  RvDbGradeNewStyle two;
  EXPECT_EQ(readFiled(two, record(2)), Acad::eMakeMeProxy);
  EXPECT_EQ(two.footprintTextStyle(), u"ESKD1");
  EXPECT_TRUE(two.displayStyle2dAt(RvDbGradeNewStyle::kFootprint)->visible());
}

// The components are addressed by index: a record of other lists is refused and the style keeps its own.
TEST_F(GradeNewStyle, ARecordOfOtherComponentListsIsRefused) {
  RvDbMarkerStyle other;
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, nullptr);
  other.RvDbObjectStyle::dwgOutFields(&f);
  f.writeUInt32(1);
  f.writeString(u"Другой");
  f.writeDouble(1.0);
  f.writeDouble(1.0);
  f.writeDouble(1.0);
  RvDbGradeNewStyle read;
  EXPECT_EQ(readFiled(read, rvsftest::writtenBytes(f)), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(read.displayStyle2dCount(), 9);
  EXPECT_EQ(read.footprintTextStyle(), u"ESKD1");
}

// The terrain module leaves the descriptor to an outside module; registered, it names that module.
TEST_F(GradeNewStyle, TheDescriptorIsFoundByNameOnceAnOutsideModuleRegistersIt) {
  ASSERT_EQ(acrxFindClass(u"RvDbGradeNewStyle"), nullptr);
  EXPECT_EQ(RvDbGradeNewStyle::desc(), nullptr);
  RvDbGradeNewStyle::rxInit();
  AcRxClass* cls = acrxFindClass(u"RvDbGradeNewStyle");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(RvDbGradeNewStyle::desc(), cls);
  EXPECT_EQ(cls->myParent(), acrxFindClass(u"RvDbObjectStyle"));
  EXPECT_EQ(CString(cls->dxfName()), u"RvDbGradeNewStyle");
  EXPECT_EQ(cls->proxyFlags(), 0);
  EXPECT_EQ(CString(cls->appName()),
            u"RvSubsoil|Product Desc: Стиль отокса|Company: ВЕСТРА|WEB Address: https://vestra.example");
  const RvDbGradeNewStyle style;
  EXPECT_EQ(style.isA(), cls);
  RvDbGradeNewStyle::rxInit();
  EXPECT_EQ(acrxFindClass(u"RvDbGradeNewStyle"), cls);
  deleteAcRxClass(cls);
  RvDbGradeNewStyle::gpDesc = nullptr;
  EXPECT_EQ(RvDbGradeNewStyle::desc(), nullptr);
}

}  // namespace
