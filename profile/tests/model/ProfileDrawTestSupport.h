#pragma once
// Shared pieces of the profile drawing tests: a drawing with a profile style whose components each have
// a colour of their own (component k: colour index k + 1, hatch components 20 and 21), profile views
// that map station and elevation one to one onto drawing x and y, and the recorded primitives of a
// profile's regeneration.
#include <functional>
#include <initializer_list>
#include <vector>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileStyle.h"
#include "girecord.h"

class RvDbProfileView;

namespace rvpfdrawtest {

constexpr Adesk::UInt16 kFillHatchColour = 20;
constexpr Adesk::UInt16 kCutHatchColour = 21;

// The colour index of component k of the test styles.
inline Adesk::UInt16 componentColour(int component) { return static_cast<Adesk::UInt16>(component + 1); }

class ProfileDrawFixture : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  // A profile style in the drawing with only the listed components visible (both lists), changed further
  // by `adjust`; its id.
  AcDbObjectId addDrawStyle(std::initializer_list<int> visible,
                            const std::function<void(RvDbProfileStyle&)>& adjust = {});
  // A profile view from (startStation, startElevation) to (endStation, endElevation) at the origin with
  // both scales 1, changed further by `adjust`; its id.
  AcDbObjectId addDrawView(double startStation, double startElevation, double endStation, double endElevation,
                           const std::function<void(RvDbProfileView&)>& adjust = {});
  // A profile through the PVI points with the style, shown in the views, changed further by `adjust`
  // (curves are set there) before it is added; its id.
  AcDbObjectId addDrawProfile(std::initializer_list<AcGePoint2d> pvis, const AcDbObjectId& styleId,
                              std::initializer_list<AcDbObjectId> views,
                              const std::function<void(RvDbProfile&)>& adjust = {});
  // The profile's regeneration; its subWorldDraw answer goes to `answer` when given.
  RvGiDisplayList drawProfile(const AcDbObjectId& profileId, bool dragging = false, bool* answer = nullptr);
};

// Turns every work-elevation point selector of the style off.
void clearWorkPoints(RvDbProfileStyle& style);
// The primitives of the colour.
std::vector<const RvGiPrimitive*> primitivesOfColour(const RvGiDisplayList& list, Adesk::UInt16 colour);
// The x of the first point of every two-point polyline of the colour, in drawing order, and the x of the
// last one's end.
std::vector<double> chainXs(const RvGiDisplayList& list, Adesk::UInt16 colour);

}  // namespace rvpfdrawtest
