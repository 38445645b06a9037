// Damaged records of section views: every cut of a small valid view, view style, label list (of both
// stored forms), band set, band, mark set, intertrack set and projection set is refused and leaves the
// object as it was; every single-byte change is refused or read as the format allows, never crashing or
// hanging, and what is taken answers its queries and files itself again. The valid records are the
// seeds of the fuzz target section_view_records; a drawing of a view in its style with its sets,
// damaged behind its checksum, is refused, reported or read as the same drawing.
#include <gtest/gtest.h>

#include "../../fuzz/SectionViewFuzzRecords.h"
#include "RvDbSectionViewLabel.h"
#include "SectionViewTestSupport.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdbtest.h"
#include "rvdwgchanges.h"
#include "rvdwgitems.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

constexpr char kViewSeedView = 'v';
constexpr char kViewSeedStyle = 's';
constexpr char kViewSeedLabels = 'l';
constexpr char kViewSeedBandSet = 'b';
constexpr char kViewSeedBand = 'r';
constexpr char kViewSeedMarks = 'a';
constexpr char kViewSeedIntertracks = 'i';
constexpr char kViewSeedProjections = 'p';
// The view and the style hold the most bytes: every other byte (every fifth of the style) is changed.
constexpr size_t kViewStride = 2;
constexpr size_t kStyleStride = 5;
constexpr const char* kViewSeeds = "section_view_records";

std::string viewSeed(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

class SectionViewRecordDamage : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    addSection({AcGePoint2d(-10, 101), AcGePoint2d(20, 103)});
    viewId = addView(AcGePoint3d(10, 20, 0), u"Окно");
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    fillSets(*view.object());
  }
  void fillSets(RvDbSectionView& view) {
    view.labelSet().append(lineId);
    auto* band = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionSegment);
    band->setSectionCode1(u"Земля");
    band->styleSelector().append(0, 1, AcDbObjectId::kNull);
    view.bandSet().bandBottomAppend(band);
    view.bandSet().bandTopAppend(new RvRsSectionViewBand);
    view.alignmentSet().append(new RvRsSectionViewAlignment(-2, 101));
    view.alignmentSet().append(new RvRsSectionViewAlignment(3, 102));
    auto* dimension = new RvRsSectionViewIntertrack;
    view.intertrackSet().append(dimension);
    dimension->append(1, false);
    dimension->append(2, true);
    auto* projection = new RvRsSectionViewProjection(1, 100);
    projection->setName(u"Опора");
    view.projectionSet().append(projection);
  }
  // Every cut refused and the set as it was; every changed byte refused or read, then asked.
  template <class Record, class Check, class Ask>
  void damage(const char* seedName, char seedKind, const std::string& valid, Check&& unchanged, Ask&& ask,
              size_t stride = 1) {
    rvdamage::writeSeed(kViewSeeds, seedName, viewSeed(seedKind, valid));
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      Record read;
      EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << seedName << " " << cut.size();
      unchanged(read);
    });
    rvdamage::forEachByteChange(
        valid,
        [&](const std::string& changed) {
          Record read;
          if (readRecord(read, changed, &db) == Acad::eOk) ask(read);
        },
        stride);
  }
  AcDbObjectId viewId;
};

TEST_F(SectionViewRecordDamage, EveryCutOrChangedView) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  const std::string valid = recordBytes(*view.object(), &db);
  view.close();
  damage<RvDbSectionView>(
      "view", kViewSeedView, valid,
      [](RvDbSectionView& read) {
        EXPECT_EQ(read.leftOffset(), -30.0);
        EXPECT_EQ(read.labelSet().count(), 0);
        EXPECT_EQ(read.bandSet().bandBottomCount(), 0);
        EXPECT_EQ(read.alignmentSet().count(), 0);
        EXPECT_EQ(read.projectionSet().count(), 0);
      },
      [&](RvDbSectionView& read) {
        EXPECT_EQ(read.alignmentSet().ownerSectionView(), &read);
        rvscfuzz::askSectionView(read, &db);
      },
      kViewStride);
}

TEST_F(SectionViewRecordDamage, EveryCutOrChangedStyle) {
  RvDbSectionViewStyle style;
  style.setTitleContent(u"<[Название окна сечения]>");
  style.axeTop().majorInterval = 5;
  const std::string valid = recordBytes(style, &db);
  damage<RvDbSectionViewStyle>(
      "style", kViewSeedStyle, valid,
      [](RvDbSectionViewStyle& read) {
        EXPECT_EQ(read.axeTop().majorInterval, 10.0);
        EXPECT_EQ(read.displayStyle2dCount(), RvDbSectionViewStyle::kDisplayCount);
      },
      [&](RvDbSectionViewStyle& read) {
        EXPECT_EQ(read.displayStyle2dCount(), RvDbSectionViewStyle::kDisplayCount);
        rvscfuzz::askSectionViewStyle(read, &db);
      },
      kStyleStride);
}

TEST_F(SectionViewRecordDamage, EveryCutOrChangedLabelList) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  const std::string ids = recordBytes(view->labelSet(), &db);
  view.close();
  const auto unchanged = [](RvRsSectionViewLabelSet& read) {
    EXPECT_EQ(read.count(), 0);
    EXPECT_EQ(read.countOld(), 0);
  };
  const auto ask = [&](RvRsSectionViewLabelSet& read) {
    for (int i = 0; i < read.countOld(); ++i) read.atOld(i)->middleOE();
    recordBytes(read, &db);
  };
  damage<RvRsSectionViewLabelSet>("labels", kViewSeedLabels, ids, unchanged, ask);
  // The older form: two label records.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  filer.writeUInt32(1);
  filer.writeInt32(2);
  RvRsSectionViewLabel record;
  record.setSectionCode1(u"Земля");
  record.dwgOutFields(&filer);
  record.setType(RvSc::kStyleViewLabelGrade);
  record.dwgOutFields(&filer);
  damage<RvRsSectionViewLabelSet>("old-labels", kViewSeedLabels, rvsctest::filedBytes(filer), unchanged, ask);
}

TEST_F(SectionViewRecordDamage, EveryCutOrChangedBandSetAndBand) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  const std::string set = recordBytes(view->bandSet(), &db);
  const std::string band = recordBytes(*view->bandSet().bandBottomAt(0), &db);
  view.close();
  damage<RvDbSectionViewBandSet>(
      "band-set", kViewSeedBandSet, set, [](RvDbSectionViewBandSet& read) { EXPECT_EQ(read.count(1), 0); },
      [&](RvDbSectionViewBandSet& read) {
        for (int i = 0; i < read.bandBottomCount(); ++i) EXPECT_EQ(read.bandBottomAt(i)->ownerBandSet(), &read);
        recordBytes(read, &db);
      });
  damage<RvRsSectionViewBand>(
      "band", kViewSeedBand, band, [](RvRsSectionViewBand& read) { EXPECT_EQ(read.sectionCode1(), u""); },
      [&](RvRsSectionViewBand& read) {
        read.typeString();
        recordBytes(read, &db);
      });
}

TEST_F(SectionViewRecordDamage, EveryCutOrChangedMarksIntertracksAndProjections) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  const std::string marks = recordBytes(view->alignmentSet(), &db);
  const std::string dimensions = recordBytes(view->intertrackSet(), &db);
  const std::string projections = recordBytes(view->projectionSet(), &db);
  view.close();
  damage<RvRsSectionViewAlignmentSet>(
      "marks", kViewSeedMarks, marks,
      [](RvRsSectionViewAlignmentSet& read) {
        EXPECT_EQ(read.count(), 0);
        EXPECT_EQ(read.nextNumber(), 1);
      },
      [&](RvRsSectionViewAlignmentSet& read) {
        // A number read is never given again.
        for (int i = 0; i < read.count(); ++i) EXPECT_GT(read.nextNumber(), read.at(i)->number());
        recordBytes(read, &db);
      });
  damage<RvRsSectionViewIntertrackSet>(
      "intertracks", kViewSeedIntertracks, dimensions,
      [](RvRsSectionViewIntertrackSet& read) { EXPECT_EQ(read.count(), 0); },
      [&](RvRsSectionViewIntertrackSet& read) {
        for (int i = 0; i < read.count(); ++i) read.at(i)->numberAt(0);
        recordBytes(read, &db);
      });
  damage<RvRsSectionViewProjectionSet>(
      "projections", kViewSeedProjections, projections,
      [](RvRsSectionViewProjectionSet& read) { EXPECT_EQ(read.count(), 0); },
      [&](RvRsSectionViewProjectionSet& read) {
        for (int i = 0; i < read.count(); ++i) read.nextName(read.at(i)->name());
        recordBytes(read, &db);
      });
}

// A view in its style with a label and every set, over a ground section: each changed byte from the view
// on is refused, reported or changes a value only. The style before it is tried by its record test and
// below (its list of users, read by the style base, takes any entity for the view).
class SectionViewDrawingDamage : public rvscviewtest::ViewDrawingTest {};

// A style whose title or axis names a layer for its text style opens reported, that text style null
// and the rest of the style as filed.
TEST_F(SectionViewDrawingDamage, ATextStyleOfAnotherKindIsDroppedAndReported) {
  const AcDbObjectId styleId = addViewStyle();
  {
    AcDbObjectPointer<RvDbSectionViewStyle> style(styleId, AcDb::kForWrite);
    style->setTitleTextStyle(db.layerZero());
    style->axeBottom().textStyle = db.layerZero();
    style->axeTop().majorInterval = 7.5;
  }
  AcDbDatabase read(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(read, rvdwg::fileOf(db)), Acad::eDwgObjectImproperlyRead);
  EXPECT_TRUE(rvdbOpenReport(&read).damaged());
  AcDbObjectId readId;
  ASSERT_EQ(read.getAcDbObjectId(readId, false, styleId.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbSectionViewStyle> style(readId, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_TRUE(style->titleTextStyle().isNull());
  EXPECT_TRUE(style->axeBottom().textStyle.isNull());
  EXPECT_EQ(style->axeTop().majorInterval, 7.5);
}

// A projection whose projected entity names a layer (filed by hand: the setter takes entities only) opens
// reported, the entity null and the projection as filed.
TEST_F(SectionViewDrawingDamage, AProjectedEntityOfAnotherKindIsDroppedAndReported) {
  const AcDbObjectId viewId = addView(AcGePoint3d(0, -100, 0), u"Окно");
  const AcDbObjectId entity = rvsctest::appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    auto* projection = new RvRsSectionViewProjection(1, 101);
    projection->setName(u"Опора");
    view->projectionSet().append(projection);
    projection->setProjectionEntityId(entity);
    ASSERT_EQ(projection->projectionEntityId(), entity);
  }
  const std::string file = rvdwg::fileOf(db);
  const std::string damaged = rvdwg::withIdNaming(file, viewId.handle(), entity.handle(), db.layerZero().handle());
  ASSERT_NE(damaged, file);
  AcDbDatabase read(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(read, damaged), Acad::eDwgObjectImproperlyRead);
  std::string report;
  for (const std::u16string& line : rvdbOpenReport(&read).lines()) report += rv::toUtf8(line) + "\n";
  EXPECT_NE(report.find(rvdbtest::wrongClassFinding(viewId, "RvDbSectionView", db.layerZero(), "AcDbLayerTableRecord",
                                                    "AcDbEntity")),
            std::string::npos)
      << report;
  AcDbObjectId readId;
  ASSERT_EQ(read.getAcDbObjectId(readId, false, viewId.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbSectionView> view(readId, AcDb::kForRead);
  ASSERT_EQ(view.openStatus(), Acad::eOk);
  ASSERT_EQ(view->projectionSet().count(), 1);
  EXPECT_TRUE(view->projectionSet().at(0)->projectionEntityId().isNull());
  EXPECT_EQ(view->projectionSet().at(0)->name(), CString(u"Опора"));
}

TEST_F(SectionViewDrawingDamage, EveryByteOfADrawingChangedIsRefusedOrReportedOrChangesAValueOnly) {
  addSection({AcGePoint2d(-10, 101), AcGePoint2d(20, 103)});
  const AcDbObjectId styleId = addViewStyle();
  const AcDbObjectId viewId = addView(AcGePoint3d(0, -100, 0), u"Окно");
  const AcDbObjectId label = rvsctest::appendEntity(db, new RvDbSectionViewLabel());
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->setStyleId(styleId);
    view->setElevationDynamic(true);
    view->labelSet().append(label);
    view->alignmentSet().append(new RvRsSectionViewAlignment(2, 102));
    view->projectionSet().append(new RvRsSectionViewProjection(1, 101));
    view->bandSet().bandBottomAppend(new RvRsSectionViewBand);
  }
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("section_drawing", "section-view.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbSectionView", 7);
}

}  // namespace
