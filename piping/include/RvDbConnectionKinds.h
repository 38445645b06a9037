#pragma once
// The fitting and connection kinds of a pipe network vertex: the compensator, the connections to a
// building (an outlet from it or an entry into it) and to a construction, and the gas transition,
// regulator and bibb. Each stands directly on the plain vertex.
#include "RvDbVertex.h"

class RvDbCompensator : public RvDbVertex {
public:
  explicit RvDbCompensator(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kCompensator; }
  bool isKindOf(TypeVertex kind) const override { return kind == kCompensator || kind == kVertex; }
  TypeVertexNumber typeVertexNumber() const override { return kNumberCompensator; }
};

class RvDbConnectorToBuliding : public RvDbVertex {
public:
  explicit RvDbConnectorToBuliding(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kConnectorToBuliding; }
  bool isKindOf(TypeVertex kind) const override { return kind == kConnectorToBuliding || kind == kVertex; }
  // An outlet from the building or an entry into it.
  TypeVertexNumber typeVertexNumber() const override {
    return mOutlet ? kNumberOutletFromBuilding : kNumberInletToBuilding;
  }
  // True for an outlet from the building; the setter stores whether its argument is non-zero.
  bool directionConnector() const { return mOutlet; }
  void setDirectionConnector(int outlet) { mOutlet = outlet != 0; }

private:
  bool mOutlet = true;
};

class RvDbConnectorToConstruction : public RvDbVertex {
public:
  explicit RvDbConnectorToConstruction(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kConnectorToConstruction; }
  bool isKindOf(TypeVertex kind) const override { return kind == kConnectorToConstruction || kind == kVertex; }
};

class RvDbGasTransition : public RvDbVertex {
public:
  explicit RvDbGasTransition(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kGasTransition; }
  bool isKindOf(TypeVertex kind) const override { return kind == kGasTransition || kind == kVertex; }
};

class RvDbGasRegulator : public RvDbVertex {
public:
  explicit RvDbGasRegulator(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kGasRegulator; }
  bool isKindOf(TypeVertex kind) const override { return kind == kGasRegulator || kind == kVertex; }
};

class RvDbGasBibb : public RvDbVertex {
public:
  explicit RvDbGasBibb(RvDbNet* owner) : RvDbVertex(owner) {}
  TypeVertex typeVertex() const override { return kGasBibb; }
  bool isKindOf(TypeVertex kind) const override { return kind == kGasBibb || kind == kVertex; }
};
