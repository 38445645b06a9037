// Stations along a network: station at a distance and back in both orders, the distances of the marks,
// station texts, the mark entities, and the station interval kept a length by its setter and reader.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../PipingTestSupport.h"
#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"

namespace {

using rvnttest::addVertices;

// Owns what getStation hands out.
struct StationMarks {
  AcArray<AcDbEntity*> list;
  ~StationMarks() {
    for (AcDbEntity* entity : list) delete entity;
  }
};

// The text of a mark (the host hands out a copy the caller frees).
CString markText(const AcDbEntity* entity) {
  const auto* text = AcDbText::cast(entity);
  if (text == nullptr) return CString(u"(не текст)");
  ACHAR* copy = text->textString();
  const CString result(copy);
  acutDelString(copy);
  return result;
}

class NetworkStation : public rvnttest::PipingDrawingTest {
protected:
  // (0,0) - (150,0) - (250,0) in the plan at elevation 0: 250 long, stations from 1000 decreasing.
  void makeDecreasing(RvDbNet& net) {
    addVertices(net, {{0, 0}, {150, 0}, {250, 0}});
    net.setStartStation(1000.0);
    net.setStationOrder(RvDbNet::kStationDecreasing);
  }
};

TEST_F(NetworkStation, StationsRunBothWaysFromTheStartStation) {
  RvDbNet net;
  makeDecreasing(net);
  EXPECT_DOUBLE_EQ(net.station(0.0), 1250.0);
  EXPECT_DOUBLE_EQ(net.station(2.0), 1000.0);
  EXPECT_DOUBLE_EQ(net.station(AcGePoint3d(50, 0, 0)), 1200.0);
  double dist = 0.0;
  ASSERT_EQ(net.getDistAtStation(1100.0, dist), 1);
  EXPECT_DOUBLE_EQ(dist, 150.0);
  EXPECT_EQ(net.getDistAtStation(999.0, dist), 0);
  EXPECT_EQ(net.getDistAtStation(1250.5, dist), 0);
  ASSERT_EQ(net.getDistAtStation(1250.0, dist), 1);
  EXPECT_DOUBLE_EQ(dist, 0.0);
  double s = 0.0;
  ASSERT_EQ(net.getStationAtDist(40.0, s), 1);
  EXPECT_DOUBLE_EQ(s, 1210.0);
  EXPECT_DOUBLE_EQ(net.stationEquationAtDist(250.0), 1000.0);

  net.setStationOrder(RvDbNet::kStationIncreasing);
  EXPECT_DOUBLE_EQ(net.station(0.0), 1000.0);
  EXPECT_DOUBLE_EQ(net.station(AcGePoint3d(50, 0, 0)), 1050.0);
  ASSERT_EQ(net.getDistAtStation(1100.0, dist), 1);
  EXPECT_DOUBLE_EQ(dist, 100.0);

  // Off the network there is no station.
  s = 7.0;
  EXPECT_EQ(net.getStationAtDist(-0.1, s), 0);
  EXPECT_EQ(net.getStationAtDist(250.1, s), 0);
  EXPECT_EQ(s, 7.0);
  EXPECT_EQ(net.stationEquationAtDist(-1.0), -1.0);
  EXPECT_EQ(net.station(AcGePoint3d(50, 30, 0)), RvNt::kNoValue);
  EXPECT_EQ(net.station(2.5), RvNt::kNoValue);
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_EQ(lone.stationEquationAtDist(0.0), -1.0);
  EXPECT_EQ(lone.getDistAtStation(0.0, dist), 0);
}

TEST_F(NetworkStation, TheMarksLieAtWholeIntervalsInStationOrder) {
  RvDbNet net;
  makeDecreasing(net);
  AcGeDoubleArray distances;
  distances.append(-1.0);
  EXPECT_EQ(net.getStationDist(distances), 1);
  ASSERT_EQ(distances.length(), 3);
  EXPECT_DOUBLE_EQ(distances[0], 250.0);
  EXPECT_DOUBLE_EQ(distances[1], 150.0);
  EXPECT_DOUBLE_EQ(distances[2], 50.0);

  net.setStationOrder(RvDbNet::kStationIncreasing);
  net.setStationInterval(60.0);
  net.getStationDist(distances);
  // Stations 1020, 1080 ... 1200 on 1000 .. 1250.
  ASSERT_EQ(distances.length(), 4);
  EXPECT_DOUBLE_EQ(distances[0], 20.0);
  EXPECT_DOUBLE_EQ(distances[3], 200.0);

  // Where a step of one interval number no longer changes a double (1e18 intervals), the marks are
  // still counted in whole steps: none lies on the network, and counting them ends.
  net.setStartStation(1e20);
  net.setStationInterval(100.0);
  net.getStationDist(distances);
  EXPECT_LE(distances.length(), 4);
}

TEST_F(NetworkStation, StationTexts) {
  RvDbNet net;
  struct Case {
    double interval;
    double station;
    const char16_t* text;
  };
  const Case cases[] = {
      {100.0, 1250.0, u"12+50"},
      {100.0, 0.0, u"0+0"},
      {100.0, 1299.99, u"12+99"},
      {20.0, 1250.0, u"62+10"},
  };
  for (const Case& c : cases) {
    net.setStationInterval(c.interval);
    EXPECT_EQ(net.stationToString(c.station), CString(c.text)) << c.station;
  }
  EXPECT_EQ(RvDbNet::correctStationString(u"12+50 м"), CString(u"ПК12+50 "));
  EXPECT_EQ(RvDbNet::correctStationString(u"3м+5м"), CString(u"ПК3+5м"));
  EXPECT_EQ(RvDbNet::correctStationString(u""), CString(u"ПК"));
}

TEST_F(NetworkStation, MarkEntitiesHaveTicksAndTextsButNoneAtAWell) {
  RvDbNet net;
  makeDecreasing(net);
  net.setTextStyle(u"Standard");
  StationMarks marks;
  ASSERT_EQ(net.getStation(u"не для меток", u"1", u"0", 2.5, marks.list), 1);
  // Three marks, each a tick and a text.
  ASSERT_EQ(marks.list.length(), 6);
  const char16_t* texts[] = {u"ПК10", u"ПК11", u"ПК12"};
  const double at[] = {250.0, 150.0, 50.0};
  for (int m = 0; m < 3; ++m) {
    const auto* tick = AcDbPolyline::cast(marks.list[2 * m]);
    const auto* text = AcDbText::cast(marks.list[2 * m + 1]);
    ASSERT_NE(tick, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(tick->numVerts(), 2u);
    double width = 0.0;
    ASSERT_EQ(tick->getConstantWidth(width), Acad::eOk);
    EXPECT_DOUBLE_EQ(width, 0.2);
    // Across the straight network: one unit to each side of the mark's point.
    AcGePoint2d a, b;
    tick->getPointAt(0, a);
    tick->getPointAt(1, b);
    EXPECT_NEAR(a.x, at[m], 1e-9);
    EXPECT_NEAR(b.x, at[m], 1e-9);
    EXPECT_NEAR(std::fabs(a.y - b.y), 2.0, 1e-9);
    EXPECT_EQ(markText(text), CString(texts[m]));
    EXPECT_DOUBLE_EQ(text->height(), 2.5);
    EXPECT_EQ(text->colorIndex(), 1);
    EXPECT_NEAR(text->position().x, at[m], 1e-9);
    EXPECT_NEAR(std::fabs(text->position().y), 2.0, 1e-9);
  }

  // Station 1100 lies at the well of vertex 1: no mark there.
  ASSERT_NE(rvnttest::putTestShaft(net, 1, 1.0), nullptr);
  StationMarks beside;
  ASSERT_EQ(net.getStation(u"", u"BYLAYER", u"0", 2.5, beside.list), 1);
  ASSERT_EQ(beside.list.length(), 4);
  EXPECT_EQ(markText(beside.list[1]), CString(u"ПК10"));
  EXPECT_EQ(markText(beside.list[3]), CString(u"ПК12"));
}

TEST_F(NetworkStation, AMissingTextStyleStopsTheMarksWithWhatWasMade) {
  RvDbNet net;
  makeDecreasing(net);
  // The drawing's standard style goes by another name: the network's style is not found.
  rvnttest::renameTextStyle(db, u"Standard", u"Основной");
  StationMarks marks;
  EXPECT_EQ(net.getStation(u"", u"1", u"0", 2.5, marks.list), 0);
  ASSERT_EQ(marks.list.length(), 1);
  EXPECT_NE(AcDbPolyline::cast(marks.list[0]), nullptr);
}

TEST_F(NetworkStation, TheIntervalIsALength) {
  RvDbNet net;
  makeDecreasing(net);
  for (double refused : {0.0, -10.0, std::nan("")}) {
    net.setStationInterval(refused);
    EXPECT_EQ(net.stationInterval(), 100.0) << refused;
  }
  net.setStationInterval(25.0);
  EXPECT_EQ(net.stationInterval(), 25.0);

  // Too small an interval for the network's stations makes no marks rather than millions.
  net.setStationInterval(1e-4);
  AcGeDoubleArray distances;
  net.getStationDist(distances);
  EXPECT_TRUE(distances.isEmpty());
  StationMarks marks;
  EXPECT_EQ(net.getStation(u"", u"1", u"0", 2.5, marks.list), 1);
  EXPECT_EQ(marks.list.length(), 0);
}

TEST_F(NetworkStation, ARecordWithAnIntervalThatIsNoLengthReadsTheDefault) {
  RvDbNet written;
  makeDecreasing(written);
  // A distinctive interval, found in the record's bytes and replaced there.
  const double marker = 77.625;
  written.setStationInterval(marker);
  const std::string bytes = rvnttest::recordBytes(written, &db);
  char pattern[sizeof(double)];
  std::memcpy(pattern, &marker, sizeof marker);
  const size_t at = bytes.find(std::string(pattern, sizeof pattern));
  ASSERT_NE(at, std::string::npos);
  for (double filed : {0.0, -5.0, 1e300}) {
    std::string changed = bytes;
    std::memcpy(changed.data() + at, &filed, sizeof filed);
    RvDbNet read;
    ASSERT_EQ(rvnttest::readRecord(read, changed, &db), Acad::eOk) << filed;
    EXPECT_EQ(read.stationInterval(), 100.0) << filed;
    EXPECT_EQ(read.startStation(), 1000.0);
    EXPECT_EQ(read.stationOrder(), RvDbNet::kStationDecreasing);
  }
  RvDbNet read;
  ASSERT_EQ(rvnttest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.stationInterval(), marker);
}

}  // namespace
