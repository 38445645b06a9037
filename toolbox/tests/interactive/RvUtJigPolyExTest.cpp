// Polyline input on the step loop: keyword ids, a major arc by included angle, undo, length and close,
// with bulges worked by hand (bulge = tan(sweep / 4), positive counter-clockwise).
#include <cmath>

#include "InteractiveFixture.h"
#include "RvUtJigPolyEx.h"
#include "adscodes.h"

namespace {

constexpr double kJigPolyExTol = 1e-7;

class RecordingJigEx : public RvUtJigPolyEx {
public:
  void onExit(int status, bool closed, double bulge) override {
    exitStatus = status;
    exitClosed = closed;
    exitBulge = bulge;
    ++exits;
  }
  int exitStatus = 0;
  bool exitClosed = false;
  double exitBulge = -1;
  int exits = 0;
};

class PolylineSteps : public InteractiveFixture {};

TEST_F(PolylineSteps, MajorArcUndoneThenALengthAndClose) {
  RecordingJigEx jig;
  type({u"0,0", u"10,0", u"Дуга", u"20,10", u"Радиус", u"10", u"Угол", u"270",
        u"0",  // 270 degrees over a chord along +X: the major arc
        u"Откат", u"Линия", u"длИна", u"5", u"Замкнуть"});
  jig.doIt();
  const double s = 5 * std::sqrt(0.5);
  // The removed arc left (20,10) heading 225 degrees (counter-clockwise, a quarter turn before its chord).
  const AcGePoint3d expected[] = {{0, 0, 0}, {10, 0, 0}, {20, 10, 0}, {20 - s, 10 - s, 0}};
  ASSERT_EQ(jig.vertices().length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(jig.vertices()[i].x, expected[i].x, kJigPolyExTol) << i;
    EXPECT_NEAR(jig.vertices()[i].y, expected[i].y, kJigPolyExTol) << i;
  }
  ASSERT_EQ(jig.bulges().length(), 3);
  EXPECT_NEAR(jig.bulges()[0], 0, kJigPolyExTol);
  EXPECT_NEAR(jig.bulges()[1], std::tan(M_PI / 8), kJigPolyExTol);
  EXPECT_NEAR(jig.bulges()[2], 0, kJigPolyExTol);
  EXPECT_EQ(jig.exits, 1);
  EXPECT_EQ(jig.exitStatus, RTNORM);
  EXPECT_TRUE(jig.exitClosed);
  EXPECT_EQ(jig.exitBulge, 0);
  EXPECT_EQ(rvedPromptLog()[0], u"\nУкажите начальную точку: ");
  EXPECT_EQ(rvedPromptLog()[1], u"\nУкажите следующую точку или [Дуга/длИна]: ");
  EXPECT_EQ(rvedPromptLog()[2], u"\nУкажите следующую точку или [Дуга/Замкнуть/длИна/Откат]: ");
}

TEST_F(PolylineSteps, MajorArcBulge) {
  RecordingJigEx jig;
  type({u"20,10", u"Дуга", u"Радиус", u"10", u"Угол", u"270", u"0", u""});
  jig.doIt();
  ASSERT_EQ(jig.vertices().length(), 2);
  EXPECT_NEAR(jig.vertices()[1].x, 20 + 20 * std::sin(3 * M_PI / 4), kJigPolyExTol);
  EXPECT_NEAR(jig.vertices()[1].y, 10, kJigPolyExTol);
  EXPECT_NEAR(jig.bulges()[0], 1 + std::sqrt(2.0), kJigPolyExTol);  // tan(270 / 4)
  EXPECT_EQ(jig.exitStatus, RTNONE);
}

TEST_F(PolylineSteps, ThreePointsInvalidRadiusRussianOnlyAndTheEndings) {
  RecordingJigEx jig;
  type({u"0,0", u"Дуга", u"Вторая", u"5,5", u"10,0",  // clockwise half circle
        u"Радиус", u"0",                              // "*Invalid*"
        u"Line",                                      // English keywords are not accepted
        u""});
  jig.doIt();
  ASSERT_EQ(jig.vertices().length(), 2);
  EXPECT_NEAR(jig.bulges()[0], -1, kJigPolyExTol);
  EXPECT_NE(output().find("*Invalid*"), std::string::npos);
  EXPECT_EQ(jig.exitStatus, RTNONE);
  EXPECT_FALSE(jig.exitClosed);
  EXPECT_EQ(jig.exitBulge, 0);

  RecordingJigEx cancelled;
  type({u"0,0"});
  rvedQueueCancel();
  cancelled.doIt();
  EXPECT_EQ(cancelled.exits, 1);
  EXPECT_EQ(cancelled.exitStatus, RTCAN);
}

TEST_F(PolylineSteps, CloseInArcModeTakesTheTangentArc) {
  RecordingJigEx jig;
  type({u"0,0", u"Дуга", u"10,10", u"Замкнуть"});
  jig.doIt();
  EXPECT_NEAR(jig.bulges()[0], std::tan(M_PI / 8), kJigPolyExTol);
  EXPECT_TRUE(jig.exitClosed);
  EXPECT_NEAR(jig.exitBulge, 1 + std::sqrt(2.0), kJigPolyExTol);  // 270 degrees back to the start
}

}  // namespace
