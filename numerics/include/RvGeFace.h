#pragma once
// RvGeFace: one triangle of a triangulated surface. Three 0-based point indexes into the owner surface's
// point array and three links, 0-based positions of the neighbouring faces in the owner's face array
// (-1: no neighbour). The six ints form one sequence (operator[] 0 to 5) archived in that order
// (24 bytes); the owner is not archived and not compared. Slot arguments are not range-checked: callers
// keep k to 0..2 (0..5 for operator[]).
#include "RvGePoint3d.h"

class AcDbFace;
class RvGeSurface;

class RvGeFace : public CObject {
  DECLARE_SERIAL(RvGeFace)
public:
  RvGeFace() = default;
  RvGeFace(const RvGeFace& other) : CObject(), m_owner(other.m_owner) { copyValues(other); }
  RvGeFace& operator=(const RvGeFace& other) {
    m_owner = other.m_owner;
    copyValues(other);
    return *this;
  }
  ~RvGeFace() override = default;

  void Set(int i0, int i1, int i2, int l0, int l1, int l2) {
    SetIndexes(i0, i1, i2);
    SetLinks(l0, l1, l2);
  }
  void SetIndexes(int i0, int i1, int i2) {
    m_values[0] = i0;
    m_values[1] = i1;
    m_values[2] = i2;
  }
  void SetLinks(int l0, int l1, int l2) {
    m_values[3] = l0;
    m_values[4] = l1;
    m_values[5] = l2;
  }
  int GetIndex(int k) const { return m_values[k]; }
  int GetLink(int k) const { return m_values[3 + k]; }
  int& operator[](int k) { return m_values[k]; }
  int operator[](int k) const { return m_values[k]; }

  int operator==(const RvGeFace& other) const;
  int operator!=(const RvGeFace& other) const { return !(*this == other); }

  // First slot (0, 1, 2) whose point index / link equals the value; -1 if none.
  int FindIndex(int index) const;
  int FindLink(int link) const;
  // The first point index equal to `from` becomes `to`; its slot, or -1 with nothing changed.
  int ReplaceIndex(int from, int to);
  // Every link equal to `link` becomes -1.
  void SetLinkNone(int link);

  // A null owner leaves the current one.
  void SetOwnerSurface(RvGeSurface* owner) {
    if (owner != nullptr) m_owner = owner;
  }
  RvGeSurface* GetOwnerSurface() const { return m_owner; }
  // The owner's point at point index k; (0, 0, 0) without an owner, for k outside 0..2, or for an index
  // that names no point of the owner.
  RvGePoint3d GetPoint3dAt(int k);
  // A new host face through the owner's three points (all edges visible), in no database and owned by
  // the caller; null without an owner or when an index names no point of the owner. The Plan form drops
  // every z to 0.
  AcDbFace* GetAcDbFace();
  AcDbFace* GetAcDbFacePlan();

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

private:
  void copyValues(const RvGeFace& other) {
    for (int k = 0; k < 6; ++k) m_values[k] = other.m_values[k];
  }
  AcDbFace* makeFace(bool plan);
  const RvGePoint3d* ownerPoint(int k) const;

  RvGeSurface* m_owner = nullptr;  // not owned
  int m_values[6] = {0, 0, 0, 0, 0, 0};
};
