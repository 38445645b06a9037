#pragma once
// RvDbNodeScheme: the node scheme of a network vertex: a scheme text, the block that pictures it, the
// direction of the main way through the node and the displacement of the structure symbol while node
// schemes are shown. Owned by its vertex and filed inside the vertex record.
#include "acadstrc.h"
#include "afxstr.h"
#include "gevec2d.h"

class AcDbDwgFiler;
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
  // The record inside the vertex record: version 1, scheme text, block name, main way, offset. A
  // network record older than 6 holds none (version 0, nothing read). The reader answers 301 for a
  // newer version and the filer's status otherwise; an older version reads nothing more.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // 1 when the scheme text is not empty.
  int isDefined() const { return mScheme.IsEmpty() ? 0 : 1; }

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
