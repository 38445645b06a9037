// The default label styles of the profile data shown along the plan: profile geometry points and grade
// breaks.
#include "RvAgDefaultLabelStyles.h"
#include "RvAgLabelStyleParts.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStValueTypes.h"

namespace rvag {

namespace {

using namespace labelparts;

// Grade breaks lay their components out against the world X axis, not the alignment's direction.
constexpr unsigned kGradeBreakOrientation = 2;

// Angles in this file are in degrees. Multiplied by a group's side, a quarter turn gives -90 for
// "Вниз" and 90 for "Вверх".
constexpr double kQuarterTurn = 90.0;
constexpr double kHalfTurn = 180.0;

// One group of grade break components hanging from the point on one side: down (side -1, names
// beginning "Вниз") or up (side 1, names beginning "Вверх").
class GradeBreakGroup {
public:
  // The layout is held by reference and must outlive the group, while the prefix is copied into a
  // string of the group's own.
  GradeBreakGroup(RvRsLabelLayout& layout, const ACHAR* prefix, double side)
      : mLayout(layout), mPrefix(prefix), mSide(side) {}

  // The leader goes in first because the other components are anchored to its end point by name.
  // They receive the same string the leader was appended under, so the two cannot drift apart.
  void append() {
    constexpr double kLeaderLength = 200.0;
    const CString leader = named(u"Выноска");
    // Both anchors are the station location, so the line gets its extent from the length and the
    // angle alone: 200 at -90 for the lower group, 200 at 90 for the upper one.
    appendFreeLine(mLayout, leader, {.point = kStationLocation}, {.point = kStationLocation}, kLeaderLength,
                   mSide * kQuarterTurn, kColorMagenta);
    appendCurveTexts(leader);
    // The incoming grade shelf turns the way the leader runs, the outgoing one the other way.
    appendGrade(leader, u"Входной уклон", u"Длина входного уклона", mSide * kQuarterTurn, -1.0);
    // With side -1 the incoming shelf gets -90 and the outgoing one 90; with side 1 the signs
    // swap. The last argument swaps the grade and length texts between the two shelves.
    appendGrade(leader, u"Выходной уклон", u"Длина выходного уклона", -mSide * kQuarterTurn, 1.0);
    appendElevation(leader);
  }

private:
  // Builds names such as "Вниз - Выноска". The prefix keeps the two groups apart in their common
  // layout, where a component is referred to by its name.
  CString named(const ACHAR* part) const { return mPrefix + u" - " + part; }

  // Every text of the group passes through here and so takes the same colour. An empty angle is
  // handed on unset, as the shelf texts do.
  void text(const CString& name, const CString& anchor, unsigned anchorPoint, const CString& contents,
            std::optional<double> angle, double offsetX, double offsetY, unsigned attachment) {
    appendText(mLayout, {.name = name,
                         .anchor = anchor,
                         .anchorPoint = anchorPoint,
                         .contents = contents,
                         .angleDegrees = angle,
                         .offsetX = offsetX,
                         .offsetY = offsetY,
                         .attachment = attachment,
                         .color = kColorMagenta});
  }

  void appendCurveTexts(const CString& leader) {
    constexpr double kCurveTextShift = -20.0;
    // Both curve texts are turned by 180 degrees, which swaps their top and bottom. That is why
    // offset -1 goes with a bottom attachment here and offset 1 with a top one, the reverse of
    // attachmentBeside.
    text(named(u"Кривая (Текст радиуса)"), leader, RvRsLabelEntityLine::kEndPoint,
         CString(u"Рв - ") + valueField(kDistanceField, u"Радиус кривой", {.precision = 0}), kHalfTurn, kCurveTextShift,
         -1.0, RvSt::kTextBottomLeft);
    text(named(u"Кривая (Текст тангенса)"), leader, RvRsLabelEntityLine::kEndPoint,
         CString(u"Тв - ") + valueField(kDistanceField, u"Тангенс", {.precision = 2, .sign = RvSt::kSignNone}),
         kHalfTurn, kCurveTextShift, 1.0, RvSt::kTextTopLeft);
  }

  // A text below a shelf hangs from its top, one above it stands on its bottom.
  static unsigned attachmentBeside(double offsetY) {
    // Offset -1 gives the top centre and 1 the bottom centre; 0 counts as above.
    return offsetY < 0.0 ? RvSt::kTextTopCenter : RvSt::kTextBottomCenter;
  }

  // A grade shelf from the leader's end with the grade text on one side and the length on the other.
  void appendGrade(const CString& leader, const ACHAR* part, const ACHAR* lengthValue, double shelfAngle,
                   double gradeOffsetY) {
    constexpr double kShelfLength = 15.0;
    const CString group = named(part);
    const CString shelf = group + u" (Полка)";
    // The shelf finds the leader by name and starts at its end point. Its own name is kept in a
    // variable because both texts below anchor to it.
    appendFreeLine(mLayout, shelf, {.entity = leader, .point = RvRsLabelEntityLine::kEndPoint},
                   {.point = kStationLocation}, kShelfLength, shelfAngle, kColorMagenta);
    // The part string serves twice, as a piece of the component name and as the name of the value
    // shown, so changing it also changes which value the label reads.
    text(group + u" (Текст уклона)", shelf, RvRsLabelEntityLine::kMiddlePoint,
         valueField(kGradeField, part, {.precision = 1}), std::nullopt, 0.0, gradeOffsetY,
         attachmentBeside(gradeOffsetY));
    // The negated offset puts the length across the shelf from the grade: a grade at -1 leaves the
    // length at 1, and the attachment follows.
    text(group + u" (Текст длины)", shelf, RvRsLabelEntityLine::kMiddlePoint,
         valueField(kDistanceField, lengthValue, {.precision = 0}), std::nullopt, 0.0, -gradeOffsetY,
         attachmentBeside(-gradeOffsetY));
  }

  // A short leader of 18 starts at the end of the main one, and two shelves of 15 leave its end at
  // -90 and 90, together a bar of 30 with the text at its middle. The short leader must be
  // appended before the shelves and the text that name it.
  void appendElevation(const CString& leader) {
    constexpr double kElevationLeaderLength = 18.0;
    constexpr double kElevationShelfLength = 15.0;
    const CString elevationLeader = named(u"Отметка (Выноска)");
    appendFreeLine(mLayout, elevationLeader, {.entity = leader, .point = RvRsLabelEntityLine::kEndPoint},
                   {.point = kStationLocation}, kElevationLeaderLength, 0.0, kColorMagenta);
    appendFreeLine(mLayout, named(u"Отметка (Полка влево)"),
                   {.entity = elevationLeader, .point = RvRsLabelEntityLine::kEndPoint}, {.point = kStationLocation},
                   kElevationShelfLength, -kQuarterTurn, kColorMagenta);
    appendFreeLine(mLayout, named(u"Отметка (Полка вправо)"),
                   {.entity = elevationLeader, .point = RvRsLabelEntityLine::kEndPoint}, {.point = kStationLocation},
                   kElevationShelfLength, kQuarterTurn, kColorMagenta);
    text(named(u"Отметка (Текст)"), elevationLeader, RvRsLabelEntityLine::kEndPoint,
         valueField(kStringField, u"Название профиля") + u" " +
             valueField(kElevationField, u"Отметка точки перелома", {.precision = 2}),
         kQuarterTurn, 1.0, 0.0, RvSt::kTextTopCenter);
  }

  RvRsLabelLayout& mLayout;
  CString mPrefix;
  // Either -1 or 1. It only turns lines; the text offsets are the same in both groups.
  double mSide;
};

}  // namespace

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfileVGP(const CString& name) {
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  appendTiedLine(layout, u"Риска", {.point = kStationLocation, .yOffset = 1.0},
                 {.point = kStationLocation, .yOffset = -1.0}, kColorWhite);
  // No anchor component is named, so the text hangs from the station location itself. At 1.5 its
  // bottom stands 0.5 beyond the tick's end at 1.0.
  appendText(layout, {.name = u"Отметка (Текст)",
                      .anchorPoint = kStationLocation,
                      .contents = CString(u"Отметка = ") + valueField(kElevationField, u"Отметка Профиля 1"),
                      .angleDegrees = 0.0,
                      .offsetX = 0.0,
                      .offsetY = 1.5,
                      .attachment = RvSt::kTextBottomCenter});
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfilePVI(const CString& name) {
  constexpr double kTickLength = 1.5;
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  layout.orientationReference() = kGradeBreakOrientation;
  // The two ticks leave the same point at 45 and -135 degrees, which are opposite directions, so
  // they read as one slanting stroke 3.0 long centred on the point.
  appendFreeLine(layout, u"Засечка 1", {.point = kStationLocation}, {.point = kStationLocation}, kTickLength, 45.0,
                 kColorMagenta);
  appendFreeLine(layout, u"Засечка 2", {.point = kStationLocation}, {.point = kStationLocation}, kTickLength, -135.0,
                 kColorMagenta);
  // The group can be a temporary, because append writes straight into the layout and nothing
  // refers to the group afterwards.
  GradeBreakGroup(layout, u"Вниз", -1.0).append();
  GradeBreakGroup(layout, u"Вверх", 1.0).append();
  return style;
}

}  // namespace rvag
