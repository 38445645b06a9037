// The profile's grips in a view that maps station s and elevation e to the drawing point (0.5·s, 5·e),
// stations 0 .. 2000 and elevations 0 .. 50. The profile of most tests has PVIs (100, 10), (200, 20)
// and (300, 10): grades +0.1 and −0.1, drawn as the lines from (50, 50) to (100, 100) and on to (150, 50).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "../segments/SegmentTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileStyle.h"
#include "RvRsProfilePVI.h"
#include "acutads.h"
#include "dbdim.h"
#include "geline3d.h"
#include "gemat3d.h"
#include "girecord.h"
#include "rvgripedit.h"
#include "rvobServices.h"
#include "rvutModule.h"

namespace {

using GripType = RvDbProfile::ProfileGripType;
using GripData = RvDbProfile::ProfileGripData;

constexpr double kPi = 3.14159265358979323846;

// Gives each test its own style object beside the drawing and view of the base fixture. The tests
// address grips by their index in the list the profile returns, so a change in that order affects
// nearly every test here.
class ProfileGripTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  void SetUp() override {
    // The base set-up has to come first, because the style is added to db right after it.
    SegmentDrawingTest::SetUp();
    auto* style = new RvDbProfileStyle;
    AcDbObjectId id;
    ASSERT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    // The database owns the style once it is added; closing it here lets setStyle open it for
    // write later.
    style->close();
    styleId = id;
  }

  // A profile with PVIs at the points, in the view, with the style; `adjust` runs before it is added.
  AcDbObjectId addGripProfile(std::initializer_list<AcGePoint2d> points,
                              const std::function<void(RvDbProfile&)>& adjust = {}) {
    auto* profile = new RvDbProfile;
    for (const AcGePoint2d& p : points) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
    profile->setStyleId(styleId);
    profile->viewAppend(viewId);
    // Runs after the PVIs are in place, so that a callback can reach pviAt(1) to set a curve, and
    // before the calculation, so that the curve is part of it.
    if (adjust) adjust(*profile);
    // The superimposed and offset types that a callback may set are not calculated here.
    if (profile->profileType() == RvPf::kProfileSimple) { EXPECT_TRUE(profile->calculate()); }
    return appendEntityTo(profile);
  }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void setStyle(const std::function<void(RvDbProfileStyle&)>& change) {
    RvDbProfileStyle* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForWrite), Acad::eOk);
    change(*style);
    style->close();
  }

  // Copies the positions (x is the station, y the elevation) so that the profile is closed again
  // before the test compares them. A failed open gives an empty list, which expectPoints then
  // rejects by its size.
  std::vector<AcGePoint2d> pvisOf(const AcDbObjectId& id) {
    std::vector<AcGePoint2d> points;
    RvDbProfile* profile = nullptr;
    EXPECT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
    if (profile == nullptr) return points;
    for (int i = 0; i < profile->pviCount(); ++i) points.push_back(profile->pviAt(i)->position());
    profile->close();
    return points;
  }

  // The appData of each grip is the profile's own ProfileGripData, which carries the type. The
  // result keeps the order of the grip list.
  static std::vector<int> typesOf(const AcDbGripDataPtrArray& grips) {
    std::vector<int> types;
    for (AcDbGripData* grip : grips) types.push_back(static_cast<const GripData*>(grip->appData())->gripType);
    return types;
  }

  // Moves the grips at the indices of the profile's grip list together by the drawing offset; the status.
  Acad::ErrorStatus moveTogether(const AcDbObjectId& id, std::initializer_list<int> indices,
                                 const AcGeVector3d& offset) {
    RvDbProfile* profile = nullptr;
    EXPECT_EQ(acdbOpenObject(profile, id, AcDb::kForWrite), Acad::eOk);
    if (profile == nullptr) return Acad::eNullObjectPointer;
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(profile->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    // The move takes the appData pointers, not the grips, so the grips have to stay alive until it
    // has run.
    AcDbVoidPtrArray appData;
    for (int i : indices) appData.append(grips[i]->appData());
    const Acad::ErrorStatus es = profile->moveGripPointsAt(appData, offset, 0);
    // Copied out while the profile is still open, for tests that check the touched PVIs
    // afterwards.
    edited = profile->editedPVIIndices();
    // Tells the profile that the grips are going away, so that it drops its records of them, as
    // the zero count confirms. The AcDbGripData objects themselves are deleted here by the caller.
    profile->gripStatus(AcDb::kGripsToBeDeleted);
    EXPECT_EQ(profile->gripRecordCount(), 0);
    for (AcDbGripData* grip : grips) delete grip;
    profile->close();
    return es;
  }

  AcDbObjectId styleId;
  // PVI indices reported by the latest moveTogether that could open its profile.
  AcArray<Adesk::Int32> edited;
};

// The size check must be an ASSERT, since the loop indexes actual by the expected count. The
// tolerance of 1e-9 absorbs the rounding of the conversion between drawing and profile units.
void expectPoints(const std::vector<AcGePoint2d>& actual, std::initializer_list<AcGePoint2d> expected) {
  ASSERT_EQ(actual.size(), expected.size());
  int i = 0;
  for (const AcGePoint2d& p : expected) {
    EXPECT_NEAR(actual[i].x, p.x, 1e-9) << "PVI " << i;
    EXPECT_NEAR(actual[i].y, p.y, 1e-9) << "PVI " << i;
    ++i;
  }
}

// With no neighbour there is no tangent and so no tangent middle. The point (100, 10) is drawn at
// (0.5 · 100, 5 · 10) = (50, 50).
TEST_F(ProfileGripTest, OnePVIGivesOnlyItsOwnGrip) {
  const AcDbObjectId id = addGripProfile({{100, 10}});
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 1);
  EXPECT_EQ(typesOf(edit.grips()), std::vector<int>{RvDbProfile::kGripPVI});
  EXPECT_TRUE(edit.grips()[0]->gripPoint().isEqualTo(AcGePoint3d(50, 50, 0)));
}

TEST_F(ProfileGripTest, ACircularCurveOffersStartEndAndMiddleAfterTheTangentGrip) {
  // Radius 200 between grades ±0.1: the tangent length is 200·tan(atan 0.1) = 20 along each grade line.
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
  });
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  // The list runs PVI by PVI: the PVI itself, the middle of the tangent into it, then the curve's
  // start, end and middle. Index 0 is thus PVI 0, indices 1 to 5 belong to PVI 1, and 6 and 7 to
  // PVI 2.
  const std::vector<int> expected = {RvDbProfile::kGripPVI,        RvDbProfile::kGripPVI,
                                     RvDbProfile::kGripTangentMid, RvDbProfile::kGripCurveStart,
                                     RvDbProfile::kGripCurveEnd,   RvDbProfile::kGripCurveMid,
                                     RvDbProfile::kGripPVI,        RvDbProfile::kGripTangentMid};
  ASSERT_EQ(typesOf(edit.grips()), expected);
  // (c, s) is the unit vector along the rising grade line. The tangent length of 20 is measured
  // along the line, not as a station difference, so the curve starts at about (180.10, 18.01) and
  // not at (180, 18).
  const double c = std::cos(std::atan(0.1));
  const double s = std::sin(std::atan(0.1));
  const AcGePoint2d start(200 - 20 * c, 20 - 20 * s);
  const AcGePoint2d end(200 + 20 * c, 20 - 20 * s);
  // The tangent grip sits in the middle of the straight part that the curve leaves, at about
  // (140.05, 14.00), not halfway between the PVIs at (150, 15).
  const AcGePoint2d tangentMid((100 + start.x) / 2, (10 + start.y) / 2);
  const auto drawn = [](const AcGePoint2d& p) { return AcGePoint3d(0.5 * p.x, 5 * p.y, 0); };
  EXPECT_TRUE(edit.grips()[2]->gripPoint().isEqualTo(drawn(tangentMid)));
  EXPECT_TRUE(edit.grips()[3]->gripPoint().isEqualTo(drawn(start)));
  EXPECT_TRUE(edit.grips()[4]->gripPoint().isEqualTo(drawn(end)));
  // The tangent into the last PVI starts at the curve's end.
  EXPECT_TRUE(edit.grips()[7]->gripPoint().isEqualTo(drawn(AcGePoint2d((end.x + 300) / 2, (end.y + 10) / 2))));
}

// The picture of one glyph kind of the grip drawer at the grip.
RvGiDisplayList glyphPicture(int kind, AcDbGripData* grip, const AcDbObjectId& id) {
  // Records the glyph into a list in place of a screen. The warm status and the size 2.0 match
  // those that the glyph test passes to the grip's own draw function; otherwise the two pictures
  // could not be compared.
  RvGiDisplayList picture;
  RvGiRecordingContext context(picture);
  rvobGripWorldDraw(kind, &grip->gripPoint(), context.worldDraw(), id, AcDbGripOperations::kWarmGrip, nullptr, 2.0,
                    &AcGeVector2d::kXAxis);
  return picture;
}

// Compares primitive by primitive in drawing order, so the same shapes drawn in another order
// count as different. Curved primitives are compared through the points of their outlines, taken
// with the same 1e-3 for both.
bool samePicture(const RvGiDisplayList& a, const RvGiDisplayList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind) return false;
    const std::vector<AcGePoint3d> pa = a[i].outline(1e-3);
    const std::vector<AcGePoint3d> pb = b[i].outline(1e-3);
    if (pa.size() != pb.size()) return false;
    for (size_t k = 0; k < pa.size(); ++k)
      if (!pa[k].isEqualTo(pb[k])) return false;
  }
  return true;
}

TEST_F(ProfileGripTest, EachGripTypeDrawsItsGlyph) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
  });
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  // PVIs draw kind 3, tangent middles kind 0, curve points kind 1.
  const int expectedKinds[] = {3, 3, 0, 1, 1, 1, 3, 0};
  // Guards the loop below, which indexes both the grips and the eight expected kinds.
  ASSERT_EQ(edit.grips().length(), 8);
  for (int i = 0; i < 8; ++i) {
    AcDbGripData* grip = edit.grips()[i];
    RvGiDisplayList drawn;
    {
      RvGiRecordingContext context(drawn);
      EXPECT_TRUE(grip->worldDraw()(grip, context.worldDraw(), id, AcDbGripOperations::kWarmGrip, nullptr, 2.0));
    }
    // An empty picture would equal another empty one, so the comparison below proves something
    // only if the grip drew at all.
    EXPECT_NE(drawn.size(), 0u) << "grip " << i;
    EXPECT_TRUE(samePicture(drawn, glyphPicture(expectedKinds[i], grip, id))) << "grip " << i;
    EXPECT_NE(grip->rtClk(), nullptr);
  }
  // The kinds look different, so the pictures above tell them apart.
  EXPECT_FALSE(samePicture(glyphPicture(3, edit.grips()[0], id), glyphPicture(0, edit.grips()[0], id)));
}

TEST_F(ProfileGripTest, TheAsymmetricJunctionGripNeedsNoStyleSwitch) {
  // With these five switches off, no PVI, tangent or ordinary curve grip is left, so whatever
  // remains in the list does not depend on them.
  setStyle([](RvDbProfileStyle& s) {
    s.setGripPVI(false);
    s.setGripTangentMid(false);
    s.setGripCurveMid(false);
    s.setGripCurveStartEnd(false);
    s.setGripCurveThrough(false);
  });
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveAsymmetric(RvRsProfilePVI::kByLengthProjection, 30, 50, 0));
  });
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  EXPECT_EQ(typesOf(edit.grips()), std::vector<int>{RvDbProfile::kGripAsymmetricMidShift});
}

TEST_F(ProfileGripTest, SuperimposedProfilesAndForeignViewsOfferNone) {
  struct Case {
    const char* what;
    std::function<void(RvDbProfile&)> adjust;
  };
  const Case cases[] = {
      {"superimposed", [](RvDbProfile& p) { p.setProfileType(RvPf::kProfileSuperimposed); }},
      {"offset", [](RvDbProfile& p) { p.setProfileType(RvPf::kProfileOffset); }},
      {"another number", [](RvDbProfile& p) { p.setNumber(7); }},
  };
  // Each refusal has to show both in the status and in an empty list; there are then no grips to
  // delete. The third case keeps the simple type and is calculated, so its number alone is what
  // makes the view foreign to it.
  for (const Case& c : cases) {
    const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}}, [&](RvDbProfile& p) {
      if (c.adjust) c.adjust(p);
    });
    RvDbProfile* profile = nullptr;
    ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(profile->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet) << c.what;
    EXPECT_TRUE(grips.isEmpty()) << c.what;
    profile->close();
  }
}

TEST_F(ProfileGripTest, GradeDimensionsLieAlongTheirTangents) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  RvGripEdit edit(id, RvGripEditOptions{1.0, 5, AcGeVector3d::kZAxis, 10.0});
  ASSERT_EQ(edit.select(), Acad::eOk);
  // Grip 1 is the middle PVI, which has a tangent on both sides and therefore two dimensions, the
  // incoming grade first.
  ASSERT_EQ(edit.hot(1), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 2);
  // In: drawn from (50, 50) to (100, 100), at 45°; out: from (100, 100) to (150, 50), at −45° (the
  // host's angles run from 0 to 2π).
  const struct {
    // The angle is that of the drawn line, not of the grade: a grade of 0.1 rises 10 over 100
    // stations, drawn as 50 over 50 and so at 45°. The text still shows the grade itself.
    double angle;
    const char16_t* text;
    // Each point lies 2 drawing units from the start of its tangent, to the left of the tangent's
    // direction. For the first, that is (50, 50) + 2 · (−1/√2, 1/√2).
    AcGePoint3d dimLine;
  } expected[] = {
      {kPi / 4, u"0.100", AcGePoint3d(50 - 2 / std::sqrt(2.0), 50 + 2 / std::sqrt(2.0), 0)},
      {2 * kPi - kPi / 4, u"-0.100", AcGePoint3d(100 + 2 / std::sqrt(2.0), 100 + 2 / std::sqrt(2.0), 0)},
  };
  for (int i = 0; i < 2; ++i) {
    const AcDbDimData* data = edit.dimensions()[i];
    EXPECT_TRUE(data->isDimEditable());
    EXPECT_TRUE(data->isDimFocal());
    auto* dimension = AcDbAlignedDimension::cast(data->dimension());
    // Stops before the null pointer would be used, should the dimension not be an aligned one.
    ASSERT_NE(dimension, nullptr);
    EXPECT_NEAR(dimension->textRotation(), expected[i].angle, 1e-12);
    // The string belongs to the caller, so it is compared through a copy and then released with
    // acutDelString.
    ACHAR* text = dimension->dimensionText();
    EXPECT_EQ(std::u16string(text), expected[i].text);
    acutDelString(text);
    EXPECT_TRUE(dimension->dimLinePoint().isEqualTo(expected[i].dimLine)) << i;
    EXPECT_NEAR(dimension->horizontalRotation(), expected[i].angle, 1e-12);
    // No extension lines; the text and the whole dimension line stay.
    EXPECT_TRUE(dimension->dimse1() && dimension->dimse2()) << i;
    EXPECT_TRUE(dimension->dimtix() && dimension->dimtofl()) << i;
    EXPECT_FALSE(dimension->dimsd1() || dimension->dimsd2()) << i;
    RvGiDisplayList list;
    RvGiRecordingContext drawn(list);
    drawn.draw(dimension);
    // With both extension lines suppressed, two primitives remain: the dimension line first and
    // the text second. The checks below rely on that order.
    ASSERT_EQ(list.size(), 2u) << i;
    // The dimension line runs parallel to the tangent, as long as it (50 sqrt 2), and the text along it.
    const AcGeVector3d along = list[0].points.back() - list[0].points.front();
    EXPECT_NEAR(along.length(), 50 * std::sqrt(2.0), 1e-9) << i;
    EXPECT_TRUE(along.normal().isEqualTo(AcGeVector3d(std::cos(expected[i].angle), std::sin(expected[i].angle), 0)));
    EXPECT_EQ(list[1].kind, RvGiPrimitive::kText);
    EXPECT_TRUE(list[1].direction.isEqualTo(along.normal())) << i;
  }
  // The edit has to end before the count is read: while it runs, the profile still keeps records
  // for its grips.
  edit.end();
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(profile->gripRecordCount(), 0);
  profile->close();
}

TEST_F(ProfileGripTest, TypedValuesSetTheRadiusAndTheGrade) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
  });
  {
    // The inner block destroys the edit, and with it its hold on the grips, before the profile is
    // opened to read the result.
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(3), AcDbGripOperations::eOk);  // the curve start
    ASSERT_EQ(edit.dimensions().length(), 1);
    ACHAR* text = edit.dimensions()[0]->dimension()->dimensionText();
    // Only the first four characters are compared, so the number of decimals after R200 is left
    // open.
    EXPECT_EQ(std::u16string(text).substr(0, 4), u"R200");
    acutDelString(text);
    // The sign of a typed radius is dropped: −250 is stored as 250.
    EXPECT_EQ(edit.typeValue(-250), Acad::eOk);
  }
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  EXPECT_DOUBLE_EQ(profile->pviAt(1)->curveConditionalRadius(), 250);
  profile->close();

  // A grade typed into the incoming dimension of the last PVI sets its elevation from the PVI before.
  {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(6), AcDbGripOperations::eOk);  // the last PVI: only an incoming grade
    ASSERT_EQ(edit.dimensions().length(), 1);
    // The elevation becomes 20 − 0.05 · 100 = 15, while the station stays at 300.
    EXPECT_EQ(edit.typeValue(-0.05), Acad::eOk);
  }
  expectPoints(pvisOf(id), {{100, 10}, {200, 20}, {300, 15}});
}

TEST_F(ProfileGripTest, AThroughPointCurveShowsItsRadiusReadOnly) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
    // The point is set while the curve still goes by its radius, so that it is there when the
    // condition changes on the next line. It lies 1 below the vertex, which gives a radius of 1 /
    // (√1.01 − 1), about 200.5.
    ASSERT_TRUE(p.pviAt(1)->setCurveConditionalThroughPoint(AcGePoint2d(200, 19)));
    p.pviAt(1)->setCurveCondition(RvRsProfilePVI::kByThroughPoint);
  });
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  // Under this condition the through-point grip takes index 3, where a curve by radius has its
  // start grip.
  ASSERT_EQ(typesOf(edit.grips())[3], RvDbProfile::kGripCurveThrough);
  ASSERT_EQ(edit.hot(3), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  EXPECT_FALSE(edit.dimensions()[0]->isDimEditable());
  // With no set function, a typed value has nowhere to go; the radius follows from the point
  // alone.
  EXPECT_EQ(edit.dimensions()[0]->dimSetFunc(), nullptr);
}

TEST_F(ProfileGripTest, APVIMoveFollowsTheDragAndMarksItsNeighbours) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  // Drawing offset (5, 10) is 10 stations and 2 elevation units.
  EXPECT_EQ(moveTogether(id, {1}, AcGeVector3d(5, 10, 0)), Acad::eOk);
  expectPoints(pvisOf(id), {{100, 10}, {210, 22}, {300, 10}});
  // The neighbours did not move, but the grades between them and PVI 1 did change, so they count
  // as edited too.
  ASSERT_EQ(edited.length(), 3);
  EXPECT_EQ(edited[0], 0);
  EXPECT_EQ(edited[1], 1);
  EXPECT_EQ(edited[2], 2);
}

TEST_F(ProfileGripTest, AZeroDragChangesNothingAndSucceeds) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  // A drag of zero length is accepted as a success, not refused as a move that does nothing.
  EXPECT_EQ(moveTogether(id, {1}, AcGeVector3d(0, 0, 0)), Acad::eOk);
  expectPoints(pvisOf(id), {{100, 10}, {200, 20}, {300, 10}});
}

TEST_F(ProfileGripTest, ATangentMoveShiftsBothEnds) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  EXPECT_EQ(moveTogether(id, {2}, AcGeVector3d(0, 5, 0)), Acad::eOk);  // the tangent into PVI 2
  // Without curves the list is PVI 0, PVI 1, the tangent between them, PVI 2 and the tangent into
  // it. Index 2 therefore lifts PVIs 0 and 1 by 5 / 5 = 1 and leaves the last PVI alone.
  expectPoints(pvisOf(id), {{100, 11}, {200, 21}, {300, 10}});
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  // The move itself recalculates the profile; the test does not call calculate.
  EXPECT_TRUE(profile->isRecalculated());
  profile->close();
}

TEST_F(ProfileGripTest, AFailingMoveOfTwoGripsLeavesEveryPVIAsBefore) {
  // The first grip's move fits, the second one's leaves the view's top at elevation 50.
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 49}});
  // Index 3 is the last PVI here. A drag of 10 is 2 elevation units, so PVI 1 would go from 20 to
  // 22, but the last PVI from 49 to 51. The move is all or nothing, so PVI 1 has to return to 20
  // as well.
  EXPECT_EQ(moveTogether(id, {1, 3}, AcGeVector3d(0, 10, 0)), Acad::eNotImplementedYet);
  expectPoints(pvisOf(id), {{100, 10}, {200, 20}, {300, 49}});
}

TEST_F(ProfileGripTest, TwoGripsDraggedTogetherHideTheirDimensions) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  RvDbProfile* profile = nullptr;
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(profile->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  // Closed before the dimension function is called, since that takes the profile's id and not the
  // open object.
  profile->close();
  AcDbDimDataPtrArray dims;
  // Called directly, without RvGripEdit, so that the test holds the dimension data itself and can
  // look at it after the move.
  if (grips.length() > 1) RvDbProfile::dim_gripDimensionFunc(grips[1], id, 1.0, dims);
  EXPECT_EQ(dims.length(), 2);
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForWrite), Acad::eOk);
  if (grips.length() > 1) {
    AcDbVoidPtrArray appData;
    appData.append(grips[1]->appData());
    // A second grip in the same move is what hides the dimensions, even though they were made for
    // grips[1] alone.
    appData.append(grips[0]->appData());
    EXPECT_EQ(profile->moveGripPointsAt(appData, AcGeVector3d(0, 5, 0), 0), Acad::eOk);
  }
  for (AcDbDimData* data : dims) EXPECT_TRUE(data->isDimInvisible());
  // The profile is told before the dimension data are deleted, as it is for the grips further
  // down.
  profile->gripStatus(AcDb::kDimDataToBeDeleted);
  for (AcDbDimData* data : dims) {
    // The dimension is reached through its data, so it has to be deleted first.
    delete data->dimension();
    delete data;
  }
  profile->gripStatus(AcDb::kGripsToBeDeleted);
  for (AcDbGripData* grip : grips) delete grip;
  profile->close();
}

TEST_F(ProfileGripTest, AStartGripDraggedAlongItsTangentSetsTheRadiusOfThatTangentLength) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
  });
  // Ten units further back along the grade line: tangent length 30, so the radius is 30 / tan(atan 0.1).
  const double c = std::cos(std::atan(0.1));
  const double s = std::sin(std::atan(0.1));
  // The drag of 10 units along the grade line, (−10c, −10s), is scaled by 0.5 and 5 to give the
  // drawing offset. Being exactly on the tangent, it changes nothing but the tangent length.
  EXPECT_EQ(moveTogether(id, {3}, AcGeVector3d(-0.5 * 10 * c, -5 * 10 * s, 0)), Acad::eOk);
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(profile->pviAt(1)->curveConditionalRadius(), 300, 1e-6);
  // The start lies 30 along the tangent from the vertex, at station 200 − 29.85 = 170.15.
  EXPECT_NEAR(profile->pviAt(1)->curveStartStation(), 200 - 30 * c, 1e-6);
  profile->close();
}

TEST_F(ProfileGripTest, AThroughPointTheCurveCannotPassIsRefusedAsInvalidInput) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
    ASSERT_TRUE(p.pviAt(1)->setCurveConditionalThroughPoint(AcGePoint2d(200, 19)));
    p.pviAt(1)->setCurveCondition(RvRsProfilePVI::kByThroughPoint);
  });
  // Up by 8 to (200, 27): above the crest's vertex, where no rounding curve passes.
  EXPECT_EQ(moveTogether(id, {3}, AcGeVector3d(0, 40, 0)), Acad::eInvalidInput);
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  // The refused point must not stay behind in the PVI, or a later calculation would start from it.
  EXPECT_TRUE(profile->pviAt(1)->curveConditionalThroughPoint().isEqualTo(AcGePoint2d(200, 19)));
  profile->close();
}

TEST_F(ProfileGripTest, TheJunctionGripShiftsTheAsymmetricCurveByTheStationPartOnly) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveAsymmetric(RvRsProfilePVI::kByLengthProjection, 30, 50, 0));
  });
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  // The shift follows from the two unequal lengths, so the test reads it first and then checks
  // only the difference.
  const double shift = profile->pviAt(1)->midShiftAsymmetric();
  profile->close();
  // Drawing (2, 3): 4 stations and 0.6 elevation units; the elevation part does not count.
  EXPECT_EQ(moveTogether(id, {3}, AcGeVector3d(2, 3, 0)), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(profile->pviAt(1)->midShiftAsymmetric(), shift + 4, 1e-9);
  profile->close();
}

TEST_F(ProfileGripTest, AProfileOfAnotherProjectOffersNone) {
  int savedState = 0;
  GUID savedGuid{};
  // The project data are module-wide, not part of the drawing, so they are saved here and put back
  // at the end for the tests that run afterwards.
  rvutGetProjectData(savedState, savedGuid);
  const GUID own{0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}}, [&](RvDbProfile& p) {
    p.setHasProject(true);
    p.setProjectGUID(own);
  });
  const GUID other{0x87654321, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  struct Case {
    int state;
    GUID guid;
    Acad::ErrorStatus status;
  };
  // Grips appear only when the state is 1 and the GUID is the profile's own: the first case has
  // the right GUID with state 0, the second has state 1 with another GUID.
  for (const Case& c :
       {Case{0, own, Acad::eNotImplementedYet}, Case{1, other, Acad::eNotImplementedYet}, Case{1, own, Acad::eOk}}) {
    rvutSetProjectData(c.state, c.guid);
    RvDbProfile* profile = nullptr;
    ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(profile->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), c.status) << c.state;
    EXPECT_EQ(grips.isEmpty(), c.status != Acad::eOk);
    // For the two refused cases the list is empty, and the clean-up has nothing to delete.
    profile->gripStatus(AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;
    profile->close();
  }
  rvutSetProjectData(savedState, savedGuid);
}

TEST_F(ProfileGripTest, TheTransformMovesThePVIsThroughTheView) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(10, 5, 0));  // 20 stations, 1 elevation unit
  {
    RvDbProfile* profile = nullptr;
    ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(profile->transformBy(shift), Acad::eOk);
    profile->close();
  }
  // The PVI drawn at (50, 50) lands at (60, 55), which the view reads back as station 60 / 0.5 =
  // 120 and elevation 55 / 5 = 11.
  expectPoints(pvisOf(id), {{120, 11}, {220, 21}, {320, 11}});
}

TEST_F(ProfileGripTest, ATransformThatBreaksTheProfileLeavesItAsBefore) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  // Mirrored about the line x = 100 the stations run backwards and the profile cannot be calculated.
  AcGeMatrix3d mirror;
  // The mirror maps x to 200 − x, so the PVIs drawn at 50, 100 and 150 land at 150, 100 and 50.
  // Their stations become 300, 200 and 100, in falling order.
  mirror.setToMirroring(AcGeLine3d(AcGePoint3d(100, 0, 0), AcGeVector3d::kYAxis));
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(profile->transformBy(mirror), Acad::eNotImplementedYet);
  profile->close();
  // The PVIs are back at their old positions, not left at the mirrored ones.
  expectPoints(pvisOf(id), {{100, 10}, {200, 20}, {300, 10}});
}

TEST_F(ProfileGripTest, NodeSnapAddsEveryPVIPoint) {
  const AcDbObjectId id = addGripProfile({{100, 10}, {200, 20}, {300, 10}});
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, id, AcDb::kForRead), Acad::eOk);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  EXPECT_EQ(profile->getOsnapPoints(AcDb::kOsModeNode, 1, AcGePoint3d(60, 60, 0), AcGePoint3d(), AcGeMatrix3d(), snaps,
                                    geomIds),
            Acad::eOk);
  // The pick point (60, 60) lies on none of the PVIs; the profile offers all three and does not
  // choose the nearest.
  for (const AcGePoint3d& p : {AcGePoint3d(50, 50, 0), AcGePoint3d(100, 100, 0), AcGePoint3d(150, 50, 0)})
    EXPECT_TRUE(snaps.contains(p)) << p.x << " " << p.y;
  snaps.removeAll();
  // Only marker 1 gave snap points above; the markers on either side of it are refused.
  for (Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(2)})
    EXPECT_EQ(profile->getOsnapPoints(AcDb::kOsModeNode, marker, AcGePoint3d(60, 60, 0), AcGePoint3d(), AcGeMatrix3d(),
                                      snaps, geomIds),
              Acad::eNotImplementedYet);
  profile->close();
}

TEST_F(ProfileGripTest, BulkChangesWorkOnTheStationRange) {
  struct Case {
    const char* what;
    std::function<bool(RvDbProfile&)> change;
    // An initializer_list only refers to its array. The arrays live as long as cases because they
    // are written in its initializer; a Case built elsewhere and copied in would be left with a
    // dangling list.
    std::initializer_list<AcGePoint2d> after;
  };
  // The last two arguments are a station range with both ends included: 200 to 400 changes the
  // PVIs at 200 and at 400. The first relative case adds 0, so its result equals the start, while
  // absolute 0 flattens the PVIs in range to elevation 0.
  const Case cases[] = {
      {"relative zero",
       [](RvDbProfile& p) { return p.changeElevation(0, true, 0, 1000); },
       {{100, 10}, {200, 20}, {300, 10}, {400, 15}}},
      {"absolute zero",
       [](RvDbProfile& p) { return p.changeElevation(0, false, 150, 350); },
       {{100, 10}, {200, 0}, {300, 0}, {400, 15}}},
      {"relative",
       [](RvDbProfile& p) { return p.changeElevation(2.5, true, 200, 400); },
       {{100, 10}, {200, 22.5}, {300, 12.5}, {400, 17.5}}},
      // Grade in 0.05 from PVI 1 onwards: each elevation follows the one set before it.
      {"grade in",
       [](RvDbProfile& p) { return p.changeGradeIn(0.05, 200, 400); },
       {{100, 10}, {200, 15}, {300, 20}, {400, 25}}},
      // Grade out 0.05 up to PVI 2, last to first: 300 from 400, then 200 from 300, then 100 from 200.
      {"grade out",
       [](RvDbProfile& p) { return p.changeGradeOut(0.05, 100, 300); },
       {{100, 0}, {200, 5}, {300, 10}, {400, 15}}},
  };
  for (const Case& c : cases) {
    // The profile is in no drawing and no view, so the view's limits play no part in these
    // changes.
    auto profile = std::make_unique<RvDbProfile>();
    for (const AcGePoint2d& p :
         {AcGePoint2d(100, 10), AcGePoint2d(200, 20), AcGePoint2d(300, 10), AcGePoint2d(400, 15)})
      ASSERT_NE(profile->pviAppend(p.x, p.y), nullptr);
    EXPECT_TRUE(c.change(*profile)) << c.what;
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < profile->pviCount(); ++i) points.push_back(profile->pviAt(i)->position());
    // Names the case in failures reported from inside expectPoints, which does not know it.
    SCOPED_TRACE(c.what);
    expectPoints(points, c.after);
  }
}

TEST_F(ProfileGripTest, ABulkChangeThatBreaksACurvePutsThePVIsBack) {
  auto profile = std::make_unique<RvDbProfile>();
  for (const AcGePoint2d& p : {AcGePoint2d(100, 10), AcGePoint2d(200, 20), AcGePoint2d(300, 10)})
    ASSERT_NE(profile->pviAppend(p.x, p.y), nullptr);
  ASSERT_TRUE(profile->pviAt(1)->setCurveCircular(RvRsProfilePVI::kByRadius, 200, 0));
  // One grade everywhere leaves no grade break for the curve at PVI 1.
  EXPECT_FALSE(profile->changeGradeIn(0.1, 0, 400));
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < profile->pviCount(); ++i) points.push_back(profile->pviAt(i)->position());
  // The last PVI is at 10 again, so the failed change has undone its own elevations.
  expectPoints(points, {{100, 10}, {200, 20}, {300, 10}});
}

}  // namespace
