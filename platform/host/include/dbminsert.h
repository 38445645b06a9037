#pragma once
// AcDbMInsertBlock: a block reference repeated in rows and columns. Copy (row r, column c) lies at
// c x columnSpacing along the reference's rotated X direction and r x rowSpacing along its Y direction
// from the insertion point; copy (0, 0) is the reference itself.
#include "dbents.h"

class AcDbMInsertBlock : public AcDbBlockReference {
public:
  ACRX_DECLARE_MEMBERS(AcDbMInsertBlock);
  AcDbMInsertBlock();
  AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRec, Adesk::UInt16 columns, Adesk::UInt16 rows,
                   double colSpacing, double rowSpacing);

  Adesk::UInt16 columns() const;
  // eInvalidInput for 0.
  Acad::ErrorStatus setColumns(Adesk::UInt16 columns);
  Adesk::UInt16 rows() const;
  Acad::ErrorStatus setRows(Adesk::UInt16 rows);
  double columnSpacing() const;
  Acad::ErrorStatus setColumnSpacing(double spacing);
  double rowSpacing() const;
  Acad::ErrorStatus setRowSpacing(double spacing);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  // The displacement of copy (row, column) in world coordinates.
  AcGeVector3d offsetOf(int row, int column) const;
  Adesk::UInt16 mColumns = 1, mRows = 1;
  double mColumnSpacing = 0.0, mRowSpacing = 0.0;
};
