#pragma once
// RvDbEntity: the base of every entity of the product's object modules. It adds the operations that
// tables, exports and other modules ask of any product entity; the base files nothing of its own.
#include "RvKernelTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbmain.h"

class RvDbEntity : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbEntity);
  ~RvDbEntity() override;

  // The entity's kind as a display text (the class name unless a class says otherwise).
  virtual CString typeString() const;
  // The kind code of the object (0 for the bare base).
  virtual RvSt::EntityType entityType() const;
  // The point that tables show for the entity.
  virtual AcGePoint3d tableDataFieldPosition() const;
  // Number, texts and coordinates of a point row; false when the entity has no point row.
  virtual bool tableDataFieldRedPointData(int& number, CString& name, CString& description, double& x, double& y,
                                          double& z, CString& code) const;
  // New plain host entities that stand for the entity in plan and in 3D, appended to entities (the
  // caller owns them); false when there are none.
  virtual bool model2d(AcArray<void*>& entities) const;
  virtual bool model3d(AcArray<void*>& entities) const;
  // The style object of the entity (null for unstyled entities).
  virtual AcDbObjectId styleId() const;

  // The owner-erase flag: set by an owner around erasing the entities it made, so that the entity's
  // own erase knows it is erased together with its owner. Not filed.
  bool isOwnerErase() const { return mOwnerErase; }
  void setOwnerErase(bool ownerErase) { mOwnerErase = ownerErase; }

protected:
  RvDbEntity();

private:
  bool mOwnerErase = false;
};
