#include "RvNtNetSelection.h"

#include "RvDbTableDataNetworkEntity.h"
#include "RvDbTableDataNetworkWell.h"
#include "RvNtTableFrame.h"

template <class Table>
CString RvNtTableNetSelection<Table>::netType() const {
  table().assertReadEnabled();
  return mSelection.netType;
}

template <class Table>
void RvNtTableNetSelection<Table>::setNetType(const CString& type) {
  table().assertWriteEnabled();
  rvntTableChange(table(), mSelection.netType, type);
}

template <class Table>
bool RvNtTableNetSelection<Table>::selectAllNets() const {
  table().assertReadEnabled();
  return mSelection.selectAll;
}

template <class Table>
void RvNtTableNetSelection<Table>::setSelectAllNet(const int& all) {
  table().assertWriteEnabled();
  rvntTableChange(table(), mSelection.selectAll, all != 0);
}

template <class Table>
AcArray<CString> RvNtTableNetSelection<Table>::selectedNets() const {
  table().assertReadEnabled();
  return mSelection.selected;
}

template <class Table>
void RvNtTableNetSelection<Table>::setSelectedNets(const AcArray<CString>& names) {
  table().assertWriteEnabled();
  rvntTableChange(table(), mSelection.selected, names);
}

template class RvNtTableNetSelection<RvDbTableDataNetworkEntity>;
template class RvNtTableNetSelection<RvDbTableDataNetworkWell>;
