/*
 * Holds a segment's two ends by value; they start at the origin, and the setters accept equal
 * points, so a zero-length segment can occur.
 */
#pragma once
// RvGeLine3d: a space segment between two held points; archived as the two points (48 bytes).
#include "RvGePoint3d.h"

class RvGeLine3d : public CObject {
  DECLARE_SERIAL(RvGeLine3d)
public:
  RvGeLine3d() = default;
  // CObject forbids copying, so the base is default-constructed and the ends are copied by hand.
  RvGeLine3d(const RvGeLine3d& other) : CObject(), m_start(other.m_start), m_end(other.m_end) {}
  RvGeLine3d& operator=(const RvGeLine3d& other) {
    m_start = other.m_start;
    m_end = other.m_end;
    return *this;
  }
  ~RvGeLine3d() override = default;

  // The reference shows later SetStartPoint calls; copy it to keep the old value.
  const RvGePoint3d& GetStartPoint() const { return m_start; }
  const RvGePoint3d& GetEndPoint() const { return m_end; }
  void SetStartPoint(const RvGePoint3d& p) { m_start = p; }
  void SetEndPoint(const RvGePoint3d& p) { m_end = p; }

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

private:
  RvGePoint3d m_start;
  RvGePoint3d m_end;
};
