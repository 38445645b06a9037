// PI descriptions: generated texts with their running numbers, own texts, start and end texts, and
// texts that follow their PIs when PIs are inserted, deleted or moved.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"

namespace {

constexpr const ACHAR* kOwn = u"Мост";

class AlignmentDescriptions : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  // Start, three PIs at (100, 0), (200, 50), (300, 0), end.
  void SetUp() override {
    rvagtest::setPolylinePlan(alignment.plan(), {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(200, 50),
                                                 AcGePoint2d(300, 0), AcGePoint2d(400, 0)});
    alignment.updateInfoPI(false);
    alignment.setDescriptionPIFormatString(u"ВУ <[Следующий счетчик]>");
  }
  RvDbAlignment alignment;
};

TEST_F(AlignmentDescriptions, EveryPIGetsAGeneratedTextNumberedInOrder) {
  ASSERT_EQ(alignment.descriptionPI().length(), 5);
  ASSERT_EQ(alignment.coordinatesPI().length(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(alignment.descriptionPI().at(i), CString(u"%def%"));
    EXPECT_EQ(alignment.isDescriptionPIChanged(i), 0);
  }
  EXPECT_EQ(alignment.coordinatesPI().at(2), AcGePoint2d(200, 50));
  EXPECT_EQ(alignment.descriptionPI(1), CString(u"ВУ 1"));
  EXPECT_EQ(alignment.descriptionPI(2), CString(u"ВУ 2"));
  EXPECT_EQ(alignment.descriptionPI(3), CString(u"ВУ 3"));
}

TEST_F(AlignmentDescriptions, AnOwnTextIsSkippedInTheNumberingOnlyWhenAsked) {
  alignment.setDescriptionPI(2, kOwn);
  EXPECT_EQ(alignment.isDescriptionPIChanged(2), 1);
  EXPECT_EQ(alignment.descriptionPI(2), CString(kOwn));
  EXPECT_EQ(alignment.descriptionPI(3), CString(u"ВУ 2"));
  alignment.setSkipPIRedefinedDescIndexing(false);
  EXPECT_EQ(alignment.descriptionPI(3), CString(u"ВУ 3"));
  alignment.removeDescriptionPI(2);
  EXPECT_EQ(alignment.descriptionPI(2), CString(u"ВУ 2"));
}

TEST_F(AlignmentDescriptions, StartAndEndUseTheirOwnMembers) {
  alignment.setDescriptionPIStart(u"НТ");
  alignment.setDescriptionPIEnd(u"КТ");
  AcArray<CString> texts = alignment.descriptionPI();
  texts.at(0) = u"другое";
  texts.at(4) = u"другое";
  alignment.setDescriptionPI(texts);
  EXPECT_EQ(alignment.descriptionPI(0), CString(u"НТ"));
  EXPECT_EQ(alignment.descriptionPI(4), CString(u"КТ"));
  alignment.setDescriptionPI(0, u"Начало");
  alignment.setDescriptionPI(4, u"Конец");
  EXPECT_EQ(alignment.descriptionPIStart(), CString(u"Начало"));
  EXPECT_EQ(alignment.descriptionPIEnd(), CString(u"Конец"));
  EXPECT_EQ(alignment.descriptionPI().at(0), CString(u"другое"));
}

TEST_F(AlignmentDescriptions, TheMarkerIsComparedExactly) {
  alignment.setDescriptionPI(1, u"%DEF%");
  EXPECT_EQ(alignment.isDescriptionPIChanged(1), 1);
  EXPECT_EQ(alignment.descriptionPI(1), CString(u"%DEF%"));
}

TEST_F(AlignmentDescriptions, TextsFollowTheirPIsThroughInsertAndDelete) {
  alignment.setDescriptionPI(2, kOwn);
  // A PI inserted between PI 1 and PI 2.
  rvagtest::setPolylinePlan(alignment.plan(), {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(150, 40),
                                               AcGePoint2d(200, 50), AcGePoint2d(300, 0), AcGePoint2d(400, 0)});
  alignment.updateInfoPI(false);
  ASSERT_EQ(alignment.descriptionPI().length(), 6);
  EXPECT_EQ(alignment.descriptionPI().at(2), CString(u"%def%"));
  EXPECT_EQ(alignment.descriptionPI().at(3), CString(kOwn));
  EXPECT_EQ(alignment.coordinatesPI().at(2), AcGePoint2d(150, 40));
  EXPECT_EQ(alignment.descriptionPI(4), CString(u"ВУ 3"));
  // PI 1 deleted: the own text moves down with its PI.
  rvagtest::setPolylinePlan(alignment.plan(), {AcGePoint2d(0, 0), AcGePoint2d(150, 40), AcGePoint2d(200, 50),
                                               AcGePoint2d(300, 0), AcGePoint2d(400, 0)});
  alignment.updateInfoPI(false);
  ASSERT_EQ(alignment.descriptionPI().length(), 5);
  EXPECT_EQ(alignment.descriptionPI().at(2), CString(kOwn));
  EXPECT_EQ(alignment.descriptionPI(1), CString(u"ВУ 1"));
  EXPECT_EQ(alignment.descriptionPI(3), CString(u"ВУ 2"));
}

TEST_F(AlignmentDescriptions, AMovedPIKeepsItsTextAtItsIndex) {
  alignment.setDescriptionPI(2, kOwn);
  rvagtest::setPolylinePlan(alignment.plan(), {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(210, 60),
                                               AcGePoint2d(300, 0), AcGePoint2d(400, 0)});
  alignment.updatePICoordinates();
  EXPECT_EQ(alignment.coordinatesPI().at(2), AcGePoint2d(210, 60));
  alignment.updateInfoPI(false);
  EXPECT_EQ(alignment.descriptionPI().at(2), CString(kOwn));
  EXPECT_EQ(alignment.descriptionPICoordinate(2), AcGePoint2d(210, 60));
}

TEST_F(AlignmentDescriptions, TheStationOfThePIIsPublishedToo) {
  alignment.setStartInternalStation(1000.0);
  alignment.setDescriptionPIFormatString(u"<[Пикет]>");
  RvDbAlignment other;
  rvagtest::setPolylinePlan(other.plan(), {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(200, -30)});
  other.updateInfoPI(false);
  other.setDescriptionPIFormatString(u"<[Пикет]>");
  // The first PI of both plans lies 100 along them: equal texts.
  EXPECT_FALSE(alignment.descriptionPI(1).IsEmpty());
  EXPECT_EQ(alignment.descriptionPI(1), other.descriptionPI(1));
  EXPECT_NE(alignment.descriptionPI(1), alignment.descriptionPI(2));
}

}  // namespace
