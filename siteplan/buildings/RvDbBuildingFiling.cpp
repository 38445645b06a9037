// The building's DWG record, version 7, with the readers of versions 0 to 6 and the conversion of the
// older opening lists; and its DXF record, which carries the same fields after the marker and version.
// Fields are read into a building of no drawing and taken over only when the record was read whole.
#include <memory>
#include <vector>

#include "RvCvStreetFiling.h"
#include "RvDbBuilding.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "gedwgio.h"
#include "rvdbaudit.h"
#include "rvobDxfGroups.h"
#include "rvutColors.h"

namespace {

constexpr Adesk::UInt16 kBuildingFirstOpeningVersion = 1;
constexpr Adesk::UInt16 kBuildingCommonWidthsVersion = 2;   // one tick and porch line width for all
constexpr Adesk::UInt16 kBuildingHostColorsVersion = 4;     // host colours instead of packed values
constexpr Adesk::UInt16 kBuildingParallelListsVersion = 5;  // the layout of the current writer
constexpr Adesk::UInt16 kBuildingPorchSideVersion = 6;      // porch sides filed, no side points
constexpr Adesk::UInt16 kBuildingLinetypeVersion = 7;

constexpr const ACHAR* kBuildingDxfSubclass = u"RvDbBuilding";
constexpr int kBuildingDxfVersion = 70;
constexpr int kBuildingDxfByteCount = 90;

using rvcvstreet::Reader;

// Every value of a list read through the geometry filing is a measure of the drawing.
template <class T>
void readBuildingList(Reader& in, AcArray<T>& values) {
  AcArray<T> read;
  in.include(AcGeDwgIO::inFields(in.filer(), read));
  for (const T& value : read) {
    if (!in.ok()) break;
    if constexpr (std::is_same_v<T, double>) {
      in.include(in.filer()->checkMeasure(value));
    } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
      for (double c : {value.x, value.y, value.z}) in.include(in.filer()->checkMeasure(c));
    }
  }
  if (in.ok()) values = read;
}

// Entry i of a list read, the default beyond its end (an older record's lists may be shorter).
template <class T>
T buildingEntry(const AcArray<T>& values, int i, T fallback) {
  return i < values.length() ? values[i] : fallback;
}

void readBuildingColor(Reader& in, RvCmColor& color) {
  RvCmColor read;
  in.include(read.dwgIn(in.filer()));
  if (in.ok()) color = read;
}

// An Int32 count and that many host colours, as texts.
void readBuildingColorTexts(Reader& in, CStringArray& texts) {
  AcArray<RvCmColor> colors;
  in.list(colors, [](Reader& r, RvCmColor& color) { readBuildingColor(r, color); });
  if (!in.ok()) return;
  texts.RemoveAll();
  for (const RvCmColor& color : colors) texts.Add(rvedColorToString(color));
}

// An array of packed colour values, as texts.
void readBuildingPackedColorTexts(Reader& in, CStringArray& texts) {
  AcGeIntArray packed;
  in.include(AcGeDwgIO::inFields(in.filer(), packed));
  if (!in.ok()) return;
  texts.RemoveAll();
  for (int value : packed) {
    RvCmColor color;
    if (color.setColor(static_cast<unsigned int>(value)) != Acad::eOk) {
      in.refuse();
      return;
    }
    texts.Add(rvedColorToString(color));
  }
}

void writeBuildingColorTexts(AcDbDwgFiler* filer, const CStringArray& texts) {
  filer->writeInt32(static_cast<Adesk::Int32>(texts.GetSize()));
  for (INT_PTR i = 0; i < texts.GetSize(); ++i) rvedStringToColor(texts[i]).dwgOut(filer);
}

// The opening lists of a record, as parallel arrays.
struct BuildingLists {
  AcGePoint3dArray insertPoints, sidePoints;
  AcGeIntArray porchSides, justs, riskShows, porchShows, lines;
  AcGeDoubleArray params, widths, riskLens, riskWidths, riskHeights, porchLens, porchWidths, porchLineWidths,
      porchHeights;
};

}  // namespace

// What the building's record holds besides the host entity's fields (a friend: it reads the fields).
struct RvCvBuildingFiling {
  static void readPolyline(Reader& in, AcDbPolyline& polyline) {
    AcDbPolyline read;
    in.include(read.dwgInFields(in.filer()));
    if (in.ok()) polyline.copyFrom(&read);
  }

  // Items 2 to 20 of the current writer (versions 5 to 7).
  static void readCommonItems(Reader& in, RvDbBuilding& b) {
    readPolyline(in, b.mOutline);
    Adesk::Int32 just = 0, type = 0, side = 0;
    in.int32(just).int32(type).int32(side).int32(b.mReservedInt);
    b.mJustLine = just;
    b.mHouseType = type;
    b.mOtmostkaType = side;
    in.measure(b.mHouseWidth).measure(b.mHouseElevation);
    readBuildingColor(in, b.mHouseColor);
    in.flag(b.mShowOtmostka);
    readBuildingColor(in, b.mOtmostkaColor);
    in.measure(b.mOtmostkaWidth);
    if (in.ok() && b.mShowOtmostka) readPolyline(in, b.mOtmostkaOutline);
    in.flag(b.mVis3d).measure(b.mFloorHeight).int32(b.mFloorNum);
    readBuildingColor(in, b.mRoofColor);
    in.flag(b.mDrawRoof);
    readBuildingColorTexts(in, b.mPorchColorTexts);
    readBuildingColorTexts(in, b.mRiskColorTexts);
  }

  // Items 24 to 36.
  static void readTailLists(Reader& in, BuildingLists& l) {
    readBuildingList(in, l.params);
    readBuildingList(in, l.widths);
    readBuildingList(in, l.justs);
    readBuildingList(in, l.riskLens);
    readBuildingList(in, l.riskWidths);
    readBuildingList(in, l.riskHeights);
    readBuildingList(in, l.porchLens);
    readBuildingList(in, l.porchWidths);
    readBuildingList(in, l.porchLineWidths);
    readBuildingList(in, l.porchHeights);
    readBuildingList(in, l.riskShows);
    readBuildingList(in, l.porchShows);
    readBuildingList(in, l.lines);
  }

  // Versions 1 to 4: the outline, the building's numbers, then the opening lists led by the parameters.
  static void readOlderRecord(Reader& in, RvDbBuilding& b, Adesk::UInt16 version) {
    readPolyline(in, b.mOutline);
    Adesk::Int32 just = 0, type = 0;
    in.int32(just).int32(type);
    b.mJustLine = just;
    b.mHouseType = type;
    double unused = 0.0;
    bool unusedFlag = false;
    in.flag(b.mDrawRoof).flag(b.mVis3d).measure(b.mHouseElevation).measure(b.mHouseWidth).int32(b.mFloorNum);
    in.finite(unused).measure(b.mFloorHeight);
    if (version >= kBuildingHostColorsVersion) {
      readBuildingColor(in, b.mRoofColor);
    } else {
      Adesk::Int32 packed = 0;
      in.int32(packed);
      if (in.ok() && b.mRoofColor.setColor(static_cast<unsigned int>(packed)) != Acad::eOk) in.refuse();
    }
    in.flag(unusedFlag);
    double commonRiskWidth = 0.0, commonPorchLineWidth = 0.0;
    if (version >= kBuildingCommonWidthsVersion)
      in.measure(commonRiskWidth).measure(commonPorchLineWidth).flag(unusedFlag);
    BuildingLists l;
    const auto colors = [&in, version](CStringArray& texts) {
      if (version >= kBuildingHostColorsVersion) {
        readBuildingColorTexts(in, texts);
      } else {
        readBuildingPackedColorTexts(in, texts);
      }
    };
    readBuildingList(in, l.params);
    colors(b.mRiskColorTexts);
    readBuildingList(in, l.widths);
    readBuildingList(in, l.riskHeights);
    readBuildingList(in, l.riskLens);
    colors(b.mPorchColorTexts);
    readBuildingList(in, l.porchWidths);
    readBuildingList(in, l.porchHeights);
    readBuildingList(in, l.porchLens);
    readBuildingList(in, l.riskShows);
    readBuildingList(in, l.porchShows);
    readBuildingList(in, l.justs);
    readBuildingList(in, l.sidePoints);
    if (!in.ok()) return;
    for (int i = 0; i < l.params.length(); ++i) {
      l.riskWidths.append(commonRiskWidth);
      l.porchLineWidths.append(commonPorchLineWidth);
    }
    makeApertures(b, l, l.params.length(), true);
  }

  // Opening i from entry i of every list (the defaults past a shorter list's end); the porch side from
  // the side points when they are filed. The colour texts are taken where they are there, and the lists
  // of texts brought to one entry per opening.
  static void makeApertures(RvDbBuilding& b, const BuildingLists& l, int count, bool fromSidePoints) {
    const std::unique_ptr<AcDbPolyline> work(b.GetWorkPoly());
    const RvDbBuilding::Aperture none;
    b.mApertures.setLogicalLength(0);
    for (int i = 0; i < count; ++i) {
      RvDbBuilding::Aperture a;
      a.param = buildingEntry(l.params, i, none.param);
      // Older records file no points: the point at the parameter, where it is one of the drawing.
      AcGePoint3d at;
      if (i >= l.insertPoints.length() && work->getPointAtParam(a.param, at) == Acad::eOk && rvdbIsMeasure(at.x) &&
          rvdbIsMeasure(at.y) && rvdbIsMeasure(at.z)) {
        a.insertPoint = at;
      } else {
        a.insertPoint = buildingEntry(l.insertPoints, i, none.insertPoint);
      }
      a.width = buildingEntry(l.widths, i, none.width);
      a.just = buildingEntry(l.justs, i, none.just);
      a.riskLen = buildingEntry(l.riskLens, i, none.riskLen);
      a.riskWidth = buildingEntry(l.riskWidths, i, none.riskWidth);
      a.riskHeight = buildingEntry(l.riskHeights, i, none.riskHeight);
      a.porchLen = buildingEntry(l.porchLens, i, none.porchLen);
      a.porchWidth = buildingEntry(l.porchWidths, i, none.porchWidth);
      a.porchLineWidth = buildingEntry(l.porchLineWidths, i, none.porchLineWidth);
      a.porchHeight = buildingEntry(l.porchHeights, i, none.porchHeight);
      a.riskShow = buildingEntry(l.riskShows, i, none.riskShow);
      a.porchShow = buildingEntry(l.porchShows, i, none.porchShow);
      a.line = buildingEntry(l.lines, i, none.line);
      if (fromSidePoints) {
        if (i < l.sidePoints.length()) a.porchSide = b.checkPointPosition(a.param, l.sidePoints[i]);
      } else {
        a.porchSide = buildingEntry(l.porchSides, i, none.porchSide);
      }
      if (i < b.mPorchColorTexts.GetSize()) a.porchColor = rvedStringToColor(b.mPorchColorTexts[i]);
      if (i < b.mRiskColorTexts.GetSize()) a.riskColor = rvedStringToColor(b.mRiskColorTexts[i]);
      b.mApertures.append(a);
    }
    fitColorTexts(b.mPorchColorTexts, b.mApertures, &RvDbBuilding::Aperture::porchColor);
    fitColorTexts(b.mRiskColorTexts, b.mApertures, &RvDbBuilding::Aperture::riskColor);
  }

  static void fitColorTexts(CStringArray& texts, const AcArray<RvDbBuilding::Aperture>& apertures,
                            RvCmColor RvDbBuilding::Aperture::*color) {
    if (texts.GetSize() > apertures.length()) texts.SetSize(apertures.length());
    while (texts.GetSize() < apertures.length()) texts.Add(rvedColorToString(apertures[texts.GetSize()].*color));
  }
};

void RvDbBuilding::writeBuildingFields(AcDbDwgFiler* filer) const {
  mOutline.dwgOutFields(filer);
  filer->writeInt32(mJustLine);
  filer->writeInt32(mHouseType);
  filer->writeInt32(mOtmostkaType);
  filer->writeInt32(mReservedInt);
  filer->writeDouble(mHouseWidth);
  filer->writeDouble(mHouseElevation);
  mHouseColor.dwgOut(filer);
  filer->writeBoolean(mShowOtmostka);
  mOtmostkaColor.dwgOut(filer);
  filer->writeDouble(mOtmostkaWidth);
  if (mShowOtmostka) mOtmostkaOutline.dwgOutFields(filer);
  filer->writeBoolean(mVis3d);
  filer->writeDouble(mFloorHeight);
  filer->writeInt32(mFloorNum);
  mRoofColor.dwgOut(filer);
  filer->writeBoolean(mDrawRoof);
  writeBuildingColorTexts(filer, mPorchColorTexts);
  writeBuildingColorTexts(filer, mRiskColorTexts);
  filer->writeHardPointerId(mBuildingLinetypeId);
  BuildingLists l;
  for (const Aperture& a : mApertures) {
    l.insertPoints.append(a.insertPoint);
    l.porchSides.append(a.porchSide);
    l.params.append(a.param);
    l.widths.append(a.width);
    l.justs.append(a.just);
    l.riskLens.append(a.riskLen);
    l.riskWidths.append(a.riskWidth);
    l.riskHeights.append(a.riskHeight);
    l.porchLens.append(a.porchLen);
    l.porchWidths.append(a.porchWidth);
    l.porchLineWidths.append(a.porchLineWidth);
    l.porchHeights.append(a.porchHeight);
    l.riskShows.append(a.riskShow);
    l.porchShows.append(a.porchShow);
    l.lines.append(a.line);
  }
  AcGeDwgIO::outFields(filer, l.insertPoints);
  AcGeDwgIO::outFields(filer, l.porchSides);
  AcGeDwgIO::outFields(filer, l.params);
  AcGeDwgIO::outFields(filer, l.widths);
  AcGeDwgIO::outFields(filer, l.justs);
  AcGeDwgIO::outFields(filer, l.riskLens);
  AcGeDwgIO::outFields(filer, l.riskWidths);
  AcGeDwgIO::outFields(filer, l.riskHeights);
  AcGeDwgIO::outFields(filer, l.porchLens);
  AcGeDwgIO::outFields(filer, l.porchWidths);
  AcGeDwgIO::outFields(filer, l.porchLineWidths);
  AcGeDwgIO::outFields(filer, l.porchHeights);
  AcGeDwgIO::outFields(filer, l.riskShows);
  AcGeDwgIO::outFields(filer, l.porchShows);
  AcGeDwgIO::outFields(filer, l.lines);
}

Acad::ErrorStatus RvDbBuilding::readBuildingFields(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  Reader in(filer);
  if (version < kBuildingParallelListsVersion) {
    RvCvBuildingFiling::readOlderRecord(in, *this, version);
  } else {
    RvCvBuildingFiling::readCommonItems(in, *this);
    if (version >= kBuildingLinetypeVersion) in.hardId(mBuildingLinetypeId, AcDbLinetypeTableRecord::desc());
    BuildingLists l;
    readBuildingList(in, l.insertPoints);
    if (version == kBuildingParallelListsVersion) {
      readBuildingList(in, l.sidePoints);
    } else {
      readBuildingList(in, l.porchSides);
    }
    RvCvBuildingFiling::readTailLists(in, l);
    if (!in.ok()) return in.status();
    RvCvBuildingFiling::makeApertures(*this, l, l.insertPoints.length(), version == kBuildingParallelListsVersion);
  }
  if (in.status() != Acad::eOk) return in.status();
  // An opening lies from its point, about it or up to it: any other alignment is damage, which would
  // leave the opening undrawn; it is set to the first, said by the audit (refused where none reads it).
  // A porch lies left (1) or right (0) of the wall: another side is damage, set to the left, where the
  // drawing puts it, and said the same way.
  for (int i = 0; i < mApertures.length(); ++i) {
    Adesk::Int32 just = mApertures[i].just;
    if (!rvdbMendInteger(filer, u"an opening's alignment", just, 0, 2, 0, u"from the point"))
      return Acad::eDwgObjectImproperlyRead;
    mApertures[i].just = just;
    Adesk::Int32 side = mApertures[i].porchSide;
    if (!rvdbMendInteger(filer, u"an opening's porch side", side, 0, 1, 1, u"the left"))
      return Acad::eDwgObjectImproperlyRead;
    mApertures[i].porchSide = side;
  }
  return Acad::eOk;
}

void RvDbBuilding::takeBuildingFields(const RvDbBuilding& read) {
  mApertures = read.mApertures;
  mPorchColorTexts.Copy(read.mPorchColorTexts);
  mRiskColorTexts.Copy(read.mRiskColorTexts);
  mOutline.copyFrom(&read.mOutline);
  mJustLine = read.mJustLine;
  mHouseType = read.mHouseType;
  mHouseWidth = read.mHouseWidth;
  mHouseElevation = read.mHouseElevation;
  mHouseColor = read.mHouseColor;
  mReservedInt = read.mReservedInt;
  mOtmostkaOutline.copyFrom(&read.mOtmostkaOutline);
  mShowOtmostka = read.mShowOtmostka;
  mOtmostkaColor = read.mOtmostkaColor;
  mOtmostkaWidth = read.mOtmostkaWidth;
  mOtmostkaType = read.mOtmostkaType;
  mVis3d = read.mVis3d;
  mFloorHeight = read.mFloorHeight;
  mFloorNum = read.mFloorNum;
  mDrawRoof = read.mDrawRoof;
  mRoofColor = read.mRoofColor;
}

Acad::ErrorStatus RvDbBuilding::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kCurrentVersionNumber);
  writeBuildingFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbBuilding::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // The first records held nothing of the building.
  if (version < kBuildingFirstOpeningVersion) return filer->filerStatus();
  RvDbBuilding read;
  if (const Acad::ErrorStatus es = read.readBuildingFields(filer, version); es != Acad::eOk) return es;
  takeBuildingFields(read);
  if (version >= kBuildingLinetypeVersion) mBuildingLinetypeId = read.mBuildingLinetypeId;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbBuilding::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kBuildingDxfSubclass);
  filer->writeInt16(AcDb::DxfCode(kBuildingDxfVersion), static_cast<Adesk::Int16>(kCurrentVersionNumber));
  AcDbBinaryDwgFiler record(filer->filerType(), filer->database());
  writeBuildingFields(&record);
  rvobDxfOutBytes(filer, kBuildingDxfByteCount, record.data(), record.size());
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbBuilding::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  // A record without the building's part is damaged (a cut one): refused, the building as it was.
  if (!filer->atSubclassData(kBuildingDxfSubclass)) {
    return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eBadDxfSequence;
  }
  resbuf rb;
  const Acad::ErrorStatus read = filer->readResBuf(&rb);
  if (read != Acad::eOk || rb.restype != kBuildingDxfVersion) {
    if (read == Acad::eOk) filer->pushBackItem();
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d",
                           kBuildingDxfVersion);
  }
  if (static_cast<Adesk::UInt16>(rb.resval.rint) > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Records that held only the marker and the version end here and keep the building's fields.
  if (filer->atEndOfObject()) return filer->filerStatus();
  std::vector<Adesk::UInt8> bytes;
  if (!rvobDxfInBytes(filer, kBuildingDxfByteCount, bytes)) return filer->filerStatus();
  AcDbBinaryDwgFiler fields(bytes.data(), bytes.size(), filer->filerType(), filer->database());
  RvDbBuilding building;
  if (const Acad::ErrorStatus es = building.readBuildingFields(&fields, kCurrentVersionNumber); es != Acad::eOk)
    return es;
  // The bytes hold the fields and nothing else.
  if (!fields.atEnd()) return Acad::eDwgObjectImproperlyRead;
  takeBuildingFields(building);
  mBuildingLinetypeId = building.mBuildingLinetypeId;
  return filer->filerStatus();
}
