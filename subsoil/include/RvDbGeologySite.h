#pragma once
// RvDbGeologySite ("Площадка"): the survey site of a drawing's geology. It lists the engineering-geological
// elements, the boreholes, the geology section lines and the geology data objects that belong to it and
// owns its aquifers; it carries the descriptive data of the survey report and the site-wide correlation
// of elements between its boreholes, which `analysis` computes through the numerics module and from
// which every geological section of the site is built. Erasing a site erases everything it lists.
//
// Each list holds an id at most once. Indexes outside a list are refused: the id at such an index is the
// null id and removing at it does nothing.
#include "RvDbStyleObject.h"
#include "RvGeGeology.h"
#include "acarray.h"
#include "dbidar.h"
#include "gept3dar.h"

class RvDbGeologySite : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySite);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // Number 1, empty texts, both dates the local date and time now, empty lists, not analysed.
  RvDbGeologySite();
  RvDbGeologySite(const RvDbGeologySite& other);
  ~RvDbGeologySite() override;
  // Every member below (the target open for write).
  RvDbGeologySite& operator=(const RvDbGeologySite& other);

  Adesk::UInt32 number() const;
  void setNumber(Adesk::UInt32 number);
  CString infoOrganizationName() const;
  void setInfoOrganizationName(const CString& text);
  CString infoObjectFullName() const;
  void setInfoObjectFullName(const CString& text);
  CString infoObjectDrawingName() const;
  void setInfoObjectDrawingName(const CString& text);
  CString infoDocumentSign() const;
  void setInfoDocumentSign(const CString& text);
  CString infoReportNumber() const;
  void setInfoReportNumber(const CString& text);
  CString infoAuthors() const;
  void setInfoAuthors(const CString& text);
  AcDbDate infoStartWorkDate() const;
  void setInfoStartWorkDate(const AcDbDate& date);
  AcDbDate infoEndWorkDate() const;
  void setInfoEndWorkDate(const AcDbDate& date);
  // "dd.mm.yyyy".
  CString infoStartWorkDateString() const;
  CString infoEndWorkDateString() const;
  CString infoListNomenclature() const;
  void setInfoListNomenclature(const CString& text);
  CString infoReportHold() const;
  void setInfoReportHold(const CString& text);
  CString infoGeoMorphology() const;
  void setInfoGeoMorphology(const CString& text);
  CString infoObjective() const;
  void setInfoObjective(const CString& text);
  bool is3dModelValid() const;
  void setIs3dModelValid(bool valid);
  bool isAnalysis() const;
  void setIsAnalysis(bool analysed);

  // ---- engineering-geological elements ----
  int elementCount() const;
  AcDbObjectId elementAt(int index) const;
  // The last listed element whose name equals the text (letter case counting); null when none does.
  AcDbObjectId elementAt(const CString& name) const;
  void elementAppend(const AcDbObjectId& id);
  void elementRemoveAt(int index);
  void elementRemove(const AcDbObjectId& id);
  void elementRemoveAll();
  AcDbObjectIdArray elementObjectIdArray() const;
  bool elementIsNameExist(const CString& name) const;
  // The largest integer name of the elements (at least 0) plus 1; the argument is not used.
  CString elementNextName(const CString& base) const;

  // ---- boreholes: their order numbers them for the analysis ----
  int boreholeCount() const;
  AcDbObjectId boreholeAt(int index) const;
  AcDbObjectId boreholeAt(const CString& name) const;
  void boreholeAppend(const AcDbObjectId& id);
  void boreholeRemoveAt(int index);
  void boreholeRemove(const AcDbObjectId& id);
  void boreholeRemoveAll();
  AcDbObjectIdArray boreholeObjectIdArray() const;
  bool boreholeIsNameExist(const CString& name) const;
  // A template with "*" takes the counter (from *counter, else 1) in its place, counting up while a
  // borehole bears the name; the counter that gave the free name is written back. A template without
  // "*" is itself when free, else "template (n)" with the counter counting up (not written back).
  CString boreholeNextName(const CString& pattern, int* counter = nullptr) const;

  // ---- geology section lines ----
  int sampleLineCount() const;
  AcDbObjectId sampleLineAt(int index) const;
  void sampleLineAppend(const AcDbObjectId& id);
  void sampleLineRemoveAt(int index);
  void sampleLineRemove(const AcDbObjectId& id);
  void sampleLineRemoveAll();
  AcDbObjectIdArray sampleLineObjectIdArray() const;
  bool sampleLineIsNameExist(const CString& name) const;
  // The base when free, else "base (n)" with the first free n from 1 (at most 999999).
  CString sampleLineNextName(const CString& base) const;

  // ---- aquifers (owned by the site) ----
  int aquiferCount() const;
  AcDbObjectId aquiferAt(int index) const;
  void aquiferAppend(const AcDbObjectId& id);
  void aquiferRemoveAt(int index);
  void aquiferRemove(const AcDbObjectId& id);
  void aquiferRemoveAll();
  AcDbObjectIdArray aquiferObjectIdArray() const;
  bool aquiferIsNameExist(const CString& name) const;
  CString aquiferNextName(const CString& base) const;

  // ---- geology data objects ----
  int extendedDataCount() const;
  AcDbObjectId extendedDataAt(int index) const;
  void extendedDataAppend(const AcDbObjectId& id);
  void extendedDataRemoveAt(int index);
  void extendedDataRemove(const AcDbObjectId& id);
  void extendedDataRemoveAll();
  AcDbObjectIdArray extendedDataObjectIdArray() const;

  // The correlation of the elements over all boreholes (the site open for write). True after a successful
  // computation, which replaces the three tables and sets the analysed flag. A borehole that does not
  // open answers false with nothing changed; a computation the numerics refuse (fewer than two layers or
  // boreholes) or that fails keeps the tables and answers the analysed flag.
  bool analysis();
  // Appends the three correlation tables to the arrays (they are not emptied first); true.
  bool getDescriptiveAdjectives(AcArray<DescriptiveAdjectives>& adjectives, AcGePoint3dArray& points,
                                AcArray<ContentsList>& contents) const;
  // Sets the need-recalculate flag of every geology data object that lists the borehole; 0 when the
  // borehole does not open, else 1.
  int updateSampleLineByBorehole(const AcDbObjectId& boreholeId, bool flag);
  bool Test() const { return true; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 2 gives eMakeMeProxy (301); a refused record leaves the site as it was. Version 1
  // has no data object list (it stays empty).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Erases (or unerases) every element, borehole, aquifer, section line and data object, each with the
  // site as its parent for erase; objects that do not open are passed over.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  // The lists in filing order, with the descriptive texts.
  struct Members {
    Adesk::UInt32 number = 1;
    CString organizationName, objectFullName, objectDrawingName, documentSign, reportNumber, authors;
    AcDbDate startWorkDate, endWorkDate;
    CString listNomenclature, reportHold, geoMorphology, objective;
    AcDbObjectIdArray elements, aquifers, boreholes, sampleLines;
    bool model3dValid = false;
    bool analysed = false;
    AcArray<DescriptiveAdjectives> adjectives;
    AcGePoint3dArray adjectivePoints;
    AcArray<ContentsList> contents;
    AcDbObjectIdArray extendedData;
  };
  CString text(const CString Members::*member) const;
  void setText(CString Members::*member, const CString& text);
  int countOf(const AcDbObjectIdArray Members::*list) const;
  AcDbObjectId at(const AcDbObjectIdArray Members::*list, int index) const;
  void append(AcDbObjectIdArray Members::*list, const AcDbObjectId& id);
  void removeAt(AcDbObjectIdArray Members::*list, int index);
  void remove(AcDbObjectIdArray Members::*list, const AcDbObjectId& id);
  void removeAll(AcDbObjectIdArray Members::*list);
  AcDbObjectIdArray copyOf(const AcDbObjectIdArray Members::*list) const;

  Members m;
};
