// The plan street's DWG record, version 4, and the readers of versions 0 to 3. The fields are read into
// a street of no drawing and taken over only when they were read whole.
#include "RvCvStreetChain.h"
#include "RvDbStreet.h"

namespace {

constexpr Adesk::UInt32 kStreetVersionOldColors = 1;    // colours as 40-byte blocks, no names or radii
constexpr Adesk::UInt32 kStreetVersionRgbmColors = 2;   // colours as 20-byte blocks
constexpr Adesk::UInt32 kStreetVersionVertexLines = 4;  // vertices with their linetypes and scales
constexpr size_t kStreetColorBlockV1 = 40;
constexpr size_t kStreetColorBlockV2 = 20;

void writeStreetNames(AcDbDwgFiler* filer, const CStringArray& names) {
  filer->writeInt32(static_cast<Adesk::Int32>(names.GetSize()));
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    filer->writeInt32(names[i].GetLength());
    filer->writeString(names[i].GetString());
  }
}

// The count and each name's length are read as unsigned and the length is not used: the text is read.
void readStreetNames(rvcvstreet::Reader& in, CStringArray& names) {
  Adesk::UInt32 count = 0;
  in.uint32(count);
  CStringArray read;
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    Adesk::UInt32 length = 0;
    CString name;
    in.uint32(length).text(name);
    if (in.ok()) read.Add(name);
  }
  if (in.ok()) names.Copy(read);
}

// The names a street of the first version has: the axis, the carriageway, and the pavement and the verge
// where its vertices have the offsets for them.
void olderStreetNames(int widthNum, CStringArray& names) {
  names.RemoveAll();
  names.Add(u"Ось");
  names.Add(u"Проезд");
  if (widthNum == 3 || widthNum == -3) names.Add(u"Тротуар");
  if (widthNum == 4 || widthNum == -4) {
    names.Add(u"Тротуар");
    names.Add(u"Газон");
  }
}

}  // namespace

Acad::ErrorStatus RvDbStreet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvCvPlanChain::writeFront(*this, filer); es != Acad::eOk) return es;
  filer->writeInt32(mCore.offsetColors.length());
  for (const RvCmColor& color : mCore.offsetColors) color.dwgOut(filer);
  RvCvPlanChain::writeTail(filer, mCore);
  writeStreetNames(filer, mOffsetNames);
  writeStreetNames(filer, mOffsetCouplingNames);
  filer->writeDouble(mLeftStartRadius);
  filer->writeDouble(mRightStartRadius);
  filer->writeDouble(mLeftEndRadius);
  filer->writeDouble(mRightEndRadius);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStreet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = RvCvPlanChain::readFront(*this, filer, version); es != Acad::eOk) return es;
  // The first records held no fields of the street.
  if (version == 0) {
    ClearMemory();
    return filer->filerStatus();
  }
  RvDbStreet read;
  if (const Acad::ErrorStatus es = read.readStreetFields(filer, version); es != Acad::eOk) return es;
  takeStreetFields(read);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStreet::readStreetFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  rvcvstreet::Reader in(filer);
  RvCvPlanChain::readHead(in, mCore, this, [filer, version](RvRsStreetVertex& vertex) {
    return version >= kStreetVersionVertexLines ? vertex.dwgInFieldsVer1(filer) : vertex.dwgInFieldsVer0(filer);
  });
  RvCvPlanChain::readEnds(in, mCore);
  Adesk::Int32 colors = 0;
  in.count(colors);
  for (Adesk::Int32 i = 0; in.ok() && i < colors; ++i) {
    RvCmColor color;
    if (version == kStreetVersionOldColors) {
      RvCvPlanChain::readColorBlock(in, color, kStreetColorBlockV1);
    } else if (version == kStreetVersionRgbmColors) {
      RvCvPlanChain::readColorBlock(in, color, kStreetColorBlockV2);
    } else {
      in.include(color.dwgIn(filer));
    }
    if (in.ok()) mCore.offsetColors.append(color);
  }
  RvCvPlanChain::readTail(in, mCore);
  if (!in.ok()) return in.status();
  if (version == kStreetVersionOldColors) {
    olderStreetNames(getWidthNum(), mOffsetNames);
    olderStreetNames(getWidthNum(), mOffsetCouplingNames);
    const int last = mCore.vertices.length() - 1 - (mCore.endContinued ? 1 : 0);
    mLeftStartRadius = mRightStartRadius = mCore.vertices.isEmpty() ? 0.0 : mCore.vertices[0]->getRadius();
    mLeftEndRadius = mRightEndRadius = last >= 0 ? mCore.vertices[last]->getRadius() : 0.0;
    return in.status();
  }
  readStreetNames(in, mOffsetNames);
  readStreetNames(in, mOffsetCouplingNames);
  in.measure(mLeftStartRadius).measure(mRightStartRadius).measure(mLeftEndRadius).measure(mRightEndRadius);
  return in.status();
}

void RvDbStreet::takeStreetFields(RvDbStreet& read) {
  RvCvPlanChain::takeCore(*this, read);
  mOffsetNames.Copy(read.mOffsetNames);
  mOffsetCouplingNames.Copy(read.mOffsetCouplingNames);
  mLeftStartRadius = read.mLeftStartRadius;
  mRightStartRadius = read.mRightStartRadius;
  mLeftEndRadius = read.mLeftEndRadius;
  mRightEndRadius = read.mRightEndRadius;
}
