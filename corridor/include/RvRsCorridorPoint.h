#pragma once
// RvRsCorridorPoint: a coded point of a calculated corridor cross-section, at an offset across the
// alignment and an elevation (the station rides along). Points are numbered by their maker and held,
// owned and filed by an applied subassembly, which links and shapes of the same holder refer to them by.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class RvRsAppliedSubassembly;

class RvRsCorridorPoint : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  explicit RvRsCorridorPoint(AcDbObject* owner = nullptr);
  RvRsCorridorPoint(const RvRsCorridorPoint& other);
  ~RvRsCorridorPoint() override;
  // The base record part, then every field; the owner applied subassembly is copied too.
  RvRsCorridorPoint& operator=(const RvRsCorridorPoint& other);

  int codesCount() const;
  // The code at an index between 0 and codesCount() - 1.
  CString codeAt(int index) const;
  void getCodes(AcArray<CString>& codes) const;
  // Appends, keeping duplicates.
  void addCode(const CString& code);
  void addCode(const AcArray<CString>& codes);
  void setCodes(const AcArray<CString>& codes);
  // 1 when a code equals the given one without regard to letter case, else 0.
  int hasCode(const CString& code) const;
  void removeAllCodes();

  double offset() const;
  double elevation() const;
  double station() const;
  AcGePoint2d asPoint2d() const;
  AcGePoint3d asPoint3d() const;
  // Offset and elevation; the station stays.
  void set(double offset, double elevation);
  void set(double offset, double elevation, double station);
  void setOffset(double offset);
  void setElevation(double elevation);
  void setStation(double station);
  // Adds the vector's x to the offset and its y to the elevation.
  void move(const AcGeVector2d& shift);

  Adesk::Int32 number() const;
  RvRsAppliedSubassembly* ownerAppliedSubassembly() const;
  // Only stores the pointer (no write check): the holder sets it while it builds its lists.
  void setOwnerAppliedSubassembly(RvRsAppliedSubassembly* owner);
  int useToConnect() const;
  void setUseToConnect(int use);

  // Exactly equal coordinates, the same codes in the same order with letter case significant, the same
  // number and flag; the owners are not compared.
  bool isEqualTo(const RvRsCorridorPoint& other) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 0 gives eMakeMeProxy (301); a refused record leaves the point as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvRsAppliedSubassembly;
  friend class RvRsAppliedAssembly;
  friend class RvCrCalculatedState;
  void setNumber(Adesk::Int32 number);

private:
  double mOffset = 0.0;
  double mElevation = 0.0;
  double mStation = 0.0;
  AcArray<CString> mCodes;
  Adesk::Int32 mNumber = 0;
  RvRsAppliedSubassembly* mOwnerAppliedSubassembly = nullptr;
  bool mUseToConnect = false;
};
