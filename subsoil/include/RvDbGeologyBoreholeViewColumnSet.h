#pragma once
// RvDbGeologyBoreholeViewColumnSet ("Набор колонок окна колонки"): the ordered columns of a borehole column
// window, left to right, each linked to its neighbours. It is a named template in the geology style tree
// and the set each column window embeds and files inside its own record.
#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsGeologyBoreholeViewColumn.h"

class RvDbGeologyBoreholeViewColumnSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbGeologyBoreholeViewColumnSet();
  // The base's fields, the block option and name, and copies of the other set's columns.
  RvDbGeologyBoreholeViewColumnSet(const RvDbGeologyBoreholeViewColumnSet& other);
  ~RvDbGeologyBoreholeViewColumnSet() override;
  RvDbGeologyBoreholeViewColumnSet& operator=(const RvDbGeologyBoreholeViewColumnSet& other);

  int count() const;
  // Null for an index outside the set, and first and last of an empty set.
  RvRsGeologyBoreholeViewColumn* at(int index) const;
  RvRsGeologyBoreholeViewColumn* first() const;
  RvRsGeologyBoreholeViewColumn* last() const;
  // Takes the column (made the set's own, linked after the last); its index. Null is ignored (-1).
  int append(RvRsGeologyBoreholeViewColumn* column);
  // Takes the column at the index 0 to count; an index outside or a null column is refused (false) and
  // a refused column stays the caller's.
  bool insertAt(int index, RvRsGeologyBoreholeViewColumn* column);
  // Deletes the column at the index, linking its neighbours; nothing outside the set.
  void removeAt(int index);
  // Swap the column with its left (right) neighbour; false at that end or outside the set.
  bool moveColumnLeft(int index);
  bool moveColumnRight(int index);

  bool insertBlock() const;
  void setInsertBlock(bool insert);
  CString blockName() const;
  void setBlockName(const CString& name);

  // The object that embeds the set, else the set itself; the owner of every column.
  AcDbObject* ownerDbObject() const;
  virtual void setOwnerDbObject(AcDbObject* owner);
  // Appends one shown element column of gap 5 with the drawing's standard element column style.
  virtual void createDefault();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; the columns are taken only when
  // all of them read (a refused record leaves the set's own fields and columns as they were).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  void clearAllColumn();

private:
  void relink();

  bool mInsertBlock = false;
  CString mBlockName;
  std::vector<std::unique_ptr<RvRsGeologyBoreholeViewColumn>> mColumns;
  AcDbObject* mOwner = nullptr;
};
