#pragma once
// The fitting and connection kinds of a pipe network vertex: the compensator, the connections to a
// building (an outlet from it or an entry into it) and to a construction, and the gas transition,
// regulator and bibb. Each stands directly on the plain vertex.
#include "RvDbVertex.h"

class RvDbCompensator : public RvDbVertex {
public:
  static constexpr Adesk::Int16 kCompensatorVersion = 1;

  explicit RvDbCompensator(RvDbNet* owner) : RvDbVertex(owner) {}
  // The plain vertex's fields, then version 1; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  TypeVertex typeVertex() const override { return kCompensator; }
  bool isKindOf(TypeVertex kind) const override { return kind == kCompensator || kind == kVertex; }
  TypeVertexNumber typeVertexNumber() const override { return kNumberCompensator; }
  virtual bool isNeedExtGripPoint() const { return true; }
  Adesk::Int16 versionRvDbCompensator() const { return mCompensatorVersion; }

private:
  Adesk::Int16 mCompensatorVersion = kCompensatorVersion;
};

class RvDbConnectorToBuliding : public RvDbVertex {
public:
  static constexpr Adesk::Int16 kConnectorToBuildingVersion = 3;
  // Networks filed before this version hold no record of the connection.
  static constexpr int kNetVersionWithRecord = 10;

  explicit RvDbConnectorToBuliding(RvDbNet* owner) : RvDbVertex(owner) {}
  // Version 3, the plain vertex's fields, the direction. The reader reads nothing inside a network
  // older than 10; version 2 holds only the direction, older versions nothing; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  TypeVertex typeVertex() const override { return kConnectorToBuliding; }
  bool isKindOf(TypeVertex kind) const override { return kind == kConnectorToBuliding || kind == kVertex; }
  // An outlet from the building or an entry into it.
  TypeVertexNumber typeVertexNumber() const override {
    return mOutlet ? kNumberOutletFromBuilding : kNumberInletToBuilding;
  }
  // True for an outlet from the building; the setter stores whether its argument is non-zero.
  bool directionConnector() const { return mOutlet; }
  void setDirectionConnector(int outlet) { mOutlet = outlet != 0; }
  Adesk::Int16 versionRvDbConnectorToBuilding() const { return mConnectorVersion; }

private:
  Adesk::Int16 mConnectorVersion = kConnectorToBuildingVersion;
  bool mOutlet = true;
};

// A connection to a construction, inscribed with a text of its own.
class RvDbConnectorToConstruction : public RvDbVertex {
public:
  static constexpr Adesk::Int16 kConnectorToConstructionVersion = 2;
  // Networks filed before this version hold no version of the connection (taken as 0, nothing read).
  static constexpr int kNetVersionWithVersion = 6;

  explicit RvDbConnectorToConstruction(RvDbNet* owner) : RvDbVertex(owner) {}
  // The plain vertex's copy, then the text from another connection to a construction. 1.
  int copyFrom(RvDbVertex* other) override;
  // Version 2, the plain vertex's fields, the text. Version 1 holds only the text, older versions
  // nothing; 301 for a newer version.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The stored text.
  CString textInscription() const override { return mInscription; }
  TypeVertex typeVertex() const override { return kConnectorToConstruction; }
  bool isKindOf(TypeVertex kind) const override { return kind == kConnectorToConstruction || kind == kVertex; }
  const CString& dwgInscription() const { return mInscription; }
  void setDwgInscription(const CString& text) { mInscription = text; }
  Adesk::Int16 versionToConstruction() const { return mConstructionVersion; }

private:
  CString mInscription;
  Adesk::Int16 mConstructionVersion = kConnectorToConstructionVersion;
};

// The gas fittings draw their plan symbol in every view, without inscription or node scheme; they
// file the plain vertex's fields only.
class RvDbGasFitting : public RvDbVertex {
public:
  bool draw3d(AcGiWorldDraw* draw) override {
    draw2d(draw);
    return true;
  }

protected:
  explicit RvDbGasFitting(RvDbNet* owner) : RvDbVertex(owner) {}
};

// A gas transition: a filled triangle before the vertex pointing along the network.
class RvDbGasTransition : public RvDbGasFitting {
public:
  explicit RvDbGasTransition(RvDbNet* owner) : RvDbGasFitting(owner) {}
  bool draw2d(AcGiWorldDraw* draw) override;
  TypeVertex typeVertex() const override { return kGasTransition; }
  bool isKindOf(TypeVertex kind) const override { return kind == kGasTransition || kind == kVertex; }
};

// A gas regulator: a triangle whose base lies a unit behind the vertex (ahead of the first vertex),
// its apex through the vertex.
class RvDbGasRegulator : public RvDbGasFitting {
public:
  explicit RvDbGasRegulator(RvDbNet* owner) : RvDbGasFitting(owner) {}
  bool draw2d(AcGiWorldDraw* draw) override;
  TypeVertex typeVertex() const override { return kGasRegulator; }
  bool isKindOf(TypeVertex kind) const override { return kind == kGasRegulator || kind == kVertex; }
};

// A gas bibb: a bar across the pipe at the vertex.
class RvDbGasBibb : public RvDbGasFitting {
public:
  explicit RvDbGasBibb(RvDbNet* owner) : RvDbGasFitting(owner) {}
  bool draw2d(AcGiWorldDraw* draw) override;
  TypeVertex typeVertex() const override { return kGasBibb; }
  bool isKindOf(TypeVertex kind) const override { return kind == kGasBibb || kind == kVertex; }
};
