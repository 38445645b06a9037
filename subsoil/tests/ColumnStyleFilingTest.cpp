// Filing of the column style kinds: every own field and the label layouts through a record and through a
// saved and reopened drawing; copies register their own layouts.
#include "GeologyTestSupport.h"

#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvGoColumnKinds.h"
#include "RvGoTypes.h"
#include "RvStValueTypes.h"
#include "RvRsLabelEntityText.h"
#include "dbobjptr.h"

namespace {

using ColumnStyleFiling = rvgotest::GeologyDrawingTest;

// The base fields every kind files, set away from their defaults.
void setColumnBase(RvDbGeologyBoreholeViewColumnStyle& style) {
  // expectColumnBase repeats these six literals, so a value changed here has to be changed there
  // too.
  style.setWidth(21.0);
  style.setTitleHeight(12.0);
  style.setTitleTextHeight(3.0);
  style.setTitleTextContent(u"Колонка");
  style.setTitleTextDirection(AcGeVector3d(1, 0, 0));
  style.displayTitleText()->setVisible(false);
}

// Counterpart of setColumnBase. It runs on a style read from a record as well as on one from the
// reopened drawing, so it can rely on nothing but the base class.
void expectColumnBase(const RvDbGeologyBoreholeViewColumnStyle& style) {
  EXPECT_DOUBLE_EQ(style.width(), 21.0);
  EXPECT_DOUBLE_EQ(style.titleHeight(), 12.0);
  EXPECT_DOUBLE_EQ(style.titleTextHeight(), 3.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Колонка"));
  EXPECT_EQ(style.titleTextDirection(), AcGeVector3d(1, 0, 0));
  EXPECT_FALSE(style.displayTitleText()->visible());
}

// The record read back into a new style: every field it answers, then the same bytes filed again.
template <class Kind>
void expectRefiled(const Kind& source, AcDbDatabase* db, const std::function<void(const Kind&)>& expectFields) {
  // The bytes are taken before `back` exists, and `back` never gets createDefault. What it holds
  // beyond its constructor's values therefore comes from the record alone.
  const std::string bytes = rvgotest::recordBytes(source, db);
  Kind back;
  // A failed ASSERT leaves only this helper. The calling test goes on with its next kind, so one
  // broken reader does not hide the results of the others.
  ASSERT_EQ(rvgotest::readRecord(back, bytes, db), Acad::eOk);
  expectColumnBase(back);
  expectFields(back);
  // The byte comparison also covers fields that expectFields does not ask about. It cannot notice
  // a field that is neither written nor read, which is why the getters are checked as well.
  EXPECT_EQ(rvgotest::recordBytes(back, db), bytes);
  EXPECT_EQ(back.layoutCount(), source.layoutCount());
}

// Answers an empty string when the first component is not a text, so a wrong component type shows
// up as a text mismatch. The layout must have a component at 0; the caller asserts the count
// first.
CString firstText(RvRsLabelLayout& layout) {
  auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(0));
  return text != nullptr ? CString(text->contents().value()) : CString();
}

TEST_F(ColumnStyleFiling, AquiferAndConsistency) {
  RvDbGeologyBoreholeViewColumnStyleAquifer aquifer;
  aquifer.createDefault();
  setColumnBase(aquifer);
  aquifer.setSignSize(2.5);
  aquifer.setSignOffsetX(3.0);
  aquifer.setSignOffsetY(0.75);
  aquifer.displaySign()->setVisible(false);
  expectRefiled<RvDbGeologyBoreholeViewColumnStyleAquifer>(aquifer, &db, [&](const auto& back) {
    EXPECT_DOUBLE_EQ(back.signSize(), 2.5);
    EXPECT_DOUBLE_EQ(back.signOffsetX(), 3.0);
    EXPECT_DOUBLE_EQ(back.signOffsetY(), 0.75);
    EXPECT_FALSE(back.displaySign()->visible());
    // layoutLabel() is called on a non-const reference, while the callback gets a const one. The
    // cast is legitimate because expectRefiled declares `back` as a plain local object.
    auto& layout = const_cast<RvDbGeologyBoreholeViewColumnStyleAquifer&>(back).layoutLabel();
    ASSERT_EQ(layout.count(), 1);
    EXPECT_EQ(layout.at(0)->name(), CString(u"Отметка"));
    EXPECT_EQ(layout.featureData().valueCount(), 4);
    // This compares addresses: the layout that was read has to name the new style as its owner,
    // not `aquifer`, from which the record was made.
    EXPECT_EQ(layout.ownerStyle(), &back);
  });
  RvDbGeologyBoreholeViewColumnStyleConsistency consistency;
  setColumnBase(consistency);
  consistency.displayHatchPlastic()->setHatchName(u"ANSI37");
  consistency.displayHatchPlastic()->setAngle(0.5);
  consistency.displayBorder()->setVisible(false);
  expectRefiled<RvDbGeologyBoreholeViewColumnStyleConsistency>(consistency, &db, [](const auto& back) {
    ASSERT_EQ(back.displayHatchStyle2dCount(), 7);
    EXPECT_EQ(back.displayHatchPlastic()->hatchName(), CString(u"ANSI37"));
    EXPECT_DOUBLE_EQ(back.displayHatchPlastic()->angle(), 0.5);
    // The test never touches this hatch, so the line shows that an unchanged display style keeps
    // its name next to the edited plastic one.
    EXPECT_EQ(back.displayHatchRun()->name(), CString(u"Текучая (насыщенная водой)"));
    EXPECT_FALSE(back.displayBorder()->visible());
  });
}

TEST_F(ColumnStyleFiling, ElementGraphAndSamples) {
  RvDbGeologyBoreholeViewColumnStyleElement element;
  element.createDefault();
  setColumnBase(element);
  element.setUseClassGroundColor(false);
  expectRefiled<RvDbGeologyBoreholeViewColumnStyleElement>(element, &db, [](const auto& back) {
    EXPECT_FALSE(back.useClassGroundColor());
    EXPECT_EQ(back.displayStyle2dCount(), 7);
    auto& layout = const_cast<RvDbGeologyBoreholeViewColumnStyleElement&>(back).layoutLabel();
    ASSERT_EQ(layout.count(), 1);
    const CString name = rvgocolumn::valueField(RvSt::kValueString, u"Название");
    // Were the field text empty, it would vanish from both sides of the comparison below and a
    // label without its name field could still match.
    ASSERT_FALSE(name.IsEmpty());
    // The default label has three lines: the name, the name of the main ground, and the thickness
    // after its caption. Building the fields with valueField keeps the test independent of how a
    // field is spelled.
    EXPECT_EQ(firstText(layout), name + u"\n" +
                                     rvgocolumn::valueField(RvSt::kValueString, u"Грунт основной - Название") +
                                     u"\nМощность: " + rvgocolumn::valueField(RvSt::kValueDistance, u"Мощность"));
    EXPECT_EQ(layout.featureData().valueCount(), 16);
    EXPECT_EQ(layout.featureData().locationCount(), 9);
  });
  RvDbGeologyBoreholeViewColumnStyleGraph graph;
  graph.createDefault();
  setColumnBase(graph);
  graph.setGridResistanceStep(2.5);
  graph.setGridElevationStep(0.5);
  graph.setShowGridText(false);
  expectRefiled<RvDbGeologyBoreholeViewColumnStyleGraph>(graph, &db, [](const auto& back) {
    EXPECT_DOUBLE_EQ(back.gridResistanceStep(), 2.5);
    EXPECT_DOUBLE_EQ(back.gridElevationStep(), 0.5);
    EXPECT_FALSE(back.showGridText());
    EXPECT_EQ(const_cast<RvDbGeologyBoreholeViewColumnStyleGraph&>(back).layoutLabel().count(), 2);
  });
  RvDbGeologyBoreholeViewColumnStyleProbe probe;
  probe.createDefault();
  setColumnBase(probe);
  // All nine values differ, so two fields exchanged in the record cannot cancel out. The whole
  // part tells the sign and the tenths tell size, X or Y: 2.3 is the Y offset of the normal ground
  // sign.
  const double values[9] = {1.1, 1.2, 1.3, 2.1, 2.2, 2.3, 3.1, 3.2, 3.3};
  probe.setSignGroundBrokenSize(values[0]);
  probe.setSignGroundBrokenOffsetX(values[1]);
  probe.setSignGroundBrokenOffsetY(values[2]);
  probe.setSignGroundNormalSize(values[3]);
  probe.setSignGroundNormalOffsetX(values[4]);
  probe.setSignGroundNormalOffsetY(values[5]);
  probe.setSignWaterSize(values[6]);
  probe.setSignWaterOffsetX(values[7]);
  probe.setSignWaterOffsetY(values[8]);
  // Emptied after createDefault has filled the layouts, so that a count of zero has to survive the
  // record. The broken ground layout keeps its one component for contrast.
  probe.layoutWater().removeAll();
  expectRefiled<RvDbGeologyBoreholeViewColumnStyleProbe>(probe, &db, [&](const auto& back) {
    const double read[9] = {back.signGroundBrokenSize(), back.signGroundBrokenOffsetX(), back.signGroundBrokenOffsetY(),
                            back.signGroundNormalSize(), back.signGroundNormalOffsetX(), back.signGroundNormalOffsetY(),
                            back.signWaterSize(),        back.signWaterOffsetX(),        back.signWaterOffsetY()};
    // The order of `read` has to follow that of `values`; the printed index then names the field
    // that failed.
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(read[i], values[i]) << i;
    auto& self = const_cast<RvDbGeologyBoreholeViewColumnStyleProbe&>(back);
    EXPECT_EQ(self.layoutGroundBroken().count(), 1);
    EXPECT_EQ(self.layoutWater().count(), 0);
    EXPECT_EQ(self.displaySignWater()->color().colorIndex(), 1);
  });
}

TEST_F(ColumnStyleFiling, StylesInASavedAndReopenedDrawing) {
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db, false);
  struct Entry {
    RvGo::StyleType type;
    RvDbGeologyBoreholeViewColumnStyle* style;
  };
  // These raw pointers are used again after the reopening, for the class comparison, so the
  // objects must stay alive in `db` until the test ends.
  const Entry entries[] = {
      {RvGo::kStyleBoreholeViewColumnElement, new RvDbGeologyBoreholeViewColumnStyleElement},
      {RvGo::kStyleBoreholeViewColumnConsistency, new RvDbGeologyBoreholeViewColumnStyleConsistency},
      {RvGo::kStyleBoreholeViewColumnProbe, new RvDbGeologyBoreholeViewColumnStyleProbe},
      {RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer},
      {RvGo::kStyleBoreholeViewColumnGraph, new RvDbGeologyBoreholeViewColumnStyleGraph}};
  std::vector<std::pair<AcDbObjectId, std::string>> saved;
  for (const Entry& entry : entries) {
    // setColumnBase comes second so that the defaults cannot overwrite the values expected later.
    entry.style->createDefault();
    setColumnBase(*entry.style);
    const AcDbObjectId id = rvgotest::addOwnedEntry(db, branch.folders.at(entry.type), u"Мой", entry.style);
    // The bytes are recorded once the style is an entry of the drawing, so whatever adding it
    // changes belongs to the baseline.
    AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyle> style(id, AcDb::kForRead);
    saved.emplace_back(id, rvgotest::recordBytes(*style.object(), &db));
  }
  // Constructed without the default drawing contents, because saveAndReopen fills it from the
  // saved drawing.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  for (size_t i = 0; i < saved.size(); ++i) {
    // An object id belongs to one database. sameIn finds the counterpart in `back`; opening the
    // saved id itself would only look at the source object again.
    AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyle> style(rvgotest::sameIn(back, saved[i].first), AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk) << i;
    EXPECT_EQ(style->isA(), entries[i].style->isA());
    expectColumnBase(*style.object());
    EXPECT_EQ(rvgotest::recordBytes(*style.object(), &back), saved[i].second) << i;
  }
}

}  // namespace
