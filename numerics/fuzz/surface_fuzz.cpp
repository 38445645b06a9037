// Opens a surface on a fuzzed points or faces file and a whole file of the other kind.
#include "surface_fuzz.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RvGeSurface.h"
#include "rvmessagebox.h"
#include "windows.h"

namespace {

const char16_t kName[] = u"Fuzz";

struct Folder {
  std::filesystem::path root, points, faces;
  Folder() {
    root = std::filesystem::temp_directory_path() / ("rvfuzz_surface_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Fuzz");
    points = root / "Fuzz" / "Fuzz.pnt";
    faces = root / "Fuzz" / "Fuzz.tin";
    // The answer every box gets: the surface shows one for each file it refuses.
    rvMessageBoxes::setDefaultAnswer(IDOK);
  }
};

const Folder& folder() {
  static const Folder f;
  return f;
}

// A whole pair: three points and the face on them.
void writeWholePair() {
  RvGeSurfacePoints points;
  points.Add(0, 0, 1);
  points.Add(1, 0, 2);
  points.Add(0, 1, 3);
  points.SaveAs(CString(folder().points.c_str()));
  RvGeSurfaceFaces faces;
  RvGeFace face;
  face.Set(0, 1, 2, -1, -1, -1);
  faces.Add(face);
  faces.SaveAs(CString(folder().faces.c_str()));
}

}  // namespace

int rvFuzzSurfaceFile(RvFuzzSurfaceFile which, const uint8_t* data, size_t size) {
  writeWholePair();
  const std::filesystem::path& fuzzed = which == RvFuzzSurfaceFile::points ? folder().points : folder().faces;
  std::ofstream(fuzzed, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  RvGeSurface surface{CString(kName)};
  surface.Init(CString(folder().root.c_str()));
  surface.Open();
  const double* points = surface.GetCachePoints();
  const int* indexes = surface.GetCacheIndexes();
  // The cache is what the mathematics library reads: every index must name a point.
  volatile double sum = 0;
  const int count = surface.GetSurfacePoints().GetCount();
  for (int i = 0; points && indexes && i < 3 * surface.GetSurfaceFaces().GetCount(); ++i)
    if (indexes[i] >= 1 && indexes[i] <= count) sum = sum + points[3 * (indexes[i] - 1)];
  rvMessageBoxes::clearRecords();
  return 0;
}
