// Station equation records: validation of records, the implicit records that fill the gaps between
// them, replacement, and filing in drawings and archives.
#include "RvStStationEquation.h"

#include <cmath>
#include <limits>
#include <vector>

#include "RvFilingChecks.h"
#include "afxarchive.h"
#include "afxexcept.h"

namespace rvstation {
// Spacing of a delimiter digit type; -1 for a type outside 0 .. 4.
int spacingOf(int type) {
  // Indexed by the delimiter digit type itself, so the order matters: type 1 gives 100, type 4
  // gives 100000.
  static constexpr int kSpacings[RvStStationEquations::kSetCount] = {10, 100, 1000, 10000, 100000};
  if (type < 0 || type >= RvStStationEquations::kSetCount) return -1;
  return kSpacings[type];
}

// Truncates toward zero into the int range (a station number); NaN gives 0.
int truncToInt(double x) {
  if (!(x == x)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  // Clamps before the cast because converting an out-of-range double to int is undefined behaviour
  // in C++. Infinities end here as well.
  if (x >= kMax) return std::numeric_limits<int>::max();
  if (x <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

// trunc(x) divided by the spacing as whole numbers.
long long wholeQuotient(double x, int spacing) {
  const double t = std::trunc(x);
  if (spacing <= 0 || !std::isfinite(t)) return 0;
  // A round value just below the long long maximum of about 9.22e18, so the casts below cannot
  // overflow. Larger inputs are clamped to it.
  constexpr double kLimit = 9.0e18;
  if (t >= kLimit) return static_cast<long long>(kLimit) / spacing;
  if (t <= -kLimit) return -static_cast<long long>(kLimit) / spacing;
  return static_cast<long long>(t) / spacing;
}
}  // namespace rvstation

using rvstation::spacingOf;
using rvstation::truncToInt;

void RvStStationEquation::Value::setName(const CString& text) {
  name = text.GetLength() > kMaxNameLength ? text.Left(kMaxNameLength) : text;
}

// mParent is left out on purpose of ownership: a copy does not belong to the source's container.
// Until a parent is set, the copy works out its stations from start 0 in increasing order.
RvStStationEquation::RvStStationEquation(const RvStStationEquation& other)
    : mType(other.mType), mValues(other.mValues) {}

// Keeps this set's own mParent, so sets can be assigned between containers without pointing back
// at the source container.
RvStStationEquation& RvStStationEquation::operator=(const RvStStationEquation& other) {
  if (this == &other) return *this;
  mType = other.mType;
  mValues = other.mValues;
  return *this;
}

double RvStStationEquation::startStation() const { return mParent ? mParent->startStation() : 0.0; }
double RvStStationEquation::endStation() const { return mParent ? mParent->endStation() : 0.0; }
RvSt::StationOrderType RvStStationEquation::stationOrder() const {
  return mParent ? mParent->stationOrder() : RvSt::kStationOrderIncreasing;
}
double RvStStationEquation::parentLength() const { return mParent ? mParent->length() : 0.0; }
bool RvStStationEquation::useEquations() const { return mParent && mParent->useEquations() != 0; }

int RvStStationEquation::getIntDelimiterDigit() const { return spacingOf(mType); }
int RvStStationEquation::getIntOrger() const { return stationOrder() == RvSt::kStationOrderDecreasing ? -1 : 1; }
// Inverse of getLengthByIntSta. With start 1000 in decreasing order, length 30 gives station 970,
// and -1 * (970 - 1000) gives 30 back.
double RvStStationEquation::getIntStaByLength(double length) const { return startStation() + getIntOrger() * length; }
double RvStStationEquation::getLengthByIntSta(double station) const {
  return getIntOrger() * (station - startStation());
}
void RvStStationEquation::convertIntStaToLength(Value& value) const {
  value.startLength = getLengthByIntSta(value.startLength);
  value.endLength = getLengthByIntSta(value.endLength);
}
// Converts in place, so between this call and convertIntStaToLength the two length fields hold
// stations. Keep track of which form a Value is in: append expects lengths.
void RvStStationEquation::convertLengthToIntSta(Value& value) const {
  value.startLength = getIntStaByLength(value.startLength);
  value.endLength = getIntStaByLength(value.endLength);
}

// floor(S0 / D) as the stationing computes it: the truncated quotient, lowered when it is below 1 and
// leaves a negative remainder.
int RvStStationEquation::firstMarkNumber() const {
  const double s0 = startStation();
  const int d = getIntDelimiterDigit();
  int q = truncToInt(s0 / d);
  // With spacing 100, start 250 gives 2 and stays. Start -250 truncates to -2, leaves remainder
  // -50 and becomes -3, while -200 leaves no remainder and stays -2. The last test keeps the
  // decrement from overflowing.
  if (q < 1 && s0 - static_cast<double>(q) * d < 0.0 && q > std::numeric_limits<int>::min()) --q;
  return q;
}

// Takes lengths, checks them as stations, and inserts the record where its midpoint falls among
// the existing ones. A refusal returns false and leaves mValues untouched. Implicit records are
// not rebuilt here.
bool RvStStationEquation::append(const Value& value) {
  const int dir = getIntOrger();
  const double d = getIntDelimiterDigit();
  const double s = getIntStaByLength(value.startLength);
  const double e = getIntStaByLength(value.endLength);
  const int ns = value.startNumber;
  const int ne = value.endNumber;
  // The numbers may stay equal or move with the station order, but not against it. The subtraction
  // is widened so that two distant int values cannot overflow.
  if (before(e, s) || (static_cast<long long>(ne) - ns) * dir < 0) return false;
  const int k0 = firstMarkNumber();
  const double b0 = k0 * d;
  const double s0 = startStation();
  const double len = parentLength();
  // The lower bound is the first mark, not the start station. With start 250 and spacing 100, k0
  // is 2 and b0 is 200, so a record may begin at station 200, which is length -50.
  if (dir > 0 && (s < b0 || e > s0 + len || ns < k0)) return false;
  if (dir < 0 && (s < s0 - len || e > b0 || ns > k0)) return false;
  // The first mark's number belongs to exactly one station, so a record starting with that number
  // must start at b0. The comparison is exact, without tolerance.
  if (ns == k0 && s != b0) return false;

  Value stored = value;
  stored.setName(value.name);
  // Stores lengths recovered from the checked stations instead of the caller's values.
  stored.startLength = getLengthByIntSta(s);
  stored.endLength = getLengthByIntSta(e);
  if (mValues.isEmpty()) {
    mValues.append(stored);
    return true;
  }

  const auto after = [this](double p, double q) { return before(q, p); };
  // The search finds the first record whose midpoint is not before the new one; that record
  // becomes the successor. This relies on mValues being kept in station order.
  const double mid = (s + e) / 2.0;
  int qIndex = -1;
  for (int i = 0; i < mValues.length(); ++i) {
    const double qm = (getIntStaByLength(mValues[i].startLength) + getIntStaByLength(mValues[i].endLength)) / 2.0;
    if (!before(qm, mid)) {
      qIndex = i;
      break;
    }
  }
  if (qIndex < 0) {
    const Value& p = mValues.last();
    const double pe = getIntStaByLength(p.endLength);
    // At the end of the list, the new record must either lie beyond the last one in both station
    // and number, or start exactly at its end with the same number.
    if ((before(pe, s) && before(p.endNumber, ns)) || (s == pe && ns == p.endNumber)) {
      mValues.append(stored);
      return true;
    }
    return false;
  }

  const bool hasP = qIndex > 0;
  // The zeros are placeholders. Without a predecessor, no branch below reads pe or pn.
  const double pe = hasP ? getIntStaByLength(mValues[qIndex - 1].endLength) : 0.0;
  const int pn = hasP ? mValues[qIndex - 1].endNumber : 0;
  const double qs = getIntStaByLength(mValues[qIndex].startLength);
  const int qn = mValues[qIndex].startNumber;

  int step = 0;
  if (hasP && !before(pe, s)) {
    if (s == pe) {
      if (ns != pn) return false;
      step = 4;
    } else {
      step = 2;
    }
  } else {
    step = !after(qs, e) ? 2 : 3;
  }
  bool insert = false;
  // Each transition moves to a higher step, so the loop ends. In increasing order, take a
  // predecessor ending at 200 with number 2 and a successor starting at 500 with number 5. A
  // record from 300 (3) to 400 (4) goes through steps 3, 4 and 5 and is inserted.
  for (bool decided = false; !decided;) {
    switch (step) {
      case 2:
        if (e == qs && ne == qn) step = 3;
        else decided = true;
        break;
      case 3: step = hasP ? 4 : 5; break;
      case 4: step = before(pn, ns) ? 5 : 6; break;
      case 5:
        // Numbers strictly between both neighbours are accepted at once. Otherwise the record has
        // to join a neighbour exactly, which steps 6 and 7 test.
        if (!after(qn, ne)) step = hasP ? 6 : 7;
        else insert = decided = true;
        break;
      case 6:
        if (ns == pn) {
          insert = s == pe;
          decided = true;
        } else {
          step = 7;
        }
        break;
      default:
        // Joining the successor needs the same station and the same number. A record from 300 (3)
        // to 500 (5) before a successor starting at 500 (5) arrives here and is accepted.
        insert = ne == qn && e == qs;
        decided = true;
        break;
    }
  }
  if (!insert) return false;
  mValues.insertAt(qIndex, stored);
  return true;
}

// Replaces the record at index, or just adds the value when index is not valid, then rebuilds the
// implicit records. If either stage fails, the saved list is put back, including its old implicit
// records.
bool RvStStationEquation::setAt(int index, const Value& value) {
  const AcArray<Value> saved = mValues;
  // Must come before the implicit records are dropped, because index counts them too and their
  // removal would shift it.
  if (mValues.isValid(index)) mValues.removeAt(index);
  removeImplicitlyEquations();
  if (append(value) && appendImplicitlyEquations()) return true;
  mValues = saved;
  return false;
}

// Does not recompute the implicit records, unlike setAt. An invalid index is ignored.
void RvStStationEquation::removeAt(int index) {
  if (mValues.isValid(index)) mValues.removeAt(index);
}

void RvStStationEquation::removeImplicitlyEquations() {
  // Runs backwards so that a removal does not shift the entries still to be visited.
  for (int i = mValues.length() - 1; i >= 0; --i)
    if (mValues[i].isImplicit) mValues.removeAt(i);
}

// Compares each gap's numbered distance with its real distance and appends a record where they
// differ. setAt and lengthDifference strip old implicit records first. On false, records already
// appended stay, so the caller must restore or discard the list.
bool RvStStationEquation::appendImplicitlyEquations() {
  // Works on a copy, held as stations, because append inserts into mValues while the gaps are
  // being walked.
  std::vector<Value> snapshot;
  for (const Value& v : mValues) {
    Value w = v;
    convertLengthToIntSta(w);
    snapshot.push_back(w);
  }
  if (snapshot.empty()) return true;
  const int dir = getIntOrger();
  const int d = getIntDelimiterDigit();
  const int k0 = firstMarkNumber();
  const double b0 = static_cast<double>(k0) * d;
  // Without a record at the first mark, the gap from there to the first record would go unchecked.
  // The anchor exists in the snapshot alone and is never stored.
  if (snapshot.front().startLength != b0) {
    Value anchor;
    anchor.endLength = b0;
    anchor.endNumber = k0;
    snapshot.insert(snapshot.begin(), anchor);
  }
  for (size_t i = 0; i + 1 < snapshot.size(); ++i) {
    const Value& prev = snapshot[i];
    const Value& next = snapshot[i + 1];
    const double nominal = (static_cast<double>(next.startNumber) - prev.endNumber) * dir * d;
    const double actual = (next.startLength - prev.endLength) * dir;
    if (nominal == actual) continue;
    Value implicit;
    // Numbers are skipped. With spacing 100, from 200 (2) to 450 (6) the numbers claim 400 but the
    // distance is 250. Then c is 2, and the record runs from 400 (4) to 450 (6).
    if (nominal > actual) {
      const double g = std::trunc(next.startLength - prev.endLength);
      long long c = rvstation::wholeQuotient(std::fabs(g), d);
      // When the distance is a whole multiple of the spacing, the last mark would coincide with
      // the next record. From 200 (2) to 400 (6), c drops from 2 to 1, so the record starts at 300
      // (3) instead of having no length.
      if (g == static_cast<double>(dir) * static_cast<double>(c) * d) --c;
      implicit.startLength = prev.endLength + static_cast<double>(dir) * static_cast<double>(c) * d;
      implicit.startNumber = truncToInt(static_cast<double>(prev.endNumber) + static_cast<double>(dir) * c);
    } else {
      // The distance is longer than the numbers claim, so the surplus goes into the last interval.
      // From 200 (2) to 700 (4), the record starts at 300 (3) and ends at 700 (4).
      implicit.startNumber = truncToInt(static_cast<double>(next.startNumber) - dir);
      implicit.startLength = prev.endLength + (static_cast<double>(implicit.startNumber) - prev.endNumber) * d;
    }
    implicit.endLength = next.startLength;
    implicit.endNumber = next.startNumber;
    implicit.isImplicit = 1;
    // append expects lengths, while the record was built from stations.
    convertIntStaToLength(implicit);
    if (!append(implicit)) return false;
  }
  return true;
}

// Stricter than append at the near end: a record beginning at a first mark before the start
// station has a negative start length and is dropped here.
void RvStStationEquation::removeIncorrectValues() {
  const double len = parentLength();
  for (int i = mValues.length() - 1; i >= 0; --i)
    if (mValues[i].startLength < 0.0 || mValues[i].endLength > len) mValues.removeAt(i);
}

// Real length minus the length its numbers claim. A record from 400 (4) to 450 (6) at spacing 100
// gives 50 - 200 = -150; one from 300 (3) to 700 (4) gives 400 - 100 = 300.
double RvStStationEquation::lengthDifference(int index) const {
  if (!mValues.isValid(index)) return 0.0;
  const Value& v = mValues[index];
  return (v.endLength - v.startLength) -
         getIntDelimiterDigit() * std::fabs(static_cast<double>(v.startNumber) - v.endNumber);
}

// Sums the differences after rebuilding the implicit records on a copy, so this set is unchanged.
// An empty set and a failed rebuild both return 0.
double RvStStationEquation::lengthDifference() const {
  if (mValues.isEmpty()) return 0.0;
  RvStStationEquation copy(*this);
  // The copy constructor leaves the parent out, and without it the copy would compute with start 0
  // and length 0.
  copy.mParent = mParent;
  copy.removeImplicitlyEquations();
  if (!copy.appendImplicitlyEquations()) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < copy.count(); ++i) sum += copy.lengthDifference(i);
  return sum;
}

// ---- filing ----

namespace rvstation {
constexpr int kMaxName = RvStStationEquation::Value::kMaxNameLength;

// Reads in the field order that dwgOutFields writes; the two must change together. On failure,
// type and values may already be partly filled, so callers pass locals and adopt them after
// success.
Acad::ErrorStatus readSet(AcDbDwgFiler* filer, int& type, AcArray<RvStStationEquation::Value>& values) {
  Adesk::UInt8 t = 0;
  if (filer->readUInt8(&t) != Acad::eOk) return rvfile::readFailure(filer);
  if (spacingOf(t) < 0) return Acad::eDwgObjectImproperlyRead;
  type = t;
  Adesk::Int32 n = 0;
  if (const Acad::ErrorStatus es = rvfile::readCount(filer, n); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    RvStStationEquation::Value v;
    Adesk::Int32 sn = 0;
    Adesk::Int32 en = 0;
    Adesk::Boolean implicit = false;
    filer->readMeasure(&v.startLength);
    filer->readInt32(&sn);
    filer->readMeasure(&v.endLength);
    filer->readInt32(&en);
    filer->readBoolean(&implicit);
    if (filer->filerStatus() != Acad::eOk) return rvfile::readFailure(filer);
    if (!rvfile::readString(filer, v.name)) return rvfile::readFailure(filer);
    // An overlong name rejects the record instead of being cut as setName would do.
    if (v.name.GetLength() > kMaxName) return Acad::eDwgObjectImproperlyRead;
    v.startNumber = sn;
    v.endNumber = en;
    v.isImplicit = implicit ? 1 : 0;
    values.append(v);
  }
  return Acad::eOk;
}

// Throws the archive's exception for an impossible count or name.
void refuseArchive() { AfxThrowArchiveException(CArchiveException::genericException); }

void loadSet(CArchive& ar, int& type, AcArray<RvStStationEquation::Value>& values) {
  int t = 0;
  int n = 0;
  ar >> t >> n;
  // refuseArchive throws, so the code below can rely on a known type and a count that is not
  // negative.
  if (spacingOf(t) < 0 || n < 0) refuseArchive();
  type = t;
  for (int i = 0; i < n; ++i) {
    RvStStationEquation::Value v;
    ar >> v.startLength >> v.startNumber >> v.endLength >> v.endNumber >> v.isImplicit;
    int charSize = 0;
    // The name is read by hand, not with the CString operator, so that its length is checked
    // before a buffer of that size is allocated.
    const ULONGLONG length = AfxReadStringLength(ar, charSize);
    if (length > static_cast<ULONGLONG>(kMaxName)) refuseArchive();
    std::u16string text(static_cast<size_t>(length), u'\0');
    if (charSize == 2) {
      for (char16_t& c : text) ar >> c;
    } else {
      // Names stored as single bytes are read as ANSI and converted; two-byte names are read
      // straight into the text.
      std::string bytes(static_cast<size_t>(length), '\0');
      for (char& c : bytes) ar >> c;
      text = CString::FromAnsi(bytes).GetString();
    }
    v.name = CString(text.c_str());
    values.append(v);
  }
}
}  // namespace rvstation

Acad::ErrorStatus RvStStationEquation::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt8(static_cast<Adesk::UInt8>(mType));
  filer->writeInt32(mValues.length());
  for (const Value& v : mValues) {
    filer->writeDouble(v.startLength);
    filer->writeInt32(v.startNumber);
    filer->writeDouble(v.endLength);
    filer->writeInt32(v.endNumber);
    filer->writeBoolean(v.isImplicit != 0);
    filer->writeString(v.name.GetString());
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvStStationEquation::dwgInFields(AcDbDwgFiler* filer) {
  // Clears before reading, so a failed read leaves this set empty with its previous type.
  mValues.removeAll();
  int type = mType;
  AcArray<Value> values;
  const Acad::ErrorStatus es = rvstation::readSet(filer, type, values);
  if (es != Acad::eOk) return es;
  mType = static_cast<RvSt::StationDelimiterDigitType>(type);
  mValues = values;
  return filer->filerStatus();
}

// Storing and loading must keep the same field order as loadSet. A bad archive leaves by
// exception, with the records already cleared.
int RvStStationEquation::serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(mType) << mValues.length();
    for (const Value& v : mValues)
      ar << v.startLength << v.startNumber << v.endLength << v.endNumber << v.isImplicit << v.name;
    return 1;
  }
  mValues.removeAll();
  int type = mType;
  AcArray<Value> values;
  rvstation::loadSet(ar, type, values);
  mType = static_cast<RvSt::StationDelimiterDigitType>(type);
  mValues = values;
  return 1;
}

// ---- the five sets ----

RvStStationEquations::RvStStationEquations() {
  for (int i = 0; i < kSetCount; ++i) mSets[i].mType = static_cast<RvSt::StationDelimiterDigitType>(i);
  adoptSets();
}

RvStStationEquations::RvStStationEquations(const RvStStationEquations& other)
    : mStartStation(other.mStartStation),
      mOrder(other.mOrder),
      mLength(other.mLength),
      mUseEquations(other.mUseEquations) {
  for (int i = 0; i < kSetCount; ++i) mSets[i] = other.mSets[i];
  // Assigning the sets does not carry parents over, so the new object has to claim its own.
  adoptSets();
}

RvStStationEquations& RvStStationEquations::operator=(const RvStStationEquations& other) {
  if (this == &other) return *this;
  mStartStation = other.mStartStation;
  mOrder = other.mOrder;
  mLength = other.mLength;
  mUseEquations = other.mUseEquations;
  // The sets already point at this object and their assignment keeps that, so adoptSets is not
  // needed again.
  for (int i = 0; i < kSetCount; ++i) mSets[i] = other.mSets[i];
  return *this;
}

void RvStStationEquations::adoptSets() {
  for (RvStStationEquation& set : mSets) set.mParent = this;
}

// Stored records keep their lengths, so their stations move with the new values. Changing the
// start from 0 to 100 shifts a record at length 50 from station 50 to 150.
void RvStStationEquations::set(double startStation, RvSt::StationOrderType order, double length, int useEquations) {
  mStartStation = startStation;
  mOrder = order;
  mLength = length;
  mUseEquations = useEquations;
}

RvStStationEquation& RvStStationEquations::at(RvSt::StationDelimiterDigitType type) {
  const int t = static_cast<int>(type);
  // Type 1 and any unknown value share the set at index 1, so a bad type still yields a valid
  // reference.
  return (t == 0 || t == 2 || t == 3 || t == 4) ? mSets[t] : mSets[1];
}

const RvStStationEquation& RvStStationEquations::at(RvSt::StationDelimiterDigitType type) const {
  const int t = static_cast<int>(type);
  return (t == 0 || t == 2 || t == 3 || t == 4) ? mSets[t] : mSets[1];
}

double RvStStationEquations::endStation() const { return lengthToStation(mLength); }
double RvStStationEquations::lengthToStation(double length) const {
  return mOrder == RvSt::kStationOrderDecreasing ? mStartStation - length : mStartStation + length;
}
double RvStStationEquations::stationToLength(double station) const {
  return mOrder == RvSt::kStationOrderDecreasing ? mStartStation - station : station - mStartStation;
}
void RvStStationEquations::removeAll() {
  for (RvStStationEquation& set : mSets) set.removeAll();
}

// Takes over fully read data. mUseEquations is not filed, so it keeps its present value.
void RvStStationEquations::adoptRead(double start, int order, double length, const int* types,
                                     const AcArray<RvStStationEquation::Value>* values) {
  mStartStation = start;
  mOrder = static_cast<RvSt::StationOrderType>(order);
  mLength = length;
  for (int i = 0; i < kSetCount; ++i) {
    mSets[i].mType = static_cast<RvSt::StationDelimiterDigitType>(types[i]);
    mSets[i].mValues = values[i];
  }
}

Acad::ErrorStatus RvStStationEquations::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeDouble(mStartStation);
  filer->writeUInt8(static_cast<Adesk::UInt8>(mOrder));
  filer->writeDouble(mLength);
  // The filer's status is returned after the loop, so the result of each set is not examined here.
  for (const RvStStationEquation& set : mSets) set.dwgOutFields(filer);
  return filer->filerStatus();
}

// Everything is read before anything changes, so that a damaged record leaves the equations as they were.
Acad::ErrorStatus RvStStationEquations::dwgInFields(AcDbDwgFiler* filer) {
  double start = 0.0;
  double length = 0.0;
  Adesk::UInt8 order = 0;
  filer->readMeasure(&start);
  filer->readUInt8(&order);
  filer->readMeasure(&length);
  if (filer->filerStatus() != Acad::eOk) return rvfile::readFailure(filer);
  if (order > RvSt::kStationOrderDecreasing) return Acad::eDwgObjectImproperlyRead;
  int types[kSetCount] = {};
  AcArray<RvStStationEquation::Value> values[kSetCount];
  for (int i = 0; i < kSetCount; ++i) {
    // Uses readSet with locals because a set's own dwgInFields clears its records before reading.
    const Acad::ErrorStatus es = rvstation::readSet(filer, types[i], values[i]);
    if (es != Acad::eOk) return es;
  }
  adoptRead(start, order, length, types, values);
  return filer->filerStatus();
}

int RvStStationEquations::serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << mStartStation << static_cast<int>(mOrder) << mLength;
    int ok = 1;
    for (RvStStationEquation& set : mSets)
      if (!set.serialize(ar)) ok = 0;
    return ok;
  }
  double start = 0.0;
  double length = 0.0;
  int order = 0;
  ar >> start >> order >> length;
  if (order != RvSt::kStationOrderIncreasing && order != RvSt::kStationOrderDecreasing) rvstation::refuseArchive();
  int types[kSetCount] = {};
  AcArray<RvStStationEquation::Value> values[kSetCount];
  for (int i = 0; i < kSetCount; ++i) rvstation::loadSet(ar, types[i], values[i]);
  // Reached when no load has thrown, so an archive refused earlier leaves the present equations
  // intact.
  adoptRead(start, order, length, types, values);
  return 1;
}
