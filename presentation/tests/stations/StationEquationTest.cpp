// Station equations: accepting and rejecting records, implicit records, replacement, filing in drawings
// and archives (with damaged bytes), and the conversions between lengths, stations and station marks.
// Expected values are worked by hand from the stationing rules (spacing 100 unless said otherwise).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvStStationEquation.h"
#include "afxarchive.h"
#include "afxfile.h"
#include "dbfiler.h"
#include "gegbl.h"
#include "rvdamage.h"

namespace {
using Value = RvStStationEquation::Value;

Value record(double start, int startNumber, double end, int endNumber, const CString& name = u"") {
  Value v(start, end);
  v.startNumber = startNumber;
  v.endNumber = endNumber;
  v.name = name;
  return v;
}

// S0 = 0, increasing, L = 500, equations on, one record from 150 (mark 1) to 230 (mark 2).
class StationSet : public ::testing::Test {
protected:
  void SetUp() override {
    eq.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
    ASSERT_TRUE(set().append(record(150, 1, 230, 2)));
  }
  RvStStationEquation& set() { return eq[RvSt::kStationDigit2]; }
  RvStStationEquations eq;
};

void expectSameRecords(const RvStStationEquation& a, const RvStStationEquation& b) {
  ASSERT_EQ(a.count(), b.count());
  EXPECT_EQ(a.delimiterDigit(), b.delimiterDigit());
  for (int i = 0; i < a.count(); ++i) {
    const Value x = a.at(i);
    const Value y = b.at(i);
    EXPECT_EQ(x.startLength, y.startLength);
    EXPECT_EQ(x.startNumber, y.startNumber);
    EXPECT_EQ(x.endLength, y.endLength);
    EXPECT_EQ(x.endNumber, y.endNumber);
    EXPECT_EQ(x.isImplicit, y.isImplicit);
    EXPECT_EQ(x.name, y.name);
  }
}

void expectSameEquations(const RvStStationEquations& a, const RvStStationEquations& b) {
  EXPECT_EQ(a.startStation(), b.startStation());
  EXPECT_EQ(a.stationOrder(), b.stationOrder());
  EXPECT_EQ(a.length(), b.length());
  for (int t = 0; t < RvStStationEquations::kSetCount; ++t) {
    const auto type = static_cast<RvSt::StationDelimiterDigitType>(t);
    expectSameRecords(a[type], b[type]);
  }
}
}  // namespace

TEST(StationEquations, SetsAndStations) {
  RvStStationEquations eq;
  for (int t = 0; t < RvStStationEquations::kSetCount; ++t) {
    const auto type = static_cast<RvSt::StationDelimiterDigitType>(t);
    EXPECT_EQ(eq[type].delimiterDigit(), type);
    EXPECT_EQ(eq[type].parent(), &eq);
  }
  EXPECT_EQ(&eq[static_cast<RvSt::StationDelimiterDigitType>(7)], &eq[RvSt::kStationDigit2]);
  eq.set(1000.0, RvSt::kStationOrderDecreasing, 300.0, 0);
  EXPECT_EQ(eq.endStation(), 700.0);
  EXPECT_EQ(eq.lengthToStation(50.0), 950.0);
  EXPECT_EQ(eq.stationToLength(950.0), 50.0);
  eq.set(1000.0, RvSt::kStationOrderIncreasing, 300.0, 0);
  EXPECT_EQ(eq.endStation(), 1300.0);

  RvStStationEquations copy(eq);
  EXPECT_EQ(copy[RvSt::kStationDigit3].parent(), &copy);
  RvStStationEquations assigned;
  assigned = eq;
  EXPECT_EQ(assigned[RvSt::kStationDigit1].parent(), &assigned);
  EXPECT_EQ(assigned.startStation(), 1000.0);
}

TEST_F(StationSet, ImplicitRecordFillsTheLongStretchFromTheFirstMark) {
  ASSERT_TRUE(set().appendImplicitlyEquations());
  ASSERT_EQ(set().count(), 2);
  const Value implicit = set().at(0);
  EXPECT_EQ(implicit.startLength, 0.0);
  EXPECT_EQ(implicit.startNumber, 0);
  EXPECT_EQ(implicit.endLength, 150.0);
  EXPECT_EQ(implicit.endNumber, 1);
  EXPECT_EQ(implicit.isImplicit, 1);
  EXPECT_EQ(set().lengthDifference(1), -20.0);  // 80 m against 100
  EXPECT_EQ(set().lengthDifference(0), 50.0);   // 150 m against 100
  EXPECT_EQ(set().lengthDifference(5), 0.0);
  set().removeImplicitlyEquations();
  EXPECT_EQ(set().count(), 1);
}

TEST_F(StationSet, AppendAcceptsTouchingAndRejectsOverlapping) {
  EXPECT_TRUE(set().append(record(230, 2, 330, 3)));  // shares the end 230 with mark 2
  RvStStationEquation other = set();
  other.removeAll();
  RvStStationEquations eq2;
  eq2.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
  RvStStationEquation& s = eq2[RvSt::kStationDigit2];
  ASSERT_TRUE(s.append(record(150, 1, 230, 2)));
  ASSERT_TRUE(s.append(record(400, 4, 480, 5)));
  EXPECT_FALSE(s.append(record(200, 2, 300, 3)));
  EXPECT_EQ(s.count(), 2);
}

TEST_F(StationSet, AppendRejectsRecordsAgainstTheStationing) {
  struct Case {
    Value value;
    const char* why;
  } cases[] = {
      {record(300, 3, 260, 4), "end before start"},
      {record(260, 4, 300, 3), "numbers against the order"},
      {record(-10, -1, 20, 0), "start number below the first mark"},
      {record(20, 0, 60, 1), "first mark away from its station"},
      {record(450, 4, 520, 5), "end beyond the alignment"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(set().append(c.value)) << c.why;
    EXPECT_EQ(set().count(), 1) << c.why;
  }
}

TEST_F(StationSet, SetAtRestoresEverythingOnRejection) {
  ASSERT_TRUE(set().appendImplicitlyEquations());
  const RvStStationEquation before = set();
  EXPECT_FALSE(set().setAt(1, record(300, 3, 260, 4)));
  expectSameRecords(set(), before);
  EXPECT_TRUE(set().setAt(1, record(150, 1, 240, 2)));
  ASSERT_EQ(set().count(), 2);
  EXPECT_EQ(set().at(1).endLength, 240.0);
  EXPECT_EQ(set().at(0).isImplicit, 1);
}

TEST(StationEquations, RemoveIncorrectValuesKeepsRecordsInsideTheAlignment) {
  RvStStationEquations eq;
  eq.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
  RvStStationEquation& s = eq[RvSt::kStationDigit2];
  ASSERT_TRUE(s.append(record(100, 1, 200, 2)));
  ASSERT_TRUE(s.append(record(400, 4, 430, 5)));
  eq.set(0.0, RvSt::kStationOrderIncreasing, 200.0, 1);
  s.removeIncorrectValues();
  ASSERT_EQ(s.count(), 1);
  EXPECT_EQ(s.at(0).endLength, 200.0);
}

TEST(StationEquations, NamesAreCutToTheRecordSize) {
  Value v;
  v.setName(CString(std::u16string(300, u'ж').c_str()));
  EXPECT_EQ(v.name.GetLength(), Value::kMaxNameLength);
}

// ---- conversions ----

TEST(StationConversions, PlainSplitWithoutRecords) {
  RvStStationEquations eq;
  eq.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
  const RvStStationEquation& s = eq[RvSt::kStationDigit2];
  struct Case {
    double length;
    double tol;
    int number;
    double plus;
  } cases[] = {
      {234.5, 1e-10, 2, 34.5},
      {299.9999999, 1e-6, 3, 0.0},  // rolls over to the next mark
      {-30.0, 1e-10, 0, -30.0},
      {-130.0, 1e-10, -1, 30.0},
  };
  for (const Case& c : cases) {
    int number = 99;
    double plus = 99.0;
    ASSERT_TRUE(s.externalStation(c.length, number, plus, AcGeTol(c.tol, c.tol)));
    EXPECT_EQ(number, c.number) << c.length;
    EXPECT_NEAR(plus, c.plus, 1e-6) << c.length;
  }
  double length = 0.0;
  EXPECT_TRUE(s.internalStation(2, 34.5, length));
  EXPECT_DOUBLE_EQ(length, 234.5);
  EXPECT_FALSE(s.internalStation(6, 0.0, length));    // beyond the end station
  EXPECT_FALSE(s.internalStation(3, -1.0, length));   // negative plus on a non-zero number
  EXPECT_FALSE(s.internalStation(-1, 20.0, length));  // before the start
}

TEST_F(StationSet, ExternalStationThroughRecords) {
  struct Case {
    double length;
    int number;
    double plus;
  } cases[] = {
      {175.0, 1, 25.0},
      {100.0, 0, 100.0},  // inside the 150 m implicit interval: no roll-over
      {300.0, 2, 70.0},
      {230.0, 2, 0.0},
  };
  for (const Case& c : cases) {
    int number = 99;
    double plus = 99.0;
    ASSERT_TRUE(set().externalStation(c.length, number, plus, AcGeContext::gTol));
    EXPECT_EQ(number, c.number) << c.length;
    EXPECT_NEAR(plus, c.plus, 1e-9) << c.length;
  }
  EXPECT_EQ(set().count(), 1);  // the conversions leave the set as it was
}

TEST_F(StationSet, InternalStationThroughRecords) {
  double length = 0.0;
  EXPECT_TRUE(set().internalStation(1, 25.0, length));
  EXPECT_DOUBLE_EQ(length, 175.0);
  EXPECT_FALSE(set().internalStation(1, 90.0, length));  // the interval is only 80 m
  EXPECT_TRUE(set().internalStation(2, 70.0, length));
  EXPECT_DOUBLE_EQ(length, 300.0);
  EXPECT_TRUE(set().internalStation(0, 120.0, length));
  EXPECT_DOUBLE_EQ(length, 120.0);
  EXPECT_EQ(set().lengthDifference(), 30.0);
}

TEST_F(StationSet, AllLengthsOfAPlainStation) {
  AcArray<double> lengths;
  ASSERT_TRUE(set().internalStation(120.0, lengths));
  // 1+20 at 170, and 0+120 inside the lengthened first interval at 120.
  ASSERT_EQ(lengths.length(), 2);
  EXPECT_DOUBLE_EQ(lengths[0], 170.0);
  EXPECT_DOUBLE_EQ(lengths[1], 120.0);
  ASSERT_TRUE(set().internalStation(1.0e15, lengths));  // far away: found nowhere, and no long walk
  EXPECT_TRUE(lengths.isEmpty());
}

// Many records (a damaged file may hold any number) and one 5e6 m long: the lengths of a station
// inside the long one are found by walking 5e4 station numbers down, each of which looks up the
// records starting at it. Record i runs from 1000i + 150 (mark
// 10i + 1) to 1000i + 230 (mark 10i + 2); the long one from 1000N + 150 (mark 10N + 1) to E.
TEST(StationConversions, AllLengthsOfAStationAmongManyRecords) {
  constexpr int kRecords = 300;
  constexpr double kLong = 5.0e6;
  RvStStationEquations eq;
  eq.set(0.0, RvSt::kStationOrderIncreasing, 1.0e9, 1);
  RvStStationEquation& set = eq[RvSt::kStationDigit2];
  for (int i = 0; i < kRecords; ++i)
    ASSERT_TRUE(set.append(record(1000.0 * i + 150, 10 * i + 1, 1000.0 * i + 230, 10 * i + 2)));
  const double longStart = 1000.0 * kRecords + 150, end = longStart + kLong;
  ASSERT_TRUE(set.append(record(longStart, 10 * kRecords + 1, end, 10 * kRecords + 2)));
  // Halfway along the long record: 10N + 1 + 25e5 reads there, and mark 10N + 1 + 25000 lies
  // 24999 spacings past the long record's end mark 10N + 2.
  const double station = (10.0 * kRecords + 1) * 100 + kLong / 2;
  AcArray<double> lengths;
  ASSERT_TRUE(set.internalStation(station, lengths));
  ASSERT_EQ(lengths.length(), 2);
  EXPECT_DOUBLE_EQ(lengths[0], end + 24999.0 * 100);
  EXPECT_DOUBLE_EQ(lengths[1], longStart + kLong / 2);
}

TEST_F(StationSet, StationMarksWithRecords) {
  AcArray<double> marks;
  ASSERT_TRUE(set().getStationLength(marks, 0, 1, 20.0));
  std::vector<double> expected = {0};
  for (double p = 20; p <= 140; p += 20) expected.push_back(-p);
  expected.push_back(150);
  for (double p = 170; p <= 210; p += 20) expected.push_back(-p);
  expected.push_back(230);
  for (double p = 250; p <= 310; p += 20) expected.push_back(-p);
  expected.push_back(330);
  for (double p = 350; p <= 410; p += 20) expected.push_back(-p);
  expected.push_back(430);
  for (double p = 450; p <= 490; p += 20) expected.push_back(-p);
  expected.push_back(500);
  ASSERT_EQ(static_cast<size_t>(marks.length()), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(marks[static_cast<int>(i)], expected[i]) << i;
  EXPECT_EQ(set().count(), 1);  // implicit records removed again
}

TEST(StationConversions, FreeSpacing) {
  RvStStationEquations eq;
  eq.set(50.0, RvSt::kStationOrderIncreasing, 250.0, 0);
  AcArray<double> marks;
  ASSERT_TRUE(eq.getStationLength(marks, 100.0, 0, 10.0));
  const double expected[] = {0, 50, 150, 250};
  ASSERT_EQ(marks.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(marks[i], expected[i]);

  int number = 0;
  double plus = 0.0;
  EXPECT_TRUE(eq.externalStation(170.0, number, plus, 100.0, AcGeContext::gTol));
  EXPECT_EQ(number, 2);
  EXPECT_NEAR(plus, 20.0, 1e-12);
  // A spacing or step that would list marks without end is refused.
  EXPECT_FALSE(eq.getStationLength(marks, 0.0, 0, 10.0));
  EXPECT_FALSE(eq.getStationLength(marks, 100.0, 1, 0.0));
  EXPECT_FALSE(eq.getStationLength(marks, 1e-12, 0, 10.0));
}

// A start station so large (only a damaged file holds one) that its remainder at the spacing is lost in
// rounding has no first mark near the start (at spacing 10000 this one gives a mark 2.7e244 before it,
// from which the marks would never reach the length): the marks are refused.
TEST(StationConversions, StartStationTooLargeForItsSpacingIsRefused) {
  RvStStationEquations eq;
  eq.set(2.345468696098999e260, RvSt::kStationOrderIncreasing, 500.0, 1);
  AcArray<double> marks;
  marks.append(7.0);
  EXPECT_FALSE(eq.getStationLength(marks, 10000.0, 0, 10.0));
  EXPECT_TRUE(marks.isEmpty());
  EXPECT_FALSE(eq[RvSt::kStationDigit4].getStationLength(marks, 1, 1, 10.0));
  EXPECT_TRUE(marks.isEmpty());
}

// ---- filing ----

namespace {
RvStStationEquations filled() {
  RvStStationEquations eq;
  eq.set(-25.5, RvSt::kStationOrderIncreasing, 500.0, 1);
  eq.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
  RvStStationEquation& s = eq[RvSt::kStationDigit2];
  s.append(record(150, 1, 230, 2, u"Вставка ПК1"));
  s.appendImplicitlyEquations();
  eq[RvSt::kStationDigit1].append(record(15, 1, 32, 2, u"Малый"));
  eq.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 0);
  return eq;
}

std::string dwgBytes(const RvStStationEquations& eq) {
  AcDbBinaryDwgFiler writer;
  eq.dwgOutFields(&writer);
  return std::string(reinterpret_cast<const char*>(writer.data()), writer.size());
}

std::string archiveBytes(RvStStationEquations& eq) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    eq.serialize(ar);
    ar.Close();
  }
  const auto size = static_cast<size_t>(file.GetLength());
  BYTE* data = file.Detach();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  free(data);
  return bytes;
}

// Loads archive bytes; false when the archive raised its exception.
bool loadArchive(const std::string& bytes, RvStStationEquations& eq) {
  std::string copy(bytes);
  CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
  try {
    CArchive ar(&file, CArchive::load);
    eq.serialize(ar);
  } catch (CArchiveException* e) {
    e->Delete();
    return false;
  }
  return true;
}
}  // namespace

TEST(StationFiling, DrawingRoundTripKeepsEveryField) {
  const RvStStationEquations eq = filled();
  const std::string bytes = dwgBytes(eq);
  rvdamage::writeSeed("station_equations", "dwg", bytes);
  AcDbBinaryDwgFiler reader(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  RvStStationEquations back;
  back.set(0, RvSt::kStationOrderIncreasing, 0, 1);
  ASSERT_EQ(back.dwgInFields(&reader), Acad::eOk);
  expectSameEquations(back, eq);
  EXPECT_EQ(back.useEquations(), 1);  // the switch is the holder's, not filed
  EXPECT_EQ(back[RvSt::kStationDigit2].count(), 2);
}

TEST(StationFiling, ArchiveRoundTripKeepsEveryField) {
  RvStStationEquations eq = filled();
  const std::string bytes = archiveBytes(eq);
  rvdamage::writeSeed("station_equations", "archive", bytes);
  RvStStationEquations back;
  ASSERT_TRUE(loadArchive(bytes, back));
  expectSameEquations(back, eq);
}

TEST(StationFiling, ImpossibleCountsAndNamesAreRefused) {
  // A record count of -1 in the first set, and a name longer than a record holds.
  AcDbBinaryDwgFiler negative;
  negative.writeDouble(0.0);
  negative.writeUInt8(0);
  negative.writeDouble(100.0);
  negative.writeUInt8(0);
  negative.writeInt32(-1);
  AcDbBinaryDwgFiler reader(negative.data(), negative.size());
  RvStStationEquations eq = filled();
  EXPECT_EQ(eq.dwgInFields(&reader), Acad::eDwgObjectImproperlyRead);
  expectSameEquations(eq, filled());

  AcDbBinaryDwgFiler longName;
  longName.writeUInt8(1);
  longName.writeInt32(1);
  longName.writeDouble(0.0);
  longName.writeInt32(0);
  longName.writeDouble(100.0);
  longName.writeInt32(1);
  longName.writeBoolean(false);
  longName.writeString(std::u16string(300, u'я').c_str());
  AcDbBinaryDwgFiler nameReader(longName.data(), longName.size());
  RvStStationEquation set;
  EXPECT_EQ(set.dwgInFields(&nameReader), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(set.count(), 0);

  // An archive whose record count is negative raises the archive's exception.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << 0.0 << 0 << 100.0 << 0 << -5;
    ar.Close();
  }
  const auto size = static_cast<size_t>(file.GetLength());
  BYTE* data = file.Detach();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  free(data);
  RvStStationEquations loaded = filled();
  EXPECT_FALSE(loadArchive(bytes, loaded));
  expectSameEquations(loaded, filled());
}

// A record read from a damaged file may end far beyond a short alignment (here 1e11 against 500):
// listing the marks inside it at spacing 100 would take 1e9 marks, so the list is refused like any
// other beyond a million marks, instead of growing without end.
TEST(StationFiling, MarksThroughARecordFarBeyondTheAlignmentAreRefused) {
  RvStStationEquations source;
  source.set(0.0, RvSt::kStationOrderIncreasing, 1e12, 1);
  ASSERT_TRUE(source[RvSt::kStationDigit2].append(record(150, 1, 1e11, 2)));
  source.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
  RvStStationEquations eq;
  ASSERT_TRUE(loadArchive(archiveBytes(source), eq));
  eq.set(eq.startStation(), eq.stationOrder(), eq.length(), 1);  // the switch is not filed
  RvStStationEquation& set = eq[RvSt::kStationDigit2];
  ASSERT_EQ(set.count(), 1);
  AcArray<double> marks;
  marks.append(7.0);
  EXPECT_FALSE(set.getStationLength(marks, 1, 0, 10.0));
  EXPECT_TRUE(marks.isEmpty());
  EXPECT_EQ(set.count(), 1);  // implicit records removed again
}

// A damaged archive whose length and records run to 1e159: the lengths of a station are looked for
// by walking the station numbers down only as far as the longest record reaches, so a record longer
// than the longest mark list is refused instead of being walked number by number.
TEST(StationFiling, LengthsOfAStationThroughAFarRecordAreRefused) {
  const std::string bytes(
      "\x00\x00\x00\x00\x00\xf8\xbc\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x40\x7f\x60\x00\x00\x00\x00"
      "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x2e\x40\x08\x00\x00\x00\x00\x08\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00\xff\xfe\xff\x05\x1c\x04\x30\x04\x3b\x04\x4b\x04\x39\x04\x01\x00"
      "\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x3a\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xc0"
      "\x62\x40\x01\x00\x00\x00\x01\x00\x00\x00\xff\xfe\xff\x00\x00\x00\x00\x00\x00\x01\x00\x61\x40\x00"
      "\x02\x84\x4b\xff\xff\xff\xff\xff\xff\x40\x02\x00\x00\x00\x00\x00\x00\x00\xff\xfe\xff\x0b\x12\x04"
      "\x41\x04\x42\x04\x30\x5d\x32\x04\x3a\x04\x30\x04\x20\x00\x1f\x04\x01\x00\x00\x00\x01\x00\x00\x00"
      "\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00",
      188);
  RvStStationEquations eq;
  ASSERT_TRUE(loadArchive(bytes, eq));
  eq.set(eq.startStation(), eq.stationOrder(), eq.length(), 1);  // the switch is not filed
  ASSERT_EQ(eq[RvSt::kStationDigit2].count(), 2);
  AcArray<double> lengths;
  EXPECT_FALSE(eq[RvSt::kStationDigit2].internalStation(eq.startStation() + 1.0, lengths));
  EXPECT_TRUE(lengths.isEmpty());
}

TEST(StationFiling, DamagedRecordsAreRefusedOrReadWhole) {
  const RvStStationEquations original = filled();
  const std::string dwg = dwgBytes(original);
  const auto readDwg = [&](const std::string& bytes) {
    AcDbBinaryDwgFiler reader(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
    RvStStationEquations eq = filled();
    if (eq.dwgInFields(&reader) != Acad::eOk) expectSameEquations(eq, original);
  };
  rvdamage::forEachPrefix(dwg, readDwg);
  rvdamage::forEachByteChange(dwg, readDwg);

  RvStStationEquations source = filled();
  const std::string archive = archiveBytes(source);
  const auto readArchive = [&](const std::string& bytes) {
    RvStStationEquations eq = filled();
    if (!loadArchive(bytes, eq)) expectSameEquations(eq, original);
  };
  rvdamage::forEachPrefix(archive, readArchive);
  rvdamage::forEachByteChange(archive, readArchive);
}
