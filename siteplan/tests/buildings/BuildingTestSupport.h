#pragma once
// What the building tests share: outlines made quickly, a building with every field and two openings of
// their own values, the comparison of every field, and building records written item by item as the
// layouts of the older versions give them.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RvDbBuilding.h"
#include "dbfiler.h"

namespace rvcvbuildingtest {

using OutlinePoints = std::vector<std::pair<double, double>>;
// A new polyline through the points (open unless `closed`).
std::unique_ptr<AcDbPolyline> outlineOf(const OutlinePoints& points, bool closed);
// The counter-clockwise 10 x 6 rectangle at the origin, closed.
std::unique_ptr<AcDbPolyline> rectangle10x6();
// A colour given by red, green and blue.
RvCmColor buildingTrueColor(int red, int green, int blue);

// A closed outline with vertex 0 in the middle of its bottom side, every field set to a value other than
// its default, two openings with porches and ticks of their own colours, and the linetype given.
void fillBuilding(RvDbBuilding& building, const AcDbObjectId& linetype);
// Every field, the outline and every opening with its colours alike.
void expectSameBuilding(const RvDbBuilding& actual, const RvDbBuilding& expected);

// A record written item by item: the host entity's fields of a new building, the 16-bit version, then
// what `items` writes.
std::string buildingHandRecord(AcDbDatabase* db, Adesk::UInt16 version,
                               const std::function<void(AcDbDwgFiler&)>& items);

// The opening lists of an older record, entry i for opening i.
struct OlderOpening {
  double param = 0.0, width = 0.0, riskHeight = 0.0, riskLen = 0.0, porchWidth = 0.0, porchHeight = 0.0, porchLen = 0.0;
  Adesk::UInt32 riskColor = 0, porchColor = 0;  // packed values
  int riskShow = 0, porchShow = 0, just = 0;
  AcGePoint3d sidePoint;
};
struct OlderBuilding {
  OutlinePoints outline;
  Adesk::Int32 justLine = 1, houseType = 1, floorNum = 5;
  bool drawRoof = false, vis3d = false;
  double elevation = 12.5, width = 0.5, floorHeight = 2.8;
  Adesk::UInt32 roofColor = 0;
  double commonRiskWidth = 0.15, commonPorchLineWidth = 0.25;
  std::vector<OlderOpening> openings;
  // Entries of every list after the parameters (-1: one per opening).
  int listEntries = -1;
};
// A record of version 1 to 4 as its layout gives it.
std::string olderBuildingRecord(AcDbDatabase* db, Adesk::UInt16 version, const OlderBuilding& b);

}  // namespace rvcvbuildingtest
