// The core module's string table.
#include "windows.h"

namespace {

const RvStringResource kStrings[] = {
    {1038, u"*Различные*"},  // values that differ between the objects shown
};

RvStringTable gStrings(kStrings);

}  // namespace
