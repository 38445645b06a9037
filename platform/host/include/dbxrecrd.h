#pragma once
// AcDbXrecord: an object holding a result-buffer chain of any group codes, kept and filed as given.
#include "dbmain.h"

class AcDbXrecord : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbXrecord);
  AcDbXrecord();
  ~AcDbXrecord() override;

  // A new copy of the data (null when empty); the caller releases it with acutRelRb.
  Acad::ErrorStatus rbChain(resbuf** ppRb, AcDbDatabase* auxDb = nullptr) const;
  // Replaces the data by a copy of the chain; eInvalidResBuf for a group code the host does not
  // allow in xrecords (below 1... codes 5 and 105 and the extended-data codes 1000 and above).
  Acad::ErrorStatus setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb = nullptr);
  bool isXlateReferences() const { return mXlate; }
  void setXlateReferences(bool translate) { mXlate = translate; }
  AcDb::DuplicateRecordCloning mergeStyle() const override { return mMergeStyle; }
  void setMergeStyle(AcDb::DuplicateRecordCloning style) { mMergeStyle = style; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  resbuf* mData = nullptr;
  bool mXlate = true;
  AcDb::DuplicateRecordCloning mMergeStyle = AcDb::kDrcIgnore;
};
