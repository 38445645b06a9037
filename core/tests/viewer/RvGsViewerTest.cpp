// The graphics viewer: graphics objects made once, a block's preview as a picture, the coordinate
// conversions both ways worked by hand, the preview counter and the active viewport.
#include <gtest/gtest.h>

#include <string>

#include "RvGsViewer.h"
#include "acdocman.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "gisvg.h"

namespace {

class Holder : public CWnd {
public:
  Holder() { CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
};

// The using declarations make these members public, so that tests can look at the graphics objects
// directly.
class Probe : public RvGsViewer {
public:
  using RvGsViewer::device;
  using RvGsViewer::ghostModel;
  using RvGsViewer::model;
  using RvGsViewer::view;
};

// Remembers whether it was drawn inside a preview.
class PreviewProbe : public AcGiDrawable {
public:
  // -1 means not drawn yet, which differs from 0, drawn outside a preview.
  int seen = -1;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override {
    seen = rvbsIsDrawPreview();
    // True tells the graphics system that the drawable is complete and needs no separate drawing
    // for each viewport.
    return true;
  }
};

class Viewer : public ::testing::Test {
protected:
  void SetUp() override {
    // The document comes first because the working database read on the next line depends on it.
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    ASSERT_TRUE(viewer.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &holder, 801));
  }
  void TearDown() override {
    // Graphics objects are released while the window and the document still exist; the window goes
    // next and the document last.
    viewer.clearAll();
    viewer.DestroyWindow();
    acDocManager->closeDocument(doc);
  }
  void addBlock(const ACHAR* name) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    // The record is added to the table before it gets entities, so they are appended to a record
    // that is already in the database.
    ASSERT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    // Two lines from the origin, to (10, 0) and (0, 5), give the block extents of 10 x 5, which
    // the preview test relies on.
    for (const AcGePoint3d& end : {AcGePoint3d(10, 0, 0), AcGePoint3d(0, 5, 0)}) {
      auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), end);
      record->appendAcDbEntity(line);
      // After appending, the database owns the line, so it is closed and not deleted.
      line->close();
    }
    record->close();
  }
  Holder holder;
  Probe viewer;
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(Viewer, InitMakesTheGraphicsObjectsOnce) {
  // A refused add returns false, so a caller can tell that init has not run.
  EXPECT_FALSE(viewer.add(nullptr, true));  // nothing before init
  viewer.init(true);
  AcGsView* first = viewer.view();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(viewer.model(), nullptr);
  EXPECT_EQ(viewer.ghostModel()->renderType(), AcGsModel::kDirect);
  viewer.init(true);
  // A second init keeps the existing view; a new one would leave pointers held by callers
  // dangling.
  EXPECT_EQ(viewer.view(), first);
  viewer.clearAll();
  EXPECT_EQ(viewer.view(), nullptr);
  viewer.clearAll();  // a second clear does nothing
  viewer.init(false);
  // With false, init makes no model, so code that uses the model must expect null.
  EXPECT_EQ(viewer.model(), nullptr);
}

TEST_F(Viewer, BlockPreviewIsAPictureOfTheBlock) {
  addBlock(u"МАРКА");
  // A null database is reported as a status and not dereferenced; an unknown block name gets a
  // status of its own.
  EXPECT_EQ(viewer.initFromDrawing(nullptr, u"МАРКА"), Acad::ErrorStatus(17));
  EXPECT_EQ(viewer.initFromDrawing(db, u"НЕТ"), Acad::eKeyNotFound);
  ASSERT_EQ(viewer.initFromDrawing(db, u"МАРКА"), Acad::eOk);
  EXPECT_FALSE(viewer.blockId().isNull());
  // The view looks down onto the block's extents (0,0)-(10,5).
  EXPECT_DOUBLE_EQ(viewer.fieldWidth(), 10);
  EXPECT_DOUBLE_EQ(viewer.fieldHeight(), 5);
  // The target is the middle of the extents: half of 10 and half of 5.
  EXPECT_EQ(viewer.viewTarget(), AcGePoint3d(5, 2.5, 0));
  viewer.updateView();
  ASSERT_NE(viewer.rvPicture(), nullptr);
  EXPECT_EQ(viewer.rvPicture()->size(), 2u);
  const std::string svg = rvgiToSvg(*viewer.rvPicture());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  size_t lines = 0;
  // Each search starts one character past the last hit, so every polyline is counted once and the
  // loop ends.
  for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
  EXPECT_EQ(lines, 2u);
}

// A plan view of the field 100 x 50 around (10, 20) in the window of 200 x 100 pixels: 2 pixels a unit,
// the target at the window's centre, window y downwards.
TEST_F(Viewer, PointsConvertBothWaysExactly) {
  viewer.init(true);
  viewer.setView(AcGePoint3d(10, 20, 1), AcGePoint3d(10, 20, 0), AcGeVector3d::kYAxis, 100, 50, AcGsView::kParallel);
  const struct {
    AcGePoint3d world;
    CPoint window;
  } cases[] = {{{10, 20, 0}, {100, 50}}, {{15, 22, 0}, {110, 46}}, {{-40, 45, 0}, {0, 0}}, {{60, -5, 0}, {200, 100}}};
  // For (15, 22), 5 units right of the target is 100 + 10 = 110, and 2 units up is 50 - 4 = 46.
  // The last two cases are opposite corners of the window.
  for (const auto& c : cases) {
    EXPECT_EQ(viewer.wcsToVcs(c.world), c.window);
    EXPECT_EQ(viewer.vcsToWcs(c.window), c.world);
  }
  for (int x = 0; x <= 200; x += 7) {
    // At 2 pixels a unit each pixel falls on a whole or half unit, so the way back is exact: (7,
    // 9) is (-36.5, 40.5) and returns to (7, 9).
    for (int y = 0; y <= 100; y += 9) EXPECT_EQ(viewer.wcsToVcs(viewer.vcsToWcs(CPoint(x, y))), CPoint(x, y));
  }
  // The window's bottom-left pixel is the point the device map sends to (0, 0).
  EXPECT_EQ(viewer.vcsToWcs(CPoint(0, 100)), AcGePoint3d(-40, -5, 0));
}

TEST_F(Viewer, ZoomWindowLooksDownOntoTheWindow) {
  viewer.init(true);
  viewer.zoomWindow(AcGePoint3d(2, 3, 0), AcGePoint3d(6, 11, 0));
  EXPECT_EQ(viewer.viewTarget(), AcGePoint3d(4, 7, 0));
  // The camera stands one unit above the target, looking straight down.
  EXPECT_EQ(viewer.viewPosition(), AcGePoint3d(4, 7, 1));
  EXPECT_DOUBLE_EQ(viewer.fieldWidth(), 4);
  // The field takes the size of the given rectangle, 4 x 8, and is not widened to the window's 2
  // to 1 shape.
  EXPECT_DOUBLE_EQ(viewer.fieldHeight(), 8);
  viewer.zoomWindow(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0));
  // Two equal corners are accepted and give a field of zero width.
  EXPECT_DOUBLE_EQ(viewer.fieldWidth(), 0);
}

TEST_F(Viewer, DrawablesKnowTheyAreDrawnIntoAPreview) {
  PreviewProbe probe;
  viewer.init(true);
  ASSERT_TRUE(viewer.add(&probe, false));
  EXPECT_EQ(RvGsViewer::isDrawPreview(), 0);
  viewer.updateView();
  EXPECT_EQ(probe.seen, TRUE);
  // The preview state has to be back at 0 after drawing, or later drawing elsewhere would be taken
  // for a preview.
  EXPECT_EQ(RvGsViewer::isDrawPreview(), 0);
  // Reset so that the next check proves a new draw, this time through the window's paint message
  // and not through updateView.
  probe.seen = -1;
  viewer.Invalidate(TRUE);
  viewer.UpdateWindow();
  EXPECT_EQ(probe.seen, TRUE);
  EXPECT_FALSE(rvbsIsDrawPreview());
}

TEST_F(Viewer, OrbitModeShowsTheOrbitCircle) {
  viewer.init(true);
  viewer.setMouseMode(RvGsViewer::eModeOrbit);
  EXPECT_EQ(viewer.view()->rvDrawableCount(), 1u);
  viewer.updateView();
  // Nothing else was added to the view, so the single entry is the orbit circle.
  ASSERT_EQ(viewer.rvPicture()->size(), 1u);
  viewer.setMouseMode(RvGsViewer::eModePan);
  // Leaving orbit mode takes the circle out of the view again.
  EXPECT_EQ(viewer.view()->rvDrawableCount(), 0u);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModePan);
}

TEST_F(Viewer, ActiveViewportIsReadOrReportedMissing) {
  double height = -1, width = -1, twist = -1;
  AcGePoint3d centre;
  AcGeVector3d direction;
  EXPECT_TRUE(viewer.getActiveViewPortInfo(height, width, centre, direction, twist, false));
  // A new document is seen in plan, so the direction is the Z axis.
  EXPECT_EQ(direction, AcGeVector3d::kZAxis);
  acDocManager->closeDocument(doc);
  doc = nullptr;
  EXPECT_FALSE(viewer.getActiveViewPortInfo(height, width, centre, direction, twist, false));
  // TearDown closes a document, so a new one replaces the one closed here.
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
}

}  // namespace
