#pragma once
// RvRsStreetSection: the catalogue of street cross sections that a 3D street holds and files with itself.
// Each section is named (names compare without regard to case) and made of bands on the left and on the
// right of the axis, from the axis outward; a band gives the distance from the axis to its offset line,
// its slope, an integer code, two texts and a colour. A vertex of a 3D street names one section by its
// index and takes its widths, slopes and colours from it.
//
// The catalogue can also be kept in a file of its own (Load, Save), written in the framework's archive
// form. Saving writes the whole file beside the old one and puts it in the old one's place only when it
// was written whole, so a failed save keeps the old file.
#include "RvCmColor.h"
#include "RvRsObject.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "afxtempl.h"

class AcDbDwgFiler;
class CArchive;

class RvRsStreetSection : public RvRsObject {
public:
  struct RvBand {
    Adesk::Int32 code = 0;
    // The distance from the axis to the band's offset line.
    double width = 0.0;
    double slope = 0.0;
    CString text1;
    CString text2;
    RvCmColor color;
  };

  struct COneSection {
    COneSection() = default;
    COneSection(const COneSection& other);
    COneSection& operator=(const COneSection& other);

    CArray<RvBand, const RvBand&> leftBands;
    CArray<RvBand, const RvBand&> rightBands;
    CString name;
    CString note;
  };

  // The file the catalogue is kept in until another is set.
  static constexpr const ACHAR* kDefaultFileName = u"c:\\StreetTemp.log";
  // The first text of a catalogue file.
  static constexpr const ACHAR* kFileHeader = u"Vestrel Street sections File.";

  // No sections; the file name is the default one.
  explicit RvRsStreetSection(AcDbObject* owner = nullptr);
  // The owner and the sections; the copy has no file name.
  RvRsStreetSection(const RvRsStreetSection& other);
  // The other's sections and owner; the file name stays.
  RvRsStreetSection& operator=(const RvRsStreetSection& other);
  RvRsStreetSection* operator=(const RvRsStreetSection* other);
  ~RvRsStreetSection() override;

  int numSections() const;
  // Indices outside 0 .. numSections - 1 raise the framework's invalid-argument exception and change
  // nothing.
  COneSection getSectionAt(int index) const;
  // The same without a copy.
  const COneSection& section(int index) const;
  void setSectionAt(COneSection section, int index);
  void removeSectionAt(int index);
  // The index of the first section of the same name (that section stays as it is); otherwise the
  // section is appended and its new index is the answer.
  int appendSection(COneSection section);
  // The first section of that name; -1 when none.
  int getSectionByName(const CString& name) const;
  // The colour of a band: the section index lowered to the last section when larger, the band index
  // brought into its list (left when `left` is non-zero). No section or no band in the list raises the
  // invalid-argument exception.
  RvCmColor getBandColor(int sectionIndex, int bandIndex, int left) const;

  // The catalogue file for Load and Save.
  CString getFileName() const { return mFileName; }
  void setFileName(const CString& fileName) { mFileName = fileName; }

  // The record inside the owner's DWG data: no version, the section count, each section with its bands.
  // A record that does not read whole is refused and leaves the catalogue as it was. The filer's status.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // The catalogue file through the framework's archive. Loading replaces the sections by those of the
  // file, read up to its end; a section cut short by the end of the file, or a count or number that no
  // section can hold, raises the framework's archive exception with the sections read before kept.
  virtual void Serialize(CArchive& archive);
  // 1 when the whole file was read (the sections read before a failure stay), 0 otherwise; 0 at once
  // without a file name.
  int Load();
  // 1 when the whole file was written and has replaced the old one; 0 otherwise (the old file stays).
  int Save();

private:
  CArray<COneSection, const COneSection&> mSections;
  CString mFileName;
};
