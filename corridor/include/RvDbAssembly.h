#pragma once
// RvDbAssembly: the drawing entity of a cross-section template. It has a base point in the drawing and
// numbered assembly offsets (insertion points at fixed offsets and elevations from the base point, the
// first, number 0, at the base point itself), whose groups name the subassemblies of the template in
// attachment order. Registered by name in the corridor object manager, drawn through its assembly style
// and drawing its subassemblies' results through its code style set; design sections and corridor
// intervals take its calculation targets and structure.
#include "RvCrCalculatedState.h"
#include "RvCrOwnedList.h"
#include "RvDbStyleEntity.h"
#include "RvDbSubassembly.h"
#include "RvRsAssemblyOffset.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "afxtempl.h"
#include "dbgrip.h"
#include "gepnt2d.h"
#include "guiddef.h"

class CArchive;
class RvRsTarget;

class RvDbAssembly : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbAssembly);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The registry name of the kind whose results other subassemblies read as marker points.
  static const CString kMarkerPointKind;  // "MarkerPoint"

  // What a grip carries: the base point (kind 0), or an assembly offset by its index in the list.
  struct GripAppData {
    Adesk::Int32 kind = 0;
    Adesk::Int32 index = 0;
  };
  enum GripKind : Adesk::Int32 { kGripBasePoint = 0, kGripOffset = 1 };

  // At (0, 0) with offset 0 at the base point.
  RvDbAssembly();
  // Starts with no offsets, then assignment.
  RvDbAssembly(const RvDbAssembly& other);
  RvDbAssembly& operator=(const RvDbAssembly& other);
  ~RvDbAssembly() override;
  AcRxObject* clone() const override;

  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  Adesk::Boolean isPlanar() const override { return true; }
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;

  AcGePoint2d position() const;
  void setPosition(const AcGePoint2d& position);
  AcDbObjectId corridorStyleSet() const;
  void setCorridorStyleSet(const AcDbObjectId& id);
  int offsetsCount() const;
  // The index must lie in 0 to the count - 1; the assembly keeps the offset.
  RvRsAssemblyOffset* offsetAt(int index) const;
  // The first offset of the number, or null.
  RvRsAssemblyOffset* offsetAtNumber(int number) const;
  // The base point plus the offset's distances; the base point when no offset has the number.
  AcGePoint2d assemblyOffsetPosition(int number) const;
  // The number of the offset point nearest to the point; ties keep the earlier offset; 0 without offsets.
  int numberOfClosestAssemblyOffsetTo(const AcGePoint2d& point) const;

  // ---- structure ----
  // Puts a subassembly appended to the drawing into the group its link names (the caller has this
  // assembly open for write); false when it does not open, no offset has its number or its base
  // subassembly is in no group of that offset.
  bool addSubassemblyId(const AcDbObjectId& id);
  // The same for a subassembly the caller already holds open (an unerased one, which is still open for
  // write while it is reported and cannot be opened again).
  bool addSubassembly(const RvDbSubassembly* subassembly);
  // Takes an erased subassembly out of its group, hanging what hung on it where it hung; false when it
  // is in no group.
  bool removeSubassembly(RvDbSubassembly* subassembly);
  // Moves the subassembly, with everything hanging on it, to the new attachment and recalculates it.
  void cahngeSubassemblyBasePointLink(const AcDbObjectId& id, const RvDbSubassembly::BasePointLink& link);
  // Empties every group (the groups stay, nothing is erased).
  void removeAllSubassemblies();
  // A new offset at (offset, elevation), numbered after the last one and named by its side.
  void appendAssemblyOffset(const AcGePoint2d& point);
  // Removes the offset with its subassemblies (erased); false for offset 0 or an absent number.
  bool removeAssemblyOffset(int number);

  // Calculates every subassembly in structure order, a second time when one is of the marker kind;
  // with `redraw` each is redrawn.
  void recalcAllSubassemblies(int redraw) const;

  // ---- queries ----
  // Offset by offset, group by group, in entry order.
  void getAllSubassemblies(AcDbObjectIdArray& ids) const;
  void getAllSubassemblies(CMap<Adesk::Int64, Adesk::Int64, Adesk::Int64, Adesk::Int64>& ids) const;
  // "O" and "E" targets of every offset (the first named "Ось трассы"), then those of every
  // subassembly; the caller owns them.
  void getAllTargets(AcArray<RvRsTarget*>& targets, AcDbObject* owner) const;
  void getCodes(AcArray<CString>& points, AcArray<CString>& links, AcArray<CString>& shapes) const;
  // The first point of every subassembly of the marker kind, under the subassembly's name.
  void getMarkerPoints(AcArray<RvCrMarkerPoint>& markers) const;

  // ---- naming ----
  // In a drawing the name is made unique among its assemblies and the registry follows it; offset 0
  // takes the name too. Unchanged when no unique name is found.
  void setName(const CString& name) override;
  void setNameWithoutCheck(const CString& name);

  // ---- drawing ----
  // The anchor of the drawn extents (the base point and the subassemblies' extents) for a label anchor
  // type; (0, 0) for a type outside the table.
  AcGePoint2d acadLocationPoint(RvSt::AnchorLocationType type) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // 301 for a version above 2; the filer's status when a field does not read (its own fields unchanged).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // 1 stored or read; 0 for a version above 2, a negative count or an offset refused (the assembly
  // unchanged). The date parts are kept year, day, month, as the command modules write them.
  int serialize(CArchive& archive);

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pickPoint,
                                      const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                      AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                     const AcGeVector3d& viewDirection, int flags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int flags) override;
  void subGripStatus(AcDb::GripStat status) override;

  // The record becomes this entity's until the grips go.
  AcDbGripData* grip_create(const AcGePoint3d& point, GripAppData* record) const;
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, double gripSize);
  static void grip_viewportDraw(AcDbGripData* grip, AcGiViewportDraw* draw, const AcDbObjectId& entityId,
                                AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, int gripSize);

private:
  void deleteOffsets();
  bool addSubassemblyByLink(const AcDbObjectId& id, const RvDbSubassembly::BasePointLink& link);
  void clearGripRecords() const;
  // The first group holding the id and the entry's index; false when none does.
  bool findSubassembly(const AcDbObjectId& id, int& offset, int& group, int& entry) const;

  AcDbObjectId mCodeStyleSet;
  AcGePoint2d mPosition;
  RvCrOwnedList<RvRsAssemblyOffset> mOffsets;
  // The records handed out with the grips, freed when the grips go.
  mutable RvCrOwnedList<GripAppData> mGripRecords{8};
  Adesk::Int32 mRecalculate = 0;
};
