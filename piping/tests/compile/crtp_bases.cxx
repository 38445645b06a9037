// The network tables' selection accessors cast themselves to the table deriving from them and so take only
// that table: each case below, chosen by RV_CHECK, derives a class either from the accessors of its own
// kind, which compiles, or from those of another table, which must not compile. The compile checks of the
// piping tests compile it once per case.
#include "RvDbTableDataNetworkWell.h"
#include "RvNtNetSelection.h"

#if RV_CHECK == 1
// A table of its own.
class OwnTable : public RvNtTableNetSelection<OwnTable> {
public:
  OwnTable() {}
};
OwnTable ownTable;
#elif RV_CHECK == 2
// A table deriving from the accessors of the well table.
class WrongTable : public RvNtTableNetSelection<RvDbTableDataNetworkWell> {
public:
  WrongTable() {}
};
WrongTable wrongTable;
#else
#error "RV_CHECK names no case"
#endif
