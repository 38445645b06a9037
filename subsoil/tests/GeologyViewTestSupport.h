#pragma once
// The fixture of the geology section view's tests: a drawing with the geology branch, a view style, band
// styles, a site with two boreholes on a geology section line with its data object, and a view of that
// line in model space; drawing and label helpers.
#include <string>
#include <vector>

#include "GeologyTestSupport.h"
#include "RvDbGeologySectionView.h"
#include "girecord.h"

namespace rvgotest {

// The record's bytes with the UInt32 item that starts at `at` (its tag byte) holding `value` instead.
std::string withUInt32At(const std::string& bytes, size_t at, Adesk::UInt32 value);

class GeologyViewTest : public GeologyDrawingTest {
protected:
  void SetUp() override;
  // A section data band style of the height under the key in the band style folder.
  AcDbObjectId addBandStyle(const CString& key, double height, bool distances = false);
  // A view entity in model space over stations 0-100 and elevations 10-30 at (1000, 100), scales 1 and 2,
  // in the view style and showing the line; listed by the line.
  AcDbObjectId addView();
  // A point label of the view at (station, elevation), its id appended to the view's label set.
  AcDbObjectId addLabel(const AcDbObjectId& viewId, double station, double elevation);
  // Draws the entity into the list (dragging or in a shaded view when asked).
  void draw(const AcDbObjectId& id, RvGiDisplayList& list, bool dragging = false, bool shaded = false);
  template <class Change>
  void changeView(const AcDbObjectId& id, Change change) {
    RvDbGeologySectionView* view = nullptr;
    ASSERT_EQ(acdbOpenObject(view, id, AcDb::kForWrite), Acad::eOk);
    change(*view);
    view->close();
  }

  GeologyBranch branch;
  AcDbObjectId site, element, borehole1, borehole2, lineId, dataId, viewStyleId, labelStyleId, bandStyleId;
};

}  // namespace rvgotest
