#pragma once
// How the engine's routines are declared: C linkage, exported from the library, every argument by address.
#if defined(RV_ENGINE_BUILD)
#define RV_ENGINE_API extern "C" __attribute__((visibility("default")))
#else
#define RV_ENGINE_API extern "C"
#endif

// The few classes the library exports beside its routines (indexes that callers keep between calls).
#if defined(RV_ENGINE_BUILD)
#define RV_ENGINE_CLASS __attribute__((visibility("default")))
#else
#define RV_ENGINE_CLASS
#endif
