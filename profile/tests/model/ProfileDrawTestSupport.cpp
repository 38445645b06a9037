/*
 * Builds the styles, views and profiles of the drawing tests in the fixture's database and records
 * what a profile draws, so that a test can tell its parts apart by colour. A test makes the style
 * and the view first, because the profile takes their ids, then draws the profile and filters the
 * recorded list by colour. Each builder runs the caller's `adjust` after its own settings, so the
 * caller's values win.
 */
#include "ProfileDrawTestSupport.h"

#include "RvCmColor.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvRsDisplayStyle.h"
#include "dbobjptr.h"

namespace rvpfdrawtest {

namespace {

// A fatal assertion leaves just this helper, so a null component is reported and the caller's loop
// goes on with the next one.
void paintComponent(RvRsDisplayStyle* component, int index, bool visible) {
  ASSERT_NE(component, nullptr);
  RvCmColor colour;
  colour.setColorIndex(componentColour(index));
  component->setColor(colour);
  component->setVisible(visible);
}

void paintHatch(RvRsDisplayHatchStyle* hatch) {
  ASSERT_NE(hatch, nullptr);
  hatch->setHatchName(u"SOLID");
  hatch->setVisible(1);
}

}  // namespace

AcDbObjectId ProfileDrawFixture::addDrawStyle(std::initializer_list<int> visible,
                                              const std::function<void(RvDbProfileStyle&)>& adjust) {
  auto* style = new RvDbProfileStyle;
  for (int k = 0; k < RvDbProfileStyle::kComponentCount; ++k) {
    // The 2D and 3D lists get the same visibility; an index missing from `visible` is still
    // coloured, but hidden.
    const bool shown = std::find(visible.begin(), visible.end(), k) != visible.end();
    paintComponent(style->displayStyle2dAt(k), k, shown);
    paintComponent(style->displayStyle3dAt(k), k, shown);
  }
  paintHatch(style->displayHatchStyle2dAt(RvDbProfileStyle::kHatchAreaFill));
  paintHatch(style->displayHatchStyle3dAt(RvDbProfileStyle::kHatchAreaFill));
  paintHatch(style->displayHatchStyle2dAt(RvDbProfileStyle::kHatchAreaCut));
  paintHatch(style->displayHatchStyle3dAt(RvDbProfileStyle::kHatchAreaCut));
  if (adjust) adjust(*style);
  AcDbObjectId id;
  // EXPECT is used because ASSERT cannot return from a function that has a result.
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  // The database owns the style once it is added, but the style stays open for write until this
  // call; without it a later open for read would fail.
  style->close();
  return id;
}

AcDbObjectId ProfileDrawFixture::addDrawView(double startStation, double startElevation, double endStation,
                                             double endElevation, const std::function<void(RvDbProfileView&)>& adjust) {
  auto* view = new RvDbProfileView;
  view->setPosition(AcGePoint3d::kOrigin);
  view->setScale(1.0, 1.0, 1.0);
  view->setStationElevation(startStation, startElevation, endStation, endElevation);
  if (adjust) adjust(*view);
  return appendEntityTo(view);
}

AcDbObjectId ProfileDrawFixture::addDrawProfile(std::initializer_list<AcGePoint2d> pvis, const AcDbObjectId& styleId,
                                                std::initializer_list<AcDbObjectId> views,
                                                const std::function<void(RvDbProfile&)>& adjust) {
  auto profile = rvpfentitytest::detachedProfile(pvis);
  profile->setStyleId(styleId);
  for (const AcDbObjectId& view : views) profile->viewAppend(view);
  if (adjust) adjust(*profile);
  return addProfile(profile.release());
}

RvGiDisplayList ProfileDrawFixture::drawProfile(const AcDbObjectId& profileId, bool dragging, bool* answer) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.dragging = dragging;
  options.database = &db;
  RvGiRecordingContext context(list, options);
  AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
  EXPECT_EQ(profile.openStatus(), Acad::eOk);
  // A failed open gives an empty list and leaves `answer` unwritten.
  if (profile.openStatus() != Acad::eOk) return list;
  const bool drawn = context.draw(profile.object());
  if (answer != nullptr) *answer = drawn;
  return list;
}

void clearWorkPoints(RvDbProfileStyle& style) {
  style.setWorkPointStart(false);
  style.setWorkPointEnd(false);
  style.setWorkPointKilometre(false);
  style.setWorkPointStationMajor(false);
  style.setWorkPointStationMinor(false);
  style.setWorkPointPVIProfile1(false);
  style.setWorkPointPVIProfile2(false);
  style.setWorkPointVGProfile1(false);
  style.setWorkPointVGProfile2(false);
  style.setWorkPointIntersect(false);
  style.setWorkPointExtremumProfile1(false);
  style.setWorkPointExtremumProfile2(false);
  style.setWorkPointStationData(false);
}

// The pointers lead into `list`, so the list must outlive the result and stay unchanged; a
// temporary list would leave them dangling.
std::vector<const RvGiPrimitive*> primitivesOfColour(const RvGiDisplayList& list, Adesk::UInt16 colour) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.traits.colorIndex == colour) found.push_back(&prim);
  return found;
}

// Segments from 0 to 80 and from 80 to 160 give {0, 80, 160}. A colour without primitives gives an
// empty vector.
std::vector<double> chainXs(const RvGiDisplayList& list, Adesk::UInt16 colour) {
  std::vector<double> xs;
  for (const RvGiPrimitive* prim : primitivesOfColour(list, colour)) {
    if (prim->kind != RvGiPrimitive::kPolyline || prim->points.size() != 2) continue;
    xs.push_back(prim->points[0].x);
  }
  const auto all = primitivesOfColour(list, colour);
  if (!all.empty() && all.back()->points.size() == 2) xs.push_back(all.back()->points[1].x);
  return xs;
}

}  // namespace rvpfdrawtest
