#pragma once
// Template ids of the core module's dialogs.
#include "windows.h"

constexpr UINT kRvbsSelectColorTemplate = 100;
constexpr UINT kRvbsProgressTemplate = 101;
constexpr UINT kRvbsLineTypeTemplate = 109;
constexpr UINT kRvbsLineWeightTemplate = 110;
constexpr UINT kRvbsLayersTableTemplate = 111;
constexpr UINT kRvbsTextStyleTemplate = 112;
constexpr UINT kRvbsHatchTemplate = 113;
