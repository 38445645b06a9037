#pragma once
// Writing and reading one surface container's file.
#include "RvGeSurface.h"

// The version double both surface files carry after their header.
inline constexpr double kRvSurfaceFileVersion = 1.0;

// Creates or truncates the file and archives the container into it (512-byte archive buffer). 1 on
// success; 0 for an empty name or any error, without a message.
int rvSaveSurfaceFile(CObject& container, const CString& fileName);
// Loads the container from the file: missing for an empty name or no file; refused when the file exists
// but could not be read to the end (then the owner, when there is one, shows the load box for `kind`) or
// `headerRefused` was set by the container's Serialize (which has shown its own box).
RvGeLoadResult rvLoadSurfaceFile(CObject& container, const CString& fileName, const bool& headerRefused,
                                 RvGeSurface* owner, RvMt::ObjectType kind);

// Whether the face's point indexes lie in 0..points-1 (only from 0 up when points is negative: the
// points are not known) and its links in -1..faces-1.
bool rvFaceFits(const RvGeFace& face, int points, int faces);

// Writes a file's header string and version.
void rvWriteSurfaceHeader(CArchive& ar, const char16_t* header);
// Reads a file's header string and version: true when they are `header` (in any case) and 1.0.
// Otherwise the owner (when there is one) shows the format or version box for `kind`, and false.
bool rvReadSurfaceHeader(CArchive& ar, const char16_t* header, RvGeSurface* owner, RvMt::ObjectType kind);
