/*
 * Binds the shared styled template to the kernel entity, decides which record versions carry the
 * draw block fields, and keeps an erase parent per object.
 */
#pragma once
// RvDbStyleEntity: the styled base of every custom entity that is not a curve.
#include "RvDbStyled.h"

class RvDbStyleEntity : public RvDbStyled<RvDbEntity> {
public:
  ACRX_DECLARE_MEMBERS(RvDbStyleEntity);
  ~RvDbStyleEntity() override;

  CString objectTypeName() const override;
  bool updateDataByStyle();
  void updateCreatedDefault();
  void updateModifiedDefault();

  void setParentForErase(AcDbObject* parent);
  void resetParentForErase();
  AcDbObjectId idParenForErase() const { return mParentForEraseId; }
  AcDbObject* parenForErase() const { return mParentForErase; }
  bool isParentForEraseSet() const { return mParentForEraseSet; }

  RvDbStyleEntity& operator=(const RvDbStyleEntity& other);

protected:
  RvDbStyleEntity();
  RvDbStyleEntity(const RvDbStyleEntity& other);
  bool readsDrawBlockFields(Adesk::UInt32 version) const override;

private:
  bool mParentForEraseSet = false;
  AcDbObjectId mParentForEraseId;
  // A raw pointer is usable only while that object stays open; the id beside it can be opened
  // again later.
  AcDbObject* mParentForErase = nullptr;
};
