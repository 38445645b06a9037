// The object styles of cross sections: components and text settings as made, copies, the completion of
// lists filed by older versions, the conversion of an old surface style, records read back field for
// field, newer records refused, a refused record leaving the style as it was, and the point style's
// redraw of the cross sections.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RvDbSectionStyleSection.h"
#include "../SectionTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "dbsymutl.h"
#include "girecord.h"
#include "rvedinput.h"
#include "rvutColors.h"
#include "rvutModule.h"
#include "rxclass.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

constexpr const char16_t* kSectionNames[] = {
    u"Точка сечения",
    u"Линия сечения",
    u"Линия к низу окна",
    u"Проектирование - Отметки насыпи",
    u"Проектирование - Отметки выемки",
    u"Проектирование - Линия между сечениями",
    u"Проектирование - Площадь насыпи",
    u"Проектирование - Площадь выемки",
    u"Проектирование - Подпись площади насыпи",
    u"Проектирование - Подпись площади выемки",
};

// Styles whose lists are cut or grown as older writers (or damage) filed them.
template <class Style>
class ScReshapedStyle : public Style {
public:
  void keep2d(size_t count) { this->mDisplayStyles2d.resize(count); }
  void keep3d(size_t count) { this->mDisplayStyles3d.resize(count); }
  void keepHatches(size_t count2d, size_t count3d) {
    this->mDisplayHatchStyles2d.resize(count2d);
    this->mDisplayHatchStyles3d.resize(count3d);
  }
  void add3d(const CString& name) {
    this->mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
  }
};

// The bytes of a record whose class version (the UInt32 after the base part) is `version`, and which
// ends there when the version has no own fields.
template <class Style>
std::string withVersion(const Style& style, Adesk::UInt32 version, bool cutOwnFields, AcDbDatabase* db) {
  AcDbBinaryDwgFiler baseFiler(AcDb::kFileFiler, db);
  style.RvDbObjectStyle::dwgOutFields(&baseFiler);
  const std::string baseBytes = rvsctest::filedBytes(baseFiler);
  std::string bytes = recordBytes(style, db);
  // Each item is filed as a kind byte and its value.
  const size_t at = baseBytes.size() + 1;
  std::memcpy(&bytes[at], &version, sizeof version);
  if (cutOwnFields) bytes.resize(at + sizeof version);
  return bytes;
}

class SectionObjectStyles : public rvsctest::SectionDrawingTest {};

TEST_F(SectionObjectStyles, ANewSectionStyleHasItsTablesAndTexts) {
  RvDbSectionStyleSection style;
  ASSERT_EQ(style.displayStyle2dCount(), 10);
  EXPECT_EQ(style.displayStyle3dCount(), 0);
  EXPECT_EQ(style.displayHatchStyle3dCount(), 0);
  ASSERT_EQ(style.displayHatchStyle2dCount(), 2);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), kSectionNames[i]) << i;
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), i < 2) << i;
    EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  }
  EXPECT_EQ(style.displayPoint(nullptr)->color().colorIndex(), 6);
  EXPECT_EQ(style.displaySegment(nullptr)->color().colorIndex(), 153);
  EXPECT_EQ(style.displayLineDown(nullptr)->color().colorIndex(), 6);
  EXPECT_TRUE(style.displayElevationFillLabel(nullptr)->color().isByLayer());
  EXPECT_EQ(style.displayVolumeCutLabel(nullptr), style.displayStyle2dAt(9));
  EXPECT_EQ(style.displayHatchAreaFill(nullptr)->name(), u"Площадь насыпи");
  EXPECT_EQ(style.displayHatchAreaCut(nullptr)->name(), u"Площадь выемки");
  EXPECT_EQ(style.displayHatchAreaCut(nullptr)->hatchName(), u"SOLID");
  const AcDbObjectId standard = acdbSymUtil()->textStyleStandardId(&db);
  EXPECT_FALSE(standard.isNull());
  EXPECT_EQ(style.workTextStyle(), standard);
  EXPECT_EQ(style.volumeTextStyle(), standard);
  EXPECT_EQ(style.workTextHeight(), 2.5);
  EXPECT_EQ(style.workTextOffset(), 0.5);
  EXPECT_EQ(style.volumeTextHeight(), 2.5);
  EXPECT_TRUE(style.useCurrentSurfacePoints());
  EXPECT_TRUE(style.useOtherSurfacePoints());
}

TEST_F(SectionObjectStyles, TheOlderStylesHaveTheirTables) {
  RvDbSectionStylePoint point;
  ASSERT_EQ(point.displayStyle2dCount(), 2);
  ASSERT_EQ(point.displayStyle3dCount(), 2);
  EXPECT_TRUE(point.displayStyle2dAt(0)->visible());
  EXPECT_FALSE(point.displayStyle3dAt(0)->visible());
  EXPECT_EQ(point.displayStyle2dAt(1)->name(), u"Линия к низу окна");
  // A recorded drawing is no plan view unless it says so; without a context the plan list answers.
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_EQ(point.displayPoint(context.worldDraw()),
            RvDbObjectStyle::isView2D(context.worldDraw()) ? point.displayStyle2dAt(0) : point.displayStyle3dAt(0));

  RvDbSectionStyleSurface surface;
  ASSERT_EQ(surface.displayStyle2dCount(), 6);
  ASSERT_EQ(surface.displayStyle3dCount(), 6);
  EXPECT_EQ(surface.displayStyle2dAt(1)->name(), u"Поверхность сечения");
  EXPECT_EQ(surface.displayStyle2dAt(1)->color().colorIndex(), 153);
  EXPECT_EQ(surface.displayStyle2dAt(5)->name(), u"Линия между поверхностями");
  EXPECT_EQ(surface.texts().textHeight, 2.5);

  RvDbSectionStyleVolume volume;
  ASSERT_EQ(volume.displayStyle2dCount(), 6);
  ASSERT_EQ(volume.displayStyle3dCount(), 6);
  ASSERT_EQ(volume.displayHatchStyle2dCount(), 3);
  ASSERT_EQ(volume.displayHatchStyle3dCount(), 3);
  EXPECT_TRUE(volume.displayStyle2dAt(1)->visible());
  EXPECT_EQ(volume.displayStyle2dAt(1)->color().colorIndex(), 252);
  EXPECT_EQ(volume.displayStyle2dAt(5)->color().colorIndex(), 1);
  EXPECT_EQ(volume.displayHatchStyle3dAt(0)->name(), u"Площадь объема");
  EXPECT_EQ(volume.displayHatchStyle2dAt(2)->name(), u"Площадь выемки");
}

TEST_F(SectionObjectStyles, AllFourAreRegisteredUnderTheObjectStyle) {
  const struct {
    const ACHAR* name;
    const ACHAR* dxf;
  } classes[] = {{u"RvDbSectionStyleSection", u"RVDBSECTIONSTYLESECTION"},
                 {u"RvDbSectionStylePoint", u"RVDBSECTIONSTYLEPOINT"},
                 {u"RvDbSectionStyleSurface", u"RVDBSECTIONSTYLESURFACE"},
                 {u"RvDbSectionStyleVolume", u"RVDBSECTIONSTYLEVOLUME"}};
  for (const auto& c : classes) {
    AcRxClass* cls = acrxFindClass(c.name);
    ASSERT_NE(cls, nullptr) << rv::toUtf8(c.name);
    EXPECT_EQ(cls->myParent(), RvDbObjectStyle::desc());
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxf));
    std::unique_ptr<AcRxObject> made(cls->create());
    EXPECT_TRUE(made->isKindOf(cls));
  }
}

TEST_F(SectionObjectStyles, CopiesAndRecordsKeepEveryField) {
  RvDbSectionStyleSection style;
  style.setWorkTextHeight(3.5);
  style.setWorkTextOffset(1.25);
  style.setWorkTextFormat(u"<[Отметка]>");
  style.setUseCurrentSurfacePoints(false);
  style.setVolumeTextHeight(4.0);
  style.setVolumeTextFormat(u"<[Площадь]> м²");
  style.setVolumeTextStyle(AcDbObjectId::kNull);
  style.displayStyle2dAt(7)->setVisible(true);
  const std::string bytes = recordBytes(style, &db);

  std::unique_ptr<RvDbSectionStyleSection> copy(static_cast<RvDbSectionStyleSection*>(style.clone()));
  RvDbSectionStyleSection read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  for (const RvDbSectionStyleSection* s : {copy.get(), &read}) {
    EXPECT_EQ(s->workTextHeight(), 3.5);
    EXPECT_EQ(s->workTextOffset(), 1.25);
    EXPECT_EQ(s->workTextFormat(), u"<[Отметка]>");
    EXPECT_FALSE(s->useCurrentSurfacePoints());
    EXPECT_TRUE(s->useOtherSurfacePoints());
    EXPECT_EQ(s->workTextStyle(), style.workTextStyle());
    EXPECT_TRUE(s->volumeTextStyle().isNull());
    EXPECT_EQ(s->volumeTextHeight(), 4.0);
    EXPECT_EQ(s->volumeTextFormat(), u"<[Площадь]> м²");
    EXPECT_TRUE(s->displayStyle2dAt(7)->visible());
    EXPECT_TRUE(recordBytes(*s, &db) == bytes);
  }
  RvDbSectionStylePoint point;
  EXPECT_EQ(point.copyFrom(&style), Acad::eNotThatKindOfClass);
  RvDbSectionStyleSection other;
  EXPECT_EQ(other.copyFrom(&style), Acad::eOk);
  EXPECT_TRUE(recordBytes(other, &db) == bytes);

  for (RvDbObjectStyle* older : std::initializer_list<RvDbObjectStyle*>{
           new RvDbSectionStylePoint, new RvDbSectionStyleSurface, new RvDbSectionStyleVolume}) {
    std::unique_ptr<RvDbObjectStyle> owned(older);
    older->displayStyle2dAt(0)->setName(u"Своё");
    const std::string olderBytes = recordBytes(*older, &db);
    std::unique_ptr<RvDbObjectStyle> back(static_cast<RvDbObjectStyle*>(older->isA()->create()));
    ASSERT_EQ(readRecord(*back, olderBytes, &db), Acad::eOk) << rv::toUtf8(older->isA()->name());
    EXPECT_TRUE(recordBytes(*back, &db) == olderBytes);
    std::unique_ptr<RvDbObjectStyle> cloned(static_cast<RvDbObjectStyle*>(older->clone()));
    EXPECT_TRUE(recordBytes(*cloned, &db) == olderBytes);
  }
}

TEST_F(SectionObjectStyles, AFirstGenerationSectionStyleIsCompleted) {
  ScReshapedStyle<RvDbSectionStyleSection> old;
  old.keep2d(3);
  old.keepHatches(0, 0);
  old.displayStyle2dAt(2)->setVisible(true);
  old.setWorkTextHeight(7.0);
  old.add3d(u"Лишний");
  RvDbSectionStyleSection read;
  read.setWorkTextHeight(9.0);
  ASSERT_EQ(readRecord(read, withVersion(old, 1, true, &db), &db), Acad::eOk);
  ASSERT_EQ(read.displayStyle2dCount(), 10);
  ASSERT_EQ(read.displayHatchStyle2dCount(), 2);
  EXPECT_EQ(read.displayStyle3dCount(), 0);
  EXPECT_TRUE(read.displayStyle2dAt(2)->visible());
  for (int i = 3; i < 10; ++i) {
    EXPECT_EQ(read.displayStyle2dAt(i)->name(), kSectionNames[i]);
    EXPECT_FALSE(read.displayStyle2dAt(i)->visible());
  }
  EXPECT_EQ(read.workTextHeight(), 9.0);  // version 1 holds no text settings

  // A list of another length, filed short by damage, is completed too; a current record with 3D
  // components drops them.
  ScReshapedStyle<RvDbSectionStyleSection> cut;
  cut.keep2d(6);
  cut.keepHatches(1, 0);
  cut.add3d(u"Лишний");
  RvDbSectionStyleSection completed;
  ASSERT_EQ(readRecord(completed, recordBytes(cut, &db), &db), Acad::eOk);
  EXPECT_EQ(completed.displayStyle2dCount(), 10);
  EXPECT_EQ(completed.displayHatchStyle2dCount(), 2);
  EXPECT_EQ(completed.displayStyle3dCount(), 0);
}

TEST_F(SectionObjectStyles, OlderSurfaceAndVolumeListsAreCompleted) {
  ScReshapedStyle<RvDbSectionStyleSurface> surface;
  surface.keep2d(3);
  surface.keep3d(3);
  RvDbSectionStyleSurface surfaceRead;
  ASSERT_EQ(readRecord(surfaceRead, withVersion(surface, 1, true, &db), &db), Acad::eOk);
  ASSERT_EQ(surfaceRead.displayStyle2dCount(), 6);
  ASSERT_EQ(surfaceRead.displayStyle3dCount(), 6);
  for (int i = 3; i < 6; ++i) EXPECT_FALSE(surfaceRead.displayStyle3dAt(i)->visible());
  EXPECT_EQ(surfaceRead.displayStyle2dAt(4)->name(), u"Отметки выемки");

  ScReshapedStyle<RvDbSectionStyleVolume> volume;
  volume.keep2d(2);
  volume.keep3d(2);
  volume.keepHatches(1, 1);
  RvDbSectionStyleVolume volumeRead;
  ASSERT_EQ(readRecord(volumeRead, recordBytes(volume, &db), &db), Acad::eOk);
  EXPECT_EQ(volumeRead.displayStyle2dCount(), 6);
  EXPECT_EQ(volumeRead.displayStyle3dCount(), 6);
  EXPECT_EQ(volumeRead.displayHatchStyle2dCount(), 3);
  EXPECT_EQ(volumeRead.displayHatchStyle3dCount(), 3);
  EXPECT_EQ(volumeRead.displayStyle2dAt(4)->color().colorIndex(), 5);
  EXPECT_FALSE(volumeRead.displayStyle3dAt(4)->visible());
  EXPECT_EQ(volumeRead.displayHatchStyle2dAt(1)->name(), u"Площадь насыпи");
}

TEST_F(SectionObjectStyles, NewerOrDamagedRecordsLeaveTheStyleAsItWas) {
  RvDbSectionStyleSection source;
  source.setWorkTextHeight(5.0);
  const std::string newer = withVersion(source, RvDbSectionStyleSection::kCurrentVersionNumber + 1, false, &db);
  ScReshapedStyle<RvDbSectionStyleSection> shortList;
  shortList.keep2d(3);
  const std::string cutInTexts = recordBytes(shortList, &db).substr(0, recordBytes(shortList, &db).size() - 3);
  for (const std::string& bytes : {newer, cutInTexts}) {
    RvDbSectionStyleSection read;
    const std::string before = recordBytes(read, &db);
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_TRUE(recordBytes(read, &db) == before);
  }
  RvDbSectionStyleSection read;
  EXPECT_EQ(readRecord(read, newer, &db), Acad::eMakeMeProxy);
  RvDbSectionStylePoint point;
  EXPECT_EQ(readRecord(point, withVersion(RvDbSectionStylePoint(), 2, false, &db), &db), Acad::eMakeMeProxy);
  RvDbSectionStyleVolume volume;
  EXPECT_EQ(readRecord(volume, withVersion(RvDbSectionStyleVolume(), 2, false, &db), &db), Acad::eMakeMeProxy);
  RvDbSectionStyleSurface surface;
  EXPECT_EQ(readRecord(surface, withVersion(RvDbSectionStyleSurface(), 3, false, &db), &db), Acad::eMakeMeProxy);
}

TEST_F(SectionObjectStyles, AnOldSurfaceStyleConvertsToTheSectionTable) {
  RvDbSectionStyleSurface old;
  old.displayStyle2dAt(0)->setColor(rvedStringToColor(u"30"));
  old.displayStyle2dAt(3)->setVisible(true);
  RvDbSectionStyleSection converted;
  converted.setWorkTextHeight(4.5);
  converted.converFromOldStyle(&old);
  ASSERT_EQ(converted.displayStyle2dCount(), 10);
  ASSERT_EQ(converted.displayHatchStyle2dCount(), 2);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(converted.displayStyle2dAt(i)->name(), kSectionNames[i]) << i;
  EXPECT_EQ(converted.displayStyle2dAt(0)->color().colorIndex(), 30);
  EXPECT_TRUE(converted.displayStyle2dAt(3)->visible());
  EXPECT_EQ(converted.displayStyle2dAt(0)->ownerDbObject(), &converted);
  EXPECT_EQ(converted.workTextHeight(), 4.5);
}


// The point style's update redraws the cross sections of every registered alignment once the drawing
// refers to the style; an unreferenced style redraws nothing.
class SectionPointStyleUpdate : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvutGetProjectData(mPreviousState, mPreviousProject);
    rvutSetProjectData(1, kPointStyleProject);
    ASSERT_EQ(rvagObjectManager()->createDatabase(&db), 1);
    const AcDbObjectId registry = rvagObjectManager()->root(RvAg::kObjectAlignment, &db);
    ASSERT_FALSE(registry.isNull());
    int number = 1;
    for (const RvRsAlignmentPlan& plan : {rvsctest::straightPlan(), rvsctest::arcPlan()}) {
      AcDbObjectId rootId;
      const AcDbObjectId alignmentId = rvsctest::addAlignmentWithRoot(db, plan, &rootId);
      {
        AcDbObjectPointer<RvDbTreeNode> node(registry, AcDb::kForWrite);
        node->setAtReference(CString(std::to_string(number++).c_str()), alignmentId);
      }
      const AcDbObjectId lineId = rvsctest::addLine(db, rootId, 40.0);
      const AcDbObjectId sourceId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
      viewIds.push_back(rvsctest::addView(db, lineId));
      sectionIds.push_back(rvsctest::addSection(db, sourceId, lineId, {AcGePoint2d(-5, 100), AcGePoint2d(5, 101)}));
    }
    auto* style = new RvDbSectionStylePoint;
    ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
    style->close();
  }
  void TearDown() override {
    rvedClearGraphicsLog();
    rvutSetProjectData(mPreviousState, mPreviousProject);
    SectionDrawingTest::TearDown();
  }
  // The sections redrawn by the style's update, in order; whether the display was updated at the end.
  std::vector<AcDbObjectId> redrawnByUpdate(bool& displayUpdated) {
    rvedClearGraphicsLog();
    {
      AcDbObjectPointer<RvDbSectionStylePoint> style(styleId, AcDb::kForRead);
      style->referenceUpdate();
    }
    std::vector<AcDbObjectId> redrawn;
    for (const RvEdGraphicsEvent& event : rvedGraphicsLog())
      if (event.kind == RvEdGraphicsEvent::kRedraw) redrawn.push_back(event.id);
    displayUpdated = !rvedGraphicsLog().empty() && rvedGraphicsLog().back().kind == RvEdGraphicsEvent::kRedrawAll;
    rvedClearGraphicsLog();
    return redrawn;
  }
  static constexpr GUID kPointStyleProject = {0x5ec7101e, 0x0110, 0x4b2d, {9, 8, 7, 6, 5, 4, 3, 2}};
  int mPreviousState = 0;
  GUID mPreviousProject{};
  std::vector<AcDbObjectId> viewIds, sectionIds;
  AcDbObjectId styleId;
};

TEST_F(SectionPointStyleUpdate, RedrawsEverySectionOnlyWhenReferenced) {
  bool displayUpdated = true;
  EXPECT_TRUE(redrawnByUpdate(displayUpdated).empty());
  EXPECT_FALSE(displayUpdated);
  {
    // The first section names the point style in its view's record.
    AcDbObjectPointer<RvDbCrossSection> section(sectionIds[0], AcDb::kForWrite);
    RvRsCrossSectionOverride* record = section->override(viewIds[0]);
    ASSERT_NE(record, nullptr);
    record->setStyleId(styleId);
  }
  EXPECT_EQ(redrawnByUpdate(displayUpdated), sectionIds);
  EXPECT_TRUE(displayUpdated);
}

}  // namespace
