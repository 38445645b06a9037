#pragma once
// The surface files' fuzz targets: the bytes are one file of a surface whose other file is whole.
#include <cstddef>
#include <cstdint>

enum class RvFuzzSurfaceFile { points, faces };

// Writes the bytes as the given file beside a whole other file and opens the surface on the pair.
int rvFuzzSurfaceFile(RvFuzzSurfaceFile which, const uint8_t* data, size_t size);
