#pragma once
// RvDbNodeScheme: the node scheme of a network vertex: a scheme text, the block that pictures it, the
// direction of the main way through the node and the displacement of the structure symbol while node
// schemes are shown. Owned by its vertex and filed inside the vertex record.
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "gevec2d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class RvDbNet;
class RvDbVertex;

class RvDbNodeScheme {
public:
  static constexpr Adesk::Int16 kCurrentVersion = 1;

  explicit RvDbNodeScheme(RvDbNet* ownerNet, RvDbVertex* ownerNode = nullptr);
  RvDbNodeScheme(const RvDbNodeScheme& other) = default;
  RvDbNodeScheme& operator=(const RvDbNodeScheme& other) = default;
  virtual ~RvDbNodeScheme() = default;

  // Copies the scheme text, block name, main-way and offset vectors; 1.
  virtual int copyFrom(const RvDbNodeScheme* other);
  // Copies the block name and both vectors, not the scheme text; 1.
  virtual int copyDrawingParam(const RvDbNodeScheme* other);
  // The plan or the 3D drawing by the kind of regeneration (the network's rule); true.
  virtual bool worldDraw(AcGiWorldDraw* draw);
  // The block at the vertex, turned along the main way and scaled to the well: its polylines at the
  // network's line width, its texts left out. False when nothing is drawn: no block, or no scheme text
  // while the network shows node schemes.
  virtual bool draw2d(AcGiWorldDraw* draw);
  // Node schemes have no 3D drawing: false.
  virtual bool draw3d(AcGiWorldDraw* draw);
  // The record inside the vertex record: version 1, scheme text, block name, main way, offset. A
  // network record older than 6 holds none (version 0, nothing read). The reader answers 301 for a
  // newer version and the filer's status otherwise; an older version reads nothing more.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // 1 when the scheme text is not empty.
  int isDefined() const { return mScheme.IsEmpty() ? 0 : 1; }
  // The scale the block is drawn at: at a well, its width becomes the well's drawn diameter at the
  // output scale; 1 at other vertices, without the block, or for a block without width.
  double blockScale() const;
  // Draws the plan (plan non-zero) or 3D drawing into a capturing context and hands out what it drew
  // (the caller owns it); eOk.
  Acad::ErrorStatus explode(AcArray<void*>& entities, int plan);

  Adesk::Int16 versionRvDbNodeScheme() const { return mVersion; }
  RvDbNet* ownerNet() const { return mOwnerNet; }
  void setOwnerNet(RvDbNet* owner) { mOwnerNet = owner; }
  RvDbVertex* ownerNode() const { return mOwnerNode; }
  void setOwnerNode(RvDbVertex* owner) { mOwnerNode = owner; }
  const CString& scheme() const { return mScheme; }
  void setScheme(const CString& scheme) { mScheme = scheme; }
  const CString& blockName() const { return mBlockName; }
  void setBlockName(const CString& name) { mBlockName = name; }
  const AcGeVector2d& vectorMainWay() const { return mVectorMainWay; }
  void setVectorMainWay(const AcGeVector2d& vector) { mVectorMainWay = vector; }
  const AcGeVector2d& offsetVector() const { return mOffsetVector; }
  void setOffset(double dx, double dy) { mOffsetVector.set(dx, dy); }

private:
  Adesk::Int16 mVersion = kCurrentVersion;
  RvDbNet* mOwnerNet = nullptr;
  RvDbVertex* mOwnerNode = nullptr;
  CString mScheme;
  CString mBlockName;
  AcGeVector2d mVectorMainWay{1.0, 0.0};
  AcGeVector2d mOffsetVector{0.0, 0.0};
};
