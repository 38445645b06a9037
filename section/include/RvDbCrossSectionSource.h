#pragma once
// RvDbCrossSectionSource: one named family of cross sections of an alignment (a section drawn by hand,
// the ground line of a relief surface, or a corridor's design section), listed in the alignment's
// sections root. Every sample line of the alignment holds at most one cross section per source; the
// source keeps no list of them and finds them through the root's sample lines. It stores and files the
// parameters by which other modules compute its sections (surface, link codes, border, rounding,
// clean-up, update switches; nothing here interprets them) and the display defaults its new sections
// take (style, label set, layer, tooltip). It draws nothing of its own; erasing it erases its sections.
#include "RvDbStyleEntity.h"
#include "RvScTypes.h"
#include "RvStValueTypes.h"
#include "acarray.h"
#include "dbidar.h"

class RvDbSections;
class RvRsSectionSurface;

class RvDbCrossSectionSource : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbCrossSectionSource);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;

  // Named "Сечение", number -1, manual, no root; adds this alignment's point and marks point types,
  // precision 2, clean-up thresholds 0.1 and 0.5.
  RvDbCrossSectionSource();
  RvDbCrossSectionSource(const RvDbCrossSectionSource& other);
  RvDbCrossSectionSource& operator=(const RvDbCrossSectionSource& other);
  ~RvDbCrossSectionSource() override;

  CString objectTypeName() const override;
  bool isDrawingOnlyObject() const override { return false; }

  // ---- identity and root ----
  AcDbObjectId sectionsId() const;
  void setSectionsId(const AcDbObjectId& id);
  // The root opened in the mode (the caller closes it); null when it does not open.
  RvDbSections* sections(AcDb::OpenMode mode) const;
  int sourceNumber() const;
  void setSourceNumber(int number);
  RvSc::SectionSourceType sourceType() const;
  void setSourceType(RvSc::SectionSourceType type);

  // ---- parameters of the outside computation ----
  bool autoUpdate() const;
  void setAutoUpdate(bool value);
  bool updateOnlyInterpolation() const;
  void setUpdateOnlyInterpolation(bool value);
  CString reliefSurfaceName() const;
  void setReliefSurfaceName(const CString& name);
  bool isAddThisAlignPoint() const;
  void setIsAddThisAlignPoint(bool value);
  bool isMarkPointType() const;
  void setIsMarkPointType(bool value);
  int outBorderMode() const;
  double outBorderElevation() const;
  // The mode is kept in 8 bits.
  void setOutBorderMode(int mode, double elevation);
  bool isRoundElevation() const;
  RvSt::PrecisionType precitionElevation() const;
  // The precision is kept in 8 bits.
  void setRoundElevation(bool round, RvSt::PrecisionType precision);
  const AcArray<CString>& linkCodes() const;
  void getLinkCodeArray(AcArray<CString>& codes) const;
  void setLinkCodeArray(const AcArray<CString>& codes);
  int corridorSurfaceAdditionalCondition() const;
  void setCorridorSurfaceAdditionalCondition(int condition);
  bool isCleanupByGrade() const;
  void setIsCleanupByGrade(bool value);
  bool isCleanupByOffset() const;
  void setIsCleanupByOffset(bool value);
  double cleanupGradeValue() const;
  void setCleanupGradeValue(double value);
  double cleanupOffsetValue() const;
  void setCleanupOffsetValue(double value);
  // The source whose section on the same sample line is the existing ground of this source's sections.
  CString blackSourceName() const;
  void setBlackSourceName(const CString& name);

  // ---- what new sections take ----
  AcDbObjectId sectionStyle() const;
  void setSectionStyle(const AcDbObjectId& id);
  AcDbObjectId sectionLabelSet() const;
  void setSectionLabelSet(const AcDbObjectId& id);
  CString sectionLayer() const;
  void setSectionLayer(const CString& layer);
  bool sectionShowTooltip() const;
  void setSectionShowTooltip(bool show);

  // Stores the kind and takes the kind's defaults from the working drawing's section settings (only the
  // kind when they do not open). Name, number, surface, codes and black source stay.
  void createDefault(RvSc::SectionSourceType kind);
  // Takes over an older section's surface entry: name, kind, update switches, relief surface, border,
  // rounding and link codes; the additional condition becomes 0.
  void setFromOldSurface(const RvRsSectionSurface* surface);
  // Lists the source in the root given, or in its own root opened for write; false when that does not
  // open.
  bool updateReferences(RvDbSections* sections = nullptr);
  // The cross sections of the source on the root's sample lines (in station order when sorted); false
  // when there is none.
  bool getSectionObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;

  // ---- erasure and project ----
  void setErasedFromProject(bool erased, bool propagate = false) override;
  // Whether a section of the source stands on a locked layer.
  bool isChildObjectsOnLockedLayer() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 to 4; a newer one is refused with eMakeMeProxy (301). A refused read leaves the source
  // as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Erased directly: refused with eOnLockedLayer (87) when a section stands on a locked layer, else out
  // of the root's list (back in it when unerased) with its sections erased or unerased; through the
  // root only itself and its sections' part is left to the root.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  struct Fields {
    AcDbObjectId sectionsId;
    Adesk::Int32 number = -1;
    Adesk::Int32 type = RvSc::kSourceManual;
    bool autoUpdate = false;
    CString reliefSurfaceName;
    bool updateOnlyInterpolation = false;
    bool addThisAlignPoint = true;
    bool markPointType = true;
    Adesk::Int8 outBorderMode = 0;
    double outBorderElevation = 0.0;
    bool roundElevation = false;
    Adesk::Int8 precision = 2;
    AcArray<CString> linkCodes;
    Adesk::Int32 additionalCondition = 0;
    AcDbObjectId sectionStyle;
    AcDbObjectId sectionLabelSet;
    CString sectionLayer;
    bool cleanupByGrade = false;
    bool cleanupByOffset = false;
    double cleanupGradeValue = 0.1;
    double cleanupOffsetValue = 0.5;
    CString blackSourceName;
    bool sectionShowTooltip = false;
  };

  // The sections of the source, or its erased ones still listed in their lines.
  void collectSections(AcDbObjectIdArray& ids, bool erased) const;
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields, CString& name) const;
  template <class T>
  T readValue(const T& member) const {
    assertReadEnabled();
    return member;
  }
  template <class T>
  void writeValue(T& member, const T& value) {
    assertWriteEnabled();
    member = value;
  }

  Fields mFields;
};
