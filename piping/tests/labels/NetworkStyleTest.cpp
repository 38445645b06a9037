// The network style: its two plan components, the defaults of its elevation and grade inscriptions
// (formats from the module's typed values while the host has a current document), copies and clones,
// and its filed form read back field for field.
#include <gtest/gtest.h>

#include <memory>

#include "../PipingTestSupport.h"
#include "RvDbNetworkStyle.h"
#include "RvDbTreeNode.h"
#include "RvStValue.h"
#include "RvStValueTypes.h"
#include "acdocman.h"
#include "dbsymutl.h"
#include "rvntSettingsValue.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

class NetworkStyle : public rvnttest::PipingDrawingTest {
protected:
  // A style with every own field changed from its default.
  void changeAll(RvDbNetworkStyle& style) {
    style.setProjectElevationTextStyle(elevationText);
    style.setProjectElevationTextHeight(3.5);
    style.setProjectElevationTextOffset(1.25);
    style.setProjectElevationTextFormat(u"<[Отметка(Uds_m|P3)]>");
    style.setProjectGradeTextStyle(gradeText);
    style.setProjectGradeTextHeight(1.8);
    style.setProjectGradeTextOffset(-0.75);
    style.setProjectGradeTextFormat(u"<[Уклон(P1)]> ‰");
  }
  void expectChanged(const RvDbNetworkStyle& style) {
    EXPECT_EQ(style.projectElevationTextStyle(), elevationText);
    EXPECT_EQ(style.projectElevationTextHeight(), 3.5);
    EXPECT_EQ(style.projectElevationTextOffset(), 1.25);
    EXPECT_EQ(style.projectElevationTextFormat(), u"<[Отметка(Uds_m|P3)]>");
    EXPECT_EQ(style.projectGradeTextStyle(), gradeText);
    EXPECT_EQ(style.projectGradeTextHeight(), 1.8);
    EXPECT_EQ(style.projectGradeTextOffset(), -0.75);
    EXPECT_EQ(style.projectGradeTextFormat(), u"<[Уклон(P1)]> ‰");
  }
  void SetUp() override {
    rvnttest::PipingDrawingTest::SetUp();
    elevationText = rvnttest::addTextStyle(db, u"Отметки");
    gradeText = rvnttest::addTextStyle(db, u"Уклоны");
  }
  AcDbObjectId elevationText;
  AcDbObjectId gradeText;
};

TEST_F(NetworkStyle, TwoPlanComponentsAndTheDefaults) {
  RvDbNetworkStyle style;
  ASSERT_EQ(style.displayStyle2dCount(), 2);
  EXPECT_EQ(style.displayStyle2dAt(0)->name(), u"Проектирование - Отметка вершины");
  EXPECT_EQ(style.displayStyle2dAt(1)->name(), u"Проектирование - Уклон участка");
  EXPECT_EQ(style.displayProjectElevationLabel(nullptr), style.displayStyle2dAt(0));
  EXPECT_EQ(style.displayProjectGradeLabel(nullptr), style.displayStyle2dAt(1));
  EXPECT_EQ(style.displayStyle3dCount(), 0);
  EXPECT_EQ(style.displayHatchStyle2dCount(), 0);
  EXPECT_EQ(style.displayHatchStyle3dCount(), 0);
  const AcDbObjectId standard = acdbSymUtil()->textStyleStandardId(&db);
  ASSERT_FALSE(standard.isNull());
  EXPECT_EQ(style.projectElevationTextStyle(), standard);
  EXPECT_EQ(style.projectGradeTextStyle(), standard);
  EXPECT_EQ(style.projectElevationTextHeight(), 2.5);
  EXPECT_EQ(style.projectGradeTextHeight(), 2.5);
  EXPECT_EQ(style.projectElevationTextOffset(), 0.5);
  EXPECT_EQ(style.projectGradeTextOffset(), 0.5);
}

TEST_F(NetworkStyle, TheFormatsComeFromTheModulesValuesWhileADocumentIsOpen) {
  AcApDocument* previous = acDocManager->curDocument();
  AcApDocument* document = nullptr;
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  const RvStValue* elevation = rvntSettingsValue(RvSt::kValueElevation);
  const RvStValue* grade = rvntSettingsValue(RvSt::kValueGrade);
  ASSERT_NE(elevation, nullptr);
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(elevation->valueType(), RvSt::kValueElevation);
  EXPECT_EQ(grade->valueType(), RvSt::kValueGrade);
  {
    RvDbNetworkStyle style;
    EXPECT_FALSE(elevation->formatString().IsEmpty());
    EXPECT_EQ(style.projectElevationTextFormat(), elevation->formatString());
    EXPECT_EQ(style.projectGradeTextFormat(), grade->formatString());
  }
  acDocManager->closeDocument(document);
  if (previous != nullptr) acDocManager->setCurDocument(previous);
  // The module's typed values: indexes 0 to 12 of their kinds, nothing beyond.
  for (unsigned int index = 0; index <= 12; ++index) {
    ASSERT_NE(rvntSettingsValue(index), nullptr) << index;
    EXPECT_EQ(static_cast<unsigned int>(rvntSettingsValue(index)->valueType()), index);
  }
  EXPECT_EQ(rvntSettingsValue(13), nullptr);
}

TEST_F(NetworkStyle, WithoutACurrentDocumentTheFormatsAreEmpty) {
  AcApDocument* previous = acDocManager->curDocument();
  if (previous != nullptr && acDocManager->setCurDocument(nullptr) != Acad::eOk) GTEST_SKIP();
  if (acDocManager->curDocument() != nullptr) GTEST_SKIP();
  RvDbNetworkStyle style;
  EXPECT_TRUE(style.projectElevationTextFormat().IsEmpty());
  EXPECT_TRUE(style.projectGradeTextFormat().IsEmpty());
  if (previous != nullptr) acDocManager->setCurDocument(previous);
}

TEST_F(NetworkStyle, EightFieldsFiledCopiedAndCloned) {
  RvDbNetworkStyle style;
  style.setName(u"Сеть К1");
  changeAll(style);
  style.displayStyle2dAt(1)->setVisible(!style.displayStyle2dAt(1)->visible());
  const bool gradeVisible = style.displayStyle2dAt(1)->visible();
  const std::string bytes = recordBytes(style, &db);
  RvDbNetworkStyle read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectChanged(read);
  EXPECT_EQ(read.name(), u"Сеть К1");
  EXPECT_EQ(read.displayStyle2dAt(1)->visible(), gradeVisible);
  EXPECT_EQ(recordBytes(read, &db), bytes);

  std::unique_ptr<AcRxObject> cloned(read.clone());
  auto* clone = RvDbNetworkStyle::cast(cloned.get());
  ASSERT_NE(clone, nullptr);
  expectChanged(*clone);
  EXPECT_EQ(recordBytes(*clone, &db), bytes);
  RvDbNetworkStyle copied;
  ASSERT_EQ(copied.copyFrom(&read), Acad::eOk);
  expectChanged(copied);
  EXPECT_EQ(recordBytes(copied, &db), bytes);
  // Anything but a network style is refused, and the style stays as it was.
  RvDbNetworkStyle kept;
  RvDbTreeNode other;
  EXPECT_EQ(kept.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(kept.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(kept.projectElevationTextHeight(), 2.5);
}

TEST_F(NetworkStyle, OlderAndNewerRecords) {
  // The object style's part of a record followed by another version of the own part.
  const auto recordOfVersion = [&](Adesk::UInt32 version) {
    RvDbNetworkStyle source;
    source.setName(u"Старая");
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    EXPECT_EQ(source.RvDbObjectStyle::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(version);
    return rvnttest::filedBytes(filer);
  };
  // Version 0 holds no own fields: they keep their values.
  RvDbNetworkStyle fresh;
  ASSERT_EQ(readRecord(fresh, recordOfVersion(0), &db), Acad::eOk);
  EXPECT_EQ(fresh.name(), u"Старая");
  EXPECT_EQ(fresh.projectElevationTextHeight(), 2.5);
  EXPECT_EQ(fresh.projectGradeTextOffset(), 0.5);
  EXPECT_EQ(fresh.projectGradeTextStyle(), acdbSymUtil()->textStyleStandardId(&db));
  RvDbNetworkStyle changed;
  changeAll(changed);
  ASSERT_EQ(readRecord(changed, recordOfVersion(0), &db), Acad::eOk);
  expectChanged(changed);
  // A newer version is refused with 301 and leaves the whole style as it was.
  RvDbNetworkStyle kept;
  kept.setName(u"Своя");
  changeAll(kept);
  const std::string before = recordBytes(kept, &db);
  EXPECT_EQ(readRecord(kept, recordOfVersion(2), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(recordBytes(kept, &db), before);
  EXPECT_EQ(kept.name(), u"Своя");
}

}  // namespace
