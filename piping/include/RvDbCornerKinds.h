#pragma once
// The corner vertex of a pipe network (a turning point, kind 5) and the kinds built on it: the vertex
// of a compensator and the fixed and sliding supports (stays), which break the pipe line when drawn as
// a circle (drawing type 3).
#include "RvDbVertex.h"

class RvDbCornerVertex : public RvDbVertex {
public:
  explicit RvDbCornerVertex(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kCornerVertex; }
  bool isKindOf(TypeVertex kind) const override { return kind == kCornerVertex || kind == kVertex; }
  TypeVertexNumber typeVertexNumber() const override { return kNumberCorner; }
};

class RvDbCompensatorVertex : public RvDbCornerVertex {
public:
  explicit RvDbCompensatorVertex(RvDbNet* owner) : RvDbCornerVertex(owner) {}
  TypeVertex typeVertex() const override { return kCompensatorVertex; }
  bool isKindOf(TypeVertex kind) const override {
    return kind == kCompensatorVertex || RvDbCornerVertex::isKindOf(kind);
  }
  TypeVertexNumber typeVertexNumber() const override { return kNumberCompensatorVertex; }
};

// The common part of the two stays: the drawing type (0 full symbol, 1 cross only, 2 no symbol,
// 3 circle).
class RvDbStay : public RvDbCornerVertex {
public:
  static constexpr int kDrawingCircle = 3;

  int getTypeDrawing() const { return mTypeDrawing; }
  // Stores the low 16 bits.
  void setTypeDrawing(int type) { mTypeDrawing = static_cast<Adesk::Int16>(type); }
  bool isBreakEntity() const override { return mTypeDrawing == kDrawingCircle; }

protected:
  explicit RvDbStay(RvDbNet* owner) : RvDbCornerVertex(owner) {}

private:
  Adesk::Int16 mTypeDrawing = 0;
};

class RvDbFixedStay : public RvDbStay {
public:
  explicit RvDbFixedStay(RvDbNet* owner) : RvDbStay(owner) {}
  TypeVertex typeVertex() const override { return kFixedStay; }
  bool isKindOf(TypeVertex kind) const override { return kind == kFixedStay || RvDbCornerVertex::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberFixedStay; }
};

class RvDbSlideStay : public RvDbStay {
public:
  explicit RvDbSlideStay(RvDbNet* owner) : RvDbStay(owner) {}
  TypeVertex typeVertex() const override { return kSlideStay; }
  bool isKindOf(TypeVertex kind) const override { return kind == kSlideStay || RvDbCornerVertex::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberSlideStay; }
};
