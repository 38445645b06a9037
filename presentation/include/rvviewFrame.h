#pragma once
// What the views with an axis frame share (profile, section and geology section views), with their frame
// styles and bands: the frame's sides and corner anchors, the anchors of a frame from its lines, the
// selectable segments a draw records for snaps and intersections, clip boundaries, runs of ticks and the
// texts of axis titles and view titles. Everything works through the base view's transforms and frame
// lines, so that each kind of view draws the same frame the same way.
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "RvStFeatureData.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "acgi.h"
#include "afxstr.h"
#include "dbid.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "gevec3d.h"

class AcDbEntity;
class AcDbObject;
class AcGePolyline2d;
class COleVariant;
class RvDbBaseView;
class RvRsDisplayStyle;
class RvStValueProvider;

namespace rvview {

// The sides of a frame in the order of its axes; left and right carry elevations.
enum Side : int { kSideLeft = 0, kSideRight = 1, kSideTop = 2, kSideBottom = 3 };
inline bool isVertical(int side) { return side < kSideTop; }

// The anchors of a frame's corners (RvDbBaseView::acadLocationPoint).
constexpr RvSt::AnchorLocationType kAnchorTopLeft = RvSt::AnchorLocationType(3);
constexpr RvSt::AnchorLocationType kAnchorTopRight = RvSt::AnchorLocationType(5);
constexpr RvSt::AnchorLocationType kAnchorBottomLeft = RvSt::AnchorLocationType(9);
constexpr RvSt::AnchorLocationType kAnchorBottomRight = RvSt::AnchorLocationType(11);
// The corner anchors an axis line runs between, from its lower or left end.
RvSt::AnchorLocationType axeLineFrom(int side);
RvSt::AnchorLocationType axeLineTo(int side);

// The middle of a segment, in the form each kind of view places it by. The forms can differ in the last
// bit, and a drawing or picture must not move by it, so each view keeps its own.
using Middle = AcGePoint2d (*)(const AcGeLineSeg2d& segment);
// Half the sum of the ends, coordinate by coordinate.
AcGePoint2d middleOfEnds(const AcGeLineSeg2d& segment);
// The start plus half the step from the start to the end.
AcGePoint2d middleAlong(const AcGeLineSeg2d& segment);
// The segment's own middle (its parameter halfway).
AcGePoint2d middleOnSegment(const AcGeLineSeg2d& segment);
// The frame line of a side (acadLeftAxe, acadRightAxe, acadTopAxe, acadBottomAxe).
AcGeLineSeg2d axeLine(const RvDbBaseView& view, int side);
// Anchor 0 to 11 of the view's frame: 0 and 9 the lower left corner, 1 and 7 the centre, 2 and 5 the upper
// right corner, 3 the upper left, 11 the lower right corner, 4, 6, 8 and 10 the middles of the top, left,
// right and bottom lines; the origin for any other code.
AcGePoint2d anchorPoint(const RvDbBaseView& view, int anchor, Middle middle);

// The selectable segments of one draw: each takes the counter's value as its selection marker, the counter
// moves on and the segment's ends are listed, so that snaps and intersections find the segment later by its
// marker (marker m names the segment at m - 1 when the counter starts at 1).
struct Segments {
  int& marker;
  AcArray<AcGePoint2d>& starts;
  AcArray<AcGePoint2d>& ends;
};
// One such segment; without a draw (null) it is only counted and listed.
void markedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, int& marker,
                   AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);
void markedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, const Segments& segments);
// A plain two-point polyline.
void segment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to);
// The closed run of four corners drawn as four two-point polylines.
void rectangle(AcGiWorldDraw* worldDraw, const AcGePoint2d corners[4]);

// Whether a display component is there and draws for the view.
bool visible(RvRsDisplayStyle* display, AcDbEntity* view);
// The component's traits for the next primitives.
void useTraits(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display, AcDbEntity* view);

// A clip boundary in the drawing's plane through the points, its boundary drawn or not.
AcGiClipBoundary clipBoundary(const AcGePoint2dArray& points, bool drawBoundary);
AcGePoint2dArray fitPoints(const AcGePolyline2d& outline);

// The captions of the frame styles' display components 0 to 33: the title's text and border, then the
// line, title, major and minor texts, ticks and grids of the left, right, top and bottom axes.
const ACHAR* frameDisplayCaption(int index);

// Whether two values are the same within the global point tolerance.
bool sameValue(double a, double b);

// The ratio 1000 / scale cut toward zero into the result; false (result untouched) for a scale that is 0,
// not finite, negative when negatives are refused, or gives a ratio beyond the 32-bit range.
bool scaleRatio(double scale, bool refuseNegative, COleVariant& result);

// The frame in view coordinates: the x of the left and right axes, the y of the bottom and top axes.
struct FrameBox {
  double left;
  double right;
  double bottom;
  double top;
};

// One run of ticks of one kind (major or minor) on an axis: the values it draws, in order, and the first
// tick of the run, from which the tick texts count their relative value.
struct TickRun {
  double tickSize;
  double textHeight;
  const CString* content;
  RvRsDisplayStyle* tick;
  RvRsDisplayStyle* text;
  RvRsDisplayStyle* grid;
  std::vector<double> values;
  double first = 0.0;
};
// The values of the run that do not fall on one of the others within the point tolerance.
void dropListed(std::vector<double>& values, const std::vector<double>& others);

// Where the tick texts of a run read their values: the tick's value and its distance from the run's first.
struct TickText {
  double& value;
  double& relative;
};
// The run's ticks on the side of the frame: each tick centred on the axis, its text beyond its end and its
// grid line across the frame (inside the clip when one is given), each in its component's traits, the tick
// and grid lines selectable. The texts take the text style and compose the run's content through the
// provider after the tick's values were stored where they read them.
void drawTickRun(AcGiWorldDraw* worldDraw, RvDbBaseView* view, int side, const AcDbObjectId& textStyle,
                 const TickRun& run, const FrameBox& box, const RvStValueProvider& provider, const TickText& text,
                 AcGiClipBoundary* gridClip, const Segments& segments);

// The title of an axis: at its position on the axis line (0 start, 1 middle, 2 end; the origin otherwise)
// plus the offset, in the direction given, above the line but below the bottom one.
struct AxeTitle {
  AcDbObjectId textStyle;
  const CString* content;
  double textHeight;
  Adesk::UInt8 position;
  double offsetX;
  double offsetY;
  AcGeVector3d direction;
};
// The direction of the profile and section views' axis titles: up the left axis, down the right one, along
// the top and bottom ones.
AcGeVector3d axeTitleDirection(int side);
void drawAxeTitle(AcGiWorldDraw* worldDraw, RvDbBaseView* view, int side, const AxeTitle& title, Middle middle,
                  RvRsDisplayStyle* display, const RvStValueProvider& provider);

// The title of a view: its text at the anchor plus the offset, attached at the attachment (0 to 8, the
// host's point one higher), and the rectangle around the text's extents widened by the gap. The text in
// its component's traits when that is shown, the border in its own when that is.
struct ViewTitle {
  AcDbObjectId textStyle;
  double textHeight;
  const CString* content;
  RvSt::AnchorLocationType location;
  Adesk::UInt8 attachment;
  double offsetX;
  double offsetY;
  double borderGap;
};
void drawViewTitle(AcGiWorldDraw* worldDraw, RvDbBaseView* view, const ViewTitle& title, RvRsDisplayStyle* text,
                   RvRsDisplayStyle* border, const RvStValueProvider& provider);
// The border around a title text: its extents widened by the gap on every side, as a closed run of its
// corners from the lower left one upwards and round.
struct TitleBorder {
  AcGePoint2d corners[5];
};
TitleBorder titleBorder(const AcGePoint2d& low, const AcGePoint2d& high, double gap);

// The display components every band and column style of a view starts with: 0 the band's border, 1 the
// title's border, 2 the title text; visible, not hidden, in colour 5, 5 and 7.
constexpr int kBandDisplayCount = 3;
std::unique_ptr<RvRsDisplayStyle> bandDisplay(int index, AcDbObject* owner);
// The text style of the host's working drawing; null without one.
AcDbObjectId workingTextStyle();

// Empties the feature data, installs the value function and appends the default value of each (kind,
// name) as the frame texts offer it; addValues appends more.
void appendValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                  std::initializer_list<std::pair<int, const ACHAR*>> values);
void addValues(RvStFeatureData& data, std::initializer_list<std::pair<int, const ACHAR*>> values);
// The values every frame's titles offer: the horizontal and vertical scales (integers), and the elevation
// range with its low and high ends (elevations).
void addScaleValues(RvStFeatureData& data);
void addElevationValues(RvStFeatureData& data);
// The values of the tick texts: on a vertical axis the tick's elevation, on a horizontal one its value of
// the kind and name given, each with the tick's distance from the first tick (a double).
void appendVerticalTickValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue);
void appendHorizontalTickValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue, int kind,
                                const ACHAR* name);

// The names of the values the frame texts of every view kind offer.
constexpr const ACHAR* kValueScaleHorizontal = u"Масштаб горизонтальный";
constexpr const ACHAR* kValueScaleVertical = u"Масштаб вертикальный";
constexpr const ACHAR* kValueElevationRange = u"Диапазон отметок";
constexpr const ACHAR* kValueLowElevation = u"Нижняя отметка";
constexpr const ACHAR* kValueHighElevation = u"Верхняя отметка";
constexpr const ACHAR* kValueTickElevation = u"Значение отметки";
constexpr const ACHAR* kValueTickAbscissa = u"Значение по оси абсцисс";
constexpr const ACHAR* kValueTickOrdinate = u"Значение по оси ординат";
// The names of the values the title of a view's band offers.
constexpr const ACHAR* kValueBandType = u"Тип полоски";
constexpr const ACHAR* kValueBandDescription = u"Описание полоски";
constexpr const ACHAR* kValueBandStyle = u"Стиль полоски";

}  // namespace rvview
