/*
 * Makes building fixtures, compares two buildings field by field, and writes binary building
 * records by hand for the older layouts. Records are built in two layers: buildingHandRecord
 * writes what comes before the building's own data and then runs a callback on the same filer, and
 * olderBuildingRecord supplies that callback. Nothing in the stream names a value, so the order of
 * the write calls is the layout, and swapping two of them makes a different record. The list
 * helpers each write one member of the openings as a list, with the version choosing how colours
 * are stored.
 */
#include "BuildingTestSupport.h"

#include <memory>

#include "gedwgio.h"

namespace rvcvbuildingtest {

std::unique_ptr<AcDbPolyline> outlineOf(const OutlinePoints& points, bool closed) {
  auto outline = std::make_unique<AcDbPolyline>();
  unsigned int i = 0;
  for (const auto& [x, y] : points) outline->addVertexAt(i++, AcGePoint2d(x, y));
  outline->setClosed(closed);
  return outline;
}

std::unique_ptr<AcDbPolyline> rectangle10x6() { return outlineOf({{0, 0}, {10, 0}, {10, 6}, {0, 6}}, true); }

// The casts keep the low 8 bits, so components belong in 0 to 255; 256 would turn into 0.
RvCmColor buildingTrueColor(int red, int green, int blue) {
  RvCmColor color;
  color.setRGB(static_cast<Adesk::UInt8>(red), static_cast<Adesk::UInt8>(green), static_cast<Adesk::UInt8>(blue));
  return color;
}

// The ASSERT_EQ checks leave only this function when they fail; the calling test runs on with a
// partly filled building.
void fillBuilding(RvDbBuilding& b, const AcDbObjectId& linetype) {
  // The temporary outline is destroyed at the end of this statement. Its corner (0, 0) makes the
  // bottom side two segments, 0 to 5 and 5 to 10.
  b.setPolyline(*outlineOf({{5, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}, true));
  b.setJustLine(1);
  b.setHouseWidth(0.5);
  b.setHouseElevation(101.25);
  RvCmColor house;
  house.setColorIndex(3);
  b.setHouseColor(house);
  b.setShowOtmostka(1);
  b.setOtmostkaColor(buildingTrueColor(10, 20, 30));
  b.setOtmostkaWidth(1.5);
  b.setOtmostkaType(0);
  b.set3dVis(0);
  b.setFloorHeight(2.75);
  b.setFloorNum(9);
  b.setDrawRoof(0);
  RvCmColor roof;
  roof.setColorIndex(5);
  b.setRoofColor(roof);
  b.setBuildingLineTypeId(linetype);
  RvCmColor red;
  red.setColorIndex(1);
  // Here the second point lies outside the outline, at y = -3; for the other opening it lies
  // inside, at x = 8. One opening has an indexed colour first and a true colour second, the other
  // the reverse, so swapped colours or openings show up in a comparison. Both calls must return 1,
  // which is therefore not a running count.
  ASSERT_EQ(b.addAperture(AcGePoint3d(7, 0, 0), AcGePoint3d(7, -3, 0), 1.0, 1, 0.3, 0.05, 0.2, red,
                          buildingTrueColor(200, 100, 50), 1.2, 2.0, 0.1, 0.15, 1, 1, 0),
            1);
  ASSERT_EQ(b.addAperture(AcGePoint3d(10, 3, 0), AcGePoint3d(8, 3, 0), 1.5, 0, 0.4, 0.06, 0.25,
                          buildingTrueColor(1, 2, 3), red, 0.8, 1.0, 0.2, 0.3, 0, 1, 1),
            1);
}

// Doubles are compared exactly, so this suits copies and stored values, not results worked out
// again with rounding.
void expectSameBuilding(const RvDbBuilding& a, const RvDbBuilding& e) {
  EXPECT_EQ(a.justLine(), e.justLine());
  EXPECT_EQ(a.typeBuilding(), e.typeBuilding());
  EXPECT_EQ(a.houseWidth(), e.houseWidth());
  EXPECT_EQ(a.houseElevation(), e.houseElevation());
  EXPECT_EQ(a.houseColor(), e.houseColor());
  EXPECT_EQ(a.isShowOtmostka(), e.isShowOtmostka());
  EXPECT_EQ(a.otmostkaColor(), e.otmostkaColor());
  EXPECT_EQ(a.otmotstkaWidth(), e.otmotstkaWidth());
  EXPECT_EQ(a.getOtmostkaType(), e.getOtmostkaType());
  EXPECT_EQ(a.is3dVis(), e.is3dVis());
  EXPECT_EQ(a.floorHeight(), e.floorHeight());
  EXPECT_EQ(a.floorNum(), e.floorNum());
  EXPECT_EQ(a.isDrawRoof(), e.isDrawRoof());
  EXPECT_EQ(a.roofColor(), e.roofColor());
  // By handle: the two may be of two drawings (one saved, one reopened).
  EXPECT_EQ(a.getBuildingLineTypeId().handle(), e.getBuildingLineTypeId().handle());
  // Fatal, because the loop below uses the expected building's count to index both outlines.
  ASSERT_EQ(a.numVerts(), e.numVerts());
  EXPECT_EQ(a.isClosed(), e.isClosed());
  for (unsigned int i = 0; i < e.numVerts(); ++i) {
    AcGePoint3d pa, pe;
    double ba = 0.0, be = 0.0;
    a.getPointAt(i, pa);
    e.getPointAt(i, pe);
    a.getBulgeAt(i, ba);
    e.getBulgeAt(i, be);
    EXPECT_EQ(pa, pe) << i;
    EXPECT_EQ(ba, be) << i;
  }
  // Fatal for the same reason: the indices below must exist in both buildings.
  ASSERT_EQ(a.apertureCount(), e.apertureCount());
  for (int i = 0; i < e.apertureCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.apertureParam(i), e.apertureParam(i));
    EXPECT_EQ(a.aperturePorchSide(i), e.aperturePorchSide(i));
    EXPECT_EQ(a.apertureInsertPoint(i), e.apertureInsertPoint(i));
    EXPECT_EQ(a.justAperture(i), e.justAperture(i));
    EXPECT_EQ(a.apertureWidth(i), e.apertureWidth(i));
    EXPECT_EQ(a.aperturePorchLen(i), e.aperturePorchLen(i));
    EXPECT_EQ(a.aperturePorchWidht(i), e.aperturePorchWidht(i));
    EXPECT_EQ(a.aperturePorchHeight(i), e.aperturePorchHeight(i));
    EXPECT_EQ(a.aperturePorchLineWidht(i), e.aperturePorchLineWidht(i));
    EXPECT_EQ(a.aperturePorchColor(i).color(), e.aperturePorchColor(i).color());
    EXPECT_EQ(a.isAperturePorch(i), e.isAperturePorch(i));
    EXPECT_EQ(a.apertureRiskLen(i), e.apertureRiskLen(i));
    EXPECT_EQ(a.apertureRiskWidht(i), e.apertureRiskWidht(i));
    EXPECT_EQ(a.apertureRiskHeight(i), e.apertureRiskHeight(i));
    EXPECT_EQ(a.apertureRiskColor(i).color(), e.apertureRiskColor(i).color());
    EXPECT_EQ(a.isApertureRisk(i), e.isApertureRisk(i));
    EXPECT_EQ(a.isApertureLine(i), e.isApertureLine(i));
  }
}

std::string buildingHandRecord(AcDbDatabase* db, Adesk::UInt16 version,
                               const std::function<void(AcDbDwgFiler&)>& items) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  RvDbBuilding fields;
  // The qualified call bypasses virtual dispatch, so the building's own fields stay out and the
  // callback can write them in another version's layout.
  EXPECT_EQ(fields.AcDbEntity::dwgOutFields(&filer), Acad::eOk);
  filer.writeUInt16(version);
  items(filer);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  // The size is passed because the record is binary and may hold zero bytes, where a plain C
  // string would end.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

namespace {

// The parameter list (`leading`) has one entry per opening, whatever listEntries says. With 2
// openings and listEntries 1, it gets 2 entries and the other lists 1. listEntries must not exceed
// the number of openings, since the callers index them up to this count.
size_t olderEntries(const OlderBuilding& b, bool leading) {
  return leading || b.listEntries < 0 ? b.openings.size() : static_cast<size_t>(b.listEntries);
}

// T alone decides the type written, whatever the member's type: packed unsigned colours go out as
// int.
template <class T, class Field>
void writeOlderList(AcDbDwgFiler& filer, const OlderBuilding& b, Field field, bool leading = false) {
  AcArray<T> values;
  for (size_t i = 0; i < olderEntries(b, leading); ++i) values.append(static_cast<T>(b.openings[i].*field));
  AcGeDwgIO::outFields(&filer, values);
}

void writeOlderColors(AcDbDwgFiler& filer, const OlderBuilding& b, Adesk::UInt16 version,
                      Adesk::UInt32 OlderOpening::*field) {
  if (version < 4) {
    writeOlderList<int>(filer, b, field);
    return;
  }
  // From version 4 on, each colour writes itself, so the count has to be written by hand first.
  filer.writeInt32(static_cast<Adesk::Int32>(olderEntries(b, false)));
  for (size_t i = 0; i < olderEntries(b, false); ++i) {
    RvCmColor color;
    color.setColor(b.openings[i].*field);
    color.dwgOut(&filer);
  }
}

}  // namespace

std::string olderBuildingRecord(AcDbDatabase* db, Adesk::UInt16 version, const OlderBuilding& b) {
  return buildingHandRecord(db, version, [&](AcDbDwgFiler& filer) {
    // Always written as an open polyline; OlderBuilding has no closed flag.
    outlineOf(b.outline, false)->dwgOutFields(&filer);
    filer.writeInt32(b.justLine);
    filer.writeInt32(b.houseType);
    filer.writeBoolean(b.drawRoof);
    filer.writeBoolean(b.vis3d);
    filer.writeDouble(b.elevation);
    filer.writeDouble(b.width);
    filer.writeInt32(b.floorNum);
    filer.writeDouble(77.0);  // served nothing
    filer.writeDouble(b.floorHeight);
    // The roof colour changes form at the same version as the opening colours: a packed integer up
    // to 3, a colour object from 4.
    if (version < 4) {
      filer.writeInt32(static_cast<Adesk::Int32>(b.roofColor));
    } else {
      RvCmColor roof;
      roof.setColor(b.roofColor);
      roof.dwgOut(&filer);
    }
    filer.writeBoolean(true);  // served nothing
    // Version 1 goes straight on to the lists; versions 2 and 3 have these three values but still
    // packed colours.
    if (version >= 2) {
      filer.writeDouble(b.commonRiskWidth);
      filer.writeDouble(b.commonPorchLineWidth);
      filer.writeBoolean(true);
    }
    // Only this list ignores listEntries, which lets a test make the later lists shorter than the
    // parameters.
    writeOlderList<double>(filer, b, &OlderOpening::param, true);
    writeOlderColors(filer, b, version, &OlderOpening::riskColor);
    writeOlderList<double>(filer, b, &OlderOpening::width);
    writeOlderList<double>(filer, b, &OlderOpening::riskHeight);
    writeOlderList<double>(filer, b, &OlderOpening::riskLen);
    writeOlderColors(filer, b, version, &OlderOpening::porchColor);
    writeOlderList<double>(filer, b, &OlderOpening::porchWidth);
    writeOlderList<double>(filer, b, &OlderOpening::porchHeight);
    writeOlderList<double>(filer, b, &OlderOpening::porchLen);
    writeOlderList<int>(filer, b, &OlderOpening::riskShow);
    writeOlderList<int>(filer, b, &OlderOpening::porchShow);
    writeOlderList<int>(filer, b, &OlderOpening::just);
    AcGePoint3dArray sides;
    for (size_t i = 0; i < olderEntries(b, false); ++i) sides.append(b.openings[i].sidePoint);
    AcGeDwgIO::outFields(&filer, sides);
  });
}

}  // namespace rvcvbuildingtest
