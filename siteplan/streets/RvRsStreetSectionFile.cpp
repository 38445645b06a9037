// The catalogue file: the header text and the number 1.0, then each section with its bands in the
// framework's archive form, up to the end of the file. A band here is its colour text first, then its
// numbers and texts (the DWG record has the numbers first).
#include <cmath>
#include <cstdlib>
#include <string>

#include "RvRsStreetSection.h"
#include "afxarchive.h"
#include "afxfile.h"
#include "dbfiler.h"
#include "rvfile.h"
#include "rvtext.h"
#include "rvutColors.h"

namespace {

constexpr double kSectionFileNumber = 1.0;
// The transfer block of the catalogue file's archive.
constexpr int kSectionFileBuffer = 512;

using RvFileBands = CArray<RvRsStreetSection::RvBand, const RvRsStreetSection::RvBand&>;

void storeSectionFileBands(CArchive& archive, const RvFileBands& bands) {
  archive << static_cast<Adesk::Int32>(bands.GetSize());
  for (INT_PTR i = 0; i < bands.GetSize(); ++i) {
    const RvRsStreetSection::RvBand& band = bands[i];
    archive << rvedColorToString(band.color) << band.slope << band.width << band.code << band.text1 << band.text2;
  }
}

// A count or number that no section can hold is damage: it ends the reading as a cut file does.
void refuseSectionFile(CArchive& archive) {
  AfxThrowArchiveException(CArchiveException::genericException, archive.m_strFileName);
}

void loadSectionFileBands(CArchive& archive, RvFileBands& bands) {
  Adesk::Int32 count = 0;
  archive >> count;
  if (count < 0) refuseSectionFile(archive);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    RvRsStreetSection::RvBand band;
    CString colorText;
    archive >> colorText >> band.slope >> band.width >> band.code >> band.text1 >> band.text2;
    if (!std::isfinite(band.slope) || !rvdbIsMeasure(band.width)) refuseSectionFile(archive);
    band.color = rvedStringToColor(colorText);
    bands.Add(band);
  }
}

// The archive has given every byte of its file: the sections end here.
bool sectionFileAtEnd(CArchive& archive) {
  CFile* file = archive.GetFile();
  return archive.IsBufferEmpty() && (file == nullptr || file->GetPosition() >= file->GetLength());
}

// The catalogue through an archive of the file with the file's transfer block; false at any framework
// exception.
bool serializeSectionFile(RvRsStreetSection& catalogue, CFile& file, CArchive::Mode mode) {
  try {
    CArchive archive(&file, mode, kSectionFileBuffer);
    archive.m_strFileName = catalogue.getFileName();
    catalogue.Serialize(archive);
    archive.Close();
  } catch (CException* error) {
    error->Delete();
    return false;
  }
  return true;
}

}  // namespace

void RvRsStreetSection::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive << CString(kFileHeader) << kSectionFileNumber;
    for (INT_PTR i = 0; i < mSections.GetSize(); ++i) {
      const COneSection& section = mSections[i];
      archive << section.name << section.note;
      storeSectionFileBands(archive, section.leftBands);
      storeSectionFileBands(archive, section.rightBands);
    }
    return;
  }
  // Neither the header nor the number is checked: a file under another header still loads.
  CString header;
  double number = 0.0;
  archive >> header >> number;
  assertWriteEnabled();
  mSections.RemoveAll();
  while (!sectionFileAtEnd(archive)) {
    COneSection section;
    archive >> section.name >> section.note;
    loadSectionFileBands(archive, section.leftBands);
    loadSectionFileBands(archive, section.rightBands);
    mSections.Add(section);
  }
}

int RvRsStreetSection::Load() {
  if (mFileName.IsEmpty()) return 0;
  CFile file;
  if (!file.Open(mFileName, CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite)) return 0;
  return serializeSectionFile(*this, file, CArchive::load) ? 1 : 0;
}

int RvRsStreetSection::Save() {
  if (mFileName.IsEmpty()) return 0;
  CMemFile memory;
  if (!serializeSectionFile(*this, memory, CArchive::store)) return 0;
  const auto length = static_cast<size_t>(memory.GetLength());
  BYTE* bytes = memory.Detach();
  const bool written =
      rv::replaceFileWhole(rv::osPath(mFileName.str()), std::string_view(reinterpret_cast<const char*>(bytes), length));
  std::free(bytes);
  return written ? 1 : 0;
}
