// The surface: folder and file names, opening and closing, saving, damaged files and the error box.
#include <filesystem>

#include "rvdamage.h"
#include "surface_fixture.h"

namespace {

// Exposes the cache test.
class TestSurface : public RvGeSurface {
public:
  using RvGeSurface::RvGeSurface;
  int cacheExists() const { return IsCacheMathDataExist(); }
};

// Adds the two steps the damaged-file tests share: planting a .pnt and .tin pair, and checking
// that a refused pair opens as an empty surface without being overwritten.
class SurfaceTest : public SurfaceFolderTest {
protected:
  // Writes the pair of files of a surface as given.
  void writePair(const std::string& name, const Bytes& points, const Bytes& faces) {
    writeFile(path(name, ".pnt"), points);
    writeFile(path(name, ".tin"), faces);
  }
  // Opens a surface on the files, expects it open and empty with the given boxes, then closes and saves
  // it and expects both files unchanged.
  void expectOpensEmptyAndKeepsFiles(const std::string& name, const std::vector<std::u16string>& boxes,
                                     const std::string& what) {
    // The bytes are taken before Open, because Open, SaveAll and Close could each write the files;
    // the comparison at the end covers all three.
    const Bytes points = readFile(path(name, ".pnt"));
    const Bytes faces = readFile(path(name, ".tin"));
    TestSurface s{CString(name.c_str())};
    ASSERT_EQ(s.Init(folder()), 1);
    // A refused pair is not a failed Open: the answer is still 1 and the surface counts as open,
    // with both arrays empty and no cache built.
    EXPECT_EQ(s.Open(), 1) << what;
    EXPECT_EQ(s.IsOpen(), 1) << what;
    EXPECT_EQ(s.GetSurfacePoints().GetCount(), 0) << what;
    EXPECT_EQ(s.GetSurfaceFaces().GetCount(), 0) << what;
    EXPECT_EQ(s.cacheExists(), 0) << what;
    // Compares the texts, their number and their order, so an extra box fails the test as much as
    // a missing one.
    EXPECT_EQ(takeBoxes(), boxes) << what;
    // SaveAll and Close both report success although they leave the files alone; an empty surface
    // written here would destroy the data that could not be loaded.
    EXPECT_EQ(s.SaveAll(), 1);
    EXPECT_EQ(s.Close(), 1);
    EXPECT_EQ(readFile(path(name, ".pnt")), points) << what;
    EXPECT_EQ(readFile(path(name, ".tin")), faces) << what;
  }
};

TEST_F(SurfaceTest, FileNamesAndFolder) {
  RvGeSurface hill(CString(u"Hill"));
  // Init joins folder, surface name and file name, so the name appears twice in the path. Nothing
  // is opened here, so the drive need not exist.
  hill.Init(CString(u"D:\\Work"));
  EXPECT_EQ(hill.GetSurfacePoints().GetFileName(), CString(u"D:\\Work\\Hill\\Hill.pnt"));
  EXPECT_EQ(hill.GetSurfaceFaces().GetFileName(), CString(u"D:\\Work\\Hill\\Hill.tin"));
  EXPECT_EQ(hill.GetName(), CString(u"Hill"));

  // Without Init there is no folder to work in: the file operations answer 0 and create nothing.
  RvGeSurface s(CString(u"Hill"));
  EXPECT_EQ(s.Save(), 0);
  EXPECT_EQ(s.Load(), 0);
  EXPECT_EQ(s.Open(), 0);
  EXPECT_EQ(s.Close(), 0);
  EXPECT_EQ(s.SaveAll(), 0);
  EXPECT_FALSE(std::filesystem::exists(surfaceFolder("Hill")));
  ASSERT_EQ(s.Init(folder()), 1);
  // Load succeeds with no files present, and the folder exists afterwards. Neither Load nor Save
  // produces a points file; that is left to Open and the writes that follow it.
  EXPECT_EQ(s.Load(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(surfaceFolder("Hill")));
  EXPECT_EQ(s.Save(), 1);  // an existing folder is fine
  EXPECT_FALSE(std::filesystem::exists(path("Hill", ".pnt")));
}

TEST_F(SurfaceTest, NamesThatWouldLeaveTheFolderAreRefused) {
  // Parent and current folder, the empty name, both kinds of separator and a drive prefix: joined
  // to the root, these would not name a plain subfolder of it.
  const char16_t* names[] = {u"..", u".", u"", u"a\\b", u"../up", u"a/b", u"C:x"};
  for (const char16_t* name : names) {
    // The braces matter: with parentheses this would declare a function taking a CString, not a
    // surface.
    RvGeSurface s{CString(name)};
    EXPECT_EQ(s.Init(folder()), 0) << CString(name).GetLength();
    // Save and Open after the refused Init must fail too, so a caller that ignores Init's answer
    // still writes nothing.
    EXPECT_EQ(s.Save(), 0);
    EXPECT_EQ(s.Open(), 0);
  }
  // A distance of 0 from begin to end means the root is still empty, so no refused name left a
  // folder behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_root), std::filesystem::directory_iterator()), 0);
  // Two dots inside a longer name are ordinary characters; a check that merely searched for ".."
  // would refuse this valid name.
  RvGeSurface dotted(CString(u"a..b"));
  EXPECT_EQ(dotted.Init(folder()), 1);
}

TEST_F(SurfaceTest, SaveAllOnAClosedSurfaceCreatesOnlyTheFolder) {
  RvGeSurface s(CString(u"Pit"));
  ASSERT_EQ(s.Init(folder()), 1);
  // The flag is set by hand on a surface that was never opened, to show that SaveAll clears it
  // even when there are no contents to write.
  s.SetModifiedFlag(1);
  EXPECT_EQ(s.IsModified(), 1);
  EXPECT_EQ(s.SaveAll(), 1);
  EXPECT_EQ(s.IsModified(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(surfaceFolder("Pit")));
  EXPECT_FALSE(std::filesystem::exists(path("Pit", ".pnt")));
  EXPECT_FALSE(std::filesystem::exists(path("Pit", ".tin")));
}

TEST_F(SurfaceTest, OpenWithoutFilesCreatesEmptyFiles) {
  TestSurface s(CString(u"New"));
  ASSERT_EQ(s.Init(folder()), 1);
  // Save makes the folder first, so that Open finds a folder with neither file in it.
  ASSERT_EQ(s.Save(), 1);
  EXPECT_EQ(s.Open(), 1);
  EXPECT_EQ(s.IsOpen(), 1);
  EXPECT_EQ(s.cacheExists(), 0);
  // The empty points file is title, version, index count 0 and point count 0; the faces file has a
  // single count. An empty pair is consistent, so no box appears.
  EXPECT_EQ(readFile(path("New", ".pnt")),
            ByteBuilder().str16(u"Vestrel SRF Points File.").f64(1.0).i32(0).i32(0).bytes());
  EXPECT_EQ(readFile(path("New", ".tin")), ByteBuilder().str16(u"Vestrel SRF Faces File.").f64(1.0).i32(0).bytes());
  EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(SurfaceTest, SaveAndReopenGivesBackEveryPointAndFace) {
  {
    TestSurface s(CString(u"Hill"));
    ASSERT_EQ(s.Init(folder()), 1);
    ASSERT_EQ(s.Save(), 1);
    ASSERT_EQ(s.Open(), 1);
    RvGeSurfacePoints& points = s.GetSurfacePoints();
    points.Add(0, 0, 1);
    points.Add(10, 0, 2.5);
    points.Add(0, 10, -3);
    // 1e-300 is below the range of a float, so it comes back unchanged only if coordinates are
    // stored as full doubles.
    points.Add(10, 10, 1e-300);
    // The address of the whole array is passed, and its eight doubles show up in the file after a
    // count of 8.
    double index[8] = {1, 2, 3, 4, -5, 6, 7, 8};
    points.SetPointIndexFromPtr(&index);
    // The links of the two faces name each other: the first holds 1, the second holds 0. Both are
    // valid because the array has two faces, and -1 stands for no neighbour.
    s.GetSurfaceFaces().Add(face(0, 1, 2, 1, -1, -1));
    s.GetSurfaceFaces().Add(face(1, 3, 2, -1, -1, 0));
    s.SetModifiedFlag(1);
    // There is no SaveAll before this, so the files checked below are the ones Close wrote before
    // it emptied the arrays.
    EXPECT_EQ(s.Close(), 1);
    EXPECT_EQ(s.IsOpen(), 0);
    EXPECT_EQ(s.IsModified(), 1);  // Close leaves the flag
    // points is a reference into s, so it stays valid after Close and shows the emptied array.
    EXPECT_EQ(points.GetCount(), 0);
    EXPECT_EQ(s.GetSurfaceFaces().GetCount(), 0);
  }
  // The written points file, built by hand.
  ByteBuilder expectedPoints;
  // The point index comes before the points, with its own count; 8 is the number of doubles, not
  // of points.
  expectedPoints.str16(u"Vestrel SRF Points File.").f64(1.0).i32(8);
  for (double v : {1.0, 2.0, 3.0, 4.0, -5.0, 6.0, 7.0, 8.0}) expectedPoints.f64(v);
  expectedPoints.i32(4).f64(0).f64(0).f64(1).f64(10).f64(0).f64(2.5).f64(0).f64(10).f64(-3).f64(10).f64(10).f64(1e-300);
  EXPECT_EQ(readFile(path("Hill", ".pnt")), expectedPoints.bytes());
  EXPECT_EQ(readFile(path("Hill", ".tin")), ByteBuilder()
                                                .str16(u"Vestrel SRF Faces File.")
                                                .f64(1.0)
                                                .i32(2)
                                                .i32(0)
                                                .i32(1)
                                                .i32(2)
                                                .i32(1)
                                                .i32(-1)
                                                .i32(-1)
                                                .i32(1)
                                                .i32(3)
                                                .i32(2)
                                                .i32(-1)
                                                .i32(-1)
                                                .i32(0)
                                                .bytes());

  // A second object is used so that everything checked from here on came from the files.
  TestSurface back(CString(u"Hill"));
  ASSERT_EQ(back.Init(folder()), 1);
  ASSERT_EQ(back.Open(), 1);
  const RvGeSurfacePoints& points = back.GetSurfacePoints();
  ASSERT_EQ(points.GetCount(), 4);
  EXPECT_EQ(points[0] == RvGePoint3d(0, 0, 1), 1);
  EXPECT_EQ(points[1] == RvGePoint3d(10, 0, 2.5), 1);
  EXPECT_EQ(points[2] == RvGePoint3d(0, 10, -3), 1);
  EXPECT_EQ(points[3] == RvGePoint3d(10, 10, 1e-300), 1);
  ASSERT_EQ(points.GetPointIndexCount(), 8);
  const RvGeSurfaceFaces& faces = back.GetSurfaceFaces();
  ASSERT_EQ(faces.GetCount(), 2);
  EXPECT_EQ(faces[0] == face(0, 1, 2, 1, -1, -1), 1);
  EXPECT_EQ(faces[1] == face(1, 3, 2, -1, -1, 0), 1);
  // A face is six ints in the file, with no owner among them, so loading has to set the owner to
  // the surface that reads it.
  EXPECT_EQ(faces[0].GetOwnerSurface(), &back);
  EXPECT_EQ(faces[1].GetOwnerSurface(), &back);
  EXPECT_EQ(back.cacheExists(), 1);
  // The cache numbers from 1: vertices 0, 1, 2 become 1, 2, 3, and 1, 3, 2 become 2, 4, 3.
  const int expectedIndexes[6] = {1, 2, 3, 2, 4, 3};
  // Links shift by one as well, so 0 means no neighbour: face 0 has 1, -1, -1 and gives 2, 0, 0;
  // face 1 has -1, -1, 0 and gives 0, 0, 1.
  const int expectedLinks[6] = {2, 0, 0, 0, 0, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(back.GetCacheIndexes()[i], expectedIndexes[i]) << i;
    EXPECT_EQ(back.GetCacheLinks()[i], expectedLinks[i]) << i;
  }
  // Points lie flat, three doubles each, so slots 3 to 5 are point 1 (10, 0, 2.5) and slots 4 and
  // 5 are its y and z.
  EXPECT_EQ(back.GetCachePoints()[4], 0);
  EXPECT_EQ(back.GetCachePoints()[5], 2.5);
  EXPECT_TRUE(takeBoxes().empty());

  // A second Open does not reload.
  back.GetSurfacePoints().Add(1, 1, 1);
  EXPECT_EQ(back.Open(), 1);
  // Four loaded points and the added one; a reload would have brought the count back to 4 and lost
  // the edit.
  EXPECT_EQ(back.GetSurfacePoints().GetCount(), 5);
  EXPECT_EQ(back.Close(), 1);
  EXPECT_EQ(back.cacheExists(), 0);
}

TEST_F(SurfaceTest, TooFewPointsOpensEmptyAndKeepsTheFiles) {
  // The file is well formed and complete. It is refused for its content, since two points cannot
  // make a triangle, and the box is the format one.
  const Bytes twoPoints = ByteBuilder()
                              .str16(u"Vestrel SRF Points File.")
                              .f64(1.0)
                              .i32(0)
                              .i32(2)
                              .f64(0)
                              .f64(0)
                              .f64(0)
                              .f64(1)
                              .f64(1)
                              .f64(1)
                              .bytes();
  const Bytes faces = ByteBuilder()
                          .str16(u"Vestrel SRF Faces File.")
                          .f64(1.0)
                          .i32(1)
                          .i32(0)
                          .i32(1)
                          .i32(1)
                          .i32(-1)
                          .i32(-1)
                          .i32(-1)
                          .bytes();
  writePair("Two", twoPoints, faces);
  // One box alone: the faces file does not get a complaint of its own once the points are refused
  // for being too few.
  expectOpensEmptyAndKeepsFiles("Two", {kPointsFormat}, "two points");
}

TEST_F(SurfaceTest, PointsWithoutFacesOpenEmptyAndKeepTheFiles) {
  // Three good points are dropped as well when there are no faces, so the surface never opens with
  // half of the pair.
  writePair("Bare", threePointsFile(), ByteBuilder().str16(u"Vestrel SRF Faces File.").f64(1.0).i32(0).bytes());
  expectOpensEmptyAndKeepsFiles("Bare", {kFacesFormat}, "faceless");
}

TEST_F(SurfaceTest, MissingFacesFileIsCreatedAndThePointsFileKept) {
  // With the .tin missing, Open first creates an empty one and then meets the same faceless pair
  // as in the test above, hence the faces format box.
  writeFile(path("Half", ".pnt"), threePointsFile());
  TestSurface s(CString(u"Half"));
  ASSERT_EQ(s.Init(folder()), 1);
  ASSERT_EQ(s.Open(), 1);
  EXPECT_EQ(s.GetSurfacePoints().GetCount(), 0);
  EXPECT_EQ(takeBoxes(), std::vector<std::u16string>{kFacesFormat});
  EXPECT_EQ(readFile(path("Half", ".tin")), ByteBuilder().str16(u"Vestrel SRF Faces File.").f64(1.0).i32(0).bytes());
  EXPECT_EQ(s.Close(), 1);
  // Close must not write the emptied points array over the file, which still holds three good
  // points.
  EXPECT_EQ(readFile(path("Half", ".pnt")), threePointsFile());
}

TEST_F(SurfaceTest, FaceIndexesOrLinksOutsideTheArraysAreRefused) {
  struct Case {
    RvGeFace bad;
  };
  // With three points and one face, vertex indexes run from 0 to 2 and links from -1 to 0. The
  // cases sit just outside: vertex 3, vertex -1, link 1 and link -2.
  const Case cases[] = {{face(0, 1, 3, -1, -1, -1)},
                        {face(0, -1, 2, -1, -1, -1)},
                        {face(0, 1, 2, 1, -1, -1)},
                        {face(0, 1, 2, -1, -2, -1)}};
  for (const Case& c : cases) {
    RvGeSurfaceFaces faces;
    faces.Add(c.bad);
    // The bad face is stored by the array's own serialisation, so the file is sound except for the
    // index or link under test.
    writePair("Bad", threePointsFile(), storeBytes(faces));
    expectOpensEmptyAndKeepsFiles("Bad", {kFacesLoad}, "bad face");
  }
}

TEST_F(SurfaceTest, ForeignFilesAreKept) {
  Bytes wrongVersion = oneFaceFile();
  const Bytes version = ByteBuilder().f64(1.5).bytes();
  // Byte 50 is where the version starts: 4 bytes of string prefix and 23 two-byte characters come
  // before it.
  std::copy(version.begin(), version.end(), wrongVersion.begin() + 50);
  writePair("Old", threePointsFile(), wrongVersion);
  expectOpensEmptyAndKeepsFiles("Old", {kFacesVersion}, "faces version");

  Bytes pointsVersion = threePointsFile();
  // The points title is one character longer than the faces title, so its version starts two bytes
  // later, at 52.
  std::copy(version.begin(), version.end(), pointsVersion.begin() + 52);
  writePair("OldP", pointsVersion, oneFaceFile());
  expectOpensEmptyAndKeepsFiles("OldP", {kPointsVersion}, "points version");

  writePair("Swap", oneFaceFile(), threePointsFile());
  // Two boxes, points first: a points file with the wrong title does not stop the faces file from
  // being read and reported.
  expectOpensEmptyAndKeepsFiles("Swap", {kPointsFormat, kFacesFormat}, "swapped");
}

TEST_F(SurfaceTest, EveryTruncationIsRefusedAndLeavesTheFiles) {
  const Bytes points = threePointsFile();
  const Bytes faces = oneFaceFile();
  // Starts at length 0: an existing but empty file is a load error, unlike a missing one, which is
  // created. The last cut lacks a single byte.
  for (size_t length = 0; length < points.size(); ++length) {
    writePair("Cut", Bytes(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(length)), faces);
    expectOpensEmptyAndKeepsFiles("Cut", {kPointsLoad}, "points cut at " + std::to_string(length));
  }
  for (size_t length = 0; length < faces.size(); ++length) {
    writePair("Cut", points, Bytes(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(length)));
    expectOpensEmptyAndKeepsFiles("Cut", {kFacesLoad}, "faces cut at " + std::to_string(length));
  }
  // The whole pair opens.
  writePair("Cut", points, faces);
  // Shows that the cuts caused the refusals above, since the same bytes in full load three points
  // and one face.
  TestSurface s(CString(u"Cut"));
  ASSERT_EQ(s.Init(folder()), 1);
  ASSERT_EQ(s.Open(), 1);
  EXPECT_EQ(s.GetSurfacePoints().GetCount(), 3);
  EXPECT_EQ(s.GetSurfaceFaces().GetCount(), 1);
}

TEST_F(SurfaceTest, KeptFileIsWrittenOnceTheSurfaceHasNewContent) {
  Bytes cut = oneFaceFile();
  // The title and version take 58 bytes, so the cut falls two bytes into the face count.
  cut.resize(60);
  writePair("Redo", threePointsFile(), cut);
  RvGeSurface s(CString(u"Redo"));
  ASSERT_EQ(s.Init(folder()), 1);
  ASSERT_EQ(s.Open(), 1);
  // Discards the load error box, which is not the subject here.
  takeBoxes();
  s.GetSurfacePoints().Add(0, 0, 0);
  s.GetSurfacePoints().Add(1, 0, 0);
  s.GetSurfacePoints().Add(0, 1, 0);
  // The vertex order is reversed from that of the original face, so the bytes compared below can
  // only come from this new face.
  s.GetSurfaceFaces().Add(face(2, 1, 0, -1, -1, -1));
  EXPECT_EQ(s.SaveAll(), 1);
  EXPECT_EQ(readFile(path("Redo", ".tin")), ByteBuilder()
                                                .str16(u"Vestrel SRF Faces File.")
                                                .f64(1.0)
                                                .i32(1)
                                                .i32(2)
                                                .i32(1)
                                                .i32(0)
                                                .i32(-1)
                                                .i32(-1)
                                                .i32(-1)
                                                .bytes());
  // 52 for the title, 8 for the version, 4 for each of the two counts and 72 for three points.
  EXPECT_EQ(readFile(path("Redo", ".pnt")).size(), 140u);
}

TEST_F(SurfaceTest, ErrorBoxTexts) {
  struct Case {
    int object;
    int error;
    std::u16string text;
  };
  // The error number picks the opening words (0 format, 1 version, 2 save, 3 load) and the object
  // number picks the file named at the end. The pair 0, 7 gets the general text for an unknown
  // save error.
  const Case cases[] = {
      {4, 2, u"Ошибка сохранения в файле Границ поверхности."},
      {0, 7, u"Неизвестная ошибка сохранения."},
      {6, 3, u"Ошибка загрузки в файле Красных горизонталей поверхности."},
      {3, 0, u"Некорректный формат файла Структурных линий поверхности."},
      {5, 1, u"Некорректная версия файла Опорных точек поверхности."},
  };
  RvGeSurface s(CString(u"S"));
  for (const Case& c : cases) {
    s.ShowSerializeError(static_cast<RvMt::ObjectType>(c.object), static_cast<RvMt::SerializeErrorType>(c.error));
    const auto records = rvMessageBoxes::records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, c.text);
    EXPECT_EQ(records[0].caption, u"Vestrel");
    EXPECT_EQ(records[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    // Cleared in each round so that the size check above sees the box of one case.
    rvMessageBoxes::clearRecords();
  }
  // The box restores the resource handle it found.
  HINSTANCE before = AfxGetResourceHandle();
  s.ShowSerializeError(RvMt::otPoints, RvMt::setLoad);
  EXPECT_EQ(AfxGetResourceHandle(), before);
}

TEST_F(SurfaceTest, DisplayFacesNoMessagesDoesNothing) {
  RvGeSurface s(CString(u"S"));
  EXPECT_EQ(s.DisplayFacesNoMessages(3, L"x"), 1);
  // Creates the object by class name through the runtime class, with no constructor arguments, so
  // name and owners must be right without them.
  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("RvGeSurface"));
  ASSERT_NE(made, nullptr);
  auto* blank = static_cast<RvGeSurface*>(made.get());
  EXPECT_TRUE(blank->GetName().IsEmpty());
  EXPECT_EQ(blank->GetSurfacePoints().GetOwner(), blank);
  EXPECT_EQ(blank->GetSurfaceFaces().GetOwner(), blank);
  // The surface itself stores nothing in an archive; its points and faces travel through their own
  // files.
  EXPECT_TRUE(storeBytes(*blank).empty());
  for (const char* name : {"RvGeSurface", "RvGeSurfacePoints", "RvGeSurfaceFaces"}) {
    std::unique_ptr<CObject> one(CRuntimeClass::CreateObject(name));
    ASSERT_NE(one, nullptr) << name;
    EXPECT_EQ(one->GetRuntimeClass()->m_wSchema, 1u);
  }
}

// Each changed byte of either file opens the surface with the pair or empty, never a crash or a hang.
TEST_F(SurfaceTest, ChangedBytesOpenTheSurfaceOrLeaveItEmpty) {
  const Bytes points = threePointsFile();
  const Bytes faces = oneFaceFile();
  // The byte-change helper works on strings, so the two files are converted here and back to bytes
  // in the lambda.
  const std::string pointsText(points.begin(), points.end()), facesText(faces.begin(), faces.end());
  rvdamage::writeSeed("surface_points", "three.pnt", pointsText);
  rvdamage::writeSeed("surface_faces", "one.tin", facesText);
  auto open = [&](const std::string& pnt, const std::string& tin) {
    writePair("Changed", Bytes(pnt.begin(), pnt.end()), Bytes(tin.begin(), tin.end()));
    TestSurface s(CString(u"Changed"));
    // ASSERT returns from the lambda alone, so one failing change does not stop the remaining
    // ones.
    ASSERT_EQ(s.Init(folder()), 1);
    EXPECT_EQ(s.Open(), 1);
    const int count = s.GetSurfacePoints().GetCount();
    // Either the pair was accepted whole or everything was dropped; a count of 1 or 2 would mean a
    // partly loaded file was kept.
    EXPECT_TRUE(count == 0 || count == 3);
    takeBoxes();
  };
  // One file is changed while the other stays whole, so a refusal can be traced to a single byte.
  rvdamage::forEachByteChange(pointsText, [&](const std::string& changed) { open(changed, facesText); });
  rvdamage::forEachByteChange(facesText, [&](const std::string& changed) { open(pointsText, changed); });
}

// A write that fails (here: its temporary file lands on a full device) keeps the old files whole, leaves
// no temporary file, and Close answers failure with the surface still open and holding its contents.
TEST_F(SurfaceTest, AFailedWriteKeepsTheFilesAndCloseAnswersFailure) {
  writePair("Full", threePointsFile(), oneFaceFile());
  TestSurface s(CString(u"Full"));
  ASSERT_EQ(s.Init(folder()), 1);
  ASSERT_EQ(s.Open(), 1);
  // A fourth point makes the contents differ from the file, so the old bytes below prove that
  // nothing was replaced.
  s.GetSurfacePoints().Add(5, 5, 5);
  // The name has to match the temporary file that the write itself uses, or the link would not be
  // hit and the write would succeed.
  const std::string temporary = path("Full", ".pnt") + ".tmp";
  // Writes to /dev/full fail for lack of space, so the link makes the write fail without filling a
  // real disk.
  std::filesystem::create_symlink("/dev/full", temporary);
  EXPECT_EQ(s.GetSurfacePoints().Save(), 0);
  // symlink_status looks at the link itself and does not follow it to the device.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
  EXPECT_EQ(readFile(path("Full", ".pnt")), threePointsFile());

  // The failed write removed the link, so it is planted again for each attempt. create_symlink
  // throws if the path exists, so the next planting also shows that SaveAll cleaned up.
  std::filesystem::create_symlink("/dev/full", temporary);
  EXPECT_EQ(s.SaveAll(), 0);
  std::filesystem::create_symlink("/dev/full", temporary);
  EXPECT_EQ(s.Close(), 0);
  EXPECT_EQ(s.IsOpen(), 1);
  // Still the three loaded points and the added one: a failed Close drops nothing, so the caller
  // can try again.
  EXPECT_EQ(s.GetSurfacePoints().GetCount(), 4);
  EXPECT_EQ(s.GetSurfaceFaces().GetCount(), 1);
  EXPECT_EQ(readFile(path("Full", ".pnt")), threePointsFile());
  EXPECT_EQ(readFile(path("Full", ".tin")), oneFaceFile());

  // With room again, the close writes both files.
  EXPECT_EQ(s.Close(), 1);
  EXPECT_EQ(s.IsOpen(), 0);
  // One more point adds three doubles, 24 bytes.
  EXPECT_EQ(readFile(path("Full", ".pnt")).size(), threePointsFile().size() + 24);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
}

}  // namespace
