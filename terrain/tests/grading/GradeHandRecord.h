#pragma once
// Records of the grading object's earlier versions, built item by item as those versions' writers wrote
// them, for the tests of the reader and the damage tests.
#include <string>

#include "../TerrainTestSupport.h"
#include "RvDbGradeNew.h"
#include "dbcolor.h"
#include "dbfiler.h"
#include "gedwgio.h"

namespace rvsftest {

// A record of an earlier version: the host entity's fields and the version, then the sections asked for.
class HandRecord {
public:
  explicit HandRecord(Adesk::UInt32 version) : mFiler(AcDb::kFileFiler, nullptr) {
    RvDbGradeNew base;
    base.RvDbEntity::dwgOutFields(&mFiler);
    mFiler.writeUInt32(version);
  }
  AcDbBinaryDwgFiler& filer() { return mFiler; }
  std::string bytes() const { return rvsftest::writtenBytes(mFiler); }

  // Items 2 to 14: names, side 0, elevations, a square footprint, target, one region, slopes, two tags,
  // convex values and sampling.
  void settings() {
    mFiler.writeString(u"Старая");
    mFiler.writeString(u"Версия");
    mFiler.writeUInt8(0);
    mFiler.writeDouble(1.5);
    mFiler.writeDouble(0.25);
    RvDb3dPolyline square(1.0, 0.0);
    for (const AcGePoint3d& p :
         {AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), AcGePoint3d(10, 10, 5), AcGePoint3d(0, 10, 5)})
      square.addVertexAt(square.numVerts(), p, 0.0);
    square.setClosed(true);
    square.dwgOutFields(&mFiler);
    mFiler.writeUInt8(0);  // coordinates as X and Y
    mFiler.writeUInt8(2);  // distance target
    mFiler.writeString(u"Земля");
    mFiler.writeDouble(12.0);
    mFiler.writeUInt8(1);
    mFiler.writeDouble(4.0);
    mFiler.writeUInt8(0);
    mFiler.writeInt32(1);
    mFiler.writeDouble(0.0);
    mFiler.writeDouble(4.0);
    mFiler.writeUInt8(2);
    mFiler.writeString(u"Регион");
    mFiler.writeDouble(12.0);
    mFiler.writeUInt8(1);
    mFiler.writeDouble(4.0);
    mFiler.writeUInt8(0);
    mFiler.writeDouble(0.5);
    mFiler.writeUInt8(0);
    mFiler.writeDouble(2.0);
    mFiler.writeUInt8(1);
    mFiler.writeDouble(3.0);
    AcGePoint3dArray tags;
    tags.append(AcGePoint3d(0, 2, 3));
    tags.append(AcGePoint3d(4, 2, 3));
    AcGeDwgIO::outFields(&mFiler, tags);
    mFiler.writeUInt8(1);
    AcGeIntArray convex;
    for (int i = 0; i < 4; ++i) convex.append(1);
    AcGeDwgIO::outFields(&mFiler, convex);
    mFiler.writeUInt8(1);
    mFiler.writeDouble(2.0);
    mFiler.writeDouble(0.5);
  }
  // The display settings of the first versions.
  void legacyBlock() {
    AcCmColor colour;
    colour.setColorIndex(3);
    for (int i = 0; i < 5; ++i) {
      colour.dwgOut(&mFiler);
      mFiler.writeSoftPointerId(AcDbSoftPointerId());
      mFiler.writeBool(true);
    }
    for (int i = 0; i < 3; ++i) {
      colour.dwgOut(&mFiler);
      mFiler.writeBool(false);
    }
    for (int i = 0; i < 3; ++i) mFiler.writeBool(true);
  }
  // Item 15: one cut daylight line, the other lists empty.
  void lists() {
    mFiler.writeInt32(1);
    AcGePoint3dArray points;
    points.append(AcGePoint3d(-1, -1, 4));
    points.append(AcGePoint3d(11, -1, 4));
    AcGeDwgIO::outFields(&mFiler, AcGePolyline3d(points));
    for (int i = 0; i < 7; ++i) mFiler.writeInt32(0);
  }
  void heights() {
    mFiler.writeDouble(0.75);
    mFiler.writeDouble(-0.5);
  }
  void shading() {
    mFiler.writeDouble(2.5);
    mFiler.writeDouble(0.6);
    mFiler.writeDouble(0.75);
    mFiler.writeDouble(0.1);
    mFiler.writeInt32(0);  // short lines by length
    mFiler.writeInt32(1);  // long lines by percent
    mFiler.writeInt32(8);
    mFiler.writeDouble(2.0);
  }
  // Items 21 to 28: no contour object, a two-vertex contour, the contour settings, no footprint object,
  // the parameters and one corner record per vertex.
  void contour() {
    mFiler.writeSoftPointerId(AcDbSoftPointerId());
    RvDb3dPolyline line(1.0, 0.0);
    line.addVertexAt(0, AcGePoint3d(-5, 5, 0), 0.0);
    line.addVertexAt(1, AcGePoint3d(15, 5, 0), 0.0);
    line.dwgOutFields(&mFiler);
    mFiler.writeString(u"Контурная");
    mFiler.writeInt32(1);
    mFiler.writeInt32(0);
    mFiler.writeInt32(2);
    mFiler.writeSoftPointerId(AcDbSoftPointerId());
    mFiler.writeBool(false);
    mFiler.writeDouble(1.0);
    mFiler.writeDouble(3.0);
    mFiler.writeInt32(4);
    for (int i = 0; i < 4; ++i) {
      mFiler.writeInt32(i % 3);
      mFiler.writeInt32(2);
      mFiler.writeInt32(0);
    }
  }
  void style(double height) {
    RvDbGradeNewStyle style;
    style.setFootprintTextHeight(height);
    style.dwgOutFields(&mFiler);
  }
  // Item 30: an empty footprint surface, one triangle in the fill surface, an empty cut surface.
  void surfaces() {
    const auto surface = [this](int points) {
      AcGePoint3dArray p;
      AcGeIntArray a, b, c;
      for (int i = 0; i < points; ++i) p.append(AcGePoint3d(i, i * i, 1));
      if (points == 3) a.append(0), b.append(1), c.append(2);
      AcGeDwgIO::outFields(&mFiler, p);
      AcGeDwgIO::outFields(&mFiler, a);
      AcGeDwgIO::outFields(&mFiler, b);
      AcGeDwgIO::outFields(&mFiler, c);
    };
    surface(0);
    surface(3);
    surface(0);
  }

private:
  AcDbBinaryDwgFiler mFiler;
};

}  // namespace rvsftest
