#pragma once
// RvDbVolumeMaterialSection: the cross-section of one material at one sample line. It holds closed
// shapes in the section plane (x the offset across the line, negative to the left, y the elevation): the
// first list the design-section shapes or the regions where the first surface group lies below the
// second, the second list the regions where it lies above. It reports their areas weighted by the
// material's coefficients and draws them inside every section view of its sample line with the
// material's corridor shape style; outside section views it draws nothing.
#include "RvDbStyleEntity.h"
#include "RvVlTypes.h"
#include "acarray.h"
#include "gept2dar.h"

class AcDbPolyline;
class AcGePolyline2d;
class RvRsVolumeMaterial;
class RvRsVolumeMaterialCriteria;

class RvDbVolumeMaterialSection : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbVolumeMaterialSection);

  // Version 2 adds the three coefficients to the record.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  using Shape = AcGePoint2dArray;
  using ShapeList = AcArray<Shape>;

  RvDbVolumeMaterialSection();
  RvDbVolumeMaterialSection(const RvDbVolumeMaterialSection& other);
  ~RvDbVolumeMaterialSection() override;
  // The styled-entity fields, both ids, both names, the type, the coefficients and both shape lists.
  RvDbVolumeMaterialSection& operator=(const RvDbVolumeMaterialSection& other);

  // Recomputes the shapes from the material at the sample line.
  void calculate(const RvRsVolumeMaterial* material);
  // Finds its material again through the computation object (list by name, letter case significant;
  // material by name, letter case ignored) and calculates; nothing when either is missing.
  void update();
  // The absolute areas of the two lists; with the flag each weighted by the material's coefficient of
  // the stored criteria type.
  void getArea(double& first, double& second, bool useCoefficients) const;

  AcDbObjectId sampleLineId() const;
  AcDbObjectId materialDataId() const;
  void setMaterialDataId(const AcDbObjectId& id);
  CString materialName() const;
  CString materialSetName() const;
  RvVl::CriteriaType typeCriteria() const;
  double coeffCut() const;
  double coeffSlope() const;
  double coeffAdditionalSlope() const;
  const ShapeList& firstShapes() const;
  const ShapeList& secondShapes() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 2 gives eMakeMeProxy (301); a record that does not read whole leaves the section as
  // it was; version 1 holds no coefficients (1.0 until calculated again).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  friend class RvDbVolumeComputeMaterials;
  void setSampleLineId(const AcDbObjectId& id);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  void subViewportDraw(AcGiViewportDraw* viewportDraw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

public:
  // The steps of a calculation, open to the module's tests.
  // The outlines of the design-section shapes that carry a shape code of the criterion (once per code
  // they carry), at absolute elevations, appended to the first list.
  void calculateRedSectionShapes(const RvRsVolumeMaterialCriteria* criteria);
  // The regions between the criterion's two surface groups across the swath.
  void calculateSurfaces(const RvRsVolumeMaterialCriteria* criteria, AcGePolyline2d* swath, double leftWidth,
                         double rightWidth);
  // Surface polylines merged into non-overlapping upper (or lower) envelopes.
  static void createSurfacePolyline(const ShapeList& polylines, ShapeList& result, bool upper);
  // Joins two surface polylines running with increasing offset; collects the regions where a lies below
  // b and above b when the lists are given. True when they overlapped or met end to start.
  static bool joinSurfacePolyline(const Shape& a, const Shape& b, ShapeList& joined, bool upper, ShapeList* below,
                                  ShapeList* above);
  // Splits a polyline at an offset into the left and the right piece (new polylines the caller owns).
  static void trimPolyAt(const AcDbPolyline* polyline, double offset, AcDbPolyline*& left, AcDbPolyline*& right);
  // The elevation of a polyline at an offset; 1e20 beyond its ends.
  static double elevationAt(const AcDbPolyline* polyline, double offset);

protected:
  // The calculated state, which a test's derived section may set directly.
  AcDbObjectId mSampleLineId;
  AcDbObjectId mMaterialDataId;
  ShapeList mFirst;
  ShapeList mSecond;
  CString mMaterialName;
  CString mMaterialSetName;
  RvVl::CriteriaType mType = RvVl::kCriteriaCut;
  double mCoeffCut = 1.0;
  double mCoeffSlope = 1.0;
  double mCoeffAdditionalSlope = 1.0;
};
