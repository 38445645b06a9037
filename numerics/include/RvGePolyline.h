#pragma once
// Serialisable polylines that modules hand to each other: the base RvGePolyline, the plane polyline
// RvGePolyline2d (one elevation for every vertex) and its marker subclass RvGePolyline2dWithArc, the
// space polyline RvGePolyline3d and RvGePolyline3dWithArc, which adds one bulge per vertex (bulge i
// belongs to the segment that starts at point i) and keeps its bulge array exactly as long as its point
// array on every path. Each converts from the host's lightweight and 3D polylines and builds new host
// entities (in no database, owned by the caller; null for an empty polyline). The closed flag is an int
// stored unchanged; any non-zero value counts as closed for the host entities. Point indexes are not
// range-checked except by RemoveAt.
#include <vector>

#include "RvGePoint2d.h"
#include "RvGePoint3d.h"
#include "acarray.h"

class AcDbEntity;
class AcDbPolyline;
class AcDb3dPolyline;

// Kind codes of GetType.
enum RvGePolylineType {
  kRvGePolyline3d = 0,
  kRvGePolyline2d = 1,
  kRvGePolylineBase = 2,
  kRvGePolyline3dWithArc = 3,
  kRvGePolyline2dWithArc = 4,
};

class RvGePolyline : public CObject {
  DECLARE_SERIAL(RvGePolyline)
public:
  RvGePolyline() = default;
  ~RvGePolyline() override = default;

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

  virtual RvGePoint3d GetPoint3dAt(int i);
  virtual int IsClosed() const { return 0; }
  virtual int GetCount() const { return 0; }
  virtual AcDbEntity* GetAcDbEntity() const { return nullptr; }

  // The kind code of the most derived class (RvGePolylineType).
  int GetType() const;

protected:
  RvGePolyline(const RvGePolyline&) = default;
  RvGePolyline& operator=(const RvGePolyline&) = default;
};

class RvGePolyline2d : public RvGePolyline {
  DECLARE_SERIAL(RvGePolyline2d)
public:
  RvGePolyline2d() = default;
  explicit RvGePolyline2d(int count);
  RvGePolyline2d(const RvGePolyline2d& other) = default;
  RvGePolyline2d& operator=(const RvGePolyline2d& other) = default;
  ~RvGePolyline2d() override = default;

  void Serialize(CArchive& ar) override;
  RvGePoint3d GetPoint3dAt(int i) override;
  int IsClosed() const override { return m_closed; }
  int GetCount() const override { return static_cast<int>(m_points.size()); }
  AcDbEntity* GetAcDbEntity() const override;
  virtual void SetClosed(int closed) { m_closed = closed; }
  virtual void SetElevation(double elevation) { m_elevation = elevation; }

  double GetElevation() const { return m_elevation; }
  RvGePoint2d& operator[](int i) { return m_points[i]; }
  const RvGePoint2d& operator[](int i) const { return m_points[i]; }
  const RvGePoint2d& GetAt(int i) const { return m_points[i]; }
  void SetAt(int i, const RvGePoint2d& p) { m_points[i].Set(p.x, p.y); }
  int Add(double x, double y);
  int Add(const RvGePoint2d& p) { return Add(p.x, p.y); }
  void SetSize(int count);
  void RemoveAt(int i);
  void RemoveFirst();
  void RemoveLast();
  void RemoveAll();
  void ConvertFromPolyline(AcDbPolyline* polyline);
  void ConvertFromPoint2dArray(AcArray<AcGePoint2d>& points, double elevation, int closed);
  // Elevation from the first point's z (0 for an empty array).
  void ConvertFromPoint3dArray(AcArray<AcGePoint3d>& points, int closed);
  AcDbPolyline* GetAcDbPolyline() const;

private:
  double m_elevation = 0.0;
  int m_closed = 0;
  std::vector<RvGePoint2d> m_points;
};

// The same data, archive and behaviour as RvGePolyline2d; differs only in its class.
class RvGePolyline2dWithArc : public RvGePolyline2d {
  DECLARE_SERIAL(RvGePolyline2dWithArc)
public:
  RvGePolyline2dWithArc() = default;
  RvGePolyline2dWithArc(const RvGePolyline2dWithArc& other) = default;
  RvGePolyline2dWithArc& operator=(const RvGePolyline2dWithArc& other) = default;
  ~RvGePolyline2dWithArc() override = default;
};

class RvGePolyline3d : public RvGePolyline {
  DECLARE_SERIAL(RvGePolyline3d)
public:
  RvGePolyline3d() = default;
  explicit RvGePolyline3d(int count);
  RvGePolyline3d(const RvGePolyline3d& other) = default;
  RvGePolyline3d& operator=(const RvGePolyline3d& other) = default;
  ~RvGePolyline3d() override = default;

  void Serialize(CArchive& ar) override;
  RvGePoint3d GetPoint3dAt(int i) override { return m_points[i]; }
  int IsClosed() const override { return m_closed; }
  int GetCount() const override { return static_cast<int>(m_points.size()); }
  AcDbEntity* GetAcDbEntity() const override;

  virtual void SetClosed(int closed) { m_closed = closed; }
  virtual void RemoveFirst();
  virtual void RemoveLast();
  virtual void RemoveAll();
  virtual void RemoveAt(int i);
  virtual void SetSize(int count);
  virtual void SetAt(int i, const RvGePoint3d& p) { m_points[i].Set(p.x, p.y, p.z); }
  virtual int Add(const RvGePoint3d& p) { return Add(p.x, p.y, p.z); }
  virtual int Add(double x, double y, double z);
  // Points from the vertices' x and y at the polyline's elevation; bulges are not taken.
  virtual void ConvertFromPolyline(AcDbPolyline* polyline);
  // Simple and fit vertices only; spline control vertices are skipped.
  virtual void ConvertFrom3dPolyline(AcDb3dPolyline* polyline);
  virtual void ConvertFromPoint3dArray(AcArray<AcGePoint3d>& points, int closed);
  virtual AcDb3dPolyline* GetAcDb3dPolyline() const;
  // Every z dropped (elevation 0).
  virtual AcDbPolyline* GetAcDbPolyline() const;

  RvGePoint3d& operator[](int i) { return m_points[i]; }
  const RvGePoint3d& operator[](int i) const { return m_points[i]; }
  const RvGePoint3d& GetAt(int i) const { return m_points[i]; }

protected:
  // Loads the closed flag and the points (a z that is not finite becomes 0).
  void serializePoints(CArchive& ar);

  int m_closed = 0;
  std::vector<RvGePoint3d> m_points;
};

class RvGePolyline3dWithArc : public RvGePolyline3d {
  DECLARE_SERIAL(RvGePolyline3dWithArc)
public:
  RvGePolyline3dWithArc() = default;
  explicit RvGePolyline3dWithArc(int count);
  RvGePolyline3dWithArc(const RvGePolyline3dWithArc& other) = default;
  RvGePolyline3dWithArc& operator=(const RvGePolyline3dWithArc& other) = default;
  ~RvGePolyline3dWithArc() override = default;

  void Serialize(CArchive& ar) override;
  RvGePoint3d GetPoint3dAt(int i) override { return m_points[i]; }
  AcDbEntity* GetAcDbEntity() const override;
  void RemoveFirst() override;
  void RemoveLast() override;
  void RemoveAll() override;
  void RemoveAt(int i) override;
  void SetSize(int count) override;
  // The point-only forms append bulge 0, so the bulges keep pace with the points.
  int Add(const RvGePoint3d& p) override { return Add(p.x, p.y, p.z, 0.0); }
  int Add(double x, double y, double z) override { return Add(x, y, z, 0.0); }
  // Points with their own z, and the vertices' bulges.
  void ConvertFromPolyline(AcDbPolyline* polyline) override;
  // Every vertex, control vertices included, with bulge 0.
  void ConvertFrom3dPolyline(AcDb3dPolyline* polyline) override;
  void ConvertFromPoint3dArray(AcArray<AcGePoint3d>& points, int closed) override;
  AcDb3dPolyline* GetAcDb3dPolyline() const override;
  AcDbPolyline* GetAcDbPolyline() const override;

  using RvGePolyline3d::SetAt;
  virtual void SetAt(int i, const RvGePoint3d& p, double bulge);
  virtual void SetPointAt(int i, const RvGePoint3d& p) { RvGePolyline3d::SetAt(i, p); }
  virtual void SetBulgeAt(int i, double bulge) { m_bulges[i] = bulge; }
  virtual double GetBulgeAt(int i) const { return m_bulges[i]; }
  virtual int Add(const RvGePoint3d& p, double bulge) { return Add(p.x, p.y, p.z, bulge); }
  virtual int Add(double x, double y, double z, double bulge);

  // Lengths kept for callers; the setters store the magnitude limited to [0.1, 10000] (0 and NaN kept).
  void SetArcDist(double d) { m_arcDist = limitDistance(d); }
  void SetLineDist(double d) { m_lineDist = limitDistance(d); }
  double GetArcDist() const { return m_arcDist; }
  double GetLineDist() const { return m_lineDist; }
  int GetBulgeCount() const { return static_cast<int>(m_bulges.size()); }

private:
  static double limitDistance(double d);

  std::vector<double> m_bulges;
  double m_arcDist = 5.0;
  double m_lineDist = 0.0;
};
