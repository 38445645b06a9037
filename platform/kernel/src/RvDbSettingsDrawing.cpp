// The drawing's record of the kernel's settings: one table of the fields drives both filings.
#include "RvDbSettingsDrawing.h"

#include <cmath>

#include "rvobFiling.h"

// Files one settings record to and from DWG and DXF by walking a single table, kFields, whose
// entries name a settings member, its kind, its DXF group and the record version that introduced
// it. Writing files the whole table under kVersion. Reading takes the entries that the record's
// version reaches into a local copy, which replaces mSettings only once the reads have succeeded
// and allAcceptable has passed. The order of kFields is therefore the record layout, shared by all
// four filing methods.
ACRX_DXF_DEFINE_MEMBERS(RvDbSettingsDrawing, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVDBSETTINGSDRAWING, RvKernel)

namespace rvob_settings {

using Settings = RvObSettingsDrawing;

// What a field holds, and so how it is filed and which values it takes.
enum class Kind { kFlag, kText, kReal, kHeight, kTolerance, kColorIndex, kInteger, kPrecision };

// One setting: its kind, its DXF group, the record version it came with and the member it is.
struct Field {
  // Decides which one of the member pointers below is set and followed; the others stay null, and
  // following a null member pointer is undefined. kHeight and kTolerance share real with kReal,
  // and kPrecision shares integer with kInteger.
  Kind kind;
  short group;
  // A field is read only when since is at most the record's version: from a version 1 record the
  // 12 entries marked 1 are read and the 18 marked 2 are skipped.
  Adesk::UInt16 since;
  bool Settings::*flag = nullptr;
  CString Settings::*text = nullptr;
  double Settings::*real = nullptr;
  Adesk::UInt16 Settings::*color = nullptr;
  int Settings::*integer = nullptr;
};

// This builder and the four after it set the one pointer that goes with the kind. The parameter
// type makes the compiler refuse a member of another type.
constexpr Field flag(bool Settings::*m, short group, Adesk::UInt16 since) {
  Field f{Kind::kFlag, group, since};
  f.flag = m;
  return f;
}
constexpr Field text(CString Settings::*m, short group, Adesk::UInt16 since) {
  Field f{Kind::kText, group, since};
  f.text = m;
  return f;
}
// The kind passed must be kReal, kHeight or kTolerance: the switches below follow f.real for these
// alone, and another kind would lead them to a null pointer.
constexpr Field real(double Settings::*m, short group, Adesk::UInt16 since, Kind kind = Kind::kReal) {
  Field f{kind, group, since};
  f.real = m;
  return f;
}
constexpr Field color(Adesk::UInt16 Settings::*m, short group, Adesk::UInt16 since) {
  Field f{Kind::kColorIndex, group, since};
  f.color = m;
  return f;
}
// Here the kind must be kInteger or kPrecision, for the same reason as in real.
constexpr Field integer(int Settings::*m, short group, Adesk::UInt16 since, Kind kind = Kind::kInteger) {
  Field f{kind, group, since};
  f.integer = m;
  return f;
}

// The settings in filing order (DXF: strings 1 to 6 without the handle's 5, reals 40 to 49 and 140 to
// 142, 16-bit integers 70 and 71, 32-bit integers 90 and 91, flags 290 to 296).
const Field kFields[] = {
    flag(&Settings::showVertexElevations, 290, 1),
    text(&Settings::elevationTextStyle, 1, 1),
    real(&Settings::elevationTextHeight, 40, 1, Kind::kHeight),
    color(&Settings::elevationColor, 70, 1),
    real(&Settings::elevationOffsetX, 41, 1),
    real(&Settings::elevationOffsetY, 42, 1),
    flag(&Settings::snapTo3dPolyline, 291, 1),
    real(&Settings::faultOffset, 43, 1),
    color(&Settings::faultColor, 71, 1),
    integer(&Settings::gradeUnit, 90, 1),
    integer(&Settings::markerPrecision, 91, 1, Kind::kPrecision),
    real(&Settings::tolerance, 44, 1, Kind::kTolerance),
    flag(&Settings::boundaryLabels, 292, 2),
    text(&Settings::boundaryLabelTextStyle, 2, 2),
    real(&Settings::boundaryLabelHeight, 45, 2, Kind::kHeight),
    text(&Settings::boundaryLabelColor, 3, 2),
    real(&Settings::boundaryLabelOffsetX, 46, 2),
    real(&Settings::boundaryLabelOffsetY, 47, 2),
    flag(&Settings::boundarySnap, 293, 2),
    flag(&Settings::breaklineLabels, 294, 2),
    text(&Settings::breaklineLabelTextStyle, 4, 2),
    real(&Settings::breaklineLabelHeight, 48, 2, Kind::kHeight),
    text(&Settings::breaklineLabelColor, 6, 2),
    real(&Settings::breaklineLabelOffsetX, 49, 2),
    real(&Settings::breaklineLabelOffsetY, 140, 2),
    flag(&Settings::breaklineSnap, 295, 2),
    flag(&Settings::faultPlan, 296, 2),
    real(&Settings::faultPlanOffset, 141, 2),
    text(&Settings::faultPlanColor, 7, 2),
    real(&Settings::faultLineOffset, 142, 2),
};

// The largest colour index: 256 ByLayer, 257 ByEntity; 0 ByBlock.
constexpr Adesk::UInt16 kMaxColorIndex = 257;
// Both ends are allowed: 0 and 15 pass, -1 and 16 are refused.
constexpr int kMaxPrecision = 15;

// Whether the field's value in the settings is one the settings can hold.
bool acceptable(const Field& f, const Settings& s) {
  switch (f.kind) {
    case Kind::kReal: return std::isfinite(s.*f.real);
    // A height may be 0, a tolerance may not. The isfinite test is needed beside the comparison
    // because positive infinity would pass the comparison alone.
    case Kind::kHeight: return std::isfinite(s.*f.real) && s.*f.real >= 0.0;
    case Kind::kTolerance: return std::isfinite(s.*f.real) && s.*f.real > 0.0;
    // The member is unsigned, so only the upper end needs a test.
    case Kind::kColorIndex: return s.*f.color <= kMaxColorIndex;
    case Kind::kPrecision: return s.*f.integer >= 0 && s.*f.integer <= kMaxPrecision;
    // Flags, texts and plain integers such as gradeUnit pass with any value.
    default: return true;
  }
}

// Must mirror read kind by kind: DWG values carry no group codes, so a type that differs between
// the two would shift every field after it.
void write(AcDbDwgFiler* filer, const Field& f, const Settings& s) {
  switch (f.kind) {
    case Kind::kFlag: filer->writeBool(s.*f.flag); break;
    case Kind::kText: rvob::writeText(filer, s.*f.text); break;
    case Kind::kReal:
    case Kind::kHeight:
    case Kind::kTolerance: filer->writeDouble(s.*f.real); break;
    case Kind::kColorIndex: filer->writeUInt16(s.*f.color); break;
    case Kind::kInteger:
    case Kind::kPrecision: filer->writeInt32(s.*f.integer); break;
  }
}

void read(AcDbDwgFiler* filer, const Field& f, Settings& s) {
  switch (f.kind) {
    case Kind::kFlag: filer->readBool(&(s.*f.flag)); break;
    case Kind::kText: rvob::readText(filer, s.*f.text); break;
    case Kind::kReal:
    case Kind::kHeight:
    case Kind::kTolerance: filer->readFinite(&(s.*f.real)); break;
    case Kind::kColorIndex: filer->readUInt16(&(s.*f.color)); break;
    case Kind::kInteger:
    case Kind::kPrecision: {
      // The filer fills an Adesk::Int32 while the member is an int, so the value passes through a
      // local instead of a cast pointer.
      Adesk::Int32 v = 0;
      filer->readInt32(&v);
      s.*f.integer = v;
      break;
    }
  }
}

void writeDxf(AcDbDxfFiler* filer, const Field& f, const Settings& s) {
  const AcDb::DxfCode code = AcDb::DxfCode(f.group);
  switch (f.kind) {
    case Kind::kFlag: filer->writeBool(code, s.*f.flag); break;
    case Kind::kText: filer->writeString(code, static_cast<const ACHAR*>(s.*f.text)); break;
    case Kind::kReal:
    case Kind::kHeight:
    case Kind::kTolerance: filer->writeDouble(code, s.*f.real); break;
    // Groups 70 and 71 carry signed 16-bit integers. Indexes up to kMaxColorIndex fit; one above
    // 32767 would come out negative.
    case Kind::kColorIndex: filer->writeInt16(code, static_cast<Adesk::Int16>(s.*f.color)); break;
    case Kind::kInteger:
    case Kind::kPrecision: filer->writeInt32(code, s.*f.integer); break;
  }
}

// False (the filer's error set) when the next group is not the field's.
bool readDxf(AcDbDxfFiler* filer, const Field& f, Settings& s) {
  resbuf rb;
  if (!rvob::readDxfGroup(filer, f.group, rb)) return false;
  switch (f.kind) {
    // Flags arrive in the resbuf's integer member, and any nonzero number counts as true.
    case Kind::kFlag: s.*f.flag = rb.resval.rint != 0; break;
    case Kind::kText: s.*f.text = rb.resval.rstring != nullptr ? rb.resval.rstring : u""; break;
    case Kind::kReal:
    case Kind::kHeight:
    case Kind::kTolerance: s.*f.real = rb.resval.rreal; break;
    // The cast turns a negative number into a large one: -1 becomes 65535, which is above
    // kMaxColorIndex, so allAcceptable refuses the record afterwards.
    case Kind::kColorIndex: s.*f.color = static_cast<Adesk::UInt16>(rb.resval.rint); break;
    case Kind::kInteger:
    case Kind::kPrecision: s.*f.integer = rb.resval.rlong; break;
  }
  return true;
}

// Whether every field the version carries holds an acceptable value.
bool allAcceptable(const Settings& s, Adesk::UInt16 version) {
  // Fields newer than the version are passed over, since they were not read and still hold the
  // defaults of the fresh settings object.
  for (const Field& f : kFields)
    if (f.since <= version && !acceptable(f, s)) return false;
  return true;
}

}  // namespace rvob_settings

RvDbSettingsDrawing::RvDbSettingsDrawing() = default;
// Takes the settings as given; the checks in acceptable run when a record is read.
RvDbSettingsDrawing::RvDbSettingsDrawing(const RvObSettingsDrawing& settings) : mSettings(settings) {}

Acad::ErrorStatus RvDbSettingsDrawing::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  rvob::writeVersion(filer, kVersion);
  // There is no test of since here, so kVersion must be at least the highest since in the table,
  // now 2. With a lower one the readers would skip fields that are in the stream.
  for (const rvob_settings::Field& f : rvob_settings::kFields) rvob_settings::write(filer, f, mSettings);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSettingsDrawing::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A record from a newer version has a layout this table does not know. eMakeMeProxy asks the
  // host to keep the object as a proxy, with its data preserved, instead of failing the load.
  if (version > kVersion) return Acad::eMakeMeProxy;
  // Read aside: a record that fails leaves the settings as they were; fields newer than the record keep
  // their defaults.
  RvObSettingsDrawing read;
  // The status test stops the reading at the first filer error; the remaining turns of the loop
  // then do nothing.
  for (const rvob_settings::Field& f : rvob_settings::kFields)
    if (f.since <= version && filer->filerStatus() == Acad::eOk) rvob_settings::read(filer, f, read);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Checked only after the filer status, so that a broken stream is reported with its own error
  // and not as bad values.
  if (!rvob_settings::allAcceptable(read, version)) return Acad::eInvalidInput;
  mSettings = read;
  return Acad::eOk;
}

// DXF: after the object's groups, the subclass marker "RvDbSettingsDrawing", 70 the version, then the
// fields' groups in filing order.
Acad::ErrorStatus RvDbSettingsDrawing::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  rvob::writeDxfStart(filer, u"RvDbSettingsDrawing", kVersion);
  for (const rvob_settings::Field& f : rvob_settings::kFields) rvob_settings::writeDxf(filer, f, mSettings);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSettingsDrawing::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if ((es = rvob::readDxfStart(filer, u"RvDbSettingsDrawing", kVersion, &version)) != Acad::eOk) return es;
  RvObSettingsDrawing read;
  // Groups must arrive in table order, each with the code its entry names. The first mismatch ends
  // the read before mSettings is touched.
  for (const rvob_settings::Field& f : rvob_settings::kFields)
    if (f.since <= version && !rvob_settings::readDxf(filer, f, read)) return filer->filerStatus();
  if (!rvob_settings::allAcceptable(read, version)) return Acad::eInvalidInput;
  // The only assignment to mSettings in this method, made once the whole record has been read and
  // checked.
  mSettings = read;
  return filer->filerStatus();
}
