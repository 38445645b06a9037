// The point and face containers: archives byte for byte, headers and versions, owners, flat tables.
#include <memory>

#include "surface_fixture.h"
#include "dbents.h"

namespace {

class SurfaceContainersTest : public SurfaceFolderTest {};

TEST_F(SurfaceContainersTest, PointsArchiveMatchesHandBuiltBytes) {
  RvGeSurfacePoints points;
  points.Add(0, 0, 1);
  points.Add(RvGePoint3d(1, 0, 2));
  points.Add(0, 1, 3);
  const Bytes bytes = storeBytes(points);
  EXPECT_EQ(bytes.size(), 140u);  // 4 + 48 + 8 + 4 + 4 + 72
  EXPECT_EQ(bytes, threePointsFile());
  EXPECT_EQ((Bytes(bytes.begin(), bytes.begin() + 4)), (Bytes{0xFF, 0xFE, 0xFF, 0x18}));
}

TEST_F(SurfaceContainersTest, FacesArchiveMatchesHandBuiltBytes) {
  RvGeSurfaceFaces faces;
  faces.Add(face(0, 1, 2, -1, -1, -1));
  const Bytes bytes = storeBytes(faces);
  EXPECT_EQ(bytes.size(), 86u);  // 4 + 46 + 8 + 4 + 24
  EXPECT_EQ(bytes, oneFaceFile());
  EXPECT_EQ((Bytes(bytes.begin(), bytes.begin() + 4)), (Bytes{0xFF, 0xFE, 0xFF, 0x17}));
}

TEST_F(SurfaceContainersTest, PointIndexRoundTripsWithPoints) {
  RvGeSurfacePoints points;
  double values[8] = {1, 2, 3, 4, 5, 6, 7, 8.5};
  points.SetPointIndexFromPtr(&values);
  points.Add(1, 2, 3);
  const Bytes bytes = storeBytes(points);
  ByteBuilder expected;
  expected.str16(u"Vestrel SRF Points File.").f64(1.0).i32(8);
  for (double v : values) expected.f64(v);
  expected.i32(1).f64(1).f64(2).f64(3);
  EXPECT_EQ(bytes, expected.bytes());

  RvGeSurfacePoints back;
  ASSERT_TRUE(loadBytes(back, bytes));
  std::unique_ptr<double[]> index(back.GetPointIndexAsPtr());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(index[i], values[i]) << i;
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back[0] == RvGePoint3d(1, 2, 3), 1);

  RvGeSurfacePoints empty;
  std::unique_ptr<double[]> zeros(empty.GetPointIndexAsPtr());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(zeros[i], 0) << i;
}

TEST_F(SurfaceContainersTest, HeaderIgnoresCaseAndAcceptsTheEightBitForm) {
  struct Case {
    Bytes header;
  };
  const Case cases[] = {
      {ByteBuilder().str16(u"VESTREL SRF POINTS FILE.").bytes()},
      {ByteBuilder().str8("Vestrel SRF Points File.").bytes()},
  };
  for (const Case& c : cases) {
    Bytes file = c.header;
    const Bytes rest = ByteBuilder().f64(1.0).i32(0).i32(1).f64(4).f64(5).f64(6).bytes();
    file.insert(file.end(), rest.begin(), rest.end());
    RvGeSurface owner(CString(u"S"));
    ASSERT_TRUE(loadBytes(owner.GetSurfacePoints(), file));
    ASSERT_EQ(owner.GetSurfacePoints().GetCount(), 1);
    EXPECT_EQ(owner.GetSurfacePoints()[0] == RvGePoint3d(4, 5, 6), 1);
  }
  EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(SurfaceContainersTest, WrongHeaderOrVersionIsRefusedWithItsMessage) {
  struct Case {
    bool points;
    std::u16string header;
    double version;
    std::u16string message;
  };
  const Case cases[] = {
      {true, u"Vestrel SRF Faces File.", 1.0, kPointsFormat},
      {true, u"Vestrel SRF Points File.", 1.0000001, kPointsVersion},
      {true, u"Vestrel SRF Points File.", 2.0, kPointsVersion},
      {false, u"Vestrel SRF Points File.", 1.0, kFacesFormat},
      {false, u"Vestrel SRF Faces File.", 1.0000001, kFacesVersion},
  };
  for (const Case& c : cases) {
    const Bytes file = ByteBuilder().str16(c.header).f64(c.version).i32(0).i32(0).bytes();
    const std::string p = path("S", c.points ? ".pnt" : ".tin");
    writeFile(p, file);
    RvGeSurface owner(CString(u"S"));
    ASSERT_EQ(owner.Init(folder()), 1);
    RvGeSurfacePoints& points = owner.GetSurfacePoints();
    RvGeSurfaceFaces& faces = owner.GetSurfaceFaces();
    points.Add(1, 1, 1);
    faces.Add(face(0, 0, 0, -1, -1, -1));
    const int loaded = c.points ? points.Load() : faces.Load();
    EXPECT_EQ(loaded, 0) << c.version;
    EXPECT_EQ(c.points ? points.GetCount() : faces.GetCount(), 0);
    EXPECT_EQ(c.points ? points.GetLastLoadResult() : faces.GetLastLoadResult(), RvGeLoadResult::refused);
    EXPECT_EQ(takeBoxes(), std::vector<std::u16string>{c.message}) << c.version;
    EXPECT_EQ(readFile(p), file);

    // A free-standing container stays silent, and stays empty.
    RvGeSurfacePoints freePoints;
    RvGeSurfaceFaces freeFaces;
    freePoints.Add(1, 1, 1);
    if (c.points) {
      EXPECT_FALSE(freePoints.SaveAs(CString(u"")));
      loadBytes(freePoints, file);
      EXPECT_EQ(freePoints.GetCount(), 0);
    } else {
      loadBytes(freeFaces, file);
      EXPECT_EQ(freeFaces.GetCount(), 0);
    }
    EXPECT_TRUE(takeBoxes().empty());
  }
}

TEST_F(SurfaceContainersTest, FacesFileCutInsideAFaceLoadsNothing) {
  Bytes file = oneFaceFile();
  file.resize(file.size() - 5);
  writeFile(path("S", ".tin"), file);
  RvGeSurface owner(CString(u"S"));
  ASSERT_EQ(owner.Init(folder()), 1);
  EXPECT_EQ(owner.GetSurfaceFaces().Load(), 0);
  EXPECT_EQ(owner.GetSurfaceFaces().GetCount(), 0);
  EXPECT_EQ(takeBoxes(), std::vector<std::u16string>{kFacesLoad});
  EXPECT_EQ(readFile(path("S", ".tin")), file);
}

// The faces file of one face with the six values given, built by hand.
Bytes oneFaceFileOf(int i0, int i1, int i2, int l0, int l1, int l2) {
  return ByteBuilder()
      .str16(u"Vestrel SRF Faces File.")
      .f64(1.0)
      .i32(1)
      .i32(i0)
      .i32(i1)
      .i32(i2)
      .i32(l0)
      .i32(l1)
      .i32(l2)
      .bytes();
}

TEST_F(SurfaceContainersTest, FacesLoadedAloneRefuseIndexesOutsideTheArrays) {
  struct Case {
    int values[6];
    int ownerPoints;  // points the owner holds when the faces are loaded
    bool loads;
  } cases[] = {
      {{0, 1, 2, -1, -1, -1}, 3, true},
      {{0, -1, 2, -1, -1, -1}, 0, false},
      {{0, 1, -2147483647 - 1, -1, -1, -1}, 3, false},
      {{0, 1, 3, -1, -1, -1}, 3, false},
      {{0, 1, 2, 1, -1, -1}, 0, false},
      {{0, 1, 2, -1, -2, -1}, 3, false},
      {{0, 1, 2, -1, -1, 2147483647}, 3, false},
      {{0, 1, 5, -1, -1, -1}, 0, true},  // no points loaded yet: only the access can tell
  };
  for (const Case& c : cases) {
    const int* v = c.values;
    const Bytes file = oneFaceFileOf(v[0], v[1], v[2], v[3], v[4], v[5]);
    writeFile(path("S", ".tin"), file);
    RvGeSurface owner(CString(u"S"));
    ASSERT_EQ(owner.Init(folder()), 1);
    for (int i = 0; i < c.ownerPoints; ++i) owner.GetSurfacePoints().Add(i, 0, 0);
    EXPECT_EQ(owner.GetSurfaceFaces().Load(), c.loads ? 1 : 0) << v[2] << " " << v[3];
    EXPECT_EQ(owner.GetSurfaceFaces().GetCount(), c.loads ? 1 : 0);
    EXPECT_EQ(takeBoxes(), c.loads ? std::vector<std::u16string>{} : std::vector<std::u16string>{kFacesLoad});
    EXPECT_EQ(readFile(path("S", ".tin")), file);
  }
}

// A face whose index names no point of its owner reads no point and makes no host face.
TEST_F(SurfaceContainersTest, FaceIndexesAreCheckedAtAccess) {
  RvGeSurface owner(CString(u"S"));
  for (int i = 0; i < 3; ++i) owner.GetSurfacePoints().Add(i + 1, 2 * i, 3);
  RvGeSurfaceFaces& faces = owner.GetSurfaceFaces();
  faces.Add(face(0, 1, 2, -1, -1, -1));
  faces.Add(face(2, 100, 1, -1, -1, -1));
  faces.Add(face(-100, 0, 1, -1, -1, -1));
  EXPECT_EQ(faces[0].GetPoint3dAt(2) == RvGePoint3d(3, 4, 3), 1);
  std::unique_ptr<AcDbFace> good(faces[0].GetAcDbFace());
  EXPECT_NE(good, nullptr);
  EXPECT_EQ(faces[1].GetPoint3dAt(1) == RvGePoint3d(0, 0, 0), 1);
  EXPECT_EQ(faces[1].GetPoint3dAt(0) == RvGePoint3d(3, 4, 3), 1);
  EXPECT_EQ(faces[1].GetAcDbFace(), nullptr);
  EXPECT_EQ(faces[1].GetAcDbFacePlan(), nullptr);
  EXPECT_EQ(faces[2].GetPoint3dAt(0) == RvGePoint3d(0, 0, 0), 1);
  EXPECT_EQ(faces[2].GetAcDbFacePlan(), nullptr);
  // Slots outside 0..2 name no point either.
  EXPECT_EQ(faces[0].GetPoint3dAt(3) == RvGePoint3d(0, 0, 0), 1);
  EXPECT_EQ(faces[0].GetPoint3dAt(-1) == RvGePoint3d(0, 0, 0), 1);
}

TEST_F(SurfaceContainersTest, CountBeyondTheFileIsRefusedWithoutAllocatingForIt) {
  const Bytes file = ByteBuilder().str16(u"Vestrel SRF Points File.").f64(1.0).i32(0x7FFFFFFF).f64(1).bytes();
  writeFile(path("S", ".pnt"), file);
  RvGeSurface owner(CString(u"S"));
  ASSERT_EQ(owner.Init(folder()), 1);
  EXPECT_EQ(owner.GetSurfacePoints().Load(), 0);
  EXPECT_EQ(owner.GetSurfacePoints().GetCount(), 0);
  EXPECT_EQ(owner.GetSurfacePoints().GetPointIndexCount(), 0);
  EXPECT_EQ(takeBoxes(), std::vector<std::u16string>{kPointsLoad});
}

TEST_F(SurfaceContainersTest, HeaderLengthBeyondTheFileIsRefused) {
  // The 16-bit string form with a 32-bit length of 0xFFFFFFFE characters and a few bytes after it.
  const Bytes file = ByteBuilder().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).i32(-2).f64(1.0).i32(0).bytes();
  writeFile(path("S", ".tin"), file);
  RvGeSurface owner(CString(u"S"));
  ASSERT_EQ(owner.Init(folder()), 1);
  EXPECT_EQ(owner.GetSurfaceFaces().Load(), 0);
  EXPECT_EQ(takeBoxes(), std::vector<std::u16string>{kFacesLoad});
  EXPECT_EQ(readFile(path("S", ".tin")), file);
}

TEST_F(SurfaceContainersTest, SaveAndLoadWithoutFileNameDoNothing) {
  RvGeSurfacePoints points;
  points.Add(1, 2, 3);
  EXPECT_EQ(points.Save(), 0);
  EXPECT_EQ(points.Load(), 0);
  RvGeSurfaceFaces faces;
  EXPECT_EQ(faces.Save(), 0);
  EXPECT_EQ(faces.Load(), 0);
  EXPECT_EQ(faces.SaveAs(CString(u"")), 0);
}

TEST_F(SurfaceContainersTest, SaveAsWritesTheFileAndKeepsTheName) {
  RvGeSurfacePoints points;
  points.Add(0, 0, 1);
  points.Add(1, 0, 2);
  points.Add(0, 1, 3);
  const std::string p = m_root + "/copy.pnt";
  EXPECT_EQ(points.SaveAs(CString(p.c_str())), 1);
  EXPECT_TRUE(points.GetFileName().IsEmpty());
  EXPECT_EQ(readFile(p), threePointsFile());
  EXPECT_EQ(points.SaveAs(CString((m_root + "/missing/x.pnt").c_str())), 0);
}

TEST_F(SurfaceContainersTest, FaceOwnersFollowTheContainer) {
  RvGeSurface a(CString(u"A"));
  RvGeSurface b(CString(u"B"));
  RvGeSurfaceFaces& fa = a.GetSurfaceFaces();
  RvGeFace f = face(0, 1, 2, -1, -1, -1);
  f.SetOwnerSurface(&b);
  EXPECT_EQ(fa.Add(f), 0);
  EXPECT_EQ(fa[0].GetOwnerSurface(), &a);
  fa.SetAt(0, f);
  EXPECT_EQ(fa.GetAt(0).GetOwnerSurface(), &a);

  RvGeSurfaceFaces copy(fa);
  EXPECT_EQ(copy.GetOwner(), nullptr);
  EXPECT_EQ(copy[0].GetOwnerSurface(), nullptr);
  EXPECT_EQ(copy[0] == f, 1);

  b.GetSurfaceFaces() = fa;
  EXPECT_EQ(b.GetSurfaceFaces().GetOwner(), &b);
  EXPECT_EQ(b.GetSurfaceFaces()[0].GetOwnerSurface(), &b);

  ASSERT_TRUE(loadBytes(b.GetSurfaceFaces(), oneFaceFile()));
  EXPECT_EQ(b.GetSurfaceFaces()[0].GetOwnerSurface(), &b);

  fa.SetSize(3);
  EXPECT_EQ(fa.GetCount(), 3);
  EXPECT_EQ(fa[2].GetOwnerSurface(), nullptr);
  fa.SetSize(-4);
  EXPECT_EQ(fa.GetCount(), 0);
}

TEST_F(SurfaceContainersTest, ContainerEditing) {
  RvGeSurfacePoints points;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points.Add(i, 0, 0), i);
  points.RemoveAt(-1);
  points.RemoveAt(4);
  EXPECT_EQ(points.GetCount(), 4);
  points.RemoveAt(1);
  EXPECT_EQ(points[1].x, 2);
  points.RemoveFirst();
  points.RemoveLast();
  ASSERT_EQ(points.GetCount(), 1);
  EXPECT_EQ(points.GetAt(0).x, 2);
  points.SetAt(0, RvGePoint3d(7, 8, 9));
  EXPECT_EQ(points[0] == RvGePoint3d(7, 8, 9), 1);
  double values[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  points.SetPointIndexFromPtr(&values);
  points.RemoveAll();
  EXPECT_EQ(points.GetCount(), 0);
  EXPECT_EQ(points.GetPointIndexCount(), 8);  // the index stays

  RvGeSurfacePoints copy(points);
  EXPECT_EQ(copy.GetPointIndexCount(), 8);
  EXPECT_EQ(copy.GetOwner(), nullptr);

  RvGeSurfaceFaces faces;
  for (int i = 0; i < 3; ++i) faces.Add(face(i, i, i, -1, -1, -1));
  faces.RemoveAt(3);
  faces.RemoveAt(0);
  EXPECT_EQ(faces[0].GetIndex(0), 1);
  faces.RemoveLast();
  faces.RemoveFirst();
  faces.RemoveFirst();
  EXPECT_EQ(faces.GetCount(), 0);
}

TEST_F(SurfaceContainersTest, FlatTablesAreOneBasedAndZeroFilled) {
  RvGeSurfacePoints points;
  EXPECT_EQ(points.GetPointsAsPtr(0), nullptr);
  points.Add(1, 2, 3);
  points.Add(4, 5, 6);
  points.Add(7, 8, 9);
  std::unique_ptr<double[]> table(points.GetPointsAsPtr(5));
  const double expected[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(table[i], expected[i]) << i;
  std::unique_ptr<double[]> first(points.GetPointsAsPtr(1));
  EXPECT_EQ(first[2], 3);

  RvGeSurfaceFaces faces;
  int(*indexes)[3] = nullptr;
  int(*links)[3] = nullptr;
  EXPECT_EQ(faces.GetIndexesAsPtr(0), nullptr);
  EXPECT_EQ(faces.GetLinksAsPtr(0), nullptr);
  EXPECT_EQ(faces.GetDataAsPtr(indexes, links, 0), 0);
  EXPECT_EQ(indexes, nullptr);
  faces.Add(face(0, 1, 2, 3, -1, 0));
  faces.Add(face(2, 1, 0, -1, -1, -1));
  std::unique_ptr<int[]> linkTable(faces.GetLinksAsPtr(0));
  EXPECT_EQ(linkTable[0], 4);
  EXPECT_EQ(linkTable[1], 0);
  EXPECT_EQ(linkTable[2], 1);
  std::unique_ptr<int[]> indexTable(faces.GetIndexesAsPtr(3));
  const int expectedIndexes[9] = {1, 2, 3, 3, 2, 1, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(indexTable[i], expectedIndexes[i]) << i;

  ASSERT_EQ(faces.GetDataAsPtr(indexes, links, 0), 1);
  EXPECT_EQ(indexes[1][0], 3);
  EXPECT_EQ(links[0][0], 4);
  EXPECT_EQ(links[1][2], 0);
  delete[] reinterpret_cast<int*>(indexes);
  delete[] reinterpret_cast<int*>(links);
}

}  // namespace
