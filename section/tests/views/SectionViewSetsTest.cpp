// The sets a section view owns: the label list with the label records of older drawings and the values
// it feeds their label styles with, the band set's two linked lists, the numbered marks of other
// alignments, the intertrack dimensions over them and the projections with their unique names.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "RvDbLabelStyle.h"
#include "SectionViewTestSupport.h"
#include "afxdisp.h"
#include "dbobjptr.h"

namespace {

using Label = RvRsSectionViewLabel;
using LabelSet = RvRsSectionViewLabelSet;

class SectionViewSets : public rvscviewtest::ViewDrawingTest {
protected:
  // The view and the record being drawn, as the callbacks are given them.
  LabelSet::LayoutData context;
  // A value of the record through the label set's value function; empty when it gives none.
  std::optional<double> number(const CString& name) const {
    COleVariant value;
    if (LabelSet::layout_FeatureGetValue(&context, name, value, nullptr) == 0) return std::nullopt;
    return value.dblVal;
  }
};

TEST(SectionViewLabelRecord, TypesAndPoints) {
  Label label;
  EXPECT_EQ(label.type(), RvSc::kStyleViewLabelOffsetElevation);
  label.setType(RvSc::kStyleViewLabelAlignment);
  EXPECT_EQ(label.type(), RvSc::kStyleViewLabelOffsetElevation);
  label.setType(RvSc::kStyleViewLabelGrade);
  EXPECT_EQ(label.type(), RvSc::kStyleViewLabelGrade);
  label.setStartOE(AcGePoint2d(-2, 10));
  label.setEndOE(AcGePoint2d(3, 11));
  label.swap();
  EXPECT_EQ(label.startOE(), AcGePoint2d(3, 11));
  EXPECT_EQ(label.endOE(), AcGePoint2d(-2, 10));
  EXPECT_EQ(label.middleOE(), AcGePoint2d(0.5, 10.5));
}

// A copy of a label list takes its ids and none of its old records; an old record answers to the
// list's owner.
TEST(SectionViewLabelList, ACopyTakesTheIdsOnly) {
  RvDbSectionView view;
  LabelSet& labels = view.labelSet();
  labels.append(AcDbObjectId::kNull);
  EXPECT_FALSE(labels.append(static_cast<Label*>(nullptr)));
  auto* old = new Label;
  EXPECT_TRUE(labels.append(old));
  EXPECT_EQ(old->ownerDbObject(), &view);
  EXPECT_EQ(labels.countOld(), 1);
  const LabelSet copy(labels);
  EXPECT_EQ(copy.count(), 1);
  EXPECT_EQ(copy.countOld(), 0);
  EXPECT_EQ(copy.ownerView(), nullptr);
  EXPECT_EQ(labels.atOld(1), nullptr);
  EXPECT_FALSE(labels.removeAtOld(1));
  EXPECT_TRUE(labels.removeAtOld(0));
  EXPECT_EQ(labels.countOld(), 0);
}

// An offset-elevation label at offset 5 over a ground 101 to 103 (102 at 5) and a design section
// level at 102.5 (the design's name is "Проект"); a grade label from (-2, 10) to (3, 11).
TEST_F(SectionViewSets, ValuesOfTheLabelStylesOfOlderLabels) {
  addSection({AcGePoint2d(-5, 101), AcGePoint2d(15, 103)});
  addSection({AcGePoint2d(0, 102.5), AcGePoint2d(10, 102.5)}, true);
  const AcDbObjectId viewId = addView(AcGePoint3d(100, 200, 0));
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  ASSERT_TRUE(view->setOffsetElevation(-10, 20, 100, 110));
  Label point;
  point.setPositionOE(AcGePoint2d(5, 104));
  point.setSectionCode1(u"Земля");
  point.setSectionCode2(u"проект");
  context.view = view.object();
  context.label = &point;
  EXPECT_EQ(number(u"Смещение точки вставки"), 5.0);
  EXPECT_EQ(number(u"Отметка точки вставки"), 104.0);
  EXPECT_NEAR(*number(u"Отметка Сечения 1"), 102.0, 1e-9);
  EXPECT_NEAR(*number(u"Отметка Сечения 2"), 102.5, 1e-9);
  EXPECT_NEAR(*number(u"Разность отметок Сечение 2 - Сечение 1"), 0.5, 1e-9);
  EXPECT_NEAR(*number(u"Разность отметок Сечение 1 - Сечение 2"), -0.5, 1e-9);
  EXPECT_EQ(number(u"Длина уклона"), std::nullopt);
  EXPECT_EQ(number(u"Неизвестное"), std::nullopt);
  AcGePoint2d at;
  ASSERT_EQ(LabelSet::layout_FeatureGetLocation(&context, 60, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(150, 240));
  ASSERT_EQ(LabelSet::layout_FeatureGetLocation(&context, 66, at, nullptr), 1);
  EXPECT_NEAR(at.y, 225, 1e-9);
  EXPECT_EQ(LabelSet::layout_FeatureGetLocation(&context, 99, at, nullptr), 0);
  AcGeVector2d direction;
  ASSERT_EQ(LabelSet::layout_FeatureGetDirection(&context, direction), 1);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
  // A section of no name that the line has gives no elevation and no location.
  point.setSectionCode1(u"Нет такого");
  EXPECT_EQ(number(u"Отметка Сечения 1"), std::nullopt);
  EXPECT_EQ(number(u"Разность отметок Сечение 1 - Сечение 2"), std::nullopt);
  EXPECT_EQ(LabelSet::layout_FeatureGetLocation(&context, 65, at, nullptr), 0);

  Label grade;
  grade.setType(RvSc::kStyleViewLabelGrade);
  grade.setStartOE(AcGePoint2d(-2, 10));
  grade.setEndOE(AcGePoint2d(3, 11));
  context.label = &grade;
  EXPECT_NEAR(*number(u"Уклон между Точкой 1 и Точкой 2"), 0.2, 1e-9);
  EXPECT_EQ(number(u"Длина горизонтальной проекции"), 5.0);
  EXPECT_NEAR(*number(u"Длина уклона"), std::sqrt(26.0), 1e-12);
  EXPECT_NEAR(*number(u"Разность отметок Точка 2 - Точка 1"), 1.0, 1e-9);
  EXPECT_EQ(number(u"Смещение точки вставки"), std::nullopt);
  ASSERT_EQ(LabelSet::layout_FeatureGetLocation(&context, 63, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(105, -695));
  ASSERT_EQ(LabelSet::layout_FeatureGetDirection(&context, direction), 1);
  EXPECT_NEAR(direction.x, 50 / std::hypot(50.0, 10.0), 1e-12);
  // Two points at one offset have no grade.
  grade.setEndOE(AcGePoint2d(-2, 12));
  EXPECT_EQ(number(u"Уклон между Точкой 1 и Точкой 2"), std::nullopt);
  context.label = nullptr;
  EXPECT_EQ(number(u"Смещение Точки 1"), std::nullopt);
  EXPECT_EQ(LabelSet::layout_FeatureGetDirection(&context, direction), 0);
  // The draw of the list stores its view.
  view->labelSet().layout_data.view = nullptr;
  view->labelSet().generateLabels(nullptr, nullptr);
  EXPECT_EQ(view->labelSet().layout_data.view, view.object());
}

// The label styles of the two kinds are told the values and locations their layouts may use.
TEST(SectionViewLabelList, TheLabelStylesAreConnected) {
  RvDbLabelStyle style;
  LabelSet::connectToLabelStyleOffsetElevation(&style, nullptr);
  EXPECT_EQ(style.featureData().valueCount(), 9);
  EXPECT_NE(style.featureData().valueAt(CString(u"Номер ИГЭ")), nullptr);
  ASSERT_EQ(style.featureData().locationCount(), 3);
  EXPECT_EQ(style.featureData().locationNumber(2), 66u);
  LabelSet::connectToLabelStyleGrade(&style, nullptr);
  EXPECT_EQ(style.featureData().valueCount(), 9);
  EXPECT_NE(style.featureData().valueAt(CString(u"Уклон между Точкой 1 и Точкой 2")), nullptr);
  EXPECT_EQ(style.featureData().locationCaption(1), u"Середина отрезка");
  LabelSet::disconnectFromLabelStyle(&style);
}

// Three bands in the lower list: location 1 each, linked first to third; location 7 is the lower list.
TEST(SectionViewBandSet, BandsAreLinkedInTheirLists) {
  RvDbSectionView view;
  RvDbSectionViewBandSet& bands = view.bandSet();
  RvRsSectionViewBand* made[3];
  for (auto& band : made) {
    band = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionData);
    EXPECT_EQ(band->location(), RvRsSectionViewBand::kBandTop);
  }
  EXPECT_EQ(bands.append(made[0], 1), 0);
  EXPECT_EQ(bands.bandBottomAppend(made[1]), 1);
  EXPECT_EQ(bands.append(made[2], 7), 2);
  EXPECT_EQ(bands.append(nullptr, 1), -1);
  EXPECT_EQ(bands.count(7), 3);
  EXPECT_EQ(bands.bandTopCount(), 0);
  for (RvRsSectionViewBand* band : made) {
    EXPECT_EQ(band->location(), RvRsSectionViewBand::kBandBottom);
    EXPECT_EQ(band->ownerSectionView(), &view);
    EXPECT_EQ(band->ownerBandSet(), &bands);
  }
  EXPECT_EQ(made[0]->prevBand(), nullptr);
  EXPECT_EQ(made[0]->nextBand(), made[1]);
  EXPECT_EQ(made[1]->prevBand(), made[0]);
  EXPECT_EQ(made[2]->prevBand(), made[1]);
  EXPECT_EQ(made[2]->nextBand(), nullptr);
  EXPECT_EQ(bands.bandBottomFirst(), made[0]);
  EXPECT_EQ(bands.bandBottomLast(), made[2]);
  EXPECT_EQ(bands.bandBottomAt(3), nullptr);
  EXPECT_EQ(bands.bandTopLast(), nullptr);
  EXPECT_EQ(made[1]->typeString(), u"Данные сечения");
  EXPECT_EQ(RvRsSectionViewBand(static_cast<RvRsSectionViewBand::BandType>(5)).typeString(), u"");
  // A copy has bands of its own, linked alike.
  RvDbSectionViewBandSet copy(bands);
  ASSERT_EQ(copy.bandBottomCount(), 3);
  copy.bandBottomAt(1)->setGap(9.0);
  EXPECT_EQ(made[1]->gap(), 0.0);
  EXPECT_EQ(copy.bandBottomAt(1)->prevBand(), copy.bandBottomAt(0));
  EXPECT_EQ(copy.bandBottomAt(0)->ownerBandSet(), &copy);
  EXPECT_EQ(copy.bandBottomAt(0)->ownerSectionView(), nullptr);
  bands.bandBottomRemoveAll();
  EXPECT_EQ(bands.bandBottomCount(), 0);
}

// Marks are numbered in the order appended and a number is never given again.
TEST(SectionViewMarks, NumbersAreNeverGivenAgain) {
  RvDbSectionView view;
  RvRsSectionViewAlignmentSet& marks = view.alignmentSet();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(marks.append(new RvRsSectionViewAlignment(i * 2.0, 100.0)));
  EXPECT_FALSE(marks.append(nullptr));
  EXPECT_TRUE(marks.removeAt(1));
  EXPECT_FALSE(marks.removeAt(2));
  auto* fourth = new RvRsSectionViewAlignment(8.0, 101.0);
  marks.append(fourth);
  EXPECT_EQ(fourth->number(), 4);
  EXPECT_EQ(marks.nextNumber(), 5);
  EXPECT_EQ(marks.atNumber(2), nullptr);
  EXPECT_EQ(marks.atNumber(3)->offset(), 4.0);
  EXPECT_EQ(marks.atOffset(8.0 + 1e-12), fourth);
  EXPECT_EQ(marks.atOffset(8.1), nullptr);
  EXPECT_TRUE(marks.removeAtNumber(3));
  EXPECT_FALSE(marks.removeAtNumber(3));
  marks.removeAll();
  EXPECT_EQ(marks.count(), 0);
  EXPECT_EQ(marks.nextNumber(), 5);
}

TEST(SectionViewMarks, NamesAndTheIntertrackFlag) {
  RvRsSectionViewAlignment mark(1.0, 2.0);
  EXPECT_FALSE(mark.setName(u""));
  EXPECT_TRUE(mark.setName(u"Трасса 2"));
  EXPECT_FALSE(mark.setName(u"ТРАССА 2"));
  EXPECT_TRUE(mark.setProfileName(u"Проект"));
  EXPECT_FALSE(mark.setProfileOtherName(u""));
  EXPECT_TRUE(mark.isValid());
  mark.setOffset(-1e20);
  EXPECT_FALSE(mark.isValid());
  mark.setIntertrackNumber(3);
  mark.setUseIntertrack(true);
  EXPECT_TRUE(mark.useIntertrack());
  EXPECT_EQ(mark.intertrackNumber(), -1);
  RvDbSectionView view;
  view.alignmentSet().append(new RvRsSectionViewAlignment(mark));
  EXPECT_TRUE(view.alignmentSet().contains(u"трасса 2"));
  EXPECT_FALSE(view.alignmentSet().contains(u""));
  EXPECT_EQ(view.alignmentSet().nextName(u"Трасса 2"), u"Трасса 2 (1)");
  EXPECT_EQ(view.alignmentSet().nextName(u"Трасса 3"), u"Трасса 3");
}

// A dimension over the marks of its view: sorted by their offsets, unique names within the view, and
// removing it releases the marks that used it (removing all does not).
TEST(SectionViewIntertracks, ChainsOfMarksAndTheirRelease) {
  RvDbSectionView view;
  const double offsets[] = {4.5, -3.0, 0.0};
  for (const double offset : offsets) view.alignmentSet().append(new RvRsSectionViewAlignment(offset, 100.0));
  auto* dimension = new RvRsSectionViewIntertrack;
  EXPECT_EQ(dimension->dimensionType(), RvSc::kDimensionAboveMarks);
  EXPECT_EQ(dimension->dimensionValue(), 2.0);
  EXPECT_TRUE(dimension->setName(u"Междупутье"));
  ASSERT_TRUE(view.intertrackSet().append(dimension));
  EXPECT_EQ(dimension->number(), 1);
  dimension->append(1, false);
  dimension->append(2, false);
  dimension->append(3, true);
  EXPECT_EQ(dimension->count(), 3);
  EXPECT_EQ(dimension->numberAt(0), 2);
  EXPECT_EQ(dimension->numberAt(1), 3);
  EXPECT_EQ(dimension->numberAt(2), 1);
  EXPECT_EQ(dimension->numberAt(3), -1);
  EXPECT_EQ(dimension->at(0)->offset(), -3.0);
  EXPECT_TRUE(dimension->isValid());
  EXPECT_TRUE(dimension->removeAtNumbet(3));
  EXPECT_FALSE(dimension->removeAtNumbet(3));
  EXPECT_FALSE(dimension->removeAt(2));
  // Names are unique within the view.
  auto* second = new RvRsSectionViewIntertrack;
  view.intertrackSet().append(second);
  EXPECT_FALSE(second->setName(u"МЕЖДУПУТЬЕ"));
  EXPECT_TRUE(second->setName(u"Второе"));
  EXPECT_EQ(view.intertrackSet().nextName(u"Второе"), u"Второе (1)");
  // The marks that use the first dimension are released when it goes.
  for (const int number : {1, 2}) {
    RvRsSectionViewAlignment* mark = view.alignmentSet().atNumber(number);
    mark->setUseIntertrack(true);
    mark->setIntertrackNumber(1);
  }
  EXPECT_TRUE(view.intertrackSet().removeAt(0));
  EXPECT_FALSE(view.alignmentSet().atNumber(1)->useIntertrack());
  EXPECT_FALSE(view.alignmentSet().atNumber(2)->useIntertrack());
  EXPECT_EQ(view.alignmentSet().atNumber(2)->intertrackNumber(), -1);
  view.alignmentSet().atNumber(3)->setUseIntertrack(true);
  view.alignmentSet().atNumber(3)->setIntertrackNumber(2);
  view.intertrackSet().removeAll();
  EXPECT_TRUE(view.alignmentSet().atNumber(3)->useIntertrack());
  EXPECT_EQ(view.intertrackSet().nextNumber(), 3);
}

// Appending projections of one name names them N, N (1), N (2); names stay unique within the view.
TEST(SectionViewProjections, NamesAreMadeUniqueInTheView) {
  RvDbSectionView view;
  RvRsSectionViewProjectionSet& projections = view.projectionSet();
  for (int i = 0; i < 3; ++i) {
    auto* projection = new RvRsSectionViewProjection(i, 100.0);
    ASSERT_TRUE(projection->setName(u"Колодец"));
    ASSERT_TRUE(projections.append(projection));
  }
  EXPECT_EQ(projections.at(0)->name(), u"Колодец");
  EXPECT_EQ(projections.at(1)->name(), u"Колодец (1)");
  EXPECT_EQ(projections.at(2)->name(), u"Колодец (2)");
  EXPECT_FALSE(projections.at(2)->setName(u"колодец"));
  EXPECT_FALSE(projections.at(0)->setName(u"КОЛОДЕЦ"));
  EXPECT_TRUE(projections.at(0)->setName(u"Опора"));
  const RvRsSectionViewProjection fresh(10.0, 100.0);
  EXPECT_TRUE(fresh.isValid());
  EXPECT_TRUE(fresh.visibility());
  EXPECT_EQ(fresh.objectType(), RvSt::kProjectionGeneric);
  EXPECT_EQ(static_cast<int>(fresh.elevationType()), 1);
  EXPECT_FALSE(projections.removeAt(3));
  EXPECT_TRUE(projections.removeAt(1));
  EXPECT_EQ(projections.count(), 2);
  // A copied set keeps the names and answers to its own owner.
  RvDbSectionView other;
  other.projectionSet() = projections;
  EXPECT_EQ(other.projectionSet().at(1)->name(), u"Колодец (2)");
  EXPECT_EQ(other.projectionSet().at(1)->ownerSectionView(), &other);
}

}  // namespace
