// AcRxService.
#include "rxsrvice.h"

AcRxService::~AcRxService() = default;
