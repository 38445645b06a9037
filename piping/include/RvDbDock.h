#pragma once
// RvDbDock: a trestle support carrying an overhead pipe run at a network vertex (kind 17), a sliding or
// a fixed support by its support type. A connector, so networks can join at it.
#include "RvDbConnector.h"

class RvDbDock : public RvDbConnector {
public:
  static constexpr int kSupportSliding = 1;

  explicit RvDbDock(RvDbNet* owner) : RvDbConnector(owner) {}
  TypeVertex typeVertex() const override { return kDock; }
  bool isKindOf(TypeVertex kind) const override { return kind == kDock || RvDbConnector::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override {
    return mTypeStay == kSupportSliding ? kNumberDockSliding : kNumberDockFixed;
  }
  // The support type: 1 sliding, any other value fixed.
  int getTypeStay() const { return mTypeStay; }
  void setTypeStay(int type) { mTypeStay = type; }

private:
  Adesk::Int32 mTypeStay = kSupportSliding;
};
