// The legacy 2D rule polyline: its setters, DWG records of every version, DXF with its errors, drawing by
// the rule and without it, explode, listing, and the conversion of every legacy polyline of a drawing
// into topolines when the drawing is loaded.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../TopoplanTestSupport.h"
#include "LineTestRules.h"
#include "RvTcObConvertObjects.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acutads.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gecomp3d.h"
#include "rvdwgchanges.h"
#include "rvtesttext.h"
#include "rxmfcapi.h"

namespace {

using namespace rvtctest;
using namespace rvtclinetest;

class LegacyPolyline : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }

  // (0,0) - (10,0) - half a circle to the left - (10,10) at elevation 2.
  AcDbObjectId sampleLegacy(const TestRule& rule, bool closed = false) {
    return addLegacyPolyline(db(), rule, {{0, 0, 2}, {10, 0, 2}, {10, 10, 2}}, closed, {0, 1, 0});
  }

  CachedDrawing drawing;
};

std::string legacyListing(const AcDbObjectId& id) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  AcDbObjectPointer<RvDbPolylineParam> legacy(id, AcDb::kForRead);
  legacy->list();
  acutSetPrintStream(nullptr);
  return out.str();
}

TEST_F(LegacyPolyline, SettersRefuseValuesNoPolylineCanHave) {
  RvDbPolylineParam legacy;
  EXPECT_EQ(legacy.getGraphView(), 1);
  EXPECT_EQ(legacy.setJustification(static_cast<RvDb3dPolylineParam::Justify>(4)), Acad::eInvalidInput);
  EXPECT_EQ(legacy.setJustification(RvDb3dPolylineParam::kJustifyRight), Acad::eOk);
  EXPECT_EQ(legacy.getJustification(), RvDb3dPolylineParam::kJustifyRight);
  legacy.setUserWidth(2.0);
  legacy.setUserWidth(-3.0);
  EXPECT_EQ(legacy.getUserWidth(), 2.0);
  legacy.setGraphView(258);
  EXPECT_EQ(legacy.getGraphView(), 2);
  EXPECT_TRUE(legacy.isPlanar());
  double start = 7;
  EXPECT_EQ(legacy.getStartParam(start), Acad::eOk);
  EXPECT_EQ(start, 0.0);
  AcDbSpline* spline = nullptr;
  EXPECT_EQ(legacy.getSpline(spline), Acad::eNotApplicable);
  EXPECT_EQ(CString(RvDbPolylineParam::desc()->dxfName()), CString(u"RVDBPOLYLINEPARAM"));
  EXPECT_EQ(RvDbPolylineParam::desc()->myParent(), AcDbPolyline::desc());
}

// Version 5 keeps the width and justification of a view that asks for a width, and only then; version 3
// holds rule and view; version 0 nothing more; version 6 is newer than the class.
TEST_F(LegacyPolyline, EveryStoredVersionReads) {
  const TestRule wide = addLinesRule(db(), u"Широкий", {1.0, -1.0}, 1);
  const TestRule narrow = addLinesRule(db(), u"Узкий", {1.0, -1.0}, 0);
  for (const TestRule* rule : {&wide, &narrow}) {
    RvDbPolylineParam legacy;
    legacy.addVertexAt(0, AcGePoint2d(0, 0));
    legacy.addVertexAt(1, AcGePoint2d(4, 3));
    legacy.setRuleId(rule->rule);
    legacy.setGraphView(1);
    legacy.setUserWidth(3.5);
    ASSERT_EQ(legacy.setJustification(RvDb3dPolylineParam::kJustifyLeft), Acad::eOk);
    RvDbPolylineParam read;
    ASSERT_EQ(readDwg(read, dwgBytes(legacy, db()), db()), Acad::eOk);
    const bool kept = rule == &wide;
    EXPECT_EQ(read.getRuleId(), rule->rule);
    EXPECT_EQ(read.getGraphView(), 1);
    EXPECT_EQ(read.getUserWidth(), kept ? 3.5 : 0.0);
    EXPECT_EQ(read.getJustification(), kept ? RvDb3dPolylineParam::kJustifyLeft : RvDb3dPolylineParam::kJustifyDefault);
    EXPECT_EQ(read.numVerts(), 2u);
  }
  RvDbPolylineParam base;
  base.addVertexAt(0, AcGePoint2d(0, 0));
  base.addVertexAt(1, AcGePoint2d(1, 0));
  auto record = [&](Adesk::UInt16 version) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
    EXPECT_EQ(base.AcDbPolyline::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt16(version);
    if (version == 0) return bytesOf(filer);
    filer.writeHardPointerId(wide.rule);
    filer.writeUInt8(2);
    if (version >= 4) {
      filer.writeInt32(1);
      filer.writeDouble(4.0);
      filer.writeInt8(2);
    }
    return bytesOf(filer);
  };
  const struct {
    Adesk::UInt16 version;
    int view;
    double width;
    int justification;
  } cases[] = {{3, 2, 0.0, 0}, {1, 2, 0.0, 0}, {4, 2, 4.0, 2}, {5, 2, 4.0, 2}, {0, 1, 0.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    RvDbPolylineParam read;
    ASSERT_EQ(readDwg(read, record(c.version), db()), Acad::eOk);
    EXPECT_EQ(read.getGraphView(), c.view);
    EXPECT_EQ(read.getUserWidth(), c.width);
    EXPECT_EQ(read.getJustification(), c.justification);
    EXPECT_EQ(read.getRuleId(), c.version == 0 ? AcDbObjectId::kNull : wide.rule);
  }
  RvDbPolylineParam newer;
  EXPECT_EQ(readDwg(newer, record(6), db()), Acad::eMakeMeProxy);
}

// DXF: the rule, its name, the view, and the width and justification of a view that asks for a width;
// read back the same. A polyline whose rule is unknown writes neither and reads back without a rule.
// Missing groups are refused with the group they miss; vertices may follow.
TEST_F(LegacyPolyline, DxfKeepsTheRuleAndRefusesMissingGroups) {
  const TestRule rule = addLinesRule(db(), u"Обочина", {1.0, -1.0}, 1);
  const AcDbObjectId id = sampleLegacy(rule);
  {
    AcDbObjectPointer<RvDbPolylineParam> legacy(id, AcDb::kForWrite);
    legacy->setUserWidth(6.25);
    ASSERT_EQ(legacy->setJustification(RvDb3dPolylineParam::kJustifyCenter), Acad::eOk);
    legacy->setGraphView(1);
  }
  AcDbObjectPointer<RvDbPolylineParam> legacy(id, AcDb::kForRead);
  AcDbDxfFiler out(db());
  ASSERT_EQ(legacy->dxfOutFields(&out), Acad::eOk);
  const std::u16string text = out.text();
  const size_t marker = text.find(u"RvDbPolylineParam\n");
  ASSERT_NE(marker, std::u16string::npos);
  const std::u16string tail = text.substr(marker);
  for (const char16_t* group : {u"\n 70\n5\n", u"\n  2\nОбочина\n", u"\n170\n1\n", u"\n140\n6.25\n", u"\n280\n2\n"})
    EXPECT_NE(tail.find(group), std::u16string::npos) << rv::toUtf8(group) << rv::toUtf8(tail);
  auto readText = [&](const std::u16string& dxf, RvDbPolylineParam& into, std::u16string* message = nullptr) {
    AcDbDxfFiler in(dxf.c_str(), db());
    const Acad::ErrorStatus es = into.dxfInFields(&in);
    if (message != nullptr) *message = in.errorMessage();
    return es;
  };
  RvDbPolylineParam read;
  ASSERT_EQ(readText(text, read), Acad::eOk);
  EXPECT_EQ(read.getRuleId(), rule.rule);
  EXPECT_EQ(read.getGraphView(), 1);
  EXPECT_EQ(read.getUserWidth(), 6.25);
  EXPECT_EQ(read.getJustification(), RvDb3dPolylineParam::kJustifyCenter);
  EXPECT_EQ(read.numVerts(), 3u);
  // Vertices after the groups are appended, a bulge going to the last one.
  AcDbDxfFiler vertices(db());
  vertices.writePoint2d(AcDb::kDxfXCoord, AcGePoint2d(20, 5));
  vertices.writeDouble(AcDb::DxfCode(42), 0.25);
  RvDbPolylineParam longer;
  ASSERT_EQ(readText(text + vertices.text(), longer), Acad::eOk);
  ASSERT_EQ(longer.numVerts(), 4u);
  double bulge = 0;
  longer.getBulgeAt(3, bulge);
  EXPECT_EQ(bulge, 0.25);
  // Damaged records: each refused with the group it lacks.
  const size_t version = text.find(u" 70\n5\n", marker);
  const size_t rule330 = text.find(u"330\n", marker);
  const size_t name = text.find(u"\n  2\n", marker) + 1;
  const size_t view = text.find(u"170\n", marker);
  const struct {
    std::u16string dxf;
    Acad::ErrorStatus status;
    const char16_t* message;
  } damaged[] = {
      {text.substr(0, version) + u" 71\n5\n", Acad::eInvalidDxfCode, u"\nError: expected group code 70 (version #)"},
      {text.substr(0, version) + u" 70\n6\n", Acad::eMakeMeProxy, u""},
      {text.substr(0, rule330) + u"331" + text.substr(rule330 + 3), Acad::eInvalidDxfCode,
       u"\nError: expected group code 330"},
      {text.substr(0, name) + text.substr(view), Acad::eInvalidDxfCode, u"\nError: expected group code 170"},
      {text + u"  1\nтекст\n", Acad::eInvalidDxfCode, u"\nError: expected group code 10"},
  };
  for (const auto& d : damaged) {
    RvDbPolylineParam bad;
    std::u16string message;
    EXPECT_EQ(readText(d.dxf, bad, &message), d.status) << rv::toUtf8(d.dxf);
    if (d.status == Acad::eInvalidDxfCode) { EXPECT_EQ(message, d.message); }
  }
  // Without a rule the cache knows: no rule groups, and the record reads back.
  RvDbPolylineParam unknown;
  unknown.addVertexAt(0, AcGePoint2d(0, 0));
  unknown.addVertexAt(1, AcGePoint2d(1, 1));
  AcDbDxfFiler noRule(db());
  ASSERT_EQ(unknown.dxfOutFields(&noRule), Acad::eOk);
  const std::u16string plain = noRule.text();
  EXPECT_EQ(plain.find(u"330\n", plain.find(u"RvDbPolylineParam\n")), std::u16string::npos);
  RvDbPolylineParam back;
  EXPECT_EQ(readText(plain, back), Acad::eOk);
  EXPECT_TRUE(back.getRuleId().isNull());
}

// By its rule the polyline draws its lines in world coordinates at its elevation, with the widths of
// the lines and its own colour; a closed one along every segment. Without its rule it draws as a plain
// polyline; with one vertex nothing, and it explodes into nothing.
TEST_F(LegacyPolyline, DrawsByItsRuleOrAsThePlainPolyline) {
  const TestRule rule = addLinesRule(db(), u"Две", {1.0, -1.0});
  const AcDbObjectId id = addLegacyPolyline(db(), rule, {{0, 0, 2}, {10, 0, 2}});
  {
    AcDbObjectPointer<RvDbPolylineParam> legacy(id, AcDb::kForWrite);
    ASSERT_EQ(legacy->setColorIndex(6), Acad::eOk);
    legacy->setGraphView(1);
  }
  const RvGiDisplayList list = drawEntity(id);
  const std::vector<const RvGiPrimitive*> polylines = polylinesOf(list);
  ASSERT_EQ(polylines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(polylines[i]->points.front().isEqualTo(AcGePoint3d(0, i == 0 ? 1 : -1, 2)));
    EXPECT_TRUE(polylines[i]->points.back().isEqualTo(AcGePoint3d(10, i == 0 ? 1 : -1, 2)));
    EXPECT_NEAR(polylines[i]->width, 0.1 * static_cast<double>(i + 1), 1e-12);
    EXPECT_EQ(polylines[i]->traits.colorIndex, 6);
  }
  // Closed, a square of 4 vertices has 4 segments.
  const AcDbObjectId square = addLegacyPolyline(db(), rule, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true);
  AcDbObjectPointer<RvDbPolylineParam> closed(square, AcDb::kForRead);
  AcGeCompositeCurve3d chain;
  ASSERT_EQ(closed->GetData(chain), Acad::eOk);
  AcGeVoidPointerArray curves;
  chain.getCurveList(curves);
  EXPECT_EQ(curves.length(), 4);
  closed.close();
  // The rule unknown: the plain polyline.
  const AcDbObjectId lost = addLegacyPolyline(db(), TestRule{}, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
  const RvGiDisplayList plain = drawEntity(lost);
  ASSERT_EQ(polylinesOf(plain).size(), 1u);
  EXPECT_EQ(polylinesOf(plain)[0]->points.size(), 3u);
  // One vertex: nothing to draw by the rule, nothing to explode.
  const AcDbObjectId dot = addLegacyPolyline(db(), rule, {{1, 1, 0}});
  {
    AcDbObjectPointer<RvDbPolylineParam> single(dot, AcDb::kForWrite);
    single->setGraphView(1);
  }
  EXPECT_EQ(polylinesOf(drawEntity(dot)).size(), 0u);
  AcDbObjectPointer<RvDbPolylineParam> single(dot, AcDb::kForRead);
  AcDbVoidPtrArray none;
  EXPECT_EQ(single->explode(none), Acad::eOk);
  EXPECT_EQ(none.length(), 0);
}

// Exploded, the rule's lines become wide lightweight polylines of the polyline's own properties.
TEST_F(LegacyPolyline, ExplodeGivesWhatTheRuleDraws) {
  const TestRule rule = addLinesRule(db(), u"Взорвать", {0.5, -0.5});
  const AcDbObjectId id = addLegacyPolyline(db(), rule, {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}});
  AcDbObjectPointer<RvDbPolylineParam> legacy(id, AcDb::kForWrite);
  legacy->setGraphView(1);
  ASSERT_EQ(legacy->setColorIndex(2), Acad::eOk);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(legacy->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  const double widths[] = {0.1, 0.2};
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[i]));
    const AcDbPolyline* polyline = AcDbPolyline::cast(piece.get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->numVerts(), 3u);
    EXPECT_EQ(piece->colorIndex(), 2);
    double width = 0;
    ASSERT_EQ(polyline->getConstantWidth(width), Acad::eOk);
    EXPECT_NEAR(width, widths[i], 1e-12);
  }
}

TEST_F(LegacyPolyline, TheListingNamesTheRuleOrSaysItIsUnknown) {
  const TestRule rule = addLinesRule(db(), u"Список", {1.0, -1.0}, 1);
  const AcDbObjectId id = sampleLegacy(rule);
  {
    AcDbObjectPointer<RvDbPolylineParam> legacy(id, AcDb::kForWrite);
    legacy->setGraphView(1);
    legacy->setUserWidth(2.5);
  }
  ASSERT_EQ(db()->setLuprec(2), Acad::eOk);
  const std::string listed = legacyListing(id);
  EXPECT_NE(listed.find("\n\tRule name:\tСписок\n\tWidth: \t\t2.50\n\tRule type:\t1"), std::string::npos) << listed;
  const std::string unknown = legacyListing(sampleLegacy(TestRule{}));
  EXPECT_NE(unknown.find("\n\tRule name:\tunknown\n\tRule type:\t1"), std::string::npos) << unknown;
}

// A drawing saved with legacy polylines in a block definition and in model space opens with topolines in
// their place: the same handles, vertices at the elevation, bulges, closure, rule, view, width,
// justification, extended data; the status bar shows the meter over the ones the selection finds, and
// no meter for a drawing without any.
TEST_F(LegacyPolyline, ADrawingLoadConvertsEveryLegacyPolylineIntoATopoline) {
  const TestRule rule = addLinesRule(db(), u"Старый", {1.0, 0.0}, 1);
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(db()->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
  auto* app = new AcDbRegAppTableRecord;
  app->setName(u"RVLEGACY");
  AcDbObjectId appId;
  ASSERT_EQ(apps->add(appId, app), Acad::eOk);
  app->close();
  apps->close();
  std::vector<AcDbObjectId> made{sampleLegacy(rule, true), sampleLegacy(rule)};
  // A block definition holding a third.
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db()->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord;
  block->setName(u"ЗНАКИ");
  AcDbObjectId blockId;
  ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
  auto* inBlock = new RvDbPolylineParam;
  inBlock->setDatabaseDefaults(db());
  inBlock->addVertexAt(0, AcGePoint2d(1, 1));
  inBlock->addVertexAt(1, AcGePoint2d(2, 3), -0.5);
  inBlock->addVertexAt(2, AcGePoint2d(4, 1));
  inBlock->setRuleId(rule.rule);
  AcDbObjectId inBlockId;
  ASSERT_EQ(block->appendAcDbEntity(inBlockId, inBlock), Acad::eOk);
  inBlock->close();
  block->close();
  blocks->close();
  made.push_back(inBlockId);
  for (size_t i = 0; i < made.size(); ++i) {
    AcDbObjectPointer<RvDbPolylineParam> legacy(made[i], AcDb::kForWrite);
    legacy->setGraphView(1);
    legacy->setUserWidth(1.5 + static_cast<double>(i));
    ASSERT_EQ(legacy->setJustification(RvDb3dPolylineParam::kJustifyRight), Acad::eOk);
    resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, u"RVLEGACY", AcDb::kDxfXdInteger32, static_cast<int>(i), 0);
    ASSERT_EQ(legacy->setXData(xdata), Acad::eOk);
    acutRelRb(xdata);
  }
  const std::string file = rvdwg::fileOf(*db());
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(rvdwg::loadDrawing(reopened, file), Acad::eOk);
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&reopened);
  rvClearStatusBarEvents();
  ASSERT_EQ(rvtcGetObjectApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  const std::vector<RvStatusBarEvent> events = rvStatusBarEvents();
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    AcDbObjectId id;
    ASSERT_EQ(reopened.getAcDbObjectId(id, false, made[i].handle()), Acad::eOk);
    AcDbObjectPointer<RvDb3dPolylineParam> topoline(id, AcDb::kForRead);
    AcDbObjectPointer<RvDbPolylineParam> legacy(made[i], AcDb::kForRead);
    ASSERT_EQ(topoline.openStatus(), Acad::eOk);
    EXPECT_EQ(topoline->getRuleId().handle(), rule.rule.handle());
    EXPECT_EQ(topoline->getGraphView(), 1);
    EXPECT_EQ(topoline->getUserWidth(), 1.5 + static_cast<double>(i));
    EXPECT_EQ(topoline->getJustification(), RvDb3dPolylineParam::kJustifyRight);
    EXPECT_EQ(topoline->isClosed(), legacy->isClosed());
    EXPECT_EQ(topoline->ownerId().handle(), legacy->ownerId().handle());
    ASSERT_EQ(static_cast<unsigned>(topoline->numVerts()), legacy->numVerts());
    for (unsigned v = 0; v < legacy->numVerts(); ++v) {
      AcGePoint3d a, b;
      double ba = 0, bb = 0;
      topoline->getPointAt(static_cast<int>(v), a);
      legacy->getPointAt(v, b);
      topoline->getBulgeAt(static_cast<int>(v), ba);
      legacy->getBulgeAt(v, bb);
      EXPECT_EQ(a, b) << v;
      EXPECT_EQ(ba, bb) << v;
    }
    resbuf* kept = topoline->xData(u"RVLEGACY");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->rbnext->resval.rlong, static_cast<Adesk::Int32>(i));
    acutRelRb(kept);
  }
  // The selection finds the two of model space.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, RvStatusBarEvent::kStart);
  EXPECT_EQ(events[0].label, u"Converting objects...");
  EXPECT_EQ(events[0].maxPos, 2);
  EXPECT_EQ(events[3].kind, RvStatusBarEvent::kRestore);
  ASSERT_EQ(rvtcGetObjectApp()->OnkUnloadDwgMsg(), AcRx::kRetOK);
  // Loaded again, there is nothing left to convert, and no meter.
  rvClearStatusBarEvents();
  ASSERT_EQ(rvtcGetObjectApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_TRUE(rvStatusBarEvents().empty());
  ASSERT_EQ(rvtcGetObjectApp()->OnkUnloadDwgMsg(), AcRx::kRetOK);
  acdbHostApplicationServices()->setWorkingDatabase(working);
}

// Converting one entity: another class is left alone; a legacy polyline outside a drawing cannot hand its
// place over and stays.
TEST_F(LegacyPolyline, OnlyLegacyPolylinesInADrawingConvert) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbEntity* entity = &line;
  EXPECT_EQ(rvtcConvertPolylineParam(entity), Acad::eInvalidInput);
  EXPECT_EQ(entity, &line);
  RvDbPolylineParam loose;
  entity = &loose;
  EXPECT_NE(rvtcConvertPolylineParam(entity), Acad::eOk);
  EXPECT_EQ(entity, &loose);
}

}  // namespace
