#pragma once
// What the kernel's tests share: appending an entity to a drawing's model space.
#include "rvdbtest.h"

using rvdbtest::appendToModelSpace;
