#pragma once
// RvDbShaft: a well on a pipe network (kind 2), a round structure of rings that breaks the pipe line.
// It carries the design diameter and chamber size of the well, the sizes its symbol is drawn at (the
// drawn diameter is a paper size), the ring type and material, an axis direction and an optional tray
// elevation. A connector, so networks can join at it; the base of the chamber, hydrant, hydraulic lock,
// storm collector, water inlet and vertex construction.
#include "RvDbConnector.h"
#include "gevec2d.h"

class RvDbShaft : public RvDbConnector {
public:
  static constexpr Adesk::Int16 kShaftVersion = 1;

  explicit RvDbShaft(RvDbNet* owner);
  ~RvDbShaft() override;

  // The connector's copy, then, from another well, the well's data (the tray elevation as the other's
  // computed bottom).
  int copyFrom(RvDbVertex* other) override;
  int copyDrawingParam(RvDbVertex* other) override;
  // The plan symbol: a circle of the drawn diameter at the output scale about the vertex (moved by a
  // defined node scheme's offset), the inscription and the shown node scheme. Nothing while virtual.
  bool draw2d(AcGiWorldDraw* draw) override;
  // The 3D symbol: that circle at the bottom, extruded up to the top. Nothing while virtual.
  bool draw3d(AcGiWorldDraw* draw) override;
  // Within the drawn diameter (twice the drawn radius) of the vertex point; false while virtual.
  bool isPointInside(const AcGePoint2d& point) const override;
  // Reading answers 301 for a newer version of the connector or the well and the first failed read
  // otherwise; sizes, the tray elevation and the axis beyond what measures a drawing are damage.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The size grip (none in virtual mode), then the vertex's own grips.
  int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                    AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const override;
  // Index 0 (the diameter grip) sets the drawn diameter from the moved grip, index 1 moves the
  // inscription; 1. Nothing changes while virtual.
  int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // The greatest of the design ground elevation and the pipe elevations at the well (1.0 stands for the
  // pipes of a lone vertex); the design ground elevation when the well is not in its network.
  double zTop() const override;
  using RvDbVertex::zBottom;
  TypeVertex typeVertex() const override { return kShaft; }
  bool isKindOf(TypeVertex kind) const override { return kind == kShaft || RvDbConnector::isKindOf(kind); }
  bool isBreakEntity() const override { return true; }
  TypeVertexNumber typeVertexNumber() const override { return kNumberShaft; }
  // The lowest pipe elevation at the well (0 without pipes), or the tray elevation when it is defined
  // and lower.
  virtual double zBottom() const;

  int shaftNumber() const { return mShaftNumber; }
  void setShaftNumber(int number) { mShaftNumber = number; }
  const AcGeVector2d& vectorAxis() const { return mAxis; }
  void setVectorAxis(const AcGeVector2d& axis) { mAxis = axis; }
  const CString& typeRing() const { return mTypeRing; }
  void setTypeRing(const CString& text) { mTypeRing = text; }
  const CString& materialRing() const { return mMaterialRing; }
  void setMaterialRing(const CString& text) { mMaterialRing = text; }
  double shaftDiameter() const { return mShaftDiameter; }
  // A negative diameter is ignored.
  void setShaftDiameter(double diameter);
  void getChamberSize(double& length, double& width) const;
  // Stored only when both are above 0.
  void setChamberSize(double length, double width);
  double drawShaftDiameter() const { return mDrawShaftDiameter; }
  void getDrawChamberSize(double& length, double& width) const;
  // The drawn sizes; the inscription moves outward along its vector by half the growth of the symbol.
  // Negative sizes are ignored.
  void setDrawShaftDiameter(double diameter);
  void setDrawChamberSize(double length, double width);
  bool isZLotkaDefined() const { return mZLotkaDefined; }
  void setZLotka(double z);
  // 0 makes the tray elevation undefined, any other value marks it defined.
  void undefineZLotka(int defined);
  // The computed bottom (zBottom).
  double zLotka() const { return zBottom(); }
  Adesk::Int16 versionRvDbShaft() const { return mShaftVersion; }

protected:
  // Moves the inscription vector along itself by the growth (nothing for a zero vector).
  void moveInscriptionOutward(double growth);
  // The diameter grip moved by the offset: the drawn diameter becomes twice the plan distance from the
  // vertex to the moved grip at the output scale (the inscription moving outward by half the growth)
  // unless that is none, and a shown node scheme's main way points to the moved grip.
  void moveDiameterGrip(const AcGePoint3d& grip, const AcGeVector3d& offset);
  // The centre of the circle: the vertex's plan point, moved by the node scheme's offset when the
  // scheme is defined.
  AcGePoint2d circleCentre() const;

private:
  double mZLotka = 0.0;
  bool mZLotkaDefined = false;
  AcGeVector2d mAxis{0.0, 0.0};
  CString mMaterialRing;
  CString mTypeRing;
  double mShaftDiameter = 1.0;
  double mDrawShaftDiameter = 1.0;
  double mChamberLength = 2.0;
  double mChamberWidth = 2.0;
  double mDrawChamberLength = 2.0;
  double mDrawChamberWidth = 1.0;
  int mShaftNumber = 0;
  Adesk::Int16 mShaftVersion = kShaftVersion;
};
