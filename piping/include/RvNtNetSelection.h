#pragma once
// RvNtNetSelection: the networks a network table lists, and the accessors the two network tables (the
// element table and the well table) give them: a network type ("Все типы сетей" admits every type), all
// networks or only the named ones. Each accessor asserts its table open for read or write; a setter that
// changes a value marks the table changed.
#include "acarray.h"
#include "afxstr.h"

struct RvNtNetSelection {
  CString netType;
  // The owner sets it before the first build; a new table lists only the networks named to it.
  bool selectAll = false;
  AcArray<CString> selected;
};

// The accessors of a table's selection, for the Table deriving from it only (it casts itself to Table).
template <class Table>
class RvNtTableNetSelection {
public:
  CString netType() const;
  void setNetType(const CString& type);
  bool selectAllNets() const;
  void setSelectAllNet(const int& all);
  AcArray<CString> selectedNets() const;
  void setSelectedNets(const AcArray<CString>& names);

protected:
  RvNtNetSelection mSelection;

private:
  friend Table;
  RvNtTableNetSelection() = default;

  const Table& table() const { return static_cast<const Table&>(*this); }
  Table& table() { return static_cast<Table&>(*this); }
};
