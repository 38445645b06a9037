#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

using namespace rvtest;

namespace engine_utility_tests {

TEST(PointUtilities, DuplicatesAreMarkedAndRemoved) {
  std::vector<double> pts{0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1.5, 0, 0, 1e-12};
  pts.resize(3 * 2005);
  int per = 3, xa = 1, ya = 2, n = 5;
  double tol = 1e-9;
  std::vector<char> marks(2005, 0);
  std::vector<int> work(2005, 0);
  EXPECT_EQ(RV_II_DENT(pts.data(), &per, &xa, &ya, &n, &tol, marks.data(), work.data()), 2);
  EXPECT_EQ(marks[2], -9);
  EXPECT_EQ(marks[4], -9);
  EXPECT_EQ(marks[3], 0);  // same x and y, another z
  EXPECT_EQ(work[2], 1);
  EXPECT_EQ(work[4], 1);
  int code = -9;
  ASSERT_EQ(RV_J_CLNT(pts.data(), &per, &n, &code, marks.data()), 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(std::vector<double>(pts.begin(), pts.begin() + 9), (std::vector<double>{0, 0, 0, 1, 1, 1, 1, 1, 1.5}));
  // Two-value points of the 2D form.
  std::vector<double> flat{5, 5, 5, 5, 6, 5};
  int per2 = 2, three = 3;
  std::vector<char> m2(3, 0);
  std::vector<int> w2(3, 0);
  EXPECT_EQ(RV_II_DENT(flat.data(), &per2, &xa, &ya, &three, &tol, m2.data(), w2.data()), 1);
  EXPECT_EQ(m2[1], -9);
}

TEST(PointUtilities, CentreOfMass) {
  struct Case {
    std::vector<double> pts;
    double x, y;
  } cases[] = {
      {{0, 0, 1, 0, 1, 1, 0, 1}, 0.5, 0.5},
      {{0, 1, 1, 1, 1, 0, 0, 0}, 0.5, 0.5},                      // clockwise
      {{0, 0, 3, 0, 0, 3}, 1.0, 1.0},                            // triangle: mean of the corners
      {{0, 0, 4, 0, 4, 2, 2, 2, 2, 4, 0, 4}, 5.0 / 3, 5.0 / 3},  // L shape, by decomposition
  };
  for (auto& c : cases) {
    int n = static_cast<int>(c.pts.size() / 2);
    double x = 0, y = 0;
    EXPECT_EQ(RV_MM_CMS(c.pts.data(), &n, &x, &y), 0);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(PointUtilities, NearestPointSearch) {
  std::vector<double> pts{0, 0, 0, 10, 0, 5, 10.0005, 0, 1};
  int per = 3, xa = 1, ya = 2, za = 3, n = 3;
  std::vector<int> order(n);
  double tol = 0.001, zt = 0.0, x = 10.0004, y = 0, z = 0;
  ASSERT_EQ(RV_MM_XSHT(pts.data(), &per, &xa, &ya, &za, &n, &tol, order.data()), 0);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(RV_JJ_XSHT(pts.data(), &per, &xa, &ya, &za, &n, &tol, &zt, order.data(), &x, &y, &z), 2);
  zt = 2.0, z = 4.0;  // only the point at z 5 is within 2 in z
  EXPECT_EQ(RV_JJ_XSHT(pts.data(), &per, &xa, &ya, &za, &n, &tol, &zt, order.data(), &x, &y, &z), 1);
  x = 50;
  EXPECT_EQ(RV_JJ_XSHT(pts.data(), &per, &xa, &ya, &za, &n, &tol, &zt, order.data(), &x, &y, &z), -1);
}

TEST(PointUtilities, AffineMapApertureAndAngleSplit) {
  double q[6] = {0, 0, 1, 0, 0, 1}, p[6] = {10, 10, 10, 11, 9, 10}, dx = 2, dy = 3, ox = 0, oy = 0;
  ASSERT_EQ(RV_J_AFFTR(&q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &dx, &dy, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5],
                       &ox, &oy),
            1);
  EXPECT_NEAR(ox, 7.0, 1e-12);
  EXPECT_NEAR(oy, 12.0, 1e-12);
  double c[6] = {0, 0, 1, 1, 2, 2};
  EXPECT_EQ(RV_J_AFFTR(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &dx, &dy, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5],
                       &ox, &oy),
            0);

  double px = 5, py = 5, a = 0, b = 0, r = 10, s = 10;
  EXPECT_EQ(RV_MM_KA4(&px, &py, &r, &s, &a, &b), 1);
  px = 11;
  EXPECT_EQ(RV_MM_KA4(&px, &py, &a, &b, &r, &s), 0);

  struct Case {
    double decimal;
    int d, m;
    double s;
  } cases[] = {{30.5125, 30, 30, 45.0}, {-10.25, -10, 15, 0.0}, {0.0, 0, 0, 0.0}};
  for (auto& cs : cases) {
    double dec = cs.decimal, sec = -1;
    int d = -1, m = -1;
    ASSERT_EQ(RV_JM_GRMS(&dec, &d, &m, &sec), 0);
    EXPECT_EQ(d, cs.d);
    EXPECT_EQ(m, cs.m);
    EXPECT_NEAR(sec, cs.s, 1e-9);
  }
}

TEST(PointUtilities, RoutinesWithoutMeaningRefuse) {
  double v[24] = {};
  int i[4] = {};
  EXPECT_EQ(RV_J_CLPA1(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12],
                       &v[13], &v[14], &v[15]),
            -1);
  EXPECT_EQ(RV_JZ_CLO3(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &i[0], &i[1], &v[8], &v[9], &v[10],
                       &v[11], &v[12], &v[13], &v[14], &v[15]),
            -1);
  EXPECT_EQ(RV_ISO_TR2(&v[0], &i[0], &v[1]), -1);
  EXPECT_EQ(RV_JJ_BR03(&v[0], &i[0], &v[1]), -1);
  for (double x : v) EXPECT_EQ(x, 0.0);
}

}  // namespace engine_utility_tests
