// Geometry in MFC archives: the layouts byte for byte, the arcs' angles from the X axis, lists and
// polylines saved and reloaded, and damaged archives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "RvGeSerialize.h"
#include "afxfile.h"
#include "rvdamage.h"

namespace {
constexpr double kArchivePi = 3.14159265358979323846;

// The bytes an archive stores.
std::string storedBytes(const std::function<void(CArchive&)>& store) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    store(archive);
    archive.Close();
  }
  const auto size = static_cast<size_t>(file.GetLength());
  BYTE* buffer = file.Detach();
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

template <class T>
std::string stored(T value) {
  return storedBytes([&](CArchive& archive) { EXPECT_EQ(RvGeSerialize::serialize(archive, value), 1); });
}

// Loads a value from bytes; the overload's result, or -1 when the archive raised an exception.
template <class T>
int loadInto(const std::string& bytes, T& value) {
  std::string copy = bytes;
  CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
  CArchive archive(&file, CArchive::load);
  try {
    return RvGeSerialize::serialize(archive, value);
  } catch (CArchiveException* e) {
    e->Delete();
    return -1;
  }
}

// Little-endian bytes of a value, as the archive writes them.
template <class T>
std::string le(T value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

TEST(GeSerialize, PointsAndNumberListsInTheirLayouts) {
  EXPECT_EQ(stored(AcGePoint2d(1.5, -2)), le(1.5) + le(-2.0));
  EXPECT_EQ(stored(AcGePoint3d(1, 2, 3)), le(1.0) + le(2.0) + le(3.0));
  AcArray<int> numbers;
  numbers.append(7);
  numbers.append(-1);
  EXPECT_EQ(stored(numbers), le<std::int32_t>(2) + le<std::int32_t>(7) + le<std::int32_t>(-1));
  AcArray<double> values;
  values.append(0.25);
  EXPECT_EQ(stored(values), le<std::int32_t>(1) + le(0.25));
  AcArray<CString> texts;
  texts.append(u"Ж");
  // Unicode marker (0xFF, 0xFFFE), length 1, then the UTF-16 character.
  EXPECT_EQ(stored(texts), le<std::int32_t>(1) + std::string("\xFF\xFE\xFF\x01", 4) + le<char16_t>(u'Ж'));
}

TEST(GeSerialize, ListsSavedAndReloadedReplaceWhatTheValueHeld) {
  AcArray<CString> texts;
  texts.append(u"Первая");
  texts.append(u"");
  texts.append(u"third");
  AcArray<CString> loadedTexts;
  loadedTexts.append(u"прежняя");
  ASSERT_EQ(loadInto(stored(texts), loadedTexts), 1);
  ASSERT_EQ(loadedTexts.length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(loadedTexts[i], texts[i]);

  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(1, 2, 3));
  points.append(AcGePoint3d(-4, 5.5, 0));
  AcArray<AcGePoint3d> loadedPoints;
  ASSERT_EQ(loadInto(stored(points), loadedPoints), 1);
  ASSERT_EQ(loadedPoints.length(), 2);
  EXPECT_EQ(loadedPoints[1], AcGePoint3d(-4, 5.5, 0));

  // An empty list is the single count 0 and loads back empty.
  const std::string empty = stored(AcArray<AcGePoint2d>());
  EXPECT_EQ(empty, le<std::int32_t>(0));
  AcArray<AcGePoint2d> held;
  held.append(AcGePoint2d(9, 9));
  ASSERT_EQ(loadInto(empty, held), 1);
  EXPECT_TRUE(held.isEmpty());
}

TEST(GeSerialize, PolylinesAreTheirFitPoints) {
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(3, 4));
  const std::string bytes = stored(AcGePolyline2d(points));
  EXPECT_EQ(bytes, stored(points));
  AcGePolyline2d loaded;
  ASSERT_EQ(loadInto(bytes, loaded), 1);
  ASSERT_EQ(loaded.numFitPoints(), 2);  // a single segment
  EXPECT_EQ(loaded.fitPointAt(1), AcGePoint2d(3, 4));

  AcGePoint3dArray points3d;
  points3d.append(AcGePoint3d(0, 0, 1));
  points3d.append(AcGePoint3d(1, 1, 2));
  points3d.append(AcGePoint3d(2, 0, 3));
  AcGePolyline3d loaded3d;
  ASSERT_EQ(loadInto(stored(AcGePolyline3d(points3d)), loaded3d), 1);
  ASSERT_EQ(loaded3d.numFitPoints(), 3);
  EXPECT_EQ(loaded3d.fitPointAt(2), AcGePoint3d(2, 0, 3));
}

// Arcs with the reference vector at 90 degrees: a counter-clockwise arc's angles grow by pi/2, a
// clockwise arc's by 3 pi/2; reloaded, the arc runs from the X axis through the same points.
TEST(GeSerialize, ArcAnglesAreStoredFromTheXAxis) {
  struct Case {
    bool clockwise;
    double shift;
  } cases[] = {{false, kArchivePi / 2}, {true, 3 * kArchivePi / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockwise);
    AcGeCircArc2d arc(AcGePoint2d(1, 2), 5.0, 0.0, kArchivePi / 2, AcGeVector2d::kYAxis, c.clockwise);
    const std::string bytes = stored(arc);
    const std::string expected = le(1.0) + le(2.0) + le(5.0) + le(0.0 + c.shift) + le(kArchivePi / 2 + c.shift) +
                                 le<std::int32_t>(c.clockwise ? 1 : 0);
    ASSERT_EQ(bytes.size(), expected.size());
    double start = 0, end = 0;
    std::memcpy(&start, bytes.data() + 24, 8);
    std::memcpy(&end, bytes.data() + 32, 8);
    EXPECT_NEAR(start, c.shift, 1e-12);
    EXPECT_NEAR(end, kArchivePi / 2 + c.shift, 1e-12);
    EXPECT_EQ(bytes.substr(0, 24), expected.substr(0, 24));
    EXPECT_EQ(bytes.substr(40), expected.substr(40));
    AcGeCircArc2d loaded;
    ASSERT_EQ(loadInto(bytes, loaded), 1);
    EXPECT_EQ(loaded.refVec(), AcGeVector2d::kXAxis);
    EXPECT_EQ(loaded.isClockWise(), c.clockwise);
    EXPECT_TRUE(loaded.startPoint().isEqualTo(arc.startPoint()));
    EXPECT_TRUE(loaded.endPoint().isEqualTo(arc.endPoint()));
  }
}

TEST(GeSerialize, ArcWithTheXAxisAsReferenceKeepsItsAngles) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 2.0, 0.5, 1.5);
  const std::string bytes = stored(arc);
  EXPECT_EQ(bytes, le(0.0) + le(0.0) + le(2.0) + le(0.5) + le(1.5) + le<std::int32_t>(0));
}

// The 3D arc is stored: centre, normal, reference vector, radius, angles; reloaded field for field.
TEST(GeSerialize, SpatialArcIsStoredAndReloaded) {
  AcGeCircArc3d arc(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), 4.0, 0.25, 2.0);
  const std::string bytes = stored(arc);
  EXPECT_EQ(bytes.size(), 12u * 8u);
  AcGeCircArc3d loaded;
  ASSERT_EQ(loadInto(bytes, loaded), 1);
  EXPECT_EQ(loaded.center(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(loaded.normal(), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(loaded.refVec(), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(loaded.radius(), 4.0);
  EXPECT_EQ(loaded.startAng(), 0.25);
  EXPECT_EQ(loaded.endAng(), 2.0);
  // A null normal is refused and the arc kept.
  std::string damaged = bytes;
  std::memset(damaged.data() + 24, 0, 24);
  AcGeCircArc3d kept(AcGePoint3d(9, 9, 9), AcGeVector3d::kZAxis, 1.0);
  EXPECT_EQ(loadInto(damaged, kept), 0);
  EXPECT_EQ(kept.center(), AcGePoint3d(9, 9, 9));
}

TEST(GeSerialize, DamagedArchivesRaiseTheArchiveExceptionAndKeepTheValue) {
  AcArray<CString> texts;
  texts.append(u"Опора");
  texts.append(u"x");
  const std::string valid = stored(texts);
  rvdamage::writeSeed("geometry_archive", "texts", valid);
  rvdamage::forEachPrefix(valid, [](const std::string& prefix) {
    AcArray<CString> held;
    held.append(u"прежняя");
    EXPECT_EQ(loadInto(prefix, held), -1);
    ASSERT_EQ(held.length(), 1);
    EXPECT_EQ(held[0], CString(u"прежняя"));
  });
  rvdamage::forEachByteChange(valid, [](const std::string& changed) {
    AcArray<CString> held;
    loadInto(changed, held);
  });
  // A negative count and a count far beyond the bytes are refused the same way.
  for (std::int32_t count : {-1, 0x7FFFFFFF}) {
    AcArray<double> held;
    EXPECT_EQ(loadInto(le(count) + le(1.0), held), -1);
    EXPECT_TRUE(held.isEmpty());
  }
  AcGeCircArc2d arc;
  const std::string arcBytes = stored(AcGeCircArc2d(AcGePoint2d(1, 1), 1.0, 0.0, 1.0));
  rvdamage::writeSeed("geometry_archive", "arc", arcBytes);
  rvdamage::forEachPrefix(arcBytes, [&](const std::string& prefix) { EXPECT_EQ(loadInto(prefix, arc), -1); });
}
}  // namespace
