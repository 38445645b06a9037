// The topoline's data: its setters, the rule and linetype that go together, filing in DWG (every version,
// through a save and reopen) and DXF, copies by the host and by the curve protocol, explode, the plain
// models, the flattened chain, the listing and the snaps.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../TopoplanTestSupport.h"
#include "LineTestRules.h"
#include "RvDbRule.h"
#include "RvStFrameworkTypes.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acutads.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbidmap.h"
#include "dbobjptr.h"
#include "dbsymutl.h"
#include "gearc3d.h"
#include "gecomp3d.h"
#include "gelnsg3d.h"
#include "geplane.h"
#include "rvdbaudit.h"
#include "rvdwgchanges.h"
#include "rvtesttext.h"

namespace {

using namespace rvtctest;
using namespace rvtclinetest;

class Topoline : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }

  // (0,0,1) - (10,0,2) - a half circle to the left (bulge 1) - (10,10,3), then back to (0,10,4).
  AcDbObjectId sampleTopoline(const TestRule& rule, bool closed = false) {
    return addTopoline(db(), rule, {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}, closed, {0, 1, 0, 0});
  }

  CachedDrawing drawing;
};

// The rule view's listing.
std::string listingOf(const AcDbObjectId& id) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  AcDbEntity* entity = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  if (entity != nullptr) {
    entity->list();
    entity->close();
  }
  acutSetPrintStream(nullptr);
  return out.str();
}

TEST_F(Topoline, SettersRefuseValuesNoTopolineCanHave) {
  RvDb3dPolylineParam topoline;
  EXPECT_EQ(topoline.getGraphView(), 1);  // the cache's view of the working drawing
  EXPECT_EQ(topoline.normal(), AcGeVector3d::kZAxis);
  EXPECT_EQ(topoline.setJustification(static_cast<RvDb3dPolylineParam::Justify>(4)), Acad::eInvalidInput);
  EXPECT_EQ(topoline.getJustification(), RvDb3dPolylineParam::kJustifyDefault);
  EXPECT_EQ(topoline.setJustification(RvDb3dPolylineParam::kJustifyRight), Acad::eOk);
  EXPECT_EQ(topoline.getJustification(), RvDb3dPolylineParam::kJustifyRight);
  topoline.setUserWidth(3.0);
  topoline.setUserWidth(-1.0);
  EXPECT_EQ(topoline.getUserWidth(), 3.0);
  EXPECT_EQ(topoline.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
  EXPECT_EQ(topoline.setNormal(AcGeVector3d(0, 1, 1)), Acad::eOk);
  EXPECT_EQ(topoline.normal(), AcGeVector3d(0, 1, 1));
  topoline.setGraphView(260);
  EXPECT_EQ(topoline.getGraphView(), 4);
  // The class and its names.
  EXPECT_EQ(topoline.typeString(), CString(u"Тополиния"));
  EXPECT_EQ(topoline.entityType(), RvSt::kEntityTopoLine);
  EXPECT_EQ(static_cast<int>(topoline.entityType()), 504);
  EXPECT_EQ(CString(RvDb3dPolylineParam::desc()->dxfName()), CString(u"RVDB3DPOLYLINEPARAM"));
  EXPECT_EQ(RvDb3dPolylineParam::desc()->myParent(), RvDb3dPolyline::desc());
  CLSID id{};
  ASSERT_EQ(topoline.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xAA4B3306u);
  EXPECT_EQ(id.Data4[7], 0x5A);
}

// A rule brings its linetype and a linetype its rule, while the command modules enable the module's
// objects; otherwise linetypes stay.
TEST_F(Topoline, RuleAndLinetypeGoTogetherWhileEnabled) {
  const TestRule first = addLinesRule(db(), u"Первое", {0.0});
  const TestRule second = addLinesRule(db(), u"Второе", {0.0});
  const AcDbObjectId plain = addLinetype(db(), u"Простой");
  const AcDbObjectId id = addTopoline(db(), TestRule{}, {{0, 0, 0}, {1, 0, 0}});
  AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
  EXPECT_EQ(topoline->setLinetype(second.linetype), Acad::eNotApplicable);
  EXPECT_EQ(topoline->setLinetype(u"Второе"), Acad::eNotApplicable);
  topoline->setRuleId(first.rule);
  EXPECT_EQ(topoline->getRuleId(), first.rule);
  EXPECT_NE(topoline->linetypeId(), first.linetype);
  ObjectsEnabled enabled;
  topoline->setRuleId(first.rule);
  EXPECT_EQ(topoline->linetypeId(), first.linetype);
  EXPECT_EQ(topoline->setLinetype(second.linetype), Acad::eOk);
  EXPECT_EQ(topoline->getRuleId(), second.rule);
  EXPECT_EQ(topoline->setLinetype(u"Первое"), Acad::eOk);
  EXPECT_EQ(topoline->getRuleId(), first.rule);
  EXPECT_EQ(topoline->setLinetype(plain), Acad::eOk);
  EXPECT_TRUE(topoline->getRuleId().isNull());
  EXPECT_NE(topoline->setLinetype(u"Нет такого"), Acad::eOk);
}

// Saved and reopened, a topoline keeps every field; one whose view does not ask for a user width loses
// the width it had, and one saved while its rule is unknown keeps the width it has.
TEST_F(Topoline, SaveAndReopenKeepEveryField) {
  const TestRule wide = addLinesRule(db(), u"Широкое", {1.0, -1.0}, 1);
  const TestRule narrow = addLinesRule(db(), u"Узкое", {1.0, -1.0}, 0);
  const AcDbObjectId wideId = sampleTopoline(wide, true), narrowId = sampleTopoline(narrow);
  const AcDbObjectId unknownId = sampleTopoline(TestRule{});
  for (const AcDbObjectId& id : {wideId, narrowId, unknownId}) {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
    topoline->setUserWidth(7.5);
    ASSERT_EQ(topoline->setJustification(RvDb3dPolylineParam::kJustifyCenter), Acad::eOk);
    ASSERT_EQ(topoline->setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
    topoline->setGraphView(1);
  }
  const std::string file = rvdwg::fileOf(*db());
  AcDbDatabase reopened(false, true);
  const Acad::ErrorStatus opened = rvdwg::loadDrawing(reopened, file);
  for (const auto& line : rvdbOpenReport(&reopened).lines()) ADD_FAILURE() << rv::toUtf8(line);
  ASSERT_EQ(opened, Acad::eOk);
  const struct {
    AcDbObjectId id;
    double width;
  } cases[] = {{wideId, 7.5}, {narrowId, 0.0}, {unknownId, 7.5}};
  for (const auto& c : cases) {
    AcDbObjectId id;
    ASSERT_EQ(reopened.getAcDbObjectId(id, false, c.id.handle()), Acad::eOk);
    AcDbObjectPointer<RvDb3dPolylineParam> read(id, AcDb::kForRead);
    AcDbObjectPointer<RvDb3dPolylineParam> made(c.id, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->getRuleId().handle(), made->getRuleId().handle());
    EXPECT_EQ(read->getGraphView(), 1);
    EXPECT_EQ(read->getUserWidth(), c.width);
    EXPECT_EQ(read->getJustification(), RvDb3dPolylineParam::kJustifyCenter);
    EXPECT_EQ(read->normal(), AcGeVector3d(0, 0, -1));
    EXPECT_EQ(read->linetypeId().handle(), made->linetypeId().handle());
    EXPECT_EQ(read->isClosed(), made->isClosed());
    ASSERT_EQ(read->numVerts(), made->numVerts());
    for (int i = 0; i < made->numVerts(); ++i) {
      AcGePoint3d a, b;
      double ba = 0, bb = 0;
      read->getPointAt(i, a);
      made->getPointAt(i, b);
      read->getBulgeAt(i, ba);
      made->getBulgeAt(i, bb);
      EXPECT_EQ(a, b) << i;
      EXPECT_EQ(ba, bb) << i;
    }
  }
}

// Hand-made records: version 2 with no width flags carries no justification; version 1 with the width
// carries both; version 0 nothing; version 5 is newer than the class (301).
TEST_F(Topoline, EveryStoredVersionReads) {
  RvDb3dPolylineParam base;
  base.addVertexAt(0, AcGePoint3d(0, 0, 0));
  base.addVertexAt(1, AcGePoint3d(5, 0, 0));
  const TestRule rule = addLinesRule(db(), u"Старое", {0.0});
  auto record = [&](Adesk::UInt32 version, Adesk::Int32 flags, bool width, bool justification) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
    EXPECT_EQ(base.RvDb3dPolyline::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(version);
    if (version == 0) return bytesOf(filer);
    filer.writeHardPointerId(rule.rule);
    filer.writeUInt8(3);
    filer.writeVector3d(AcGeVector3d(0, 1, 1));
    filer.writeInt32(flags);
    if (width) filer.writeDouble(2.5);
    if (justification) filer.writeInt8(3);
    return bytesOf(filer);
  };
  const struct {
    Adesk::UInt32 version;
    Adesk::Int32 flags;
    bool width, justification;
    double readWidth;
    int readJustification;
    int view;
  } cases[] = {{2, 0, false, false, 0.0, 0, 3},
               {1, 1, true, true, 2.5, 3, 3},
               {3, 0, false, true, 0.0, 3, 3},
               {4, 1, true, true, 2.5, 3, 3},
               {0, 0, false, false, 0.0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    RvDb3dPolylineParam read;
    ASSERT_EQ(readDwg(read, record(c.version, c.flags, c.width, c.justification), db()), Acad::eOk);
    EXPECT_EQ(read.numVerts(), 2);
    EXPECT_EQ(read.getUserWidth(), c.readWidth);
    EXPECT_EQ(read.getJustification(), c.readJustification);
    EXPECT_EQ(read.getGraphView(), c.view);
    if (c.version != 0) {
      EXPECT_EQ(read.getRuleId(), rule.rule);
      EXPECT_EQ(read.normal(), AcGeVector3d(0, 1, 1));
    }
  }
  RvDb3dPolylineParam newer;
  EXPECT_EQ(readDwg(newer, record(5, 0, false, true), db()), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
}

// DXF holds the 3D polyline's groups, the marker and the version; a record without group 70 after the
// marker, or of a newer version, is refused.
TEST_F(Topoline, DxfHoldsTheVersionOnly) {
  RvDb3dPolylineParam topoline;
  topoline.addVertexAt(0, AcGePoint3d(0, 0, 1));
  topoline.addVertexAt(1, AcGePoint3d(5, 5, 2));
  topoline.setUserWidth(4.0);
  AcDbDxfFiler out(db());
  ASSERT_EQ(topoline.dxfOutFields(&out), Acad::eOk);
  const std::u16string text = out.text();
  const std::u16string ending = u"100\nRvDb3dPolylineParam\n 70\n4\n";
  ASSERT_GE(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  RvDb3dPolylineParam read;
  read.setUserWidth(1.5);
  AcDbDxfFiler in(text.c_str(), db());
  ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(read.numVerts(), 2);
  EXPECT_EQ(read.getUserWidth(), 1.5);
  const size_t version = text.rfind(u" 70\n4\n");
  const std::u16string withoutVersion = text.substr(0, version) + u" 71\n4\n";
  AcDbDxfFiler bad(withoutVersion.c_str(), db());
  EXPECT_EQ(read.dxfInFields(&bad), Acad::eInvalidDxfCode);
  EXPECT_EQ(std::u16string(bad.errorMessage()), u"\nError: expected group code 70 (version #)");
  const std::u16string newer = text.substr(0, version) + u" 70\n5\n";
  AcDbDxfFiler later(newer.c_str(), db());
  EXPECT_EQ(read.dxfInFields(&later), Acad::eMakeMeProxy);
}

// copyFrom takes a topoline whole (the width its view does not ask for too) and refuses any other
// class; clones keep the rule; the host's copies make no topoline while the objects are not enabled.
TEST_F(Topoline, CopiesKeepTheFieldsAndHostCopiesWaitForEnabling) {
  const TestRule rule = addLinesRule(db(), u"Копия", {0.0}, 0);
  const AcDbObjectId id = sampleTopoline(rule);
  AcDbObjectPointer<RvDb3dPolylineParam> source(id, AcDb::kForWrite);
  source->setUserWidth(6.0);
  ASSERT_EQ(source->setJustification(RvDb3dPolylineParam::kJustifyLeft), Acad::eOk);
  source->setGraphView(1);
  RvDb3dPolyline plain;
  RvDb3dPolylineParam copy;
  EXPECT_EQ(copy.copyFrom(&plain), Acad::eNotThatKindOfClass);
  EXPECT_EQ(copy.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(copy.copyFrom(&copy), Acad::eOk);
  ASSERT_EQ(copy.copyFrom(source.object()), Acad::eOk);
  EXPECT_EQ(copy.getUserWidth(), 6.0);
  EXPECT_EQ(copy.getJustification(), RvDb3dPolylineParam::kJustifyLeft);
  EXPECT_EQ(copy.getRuleId(), rule.rule);
  EXPECT_EQ(copy.numVerts(), 4);
  std::unique_ptr<RvDb3dPolylineParam> cloned(RvDb3dPolylineParam::cast(source->clone()));
  ASSERT_TRUE(cloned);
  EXPECT_EQ(cloned->getRuleId(), rule.rule);
  EXPECT_EQ(cloned->getUserWidth(), 6.0);
  EXPECT_EQ(cloned->linetypeId(), rule.linetype);
  source.close();
  AcDbObjectIdArray ids;
  ids.append(id);
  auto copies = [&]() {
    AcDbIdMapping map;
    EXPECT_EQ(db()->deepCloneObjects(ids, db()->modelSpaceId(), map), Acad::eOk);
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    return map.compute(pair) && !pair.value().isNull() ? 1 : 0;
  };
  EXPECT_EQ(copies(), 0);
  ObjectsEnabled enabled;
  EXPECT_EQ(copies(), 1);
}

// Split pieces and offsets are topolines of the same rule, view, justification and width, normal +Z.
TEST_F(Topoline, TheCurveProtocolMakesTopolines) {
  const TestRule rule = addLinesRule(db(), u"Части", {0.0});
  const AcDbObjectId id = sampleTopoline(rule);
  AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
  topoline->setUserWidth(2.0);
  ASSERT_EQ(topoline->setJustification(RvDb3dPolylineParam::kJustifyRight), Acad::eOk);
  ASSERT_EQ(topoline->setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
  AcGeDoubleArray params;
  params.append(0.5);
  params.append(2.5);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(topoline->getSplitCurves(params, pieces), Acad::eOk);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(5, 0, 1.5));
  AcDbVoidPtrArray halves;
  ASSERT_EQ(topoline->getSplitCurves(points, halves), Acad::eOk);
  AcDbVoidPtrArray offsets;
  ASSERT_EQ(topoline->getOffsetCurves(0.5, offsets), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);
  ASSERT_EQ(halves.length(), 2);
  for (AcDbVoidPtrArray* set : {&pieces, &halves, &offsets}) {
    for (int i = 0; i < set->length(); ++i) {
      std::unique_ptr<AcRxObject> made(static_cast<AcRxObject*>((*set)[i]));
      const RvDb3dPolylineParam* piece = RvDb3dPolylineParam::cast(made.get());
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->getRuleId(), rule.rule);
      EXPECT_EQ(piece->getGraphView(), topoline->getGraphView());
      EXPECT_EQ(piece->getUserWidth(), 2.0);
      EXPECT_EQ(piece->getJustification(), RvDb3dPolylineParam::kJustifyRight);
      EXPECT_EQ(piece->normal(), AcGeVector3d::kZAxis);
    }
  }
  RvDb3dPolylineParam* converted = nullptr;
  EXPECT_EQ(topoline->convertEntity(nullptr, converted), 0);
  EXPECT_EQ(converted, nullptr);
}

// Exploded, a topoline of a rule gives the pieces of the plain polyline in Continuous; one without a rule
// keeps its linetype.
TEST_F(Topoline, ExplodeGivesPlainPiecesInContinuous) {
  const TestRule rule = addLinesRule(db(), u"Взрыв", {0.0});
  const AcDbObjectId linked = sampleTopoline(rule);
  const AcDbObjectId other = addLinetype(db(), u"Свой тип");
  const AcDbObjectId unlinked = addTopoline(db(), TestRule{AcDbObjectId::kNull, other}, {{0, 0, 0}, {3, 4, 0}});
  const struct {
    AcDbObjectId id;
    AcDbObjectId linetype;
    int pieces;
  } cases[] = {{linked, acdbSymUtil()->linetypeContinuousId(db()), 3}, {unlinked, other, 1}};
  for (const auto& c : cases) {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(c.id, AcDb::kForRead);
    AcDbVoidPtrArray set;
    ASSERT_EQ(topoline->explode(set), Acad::eOk);
    ASSERT_EQ(set.length(), c.pieces);
    for (int i = 0; i < set.length(); ++i) {
      std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(set[i]));
      EXPECT_EQ(piece->linetypeId(), c.linetype);
      // The half circle of the second segment is an arc, the rest lines.
      const bool arc = c.pieces == 3 && i == 1;
      EXPECT_EQ(AcDbArc::cast(piece.get()) != nullptr, arc) << i;
      EXPECT_EQ(AcDbLine::cast(piece.get()) != nullptr, !arc) << i;
    }
  }
}

// The plain models: the plan polyline and a host 3D polyline with the entity's properties and extended
// data; nothing for a single vertex.
TEST_F(Topoline, PlainModelsCarryPropertiesAndExtendedData) {
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(db()->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
  auto* app = new AcDbRegAppTableRecord;
  app->setName(u"RVTEST");
  AcDbObjectId appId;
  ASSERT_EQ(apps->add(appId, app), Acad::eOk);
  app->close();
  apps->close();
  const AcDbObjectId id = sampleTopoline(TestRule{});
  AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
  ASSERT_EQ(topoline->setColorIndex(4), Acad::eOk);
  resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, u"RVTEST", AcDb::kDxfXdInteger32, 77, 0);
  ASSERT_EQ(topoline->setXData(xdata), Acad::eOk);
  acutRelRb(xdata);
  for (bool three : {false, true}) {
    AcArray<void*> models;
    ASSERT_TRUE(three ? topoline->model3d(models) : topoline->model2d(models));
    ASSERT_EQ(models.length(), 1);
    std::unique_ptr<AcDbEntity> model(static_cast<AcDbEntity*>(models[0]));
    EXPECT_EQ(model->colorIndex(), 4);
    resbuf* kept = model->xData(u"RVTEST");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->rbnext, nullptr);
    EXPECT_EQ(kept->rbnext->resval.rlong, 77);
    acutRelRb(kept);
    EXPECT_TRUE(three ? AcDb3dPolyline::cast(model.get()) != nullptr : AcDbPolyline::cast(model.get()) != nullptr);
  }
  RvDb3dPolylineParam single;
  single.addVertexAt(0, AcGePoint3d(1, 1, 1));
  AcArray<void*> none;
  EXPECT_FALSE(single.model2d(none));
  EXPECT_FALSE(single.model3d(none));
}

// Flattened onto its plane: lines and three-point arcs of the bulges (a half circle of radius 5 for
// bulge 1 over a chord of 10), one segment more when closed; the vertices as they are, a closed polyline
// repeating its first.
TEST_F(Topoline, TheFlattenedChainAndTheVertices) {
  const AcDbObjectId open = sampleTopoline(TestRule{}), closed = sampleTopoline(TestRule{}, true);
  const struct {
    AcDbObjectId id;
    int curves;
  } cases[] = {{open, 3}, {closed, 4}};
  for (const auto& c : cases) {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(c.id, AcDb::kForRead);
    AcGeCompositeCurve3d chain;
    AcGePlane plane;
    ASSERT_EQ(topoline->GetDataOnPlane(chain, plane), Acad::eOk);
    AcGeVoidPointerArray curves;
    chain.getCurveList(curves);
    ASSERT_EQ(curves.length(), c.curves);
    const auto* arc = static_cast<const AcGeCurve3d*>(curves[1]);
    ASSERT_EQ(arc->type(), AcGe::kCircArc3d);
    const auto& half = static_cast<const AcGeCircArc3d&>(*arc);
    EXPECT_NEAR(half.radius(), 5.0, 1e-9);
    EXPECT_TRUE(half.center().isEqualTo(AcGePoint3d(10, 5, 0)));
    EXPECT_TRUE(half.evalPoint((half.startAng() + half.endAng()) / 2).isEqualTo(AcGePoint3d(15, 5, 0)));
    EXPECT_TRUE(static_cast<const AcGeLineSeg3d*>(curves[0])->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    ASSERT_EQ(topoline->GetData(points, bulges), Acad::eOk);
    EXPECT_EQ(points.length(), c.curves + 1);
    EXPECT_EQ(bulges.length(), c.curves);
    AcGeCompositeCurve3d inSpace;
    ASSERT_EQ(topoline->GetData(inSpace), Acad::eOk);
    inSpace.getCurveList(curves);
    EXPECT_EQ(curves.length(), c.curves);
  }
  RvDb3dPolylineParam single;
  single.addVertexAt(0, AcGePoint3d(1, 1, 1));
  AcGeCompositeCurve3d chain;
  AcGePlane plane;
  EXPECT_EQ(single.GetDataOnPlane(chain, plane), Acad::eInvalidInput);
  EXPECT_EQ(single.GetData(chain), Acad::eInvalidInput);
  // A tilted normal flattens onto the plane across it.
  RvDb3dPolylineParam tilted;
  tilted.addVertexAt(0, AcGePoint3d(0, 0, 0));
  tilted.addVertexAt(1, AcGePoint3d(0, 3, 4));
  ASSERT_EQ(tilted.setNormal(AcGeVector3d(0, 0.6, 0.8)), Acad::eOk);
  ASSERT_EQ(tilted.GetDataOnPlane(chain, plane), Acad::eOk);
  AcGeVoidPointerArray flat;
  chain.getCurveList(flat);
  ASSERT_EQ(flat.length(), 1);
  EXPECT_NEAR(static_cast<const AcGeLineSeg3d*>(flat[0])->length(), 0.0, 1e-9);
}

// The listing: normal, rule, view, the width of a view that asks for one, and the justification of a
// view with several lines; a rule the cache does not know is "неопределено".
TEST_F(Topoline, TheListingNamesTheRuleAndItsParameters) {
  const TestRule rule = addLinesRule(db(), u"Список", {1.0, -1.0}, 1);
  const AcDbObjectId id = sampleTopoline(rule);
  {
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForWrite);
    topoline->setUserWidth(2.5);
    ASSERT_EQ(topoline->setJustification(RvDb3dPolylineParam::kJustifyRight), Acad::eOk);
  }
  ASSERT_EQ(db()->setLuprec(2), Acad::eOk);
  const std::string listed = listingOf(id);
  for (const char* part :
       {"\nПараметры тополинии:\n", "        Нормаль:  X= 0.00          Y= 0.00          Z= 1.00",
        "        Правило:  Список", "            Тип:  1", "         Ширина:  2.50", "   Выравнивание:  справо"})
    EXPECT_NE(listed.find(part), std::string::npos) << part << "\n" << listed;
  const std::string unknown = listingOf(sampleTopoline(TestRule{}));
  EXPECT_NE(unknown.find("        Правило:  неопределено"), std::string::npos) << unknown;
  EXPECT_EQ(unknown.find("Тип:"), std::string::npos);
}

// Snaps come from the segment under the pick point: the end points of the second segment only.
TEST_F(Topoline, SnapsComeFromTheSegmentUnderThePick) {
  const AcDbObjectId id = addTopoline(db(), TestRule{}, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForRead);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  ASSERT_EQ(topoline->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(10.2, 6, 0), AcGePoint3d(), AcGeMatrix3d(), snaps,
                                     geomIds),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(snaps[1].isEqualTo(AcGePoint3d(10, 10, 0)));
}

}  // namespace
