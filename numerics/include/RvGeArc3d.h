#pragma once
// RvGeArc3d: a circular arc kept exactly as the caller gives it (centre, radius, start and end angle);
// nothing is computed from the values and no unit or sense of rotation is attached to the angles.
// Archived as centre x, y, z, radius, start angle, end angle (48 bytes).
#include "RvGePoint3d.h"

class RvGeArc3d : public CObject {
  DECLARE_SERIAL(RvGeArc3d)
public:
  RvGeArc3d() = default;
  RvGeArc3d(const RvGeArc3d& other)
      : CObject(),
        m_center(other.m_center),
        m_radius(other.m_radius),
        m_startAngle(other.m_startAngle),
        m_endAngle(other.m_endAngle) {}
  RvGeArc3d& operator=(const RvGeArc3d& other) {
    m_center = other.m_center;
    m_radius = other.m_radius;
    m_startAngle = other.m_startAngle;
    m_endAngle = other.m_endAngle;
    return *this;
  }
  ~RvGeArc3d() override = default;

  const RvGePoint3d& GetCenter() const { return m_center; }
  void SetCenter(const RvGePoint3d& p) { m_center = p; }
  double GetRadius() const { return m_radius; }
  void SetRadius(double v) { m_radius = v; }
  double GetStartAngle() const { return m_startAngle; }
  void SetStartAngle(double v) { m_startAngle = v; }
  double GetEndAngle() const { return m_endAngle; }
  void SetEndAngle(double v) { m_endAngle = v; }

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

private:
  RvGePoint3d m_center;
  double m_radius = 0.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};
