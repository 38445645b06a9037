#pragma once
// Included by the source file that holds an MFC extension library's entry point.
#include "afx.h"
