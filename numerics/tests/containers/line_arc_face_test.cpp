// Segments, arcs and faces: accessors, face slot rules and owners, host faces, runtime classes, archives.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "RvGeArc3d.h"
#include "RvGeFace.h"
#include "RvGeLine3d.h"
#include "RvGeSurface.h"
#include "archive_bytes.h"
#include "dbents.h"

namespace {

// Checks lines, arcs and faces through their accessors and through the bytes they archive. Layout
// is pinned by comparing storeBytes with a ByteBuilder sequence written by hand, and loading by
// feeding bytes to loadBytes. Faces come from this helper, which fills the three index slots, then
// the three link slots, and sets no owner. Where a test needs an owner, the surface is declared
// before the faces that point to it, so it outlives them.
RvGeFace face(int i0, int i1, int i2, int l0, int l1, int l2) {
  RvGeFace f;
  f.Set(i0, i1, i2, l0, l1, l2);
  return f;
}

TEST(RvGeContainerClassesTest, RegisteredByNameWithSchemaOne) {
  const char* names[] = {"RvGeArc3d", "RvGeFace", "RvGeLine3d", "RvGePoint2d", "RvGePoint3d"};
  for (const char* name : names) {
    // The lookup goes by the registered name string, so a class that is renamed or not registered
    // gives null, and the assertion stops the test before made is dereferenced.
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name);
    EXPECT_EQ(made->GetRuntimeClass()->m_wSchema, 1u);
    EXPECT_TRUE(made->IsSerializable());
  }
}

TEST(RvGeLine3dTest, ArchiveIsStartThenEndFortyEightBytes) {
  RvGeLine3d line;
  line.SetStartPoint(RvGePoint3d(1, 2, 3));
  line.SetEndPoint(RvGePoint3d(4, 5, 6));
  // Six doubles of eight bytes make the 48. No class tag comes first, because storeBytes calls
  // Serialize directly instead of writing the object through the archive's object operator.
  EXPECT_EQ(storeBytes(line), ByteBuilder().f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).bytes());

  RvGeLine3d back;
  ASSERT_TRUE(loadBytes(back, storeBytes(line)));
  // The result of == is compared with 1 itself, so another nonzero answer would fail here.
  EXPECT_EQ(back.GetStartPoint() == RvGePoint3d(1, 2, 3), 1);
  EXPECT_EQ(back.GetEndPoint() == RvGePoint3d(4, 5, 6), 1);
  RvGeLine3d copy(back);
  EXPECT_EQ(copy.GetEndPoint() == RvGePoint3d(4, 5, 6), 1);
}

TEST(RvGeArc3dTest, KeepsValuesAsGivenAndArchivesFortyEightBytes) {
  RvGeArc3d arc;
  arc.SetCenter(RvGePoint3d(10, 20, 30));
  arc.SetRadius(-5);  // stored as given, nothing computed
  // Both angles lie outside one turn and the end is below the start, so wrapping or reordering
  // them would show.
  arc.SetStartAngle(7.5);
  arc.SetEndAngle(-400);
  EXPECT_EQ(arc.GetRadius(), -5);
  EXPECT_EQ(arc.GetStartAngle(), 7.5);
  EXPECT_EQ(arc.GetEndAngle(), -400);
  EXPECT_EQ(storeBytes(arc), ByteBuilder().f64(10).f64(20).f64(30).f64(-5).f64(7.5).f64(-400).bytes());

  RvGeArc3d back;
  ASSERT_TRUE(loadBytes(back, storeBytes(arc)));
  EXPECT_EQ(back.GetCenter() == RvGePoint3d(10, 20, 30), 1);
  EXPECT_EQ(back.GetRadius(), -5);
  EXPECT_EQ(back.GetStartAngle(), 7.5);
  EXPECT_EQ(back.GetEndAngle(), -400);
}

TEST(RvGeArc3dTest, NaNPayloadRoundTrips) {
  const uint64_t payload = 0x7FF80000DEADBEEFull;
  RvGeArc3d arc;
  arc.SetCenter(RvGePoint3d(0, 0, 0));
  arc.SetRadius(fromBits(payload));
  arc.SetStartAngle(0);
  arc.SetEndAngle(1);
  RvGeArc3d back;
  ASSERT_TRUE(loadBytes(back, storeBytes(arc)));
  // Bits are compared because a NaN is unequal even to itself. Replacing it with a default NaN
  // would lose the low 32 bits.
  EXPECT_EQ(bitsOf(back.GetRadius()), payload);
}

TEST(RvGeFaceTest, ArchiveIsSixIntsTwentyFourBytes) {
  RvGeFace f = face(4, 9, 4, -1, 7, 123456);
  EXPECT_EQ(storeBytes(f), ByteBuilder().i32(4).i32(9).i32(4).i32(-1).i32(7).i32(123456).bytes());
  RvGeFace back;
  ASSERT_TRUE(loadBytes(back, ByteBuilder().i32(-5).i32(1).i32(2).i32(3).i32(-1).i32(INT32_MAX).bytes()));
  const int expected[] = {-5, 1, 2, 3, -1, INT32_MAX};  // taken as read, unchecked
  for (int k = 0; k < 6; ++k) EXPECT_EQ(back[k], expected[k]) << k;
}

TEST(RvGeFaceTest, SlotsIndexesAndLinks) {
  RvGeFace f = face(1, 2, 3, 4, 5, 6);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(f.GetIndex(k), 1 + k);
    EXPECT_EQ(f.GetLink(k), 4 + k);
  }
  // Slots 0 to 2 are the indexes and 3 to 5 the links, so GetLink(1) and f[4] both give 5 here.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(f[k], k + 1);
  f.SetIndexes(7, 8, 9);
  EXPECT_EQ(f == face(7, 8, 9, 4, 5, 6), 1);
  f.SetLinks(-1, 0, 1);
  EXPECT_EQ(f == face(7, 8, 9, -1, 0, 1), 1);
  f[4] = 12;
  EXPECT_EQ(f.GetLink(1), 12);
}

TEST(RvGeFaceTest, FindReplaceAndLinkNone) {
  // Index 4 and link 5 each stand in positions 0 and 2, which shows whether a call takes the first
  // match or all of them.
  RvGeFace f = face(4, 9, 4, 5, 7, 5);
  EXPECT_EQ(f.FindIndex(4), 0);
  EXPECT_EQ(f.FindIndex(9), 1);
  EXPECT_EQ(f.FindIndex(2), -1);
  EXPECT_EQ(f.FindLink(7), 1);
  EXPECT_EQ(f.FindLink(5), 0);
  // 4 is present as an index but not as a link: each search stays in its own half.
  EXPECT_EQ(f.FindLink(4), -1);

  // Returns the position replaced and changes the first match only: 4, 9, 4 becomes 8, 9, 4.
  // Without a match it returns -1 and changes nothing.
  EXPECT_EQ(f.ReplaceIndex(4, 8), 0);
  EXPECT_EQ(f == face(8, 9, 4, 5, 7, 5), 1);
  EXPECT_EQ(f.ReplaceIndex(3, 1), -1);
  EXPECT_EQ(f == face(8, 9, 4, 5, 7, 5), 1);

  // Unlike ReplaceIndex, this changes each matching link: 5, 7, 5 becomes -1, 7, -1.
  f.SetLinkNone(5);
  EXPECT_EQ(f == face(8, 9, 4, -1, 7, -1), 1);
}

TEST(RvGeFaceTest, OwnerIsCopiedButNotCompared) {
  RvGeSurface a(CString(u"A"));
  RvGeSurface b(CString(u"B"));
  RvGeFace fa = face(0, 1, 2, -1, -1, -1);
  fa.SetOwnerSurface(&a);
  RvGeFace fb = face(0, 1, 2, -1, -1, -1);
  fb.SetOwnerSurface(&b);
  EXPECT_EQ(fa == fb, 1);
  EXPECT_EQ(fa != fb, 0);

  RvGeFace copy(fa);
  EXPECT_EQ(copy.GetOwnerSurface(), &a);
  copy = fb;
  EXPECT_EQ(copy.GetOwnerSurface(), &b);

  copy.SetOwnerSurface(nullptr);  // a null owner leaves the owner
  EXPECT_EQ(copy.GetOwnerSurface(), &b);
  EXPECT_EQ(face(0, 1, 2, 3, 4, 5) != face(0, 1, 2, 3, 4, 6), 1);
}

TEST(RvGeFaceTest, LoadingKeepsTheOwner) {
  RvGeSurface s(CString(u"S"));
  RvGeFace f = face(0, 0, 0, 0, 0, 0);
  f.SetOwnerSurface(&s);
  // The archive carries the six ints and no owner, so an owner set before loading has to survive
  // it.
  ASSERT_TRUE(loadBytes(f, ByteBuilder().i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).bytes()));
  EXPECT_EQ(f.GetOwnerSurface(), &s);
}

TEST(RvGeFaceTest, WithoutOwnerNoPointsAndNoHostFaces) {
  RvGeFace f = face(0, 1, 2, -1, -1, -1);
  // Without an owner the point is the origin, which looks like a real corner there; the host face
  // calls answer null instead.
  EXPECT_EQ(f.GetPoint3dAt(1) == RvGePoint3d(0, 0, 0), 1);
  EXPECT_EQ(f.GetAcDbFace(), nullptr);
  EXPECT_EQ(f.GetAcDbFacePlan(), nullptr);
}

TEST(RvGeFaceTest, HostFacesFromOwnerPoints) {
  RvGeSurface s(CString(u"S"));
  RvGeSurfacePoints& points = s.GetSurfacePoints();
  points.Add(0, 0, 1);
  points.Add(10, 0, 2);
  points.Add(0, 10, 3);
  points.Add(5, 5, 4);
  // Each index picks a position in the owner's points: 3, 0, 1 give (5, 5, 4), (0, 0, 1) and (10,
  // 0, 2), in the face's order, and position 2 is not used.
  RvGeFace f = face(3, 0, 1, -1, -1, -1);
  f.SetOwnerSurface(&s);
  EXPECT_EQ(f.GetPoint3dAt(0) == RvGePoint3d(5, 5, 4), 1);
  EXPECT_EQ(f.GetPoint3dAt(2) == RvGePoint3d(10, 0, 2), 1);

  const AcGePoint3d expected[] = {{5, 5, 4}, {0, 0, 1}, {10, 0, 2}};
  for (bool plan : {false, true}) {
    // The caller owns the new face. It belongs to no database, as its null id shows, so the
    // unique_ptr may delete it.
    std::unique_ptr<AcDbFace> host(plan ? f.GetAcDbFacePlan() : f.GetAcDbFace());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->objectId().isNull());
    for (int k = 0; k < 4; ++k) {
      AcGePoint3d corner;
      ASSERT_EQ(host->getVertexAt(static_cast<Adesk::UInt16>(k), corner), Acad::eOk);
      AcGePoint3d want = expected[k < 3 ? k : 2];  // the three-corner face repeats its last corner
      if (plan) want.z = 0;
      EXPECT_EQ(corner, want) << k << (plan ? " plan" : "");
      Adesk::Boolean visible = false;
      ASSERT_EQ(host->isEdgeVisibleAt(static_cast<Adesk::UInt16>(k), visible), Acad::eOk);
      EXPECT_TRUE(visible);
    }
  }
}

}  // namespace
