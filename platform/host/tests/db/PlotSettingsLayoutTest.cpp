// The layouts of the two spaces and their plot rotation: made when first asked for, set through the
// validator, filed with the drawing; damaged layout records are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilingDamage.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dblayout.h"
#include "dbsymtb.h"
#include "rvdamage.h"

namespace plot_settings_layout_test {

AcDbObjectId layoutOf(const AcDbObjectId& spaceId) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, spaceId, AcDb::kForRead), Acad::eOk);
  if (space == nullptr) return {};
  const AcDbObjectId id = space->getLayoutId();
  space->close();
  return id;
}

struct LayoutState {
  std::u16string name;
  bool model;
  AcDbPlotSettings::PlotRotation rotation;
  int tab;
  AcDbObjectId block;
};

LayoutState stateOf(const AcDbObjectId& layoutId) {
  AcDbLayout* layout = nullptr;
  EXPECT_EQ(acdbOpenObject(layout, layoutId, AcDb::kForRead), Acad::eOk);
  if (layout == nullptr) return {};
  const ACHAR* name = nullptr;
  layout->getLayoutName(name);
  LayoutState state{name, layout->modelType(), layout->plotRotation(), layout->getTabOrder(),
                    layout->getBlockTableRecordId()};
  layout->close();
  return state;
}

Acad::ErrorStatus rotate(const AcDbObjectId& layoutId, AcDbPlotSettings::PlotRotation rotation) {
  AcDbLayout* layout = nullptr;
  EXPECT_EQ(acdbOpenObject(layout, layoutId, AcDb::kForWrite), Acad::eOk);
  const Acad::ErrorStatus es = acdbPlotSettingsValidator()->setPlotRotation(layout, rotation);
  layout->close();
  return es;
}

TEST(Layouts, EachSpaceHasOneLayoutMadeWhenFirstAskedFor) {
  AcDbDatabase db;
  const AcDbObjectId model = layoutOf(db.modelSpaceId()), paper = layoutOf(db.paperSpaceId());
  ASSERT_FALSE(model.isNull());
  ASSERT_FALSE(paper.isNull());
  EXPECT_NE(model, paper);
  EXPECT_EQ(layoutOf(db.paperSpaceId()), paper);  // made once
  const LayoutState m = stateOf(model), p = stateOf(paper);
  EXPECT_EQ(m.name, u"Model");
  EXPECT_TRUE(m.model);
  EXPECT_EQ(m.block, db.modelSpaceId());
  EXPECT_EQ(p.name, u"Layout1");
  EXPECT_FALSE(p.model);
  EXPECT_EQ(p.tab, 1);
  EXPECT_EQ(p.rotation, AcDbPlotSettings::k0degrees);
  // Other blocks have no layout.
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(u"Знак");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  block->close();
  table->close();
  EXPECT_TRUE(layoutOf(blockId).isNull());
  // The active space's record.
  EXPECT_EQ(acdbHostApplicationServices()->layoutManager()->getActiveLayoutBTRId(&db), db.currentSpaceId());
}

TEST(Layouts, PlotRotationIsSetThroughTheValidatorAndFiled) {
  AcDbDatabase db;
  const AcDbObjectId paper = layoutOf(db.paperSpaceId());
  const AcDbObjectId model = layoutOf(db.modelSpaceId());
  for (const auto rotation : {AcDbPlotSettings::k90degrees, AcDbPlotSettings::k180degrees,
                              AcDbPlotSettings::k270degrees, AcDbPlotSettings::k0degrees}) {
    ASSERT_EQ(rotate(paper, rotation), Acad::eOk);
    EXPECT_EQ(stateOf(paper).rotation, rotation);
  }
  ASSERT_EQ(rotate(paper, AcDbPlotSettings::k270degrees), Acad::eOk);
  EXPECT_EQ(rotate(paper, static_cast<AcDbPlotSettings::PlotRotation>(4)), Acad::eInvalidInput);
  EXPECT_EQ(stateOf(paper).rotation, AcDbPlotSettings::k270degrees);
  AcDbLayout* readOnly = nullptr;
  ASSERT_EQ(acdbOpenObject(readOnly, paper, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acdbPlotSettingsValidator()->setPlotRotation(readOnly, AcDbPlotSettings::k90degrees),
            Acad::eNotOpenForWrite);
  readOnly->close();
  EXPECT_EQ(acdbPlotSettingsValidator()->setPlotRotation(nullptr, AcDbPlotSettings::k90degrees),
            Acad::eNullObjectPointer);

  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  rvdamage::writeSeed("drawing_file", "layouts.dwg", std::string(bytes.begin(), bytes.end()));
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  const AcDbObjectId backPaper = layoutOf(back.paperSpaceId()), backModel = layoutOf(back.modelSpaceId());
  EXPECT_EQ(backPaper.handle(), paper.handle());
  EXPECT_EQ(backModel.handle(), model.handle());
  const LayoutState p = stateOf(backPaper);
  EXPECT_EQ(p.rotation, AcDbPlotSettings::k270degrees);
  EXPECT_EQ(p.name, u"Layout1");
  EXPECT_EQ(p.block, back.paperSpaceId());
  EXPECT_EQ(p.tab, 1);
  EXPECT_FALSE(p.model);
  EXPECT_EQ(stateOf(backModel).rotation, AcDbPlotSettings::k0degrees);
  EXPECT_TRUE(stateOf(backModel).model);
  std::vector<Adesk::UInt8> again;
  ASSERT_EQ(back.writeToBuffer(again), Acad::eOk);
  EXPECT_EQ(again, bytes);
}

TEST(PlotSettingsDamage, EveryCutAndChangedByteOfALayoutIsRefusedOrReadSafely) {
  AcDbDatabase db;
  const AcDbObjectId paper = layoutOf(db.paperSpaceId());
  ASSERT_EQ(rotate(paper, AcDbPlotSettings::k90degrees), Acad::eOk);
  rvCheckDamagedFields<AcDbLayout>(paper, [](AcDbLayout& layout) {
    // Whatever reads back is a rotation of the four and a name that can be read.
    const int rotation = layout.plotRotation();
    EXPECT_GE(rotation, 0);
    EXPECT_LE(rotation, 3);
    const ACHAR* name = nullptr;
    layout.getLayoutName(name);
    EXPECT_NE(name, nullptr);
  });
}

TEST(PlotSettingsDamage, ARotationOutsideTheFourIsRefused) {
  // The object's own fields, then plot settings of version 1 whose rotation is 7.
  AcDbPlotSettings source;
  AcDbBinaryDwgFiler filer;
  ASSERT_EQ(source.AcDbObject::dwgOutFields(&filer), Acad::eOk);
  filer.writeUInt16(1);
  filer.writeString(u"Layout1");
  filer.writeBool(false);
  filer.writeInt16(7);
  AcDbBinaryDwgFiler in(filer.data(), filer.size());
  AcDbPlotSettings settings;
  EXPECT_EQ(settings.dwgInFields(&in), Acad::eInvalidInput);
  EXPECT_EQ(settings.plotRotation(), AcDbPlotSettings::k0degrees);
}

TEST(Layouts, ADrawingSavedBeforeGetsItsLayoutsWhenAsked) {
  const std::string path = std::string(RV_TEST_DATA_DIR) + "/drawing-before-platform-services.dwg";
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(std::u16string(path.begin(), path.end()).c_str()), Acad::eOk);
  const AcDbObjectId paper = layoutOf(db.paperSpaceId());
  ASSERT_FALSE(paper.isNull());
  EXPECT_EQ(stateOf(paper).rotation, AcDbPlotSettings::k0degrees);
}

}  // namespace plot_settings_layout_test
