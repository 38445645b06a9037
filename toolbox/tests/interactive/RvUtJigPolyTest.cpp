// Polyline input on scripted answers: lines, lengths, tangent, three-point, radius and chord-direction
// arcs, undo and close, with bulges worked by hand (bulge = tan(sweep / 4), positive counter-clockwise).
#include <cmath>
#include <vector>

#include "InteractiveFixture.h"
#include "RvUtJig2dPolyline.h"
#include "RvUtJigPoly.h"
#include "adscodes.h"
#include "dbpl.h"

namespace {

constexpr double kJigPolyTol = 1e-7;
const double kJigPolyPi = std::acos(-1.0);
double bulgeOfSweepDegrees(double degrees) { return std::tan(degrees * kJigPolyPi / 180.0 / 4.0); }

struct Exit {
  int status = 0;
  bool closed = false;
  double bulge = 0;
  int calls = 0;
};

class RecordingJig : public RvUtJigPoly {
public:
  void onExit(int status, bool closed, double bulge) override {
    exit.status = status;
    exit.closed = closed;
    exit.bulge = bulge;
    ++exit.calls;
  }
  void onOptions() override { ++options; }
  const AcGeVector3d& direction() const { return m_direction; }
  Exit exit;
  int options = 0;
};

class PolylineInput : public InteractiveFixture {
protected:
  static void expectVertices(const RvUtJigPoly& jig, const std::vector<AcGePoint3d>& points,
                             const std::vector<double>& bulges) {
    ASSERT_EQ(jig.vertices().length(), int(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(jig.vertices()[int(i)].x, points[i].x, kJigPolyTol) << i;
      EXPECT_NEAR(jig.vertices()[int(i)].y, points[i].y, kJigPolyTol) << i;
    }
    ASSERT_EQ(jig.bulges().length(), int(bulges.size()));
    for (size_t i = 0; i < bulges.size(); ++i) EXPECT_NEAR(jig.bulges()[int(i)], bulges[i], kJigPolyTol) << i;
  }
};

TEST_F(PolylineInput, EveryKindOfSegmentUndoAndCloseInLineMode) {
  RecordingJig jig;
  type({u"0,0",     u"10,0",  u"Дуга",  u"20,10",           // tangent to +X: a quarter circle to the left
        u"Вторая",  u"30,20", u"40,10",                     // half circle over the top, clockwise
        u"Радиус",  u"10",    u"40,0",                      // minor arc of radius 10 over a chord of 10: 60 degrees
        u"Радиус",  u"10",    u"Угол",  u"90",    u"50,0",  // chord direction +X, 90 degrees
        u"Откат",                                           // takes the last arc back
        u"Линия",   u"длИна", u"5",                         // 5 along the direction the removed arc started with
        u"Замкнуть"});
  jig.doIt();

  const double s = 5 * std::sqrt(0.5);
  expectVertices(jig, {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}, {40, 10, 0}, {40, 0, 0}, {40 + s, -s, 0}},
                 {0, bulgeOfSweepDegrees(90), -1, bulgeOfSweepDegrees(60), 0});
  EXPECT_EQ(jig.exit.calls, 1);
  EXPECT_EQ(jig.exit.status, RTNORM);
  EXPECT_TRUE(jig.exit.closed);
  EXPECT_EQ(jig.exit.bulge, 0);
  // The chord-direction prompt showed the direction left by the radius arc: its end runs at 300 degrees.
  bool shown = false;
  for (const std::u16string& prompt : rvedPromptLog())
    shown = shown || prompt == u"\nУкажите направление хорды дуги <300.0000>: ";
  EXPECT_TRUE(shown);
  EXPECT_EQ(rvedPromptLog()[0], u"\nВведите первую точку: ");
  EXPECT_EQ(rvedPromptLog()[1], u"\nВведите следующую точку или [длИна/Дуга]: ");
  EXPECT_EQ(rvedPromptLog()[2], u"\nВведите следующую точку или [длИна/Дуга/Замкнуть/Откат]: ");
}

TEST_F(PolylineInput, CloseInArcModeTakesTheTangentArcToTheFirstVertex) {
  RecordingJig jig;
  type({u"0,0", u"Arc", u"10,10", u"Close"});
  jig.doIt();
  expectVertices(jig, {{0, 0, 0}, {10, 10, 0}}, {bulgeOfSweepDegrees(90)});
  // Leaving (10,10) upwards and turning left to (0,0): 270 degrees.
  EXPECT_EQ(jig.exit.status, RTNORM);
  EXPECT_TRUE(jig.exit.closed);
  EXPECT_NEAR(jig.exit.bulge, 1 + std::sqrt(2.0), kJigPolyTol);
  EXPECT_EQ(rvedPromptLog()[2], u"\nУкажите конечную точку или [Вторая/Линия/Направление/Радиус]: ");
  EXPECT_EQ(rvedPromptLog()[3], u"\nУкажите конечную точку или [Вторая/Замкнуть/Линия/Направление/Откат/Радиус]: ");
}

TEST_F(PolylineInput, EndingsAndTheirStatuses) {
  struct Case {
    std::vector<const char16_t*> typed;
    bool cancel;
    int status;
    int vertices;
  } cases[] = {
      {{u"0,0", u"10,0", u""}, false, RTNONE, 2},
      {{u"0,0", u"10,0"}, true, RTCAN, 2},
      {{}, true, RTCAN, 0},
      {{u""}, false, RTNONE, 0},
  };
  for (const Case& c : cases) {
    rvedClearInput();
    for (const char16_t* line : c.typed) rvedQueueText(line);
    if (c.cancel) rvedQueueCancel();
    RecordingJig jig;
    jig.doIt();
    EXPECT_EQ(jig.exit.calls, 1);
    EXPECT_EQ(jig.exit.status, c.status);
    EXPECT_FALSE(jig.exit.closed);
    EXPECT_EQ(jig.vertices().length(), c.vertices);
  }
}

TEST_F(PolylineInput, UndoOfALineRestoresLineModeAndItsDirection) {
  RecordingJig jig;
  type({u"0,0", u"0,10", u"10,10", u"Откат", u"длИна", u"4", u""});
  jig.doIt();
  // The removed segment ran along +X: the length goes that way from (0,10).
  expectVertices(jig, {{0, 0, 0}, {0, 10, 0}, {4, 10, 0}}, {0, 0});
  EXPECT_EQ(jig.exit.status, RTNONE);
}

TEST_F(PolylineInput, HalfCirclesInvalidPointsAndNegativeRadius) {
  RecordingJig jig;
  type({u"0,0", u"Дуга", u"Вторая", u"0,0", u"10,0",  // second point on the start: a half circle
        u"Вторая", u"15,5", u"10,0",                  // end on the start: "*Invalid*", nothing added
        u"Радиус", u"-5", u"30,0",                    // farther than twice the radius: refused
        u"Радиус", u"-10", u"20,0",                   // the other side than a positive radius: clockwise 60 degrees
        u""});
  jig.doIt();
  expectVertices(jig, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {1, -bulgeOfSweepDegrees(60)});
  size_t invalid = 0;
  for (size_t at = output().find("*Invalid*"); at != std::string::npos; at = output().find("*Invalid*", at + 1))
    ++invalid;
  EXPECT_EQ(invalid, 2u);
}

TEST_F(PolylineInput, OptionsKeywordAtTheFirstPointAndLater) {
  RecordingJig jig;
  jig.setOption(true);
  type({u"оПции", u"0,0", u"Options", u"10,0", u""});
  jig.doIt();
  EXPECT_EQ(jig.options, 2);
  EXPECT_EQ(rvedPromptLog()[0], u"\nВведите первую точку или [оПции]: ");
  EXPECT_EQ(jig.vertices().length(), 2);
}

// Checks before every change that the drawn polyline holds exactly the jig's vertices and bulges.
class CheckedPolylineJig : public RvUtJig2dPolyline {
public:
  bool onPointAdded(AcGePoint3d& point, double& bulge) override {
    check();
    return RvUtJig2dPolyline::onPointAdded(point, bulge);
  }
  bool onPointRemoved() override {
    check();
    return RvUtJig2dPolyline::onPointRemoved();
  }
  void check() {
    ++checks;
    const int count = vertices().length();
    if (m_polyline.isNull()) {
      EXPECT_EQ(count, 0) << "step " << checks;
      return;
    }
    AcDbPolyline* polyline = nullptr;
    ASSERT_EQ(acdbOpenObject(polyline, m_polyline, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(int(polyline->numVerts()), count) << "step " << checks;
    for (int i = 0; i < count && i < int(polyline->numVerts()); ++i) {
      AcGePoint3d p;
      polyline->getPointAt(i, p);
      EXPECT_NEAR(p.x, vertices()[i].x, kJigPolyTol);
      EXPECT_NEAR(p.y, vertices()[i].y, kJigPolyTol);
      double b = 0;
      polyline->getBulgeAt(i, b);
      EXPECT_NEAR(b, i < bulges().length() ? bulges()[i] : 0.0, kJigPolyTol) << "step " << checks << " vertex " << i;
    }
    polyline->close();
  }
  int checks = 0;
};

class DrawnPolyline : public PolylineInput {
protected:
  AcDbPolyline* open(const AcDbObjectId& id) {
    AcDbPolyline* polyline = nullptr;
    EXPECT_EQ(acdbOpenObject(polyline, id, AcDb::kForRead), Acad::eOk);
    return polyline;
  }
};

TEST_F(DrawnPolyline, CloseAfterAnArcSetsTheClosingBulge) {
  CheckedPolylineJig jig;
  type({u"0,0", u"10,0", u"Дуга", u"20,10", u"30,0", u"Откат", u"Замкнуть"});
  jig.doIt();
  EXPECT_EQ(jig.m_status, RTNORM);
  ASSERT_FALSE(jig.m_polyline.isNull());
  AcDbPolyline* polyline = open(jig.m_polyline);
  ASSERT_NE(polyline, nullptr);
  EXPECT_TRUE(polyline->isClosed());
  ASSERT_EQ(polyline->numVerts(), 3u);
  double b0 = 1, b1 = 0, b2 = 0;
  polyline->getBulgeAt(0, b0);
  polyline->getBulgeAt(1, b1);
  polyline->getBulgeAt(2, b2);
  EXPECT_NEAR(b0, 0, kJigPolyTol);
  EXPECT_NEAR(b1, bulgeOfSweepDegrees(90), kJigPolyTol);
  // From (20,10) leaving upwards to (0,0): the chord turns 116.57 degrees from the tangent (tan = -2), so
  // the bulge is tan(116.57 / 2) = (1 + sqrt 5) / 2.
  EXPECT_NEAR(b2, (1 + std::sqrt(5.0)) / 2, kJigPolyTol);
  EXPECT_EQ(polyline->layerId(), db->layerZero());
  polyline->close();
  EXPECT_GE(jig.checks, 5);
}

TEST_F(DrawnPolyline, EnterCancelAndNothingDrawn) {
  {
    CheckedPolylineJig jig;
    type({u"0,0", u"10,0", u""});
    jig.doIt();
    EXPECT_EQ(jig.m_status, RTNONE);
    AcDbPolyline* polyline = open(jig.m_polyline);
    ASSERT_NE(polyline, nullptr);
    EXPECT_FALSE(polyline->isClosed());
    EXPECT_EQ(polyline->numVerts(), 2u);
    polyline->close();
  }
  {
    CheckedPolylineJig jig;
    type({u"0,0"});
    rvedQueueCancel();
    jig.doIt();
    EXPECT_EQ(jig.m_status, RTCAN);
    EXPECT_TRUE(jig.m_polyline.isNull());
    EXPECT_EQ(jig.vertices().length(), 1);
  }
  {
    CheckedPolylineJig jig;
    type({u""});  // Enter at the first point: nothing drawn, so cancelled
    jig.doIt();
    EXPECT_EQ(jig.m_status, RTCAN);
    EXPECT_TRUE(jig.m_polyline.isNull());
  }
}

TEST_F(DrawnPolyline, EnhancedUndoOfTheOnlyVertexDropsBothAndStartsAgain) {
  CheckedPolylineJig jig;
  type({u"0,0", u"Откат", u"5,5", u"15,5", u"Откат", u"25,5", u""});
  jig.doItEnhanced();
  EXPECT_EQ(jig.m_status, RTNONE);
  expectVertices(jig, {{5, 5, 0}, {25, 5, 0}}, {0});
  AcDbPolyline* polyline = open(jig.m_polyline);
  ASSERT_NE(polyline, nullptr);
  EXPECT_EQ(polyline->numVerts(), 2u);
  polyline->close();
  EXPECT_EQ(jig.checks, 6);
}

TEST_F(DrawnPolyline, AVertexThatCannotBeDrawnIsNotAccepted) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);  // held by someone else
  CheckedPolylineJig jig;
  type({u"0,0"});
  rvedQueueCancel();
  jig.doIt();
  space->close();
  EXPECT_TRUE(jig.vertices().isEmpty());
  EXPECT_TRUE(jig.m_polyline.isNull());
  EXPECT_EQ(jig.m_status, RTCAN);
}

}  // namespace
