// The column style kind base casts itself to the kind deriving from it and so takes only that kind: each
// case below, chosen by RV_CHECK, derives a class either from the base of its own kind, which compiles, or
// from the base of another kind, which must not compile. The compile checks of the geology tests compile it
// once per case.
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvGoColumnStyleKind.h"

#if RV_CHECK == 1
// A kind of its own, without layouts or settings.
class OwnKind : public RvGoColumnStyleKind<OwnKind, 0> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

private:
  friend struct rvgocolumn::KindAccess;
  void drawContent(const rvgocolumn::ColumnDraw&) const {}
};
OwnKind ownKind;
#elif RV_CHECK == 2
// A kind deriving from the base of the aquifer column.
class WrongKind : public RvGoColumnStyleKind<RvDbGeologyBoreholeViewColumnStyleAquifer, 1, rvgocolumn::LevelSign> {
public:
  WrongKind() {}
};
WrongKind wrongKind;
#else
#error "RV_CHECK names no case"
#endif
