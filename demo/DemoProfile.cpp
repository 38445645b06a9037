// The profile module at work: a profile view of the alignment and its design profile with labels.
//
// RVDEMOVIEW (ДЕМОВИД) asks for the lower left corner and makes the view "Профиль 1" of the last
// alignment of model space with the alignment's profiles, a title, a grid, the regions of the plan
// elements and five bands below: profile data, vertical geometry, horizontal geometry (its curves summed up
// as the whole curves at their PIs), error control (by the norms of a category IV road, the alignment's
// check style; its minimum-grade zones hatched in lines, its title their legend) and station data. RVDEMOPROFILE
// (ДЕМОПРОФИЛЬ) gives the last alignment the design profile "Проектный", drawn to the norms the view's error control
// band checks it by: six PVIs, a circular crest curve and a parabolic sag curve, breaks at ПК 1+50 and at the sag,
// labelled by the standard profile label set and shown in the alignment's views. Made after the view, the profile is
// drawn over the view's regions.
//
// RVDEMOGROUNDPROFILE (ДЕМОПРОФИЛЬЗЕМЛИ) gives the last alignment the existing ground's profile "Земля",
// taken from the drawing's ground surface along the alignment (through every crossing of the alignment
// with an edge of the ground's triangles), in a profile style of its own, and shows it in the alignment's
// views with the design against it: the profile data band gets two more below it, the ground's elevations
// in black and the design's in red at the stations, and the station data band the design's ranges of fill
// and cut, a range record of the design profile's station data; the transcript says what the error control
// band finds in the design by the norms against the ground. The texts of these bands are written large
// enough to be read in the picture of the profiles' area. (The ground's grades change at every edge it
// crosses, tens of metres apart and less: no band of them could be read.)
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "RvCmColor.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvAgStyleType.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbTreeNode.h"
#include "RvDemoCommands.h"
#include "RvPfStyleManager.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvRsProfileViewBand.h"
#include "RvStValueTypes.h"
#include "acedads.h"
#include "rvstValueFactory.h"
#include "dbents.h"
#include "dbobjptr.h"

namespace {

constexpr const ACHAR* kDemoViewStyleName = u"Демонстрация";
// The gap between the frame and the first band, and between bands.
constexpr double kDemoBandGap = 2.0;
// The regions of the plan elements in the view, a light tint of green, red and blue each under the grid and
// the profiles, named in a legend above the view's upper left corner.
struct DemoRegionTint {
  Adesk::UInt8 red, green, blue;
  const ACHAR* name;
};
constexpr DemoRegionTint kDemoTangentTint{214, 245, 214, u"прямая"};
constexpr DemoRegionTint kDemoCurveTint{250, 214, 214, u"круговая кривая"};
constexpr DemoRegionTint kDemoSpiralTint{214, 230, 250, u"переходная кривая"};

// The design profile's PVIs: station and elevation, and the curve at the PVI by its radius.
enum class DemoCurve { kNone, kCircular, kParabolic };
struct DemoPvi {
  double station;
  double elevation;
  DemoCurve curve;
  double radius;
};
// The condition of a PVI's curve that takes the radius.
constexpr int kDemoCurveByRadius = 1;
// The design is drawn to the norms the error control band checks it by and to the road's drainage: falling at
// 5.00 per mille from the start, on a low fill, to ПК 1+50, at 5.40, 7.93 and 5.74 per mille to the sag at ПК
// 6+45 and rising at 5.05 to the end. The road falls from its start so that its ditches drain away from it: the
// ground there falls on to the west and the south, and within the survey stands higher everywhere than the
// bottom of a ditch brought down to the start could come out at, so water that ran to the start would have no
// outlet. The ground's hollow crosses the road at about ПК 6+20, and the culvert that takes the uphill side's
// water under the road there needs the road about 2 m above the ground (the pipe of 1.00 with its walls, 0.50
// of fill over it and the pavement): so the road runs on a low fill from the start to about ПК 0+70, in cut
// from there to about ПК 3+00, in fill from there, highest over the ground between ПК 4+50 and 6+50, and in a
// shallow cut again from about ПК 9+80 to the end. The sag, where the grades change sign, is a break without a
// vertical curve (its grade change of 10.79 per mille within the 20 the norms allow), so that the grade is
// nowhere under the norms' 5 per mille: a curve between grades of opposite signs runs through a stretch flatter
// than that, which the error control band hatches; so is ПК 1+50, where the fall steepens by 0.40. The fall
// from there is at least 5.40 per mille so that the ditch on the outside of the first curve, longer than the
// axis, still falls 5 per mille. The curves, between grades of one sign, are of radii over the norms' least
// (5000 m convex, 2000 m concave), about 90 m long, and end clear of the sample lines' stations (ПК 3+04 to
// 3+96, 4+46 to 5+34); no PVI lies on a spiral of the plan. The last PVI stands at the alignment's end.
constexpr double kDemoEndElevation = 127.52;
constexpr DemoPvi kDemoPvis[] = {
    {0.0, 129.33, DemoCurve::kNone, 0.0},           {150.0, 128.58, DemoCurve::kNone, 0.0},
    {350.0, 127.50, DemoCurve::kCircular, 36000.0}, {490.0, 126.39, DemoCurve::kParabolic, 40000.0},
    {645.0, 125.50, DemoCurve::kNone, 0.0},
};
// The grades of the tangents from the start to the convex curve, where the ground runs above the design's line
// but for the low fill at the start, stand under their lines; the others above theirs, where the ground lies
// below.
constexpr double kDemoGradesBelowUntil = 330.0;
// The PVI at the start, on the low fill, is labelled above the line, where the ground does not run.
constexpr double kDemoPvisBelowFrom = 1.0;

void demoTangentGradesWithUnit(AcDbDatabase* db);
AcDbObjectId demoDesignProfileStyle(AcDbDatabase* db);
void demoProfileLabels(AcDbDatabase* db, RvDbProfileLabelSet& labels, double pvisBelowFrom, double belowUntil);

void demoProfileCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  const double end = alignment->lengthToStation(alignment->plan().length());
  auto* profile = new RvDbProfile;
  for (const DemoPvi& pvi : kDemoPvis) profile->pviAppend(pvi.station, pvi.elevation);
  profile->pviAppend(end, kDemoEndElevation);
  // The curves, once the PVIs on both sides are there.
  for (int i = 0; i < int(std::size(kDemoPvis)); ++i) {
    const DemoPvi& pvi = kDemoPvis[i];
    if (pvi.curve == DemoCurve::kNone) continue;
    RvRsProfilePVI* record = profile->pviAt(i);
    const bool made = pvi.curve == DemoCurve::kCircular
                          ? record->setCurveCircular(kDemoCurveByRadius, pvi.radius, 0.0)
                          : record->setCurveParabolic(kDemoCurveByRadius, pvi.radius, 0.0);
    if (!made) rvDemoFailed(u"\nКривая в точке %d не построена.", i);
  }
  RvPfStyleManager styles;
  profile->setName(u"Проектный");
  profile->setAlignmentId(alignmentId);
  profile->setStyleId(demoDesignProfileStyle(db));
  // The labels: the standard label set (PVIs and tangents).
  demoTangentGradesWithUnit(db);
  AcDbObjectPointer<RvDbProfileLabelSet> labelSet(styles.styleStandard(RvPf::kStyleLabelSet, db), AcDb::kForRead);
  if (labelSet.openStatus() == Acad::eOk) profile->labelSet() = *labelSet.object();
  labelSet.close();
  demoProfileLabels(db, profile->labelSet(), kDemoPvisBelowFrom, kDemoGradesBelowUntil);
  const AcDbObjectId profileId = rvDemoAppend(db, profile);
  if (profileId.isNull()) {
    rvDemoFailed(u"\nПрофиль не добавлен.");
    return;
  }
  alignment->profileAppend(profileId);
  // The alignment's views show the new profile too, their elevations following it.
  AcDbObjectIdArray views;
  alignment->viewGetObjectIdArray(views);
  alignment.close();
  for (int i = 0; i < views.length(); ++i) {
    AcDbObjectPointer<RvDbProfileView> view(views[i], AcDb::kForWrite);
    if (view.openStatus() != Acad::eOk || !view->profileAppend(profileId)) continue;
    view->updateElevationDynamic();
  }
}

// The view style of the demonstration: the standard one with its title, the major grid lines of both
// axes and the regions of tangents, curves and spirals shown; made once per drawing.
AcDbObjectId demoViewStyle(AcDbDatabase* db) {
  RvPfStyleManager styles;
  AcDbObjectId id = styles.createDefault(RvPf::kStyleView, kDemoViewStyleName, db);
  if (id.isNull()) return styles.styleStandard(RvPf::kStyleView, db);
  AcDbObjectPointer<RvDbProfileViewStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  // The scales under the title, as a profile states them: horizontal, then vertical, from the view's own.
  style->setTitleContent(
      u"<[Название окна профиля]>: продольный профиль трассы\\PМ 1:<[Масштаб горизонтальный]> / 1:<[Масштаб "
      u"вертикальный]>");
  for (RvRsDisplayStyle* display :
       {style->displayLeftAxeMajorGrid(), style->displayBottomAxeMajorGrid(), style->displayHGPGrid()}) {
    display->setVisible(true);
  }
  // Each kind of plan element in a light tint of its own (the standard solid fill); the grid is drawn
  // over the regions, and profiles made after the view over the view.
  const struct {
    RvRsDisplayStyle* display;
    const DemoRegionTint& tint;
  } regions[] = {{style->displayRegionTangent(), kDemoTangentTint},
                 {style->displayRegionCurve(), kDemoCurveTint},
                 {style->displayRegionSpiral(), kDemoSpiralTint}};
  for (const auto& region : regions) {
    RvCmColor colour;
    colour.setRGB(region.tint.red, region.tint.green, region.tint.blue);
    region.display->setColor(colour);
    region.display->setVisible(true);
  }
  return id;
}

// The minimum-grade zones of the error control band hatched in lines at 45 degrees, a third of the band's
// height apart, instead of filled whole: the band's signs stand in the zones and read over the hatch.
constexpr double kDemoErrorZoneScale = 0.5;
void demoErrorZonesHatched(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbProfileViewBandStyleError> style(RvPfStyleManager().styleStandard(RvPf::kStyleBandError, db),
                                                         AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk || style->displayHatchRegion() == nullptr) return;
  style->displayHatchRegion()->setHatchName(u"ANSI31");
  style->displayHatchRegion()->setScale(kDemoErrorZoneScale);
}

// The norms of the road the drawing designs, of category IV (its superelevation table is "Дорога IV
// категории"), for its design speed of 80 km/h: grades up to 60 per mille, vertical curves of radius at
// least 5000 m convex and 2000 m concave, a grade change of more than 20 per mille rounded by a vertical
// curve, grades of at least 5 per mille where water must run off (in cuts). The norms set no least length
// of a profile's element: that check is off. They are the alignment's check style, named after the
// category as a user names it, and the error control band checks by them.
constexpr const ACHAR* kDemoNormsName = u"Дорога IV категории";
// The plan's norms of the category at 80 km/h: curves of radius at least 300 m, and a transition curve on
// either side of each, at least as long as the category's table gives for the radius (90 m at R 300, 100 m at
// R 400 ...) and at most the radius (its parameter A = sqrt(R L) no larger than the radius). The turning
// angles and the straights between curves are not limited (curves with transitions need no straight
// between them).
constexpr double kDemoNormsLeastRadius = 300.0;
constexpr double kDemoNormsSpirals[][2] = {{150.0, 60.0},  {200.0, 70.0},  {250.0, 80.0},  {300.0, 90.0},
                                           {400.0, 100.0}, {500.0, 110.0}, {600.0, 120.0}, {1000.0, 120.0}};
constexpr double kDemoNormsSpeed = 80.0;
constexpr double kDemoNormsGrade = 0.060;
constexpr double kDemoNormsGradeChange = 0.020;
constexpr double kDemoNormsCrestRadius = 5000.0;
constexpr double kDemoNormsSagRadius = 2000.0;
constexpr double kDemoNormsGradeMinimum = 0.005;

void demoCategoryNorms(AcDbDatabase* db, const AcDbObjectId& alignmentId) {
  const AcDbObjectId checkId = RvAgStyleManager().createDefault(RvAg::kStyleError, kDemoNormsName, db);
  {
    AcDbObjectPointer<RvDbAlignmentErrorStyle> check(checkId, AcDb::kForWrite);
    if (check.openStatus() != Acad::eOk) {
      rvDemoFailed(u"\nСтиль проверки «%s» не добавлен.", kDemoNormsName);
      return;
    }
    check->setProfileCheckGrade(true);
    check->setProfileGradeIn(kDemoNormsGrade);
    check->setProfileGradeOut(kDemoNormsGrade);
    check->setProfileCheckGradeChange(true);
    check->setProfileGradeChangeCrest(kDemoNormsGradeChange);
    check->setProfileGradeChangeSag(kDemoNormsGradeChange);
    check->setProfileCheckRadius(true);
    check->setProfileRadiusCrest(kDemoNormsCrestRadius);
    check->setProfileRadiusSag(kDemoNormsSagRadius);
    check->setProfileCheckGradeMinimum(true);
    check->setProfileGradeMinimum(kDemoNormsGradeMinimum);
    check->setProfileCheckLength(false);
    check->setTangentCheckAngle(false);
    check->setTangentCheckMinLength(false);
    check->setCurveCheckMinRadius(true);
    check->setCurveMinRadius(kDemoNormsLeastRadius);
    check->setSpiralUseSpiralLengthArray(true);
    AcArray<RvDbAlignmentErrorStyle::SpiralLength>& spirals = check->spiralLengthArray();
    spirals.setLogicalLength(0);
    for (const auto& row : kDemoNormsSpirals) spirals.append({row[0], row[1], row[0]});
    // The error control band checks by the alignment's check style, as the profile module's check does.
    const std::unique_ptr<RvDbProfileViewBandStyleError> from(new RvDbProfileViewBandStyleError(check.object()));
    const RvDbProfileViewBandStyleError& norms = *from;
    AcDbObjectPointer<RvDbProfileViewBandStyleError> band(RvPfStyleManager().styleStandard(RvPf::kStyleBandError, db),
                                                          AcDb::kForWrite);
    if (band.openStatus() == Acad::eOk) {
      band->setCheckGeometry(norms.checkGeometry());
      band->setCheckGradeMinimum(norms.checkGradeMinimum());
      band->setGradeMinimum(norms.gradeMinimum());
      band->setCheckGrade(norms.checkGrade());
      band->setGradeIn(norms.gradeIn());
      band->setGradeOut(norms.gradeOut());
      band->setCheckGradeChange(norms.checkGradeChange());
      band->setGradeChangeCrest(norms.gradeChangeCrest());
      band->setGradeChangeSag(norms.gradeChangeSag());
      band->setCheckRadius(norms.checkRadius());
      band->setRadiusCrest(norms.radiusCrest());
      band->setRadiusSag(norms.radiusSag());
      band->setCheckLength(norms.checkLength());
      band->setLength(norms.length());
    }
  }
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() == Acad::eOk) alignment->setErrorStyleId(checkId);
  acutPrintf(
      u"\nКонтроль нарушений по нормам «%s» (расчётная скорость %.0f км/ч): уклон не более %.0f‰, "
      u"разность уклонов без вертикальной кривой не более %.0f‰, радиус вертикальной кривой выпуклой "
      u"не менее %.0f м, вогнутой не менее %.0f м, уклон не менее %.0f‰; длина элементов не нормируется; "
      u"в плане радиус не менее %.0f м, переходные кривые не короче",
      kDemoNormsName, kDemoNormsSpeed, kDemoNormsGrade * 1000.0, kDemoNormsGradeChange * 1000.0, kDemoNormsCrestRadius,
      kDemoNormsSagRadius, kDemoNormsGradeMinimum * 1000.0, kDemoNormsLeastRadius);
  for (const auto& row : kDemoNormsSpirals)
    acutPrintf(u"%s %.0f м при R %.0f", &row == &kDemoNormsSpirals[0] ? u"" : u",", row[1], row[0]);
  acutPrintf(u" м и не длиннее радиуса.");
}

// What the error control band finds in the design profile by the norms, as it marks them, against the
// ground: each violation at its station, each stretch of a grade under the least, in fill (where the road
// drains off its embankment) or in cut (where it must drain along itself: a violation), and whether the
// profile meets the norms; nothing while the alignment has no check style (no view has set the norms up).
constexpr double kDemoNormsScan = 1.0;
void demoNormsReport(AcDbDatabase* db, const AcDbObjectId& designId, const AcDbObjectId& groundId) {
  {
    AcDbObjectPointer<RvDbProfile> design(designId, AcDb::kForRead);
    if (design.openStatus() != Acad::eOk) return;
    AcDbObjectPointer<RvDbAlignment> alignment(design->alignmentId(), AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk || alignment->errorStyleId().isNull()) return;
  }
  AcDbObjectPointer<RvDbProfileViewBandStyleError> band(RvPfStyleManager().styleStandard(RvPf::kStyleBandError, db),
                                                        AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> design(designId, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> ground(groundId, AcDb::kForRead);
  if (band.openStatus() != Acad::eOk || design.openStatus() != Acad::eOk || ground.openStatus() != Acad::eOk) return;
  RvDbProfileViewBandStyleError::Violations found;
  const bool combine = false, reportNoZones = false;
  band->validateProfile(design.object(), found, combine, reportNoZones);
  for (int i = 0; i < found.kinds.length(); ++i)
    acutPrintf(u"\nНарушение норм «%s» на ПК %.2f: %s", kDemoNormsName, found.stations[i],
               found.messages[i].GetString());
  int inCut = 0;
  for (int i = 0; i < found.zones.length(); ++i) {
    const double from = found.zones[i].x, to = found.zones[i].y;
    bool cut = false;
    for (double s = from; s <= to && !cut; s += kDemoNormsScan) cut = design->elevationAt(s) < ground->elevationAt(s);
    cut = cut || design->elevationAt(to) < ground->elevationAt(to);
    inCut += cut ? 1 : 0;
    acutPrintf(cut ? u"\nНарушение норм «%s»: уклон меньше %.0f‰ в выемке на ПК %.2f - %.2f"
                   : u"\nНормы «%s»: уклон меньше %.0f‰ на ПК %.2f - %.2f в насыпи, вода стекает по её откосам",
               kDemoNormsName, kDemoNormsGradeMinimum * 1000.0, from, to);
  }
  if (found.kinds.isEmpty() && inCut == 0)
    acutPrintf(
        u"\nПрофиль «%s» отвечает нормам «%s»: радиусы вертикальных кривых не меньше наименьших, уклоны "
        u"не более %.0f‰, %s не менее %.0f‰, разность уклонов без вертикальной кривой не более %.0f‰, "
        u"вершины вне переходных кривых плана.",
        design->name().GetString(), kDemoNormsName, kDemoNormsGrade * 1000.0,
        found.zones.isEmpty() ? u"всюду" : u"в выемках", kDemoNormsGradeMinimum * 1000.0,
        kDemoNormsGradeChange * 1000.0);
}

// The error control band's marks read in the picture: the band higher, so that its signs and letters are
// larger, each letter black on a yellow sign, and the band's title the legend of its marks: the norms
// checked, what each letter stands for and what the hatched zones are.
constexpr double kDemoErrorBandHeight = 16.0;
constexpr double kDemoErrorTitleHeight = 1.8;
constexpr Adesk::UInt16 kDemoErrorSignColour = 2;
constexpr Adesk::UInt16 kDemoErrorLetterColour = 7;
constexpr const ACHAR* kDemoErrorLegend =
    u"Нормы дороги IV категории:\\PР — радиус кривой меньше нормы\\PУ — уклон больше нормы; Г — на переходной\\P"
    u"? — нарушений несколько; штриховка — уклон < 5‰";

void demoErrorBandLegend(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbProfileViewBandStyleError> style(RvPfStyleManager().styleStandard(RvPf::kStyleBandError, db),
                                                         AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  style->setHeight(std::max(style->height(), kDemoErrorBandHeight));
  style->setTitleTextHeight(kDemoErrorTitleHeight);
  style->setTitleTextContent(kDemoErrorLegend);
  const struct {
    RvRsDisplayStyle* display;
    Adesk::UInt16 colour;
  } marks[] = {{style->displaySign(), kDemoErrorSignColour}, {style->displaySymbol(), kDemoErrorLetterColour}};
  for (const auto& mark : marks) {
    if (mark.display == nullptr) continue;
    RvCmColor colour;
    colour.setColorIndex(mark.colour);
    mark.display->setColor(colour);
  }
}

// The horizontal geometry band's curve texts give the values of the whole curve, as the plan's curve labels.
void demoWholeCurveBand(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbProfileViewBandStyleHG> style(RvPfStyleManager().styleStandard(RvPf::kStyleBandHG, db),
                                                      AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  rvDemoWholeCurveValues(style->layoutCurvePlus());
  rvDemoWholeCurveValues(style->layoutCurveMinus());
}

// A band of the kind below the frame in the standard style of its kind, showing the alignment and the
// profile.
void demoAddBand(RvDbProfileView& view, RvRsProfileViewBand::BandType type, RvPf::StyleType styleType,
                 const AcDbObjectId& alignmentId, const AcDbObjectId& profileId, AcDbDatabase* db) {
  auto* band = new RvRsProfileViewBand(type);
  band->setStyle(RvPfStyleManager().styleStandard(styleType, db));
  band->setGap(kDemoBandGap);
  band->setAlignment(alignmentId);
  band->setProfile1(profileId);
  band->setProfile2(profileId);
  view.bandSet().bandBottomAppend(band);
}

// The legend of the view's regions: "Участки плана:" and a swatch of each tint with its element's name, in
// a row from `at` (the left end of the row's middle line).
constexpr double kDemoLegendHeight = 3.0;
constexpr double kDemoLegendAbove = 14.0;
constexpr double kDemoLegendLetter = 0.72;  // the room a letter takes, in text heights
void demoRegionLegend(AcDbDatabase* db, const AcGePoint3d& at) {
  const double h = kDemoLegendHeight;
  double x = at.x;
  const auto text = [&](const ACHAR* words, double advance) {
    auto* made = new AcDbText(AcGePoint3d(x, at.y - h / 2.0, 0.0), words, AcDbObjectId::kNull, h, 0.0);
    rvDemoAppend(db, made);
    x += advance;
  };
  text(u"Участки плана:", 16.0 * h * kDemoLegendLetter);
  for (const DemoRegionTint* tint : {&kDemoTangentTint, &kDemoCurveTint, &kDemoSpiralTint}) {
    auto* swatch = new AcDbSolid(AcGePoint3d(x, at.y - h / 2.0, 0.0), AcGePoint3d(x + 2.0 * h, at.y - h / 2.0, 0.0),
                                 AcGePoint3d(x, at.y + h / 2.0, 0.0), AcGePoint3d(x + 2.0 * h, at.y + h / 2.0, 0.0));
    // Its tint set once it has the drawing's defaults.
    AcDbObjectPointer<AcDbSolid> added(rvDemoAppend(db, swatch), AcDb::kForWrite);
    if (added.openStatus() == Acad::eOk) {
      AcCmColor colour;
      colour.setRGB(tint->red, tint->green, tint->blue);
      added->setColor(colour);
    }
    x += 3.0 * h;
    text(tint->name, (CString(tint->name).GetLength() + 3) * h * kDemoLegendLetter);
  }
}

void demoViewCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  ads_point corner;
  if (!rvDemoGetPoint(u"\nЛевый нижний угол вида: ", corner)) return;
  AcDbObjectIdArray profiles;
  alignment->profileGetObjectIdArray(profiles);
  const AcDbObjectId styleId = demoViewStyle(db);
  auto* view = new RvDbProfileView;
  view->setName(u"Профиль 1");
  view->setStyleId(styleId);
  view->setAlignmentId(alignmentId);
  view->setPosition(rvDemoWcs(corner));
  const AcDbObjectId viewId = rvDemoAppend(db, view);
  if (viewId.isNull()) {
    rvDemoFailed(u"\nВид не добавлен.");
    return;
  }
  alignment->viewAppend(viewId);
  alignment.close();
  demoCategoryNorms(db, alignmentId);
  AcDbObjectPointer<RvDbProfileView> opened(viewId, AcDb::kForWrite);
  if (opened.openStatus() != Acad::eOk) return;
  for (int i = 0; i < profiles.length(); ++i) opened->profileAppend(profiles[i]);
  const AcDbObjectId profileId = profiles.isEmpty() ? AcDbObjectId::kNull : profiles[0];
  // The ranges follow the plan and the profiles.
  opened->setStationDynamic(true);
  opened->setElevationDynamic(true);
  opened->updateStationDynamic();
  opened->updateElevationDynamic();
  // The legend above the stations written over the frame, below the view's title.
  const AcGePoint2d frameTop = opened->acadLeftAxe().endPoint();
  demoRegionLegend(db, AcGePoint3d(frameTop.x, frameTop.y + kDemoLegendAbove, 0.0));
  demoErrorZonesHatched(db);
  demoWholeCurveBand(db);
  demoErrorBandLegend(db);
  struct BandKind {
    RvRsProfileViewBand::BandType type;
    RvPf::StyleType style;
  };
  for (const BandKind& kind : {BandKind{RvRsProfileViewBand::kBandProfileData, RvPf::kStyleBandProfile},
                               BandKind{RvRsProfileViewBand::kBandVerticalGeometry, RvPf::kStyleBandVG},
                               BandKind{RvRsProfileViewBand::kBandHorizontalGeometry, RvPf::kStyleBandHG},
                               BandKind{RvRsProfileViewBand::kBandErrorControl, RvPf::kStyleBandError},
                               BandKind{RvRsProfileViewBand::kBandStationData, RvPf::kStyleBandSD}}) {
    demoAddBand(*opened, kind.type, kind.style, alignmentId, profileId, db);
  }
}

// The existing ground along the alignment: PVIs where the alignment crosses an edge of the ground's
// triangles (between them the ground is a plane), at every 100 m and at the ends, so that the profile's
// elevation at every station labelled in the view is the surface's there.
constexpr double kDemoGroundScan = 1.0;
constexpr double kDemoGroundStationStep = 100.0;
constexpr double kDemoGroundCloser = 0.5;
// Stations closer than a millimetre are one.
constexpr double kDemoGroundSame = 0.001;
constexpr const ACHAR* kDemoGroundProfileName = u"Земля";
constexpr const ACHAR* kDemoGroundSurfaceName = u"Рельеф";
// The profiles drawn in the colours their elevations are written in, under the view, as practice writes
// them: the design red, the ground black (the paper's ink, colour 7).
constexpr Adesk::UInt16 kDemoGroundProfileColour = 7;
constexpr Adesk::UInt16 kDemoDesignProfileColour = 1;

// The side of the line through a and b that p lies on: positive to the left, negative to the right.
double demoGroundSide(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The stations of the ground profile's PVIs along the alignment's plan of the given length: its ends, every
// 100 m, and every crossing of an edge of the ground's triangles, found on the chords of 1 m steps along
// the alignment (a chord's sagitta on R 300 is under half a millimetre) and then halved down to a
// millimetre on the alignment itself. An edge crossed twice within a step (a corner cut short) gives both.
std::vector<double> demoGroundStations(const RvDemoGround& ground, const RvDbAlignment& alignment, double length) {
  const auto at = [&](double s) { return alignment.pointLocation(alignment.stationToLength(s), 0.0); };
  const double start = alignment.lengthToStation(0.0), end = alignment.lengthToStation(length);
  std::vector<double> stations{start};
  for (double s = std::ceil(start / kDemoGroundStationStep) * kDemoGroundStationStep; s < end;
       s += kDemoGroundStationStep)
    stations.push_back(s);
  stations.push_back(end);
  // Every edge once, by its two ends.
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> edges;
  for (const auto& face : ground.faces()) {
    for (int i = 0; i < 3; ++i) {
      AcGePoint2d a(face[i].x, face[i].y), b(face[(i + 1) % 3].x, face[(i + 1) % 3].y);
      if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
      const bool known = std::any_of(edges.begin(), edges.end(),
                                     [&](const auto& e) { return e.first.isEqualTo(a) && e.second.isEqualTo(b); });
      if (!known) edges.emplace_back(a, b);
    }
  }
  for (double s0 = start; s0 < end; s0 += kDemoGroundScan) {
    const double s1 = std::min(s0 + kDemoGroundScan, end);
    const AcGePoint2d p0 = at(s0), p1 = at(s1);
    for (const auto& [a, b] : edges) {
      const double d0 = demoGroundSide(a, b, p0), d1 = demoGroundSide(a, b, p1);
      if ((d0 > 0.0) == (d1 > 0.0) || d0 == 0.0) continue;
      // The chord crosses the edge's line; it crosses the edge when the edge's ends lie on both sides of it.
      if ((demoGroundSide(p0, p1, a) > 0.0) == (demoGroundSide(p0, p1, b) > 0.0)) continue;
      double before = s0, after = s1;
      while (after - before > 0.001) {
        const double middle = (before + after) / 2.0;
        ((demoGroundSide(a, b, at(middle)) > 0.0) == (d0 > 0.0) ? before : after) = middle;
      }
      stations.push_back(after);
    }
  }
  std::sort(stations.begin(), stations.end());
  stations.erase(std::unique(stations.begin(), stations.end(),
                             [](double x, double y) { return std::abs(x - y) < kDemoGroundSame; }),
                 stations.end());
  return stations;
}

// A profile style of the name: the standard one with its lines (tangents, curves, parabolas, the tangents'
// extensions from a curve to its PVI) and direction arrows in the colour, the PVIs' markers hidden, and without
// the arrows where `arrows` is false; the drawing's own when a run before made it, else made now (the drawing's
// standard one when it cannot be).
AcDbObjectId demoColouredProfileStyle(AcDbDatabase* db, const ACHAR* name, Adesk::UInt16 index, bool arrows) {
  RvPfStyleManager styles;
  {
    AcDbObjectPointer<RvDbTreeNode> node(styles.styleRoot(RvPf::kStyleProfile, db), AcDb::kForRead);
    if (node.openStatus() == Acad::eOk && node->isKeyExist(name)) return node->at(name);
  }
  const AcDbObjectId id = styles.createDefault(RvPf::kStyleProfile, name, db);
  if (id.isNull()) return styles.styleStandard(RvPf::kStyleProfile, db);
  AcDbObjectPointer<RvDbProfileStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  RvCmColor colour;
  colour.setColorIndex(index);
  for (RvRsDisplayStyle* display : {style->display2dTangent(), style->display2dCurve(), style->display2dParabola(),
                                    style->display2dArrow(), style->display2dExtension()})
    display->setColor(colour);
  style->display2dArrow()->setVisible(arrows);
  style->display2dPVI()->setVisible(false);
  return id;
}

// The profile style of the existing ground: black, as its elevations in the band, and without the direction
// arrows of a designed line.
AcDbObjectId demoGroundProfileStyle(AcDbDatabase* db) {
  return demoColouredProfileStyle(db, u"Существующая земля", kDemoGroundProfileColour, false);
}

// The profile style of the design: red, as its elevations in the band.
AcDbObjectId demoDesignProfileStyle(AcDbDatabase* db) {
  return demoColouredProfileStyle(db, u"Проектный профиль", kDemoDesignProfileColour, true);
}

// The design's fill and cut along the alignment as a range record of the design profile's station data,
// which the station data band shows: a row from each crossing of the design with the ground to the next,
// "насыпь" where the design lies above the ground, "выемка" where below. Its rows' count.
constexpr const ACHAR* kDemoEarthworkRecord = u"Земляное полотно";
int demoEarthworkRecord(const AcDbObjectId& designId, const AcDbObjectId& groundId, double start, double end) {
  AcDbObjectPointer<RvDbProfile> ground(groundId, AcDb::kForRead);
  AcDbObjectPointer<RvDbProfile> design(designId, AcDb::kForWrite);
  if (ground.openStatus() != Acad::eOk || design.openStatus() != Acad::eOk) return 0;
  const auto above = [&](double s) { return design->elevationAt(s) - ground->elevationAt(s); };
  std::vector<double> crossings{start};
  for (double s = start + kDemoGroundScan; s <= end; s += kDemoGroundScan) {
    double before = s - kDemoGroundScan, after = s;
    if ((above(before) > 0.0) == (above(after) > 0.0)) continue;
    const bool firstAbove = above(before) > 0.0;
    while (after - before > 0.001) {
      const double middle = (before + after) / 2.0;
      ((above(middle) > 0.0) == firstAbove ? before : after) = middle;
    }
    crossings.push_back(after);
  }
  if (end - crossings.back() > kDemoGroundCloser) crossings.push_back(end);
  else crossings.back() = end;
  auto* record = new RvRsProfileStationData;
  record->setName(kDemoEarthworkRecord);
  record->setDescription(u"Насыпь и выемка по проектному профилю и земле");
  record->setIsValueRange(true);
  record->columnAppend(u"Вид", RvSt::kValueString, u"");
  for (size_t i = 0; i + 1 < crossings.size(); ++i) {
    RvRsProfileStationDataValue* row = record->newValue();
    row->setStartStation(crossings[i]);
    row->setEndStation(crossings[i + 1]);
    row->setValue(0, CString(above((crossings[i] + crossings[i + 1]) / 2.0) > 0.0 ? u"насыпь" : u"выемка"));
  }
  const int rows = record->count();
  design->stationDataSet().append(record);
  return rows;
}

// The band texts written at least this high and the bands at least this tall for them: the standard
// heights (1 to 2 units) stand 3 to 6 pixels high in the picture of the profiles' area.
constexpr double kDemoBandTextHeight = 3.5;
constexpr double kDemoBandHeight = 22.0;
// Calls `visit` with every text of every label layout of the band style, once each.
template <class Visit>
void demoVisitBandTexts(RvDbProfileViewBandStyle& style, Visit visit) {
  std::set<const RvRsLabelLayout*> seen;
  for (RvPf::ViewBandDrawLabelMode mode : {RvPf::kDrawLabelMode0, RvPf::kDrawLabelMode1, RvPf::kDrawLabelModeBoth}) {
    for (int i = 0; i < style.layoutCount(mode); ++i) {
      const RvRsLabelLayout* layout = style.layoutObjectAt(i, mode);
      if (layout == nullptr || !seen.insert(layout).second) continue;
      for (int k = 0; k < layout->count(); ++k)
        if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout->at(k))) visit(*text);
    }
  }
}

// Calls `edit` with every text of the band style's label layouts, the style open for write.
template <class Edit>
void demoEditBandTexts(const AcDbObjectId& styleId, Edit edit) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) demoVisitBandTexts(*style.object(), edit);
}

void demoBandTextsReadable(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  style->setHeight(std::max(style->height(), kDemoBandHeight));
  demoVisitBandTexts(*style.object(), [](RvRsLabelEntityText& text) {
    text.height() = std::max(text.height().value(), kDemoBandTextHeight);
  });
}

// The design's vertical geometry band without the entry and exit grades of its curves: they repeat the
// grades of the tangents beside them, which at a readable size they would run into.
void demoCurveGradesHidden(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  demoVisitBandTexts(*style.object(), [](RvRsLabelEntityText& text) {
    if (text.name() == u"Входной уклон (Текст)" || text.name() == u"Выходной уклон (Текст)") text.visibility() = false;
  });
}

// The end station of a curve, turned up along its end line, stands two text heights up that line, over
// the curve's line falling to the band's foot there (the style's default writes it at the foot, struck by that
// line). The length of a falling tangent, written at the tangent's start, and of a rising one, written at its
// end, stand half a text height clear of the line there: apart from the station before a falling one, which
// the two just apart read as one number ("10" against "40.08" as "140.08"), and at a crest without a curve
// apart from each other ("150.00" and "152.01" either side of the break's line, a tenth of a height from it,
// read as one), and under the tangent's sloping line.
constexpr unsigned kDemoCurveEndAnchor = 88;
constexpr double kDemoCurveEndLift = 2.0;
constexpr double kDemoTangentLengthGap = 0.5;
// A text's offset along the band moved at least `gap` from its anchor, on the side it stands.
void demoOffsetAtLeast(RvRsLabelEntityText& text, double gap) {
  const double x = text.offsetX().value();
  if (x > 0.0) text.offsetX() = std::max(x, gap);
  if (x < 0.0) text.offsetX() = std::min(x, -gap);
}
void demoTangentLengthsClear(const AcDbObjectId& styleId) {
  demoEditBandTexts(styleId, [](RvRsLabelEntityText& text) {
    if (text.name() == u"Расстояние (Текст)") demoOffsetAtLeast(text, kDemoTangentLengthGap * kDemoBandTextHeight);
    if (text.name() == u"Пикет конца (Текст)" && text.anchorPoint().value() == kDemoCurveEndAnchor)
      text.offsetY() = std::max(text.offsetY().value(), kDemoCurveEndLift * kDemoBandTextHeight);
  });
}

// The curves' end and extremum stations in the design's vertical geometry band written as stations, whole
// ("1+30.06"), as every other station of the drawing: the band's default writes the metres within the
// hundred alone, rounded ("30"), which no reader can place. Written smaller than the band's other texts,
// the end stations turned up along their end lines stay within the band's height.
constexpr double kDemoBandStationHeight = 2.7;
// The mask under a station keeps a curve's line a fifth of the station's height from it.
constexpr double kDemoBandStationMaskGap = 0.2 * kDemoBandStationHeight;
// The band tall enough for an end station turned up from over the tangent's length at the line's foot to
// under the next tangent's grade at its top.
constexpr double kDemoStationsBandHeight = 30.0;
// The curve's radius and length stand this far from its line (the default's offset); a station under or over
// them keeps this gap from them.
constexpr double kDemoCurveSummaryLift = 0.5;
constexpr double kDemoBandStationGap = 2.0;
void demoBandStationsWhole(const AcDbObjectId& styleId) {
  {
    AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) style->setHeight(std::max(style->height(), kDemoStationsBandHeight));
  }
  demoEditBandTexts(styleId, [](RvRsLabelEntityText& text) {
    // A station text is one field, "<[NAME(FORMAT)]>", of a station's name.
    const CString contents = text.contents().value();
    const int open = contents.Find(u"<[Пикет"), format = contents.Find(u"(");
    if (open != 0 || format < 0) return;
    const CString field = contents.Mid(2, format - 2);
    text.contents() = rvstDefaultValueFormatString(RvSt::kValueStation, field.GetString());
    text.height() = kDemoBandStationHeight;
    // Masked: a curve's line running up or down to its end line, whichever way the curve turns, stops at
    // the station's edges.
    text.maskVisibility() = true;
    text.maskWipeout() = true;
    text.maskGap() = kDemoBandStationMaskGap;
    if (text.name() != u"Пикет экстремума (Текст)") return;
    // The top's (or bottom's) station, which turned up from the curve's line ran out of the band, read across
    // the band under the crest's radius and length, over the sag's: the default's attachment tells which.
    const bool crest = static_cast<unsigned>(text.attachment().value()) == RvSt::kTextMiddleLeft;
    const double clear = kDemoCurveSummaryLift + kDemoBandTextHeight + kDemoBandStationGap;
    text.angle() = 0.0;
    text.offsetX() = 0.0;
    text.offsetY() = crest ? -clear : clear;
    text.attachment() = crest ? RvSt::kTextTopCenter : RvSt::kTextBottomCenter;
  });
}

// The curves' radius and length in the vertical geometry band written on the side of the figure's middle level
// that the figure does not reach: a crest's figure lies between the band's foot and that level, a sag's between
// it and the band's top (the style's default writes them at the middle level, towards the figure, where a
// figure between grades of one sign, a quarter arc from the middle level to the foot or the top, runs through
// them). A sag's end station, turned up along its end line, stands above the level where the figure of a sag
// between falling grades, as the design's is, meets that line (from the foot it ran into the figure's end).
void demoCurveTextsClearOfTheirFigures(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbProfileViewBandStyleVG> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  const double sagEnd = style->graphCurveSagShiftMiddle() * style->height() + kDemoBandStationGap;
  for (const bool crest : {true, false}) {
    RvRsLabelLayout& layout = crest ? style->layoutCrestCurve() : style->layoutSagCurve();
    for (int i = 0; i < layout.count(); ++i) {
      auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
      if (text == nullptr) continue;
      if (text->name() == u"Радиус и длина (Текст)") {
        const double lift = std::abs(text->offsetY().value());
        text->offsetY() = crest ? lift : -lift;
        text->attachment() = crest ? RvSt::kTextBottomCenter : RvSt::kTextTopCenter;
      }
      if (!crest && text->name() == u"Пикет конца (Текст)" && text->anchorPoint().value() == kDemoCurveEndAnchor)
        text->offsetY() = std::max(text->offsetY().value(), sagEnd);
    }
  }
}

// The grades of the tangents written with their unit, per mille, which a reader would otherwise take for per
// cent: in the design's vertical geometry band and in the profiles' tangent labels, the grade field's format
// per mille with its sign, as the sections write their grades ("30.00‰").
void demoGradeWithUnit(RvRsLabelEntityText& text) {
  if (text.name() != u"Уклон (Текст)") return;
  CString contents = text.contents().value();
  if (contents.Replace(u"(Fgr_pm|", u"(Fgr_pm_s|") > 0) text.contents() = contents;
}

void demoBandGradesWithUnit(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) demoVisitBandTexts(*style.object(), demoGradeWithUnit);
}

// The tangents' grades in the vertical geometry band, written in the corner of a tangent's cell beside its
// sloping line, fit into that corner for the shortest tangent (20 m between the curves, "35.00‰" at the
// band's text height ran across the tangent's line and its start line); still readable in the picture. They
// stand half their height off the cell's side, so that at a sag without a curve the falling tangent's grade
// and the rising one's, either side of the break's line, read as two.
constexpr double kDemoBandGradeHeight = 2.7;
constexpr double kDemoBandGradeGap = 0.5;
void demoBandGradesFit(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  demoVisitBandTexts(*style.object(), [](RvRsLabelEntityText& text) {
    if (text.name() != u"Уклон (Текст)") return;
    text.height() = kDemoBandGradeHeight;
    demoOffsetAtLeast(text, kDemoBandGradeGap * kDemoBandGradeHeight);
  });
}

// The tangents' grades stand clear of their line, offset from it by their height (the style's default puts them
// so near that the line reads as their underline, "35.00‰" touching it), as high as the profiles' picture is
// read at: the grades of the tangents in cut stand under their lines, where the ground runs above them, hanging
// from their top centre as the others stand on their bottom centre.
constexpr double kDemoTangentGradeLift = 1.0;
constexpr double kDemoTangentGradeHeight = 3.0;
constexpr const ACHAR* kDemoGradeBelowStyle = u"Уклон под линией";
void demoTangentGradesStyled(const AcDbObjectId& styleId, bool below) {
  AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  RvRsLabelLayout& layout = style->layout();
  for (int i = 0; i < layout.count(); ++i) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
    if (text == nullptr || text->name() != u"Уклон (Текст)") continue;
    demoGradeWithUnit(*text);
    // Masked: the view's grid lines, drawn before the profile, stop at the grade's edges.
    text->maskVisibility() = true;
    text->maskWipeout() = true;
    text->height() = std::max(text->height().value(), kDemoTangentGradeHeight);
    const double lift = kDemoTangentGradeLift * text->height().value();
    text->offsetY() = below ? -lift : std::max(text->offsetY().value(), lift);
    if (below) text->attachment() = RvSt::kTextTopCenter;
  }
}

void demoTangentGradesWithUnit(AcDbDatabase* db) {
  demoTangentGradesStyled(RvPfStyleManager().styleStandard(RvPf::kStyleLabelTangent, db), false);
}

// The tangent label style of the grade under its line: the drawing's own when a run before made it, else
// made now; null when there is none.
AcDbObjectId demoGradeBelowStyle(AcDbDatabase* db) {
  RvPfStyleManager styles;
  {
    AcDbObjectPointer<RvDbTreeNode> node(styles.styleRoot(RvPf::kStyleLabelTangent, db), AcDb::kForRead);
    if (node.openStatus() == Acad::eOk && node->isKeyExist(kDemoGradeBelowStyle)) return node->at(kDemoGradeBelowStyle);
  }
  const AcDbObjectId made = styles.createDefault(RvPf::kStyleLabelTangent, kDemoGradeBelowStyle, db);
  demoTangentGradesStyled(made, true);
  return made;
}

// The labels of the profile's PVIs without a curve, its start and its end: their leader rises so little
// that the station and elevation stand at their point (the standard leader, 30 high, set them 6 m above it
// in the view, beside the axis's values), its shelves above the point. In the cut from the start over the
// crest the ground runs less than that above the design's line, through the texts: there the labels hang
// under the line by a style of their own ("Отметки под линией"), the leader falling, the shelves still
// running to the right and the texts under them, the elevation nearest the point.
constexpr double kDemoPviLeaderRise = 3.0;
constexpr const ACHAR* kDemoPviBelowStyle = u"Отметки под линией";
constexpr double kDemoQuarterTurn = 1.5707963267948966;
void demoPviLeaderRise(RvRsLabelLayout& layout) {
  for (int i = 0; i < layout.count(); ++i) {
    auto* line = dynamic_cast<RvRsLabelEntityLine*>(layout.at(i));
    if (line != nullptr && line->name() == u"Выноска") line->length() = kDemoPviLeaderRise;
  }
}

void demoPviLabelsAtTheirPoints(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbLabelStyle> style(RvPfStyleManager().styleStandard(RvPf::kStyleLabelPVI, db), AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) demoPviLeaderRise(style->layout());
}

// The PVI label style under the line: the drawing's own when a run before made it, else made now from the
// standard one's defaults; null when there is none.
AcDbObjectId demoPviBelowStyle(AcDbDatabase* db) {
  RvPfStyleManager styles;
  {
    AcDbObjectPointer<RvDbTreeNode> node(styles.styleRoot(RvPf::kStyleLabelPVI, db), AcDb::kForRead);
    if (node.openStatus() == Acad::eOk && node->isKeyExist(kDemoPviBelowStyle)) return node->at(kDemoPviBelowStyle);
  }
  const AcDbObjectId made = styles.createDefault(RvPf::kStyleLabelPVI, kDemoPviBelowStyle, db);
  AcDbObjectPointer<RvDbLabelStyle> style(made, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return made;
  RvRsLabelLayout& layout = style->layout();
  demoPviLeaderRise(layout);
  for (int i = 0; i < layout.count(); ++i) {
    RvRsLabelEntity* component = layout.at(i);
    if (auto* line = dynamic_cast<RvRsLabelEntityLine*>(component)) {
      // The leader turned down; the shelves, set off from the leader's line, turned back to the right.
      if (line->name() == u"Выноска") line->angle() = -kDemoQuarterTurn;
      if (line->name() == u"Отметка (Полка)" || line->name() == u"Пикет (Полка)") line->angle() = kDemoQuarterTurn;
    } else if (auto* text = dynamic_cast<RvRsLabelEntityText*>(component)) {
      text->attachment() = RvSt::kTextTopLeft;
      text->offsetY() = -text->offsetY().value();
    }
  }
  return made;
}

// The profile's label set: the standard one, its tangents' grades and its PVIs' labels from the station
// given on above their lines, those before it under theirs, but for the PVIs before `pvisBelowFrom`, which
// stay above; without those styles the standard set as it is.
void demoProfileLabels(AcDbDatabase* db, RvDbProfileLabelSet& labels, double pvisBelowFrom, double belowUntil) {
  demoPviLabelsAtTheirPoints(db);
  const AcDbObjectId gradesBelow = demoGradeBelowStyle(db);
  const AcDbObjectId pvisBelow = demoPviBelowStyle(db);
  if (gradesBelow.isNull() || pvisBelow.isNull()) return;
  AcDbObjectId pvisAbove;
  for (int i = 0; i < labels.count(); ++i) {
    RvRsProfileGenerator* generator = labels.at(i);
    const RvRsProfileGenerator::GeneratorType type = generator->generatorType();
    if (type != RvRsProfileGenerator::kTangent && type != RvRsProfileGenerator::kPVI) continue;
    if (type == RvRsProfileGenerator::kPVI) pvisAbove = generator->styleId();
    generator->setUseStart(false);
    generator->setStart(belowUntil);
  }
  for (const auto& [type, style] :
       {std::pair(RvRsProfileGenerator::kTangent, gradesBelow), std::pair(RvRsProfileGenerator::kPVI, pvisBelow)}) {
    if (RvRsProfileGenerator* first = labels.append(type, style)) {
      first->setUseEnd(false);
      first->setEnd(belowUntil);
      if (type != RvRsProfileGenerator::kPVI || pvisAbove.isNull()) continue;
      first->setUseStart(false);
      first->setStart(pvisBelowFrom);
      if (RvRsProfileGenerator* start = labels.append(type, pvisAbove)) {
        start->setUseEnd(false);
        start->setEnd(pvisBelowFrom);
      }
    }
  }
}

// A profile data band style of the elevations of its first profile, under its title, its texts in the
// colour; made once per drawing.
AcDbObjectId demoElevationBandStyle(AcDbDatabase* db, const ACHAR* name, const ACHAR* title, Adesk::UInt16 colour) {
  const AcDbObjectId id = RvPfStyleManager().createDefault(RvPf::kStyleBandProfile, name, db);
  AcDbObjectPointer<RvDbProfileViewBandStyleProfile> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  style->createDefaultElevation();
  style->setTitleTextContent(title);
  // At the stations and the ends only: the profiles' PVIs and the points between the stations stand too
  // close to one another to be labelled.
  style->setProfile1UsePVI(false);
  style->setProfile2UsePVI(false);
  style->setProfile1UseVGP(false);
  style->setProfile2UseVGP(false);
  style->setPointUse(false);
  style->setPointInterval(kDemoGroundStationStep);
  for (RvRsDisplayStyle* display : {style->displayPoint(), style->displayProfile1VGP(), style->displayProfile2VGP()})
    display->setVisible(false);
  RvCmColor textColour;
  textColour.setColorIndex(colour);
  demoVisitBandTexts(*style.object(), [&textColour](RvRsLabelEntityText& text) { text.color() = textColour; });
  return id;
}

// A band of the kind in the style at the index of the view's bottom bands, showing the two profiles.
void demoInsertBand(RvDbProfileViewBandSet& bands, int index, RvRsProfileViewBand::BandType type,
                    const AcDbObjectId& styleId, const AcDbObjectId& alignmentId, const AcDbObjectId& first,
                    const AcDbObjectId& second) {
  if (styleId.isNull()) return;
  auto* band = new RvRsProfileViewBand(type);
  band->setStyle(styleId);
  band->setGap(kDemoBandGap);
  band->setAlignment(alignmentId);
  band->setProfile1(first);
  band->setProfile2(second);
  if (bands.bandBottomInsertAt(index, band) != Acad::eOk) delete band;
}

void demoGroundProfileCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  const RvDemoGround ground(db);
  const std::vector<double> stations = demoGroundStations(ground, *alignment.object(), alignment->plan().length());
  std::vector<AcGePoint2d> line;
  for (double s : stations) {
    const AcGePoint2d at = alignment->pointLocation(alignment->stationToLength(s), 0.0);
    if (const std::optional<double> z = ground.elevationAt(at)) line.emplace_back(s, *z);
  }
  if (line.size() < 2) {
    rvDemoFailed(u"\nПрофиль земли не построен: трасса вне рельефа.");
    return;
  }
  auto* profile = new RvDbProfile;
  for (const AcGePoint2d& point : line) profile->pviAppend(point.x, point.y);
  profile->setName(kDemoGroundProfileName);
  profile->setAlignmentId(alignmentId);
  RvDbProfile::Options options = profile->options();
  options.surfaceName = kDemoGroundSurfaceName;
  profile->setOptions(options);
  profile->setStyleId(demoGroundProfileStyle(db));
  const int points = profile->pviCount();
  const AcDbObjectId groundId = rvDemoAppend(db, profile);
  if (groundId.isNull()) {
    rvDemoFailed(u"\nПрофиль земли не добавлен.");
    return;
  }
  alignment->profileAppend(groundId);
  const AcDbObjectId designId = alignment->profileAtName(u"Проектный");
  AcDbObjectIdArray views;
  alignment->viewGetObjectIdArray(views);
  acutPrintf(u"\nПрофиль «%s»: точек %d от ПК %.2f до ПК %.2f.", kDemoGroundProfileName, points, stations.front(),
             stations.back());
  // Its points where they stand in plan, to a millimetre.
  for (const AcGePoint2d& point : line) {
    const AcGePoint2d at = alignment->pointLocation(alignment->stationToLength(point.x), 0.0);
    acutPrintf(u"\nТочка земли ПК %.3f (%.3f, %.3f): %.3f", point.x, at.x, at.y, point.y);
  }
  {
    AcDbObjectPointer<RvDbProfile> made(groundId, AcDb::kForRead);
    for (double s = std::ceil(stations.front() / kDemoGroundStationStep) * kDemoGroundStationStep; s <= stations.back();
         s += kDemoGroundStationStep) {
      const AcGePoint2d at = alignment->pointLocation(alignment->stationToLength(s), 0.0);
      acutPrintf(u"\nЗемля на ПК %.2f (%.3f, %.3f): %.3f", s, at.x, at.y, made->elevationAt(s));
    }
  }
  alignment.close();
  const int ranges = demoEarthworkRecord(designId, groundId, stations.front(), stations.back());
  acutPrintf(u"\nЗемляное полотно: участков насыпи и выемки %d.", ranges);
  demoNormsReport(db, designId, groundId);
  // The views show the ground too: under the profile data band (stations) the ground's elevations in
  // black and the design's in red, each a profile data band of its own; the station data band shows the
  // fill and cut ranges.
  const AcDbObjectId blackElevations = demoElevationBandStyle(db, u"Черные отметки", u"Отметки земли", 7);
  const AcDbObjectId redElevations = demoElevationBandStyle(db, u"Красные отметки", u"Проектные отметки", 1);
  demoCurveGradesHidden(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  demoBandGradesWithUnit(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  demoTangentLengthsClear(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  for (const AcDbObjectId& style : {RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db), blackElevations,
                                    redElevations, RvPfStyleManager().styleStandard(RvPf::kStyleBandSD, db)}) {
    demoBandTextsReadable(style);
  }
  demoBandGradesFit(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  demoBandStationsWhole(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  demoCurveTextsClearOfTheirFigures(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  for (int i = 0; i < views.length(); ++i) {
    AcDbObjectPointer<RvDbProfileView> view(views[i], AcDb::kForWrite);
    if (view.openStatus() != Acad::eOk || !view->profileAppend(groundId)) continue;
    view->updateElevationDynamic();
    RvDbProfileViewBandSet& bands = view->bandSet();
    int profileData = -1;
    for (int k = 0; k < bands.bandBottomCount(); ++k) {
      RvRsProfileViewBand* band = bands.bandBottomAt(k);
      if (band->type() == RvRsProfileViewBand::kBandStationData) band->setStationDataName(kDemoEarthworkRecord);
      if (band->type() == RvRsProfileViewBand::kBandProfileData && profileData < 0) {
        band->setProfile1(groundId);
        band->setProfile2(designId);
        profileData = k;
      }
    }
    if (profileData >= 0) {
      demoInsertBand(bands, profileData + 1, RvRsProfileViewBand::kBandProfileData, blackElevations, alignmentId,
                     groundId, designId);
      demoInsertBand(bands, profileData + 2, RvRsProfileViewBand::kBandProfileData, redElevations, alignmentId,
                     designId, groundId);
    }
  }
}

const RvDemoCommandSet kDemoProfileCommands{
    {u"RVDEMOVIEW", u"ДЕМОВИД", demoViewCommand},
    {u"RVDEMOPROFILE", u"ДЕМОПРОФИЛЬ", demoProfileCommand},
    {u"RVDEMOGROUNDPROFILE", u"ДЕМОПРОФИЛЬЗЕМЛИ", demoGroundProfileCommand},
};

}  // namespace
