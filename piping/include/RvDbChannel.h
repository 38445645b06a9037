#pragma once
// RvDbChannel: the duct a network segment may be laid in: its width, height and wall thickness. Every
// segment record holds one, filed inside the record; the record's in-channel flag says whether the
// segment runs in it.
#include "acadstrc.h"
#include "adesk.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class RvDbSegmentInfo;

class RvDbChannel {
public:
  static constexpr Adesk::Int16 kCurrentVersion = 1;

  RvDbChannel() = default;
  explicit RvDbChannel(RvDbSegmentInfo* owner) : mOwnerSegment(owner) {}
  RvDbChannel(const RvDbChannel& other) = default;
  RvDbChannel& operator=(const RvDbChannel& other) = default;
  virtual ~RvDbChannel() = default;

  // Copies the owner, width, height and thickness; the id, bulge and version stay.
  void copyFrom(const RvDbChannel* other);

  // The channel's record: version 1, id, width, height, thickness. A channel without owner reads
  // nothing; inside a network record older than 6 there is no version (taken as 0). The reader answers
  // 301 for a newer version (its layout is unknown, so the record around it cannot be read on) and the
  // filer's status otherwise; sizes beyond measures are damage.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // The channel's plan and 3D drawing along the first piece of its segment, called by the network's
  // drawing for a segment laid in it. In plan two walls at the network's channel drawing width either
  // side, cut by the structures at the ends, mitred with the walls of neighbouring channels and cut at
  // the neighbours' axes; in 3D a rectangular duct swept from the segment's start to its end elevation.
  // False without owner segment, else true.
  virtual bool draw2d(AcGiWorldDraw* draw);
  virtual bool draw3d(AcGiWorldDraw* draw);

  Adesk::UInt32 id() const { return mId; }
  void setId(Adesk::UInt32 id) { mId = id; }
  double bulge() const { return mBulge; }
  void setBulge(double bulge) { mBulge = bulge; }
  double width() const { return mWidth; }
  void setWidth(double width) { mWidth = width; }
  double height() const { return mHeight; }
  void setHeight(double height) { mHeight = height; }
  double thickness() const { return mThickness; }
  void setThickness(double thickness) { mThickness = thickness; }
  RvDbSegmentInfo* ownerSegment() const { return mOwnerSegment; }
  void setOwnerSegment(RvDbSegmentInfo* owner) { mOwnerSegment = owner; }
  int versionRvDbChannel() const { return mVersion; }

private:
  Adesk::UInt32 mId = 0;
  RvDbSegmentInfo* mOwnerSegment = nullptr;
  double mBulge = 0.0;
  double mWidth = 1.0;
  double mHeight = 1.0;
  double mThickness = 0.05;
  Adesk::Int16 mVersion = kCurrentVersion;
};
