// The geological section computed from its boreholes: node descriptions and boundary lines from the
// site's correlation, fitted to the ground profile, and the polygons, borders and strata built from them.
// Every step works on copies and the section takes the results only when the whole computation
// succeeded, so a failure never leaves it half rebuilt.
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySite.h"
#include "RvGoOpened.h"
#include "rvutMessages.h"
#include "winuser_rv.h"

namespace {

constexpr double kRvGoProfileFitTolerance = 1.0;
constexpr int kRvGoContactFactor = 1000;
const ACHAR* const kRvGoNoLithologyMessage =
    u"Не возможно произвести рассчет. В одной из выработок отсутствует литология.";

// Whether some borehole of the data object that opens has no element layers.
bool rvgoSectionLacksLithology(const RvDbGeologyExtendedData& data) {
  for (int i = 0; i < data.boreholeCount(); ++i) {
    rvgo::Opened<RvDbGeologyBorehole> borehole(data.boreholeId(i));
    if (borehole && borehole->elementCount() == 0) return true;
  }
  return false;
}

// The position in the site's borehole list of each borehole of the data object that the site lists,
// with the data object's index beside it; a borehole the site does not list is left out alone.
struct RvGoSectionColumn {
  int dataIndex;
  int siteIndex;
};
std::vector<RvGoSectionColumn> rvgoSectionColumns(const RvDbGeologyExtendedData& data,
                                                  const AcDbObjectIdArray& siteBoreholes) {
  std::vector<RvGoSectionColumn> columns;
  for (int i = 0; i < data.boreholeCount(); ++i) {
    const int j = siteBoreholes.find(data.boreholeId(i));
    if (j >= 0) columns.push_back({i, j});
  }
  return columns;
}

}  // namespace

bool RvDbGeologySection::analysis(bool rebuildDescriptions) {
  assertWriteEnabled();
  Tables next = mTables;
  AcGeIntArray starts = mSets[0].lineStarts;
  AcGeIntArray ends = mSets[0].lineEnds;
  AcGePoint2dArray nodes;
  AcDbObjectIdArray siteBoreholes;
  if (!computeAnalysis(rebuildDescriptions, next, starts, ends, nodes, siteBoreholes)) return false;
  mTables = next;
  mSets[0].lineStarts = starts;
  mSets[0].lineEnds = ends;
  pointClear(RvGo::kSectionDrawMode0);
  for (int k = 0; k < nodes.length(); ++k) {
    auto* node = new RvRsGeologySectionPoint(this, RvGo::kSectionDrawMode0);
    node->setNumber(k);
    node->setPosition(nodes[k]);
    const int borehole = k < mTables.adjectives.length() ? mTables.adjectives[k].boreholeNumber : 0;
    if (borehole > 0 && borehole <= siteBoreholes.length()) {
      node->setType(RvRsGeologySectionPoint::kOnBorehole);
      node->setBoreholeId(siteBoreholes[borehole - 1]);
      const int contacts = mTables.adjectives[k].contactElements;
      if (contacts / kRvGoContactFactor > 0) node->setTopElementNumber(contacts / kRvGoContactFactor - 1);
      if (contacts % kRvGoContactFactor > 0) node->setBottomElementNumber(contacts % kRvGoContactFactor - 1);
    }
    pointAppend(node, RvGo::kSectionDrawMode0);
  }
  updateSectionByStyle();
  createAquiferBorder();
  return true;
}

bool RvDbGeologySection::computeAnalysis(bool rebuildDescriptions, Tables& next, AcGeIntArray& starts,
                                         AcGeIntArray& ends, AcGePoint2dArray& nodes,
                                         AcDbObjectIdArray& siteBoreholes) const {
  rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
  if (!data) return false;
  if (data->boreholeCount() > 0 && rvgoSectionLacksLithology(*data.get())) {
    rvutMessage(kRvGoNoLithologyMessage, MB_OK | MB_ICONEXCLAMATION, nullptr, nullptr);
    return false;
  }
  AcArray<DescriptiveAdjectives> siteAdjectives;
  AcGePoint3dArray sitePoints;
  AcArray<ContentsList> siteContents;
  {
    rvgo::Opened<RvDbGeologySite> site(data->geologySiteId());
    if (!site) return false;
    site->getDescriptiveAdjectives(siteAdjectives, sitePoints, siteContents);
    siteBoreholes = site->boreholeObjectIdArray();
  }
  const std::vector<RvGoSectionColumn> columns = rvgoSectionColumns(*data.get(), siteBoreholes);
  if (rebuildDescriptions) {
    AcGeIntArray index;
    for (const RvGoSectionColumn& column : columns) {
      rvgo::Opened<RvDbGeologyBorehole> borehole(data->boreholeId(column.dataIndex));
      const int sign = borehole && !borehole->depthExtrapolation() ? -1 : 1;
      index.append(sign * (column.siteIndex + 1));
    }
    next.adjectives.setLogicalLength(0);
    next.contents.setLogicalLength(0);
    next.contentPoints.setLogicalLength(0);
    next.nodeCodes.setLogicalLength(0);
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
    if (RvGeGeology::math_CreateSectionDescriptiveAdjectives(
            siteAdjectives, sitePoints, siteContents, index, next.adjectives, nodes, next.contents, starts, ends,
            next.contentPoints, next.nodeCodes, mTables.correlationElements, mTables.autoCorrelationMode + 2) != 0) {
      return false;
    }
  } else {
    getPointCoordiante(nodes, RvGo::kSectionDrawMode0);
  }
  AcGePoint2dArray columnPoints;
  for (const RvGoSectionColumn& column : columns) {
    const AcGePoint3d plan = data->boreholePosition(column.dataIndex, 1);
    const double station = data->stationOffset(AcGePoint2d(plan.x, plan.y)).x;
    columnPoints.append(AcGePoint2d(station, data->boreholePosition(column.dataIndex, 0).z));
  }
  next.surfaceBorder.setLogicalLength(0);
  data->getSectionProfile(next.surfaceBorder);
  if (RvGeGeology::math_RecalculateSectionByProfile(nodes, next.contents, starts, ends, next.profileNodes, columnPoints,
                                                    next.surfaceBorder, kRvGoProfileFitTolerance) != 0) {
    return false;
  }

  return true;
}

RvRsGeologySectionPoint* RvDbGeologySection::nodeAtPosition(int position) const {
  return pointAt(position - 1, RvGo::kSectionDrawMode0);
}

bool RvDbGeologySection::createPolygon() {
  assertWriteEnabled();
  mTables.correct = false;
  AcGePoint2dArray nodes;
  getPointCoordiante(nodes, RvGo::kSectionDrawMode0);
  const AcGeIntArray& starts = mSets[0].lineStarts;
  const AcGeIntArray& ends = mSets[0].lineEnds;
  Tables next = mTables;
  next.polygonNodes.setLogicalLength(0);
  next.polygons.setLogicalLength(0);
  AcGeIntArray scratchA, scratchB;
  if (RvGeGeology::math_CreatePolygon(next.adjectives, nodes, next.contents, starts, ends, next.profileNodes,
                                      next.polygonNodes, next.polygons, scratchA, scratchB, next.polygonPointsA,
                                      next.polygonPointsB, next.polygonCodes) != 0) {
    return false;
  }
  AcGeIntArray upper, lower;
  if (RvGeGeology::math_GetSectionBorder(nodes, starts, ends, upper, lower) != 0) return false;
  if (!upper.isEmpty() && !upper.contains(0)) {
    next.surfaceBorder.setLogicalLength(0);
    for (int position : upper) {
      if (position >= 1 && position <= nodes.length()) next.surfaceBorder.append(nodes[position - 1]);
    }
  }
  next.bottomBorder.setLogicalLength(0);
  for (int position : lower) {
    const bool real = position >= 1 && position <= nodes.length();
    next.bottomBorder.append(real ? nodes[position - 1] : AcGePoint2d(kRvGoNoValue, kRvGoNoValue));
  }
  next.fragmentDescription.setLogicalLength(0);
  if (RvGeGeology::math_getFragmentDescription(next.polygonNodes, next.polygons, starts, ends,
                                               next.fragmentDescription) != 0) {
    return false;
  }
  rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId);
  if (!data) return false;
  rvgo::Opened<RvDbGeologySite> site(data->geologySiteId());
  if (!site) return false;
  mTables = next;
  rebuildStrata(*site.get());
  mTables.correct = true;
  return true;
}

void RvDbGeologySection::rebuildStrata(const RvDbGeologySite& site) {
  constexpr RvGo::SectionDrawMode mode = RvGo::kSectionDrawMode0;
  borderClear(mode);
  int n = 0;
  for (const ContentsList& polygon : mTables.polygons) {
    RvRsGeologySectionStratum* stratum = stratumAtNumber(polygon.key, mode);
    if (stratum == nullptr) {
      stratum = new RvRsGeologySectionStratum(this, mode);
      stratum->setNumber(polygon.key);
      if (polygon.key != 0) stratum->setElementId(site.elementAt(polygon.key - 1));
      stratumAppend(stratum, mode);
    }
    auto* border = new RvRsGeologySectionBorder(this, mode);
    border->setNumber(++n);
    for (int k = polygon.first; k <= polygon.last; ++k) {
      if (k < 1 || k > mTables.polygonNodes.length()) continue;
      RvRsGeologySectionPoint* node = nodeAtPosition(mTables.polygonNodes[k - 1]);
      if (node == nullptr) continue;
      border->pointAppend(node);
      node->borderAppend(border->number());
    }
    stratum->borderAppend(border->number());
    border->stratumAppend(stratum->number());
    borderAppend(border, mode);
  }
  for (int i = stratumCount(mode) - 1; i >= 0; --i) {
    if (stratumAt(i, mode)->borderCount() == 0) stratumRemoveAt(i, mode);
  }
}

bool RvDbGeologySection::isCorrect() const { return mTables.correct; }

bool RvDbGeologySection::analysisAlternative() {
  assertWriteEnabled();
  return true;
}
