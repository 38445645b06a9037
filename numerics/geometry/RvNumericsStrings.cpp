// The numerics module's string table: the texts of the surface file messages.
#include "RvNumericsStrings.h"

#include "RvGeSurface.h"

namespace {

const RvStringResource kStrings[] = {
    {1016, u"Точек"},
    {1017, u"Граней"},
    {1018, u"Горизонталей"},
    {1019, u"Структурных линий"},
    {1020, u"Границ"},
    {1021, u"Опорных точек"},
    {1022, u"Красных горизонталей"},
    {kRvStrSurfaceSaveError, u"Ошибка сохранения в файле %s поверхности."},
    {kRvStrSurfaceLoadError, u"Ошибка загрузки в файле %s поверхности."},
    {kRvStrSurfaceUnknownError, u"Неизвестная ошибка сохранения."},
    {kRvStrSurfaceFormatError, u"Некорректный формат файла %s поверхности."},
    {kRvStrSurfaceVersionError, u"Некорректная версия файла %s поверхности."},
};

// Registered for this module's handle while the module is loaded.
RvStringTable gStrings(kStrings);

}  // namespace

HINSTANCE rvNumericsStringModule() { return gStrings.module(); }
