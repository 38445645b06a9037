#pragma once
// The border a section view's title is framed by: that of every view title (rvview::titleBorder).
#include "rvviewFrame.h"

namespace rvscview {

using rvview::TitleBorder;
using rvview::titleBorder;

}  // namespace rvscview
