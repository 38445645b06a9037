#pragma once
// AcDbHatch: a filled region given by boundary loops (polylines with bulges) in the plane of the
// normal at the elevation, with its pattern. A SOLID hatch draws as its filled area in its colour,
// any other as the pattern's lines (user-defined: at its angle and spacing, crossed when doubled;
// predefined or custom: the pattern lines its file gave, else the host's metric definitions at its angle
// and scale, ANSI31 for a name not among them), islands left open.
#include <string>
#include <vector>

#include "dbmain.h"
#include "gedblar.h"
#include "gept2dar.h"

class AcDbRegion;
class RvDbCurvePath;
struct RvDbHatchLineFamily;
struct RvDbHatchPatternLine;

class AcDbHatch : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbHatch);
  AcDbHatch();
  ~AcDbHatch() override;

  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  // Loop kinds (bit flags); the numbers are the host's.
  enum HatchLoopType {
    kDefault = 0,
    kExternal = 1,
    kPolyline = 2,
    kDerived = 4,
    kTextbox = 8,
    kOutermost = 0x10,
    kNotClosed = 0x20,
    kSelfIntersecting = 0x40,
    kTextIsland = 0x80,
    kDuplicate = 0x100,
  };

  HatchObjectType hatchObjectType() const;
  Acad::ErrorStatus setHatchObjectType(HatchObjectType type);
  HatchPatternType patternType() const;
  const ACHAR* patternName() const;
  // eInvalidInput for an empty name of a predefined pattern.
  Acad::ErrorStatus setPattern(HatchPatternType patType, const ACHAR* patName);
  double patternAngle() const;
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternScale() const;
  Acad::ErrorStatus setPatternScale(double scale);
  double patternSpace() const;
  Acad::ErrorStatus setPatternSpace(double space);
  bool patternDouble() const;
  Acad::ErrorStatus setPatternDouble(bool isDouble);
  HatchStyle hatchStyle() const;
  Acad::ErrorStatus setHatchStyle(HatchStyle style);
  bool associative() const;
  Acad::ErrorStatus setAssociative(bool isAssociative);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);

  // A loop of vertices in the hatch's plane, with one bulge per vertex (an empty array for none);
  // eInvalidInput for fewer than two vertices or a bulge count that does not match.
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
  // A loop from closed polylines and circles of the database (their outline is copied).
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds);
  Acad::ErrorStatus insertLoopAt(int loopIndex, Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                 const AcGeDoubleArray& bulges);
  Acad::ErrorStatus removeLoopAt(int loopIndex);
  int numLoops() const;
  Adesk::Int32 loopTypeAt(int loopIndex) const;
  Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                              AcGeDoubleArray& bulges) const;
  // The pattern lines are not computed here; the call checks the loops.
  Acad::ErrorStatus evaluateHatch(bool bUnderestimateNumLines = false);
  // The filled area: each loop's area (bulges counted) added or taken away by how deep it lies
  // inside the other loops (normal style).
  Acad::ErrorStatus getArea(double& area) const;
  // A new region (the caller deletes it) bounded by the hatch's loops; eInvalidInput without loops.
  Acad::ErrorStatus getRegionArea(AcDbRegion*& pRegion) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  // The lines of a patterned hatch, each with the hatch's properties; a solid or gradient fill, and a
  // hatch whose pattern lines cannot be laid, give eNotApplicable.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  struct Loop {
    Adesk::Int32 type = 0;
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
  };
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  RvDbCurvePath loopPath(const Loop& l) const;
  // Drawing: filled for SOLID and gradients, else the pattern's line families.
  bool isSolidFill() const;
  std::vector<RvDbHatchLineFamily> patternFamilies() const;
  // Whether the pattern is the lines the file gave (a file's pattern of its own or predefined).
  bool fileLinesApply() const;
  void drawSolidFill(AcGiWorldDraw* mode, const std::vector<std::vector<AcGePoint2d>>& outlines) const;
  void drawGradient(AcGiWorldDraw* mode, const std::vector<std::vector<AcGePoint2d>>& outlines) const;
  std::vector<Loop> mLoops;
  Adesk::Int16 mObjectType = kHatchObject, mPatternType = kPreDefined, mStyle = kNormal;
  std::u16string mPatternName = u"SOLID";
  double mAngle = 0, mScale = 1, mSpace = 1, mElevation = 0;
  bool mDouble = false, mAssociative = false;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  // Of an outside file's hatch: its boundary (loops given by edges, which the loops above follow, ellipse
  // arcs and splines by points) and its gradient, as DXF groups as the file held them, written back so; the
  // boundary while the loops are as read.
  std::u16string mDxfLoopGroups, mDxfGradientGroups;
  // The seed points a file gave (98 and 10), in the hatch's plane as the loops.
  std::vector<AcGePoint2d> mSeeds;
  // The pattern lines a file gave (53 to 49), as laid at the angle and scale the hatch had then: they are
  // the pattern, drawn and written back, turned and scaled with the hatch's angle and scale, until
  // another pattern is set.
  std::vector<RvDbHatchPatternLine> mFileLines;
  double mFileLinesAngle = 0, mFileLinesScale = 1;
};
