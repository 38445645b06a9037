// The labels of a geology section view: the label entity's kind, what it publishes (and not when clipped),
// the element of the view's section at a label, erasing and unerasing through the view's label set, the
// locked layer, and the label set's filing with legacy records.
#include "GeologySectionFixture.h"
#include "GeologyViewTestSupport.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyViewLabel.h"
#include "RvDbLabelStyle.h"
#include "RvRsGeologySectionViewLabelSet.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutSymbolTables.h"

using rvgotest::GeologyViewTest;

namespace {

using GslLabel = RvDbGeologyViewLabel;
using GslLabelSet = RvRsGeologySectionViewLabelSet;

TEST(SectionViewLabelKind, OnlyThePointKind) {
  GslLabel label;
  EXPECT_EQ(label.type(), GslLabel::kTypePoint);
  label.setType(5);
  EXPECT_EQ(label.type(), GslLabel::kTypePoint);
  EXPECT_EQ(label.labelTypeString(), CString(u"Подпись окна разреза - пикет-смещение"));
  EXPECT_EQ(label.labeledObjectString(), CString(u"Окно разреза"));
  EXPECT_EQ(static_cast<int>(label.placement().placementType()), 11);
  GslLabel read;
  ASSERT_EQ(rvgotest::readRecord(read, rvgotest::recordBytes(label)), Acad::eOk);
  EXPECT_EQ(read.type(), GslLabel::kTypePoint);
}

// Clip labels on: a label past the end station publishes no value and no insertion point; off: both.
TEST_F(GeologyViewTest, ClippedLabelPublishesNothing) {
  const AcDbObjectId viewId = addView();
  const AcDbObjectId id = addLabel(viewId, 100.5, 20.0);
  AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
  AcDbObjectPointer<GslLabel> label(id, AcDb::kForRead);
  COleVariant value;
  AcGePoint2d point;
  label->initLabelDraw(nullptr, view.object());
  EXPECT_EQ(GslLabel::layout_FeatureGetValue(&label->layout_data, u"Отметка точки вставки", value, nullptr), 0);
  EXPECT_EQ(GslLabel::layout_FeatureGetLocation(&label->layout_data, GslLabel::kLocationInsertion, point, nullptr), 0);
  label->endLabelDraw(nullptr, view.object());
  view.close();
  changeView(viewId, [](RvDbGeologySectionView& v) { v.setClipLabels(false); });
  view.open(viewId, AcDb::kForRead);
  label->initLabelDraw(nullptr, view.object());
  ASSERT_EQ(GslLabel::layout_FeatureGetValue(&label->layout_data, u"Отметка точки вставки", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 20.0);
  ASSERT_EQ(GslLabel::layout_FeatureGetLocation(&label->layout_data, GslLabel::kLocationInsertion, point, nullptr), 1);
  EXPECT_EQ(point, AcGePoint2d(1100.5, 120.0));
  EXPECT_EQ(GslLabel::layout_FeatureGetLocation(&label->layout_data, 41, point, nullptr), 0);
  ASSERT_EQ(GslLabel::layout_FeatureGetValue(&label->layout_data, u"Пикет точки вставки", value, nullptr), 1);
  // The view shows no section: no element at the point.
  EXPECT_EQ(GslLabel::layout_FeatureGetValue(&label->layout_data, u"Номер ИГЭ", value, nullptr), 0);
  EXPECT_EQ(GslLabel::layout_FeatureGetValue(&label->layout_data, u"Нет такого", value, nullptr), 0);
  AcGeVector2d direction;
  ASSERT_EQ(GslLabel::layout_FeatureGetDirection(&label->layout_data, direction), 1);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
  label->endLabelDraw(nullptr, view.object());
  EXPECT_EQ(GslLabel::layout_FeatureGetDirection(&label->layout_data, direction), 0);
}

// A view over a computed section: ground at 100, element "1" 2 thick over element "2" 3 thick between two
// boreholes 100 apart; element "1" has a geoindex, element "2" none.
class GslElementLabelTest : public rvgotest::ComputedSectionTest {
protected:
  void SetUp() override {
    ComputedSectionTest::SetUp();
    const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
    const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
    ASSERT_TRUE(compute({a, b}));
    auto* index = new RvDbGeologyClassGeoindex;
    index->setN1(u"a");
    index->setH1(u"Q");
    index->setL1(u"IV");
    AcDbObjectId indexId;
    db.addAcDbObject(indexId, index);
    index->close();
    {
      AcDbObjectPointer<RvDbGeologyElement> element(e1, AcDb::kForWrite);
      element->setGeoindex(indexId);
    }
    auto* view = new RvDbGeologySectionView;
    view->setStationElevation(0.0, 90.0, 100.0, 101.0);
    view->setPosition(AcGePoint3d(1000, 100, 0));
    view->setSectionId(sectionId);
    db.addAcDbObject(sectionViewId, view);
    view->close();
  }
  // What a label of the view at the point publishes under the name; false without a value.
  bool published(const AcGePoint2d& at, const CString& name, COleVariant& value) {
    AcDbObjectPointer<RvDbGeologySectionView> view(sectionViewId, AcDb::kForRead);
    GslLabel label(AcDbObjectId::kNull, AcDbObjectId::kNull, at, sectionViewId);
    label.initLabelDraw(nullptr, view.object());
    const int answer = GslLabel::layout_FeatureGetValue(&label.layout_data, name, value, nullptr);
    label.endLabelDraw(nullptr, view.object());
    return answer == 1;
  }
  // The same through the view's label set for a legacy record at the point.
  bool publishedByRecord(const AcGePoint2d& at, const CString& name, COleVariant& value) {
    AcDbObjectPointer<RvDbGeologySectionView> view(sectionViewId, AcDb::kForRead);
    RvRsGeologySectionViewLabel record;
    record.setPositionSE(at);
    const GslLabelSet::LayoutData context{view.object(), &record};
    return GslLabelSet::layout_FeatureGetValue(&context, name, value, nullptr) == 1;
  }

  AcDbObjectId sectionViewId;
};

// A label inside a stratum publishes its element's name and geoindex text; where the element has no
// geoindex only the name; below the strata neither, but the station and the elevation still; both the
// label entity and a legacy record.
TEST_F(GslElementLabelTest, ElementValuesOfTheStratumAtTheLabel) {
  const CString index = u"\\Q0;\\A1;a{\\H0.6x;\\SQ^IV;}{\\H0.6x;\\S^;}{\\H0.6x;\\S^;}";
  const struct {
    AcGePoint2d at;
    const ACHAR* name;      // null: no element there
    const ACHAR* geoindex;  // null: no geoindex value
  } cases[] = {
      {AcGePoint2d(50, 99), u"1", index.GetString()},
      {AcGePoint2d(20, 96), u"2", nullptr},
      {AcGePoint2d(50, 93), nullptr, nullptr},
  };
  for (const auto& c : cases) {
    for (const bool legacy : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << (legacy ? " legacy" : ""));
      auto ask = [&](const CString& name, COleVariant& value) {
        return legacy ? publishedByRecord(c.at, name, value) : published(c.at, name, value);
      };
      COleVariant value;
      ASSERT_EQ(ask(u"Номер ИГЭ", value), c.name != nullptr);
      if (c.name != nullptr) { EXPECT_EQ(CString(value.bstrVal), CString(c.name)); }
      COleVariant text;
      ASSERT_EQ(ask(u"Геоиндекс ИГЭ", text), c.geoindex != nullptr);
      if (c.geoindex != nullptr) { EXPECT_EQ(CString(text.bstrVal), CString(c.geoindex)); }
      COleVariant elevation;
      ASSERT_TRUE(ask(u"Отметка точки вставки", elevation));
      EXPECT_EQ(elevation.dblVal, c.at.y);
      COleVariant station;
      EXPECT_TRUE(ask(u"Пикет точки вставки", station));
    }
  }
}

// A view whose section id is null or names an object of another class gives no element values.
TEST_F(GslElementLabelTest, NoSectionGivesNoElement) {
  for (const AcDbObjectId& id : {AcDbObjectId::kNull, dataId}) {
    {
      AcDbObjectPointer<RvDbGeologySectionView> view(sectionViewId, AcDb::kForWrite);
      view->setSectionId(id);
    }
    COleVariant value;
    EXPECT_FALSE(published(AcGePoint2d(50, 99), u"Номер ИГЭ", value));
    EXPECT_FALSE(published(AcGePoint2d(50, 99), u"Геоиндекс ИГЭ", value));
    EXPECT_FALSE(publishedByRecord(AcGePoint2d(50, 99), u"Номер ИГЭ", value));
    EXPECT_TRUE(published(AcGePoint2d(50, 99), u"Отметка точки вставки", value));
  }
}

// Erasing a label takes its id out of the view; undoing puts it back at the end of the list.
TEST_F(GeologyViewTest, EraseAndUneraseMoveTheIdToTheEnd) {
  const AcDbObjectId viewId = addView();
  const AcDbObjectId first = addLabel(viewId, 10.0, 20.0);
  const AcDbObjectId second = addLabel(viewId, 20.0, 20.0);
  {
    AcDbObjectPointer<GslLabel> label(first, AcDb::kForWrite);
    ASSERT_EQ(label->erase(), Acad::eOk);
  }
  {
    AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
    EXPECT_EQ(view->labelSet().getLabelsArray(), AcDbObjectIdArray({second}));
  }
  {
    AcDbObjectPointer<GslLabel> label(first, AcDb::kForWrite, true);
    ASSERT_EQ(label->erase(false), Acad::eOk);
  }
  AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForWrite);
  EXPECT_EQ(view->labelSet().getLabelsArray(), AcDbObjectIdArray({second, first}));
  // removeAll leaves the entities in the drawing.
  view->labelSet().removeAll();
  EXPECT_EQ(view->labelSet().count(), 0);
  EXPECT_FALSE(rvgotest::isErased(first));
}

// A label whose view lies on a locked layer is refused before anything changes.
TEST_F(GeologyViewTest, LockedLayerRefusesTheEraseFirst) {
  const AcDbObjectId viewId = addView();
  const AcDbObjectId id = addLabel(viewId, 10.0, 20.0);
  AcDbObjectId layerId;
  ASSERT_EQ(rvdbAddLayer(u"Закрытый", layerId, 1, AcDb::kLnWtByLayer), Acad::eOk);
  {
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    layer->setIsLocked(true);
  }
  changeView(viewId, [&](RvDbGeologySectionView& v) { v.setLayer(layerId); });
  {
    AcDbObjectPointer<GslLabel> label(id, AcDb::kForWrite);
    EXPECT_EQ(label->erase(), Acad::eOnLockedLayer);
  }
  EXPECT_FALSE(rvgotest::isErased(id));
  AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
  EXPECT_EQ(view->labelSet().getLabelsArray(), AcDbObjectIdArray({id}));
}

// A set of version 1 with two records reads two legacy records and no ids; written again it is a set of
// version 2 with the ids only.
TEST(SectionViewLabelSet, LegacyRecordsReadAndWrittenAsIds) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler);
  out.writeUInt32(GslLabelSet::kLegacyVersion);
  out.writeInt32(2);
  for (double station : {12.0, 34.0}) {
    RvRsGeologySectionViewLabel record;
    record.setPositionSE(AcGePoint2d(station, 5.0));
    record.dwgOutFields(&out);
  }
  const std::string bytes(reinterpret_cast<const char*>(out.data()), out.size());
  GslLabelSet set;
  ASSERT_EQ(rvgotest::readRecord(set, bytes), Acad::eOk);
  EXPECT_EQ(set.count(), 0);
  ASSERT_EQ(set.countOld(), 2);
  EXPECT_EQ(set.atOld(1)->positionSE(), AcGePoint2d(34.0, 5.0));
  EXPECT_EQ(set.atOld(0)->type(), RvRsGeologySectionViewLabel::kTypePoint);
  const std::string written = rvgotest::recordBytes(set);
  AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(written.data()), written.size(), AcDb::kFileFiler);
  Adesk::UInt32 version = 0;
  Adesk::Int32 count = -1;
  ASSERT_EQ(in.readUInt32(&version), Acad::eOk);
  ASSERT_EQ(in.readInt32(&count), Acad::eOk);
  EXPECT_EQ(version, 2u);
  EXPECT_EQ(count, 0);
  Adesk::UInt8 more = 0;
  EXPECT_NE(in.readUInt8(&more), Acad::eOk);
  // Version 3 is refused, the records stay.
  std::string newer = written;
  const Adesk::UInt32 three = 3;
  newer = rvgotest::withUInt32At(newer, 0, three);
  EXPECT_EQ(rvgotest::readRecord(set, newer), Acad::eMakeMeProxy);
  EXPECT_EQ(set.countOld(), 2);
}

}  // namespace
