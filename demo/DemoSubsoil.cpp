// The geology command of the demonstration's command module: RVDEMOGEOLOGY (local name ДЕМОГЕОЛОГИЯ)
// asks for the first borehole's mouth and, as the product's geology commands do, makes the survey site
// "Площадка изысканий" with two engineering-geological elements (sand and loam, each of its soil class in the
// catalogue with the pattern and colour it is hatched with), three boreholes 100 m apart in a row with the
// same two layers (sand 2 m over loam 3 m, mouths at elevation 100) and an aquifer met in each at 1.5 m,
// then correlates the elements over the boreholes and reports the site, the first borehole's depths and
// the correlation. The boreholes draw with the standard borehole style (a plus in an ellipse) and are
// labelled with their number and mouth elevation by the standard borehole label style (its texts written
// large enough for the row of the three, above the section line), and a column view of the first borehole
// (an element column and a column of each other kind, their titles' box tall enough for the titles standing
// in it, the consistency runs hatched by kind, the sounding graph's column wide enough for its values, which
// stand beside their points off the graph) stands with its right side 20 m to the left of it under the view
// style's title.
#include <algorithm>
#include <iterator>

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "RvDbLabelStyle.h"
#include "RvDbGeologySite.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "RvDemoCommands.h"
#include "RvDbTreeNode.h"
#include "RvGoExports.h"
#include "RvGoObjectManager.h"
#include "RvGoStyleManager.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvPfStyleManager.h"
#include "acedads.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

constexpr const ACHAR* kDemoSiteKey = u"Площадка изысканий";

// The survey's dates: the work ran from 12 May to 30 June 2025.
AcDbDate demoSurveyDate(int day, int month) {
  AcDbDate date;
  date.setDate(month, day, 2025);
  return date;
}

// The site in the named objects dictionary; null when the drawing already has one of the key.
AcDbObjectId demoSite(AcDbDatabase* db) {
  AcDbDictionary* named = nullptr;
  AcDbObjectId id;
  if (db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return id;
  if (!named->has(kDemoSiteKey)) {
    auto* site = new RvDbGeologySite;
    site->setName(kDemoSiteKey);
    site->setInfoOrganizationName(u"Демонстрационные изыскания");
    site->setInfoObjective(u"Инженерно-геологические условия трассы");
    site->setInfoStartWorkDate(demoSurveyDate(12, 5));
    site->setInfoEndWorkDate(demoSurveyDate(30, 6));
    if (named->setAt(kDemoSiteKey, site, id) == Acad::eOk) {
      site->close();
    } else {
      delete site;
    }
  }
  named->close();
  // The geology object manager finds the drawing's sites under its root.
  AcDbObjectPointer<RvDbTreeNode> root(rvgoObjectManager()->root(db), AcDb::kForWrite);
  if (!id.isNull() && root.openStatus() == Acad::eOk && !root->isKeyExist(kDemoSiteKey))
    root->setAtReference(kDemoSiteKey, id);
  return id;
}

// A soil of the demonstration: its name, the pattern its main soil is hatched with and the colour.
struct DemoSoil {
  const ACHAR* name;
  const ACHAR* pattern;
  Adesk::UInt16 colour;
};
// Sand in short dashes, loam in lines at 45 degrees with dashed ones between them, both at half the
// patterns' size so that a layer of a metre shows several of their lines.
constexpr DemoSoil kDemoSand{u"Песок", u"DASH", 42};
constexpr DemoSoil kDemoLoam{u"Суглинок", u"ANSI33", 32};
constexpr double kDemoSoilPatternScale = 0.5;

// The soil class of the catalogue, made with its pattern and colour (one already there is kept).
AcDbObjectId demoSoilClass(AcDbDatabase* db, const DemoSoil& soil) {
  const RvGoStyleManager styles;
  const AcDbObjectId id = styles.createDefaultClassGround(soil.name, db);
  if (id.isNull()) {
    AcDbObjectPointer<RvDbTreeNode> folder(styles.rootClassGround(db), AcDb::kForRead);
    return folder.openStatus() == Acad::eOk ? styles.findClassGround(folder.object(), soil.name) : AcDbObjectId();
  }
  AcDbObjectPointer<RvDbGeologyClassGround> made(id, AcDb::kForWrite);
  if (made.openStatus() != Acad::eOk) return id;
  RvCmColor color;
  color.setColorIndex(soil.colour);
  made->setHatchMainName(soil.pattern);
  made->setHatchMainScale(kDemoSoilPatternScale);
  made->setColorMain(color);
  return id;
}

// An element of the site in the drawing's standard element style (its hatches in its soil class's colour
// over the drawing's background), of the soil and the consistency.
AcDbObjectId demoElement(AcDbDatabase* db, const AcDbObjectId& siteId, const CString& name, RvGo::ConsistencyType kind,
                         Adesk::UInt16 colour, const DemoSoil& soil, const AcDbObjectId& layer) {
  auto* element = new RvDbGeologyElement;
  element->setName(name);
  element->setGeologySiteId(siteId);
  element->setConsistency(kind);
  element->setStyleId(RvGoStyleManager().styleStandard(RvGo::kStyleElementObject, db));
  element->setGroundMain(demoSoilClass(db, soil));
  RvCmColor color;
  color.setColorIndex(colour);
  element->setColor(color);
  const AcDbObjectId id = rvDemoAppend(db, element, layer);
  AcDbObjectPointer<RvDbGeologyElement> added(id, AcDb::kForWrite);
  if (added.openStatus() == Acad::eOk) added->updateReferences();
  return id;
}

AcDbObjectId demoAquifer(AcDbDatabase* db, const AcDbObjectId& siteId) {
  AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
  if (site.openStatus() != Acad::eOk) return {};
  auto* aquifer = new RvDbGeologyAquifer;
  aquifer->setName(site->aquiferNextName(u"Водоносный горизонт"));
  aquifer->setGeologySiteId(siteId);
  aquifer->setOwnerId(siteId);
  AcDbObjectId id;
  if (db->addAcDbObject(id, aquifer) != Acad::eOk) {
    delete aquifer;
    return {};
  }
  aquifer->close();
  site->aquiferAppend(id);
  return id;
}

// The folder of the style type in the geology branch, made when missing: the branch root, the group
// folder and the folder itself.
AcDbObjectId demoGeologyFolder(AcDbDatabase* db, const ACHAR* group, int groupType, const ACHAR* key, int type) {
  AcDbObjectId root;
  {
    AcDbObjectPointer<RvDbTreeNode> styles(rvstGetStylesRoot(db), AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return {};
    root = styles->create(RvGoStyleManager::kNodeKey_Root, u"Геология", RvGo::kStyleRoot);
  }
  AcDbObjectId groupId;
  {
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForWrite);
    if (node.openStatus() != Acad::eOk) return {};
    groupId = node->create(group, group, groupType);
  }
  AcDbObjectPointer<RvDbTreeNode> node(groupId, AcDb::kForWrite);
  return node.openStatus() == Acad::eOk ? node->create(key, key, type) : AcDbObjectId();
}

// The style as the folder's standard entry (an entry already there is kept); its id.
AcDbObjectId demoStandardStyle(AcDbDatabase* db, const AcDbObjectId& folderId, AcDbObject* style) {
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  AcDbObjectId id;
  if (folder.openStatus() != Acad::eOk || folder->at(RvGo::kStandardStyleName, id)) {
    delete style;
    return id;
  }
  if (db->addAcDbObject(id, style) != Acad::eOk) {
    delete style;
    return {};
  }
  style->setOwnerId(folderId);
  style->close();
  folder->setAt(RvGo::kStandardStyleName, id, true);
  return id;
}

// The title box of the columns: tall enough for the longest title standing up in it ("Графики
// зондирования").
constexpr double kDemoColumnTitleHeight = 52.0;

// The standard style of a column kind in its folder under the column styles, made with its defaults and
// the title box of kDemoColumnTitleHeight.
AcDbObjectId demoColumnStyle(AcDbDatabase* db, const AcDbObjectId& columnFolder, const ACHAR* key, RvGo::StyleType type,
                             RvDbGeologyBoreholeViewColumnStyle* style) {
  AcDbObjectId folder;
  {
    AcDbObjectPointer<RvDbTreeNode> node(columnFolder, AcDb::kForWrite);
    if (node.openStatus() == Acad::eOk) folder = node->create(key, key, type);
  }
  style->createDefault();
  style->setName(RvGo::kStandardStyleName);
  const AcDbObjectId id = demoStandardStyle(db, folder, style);
  AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyle> made(id, AcDb::kForWrite);
  if (made.openStatus() == Acad::eOk) made->setTitleHeight(kDemoColumnTitleHeight);
  return id;
}

// The standard style of a column kind as demoColumnStyle makes it, then changed by `adjust`.
template <class Style, class Adjust>
AcDbObjectId demoAdjustedColumnStyle(AcDbDatabase* db, const AcDbObjectId& columnFolder, const ACHAR* key,
                                     RvGo::StyleType type, Adjust adjust) {
  const AcDbObjectId id = demoColumnStyle(db, columnFolder, key, type, new Style);
  AcDbObjectPointer<Style> style(id, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) adjust(*style);
  return id;
}

// The standard style of the sounding graph's column, widened so that the resistance values of its grid (0
// to 8, one a unit) stand side by side, the readings' values written beside their points off the graph and
// masked, so that the grid's lines, drawn before them, stop at their edges (at a unit a line the grid runs
// through a value of four figures).
constexpr double kDemoGraphColumnWidth = 45.0;
constexpr double kDemoGraphValueAside = 0.3;
AcDbObjectId demoGraphColumnStyle(AcDbDatabase* db, const AcDbObjectId& columnFolder) {
  return demoAdjustedColumnStyle<RvDbGeologyBoreholeViewColumnStyleGraph>(
      db, columnFolder, u"Borehole_View_Column_Graph", RvGo::kStyleBoreholeViewColumnGraph,
      [](RvDbGeologyBoreholeViewColumnStyleGraph& style) {
        style.setWidth(kDemoGraphColumnWidth);
        // Each reading's value above and right of its point: the graph runs from it down to the right (the
        // resistance grows with depth) and up to the left, clear of that quarter.
        RvRsLabelLayout& layout = style.layoutLabel();
        for (int i = 0; i < layout.count(); ++i) {
          auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
          if (text == nullptr) continue;
          text->attachment() = RvSt::kTextBottomLeft;
          text->offsetX() = kDemoGraphValueAside;
          text->offsetY() = kDemoGraphValueAside;
          text->maskVisibility() = true;
          text->maskWipeout() = true;
        }
      });
}

// The standard style of the element column, its layers' labels (number, soil and thickness, three lines)
// written smaller than by default so that a label stays within a layer of 2 m at the view's scale.
constexpr double kDemoElementLabelHeight = 1.5;
AcDbObjectId demoElementColumnStyle(AcDbDatabase* db, const AcDbObjectId& columnFolder) {
  return demoAdjustedColumnStyle<RvDbGeologyBoreholeViewColumnStyleElement>(
      db, columnFolder, u"Borehole_View_Column_Element", RvGo::kStyleBoreholeViewColumnElement,
      [](RvDbGeologyBoreholeViewColumnStyleElement& style) {
        const RvRsLabelLayout* layout = style.layoutObjectAt(0);
        for (int i = 0; layout != nullptr && i < layout->count(); ++i)
          if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout->at(i))) text->height() = kDemoElementLabelHeight;
      });
}

// The standard style of the consistency column, its runs of the demonstration's two kinds hatched each by
// a pattern of its own at the soils' size: the solid soil crossed, the plastic one in single lines.
AcDbObjectId demoConsistencyColumnStyle(AcDbDatabase* db, const AcDbObjectId& columnFolder) {
  return demoAdjustedColumnStyle<RvDbGeologyBoreholeViewColumnStyleConsistency>(
      db, columnFolder, u"Borehole_View_Column_Consistency", RvGo::kStyleBoreholeViewColumnConsistency,
      [](RvDbGeologyBoreholeViewColumnStyleConsistency& style) {
        const struct {
          RvRsDisplayHatchStyle* hatch;
          const ACHAR* pattern;
        } kinds[] = {{style.displayHatchSolid(), u"ANSI37"}, {style.displayHatchPlastic(), u"ANSI31"}};
        for (const auto& kind : kinds) {
          if (kind.hatch == nullptr) continue;
          kind.hatch->setHatchName(kind.pattern);
          kind.hatch->setScale(kDemoSoilPatternScale);
        }
      });
}

// A column view of the borehole, its upper right corner at the point: the default element column, then a
// column of each other kind in the standard style of its kind.
AcDbObjectId demoBoreholeView(AcDbDatabase* db, const AcDbObjectId& boreholeId, const AcGePoint3d& corner,
                              const AcDbObjectId& layer) {
  const AcDbObjectId viewStyle =
      demoStandardStyle(db,
                        demoGeologyFolder(db, u"Borehole_View", RvGo::kStyleBoreholeViewRoot,
                                          u"Borehole_View_Object_Styles", RvGo::kStyleBoreholeViewObject),
                        new RvDbGeologyBoreholeViewStyle);
  const AcDbObjectId columnFolder =
      demoGeologyFolder(db, u"Borehole_View", RvGo::kStyleBoreholeViewRoot, u"Borehole_View_Column_Styles",
                        RvGo::kStyleBoreholeViewColumnRoot);
  demoElementColumnStyle(db, columnFolder);
  using Column = RvRsGeologyBoreholeViewColumn;
  const struct {
    Column::ColumnType type;
    AcDbObjectId style;
  } others[] = {
      {Column::kColumnConsistency, demoConsistencyColumnStyle(db, columnFolder)},
      {Column::kColumnProbe,
       demoColumnStyle(db, columnFolder, u"Borehole_View_Column_Probe", RvGo::kStyleBoreholeViewColumnProbe,
                       new RvDbGeologyBoreholeViewColumnStyleProbe)},
      {Column::kColumnAquifer,
       demoColumnStyle(db, columnFolder, u"Borehole_View_Column_Aquifer", RvGo::kStyleBoreholeViewColumnAquifer,
                       new RvDbGeologyBoreholeViewColumnStyleAquifer)},
      {Column::kColumnGraph, demoGraphColumnStyle(db, columnFolder)},
  };
  auto* view = new RvDbGeologyBoreholeView;
  view->setName(u"Колонка С-1");
  view->setBoreholeId(boreholeId);
  view->setStyleId(viewStyle);
  view->setPosition(corner);
  view->columnSet().createDefault();
  for (const auto& other : others) {
    auto* column = new Column(other.type);
    column->setStyle(other.style);
    column->setGap(5.0);
    view->columnSet().append(column);
  }
  const AcDbObjectId id = rvDemoAppend(db, view, layer);
  AcDbObjectPointer<RvDbGeologyBoreholeView> added(id, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk) return id;
  added->updateReferences();
  // The columns stand to the right of the view's position, as wide as they come out with their styles.
  double right = corner.x;
  for (int i = 0; i < added->columnSet().count(); ++i)
    right = std::max(right, added->columnSet().at(i)->acadBoundFull().maxPoint().x);
  added->setPosition(corner - AcGeVector3d(right - corner.x, 0.0, 0.0));
  return id;
}

// The standard label style of the kind, each of its texts written `height` high and moved by (dx, dy) from
// where it is anchored.
void demoAdjustedLabelStyle(AcDbDatabase* db, RvGo::StyleType kind, double height, double dx, double dy) {
  AcDbObjectPointer<RvDbLabelStyle> style(RvGoStyleManager().styleStandard(kind, db), AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  RvRsLabelLayout& layout = style->layout();
  for (int i = 0; i < layout.count(); ++i) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
    if (text == nullptr) continue;
    text->height() = height;
    text->offsetX() = dx;
    text->offsetY() = dy;
  }
}

// The boreholes' labels in plan (number and mouth elevation) large enough to be read in the row of the three,
// above the section line through them and right of their markers.
constexpr double kDemoBoreholeLabelHeight = 2.5;
constexpr double kDemoBoreholeLabelAside = 1.5;

AcDbObjectId demoBorehole(AcDbDatabase* db, const AcDbObjectId& siteId, const AcGePoint3d& mouth,
                          const AcDbObjectId (&elements)[2], const AcDbObjectId& aquifer, const AcDbObjectId& layer) {
  auto* borehole = new RvDbGeologyBorehole;
  {
    AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForRead);
    if (site.openStatus() == Acad::eOk) borehole->setName(site->boreholeNextName(u"С-*"));
  }
  borehole->setGeologySiteId(siteId);
  borehole->setStyleId(RvGoStyleManager().styleStandard(RvGo::kStyleBoreholeObject, db));
  borehole->setLabelStyleId(RvGoStyleManager().styleStandard(RvGo::kStyleBoreholeLabelBorehole, db));
  borehole->setBoreholeType(static_cast<RvGo::BoreholeType>(9));
  borehole->setPosition(mouth);
  borehole->setStartDate(demoSurveyDate(14, 5));
  borehole->setEndDate(demoSurveyDate(15, 5));
  borehole->elementAppend(elements[0], 2.0);
  borehole->elementAppend(elements[1], 3.0);
  borehole->aquiferAppend(aquifer, 1.5);
  borehole->aquiferAt(0)->setDetectionDate(demoSurveyDate(14, 5));
  borehole->probeAppend(1.0, RvGo::kProbeUndisturbed);
  borehole->probeAt(0)->setNumber(borehole->probeNextNumber());
  const AcDbObjectId id = rvDemoAppend(db, borehole, layer);
  AcDbObjectPointer<RvDbGeologyBorehole> added(id, AcDb::kForWrite);
  if (added.openStatus() == Acad::eOk) added->updateReferences();
  return id;
}

// A geology section line through the boreholes in their order, with its style and geology data; its id.
AcDbObjectId demoSampleLine(AcDbDatabase* db, const AcDbObjectId& siteId, const AcDbObjectIdArray& boreholes,
                            const AcDbObjectId& layer) {
  const AcDbObjectId styleId = demoStandardStyle(
      db, demoGeologyFolder(db, u"Sample_Line", RvGo::kStyleLineRoot, u"Line_Object_Styles", RvGo::kStyleLineObject),
      new RvDbGeologySampleLineStyle);
  auto* line = new RvDbGeologySampleLine;
  line->setName(u"1-1");
  line->setStyleId(styleId);
  const AcDbObjectId lineId = rvDemoAppend(db, line, layer);
  if (lineId.isNull()) return lineId;
  // The data object is an entity without a picture; like the elements it lives in model space.
  auto* data = new RvDbGeologyExtendedData(siteId, lineId);
  data->boreholeAppend(boreholes);
  const AcDbObjectId dataId = rvDemoAppend(db, data, layer);
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> linked(dataId, AcDb::kForWrite);
    if (linked.openStatus() == Acad::eOk) linked->updateReferences();
  }
  AcDbObjectPointer<RvDbGeologySampleLine> added(lineId, AcDb::kForWrite);
  if (added.openStatus() == Acad::eOk) {
    added->setGeologySiteId(siteId);
    added->updateLine();
  }
  return lineId;
}

// The ground along the demonstration's section lines, as the product's surface commands give it: flat
// at the boreholes' mouths.
constexpr double kDemoGroundElevation = 100.0;
// The geological section's elevations against its stations in its profile view, and where the views of
// the section stand below the first borehole: under the column view, the profile view, then the section
// view, each clear of the other's title.
constexpr double kDemoGeologyExaggeration = 5.0;
// The column view stands this far to the left of the first borehole.
constexpr double kDemoColumnViewGap = 20.0;
constexpr double kDemoGeologyProfileViewDrop = 125.0;
constexpr double kDemoGeologySectionViewDrop = 200.0;
int demoSectionGround(const AcDbObjectId& lineId, const CString&, AcGePoint2dArray& profile) {
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return 0;
  profile.setLogicalLength(0);
  profile.append(AcGePoint2d(0.0, kDemoGroundElevation));
  profile.append(AcGePoint2d(line->length(), kDemoGroundElevation));
  return 1;
}

// The stations of the geological section's grid: a major line every 20 m, a minor tick every 10 m between.
// A view's station ticks run from its start station, so that a view starting at a multiple of them has
// its grid at round stations.
constexpr double kDemoGeologyGridInterval = 20.0;
constexpr double kDemoGeologyMinorInterval = 10.0;

// The profile view style of the geological section: the standard one with the view's name in its title,
// the major grid lines of both axes shown, the stations' ticks every kDemoGeologyGridInterval, and the left
// axis's elevations from its start as the right axis's (the standard left axis leaves out its start); made
// once per drawing.
AcDbObjectId demoGeologyViewStyle(AcDbDatabase* db) {
  RvPfStyleManager styles;
  const AcDbObjectId id = styles.createDefault(RvPf::kStyleView, u"Геологический разрез", db);
  if (id.isNull()) return styles.styleStandard(RvPf::kStyleView, db);
  AcDbObjectPointer<RvDbProfileViewStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  style->setTitleContent(u"<[Название окна профиля]>: геологический разрез");
  style->displayLeftAxeMajorGrid()->setVisible(true);
  style->displayBottomAxeMajorGrid()->setVisible(true);
  style->axeLeft().skipStartTick = false;
  for (RvDbProfileViewStyle::Axe* stations : {&style->axeTop(), &style->axeBottom()}) {
    stations->majorInterval = kDemoGeologyGridInterval;
    stations->minorInterval = kDemoGeologyMinorInterval;
  }
  return id;
}

// The section's borehole names stand above the boreholes' mouths, where the grid line of a borehole at a
// round station runs up through them: their label style's texts are masked, so that the line stops at
// their edges.
void demoMaskedBoreholeNames(const AcDbObjectId& sectionStyleId) {
  AcDbObjectId labelStyleId;
  {
    AcDbObjectPointer<RvDbGeologySectionStyle> style(sectionStyleId, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return;
    labelStyleId = style->boreholeLabelStyle();
  }
  AcDbObjectPointer<RvDbLabelStyle> labelStyle(labelStyleId, AcDb::kForWrite);
  if (labelStyle.openStatus() == Acad::eOk) rvDemoMaskedTexts(labelStyle->layout());
}

// The geological section along the line, computed from the site's correlation and shown in a profile
// view of the line's stations (0 to its length, elevations 90 to 102, the elevations and the ground five
// times the stations' scale) whose station 0 stands at the point, its lower left corner; its id. The view
// reaches one grid interval past the first and the last borehole, so that their names, above their mouths,
// stand clear of its frame (on the view's ends they stood on its sides, and the view cuts off what passes
// them), and its grid, counted from its start, stands at round stations, the boreholes' among them.
constexpr double kDemoGeologyViewMargin = kDemoGeologyGridInterval;
AcDbObjectId demoGeologySection(AcDbDatabase* db, const AcDbObjectId& lineId, const AcGePoint3d& corner,
                                const AcDbObjectId& layer) {
  rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(demoSectionGround);
  AcDbObjectId dataId;
  double length = 0.0;
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    dataId = line->geologyExtendedDataId();
    length = line->length();
  }
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    data->setSurfaceName(u"Рельеф");
  }
  const AcDbObjectId styleId = demoStandardStyle(
      db,
      demoGeologyFolder(db, u"Section", RvGo::kStyleSectionRoot, u"Section_Object_Styles", RvGo::kStyleSectionObject),
      new RvDbGeologySectionStyle);
  demoMaskedBoreholeNames(styleId);
  // A profile view draws its title, axes and grid through its view style, and nothing without one.
  auto* view = new RvDbProfileView;
  view->setName(u"Разрез 1-1");
  view->setStyleId(demoGeologyViewStyle(db));
  view->setStationElevation(-kDemoGeologyViewMargin, 90.0, length + kDemoGeologyViewMargin, 102.0);
  view->setScale(1.0, kDemoGeologyExaggeration, kDemoGeologyExaggeration);
  view->setPosition(corner - AcGeVector3d(kDemoGeologyViewMargin, 0.0, 0.0));
  view->setShowGeology(true);
  const AcDbObjectId viewId = rvDemoAppend(db, view, layer);
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForWrite);
    if (line.openStatus() == Acad::eOk) line->viewAppend(viewId);
  }
  auto* section = new RvDbGeologySection;
  section->setStyleId(styleId);
  const AcDbObjectId sectionId = rvDemoAppend(db, section, layer);
  AcDbObjectPointer<RvDbGeologySection> added(sectionId, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  added->setGeologyExtendedDataId(dataId);
  if (!added->analysis(true) || !added->createPolygon()) return AcDbObjectId::kNull;
  return sectionId;
}

// A section view of the line's geological section below the boreholes, in the drawing's standard view
// style, with the standard band set and a label on the ground halfway to the second borehole; the view's id.
// As the profile view of the section, it reaches a grid interval past the first and the last borehole (on the
// view's ends the boreholes' names stood on its sides, and the section's columns there ran out across the
// elevations the view writes beside them), and its stations are written every grid interval, counted from
// its start, at round stations, the boreholes' among them.
void demoSectionViewStationsEveryInterval(const AcDbObjectId& styleId) {
  AcDbObjectPointer<RvDbGeologySectionViewStyle> style(styleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return;
  for (RvDbGeologySectionViewStyle::Axe* stations : {&style->axeTop(), &style->axeBottom()}) {
    stations->majorStep = kDemoGeologyGridInterval;
    stations->minorStep = kDemoGeologyMinorInterval;
  }
}

AcDbObjectId demoSectionView(AcDbDatabase* db, const AcDbObjectId& lineId, const AcDbObjectId& sectionId,
                             const AcGePoint3d& corner, const AcDbObjectId& layer) {
  const RvGoStyleManager styles;
  double length = 0.0;
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return {};
    length = line->length();
  }
  auto* view = new RvDbGeologySectionView;
  view->setName(u"1-1");
  view->setSampleLineId(lineId);
  view->setSectionId(sectionId);
  view->setStyleId(styles.styleStandard(RvGo::kStyleSectionViewObject, db));
  demoSectionViewStationsEveryInterval(view->styleId());
  view->setPosition(corner - AcGeVector3d(kDemoGeologyViewMargin, 0.0, 0.0));
  view->setStationElevation(-kDemoGeologyViewMargin, 90.0, length + kDemoGeologyViewMargin, 105.0);
  view->setScale(1.0, 2.0);
  {
    AcDbObjectPointer<RvDbGeologySectionViewBandSet> bands(styles.styleStandard(RvGo::kStyleSectionViewBandSet, db),
                                                           AcDb::kForRead);
    if (bands.openStatus() == Acad::eOk) view->bandSet() = *bands;
  }
  const AcDbObjectId viewId = rvDemoAppend(db, view, layer);
  if (viewId.isNull()) return viewId;
  // The label stands on the ground halfway to the second borehole, clear of the boreholes' names.
  auto* label = new RvDbGeologyViewLabel(styles.styleStandard(RvGo::kStyleSectionViewLabelPoint, db),
                                         AcDbObjectId::kNull, AcGePoint2d(50.0, kDemoGroundElevation), viewId);
  const AcDbObjectId labelId = rvDemoAppend(db, label, layer);
  AcDbObjectPointer<RvDbGeologySectionView> added(viewId, AcDb::kForWrite);
  if (added.openStatus() != Acad::eOk) return viewId;
  added->updateReferences();
  if (!labelId.isNull()) added->labelSet().append(labelId);
  return viewId;
}

void demoGeologyCommand() {
  ads_point picked;
  if (!rvDemoGetPoint(u"\nУстье первой выработки: ", picked)) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d first = rvDemoWcs(picked);
  const AcDbObjectId siteId = demoSite(db);
  if (siteId.isNull()) {
    rvDemoFailed(u"\nПлощадка изысканий не добавлена.");
    return;
  }
  const AcDbObjectId elementLayer = rvDemoLayer(db, u"Т_ГЕОЛОГИЯ_ИГЭ", 32);
  const AcDbObjectId boreholeLayer = rvDemoLayer(db, u"Т_ГЕОЛОГИЯ_ВЫРАБОТКА", 1);
  const AcDbObjectId elements[2] = {
      demoElement(db, siteId, u"1", RvGo::kConsistencySolid, 40, kDemoSand, elementLayer),
      demoElement(db, siteId, u"2", RvGo::kConsistencyPlastic, 30, kDemoLoam, elementLayer),
  };
  const AcDbObjectId aquifer = demoAquifer(db, siteId);
  demoAdjustedLabelStyle(db, RvGo::kStyleBoreholeLabelBorehole, kDemoBoreholeLabelHeight, kDemoBoreholeLabelAside,
                         kDemoBoreholeLabelAside);
  demoStandardStyle(db,
                    demoGeologyFolder(db, u"Borehole", RvGo::kStyleBoreholeRoot, u"Borehole_Object_Styles",
                                      RvGo::kStyleBoreholeObject),
                    new RvDbGeologyBoreholeStyle);
  const AcDbObjectId boreholes[3] = {
      demoBorehole(db, siteId, AcGePoint3d(first.x, first.y, 100.0), elements, aquifer, boreholeLayer),
      demoBorehole(db, siteId, AcGePoint3d(first.x + 100.0, first.y, 100.0), elements, aquifer, boreholeLayer),
      demoBorehole(db, siteId, AcGePoint3d(first.x + 200.0, first.y, 100.0), elements, aquifer, boreholeLayer),
  };
  if (elements[0].isNull() || elements[1].isNull() || aquifer.isNull() ||
      std::any_of(std::begin(boreholes), std::end(boreholes), [](const AcDbObjectId& id) { return id.isNull(); })) {
    rvDemoFailed(u"\nГеология не добавлена.");
    return;
  }
  {
    // The static sounding of the first borehole, metre by metre: lateral and frontal resistance.
    AcDbObjectPointer<RvDbGeologyBorehole> sounded(boreholes[0], AcDb::kForWrite);
    const double readings[4][3] = {{1.0, 0.8, 2.5}, {2.0, 1.2, 4.0}, {3.0, 1.5, 6.1}, {4.0, 2.0, 7.4}};
    if (sounded.openStatus() == Acad::eOk)
      for (const auto& [depth, lateral, frontal] : readings) sounded->addResistancelData(depth, lateral, frontal);
  }
  AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
  if (site.openStatus() != Acad::eOk || !site->analysis()) {
    rvDemoFailed(u"\nКорреляция не рассчитана.");
    return;
  }
  AcArray<DescriptiveAdjectives> adjectives;
  AcGePoint3dArray points;
  AcArray<ContentsList> columns;
  site->getDescriptiveAdjectives(adjectives, points, columns);
  acutPrintf(u"\nПлощадка \"%s\": ИГЭ %d, выработок %d, водоносных горизонтов %d, работы %s - %s.",
             site->name().GetString(), site->elementCount(), site->boreholeCount(), site->aquiferCount(),
             site->infoStartWorkDateString().GetString(), site->infoEndWorkDateString().GetString());
  // Closed before its column window is made: the window registers itself in the borehole's list of views,
  // which opens the borehole for write.
  if (AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholes[0], AcDb::kForRead);
      borehole.openStatus() == Acad::eOk) {
    acutPrintf(u"\nВыработка %s (%s): глубина %s м, подошва %s, кровля ИГЭ 2 на %s, вода на %s м.",
               borehole->name().GetString(), rvgoBoreholeTypeString(borehole->boreholeType()).GetString(),
               rvgoDistanceToString(borehole->depth(), 0).GetString(),
               rvgoElevationToString(borehole->bottomElevation(), 0).GetString(),
               rvgoElevationToString(borehole->elementAt(1)->elevationUpperAbsolute(), 0).GetString(),
               rvgoDistanceToString(borehole->aquiferAt(0)->depth(), 0).GetString());
  }
  acutPrintf(u"\nКорреляция: точек %d, колонок %d.", adjectives.length(), columns.length());
  const AcDbObjectId viewId =
      demoBoreholeView(db, boreholes[0], AcGePoint3d(first.x - kDemoColumnViewGap, first.y, 0.0), boreholeLayer);
  AcDbObjectPointer<RvDbGeologyBoreholeView> view(viewId, AcDb::kForRead);
  if (view.openStatus() == Acad::eOk && view->columnSet().count() > 0) {
    const AcGeBoundBlock2d box = view->columnSet().at(0)->acadBound();
    acutPrintf(u"\nКолонка \"%s\": колонок %d, полоса %.2f x %.2f, масштаб 1:%d.", view->name().GetString(),
               view->columnSet().count(), box.maxPoint().x - box.minPoint().x, box.maxPoint().y - box.minPoint().y,
               static_cast<int>(1000.0 / view->scaleVertical()));
  }
  site.close();
  const AcDbObjectId lineId = demoSampleLine(db, siteId, AcDbObjectIdArray{boreholes[0], boreholes[1], boreholes[2]},
                                             rvDemoLayer(db, u"Т_ГЕОЛОГИЯ_ЛИНИЯ_РАЗРЕЗА", 5));
  AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() == Acad::eOk) {
    AcGePoint2dArray vertices;
    line->getSampleLineForSection(vertices);
    acutPrintf(u"\nЛиния разреза \"%s\": вершин %d, длина %.2f м.", line->name().GetString(), vertices.length(),
               line->length());
  }
  line.close();
  const AcDbObjectId sectionId =
      demoGeologySection(db, lineId, AcGePoint3d(first.x, first.y - kDemoGeologyProfileViewDrop, 0.0),
                         rvDemoLayer(db, u"Т_ГЕОЛОГИЯ_РАЗРЕЗ", 152));
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
  if (section.openStatus() != Acad::eOk) {
    rvDemoFailed(u"\nРазрез не построен.");
    return;
  }
  double start = 0.0, end = 0.0, bottom = 0.0, top = 0.0;
  section->getBoundaries(start, end, bottom, top);
  acutPrintf(u"\nРазрез: узлов %d, слоёв %d, границ %d, отметки %.2f - %.2f.",
             section->pointCount(RvGo::kSectionDrawMode0), section->stratumCount(RvGo::kSectionDrawMode0),
             section->borderCount(RvGo::kSectionDrawMode0), bottom, top);
  section.close();
  const AcDbObjectId sectionViewId =
      demoSectionView(db, lineId, sectionId, AcGePoint3d(first.x, first.y - kDemoGeologySectionViewDrop, 0.0),
                      rvDemoLayer(db, u"Т_ГЕОЛОГИЯ_ОКНО_РАЗРЕЗА", 7));
  AcDbObjectPointer<RvDbGeologySectionView> sectionView(sectionViewId, AcDb::kForRead);
  if (sectionView.openStatus() != Acad::eOk) return;
  acutPrintf(u"\nОкно разреза \"%s\": пикеты %.2f - %.2f, отметки %.2f - %.2f, полосок %d, подписей %d.",
             sectionView->name().GetString(), sectionView->startStation(), sectionView->endStation(),
             sectionView->startElevation(), sectionView->endElevation(),
             sectionView->bandSet().bandTopCount() + sectionView->bandSet().bandBottomCount(),
             sectionView->labelSet().count());
}

const RvDemoCommandSet kDemoSubsoilCommands{
    {u"RVDEMOGEOLOGY", u"ДЕМОГЕОЛОГИЯ", demoGeologyCommand},
};

}  // namespace
