#pragma once
// The toolbox's dialog templates, registered for the module while it is loaded.
#include "afxdlgs.h"

// Template ids of the toolbox's dialogs.
constexpr UINT kRvUtGradeCalculateDialog = 200;
constexpr UINT kRvUtPickLayersDialog = 7000;

// The module whose resources hold the toolbox's dialog templates.
HINSTANCE rvutDialogResources();
