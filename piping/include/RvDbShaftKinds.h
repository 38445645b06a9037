#pragma once
// The well kinds of a pipe network: chamber, fire hydrant, storm collector, hydraulic lock, water inlet
// and vertex construction. Each is a well (RvDbShaft) with a kind code and a numbering type of its own.
#include "RvDbShaft.h"

class RvDbChamber : public RvDbShaft {
public:
  explicit RvDbChamber(RvDbNet* owner) : RvDbShaft(owner) {}
  TypeVertex typeVertex() const override { return kChamber; }
  bool isKindOf(TypeVertex kind) const override { return kind == kChamber || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberChamber; }
};

class RvDbFireHydrant : public RvDbShaft {
public:
  explicit RvDbFireHydrant(RvDbNet* owner) : RvDbShaft(owner) {}
  TypeVertex typeVertex() const override { return kFireHydrant; }
  bool isKindOf(TypeVertex kind) const override { return kind == kFireHydrant || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberFireHydrant; }
};

class RvDbStormCollector : public RvDbShaft {
public:
  explicit RvDbStormCollector(RvDbNet* owner) : RvDbShaft(owner) {}
  TypeVertex typeVertex() const override { return kStormCollector; }
  bool isKindOf(TypeVertex kind) const override { return kind == kStormCollector || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberStormCollector; }
};

class RvDbHydroLock : public RvDbShaft {
public:
  explicit RvDbHydroLock(RvDbNet* owner) : RvDbShaft(owner) {}
  TypeVertex typeVertex() const override { return kHydroLock; }
  bool isKindOf(TypeVertex kind) const override { return kind == kHydroLock || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberHydroLock; }
};

class RvDbWaterInlet : public RvDbShaft {
public:
  explicit RvDbWaterInlet(RvDbNet* owner) : RvDbShaft(owner) {}
  TypeVertex typeVertex() const override { return kWaterInlet; }
  bool isKindOf(TypeVertex kind) const override { return kind == kWaterInlet || RvDbShaft::isKindOf(kind); }
  TypeVertexNumber typeVertexNumber() const override { return kNumberWaterInlet; }
};

class RvDbVertexConstruction : public RvDbShaft {
public:
  explicit RvDbVertexConstruction(RvDbNet* owner) : RvDbShaft(owner) {}
  TypeVertex typeVertex() const override { return kVertexConstruction; }
  bool isKindOf(TypeVertex kind) const override {
    return kind == kVertexConstruction || RvDbShaft::isKindOf(kind);
  }
  TypeVertexNumber typeVertexNumber() const override { return kNumberVertexConstruction; }
};
