#pragma once
// The well kinds of a pipe network: the chamber, the storm collector and the water inlet, drawn as the
// well's drawn chamber rectangle (turned by its axis) with rotation and size grips; the fire hydrant,
// the hydraulic lock and the vertex construction, which keep the well's circle. Each is a well
// (RvDbShaft) with a kind code, a numbering type and a filing version of its own.
#include "RvDbShaft.h"

// A working chamber (kind 3): the rectangle in plan and 3D, its pipes meeting it on its sides. It files
// nothing of its own.
class RvDbChamber : public RvDbShaft {
public:
  static constexpr Adesk::Int16 kChamberVersion = 1;

  // Axis (1, 0), inscription (3, 0, 0).
  explicit RvDbChamber(RvDbNet* owner);

  // The rectangle about the vertex (moved by a shown node scheme's offset), the inscription; no node
  // scheme. Nothing while virtual.
  bool draw2d(AcGiWorldDraw* draw) override;
  // The rectangle extruded from the bottom to the top (moved by a defined node scheme's offset).
  bool draw3d(AcGiWorldDraw* draw) override;
  // Inside the plan rectangle; false while virtual.
  bool isPointInside(const AcGePoint2d& point) const override;
  // The rotation grip, the size grip, then the inscription grip; none while virtual. 1.
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  // Index 0 turns the axis, index 1 sets the drawn sizes, index 2 moves the inscription; 0 when the
  // chamber offers no grips.
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // Where the pipe leaving (outgoing non-zero) or arriving meets the rectangle, at the network's
  // elevation at the vertex: on the first side (left, right, top, bottom) the pipe crosses, at the
  // pipe's offset from the side's middle; the vertex point where there is no such pipe; (0, 0, 0) for a
  // chamber its network does not hold.
  AcGePoint3d pointConnectSegment(int outgoing) const override;
  TypeVertex typeVertex() const override { return kChamber; }
  bool isKindOf(TypeVertex kind) const override { return kind == kChamber || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberChamber; }
  virtual bool isNeedExtGripPoint() const { return true; }
  Adesk::Int16 versionRvDbChamber() const { return mChamberVersion; }

private:
  Adesk::Int16 mChamberVersion = kChamberVersion;
};

// A fire hydrant (kind 4): the well's circle with the half towards its axis filled, and the circle of
// its action radius while the network draws fire action.
class RvDbFireHydrant : public RvDbShaft {
public:
  static constexpr Adesk::Int16 kFireHydrantVersion = 1;

  explicit RvDbFireHydrant(RvDbNet* owner) : RvDbShaft(owner) {}

  // The well's plan symbol, the half disc towards the axis (a line across the circle while the host
  // drags) and the action circle, which a capturing draw (pipes trimmed at the hydrant) leaves out.
  bool draw2d(AcGiWorldDraw* draw) override;
  // A hydrant without an axis takes its default one (defaultAxis) first, then files as a well.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The diameter grip across the axis and the direction grip along it, then the inscription grip;
  // none while virtual. 1.
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  // Index 0 sets the drawn diameter, index 1 the axis, index 2 moves the inscription; 1.
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  TypeVertex typeVertex() const override { return kFireHydrant; }
  bool isKindOf(TypeVertex kind) const override { return kind == kFireHydrant || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberFireHydrant; }
  Adesk::Int16 versionRvDbFireHydrant() const { return mFireHydrantVersion; }
  // The axis a hydrant without one is filed with: along the pipe arriving at it, or at the first
  // vertex along the pipe leaving it; (1.414214, -1.414214) where there is no pipe (the vertex alone,
  // or not in its network).
  AcGeVector2d defaultAxis() const;

private:
  void drawActionCircle(AcGiWorldDraw* draw, const AcGePoint2d& at, double scale) const;

  Adesk::Int16 mFireHydrantVersion = kFireHydrantVersion;
};

// A storm collector (kind 14): by its type a rectangle (0), a rectangle with a grating (1 and any
// negative type), a circle with a grating (2) or a plain well's circle (any greater type).
class RvDbStormCollector : public RvDbShaft {
public:
  static constexpr Adesk::Int16 kStormCollectorVersion = 1;
  enum : int { kTypeRectangle = 0, kTypeRectangleGrating = 1, kTypeCircleGrating = 2 };

  // Inscription (3, 0, 0); the axis stays zero.
  explicit RvDbStormCollector(RvDbNet* owner);

  // Drawn by its network only (the network calls draw2d and draw3d): true.
  bool worldDraw(AcGiWorldDraw* draw) override;
  bool draw2d(AcGiWorldDraw* draw) override;
  bool draw3d(AcGiWorldDraw* draw) override;
  // The well's fields, version 1 and the type. The reader reads a version whatever the network's and
  // the type only for version 1; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // A rectangle's rotation and size grips, a circle's diameter grip.
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  TypeVertex typeVertex() const override { return kStormCollector; }
  bool isKindOf(TypeVertex kind) const override { return kind == kStormCollector || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberStormCollector; }
  virtual bool isNeedExtGripPoint() const { return true; }
  int getType() const { return mType; }
  void setType(int type) { mType = type; }
  Adesk::Int16 versionRvDbStormCollector() const { return mStormCollectorVersion; }

private:
  bool isRectangle() const { return mType < kTypeCircleGrating; }
  bool hasRectangleGrating() const { return mType == kTypeRectangleGrating || mType < 0; }

  Adesk::Int16 mStormCollectorVersion = kStormCollectorVersion;
  Adesk::Int32 mType = kTypeRectangle;
};

// A hydraulic lock (kind 15): a well filed with its own version first.
class RvDbHydroLock : public RvDbShaft {
public:
  static constexpr Adesk::Int16 kHydroLockVersion = 1;

  explicit RvDbHydroLock(RvDbNet* owner) : RvDbShaft(owner) {}

  // Drawn by its network only: true.
  bool worldDraw(AcGiWorldDraw* draw) override;
  // Version 1, then the well's record; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  TypeVertex typeVertex() const override { return kHydroLock; }
  bool isKindOf(TypeVertex kind) const override { return kind == kHydroLock || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberHydroLock; }
  Adesk::Int16 versionRvDbHydroLock() const { return mHydroLockVersion; }

private:
  Adesk::Int16 mHydroLockVersion = kHydroLockVersion;
};

// A water inlet (kind 16): a tray drawn as the rectangle moved sideways by its offset (per cent of half
// its width), with a grating of lines 0.5 apart unless its type is 0.
class RvDbWaterInlet : public RvDbShaft {
public:
  static constexpr Adesk::Int16 kWaterInletVersion = 1;
  static constexpr Adesk::Int16 kMostOffset = 100;
  enum : int { kTypePlain = 0, kTypeGrating = 1 };

  explicit RvDbWaterInlet(RvDbNet* owner) : RvDbShaft(owner) {}

  // Drawn by its network only: true.
  bool worldDraw(AcGiWorldDraw* draw) override;
  bool draw2d(AcGiWorldDraw* draw) override;
  bool draw3d(AcGiWorldDraw* draw) override;
  // The well's fields, version 1, the offset and the type. The reader reads a version whatever the
  // network's, the offset and the type only for version 1; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  TypeVertex typeVertex() const override { return kWaterInlet; }
  bool isKindOf(TypeVertex kind) const override { return kind == kWaterInlet || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberWaterInlet; }
  virtual bool isNeedExtGripPoint() const { return true; }
  int getType() const { return mType; }
  void setType(int type) { mType = type; }
  // The offset in per cent, -100 to 100: a larger magnitude is stored as 100 with its sign.
  void setOffset(short offset);
  double getOffset() const { return mOffset; }
  Adesk::Int16 versionRvDbWaterInlet() const { return mWaterInletVersion; }

private:
  // The outline's shift along its local Y axis per unit of width.
  double shiftPerWidth() const { return mOffset / 200.0; }

  Adesk::Int16 mWaterInletVersion = kWaterInletVersion;
  Adesk::Int32 mType = kTypeGrating;
  Adesk::Int16 mOffset = 0;
};

// A vertex construction (kind 22): a well counted under the general vertex numbering, its version
// filed after the well's record.
class RvDbVertexConstruction : public RvDbShaft {
public:
  static constexpr Adesk::Int16 kVertexConstructionVersion = 1;

  // Inscription (3, 0, 0).
  explicit RvDbVertexConstruction(RvDbNet* owner);

  // The well's record, then version 1; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  TypeVertex typeVertex() const override { return kVertexConstruction; }
  bool isKindOf(TypeVertex kind) const override { return kind == kVertexConstruction || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberVertexConstruction; }
  Adesk::Int16 versionRvDbVertexConstruction() const { return mVertexConstructionVersion; }

private:
  Adesk::Int16 mVertexConstructionVersion = kVertexConstructionVersion;
};
