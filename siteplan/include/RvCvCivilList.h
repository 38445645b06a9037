#pragma once
// RvCvCivilList: what the three site-plan lists (pavements, small architectural forms, landscaping) share
// on the table document: the rows are built from the drawing when a table is written (or counted) and
// emptied afterwards, and the record holds nothing beyond the table document's fields and the list's own
// version. Each list gives its name, document type, default table style, values and rows.
#include "RvDbTableData.h"

class RvCvCivilList : public RvDbTableData {
public:
  // The filing version of the lists; a newer one is refused with eMakeMeProxy (301).
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  ~RvCvCivilList() override = default;

  // Builds the rows, takes their number and empties them again.
  int approximateItemCount() const override;
  // The rows built by the table being written.
  int itemCount() const override;
  // Builds the rows; always true.
  bool startCreateTable(RvDbTableStyle* style) const override;
  // Empties the rows.
  void finishCreateTable(RvDbTableStyle* style) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // A list of the name (the name a new list bears).
  explicit RvCvCivilList(const ACHAR* name);
  RvCvCivilList(const RvCvCivilList& other) = default;
  // The table document's part only.
  RvCvCivilList& operator=(const RvCvCivilList& other);

  // The rows of the class, kept per class (one table is written at a time).
  virtual void makeFeatureDataArray() const = 0;
  virtual int rowCount() const = 0;
  virtual void clearRows() const = 0;
};
