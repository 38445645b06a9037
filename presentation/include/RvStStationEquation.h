#pragma once
// Station equations of an alignment. Stations are written as a station number and a plus (12+34.50 at a
// spacing of 100); where the real distance between two station marks differs from the spacing, a record
// pins two marks to two lengths along the alignment. RvStStationEquations holds the start station, the
// station order, the alignment length and one equation set (RvStStationEquation) per spacing; the sets
// convert lengths to stations and back and list the station marks.
#include "RvStValueTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "getol.h"

class CArchive;

namespace RvSt {
// 0: station values grow along the alignment; 1: they fall.
enum StationOrderType : int32_t { kStationOrderIncreasing = 0, kStationOrderDecreasing = 1 };
}  // namespace RvSt

class RvStStationEquations;

// One equation set: the records of one station spacing, kept in stationing order.
class RvStStationEquation {
public:
  // One irregular station interval: the mark startNumber lies at startLength, endNumber at endLength.
  struct Value {
    static constexpr int kMaxNameLength = 255;
    Value() = default;
    Value(double start, double end) : startLength(start), endLength(end) {}
    double startLength = 0.0;
    int startNumber = 0;
    double endLength = 0.0;
    int endNumber = 0;
    int isImplicit = 0;
    // At most kMaxNameLength characters: longer names are cut.
    CString name;
    void setName(const CString& text);
  };

  RvStStationEquation() = default;
  RvStStationEquation(const RvStStationEquation& other);
  RvStStationEquation& operator=(const RvStStationEquation& other);
  virtual ~RvStStationEquation() = default;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Refuses a negative record count or a name longer than the record holds with the read error; the
  // set is then left empty.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // Throws CArchiveException* for a short archive or an impossible count or name length.
  int serialize(CArchive& ar);

  RvStStationEquations* parent() const { return mParent; }
  RvSt::StationDelimiterDigitType delimiterDigit() const { return mType; }
  double startStation() const;
  double endStation() const;
  RvSt::StationOrderType stationOrder() const;

  int count() const { return mValues.length(); }
  Value at(int index) const { return mValues.at(index); }
  bool append(const Value& value);
  bool setAt(int index, const Value& value);
  void removeAt(int index);
  void removeAll() { mValues.removeAll(); }
  void removeImplicitlyEquations();
  bool appendImplicitlyEquations();
  void removeIncorrectValues();

  // Length to station number and plus; false when the implicit records cannot be regenerated.
  bool externalStation(double length, int& number, double& plus, const AcGeTol& tol) const;
  // Station number and plus to length; true when the station lies on the alignment.
  bool internalStation(int number, double plus, double& length) const;
  // Every length whose station reads as the plain station value.
  bool internalStation(double station, AcArray<double>& lengths) const;
  // Station marks honouring the records: major marks as lengths, minor marks negated.
  bool getStationLength(AcArray<double>& marks, int marksInside, int minor, double step);
  double lengthDifference(int index) const;
  double lengthDifference() const;

private:
  friend class RvStStationEquations;
  struct Working;
  void convertIntStaToLength(Value& value) const;
  void convertLengthToIntSta(Value& value) const;
  double getIntStaByLength(double length) const;
  double getLengthByIntSta(double station) const;
  int getIntDelimiterDigit() const;
  int getIntOrger() const;
  void fixStationTolerance(int& number, double& plus, const AcGeTol& tol) const;
  double parentLength() const;
  bool useEquations() const;
  int firstMarkNumber() const;
  bool before(double p, double q) const { return getIntOrger() * p < getIntOrger() * q; }
  bool buildWorking(Working& working) const;
  // Station number and plus to length through records already worked out.
  bool internalStation(const Working& w, int number, double plus, double& length) const;

  RvSt::StationDelimiterDigitType mType = RvSt::kStationDigit2;
  AcArray<Value> mValues{0, 8};
  RvStStationEquations* mParent = nullptr;
};

// The station equations of one alignment: start station, order, length, the use-equations switch and
// five equation sets (spacings 10 to 100000). Owned by value by its holder.
class RvStStationEquations {
public:
  RvStStationEquations();
  RvStStationEquations(const RvStStationEquations& other);
  RvStStationEquations& operator=(const RvStStationEquations& other);
  virtual ~RvStStationEquations() = default;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  int serialize(CArchive& ar);

  void set(double startStation, RvSt::StationOrderType order, double length, int useEquations);
  // The set of a delimiter digit type; any type outside 0, 2, 3, 4 gives the set of type 1.
  RvStStationEquation& operator[](RvSt::StationDelimiterDigitType type) { return at(type); }
  const RvStStationEquation& operator[](RvSt::StationDelimiterDigitType type) const { return at(type); }
  RvStStationEquation& at(RvSt::StationDelimiterDigitType type);
  const RvStStationEquation& at(RvSt::StationDelimiterDigitType type) const;

  double startStation() const { return mStartStation; }
  RvSt::StationOrderType stationOrder() const { return mOrder; }
  double length() const { return mLength; }
  int useEquations() const { return mUseEquations; }
  double endStation() const;
  double lengthToStation(double length) const;
  double stationToLength(double station) const;
  void removeAll();

  // Station marks at a free spacing, without equations.
  bool getStationLength(AcArray<double>& marks, double spacing, int minor, double step) const;
  // Splits length + start station by a free spacing. Always true.
  bool externalStation(double length, int& number, double& plus, double spacing, const AcGeTol& tol) const;

  static constexpr int kSetCount = 5;

private:
  void adoptSets();
  // Takes what a reader read whole: the scalars and each set's type and records.
  void adoptRead(double start, int order, double length, const int* types,
                 const AcArray<RvStStationEquation::Value>* values);

  double mStartStation = 0.0;
  RvSt::StationOrderType mOrder = RvSt::kStationOrderIncreasing;
  double mLength = 0.0;
  int mUseEquations = 0;
  RvStStationEquation mSets[kSetCount];
};
