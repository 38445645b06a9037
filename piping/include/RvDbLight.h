#pragma once
// RvDbLight: a lamp post at a vertex of a lighting network (kind 6). Its lamp type (0 to 8, -1 none)
// gives its numbering type (lamp type + 4); a post marked as intersected breaks the network line. Built
// on the connector, though it does not answer as one.
#include "RvDbConnector.h"

class RvDbLight : public RvDbConnector {
public:
  explicit RvDbLight(RvDbNet* owner) : RvDbConnector(owner) {}
  TypeVertex typeVertex() const override { return kLight; }
  bool isKindOf(TypeVertex kind) const override { return kind == kLight || kind == kVertex; }
  bool isBreakEntity() const override { return mIntersected != 0; }
  TypeVertexNumber typeVertexNumber() const override {
    // Added without overflow whatever type was stored.
    const auto number = static_cast<Adesk::UInt32>(mTypeLight) + static_cast<Adesk::UInt32>(kNumberLightFirst);
    return static_cast<TypeVertexNumber>(static_cast<Adesk::Int32>(number));
  }
  int typeLight() const { return mTypeLight; }
  void setTypeLight(int type) { mTypeLight = type; }
  int isIntersected() const { return mIntersected; }
  void setIntersected(int intersected) { mIntersected = intersected; }

private:
  Adesk::Int32 mTypeLight = -1;
  Adesk::Int32 mIntersected = 1;
};
