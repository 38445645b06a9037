// The toolbox module's string table.
#include "rvutMessages.h"
#include "windows.h"

namespace {

const RvStringResource kStrings[] = {
    {RVUT_IDS_INVALID_LAYER_NAME,
     u"Неправильный символ в имени слоя.\n\nСледующие символы являются недопустимыми:\n <>/\\\":?*|=`"},
};

RvStringTable gStrings(kStrings);

}  // namespace
