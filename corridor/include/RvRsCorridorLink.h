#pragma once
// RvRsCorridorLink: a coded link between two points of the same applied subassembly. It refers to its
// points without owning them; in a drawing it stores their numbers, which its holder resolves on reading.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"

class RvRsAppliedSubassembly;
class RvRsCorridorPoint;

class RvRsCorridorLink : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  explicit RvRsCorridorLink(AcDbObject* owner = nullptr);
  RvRsCorridorLink(const RvRsCorridorLink& other);
  ~RvRsCorridorLink() override;
  // The base record part, then every field: the copy refers to the same points as the source.
  RvRsCorridorLink& operator=(const RvRsCorridorLink& other);

  int codesCount() const;
  CString codeAt(int index) const;
  void getCodes(AcArray<CString>& codes) const;
  void addCode(const CString& code);
  void addCode(const AcArray<CString>& codes);
  void setCodes(const AcArray<CString>& codes);
  int hasCode(const CString& code) const;
  void removeAllCodes();

  RvRsCorridorPoint* startPoint() const;
  void setStartPoint(RvRsCorridorPoint* point);
  RvRsCorridorPoint* endPoint() const;
  void setEndPoint(RvRsCorridorPoint* point);

  Adesk::Int32 number() const;
  RvRsAppliedSubassembly* ownerAppliedSubassembly() const;
  void setOwnerAppliedSubassembly(RvRsAppliedSubassembly* owner);

  // A missing end is written as -1.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The ends are looked up by number in the owner applied subassembly (set before reading): -1, a number
  // that does not resolve and a link without owner give empty ends. A version above 0 gives eMakeMeProxy
  // (301); a refused record leaves the link as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvRsAppliedSubassembly;
  friend class RvRsAppliedAssembly;
  friend class RvCrCalculatedState;
  void setNumber(Adesk::Int32 number);

private:
  RvRsCorridorPoint* mStartPoint = nullptr;
  RvRsCorridorPoint* mEndPoint = nullptr;
  AcArray<CString> mCodes;
  RvRsAppliedSubassembly* mOwnerAppliedSubassembly = nullptr;
  Adesk::Int32 mNumber = 0;
};
