#pragma once
// The corner vertex of a pipe network (a turning point, kind 5) and the kinds built on it: the vertex
// of a compensator and the fixed and sliding supports (stays), which break the pipe line when drawn as
// a circle (drawing type 3).
#include "RvDbVertex.h"

class RvDbCornerVertex : public RvDbVertex {
public:
  static constexpr Adesk::Int16 kCornerVertexVersion = 1;

  explicit RvDbCornerVertex(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kCornerVertex; }
  bool isKindOf(TypeVertex kind) const override { return kind == kCornerVertex || kind == kVertex; }
  TypeVertexNumber typeVertexNumber() const override { return kNumberCorner; }
  // Never filed: the corner vertex files the plain vertex's fields only.
  Adesk::Int16 versionRvDbCornerVertex() const { return mCornerVertexVersion; }

private:
  Adesk::Int16 mCornerVertexVersion = kCornerVertexVersion;
};

// A vertex of a compensator, with the number of the compensator it belongs to (-1 none).
class RvDbCompensatorVertex : public RvDbCornerVertex {
public:
  static constexpr Adesk::Int16 kCompensatorVertexVersion = 3;

  explicit RvDbCompensatorVertex(RvDbNet* owner) : RvDbCornerVertex(owner) {}
  // The plain vertex's copy, then the number from another compensator vertex.
  int copyFrom(RvDbVertex* other) override;
  // The plain vertex's fields, version 3 and the number. The reader takes the number as a Boolean from
  // version 2 and as an integer from version 3, nothing from older versions; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  TypeVertex typeVertex() const override { return kCompensatorVertex; }
  bool isKindOf(TypeVertex kind) const override {
    return kind == kCompensatorVertex || RvDbCornerVertex::isKindOf(kind);
  }
  TypeVertexNumber typeVertexNumber() const override { return kNumberCompensatorVertex; }
  int compensatorNumber() const { return mCompensatorNumber; }
  void setCompensatorNumber(int number) { mCompensatorNumber = number; }
  Adesk::Int16 versionRvDbCompensatorVertex() const { return mCompensatorVertexVersion; }

private:
  Adesk::Int16 mCompensatorVertexVersion = kCompensatorVertexVersion;
  Adesk::Int32 mCompensatorNumber = -1;
};

// The common part of the two stays: the drawing type (0 full symbol, 1 cross only, 2 no symbol,
// 3 circle) and the symbol's sizes, all times the output scale when drawn: the half length of the stay
// line, the half arm of the crosses of type 0 and of type 1, the circle's diameter.
class RvDbStay : public RvDbCornerVertex {
public:
  static constexpr Adesk::Int16 kStayVersion = 2;
  enum : int { kDrawingFull = 0, kDrawingCross = 1, kDrawingNone = 2, kDrawingCircle = 3 };

  // The plain vertex's copy, then the symbol's fields from a stay of the same kind.
  int copyFrom(RvDbVertex* other) override;
  // Nothing while virtual or while the network's vertex list does not hold the stay; the inscription
  // and the node scheme as the plain vertex, then the symbol: a
  // line across the pipe (the bisector at a bend) with a cross at each end (type 0), a cross at the
  // vertex (type 1), nothing (type 2) or the circle (type 3). Any other type draws the cross at the
  // line's first end only.
  bool draw2d(AcGiWorldDraw* draw) override;
  // The plain vertex's fields, version 2, the diameter, the drawing type and the three sizes. Version 1
  // holds no diameter; older versions hold nothing; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  bool isBreakEntity() const override { return mTypeDrawing == kDrawingCircle; }

  // The circle about the vertex's plan point: a host circle while the host drags (in the network's
  // colour for the fixed stay, the vertex's for the sliding one), else a closed polyline of two arcs at
  // the structure line width. Nothing while virtual or outside the network's vertex list. True.
  bool drawCircle(AcGiWorldDraw* draw);

  int getTypeDrawing() const { return mTypeDrawing; }
  // Stores the low 16 bits.
  void setTypeDrawing(int type) { mTypeDrawing = static_cast<Adesk::Int16>(type); }
  double drawDiam() const { return mDrawDiameter; }
  void setDrawDiam(double diameter) { mDrawDiameter = diameter; }

protected:
  explicit RvDbStay(RvDbNet* owner) : RvDbCornerVertex(owner) {}

  double stayLength() const { return mStayLength; }
  void setStayLength(double length) { mStayLength = length; }
  double stayAccros() const { return mStayAccros; }
  void setStayAccros(double size) { mStayAccros = size; }
  double staySize() const { return mStaySize; }
  void setStaySize(double size) { mStaySize = size; }
  Adesk::Int16 stayVersion() const { return mStayVersion; }
  // Whether the circle drawn while the host drags takes the network's colour.
  virtual bool isCircleInNetColour() const { return false; }

private:
  Adesk::Int16 mStayVersion = kStayVersion;
  Adesk::Int16 mTypeDrawing = kDrawingFull;
  double mStayLength = 6.0;
  double mStayAccros = 2.0;
  double mStaySize = 4.0;
  double mDrawDiameter = 2.0;
};

class RvDbFixedStay : public RvDbStay {
public:
  explicit RvDbFixedStay(RvDbNet* owner) : RvDbStay(owner) {}
  TypeVertex typeVertex() const override { return kFixedStay; }
  bool isKindOf(TypeVertex kind) const override { return kind == kFixedStay || RvDbCornerVertex::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberFixedStay; }
  double getFStayLength() const { return stayLength(); }
  void setFStayLength(double length) { setStayLength(length); }
  double getFStayAccros() const { return stayAccros(); }
  void setFStayAccros(double size) { setStayAccros(size); }
  double getFStaySize() const { return staySize(); }
  void setFStaySize(double size) { setStaySize(size); }
  Adesk::Int16 versionRvDbFixedStay() const { return stayVersion(); }

protected:
  bool isCircleInNetColour() const override { return true; }
};

class RvDbSlideStay : public RvDbStay {
public:
  explicit RvDbSlideStay(RvDbNet* owner) : RvDbStay(owner) {}
  TypeVertex typeVertex() const override { return kSlideStay; }
  bool isKindOf(TypeVertex kind) const override { return kind == kSlideStay || RvDbCornerVertex::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberSlideStay; }
  double getSStayLength() const { return stayLength(); }
  void setSStayLength(double length) { setStayLength(length); }
  double getSStayAccros() const { return stayAccros(); }
  void setSStayAccros(double size) { setStayAccros(size); }
  double getSStaySize() const { return staySize(); }
  void setSStaySize(double size) { setStaySize(size); }
  Adesk::Int16 versionRvDbSlideStay() const { return stayVersion(); }
};
