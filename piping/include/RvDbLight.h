#pragma once
// RvDbLight: a lamp post at a vertex of a lighting network (kind 6). Its lamp type (0 to 8, -1 none)
// selects its symbol (four-arm, two-arm in two variants, single-arm and park lamps, the arm kinds also
// as night lamps) and its numbering type (lamp type + 4); a post marked as intersected breaks the
// network line. Built on the connector, though it does not answer as one.
#include "RvDbConnector.h"

class RvDbLight : public RvDbConnector {
public:
  // Version 3 files the intersected flag; older records hold none (taken as intersected).
  static constexpr Adesk::Int16 kLightVersion = 3;
  static constexpr int kLastLampType = 8;
  // Networks filed before this version hold no version of the light (taken as 0).
  static constexpr int kNetVersionWithVersion = 6;
  // The distance of the rotation grip from the vertex.
  static constexpr double kRotationGripDistance = 2.5;

  explicit RvDbLight(RvDbNet* owner) : RvDbConnector(owner) {}

  // The connector's copy, then from another light its lamp type, rotation, scale, intersected flag,
  // hanger height and bracket size.
  int copyFrom(RvDbVertex* other) override;
  // The connector's, then from another light its rotation, scale and intersected flag.
  int copyDrawingParam(RvDbVertex* other) override;
  // The inscription and the node scheme as the plain vertex, then the lamp symbol at its scale turned
  // by its rotation (a preview of circles while the host drags); nothing while virtual.
  bool draw2d(AcGiWorldDraw* draw) override;
  // The post, its caps and, but for the park lamp, the arms with their lamp heads turned by the
  // rotation; nothing while virtual.
  bool draw3d(AcGiWorldDraw* draw) override;
  // Version 3, lamp type, rotation, scale, hanger height, bracket size, the scale again, the
  // intersected flag, then the connector's fields. The reader reads no version inside a network older
  // than 6 (taken as 0); versions before 3 hold no flag; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The rotation grip, then the inscription grip; none while virtual. 1.
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  // Index 0 turns the symbol towards the moved grip; every move moves the inscription too. 0 when the
  // light offers no grips.
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  TypeVertex typeVertex() const override { return kLight; }
  bool isKindOf(TypeVertex kind) const override { return kind == kLight || kind == kVertex; }
  bool isBreakEntity() const override { return mIntersected != 0; }
  // Lamp type + 4; none for a light without a lamp type of the nine.
  TypeVertexNumber typeVertexNumber() const override {
    if (mTypeLight < 0 || mTypeLight > kLastLampType) return kNumberNone;
    return static_cast<TypeVertexNumber>(mTypeLight + kNumberLightFirst);
  }
  int typeLight() const { return mTypeLight; }
  void setTypeLight(int type) { mTypeLight = type; }
  double angleRotation() const { return mAngleRotation; }
  void setAngleRotation(double angle) { mAngleRotation = angle; }
  double scale() const { return mScale; }
  void setScale(double scale) { mScale = scale; }
  int isIntersected() const { return mIntersected; }
  void setIntersected(int intersected) { mIntersected = intersected; }
  double hangerHeight() const { return mHangerHeight; }
  void setHangerHeight(double height) { mHangerHeight = height; }
  double bracketSize() const { return mBracketSize; }
  int setBracketSize(double size) {
    mBracketSize = size;
    return 1;
  }
  int versionRvDbLight() const { return mLightVersion; }

private:
  Adesk::Int32 mTypeLight = -1;
  double mAngleRotation = 0.0;
  double mScale = 1.0;
  Adesk::Int32 mIntersected = 1;
  double mHangerHeight = 5.0;
  double mBracketSize = 1.0;
  Adesk::Int16 mLightVersion = kLightVersion;
};
