#include "rvobjectname.h"

#include "rxboiler.h"

ACRX_NO_CONS_DEFINE_MEMBERS(RvDbObjectNamePE, AcRxObject)
