// The graphics viewer's mouse and keyboard: the drags of the modes and the middle button, the wheel, the
// arcball, the context menu and the modal point pick with its rubber band, all worked by hand on a plan
// view of the field 100 x 50 around (10, 20) in a window of 200 x 100 pixels (2 pixels a unit).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "RvGsViewer.h"
#include "acdocman.h"
#include "adscodes.h"
#include "dbents.h"
#include "dbmain.h"

namespace {

class InteractionHolder : public CWnd {
public:
  InteractionHolder() { CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
};

// The viewer, with a hook that runs when a posted WM_APP message reaches it (inside a pick's loop) and
// the context menu's item states captured when the menu opens.
class InteractionProbe : public RvGsViewer {
public:
  using RvGsViewer::view;
  std::function<void()> onApp;
  struct ItemState {
    UINT id;
    UINT state;  // -1 when the item is not in the menu
  };
  std::vector<ItemState> menuStates;

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP && onApp) {
      onApp();
      return 0;
    }
    if (message == WM_INITMENUPOPUP) {
      const HMENU menu = reinterpret_cast<HMENU>(wParam);
      menuStates.clear();
      for (UINT id : {kCmdPan, kCmdOrbit, kCmdZoom, kCmdRefresh, kCmdSelect, kCmdEscape})
        menuStates.push_back({id, ::GetMenuState(menu, id, MF_BYCOMMAND)});
    }
    return RvGsViewer::WindowProc(message, wParam, lParam);
  }
};

class ViewerInteraction : public ::testing::Test {
protected:
  void SetUp() override {
    ::GetCursorPos(&savedCursor);
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    ASSERT_TRUE(viewer.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &holder, 802));
    viewer.init(true);
    viewer.setView(AcGePoint3d(10, 20, 1), AcGePoint3d(10, 20, 0), AcGeVector3d::kYAxis, 100, 50, AcGsView::kParallel);
    AfxPumpMessages();
  }
  void TearDown() override {
    rvMenus::clearChoices();
    viewer.clearAll();
    viewer.DestroyWindow();
    acDocManager->closeDocument(doc);
    AfxPumpMessages();
    ::ClipCursor(nullptr);
    ::SetCursorPos(savedCursor.x, savedCursor.y);
  }
  void send(UINT message, int x, int y, WPARAM flags = 0) { viewer.SendMessage(message, flags, MAKELPARAM(x, y)); }
  void post(UINT message, int x, int y, WPARAM flags = 0) { viewer.PostMessage(message, flags, MAKELPARAM(x, y)); }
  void drag(UINT down, UINT up, CPoint from, CPoint to) {
    send(down, from.x, from.y);
    send(WM_MOUSEMOVE, to.x, to.y);
    send(up, to.x, to.y);
  }
  void wheel(short delta) { viewer.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), MAKELPARAM(100, 50)); }
  size_t drawables() { return viewer.view()->rvDrawableCount(); }
  static void expectNear(const AcGePoint3d& a, const AcGePoint3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
  }
  InteractionHolder holder;
  InteractionProbe viewer;
  AcApDocument* doc = nullptr;
  POINT savedCursor{};
};

TEST_F(ViewerInteraction, LeftDragPansFromTheStartAndOnlyWhileTheButtonIsDown) {
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModePan);
  // 10 pixels right and 4 up: the drawing follows the mouse, the camera moves 5 units left and 2 down.
  drag(WM_LBUTTONDOWN, WM_LBUTTONUP, {100, 50}, {110, 46});
  expectNear(viewer.viewTarget(), AcGePoint3d(5, 18, 0));
  expectNear(viewer.viewPosition(), AcGePoint3d(5, 18, 1));
  send(WM_MOUSEMOVE, 150, 90);
  expectNear(viewer.viewTarget(), AcGePoint3d(5, 18, 0));
  EXPECT_EQ(::GetCapture(), nullptr);
  // The middle button pans in every mode.
  viewer.setMouseMode(RvGsViewer::eModeZoom);
  drag(WM_MBUTTONDOWN, WM_MBUTTONUP, {100, 50}, {90, 60});
  expectNear(viewer.viewTarget(), AcGePoint3d(10, 23, 0));
  EXPECT_DOUBLE_EQ(viewer.fieldWidth(), 100);
}

TEST_F(ViewerInteraction, ZoomDragAndWheelScaleTheField) {
  viewer.setMouseMode(RvGsViewer::eModeZoom);
  const struct {
    CPoint to;
    double factor;
  } drags[] = {{{130, 50}, 1.02}, {{100, 20}, 1.02}, {{100, 51}, 0.98}};
  double width = 100;
  for (const auto& d : drags) {
    drag(WM_LBUTTONDOWN, WM_LBUTTONUP, {100, 50}, d.to);
    width /= d.factor;
    EXPECT_DOUBLE_EQ(viewer.fieldWidth(), width);
  }
  for (RvGsViewer::eViewerMode mode : {RvGsViewer::eModeSelect, RvGsViewer::eModePan, RvGsViewer::eModeOrbit}) {
    viewer.setMouseMode(mode);
    wheel(120);  // away from the user
    width /= 1.3;
    EXPECT_DOUBLE_EQ(viewer.fieldWidth(), width);
    wheel(-120);
    width /= 0.7;
    EXPECT_DOUBLE_EQ(viewer.fieldWidth(), width);
  }
  expectNear(viewer.viewTarget(), AcGePoint3d(10, 20, 0));
}

// Viewport 200 x 100: the arcball's centre (100, 50), radius 101 * 0.4. A drag from the centre 20 pixels
// to the right turns the camera about its up axis by asin(20 / 40.4); the same point twice leaves it.
TEST_F(ViewerInteraction, OrbitDragTurnsByTheArcballAngle) {
  viewer.setMouseMode(RvGsViewer::eModeOrbit);
  drag(WM_LBUTTONDOWN, WM_LBUTTONUP, {70, 30}, {70, 30});
  expectNear(viewer.viewPosition(), AcGePoint3d(10, 20, 1));
  EXPECT_NEAR((viewer.viewUpVector() - AcGeVector3d::kYAxis).length(), 0, 1e-9);
  drag(WM_LBUTTONDOWN, WM_LBUTTONUP, {100, 50}, {120, 50});
  const AcGeVector3d direction = viewer.viewPosition() - viewer.viewTarget();
  const double expected = std::asin(20.0 / double(101.0f * 0.4f));
  EXPECT_NEAR(direction.angleTo(AcGeVector3d::kZAxis), expected, 1e-9);
  EXPECT_NEAR(direction.y, 0, 1e-9);  // a turn about the up axis only
  EXPECT_NEAR((viewer.viewUpVector() - AcGeVector3d::kYAxis).length(), 0, 1e-9);
  expectNear(viewer.viewTarget(), AcGePoint3d(10, 20, 0));
}

TEST_F(ViewerInteraction, OrbitCircleComesWithOrbitModeAndHidesDuringAMiddlePan) {
  const size_t base = drawables();
  viewer.setMouseMode(RvGsViewer::eModeOrbit);
  EXPECT_EQ(drawables(), base + 1);
  send(WM_MBUTTONDOWN, 100, 50);
  EXPECT_EQ(drawables(), base);
  send(WM_MBUTTONUP, 100, 50);
  EXPECT_EQ(drawables(), base + 1);
  viewer.SendMessage(WM_COMMAND, RvGsViewer::kCmdSelect);  // "Выбор" leaves the circle on the view
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModeSelect);
  EXPECT_EQ(drawables(), base + 1);
  viewer.SendMessage(WM_COMMAND, RvGsViewer::kCmdZoom);
  EXPECT_EQ(drawables(), base);
  viewer.SendMessage(WM_COMMAND, RvGsViewer::kCmdOrbit);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModeOrbit);
  EXPECT_EQ(drawables(), base + 1);
  viewer.SendMessage(WM_COMMAND, RvGsViewer::kCmdPan);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModePan);
  EXPECT_EQ(drawables(), base);
}

TEST_F(ViewerInteraction, ContextMenuShowsTheModeAndRunsTheChosenCommand) {
  const UINT kMissing = UINT(-1);
  send(WM_RBUTTONDOWN, 50, 50);
  ASSERT_EQ(viewer.menuStates.size(), 6u);
  const struct { UINT state; } idle[] = {{MF_CHECKED}, {MF_GRAYED}, {0}, {kMissing}, {MF_GRAYED}, {MF_GRAYED}};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(viewer.menuStates[i].state, idle[i].state) << viewer.menuStates[i].id;
  viewer.setOrbitEnabled(1);
  rvMenus::pushChoice(RvGsViewer::kCmdOrbit);
  send(WM_RBUTTONDOWN, 50, 50);
  EXPECT_EQ(viewer.menuStates[1].state, 0u);  // "3D Вид" usable
  AfxPumpMessages();
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModeOrbit);
  send(WM_RBUTTONDOWN, 50, 50);
  EXPECT_EQ(viewer.menuStates[0].state, 0u);
  EXPECT_EQ(viewer.menuStates[1].state, UINT(MF_CHECKED));
}

TEST_F(ViewerInteraction, ClickInSelectModeEndsThePickAtItsWorldPoint) {
  std::vector<UINT> during;
  viewer.onApp = [&] {
    EXPECT_TRUE(viewer.rvPicking());
    EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModeSelect);
    send(WM_RBUTTONDOWN, 50, 50);  // the menu during a pick: "Выбор" and "Отмена" usable
    for (const auto& s : viewer.menuStates) during.push_back(s.state);
  };
  viewer.PostMessage(WM_APP);
  post(WM_LBUTTONDOWN, 110, 46);
  AcGePoint3d point(-1, -1, -1);
  EXPECT_EQ(viewer.getPoint(point, 1, nullptr), RTNORM);
  EXPECT_EQ(point, AcGePoint3d(15, 22, 0));
  ASSERT_EQ(during.size(), 6u);
  EXPECT_EQ(during[4], UINT(MF_CHECKED));  // select mode, usable
  EXPECT_EQ(during[5], 0u);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModePan);  // restored
  EXPECT_FALSE(viewer.rvPicking());
  POINT cursor{};
  ::GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 100);  // centred on the client area
  EXPECT_EQ(cursor.y, 50);
  ::SetCursorPos(900, 900);  // confinement released
  ::GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 900);
}

// A rubber band from the base point follows the cursor and goes with the pick, whatever ended it.
TEST_F(ViewerInteraction, RubberBandFollowsTheCursorAndGoesWithThePick) {
  const size_t base = drawables();
  AcGePoint3d endAfterMove, endAfterWheel;
  size_t duringCount = 0;
  int step = 0;
  viewer.onApp = [&] {
    const AcDbLine* band = viewer.rvRubberBand();
    ASSERT_NE(band, nullptr);
    if (step++ == 0) {
      endAfterMove = band->endPoint();
      duringCount = drawables();
    } else {
      endAfterWheel = band->endPoint();
    }
  };
  AcGePoint3d basePoint(0, 0, 0);
  post(WM_MOUSEMOVE, 60, 30);
  viewer.PostMessage(WM_APP);
  // The wheel reports screen coordinates; the holder sits at the screen's origin.
  viewer.PostMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(120))), MAKELPARAM(150, 50));
  viewer.PostMessage(WM_APP);
  viewer.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  AcGePoint3d point(7, 7, 7);
  EXPECT_EQ(viewer.getPoint(point, 0, &basePoint), RTCAN);
  EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
  EXPECT_EQ(endAfterMove, AcGePoint3d(-10, 30, 0));
  EXPECT_EQ(duringCount, base + 1);
  // After the wheel zoomed in by 1.3 about (10, 20): 50 pixels right of the centre are 25 / 1.3 units.
  EXPECT_NEAR(endAfterWheel.x, 10 + 25 / 1.3, 1e-9);
  EXPECT_NEAR(endAfterWheel.y, 20, 1e-9);
  EXPECT_EQ(viewer.rvRubberBand(), nullptr);
  EXPECT_EQ(drawables(), base);
}

TEST_F(ViewerInteraction, PickEndsWithCancelOrErrorAndKeepsThePoint) {
  InteractionHolder elsewhere;
  const struct {
    const char* what;
    std::function<void()> end;
    int result;
  } cases[] = {
      {"escape", [&] { viewer.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0); }, RTCAN},
      {"menu", [&] { viewer.PostMessage(WM_COMMAND, RvGsViewer::kCmdEscape); }, RTCAN},
      {"focus",
       [&] {
         viewer.SetFocus();
         viewer.onApp = [&] { elsewhere.SetFocus(); };
         viewer.PostMessage(WM_APP);
       },
       RTERROR},
      {"no more input", [] {}, RTERROR},
  };
  for (const auto& c : cases) {
    c.end();
    AcGePoint3d point(3, 4, 5);
    EXPECT_EQ(viewer.getPoint(point, 1, nullptr), c.result) << c.what;
    EXPECT_EQ(point, AcGePoint3d(3, 4, 5)) << c.what;
    EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModePan) << c.what;
    viewer.onApp = nullptr;
  }
}

TEST_F(ViewerInteraction, EscapeWithoutAPickAndAViewerWithoutAView) {
  viewer.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModePan);
  EXPECT_FALSE(viewer.rvPicking());
  AcGePoint2d flat;
  EXPECT_EQ(viewer.getPoint(flat), 0);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModeSelect);
  double distance = 4;
  EXPECT_EQ(viewer.getDist(distance), 0);
  EXPECT_EQ(distance, 4);
  viewer.clearAll();
  AcGePoint3d point(1, 2, 3);
  EXPECT_EQ(viewer.getPoint(point, 1, nullptr), RTERROR);
  EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
  // Without a view the mode commands only store the mode and the wheel does nothing.
  viewer.setMouseMode(RvGsViewer::eModeOrbit);
  EXPECT_EQ(viewer.mouseMode(), RvGsViewer::eModeOrbit);
  wheel(120);
  send(WM_MOUSEMOVE, 10, 10);
}

}  // namespace
