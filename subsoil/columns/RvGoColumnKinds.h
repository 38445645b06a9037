#pragma once
// What the column style kinds share when they draw and file: the display component that draws for the
// view, filled signs, the soil and consistency hatches over a layer box, the default label texts, the
// values and locations their layouts publish, and the filing of a level's sign.
#include <memory>
#include <span>
#include <vector>

#include "RvCmColor.h"
#include "RvGoColumnStyleKind.h"
#include "RvViewLayoutRegistry.h"
#include "acarray.h"
#include "rxobject.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "gepnt2d.h"

class AcDbEntity;
class AcGiWorldDraw;
class RvDbObjectStyle;
class RvRsDisplayStyle;
class RvRsLabelLayout;
class RvStFeatureData;
namespace rvscfile {
class Reader;
}

namespace rvgocolumn {


// The 2D display component at the index when the style holds one there and it draws for the view (its
// traits then set), else null: a damaged record may hold fewer components.
RvRsDisplayStyle* drawnComponent(const RvDbObjectStyle& style, int index, AcGiWorldDraw* worldDraw, AcDbEntity* view);

// A filled shell of the corners at z 0 (a single face of them all); the fill type is set back to never.
void filledShell(AcGiWorldDraw* worldDraw, const AcGePoint2d* corners, int count);

// The hatch of a pattern over the box (x0, y0)-(x1, y1): one polyline loop, not associative, at
// elevation 0, with the component's traits and properties; a colour given overrides the component's.
// In the product's preview viewer the hatch draws itself, else it goes to the draw context as a
// drawable.
struct HatchPattern {
  Adesk::Int32 type = 1;
  CString name;
  double angle = 0.0;
  double scale = 1.0;
};
void boxHatch(AcGiWorldDraw* worldDraw, AcDbEntity* view, RvRsDisplayStyle& component, double x0, double y0, double x1,
              double y1, const HatchPattern& pattern, const RvCmColor* color = nullptr);

// The frame of a box as four snappable segments of the drawing: bottom, left, right, top.
void drawMarkedBox(const ColumnDraw& draw, double x0, double y0, double x1, double y1);

// The locations of a level across the column: its left, centre or right X at its Y.
enum LevelLocation : unsigned { kLevelLeft = 20, kLevelCenter = 21, kLevelRight = 22 };
// The point of a level's location (1); 0 for another number.
int levelLocation(unsigned number, double left, double center, double right, double y, AcGePoint2d& point);

// What a kind's label layouts publish: values of a kind and name in their default formats, and locations
// by caption and number.
struct PublishedValue {
  int kind;
  const ACHAR* name;
};
struct PublishedLocation {
  const ACHAR* caption;
  unsigned number;
};
// The level's three locations: "Слева", "По центру", "Справа".
extern const PublishedLocation kLevelLocations[3];
// The values (each for the editor, neither expression nor boolean), then the locations (none an
// insertion point), appended to a layout's feature data.
void publish(RvStFeatureData& data, std::span<const PublishedValue> values,
             std::span<const PublishedLocation> locations);
void publishValue(RvStFeatureData& data, int kind, const ACHAR* name);

// A level sign's size and offsets, filed as three reals; read as measures, taken only when all three read.
void writeSign(AcDbDwgFiler* filer, const LevelSign& sign);
void readSign(rvscfile::Reader& in, LevelSign& sign);

// A text component anchored to the labelled object, colour "7".
struct LabelTextSpec {
  const ACHAR* name;
  CString contents;
  unsigned anchorPoint;
  double height;
  double offsetX;
  double offsetY;
  unsigned attachment;
};
void appendLabelText(RvRsLabelLayout& layout, const LabelTextSpec& spec, bool framed = false);
// The field text of a value of the kind and name in its default format.
CString valueField(int kind, const ACHAR* name);

}  // namespace rvgocolumn
