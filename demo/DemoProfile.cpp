// The profile module at work: a profile view of the alignment and its design profile with labels.
//
// RVDEMOVIEW (ДЕМОВИД) asks for the lower left corner and makes the view "Профиль 1" of the last
// alignment of model space with the alignment's profiles, a title, a grid, the regions of the plan
// elements and five bands below: profile data, vertical geometry, horizontal geometry, error control (its
// minimum-grade zones hatched in lines) and station data. RVDEMOPROFILE (ДЕМОПРОФИЛЬ) gives the last
// alignment the design profile "Проектный": five PVIs with a circular crest curve, a parabolic sag curve
// and a circular crest curve between them, labelled by the standard profile label set and shown in the
// alignment's views. Made after the view, the profile is drawn over the view's regions.
//
// RVDEMOGROUNDPROFILE (ДЕМОПРОФИЛЬЗЕМЛИ) gives the last alignment the existing ground's profile "Земля",
// taken from the drawing's ground surface along the alignment, in a profile style of its own, and shows
// it in the alignment's views with the design against it: the profile data band gets two more below it,
// the ground's elevations in black and the design's in red at the stations, the vertical geometry band one
// of the ground's grades in the style "Черный профиль" a new drawing makes for it, and the station data
// band the design's ranges of fill and cut, a range record of the design profile's station data. The
// texts of these bands are written large enough to be read in the picture of the profiles' area.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbTreeNode.h"
#include "RvDemoCommands.h"
#include "RvPfStyleManager.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvRsProfileViewBand.h"
#include "acedads.h"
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
enum class DemoCurve { kNone,
                       kCircular,
                       kParabolic };
struct DemoPvi {
  double station;
  double elevation;
  DemoCurve curve;
  double radius;
};
// The condition of a PVI's curve that takes the radius.
constexpr int kDemoCurveByRadius = 1;
// The last PVI stands at the alignment's end.
constexpr double kDemoEndElevation = 125.0;
constexpr DemoPvi kDemoPvis[] = {
    {0.0, 124.0, DemoCurve::kNone, 0.0},
    {260.0, 131.8, DemoCurve::kCircular, 4000.0},
    {520.0, 122.7, DemoCurve::kParabolic, 3000.0},
    {800.0, 129.7, DemoCurve::kCircular, 5000.0},
};

void demoTangentGradesWithUnit(AcDbDatabase* db);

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
  profile->setStyleId(styles.styleStandard(RvPf::kStyleProfile, db));
  // The labels: the standard label set (PVIs and tangents).
  demoTangentGradesWithUnit(db);
  AcDbObjectPointer<RvDbProfileLabelSet> labelSet(styles.styleStandard(RvPf::kStyleLabelSet, db), AcDb::kForRead);
  if (labelSet.openStatus() == Acad::eOk) profile->labelSet() = *labelSet.object();
  labelSet.close();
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
  style->setTitleContent(u"<[Название окна профиля]>: продольный профиль трассы");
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
  if (acedGetPoint(nullptr, u"\nЛевый нижний угол вида: ", corner) != RTNORM) return;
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
constexpr const ACHAR* kDemoGroundProfileName = u"Земля";
constexpr const ACHAR* kDemoGroundSurfaceName = u"Рельеф";
constexpr Adesk::UInt16 kDemoGroundProfileColour = 32;

// The index of the ground's triangle that holds the plan point; -1 off the ground.
int demoGroundFaceAt(const RvDemoGround& ground, const AcGePoint2d& p) {
  const auto& faces = ground.faces();
  for (size_t i = 0; i < faces.size(); ++i) {
    const auto& [a, b, c] = faces[i];
    const double d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (d == 0.0) continue;
    const double u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
    const double v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
    if (u >= -1e-9 && v >= -1e-9 && 1.0 - u - v >= -1e-9) return int(i);
  }
  return -1;
}

// The stations of the ground profile's PVIs along the alignment's plan of the given length.
std::vector<double> demoGroundStations(const RvDemoGround& ground, const RvDbAlignment& alignment, double length) {
  const auto faceAt = [&](double s) {
    return demoGroundFaceAt(ground, alignment.pointLocation(alignment.stationToLength(s), 0.0));
  };
  const double start = alignment.lengthToStation(0.0), end = alignment.lengthToStation(length);
  std::vector<double> stations{start};
  for (double s = std::ceil(start / kDemoGroundStationStep) * kDemoGroundStationStep; s < end;
       s += kDemoGroundStationStep)
    stations.push_back(s);
  stations.push_back(end);
  int previous = faceAt(start);
  for (double s = start + kDemoGroundScan; s < end + kDemoGroundScan; s += kDemoGroundScan) {
    double at = std::min(s, end);
    const int face = faceAt(at);
    if (face == previous) continue;
    // The crossing of the edge between the two triangles, to a millimetre.
    double before = at - kDemoGroundScan;
    while (at - before > 0.001) {
      const double middle = (before + at) / 2.0;
      (faceAt(middle) == previous ? before : at) = middle;
    }
    stations.push_back(at);
    previous = face;
  }
  std::sort(stations.begin(), stations.end());
  stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
  return stations;
}

// Whether a station is one the view labels: the ends and every 100 m.
bool demoLabelledStation(double s, double start, double end) {
  return s == start || s == end || std::fmod(s, kDemoGroundStationStep) == 0.0;
}

// The points of the ground line kept as the profile's PVIs: the stations labelled, and between two of them
// the points that stand more than the tolerance off the line through the points kept on either side
// (Douglas-Peucker), so that the ground's grades are drawn and labelled where they change.
constexpr double kDemoGroundTolerance = 0.05;
constexpr double kDemoGroundShortest = 35.0;
void demoKeepGroundPoints(const std::vector<AcGePoint2d>& line, size_t from, size_t to, std::vector<bool>& kept) {
  if (to <= from + 1) return;
  const AcGePoint2d& a = line[from];
  const AcGePoint2d& b = line[to];
  size_t farthest = from;
  double off = 0.0;
  for (size_t i = from + 1; i < to; ++i) {
    const double chord = a.y + (b.y - a.y) * (line[i].x - a.x) / (b.x - a.x);
    if (std::abs(line[i].y - chord) > off) {
      off = std::abs(line[i].y - chord);
      farthest = i;
    }
  }
  if (off <= kDemoGroundTolerance) return;
  kept[farthest] = true;
  demoKeepGroundPoints(line, from, farthest, kept);
  demoKeepGroundPoints(line, farthest, to, kept);
}

// The profile style of the existing ground: the standard one in a colour of its own; made once per drawing.
AcDbObjectId demoGroundProfileStyle(AcDbDatabase* db) {
  RvPfStyleManager styles;
  const AcDbObjectId id = styles.createDefault(RvPf::kStyleProfile, u"Существующая земля", db);
  if (id.isNull()) return styles.styleStandard(RvPf::kStyleProfile, db);
  AcDbObjectPointer<RvDbProfileStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  RvCmColor colour;
  colour.setColorIndex(kDemoGroundProfileColour);
  for (RvRsDisplayStyle* display : {style->display2dTangent(), style->display2dCurve(), style->display2dParabola()})
    display->setColor(colour);
  style->display2dPVI()->setVisible(false);
  return id;
}

// The band style of the kind under the name the drawing's set-up gave it; null without one.
AcDbObjectId demoBandStyle(AcDbDatabase* db, RvPf::StyleType type, const ACHAR* name) {
  AcDbObjectPointer<RvDbTreeNode> node(RvPfStyleManager().styleRoot(type, db), AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(name, id)) return AcDbObjectId::kNull;
  return id;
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

// The grades of the tangents written with their unit, per mille, which a reader would otherwise take for per
// cent: in the design's vertical geometry band and in the profiles' tangent labels.
constexpr const ACHAR* kDemoGradeUnit = u" ‰";
void demoGradeWithUnit(RvRsLabelEntityText& text) {
  if (text.name() != u"Уклон (Текст)") return;
  const CString contents = text.contents().value();
  if (contents.Right(2) != kDemoGradeUnit) text.contents() = contents + kDemoGradeUnit;
}

void demoBandGradesWithUnit(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) demoVisitBandTexts(*style.object(), demoGradeWithUnit);
}

void demoTangentGradesWithUnit(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbLabelStyle> style(RvPfStyleManager().styleStandard(RvPf::kStyleLabelTangent, db),
                                          AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  RvRsLabelLayout& layout = style->layout();
  for (int i = 0; i < layout.count(); ++i)
    if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i))) demoGradeWithUnit(*text);
}

void demoBandTitle(const AcDbObjectId& styleId, const ACHAR* title) {
  AcDbObjectPointer<RvDbProfileViewBandStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) style->setTitleTextContent(title);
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
  std::vector<bool> kept(line.size(), false);
  for (size_t i = 0; i < line.size(); ++i)
    kept[i] = demoLabelledStation(line[i].x, line.front().x, line.back().x);
  kept.front() = kept.back() = true;
  for (size_t from = 0, to = 1; to < line.size(); ++to) {
    if (!kept[to]) continue;
    demoKeepGroundPoints(line, from, to, kept);
    from = to;
  }
  // No tangent shorter than its grade's label in the view: a grade change closer than that to another
  // kept point gives way to it (the stations labelled stay).
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (size_t i = 1, previous = 0; i + 1 < line.size(); ++i) {
      if (!kept[i]) continue;
      size_t next = i + 1;
      while (!kept[next]) ++next;
      const bool labelled = demoLabelledStation(line[i].x, line.front().x, line.back().x);
      const bool close =
          line[i].x - line[previous].x < kDemoGroundShortest || line[next].x - line[i].x < kDemoGroundShortest;
      if (!labelled && close) {
        kept[i] = false;
        dropped = true;
        continue;
      }
      previous = i;
    }
  }
  auto* profile = new RvDbProfile;
  for (size_t i = 0; i < line.size(); ++i)
    if (kept[i]) profile->pviAppend(line[i].x, line[i].y);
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
  {
    AcDbObjectPointer<RvDbProfile> made(groundId, AcDb::kForRead);
    for (double s = std::ceil(stations.front() / kDemoGroundStationStep) * kDemoGroundStationStep;
         s <= stations.back(); s += kDemoGroundStationStep) {
      const AcGePoint2d at = alignment->pointLocation(alignment->stationToLength(s), 0.0);
      acutPrintf(u"\nЗемля на ПК %.2f (%.3f, %.3f): %.3f", s, at.x, at.y, made->elevationAt(s));
    }
  }
  alignment.close();
  const int ranges = demoEarthworkRecord(designId, groundId, stations.front(), stations.back());
  acutPrintf(u"\nЗемляное полотно: участков насыпи и выемки %d.", ranges);
  // The views show the ground too: under the profile data band (stations) the ground's elevations in
  // black and the design's in red, each a profile data band of its own, and under the design's vertical
  // geometry band the ground's grades in the style "Черный профиль"; the station data band shows the
  // fill and cut ranges.
  const AcDbObjectId blackStyle = demoBandStyle(db, RvPf::kStyleBandVG, u"Черный профиль");
  const AcDbObjectId blackElevations = demoElevationBandStyle(db, u"Черные отметки", u"Отметки земли", 7);
  const AcDbObjectId redElevations = demoElevationBandStyle(db, u"Красные отметки", u"Проектные отметки", 1);
  // The ground's grades change every few tens of metres: their unit is written once, in the band's title.
  demoBandTitle(blackStyle, u"Уклоны земли, ‰");
  demoCurveGradesHidden(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  demoBandGradesWithUnit(RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db));
  for (const AcDbObjectId& style :
       {RvPfStyleManager().styleStandard(RvPf::kStyleBandVG, db), blackStyle, blackElevations, redElevations,
        RvPfStyleManager().styleStandard(RvPf::kStyleBandSD, db)}) {
    demoBandTextsReadable(style);
  }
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
    int designGeometry = -1;
    if (profileData >= 0) {
      demoInsertBand(bands, profileData + 1, RvRsProfileViewBand::kBandProfileData, blackElevations, alignmentId,
                     groundId, designId);
      demoInsertBand(bands, profileData + 2, RvRsProfileViewBand::kBandProfileData, redElevations, alignmentId,
                     designId, groundId);
    }
    for (int k = 0; k < bands.bandBottomCount() && designGeometry < 0; ++k)
      if (bands.bandBottomAt(k)->type() == RvRsProfileViewBand::kBandVerticalGeometry) designGeometry = k;
    if (designGeometry >= 0) {
      demoInsertBand(bands, designGeometry + 1, RvRsProfileViewBand::kBandVerticalGeometry, blackStyle, alignmentId,
                     groundId, groundId);
    }
  }
}

const RvDemoCommandSet kDemoProfileCommands{
    {u"RVDEMOVIEW", u"ДЕМОВИД", demoViewCommand},
    {u"RVDEMOPROFILE", u"ДЕМОПРОФИЛЬ", demoProfileCommand},
    {u"RVDEMOGROUNDPROFILE", u"ДЕМОПРОФИЛЬЗЕМЛИ", demoGroundProfileCommand},
};

}  // namespace
