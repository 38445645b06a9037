// libFuzzer target: any bytes as a street cross-section catalogue file, read through the framework's
// archive as the catalogue's Load reads it. A file that does not read whole raises the archive's
// exception, with the sections read before it kept; every section then answers its band colours.
#include <cstddef>
#include <cstdint>

#include "RvRsStreetSection.h"
#include "afxarchive.h"
#include "afxfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CMemFile file;
  file.Write(data, static_cast<UINT>(size));
  file.SeekToBegin();
  RvRsStreetSection catalogue;
  try {
    CArchive archive(&file, CArchive::load, 512);
    catalogue.Serialize(archive);
  } catch (CException* error) { error->Delete(); }
  for (int s = 0; s < catalogue.numSections(); ++s) {
    const RvRsStreetSection::COneSection section = catalogue.getSectionAt(s);
    for (int b = -1; b <= section.leftBands.GetSize(); ++b) {
      if (!section.leftBands.IsEmpty()) catalogue.getBandColor(s, b, 1);
      if (!section.rightBands.IsEmpty()) catalogue.getBandColor(s, b, 0);
    }
  }
  return 0;
}
