// The error band drawn from a profile: what the check finds drawn as zones and signs along the band,
// with the band's markers and messages in step, and the cases that draw nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileViewBand.h"
#include "acutads.h"
#include "girecord.h"

namespace {

constexpr Adesk::Int32 kErrorDrawTopMarker = 2147483647;

std::vector<const RvGiPrimitive*> errorDrawMarked(const RvGiDisplayList& list, Adesk::Int32 marker) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.traits.selectionMarker == marker) found.push_back(&p);
  return found;
}

// The X extent of what was drawn with the marker.
std::pair<double, double> errorDrawExtentX(const RvGiDisplayList& list, Adesk::Int32 marker) {
  double low = 1e300, high = -1e300;
  for (const RvGiPrimitive* p : errorDrawMarked(list, marker))
    for (const AcGePoint3d& q : p->points) low = std::min(low, q.x), high = std::max(high, q.x);
  return {low, high};
}

// A view over stations 0 to 2000 drawn at half a unit per station from the origin: X(s) = s / 2.
class ErrorBandDrawTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    alignmentId = addAlignment(0.0, {AcGePoint2d(-500, 0), AcGePoint2d(3000, 0)});
    band = new RvRsProfileViewBand(RvRsProfileViewBand::kBandErrorControl);
    view.bandSet().append(band, 1);
    style.setCheckGeometry(false);
    style.setCheckGradeChange(false);
    style.setCheckLength(false);
  }
  std::unique_ptr<RvDbProfile> profileOf(std::initializer_list<AcGePoint2d> pvis) {
    std::unique_ptr<RvDbProfile> profile = rvpfentitytest::detachedProfile(pvis);
    profile->setAlignmentId(alignmentId);
    return profile;
  }
  RvGiDisplayList draw(RvDbProfile* profile, bool* drawn = nullptr) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    const bool result = style.drawBand(context.worldDraw(), kBaseY, &view, profile, band);
    if (drawn) *drawn = result;
    return list;
  }
  void prefillBandLists() {
    band->errorGsMarkerArray().removeAll();
    band->errorStringArray().removeAll();
    band->errorGsMarkerArray().append(7);
    band->errorStringArray().append(u"прежняя");
  }

  static constexpr double kBaseY = 40.0;
  AcDbObjectId alignmentId;
  RvDbProfileView view;
  RvRsProfileViewBand* band = nullptr;  // owned by the view's band set
  RvDbProfileViewBandStyleError style;
};

}  // namespace

TEST_F(ErrorBandDrawTest, CrestZoneThenSignsInStep) {
  // +2 % to the crest at 1000, -2 % after it; a parabola of L 200 (radius 200 / 0.04 = 5000) at 1000.
  // Entering grades above 1.5 % at 1000 and 1200; the radius below 10000 at 1000 too.
  style.setGradeIn(0.015);
  style.setGradeOut(1.0);
  std::unique_ptr<RvDbProfile> profile = profileOf({{800, 0}, {1000, 4}, {1200, 0}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 200, 0));
  prefillBandLists();
  bool drawn = false;
  const RvGiDisplayList list = draw(profile.get(), &drawn);
  ASSERT_TRUE(drawn);
  ASSERT_EQ(band->errorGsMarkerArray().length(), 3);
  ASSERT_EQ(band->errorStringArray().length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(band->errorGsMarkerArray()[i], kErrorDrawTopMarker - i);
  // The zone first: between the stations of +0.5 % and -0.5 %, 975 and 1025.
  EXPECT_EQ(band->errorStringArray()[0].Find(u"Уклон меньше допустимого (пикет начала: "), 0);
  const auto zoneX = errorDrawExtentX(list, kErrorDrawTopMarker);
  EXPECT_NEAR(zoneX.first, 487.5, 1e-9);
  EXPECT_NEAR(zoneX.second, 512.5, 1e-9);
  // Then the signs: "?" at 1000 (two texts on two lines), "У" at 1200.
  EXPECT_NE(band->errorStringArray()[1].Find(u"\nРадиус меньше допустимого (выпуклая: "), -1);
  EXPECT_EQ(band->errorStringArray()[2].Find(u"Уклон больше допустимого (входной: "), 0);
  const struct {
    Adesk::Int32 marker;
    double x;
    const char16_t* letter;
  } signs[] = {{kErrorDrawTopMarker - 1, 500, u"?"}, {kErrorDrawTopMarker - 2, 600, u"У"}};
  for (const auto& s : signs) {
    SCOPED_TRACE(s.x);
    const auto marked = errorDrawMarked(list, s.marker);
    const auto circle = std::find_if(marked.begin(), marked.end(),
                                     [](const RvGiPrimitive* p) { return p->kind == RvGiPrimitive::kCircle; });
    ASSERT_NE(circle, marked.end());
    // Band height 5: radius 5 * 0.5 * 0.7 at half the height.
    EXPECT_EQ((*circle)->center, AcGePoint3d(s.x, kBaseY + 2.5, 0));
    EXPECT_DOUBLE_EQ((*circle)->radius, 1.75);
    const auto letter = std::find_if(marked.begin(), marked.end(),
                                     [](const RvGiPrimitive* p) { return p->kind == RvGiPrimitive::kText; });
    ASSERT_NE(letter, marked.end());
    EXPECT_EQ((*letter)->text, std::u16string(s.letter));
  }
}

TEST_F(ErrorBandDrawTest, ZoneOverTheWholeViewIsClippedToIt) {
  // Flat (0.1 %) from -100 to 2100, beyond the view at both ends.
  style.setCheckGrade(false);
  style.setCheckRadius(false);
  std::unique_ptr<RvDbProfile> profile = profileOf({{-100, 0}, {2100, 2.2}});
  bool drawn = false;
  const RvGiDisplayList list = draw(profile.get(), &drawn);
  ASSERT_TRUE(drawn);
  ASSERT_EQ(band->errorGsMarkerArray().length(), 1);
  const auto zoneX = errorDrawExtentX(list, kErrorDrawTopMarker);
  EXPECT_NEAR(zoneX.first, 0, 1e-9);
  EXPECT_NEAR(zoneX.second, 1000, 1e-9);
}

TEST_F(ErrorBandDrawTest, NothingFoundOrNotDrawn) {
  // Steep and straight: no zone and nothing else checked. The lists are emptied, nothing is drawn and
  // the command line stays quiet while drawing.
  style.setCheckGrade(false);
  style.setCheckRadius(false);
  std::unique_ptr<RvDbProfile> steep = profileOf({{0, 0}, {1000, 30}});
  prefillBandLists();
  std::ostringstream printed;
  acutSetPrintStream(&printed);
  bool drawn = true;
  const RvGiDisplayList nothing = draw(steep.get(), &drawn);
  acutSetPrintStream(nullptr);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(nothing.size(), 0u);
  EXPECT_EQ(band->errorGsMarkerArray().length(), 0);
  EXPECT_EQ(band->errorStringArray().length(), 0);
  EXPECT_EQ(printed.str(), "");
  // A superimposed profile is not drawn and the band keeps its lists.
  std::unique_ptr<RvDbProfile> flat = profileOf({{0, 0}, {1000, 1}});
  flat->setProfileType(RvPf::kProfileSuperimposed);
  prefillBandLists();
  EXPECT_EQ(draw(flat.get(), &drawn).size(), 0u);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(band->errorGsMarkerArray().length(), 1);
  // Neither is a band whose three components are all hidden.
  flat->setProfileType(RvPf::kProfileSimple);
  for (RvRsDisplayStyle* component : {style.displaySign(), style.displaySymbol(), style.displayRegion()})
    component->setVisible(false);
  EXPECT_EQ(draw(flat.get(), &drawn).size(), 0u);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(band->errorGsMarkerArray().length(), 1);
}
