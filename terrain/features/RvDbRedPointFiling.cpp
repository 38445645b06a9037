// The records of the design-elevation point. DWG (version 7): the host entity's fields, then every field;
// earlier versions hold fewer (1 with packed colours, 3 with absolute text anchors). DXF: the version,
// the number and the surface name, then the other fields. Each reader reads into a copy of the fields and
// takes it only whole; reals that are no measures, a zero normal or an unknown board refuse the record.
#include <cmath>
#include <initializer_list>

#include "RvDbRedPoint.h"
#include "acedads.h"
#include "acutads.h"
#include "dbfiler.h"
#include "rvdxfgroups.h"

namespace {
// The writer puts out this marker and readDxf looks for it, so a changed name would make existing
// DXF files unreadable.
constexpr const ACHAR* kRedPointDxfSubclass = u"RvDbRedPoint";
constexpr int kRedDxfVersion = 70;
constexpr int kRedDxfNumber = 90;
constexpr int kRedDxfSurface = 2;
// The groups after the stated ones, in their order.
constexpr int kRedDxfPointType = 280, kRedDxfRed = 40, kRedDxfBlack = 41, kRedDxfDescription = 1, kRedDxfPosition = 10,
              kRedDxfTextPosition = 11, kRedDxfMarkerType = 281, kRedDxfMarkerTurn = 290, kRedDxfMarkerAngle = 50,
              kRedDxfTextStyle = 7, kRedDxfTextHeight = 42, kRedDxfTextAngle = 51, kRedDxfTextTurn = 291,
              kRedDxfColors = 91, kRedDxfVisibility = 282, kRedDxfColumn = 292, kRedDxfOffsets = 12,
              kRedDxfOrient = 293, kRedDxfNormal = 210, kRedDxfXAngle = 52, kRedDxfKoef = 43, kRedDxfEndLeader = 294,
              kRedDxfVerticalLine = 295, kRedDxfBoard = 283;

// The filer allocates the string and the caller must free it with acutDelString. A failed read
// leaves the text as it was; a successful read of a null string empties it.
void readRedText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* read = nullptr;
  if (filer->readString(&read) == Acad::eOk) text = read != nullptr ? read : u"";
  if (read != nullptr) acutDelString(read);
}

bool redPointMeasure(const AcGePoint3d& p) { return rvdbIsMeasure(p.x) && rvdbIsMeasure(p.y) && rvdbIsMeasure(p.z); }
bool redVectorMeasure(const AcGeVector3d& v) { return rvdbIsMeasure(v.x) && rvdbIsMeasure(v.y) && rvdbIsMeasure(v.z); }

// World axes stand in when the database yields no UCS matrix.
struct RedReadUcs {
  AcGePoint3d origin;
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
};

// The angle about the normal from normal.perpVector() to the direction, after the direction is
// laid into the plane. For direction (1, 0, 1) and normal (0, 0, 1) the part in the plane is (1,
// 0, 0). A direction along the normal has no such part and gives 0.
double redAngleInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal) {
  const AcGeVector3d onPlane = direction - normal * direction.dotProduct(normal);
  if (onPlane.isZeroLength()) return 0.0;
  return normal.perpVector().angleTo(onPlane, normal);
}

// The text offsets are filed as plan vectors, so their z comes back as zero.
AcGeVector3d readRedVector2d(AcDbDwgFiler* filer) {
  AcGeVector2d v;
  filer->readVector2d(&v);
  return AcGeVector3d(v.x, v.y, 0.0);
}
}  // namespace

// Does the reading and writing on behalf of the class, whose four filing methods call the base
// class and then come here. It works directly on mF and calls calcData, so it depends on having
// access to the class's internals.
struct RvSfRedPointFiling {
  using Fields = RvDbRedPoint::Fields;

  // The condition for a set of fields to be taken into a point. Point type, marker type and
  // visibility are not tested, so any byte passes; drawMarker shows nothing for a marker type it
  // does not know.
  static bool sound(const Fields& f) {
    for (double v : {f.red, f.black, f.markerDirAngle, f.textHeight, f.textDirAngle, f.xDirAngle, f.koefMarker})
      if (!rvdbIsMeasure(v)) return false;
    if (!redPointMeasure(f.position) || !redPointMeasure(f.textPosition)) return false;
    for (const AcGeVector3d* v : {&f.workOffset, &f.redOffset, &f.blackOffset, &f.descriptionOffset, &f.normal})
      if (!redVectorMeasure(*v)) return false;
    // kBoardBelow is the highest board accepted, so a board value added above it needs this limit
    // raised as well.
    return !f.normal.isZeroLength() && f.board <= RvDbRedPoint::kBoardBelow;
  }

  // The order of these calls is the file format, and readDwg must take the values in the same
  // order and with the same types. A new field needs a new version number and a matching branch in
  // the reader, or older records are read out of step.
  static void writeDwg(const Fields& f, AcDbDwgFiler* filer) {
    filer->writeUInt16(RvDbRedPoint::kCurrentVersion);
    // The signed number keeps its bits through the cast: -1 is filed as 4294967295 and becomes -1
    // again in readDwg.
    filer->writeUInt32(static_cast<Adesk::UInt32>(f.number));
    filer->writeUInt8(f.pointType);
    filer->writeDouble(f.red);
    filer->writeDouble(f.black);
    filer->writeString(f.description);
    filer->writePoint3d(f.position);
    // The text's elevation is not filed; the reader sets it to that of the point.
    filer->writePoint2d(AcGePoint2d(f.textPosition.x, f.textPosition.y));
    filer->writeUInt8(f.markerType);
    filer->writeBoolean(f.markerTurn);
    filer->writeDouble(f.markerDirAngle);
    filer->writeString(f.textStyleName);
    filer->writeDouble(f.textHeight);
    filer->writeDouble(f.textDirAngle);
    filer->writeBoolean(f.textTurn);
    // Colours go description, red, black, work, while the offsets below go work, red, black,
    // description. Readers and writers for both formats rely on these two orders.
    for (const AcCmColor* c : {&f.descriptionColor, &f.redColor, &f.blackColor, &f.workColor}) c->dwgOut(filer);
    filer->writeUInt8(f.visibility);
    filer->writeString(f.surfaceName);
    filer->writeBoolean(f.column);
    for (const AcGeVector3d* v : {&f.workOffset, &f.redOffset, &f.blackOffset, &f.descriptionOffset})
      filer->writeVector2d(AcGeVector2d(v->x, v->y));
    filer->writeBoolean(f.orientByAxisX);
    filer->writeVector3d(f.normal);
    filer->writeDouble(f.xDirAngle);
    filer->writeDouble(f.koefMarker);
    filer->writeBoolean(f.endLeader);
    filer->writeBoolean(f.verticalLine);
    filer->writeUInt8(f.board);
  }

  // A failed read gives false; the failure itself stays in the filer's status, which readDwg tests
  // after its reads.
  static bool readBoolean(AcDbDwgFiler* filer) {
    Adesk::Boolean b = Adesk::kFalse;
    filer->readBoolean(&b);
    return b != Adesk::kFalse;
  }

  // Fields 13 to 26 of the current record.
  static void readMiddle(AcDbDwgFiler* filer, Fields& f) {
    // Called for version 4 and later. Earlier records hold the height, angle and turn flag too,
    // but follow them with other layouts, so readDwg reads those itself.
    filer->readDouble(&f.textHeight);
    filer->readDouble(&f.textDirAngle);
    f.textTurn = readBoolean(filer);
    for (AcCmColor* c : {&f.descriptionColor, &f.redColor, &f.blackColor, &f.workColor}) c->dwgIn(filer);
    filer->readUInt8(&f.visibility);
    readRedText(filer, f.surfaceName);
    f.column = readBoolean(filer);
    for (AcGeVector3d* v : {&f.workOffset, &f.redOffset, &f.blackOffset, &f.descriptionOffset})
      *v = readRedVector2d(filer);
  }

  static Acad::ErrorStatus readDwg(RvDbRedPoint& point, AcDbDwgFiler* filer) {
    RedReadUcs ucs;
    AcGeMatrix3d m;
    // The UCS of the drawing being read supplies the orientation that older records lack and is
    // needed to convert version 3.
    if (acdbUcsMatrix(m, filer->database())) m.getCoordSystem(ucs.origin, ucs.x, ucs.y, ucs.z);
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus es = filer->readUInt16(&version); es != Acad::eOk) return es;
    // A record from a newer version has an unknown layout; this status asks the host to keep the
    // object as a proxy instead of misreading it.
    if (version > RvDbRedPoint::kCurrentVersion) return Acad::eMakeMeProxy;
    Fields f = point.mF;
    // Starting values for fields that arrived in version 5 or 6. The marker factor, end leader and
    // vertical line are not reset, so an older record leaves them as the point already had them.
    f.orientByAxisX = false;
    f.normal = ucs.z;
    f.xDirAngle = redAngleInPlane(ucs.x, ucs.z);
    f.board = 0;
    Adesk::UInt32 number = 0;
    filer->readUInt32(&number);
    f.number = static_cast<Adesk::Int32>(number);
    filer->readUInt8(&f.pointType);
    filer->readDouble(&f.red);
    filer->readDouble(&f.black);
    readRedText(filer, f.description);
    filer->readPoint3d(&f.position);
    AcGePoint3d anchors[4];  // version 3: work, red, black, description
    if (version >= 4) {
      AcGePoint2d text;
      filer->readPoint2d(&text);
      f.textPosition.set(text.x, text.y, f.position.z);
      filer->readUInt8(&f.markerType);
      f.markerTurn = readBoolean(filer);
      filer->readDouble(&f.markerDirAngle);
      readRedText(filer, f.textStyleName);
      readMiddle(filer, f);
      // The later versions append to the version 4 layout, so the tests build on each other:
      // version 4 stops before this block, 5 reads it and 6 goes on to the board.
      if (version >= 5) {
        f.orientByAxisX = readBoolean(filer);
        filer->readVector3d(&f.normal);
        filer->readDouble(&f.xDirAngle);
        filer->readDouble(&f.koefMarker);
        f.endLeader = readBoolean(filer);
        f.verticalLine = readBoolean(filer);
      }
      if (version >= 6) filer->readUInt8(&f.board);
    } else if (version >= 1) {
      filer->readPoint3d(&f.textPosition);
      // These versions file a full 3D text position, but its z is replaced so that text and point
      // share one elevation, as with newer records.
      f.textPosition.z = f.position.z;
      filer->readUInt8(&f.markerType);
      f.markerTurn = readBoolean(filer);
      readRedText(filer, f.textStyleName);
      filer->readDouble(&f.textHeight);
      filer->readDouble(&f.textDirAngle);
      f.textTurn = readBoolean(filer);
      if (version == 1) {
        for (AcCmColor* c : {&f.descriptionColor, &f.redColor, &f.blackColor, &f.workColor}) {
          Adesk::Int32 rgbm = 0;
          filer->readInt32(&rgbm);
          // A packed value that is no valid colour is marked in the filer's status, and the test
          // after the reads then refuses the record.
          if (c->setRGBM(static_cast<Adesk::UInt32>(rgbm)) != Acad::eOk) filer->setFilerStatus(Acad::eInvalidInput);
        }
      } else {
        for (AcCmColor* c : {&f.descriptionColor, &f.redColor, &f.blackColor, &f.workColor}) c->dwgIn(filer);
      }
      filer->readUInt8(&f.visibility);
      readRedText(filer, f.surfaceName);
      f.column = false;
      if (version == 3) {
        // A version 3 text angle includes the turn of the UCS X axis, which is taken off here: 0.5
        // filed under an axis angle of 0.3 becomes 0.2.
        f.textDirAngle -= redAngleInPlane(ucs.x, ucs.z);
        // This value is read and dropped to keep the stream in step; without the call the column
        // flag and the anchors would be read from the wrong place.
        readBoolean(filer);
        f.column = readBoolean(filer);
        for (AcGePoint3d& a : anchors) filer->readPoint3d(&a);
      }
    } else {
      // A version 0 record ends with the point's position, so the text keeps its present plan
      // position and takes the new elevation.
      f.textPosition.z = f.position.z;
    }
    // The reads above ignore their own results; this one test catches a failure in any of them
    // before the values are used.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (version == 3) {
      // The anchors are not part of the fields, so sound does not see them and they are tested on
      // their own.
      for (const AcGePoint3d& a : anchors)
        if (!redPointMeasure(a)) return Acad::eInvalidInput;
    }
    if (!sound(f)) return Acad::eInvalidInput;
    const Fields before = point.mF;
    // The fields go into the point before the anchors are converted, because calcData works on the
    // point and not on the copy. The earlier fields are kept so that a failed conversion can be
    // undone.
    point.mF = f;
    if (version == 3) convertAnchors(point, anchors, ucs);
    // The conversion computes new offsets, so the fields are tested a second time; on failure the
    // point gets back the state it had before the call.
    if (!sound(point.mF)) {
      point.mF = before;
      return Acad::eInvalidInput;
    }
    return filer->filerStatus();
  }

  // The absolute anchors of a version 3 record as offsets in the block's frame.
  static void convertAnchors(RvDbRedPoint& point, const AcGePoint3d (&anchors)[4], const RedReadUcs& ucs) {
    Fields& f = point.mF;
    RvDbRedPoint::tagDataForDraw L;
    point.calcData(L, 0);
    // The angle of the UCS X axis in the world plan. Turning by -A undoes it: with A at 90° an
    // anchor 5 above the text position gives the offset (5, 0).
    const double A = std::atan2(ucs.x.y, ucs.x.x);
    AcGeVector3d t = f.textPosition - f.position;
    AcGeMatrix3d toBlock = L.localFrame;
    toBlock.entry[0][3] = toBlock.entry[1][3] = toBlock.entry[2][3] = 0.0;
    t.transformBy(toBlock);
    // True when the turning text lies to the left of the point in the block's frame: t = (-3, 4)
    // has a cosine of -0.6. A text placed exactly on the point has no side and counts as not
    // leftward.
    const bool leftward = f.textTurn && (t.x != 0.0 || t.y != 0.0) && std::cos(std::atan2(t.y, t.x)) < 0.0;
    // For a leftward text the anchors are measured from a place moved by the text width and two
    // gaps: gapD = 1 and maxWidth = 8 give a shift of 10 along the elevation direction.
    const AcGeVector3d shift = leftward ? (2.0 * L.gapD + L.maxWidth) * L.elevationDirection : AcGeVector3d();
    AcGeVector3d* offsets[4] = {&f.workOffset, &f.redOffset, &f.blackOffset, &f.descriptionOffset};
    for (int i = 0; i < 4; ++i) {
      AcGeVector3d v = anchors[i] - f.textPosition - shift;
      *offsets[i] = v.rotateBy(-A, AcGeVector3d::kZAxis);
    }
  }

  // The reader asks for the groups one after another in this order, so an added, removed or moved
  // group must be matched in readDxf or readDxfRest.
  static void writeDxf(const Fields& f, AcDbDxfFiler* filer) {
    filer->writeItem(AcDb::kDxfSubclass, kRedPointDxfSubclass);
    filer->writeInt16(static_cast<AcDb::DxfCode>(kRedDxfVersion),
                      static_cast<Adesk::Int16>(RvDbRedPoint::kCurrentVersion));
    filer->writeInt32(static_cast<AcDb::DxfCode>(kRedDxfNumber), f.number);
    filer->writeString(static_cast<AcDb::DxfCode>(kRedDxfSurface), f.surfaceName);
    const auto code = [](int c) { return static_cast<AcDb::DxfCode>(c); };
    filer->writeInt16(code(kRedDxfPointType), f.pointType);
    filer->writeDouble(code(kRedDxfRed), f.red);
    filer->writeDouble(code(kRedDxfBlack), f.black);
    filer->writeString(code(kRedDxfDescription), f.description);
    filer->writePoint3d(code(kRedDxfPosition), f.position);
    filer->writePoint3d(code(kRedDxfTextPosition), f.textPosition);
    filer->writeInt16(code(kRedDxfMarkerType), f.markerType);
    filer->writeInt16(code(kRedDxfMarkerTurn), f.markerTurn);
    filer->writeDouble(code(kRedDxfMarkerAngle), f.markerDirAngle);
    filer->writeString(code(kRedDxfTextStyle), f.textStyleName);
    filer->writeDouble(code(kRedDxfTextHeight), f.textHeight);
    filer->writeDouble(code(kRedDxfTextAngle), f.textDirAngle);
    filer->writeInt16(code(kRedDxfTextTurn), f.textTurn);
    int i = 0;
    // The four colours take consecutive codes, 91 to 94, in the order of this list.
    for (const AcCmColor* c : {&f.descriptionColor, &f.redColor, &f.blackColor, &f.workColor})
      filer->writeInt32(code(kRedDxfColors + i++), static_cast<Adesk::Int32>(c->getRGBM()));
    filer->writeInt16(code(kRedDxfVisibility), f.visibility);
    filer->writeInt16(code(kRedDxfColumn), f.column);
    i = 0;
    // The offsets take codes 12 to 15 with z written as zero, and the reader drops z again.
    for (const AcGeVector3d* v : {&f.workOffset, &f.redOffset, &f.blackOffset, &f.descriptionOffset})
      filer->writePoint3d(code(kRedDxfOffsets + i++), AcGePoint3d(v->x, v->y, 0.0));
    filer->writeInt16(code(kRedDxfOrient), f.orientByAxisX);
    // The normal is written as the point it reaches from the origin; readDxfRest subtracts the
    // origin to get the vector back.
    filer->writePoint3d(code(kRedDxfNormal), AcGePoint3d::kOrigin + f.normal);
    filer->writeDouble(code(kRedDxfXAngle), f.xDirAngle);
    filer->writeDouble(code(kRedDxfKoef), f.koefMarker);
    filer->writeInt16(code(kRedDxfEndLeader), f.endLeader);
    filer->writeInt16(code(kRedDxfVerticalLine), f.verticalLine);
    filer->writeInt16(code(kRedDxfBoard), f.board);
  }

  // Reads one integer group and accepts it from low to high, both included. A value outside
  // reports the expected group, and on any failure the output keeps its old value.
  static bool readInt(AcDbDxfFiler* filer, int code, int low, int high, int& value) {
    Adesk::Int32 read = 0;
    if (!rvdbReadDxfInt(filer, code, read)) return false;
    if (read < low || read > high) {
      rvdbDxfExpected(filer, code);
      return false;
    }
    value = read;
    return true;
  }

  static bool readPoint(AcDbDxfFiler* filer, int code, AcGePoint3d& value) {
    resbuf rb;
    if (!rvdbReadDxfGroup(filer, code, rb)) return false;
    value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    return true;
  }

  // The fields after the stated groups, into f; false with the filer's error set when one is missing.
  static bool readDxfRest(AcDbDxfFiler* filer, Fields& f) {
    int v = 0;
    AcGePoint3d p;
    // Flags accept 0 or 1; a 2 is refused and not taken as true.
    const auto flag = [&](int code, bool& out) {
      if (!readInt(filer, code, 0, 1, v)) return false;
      out = v != 0;
      return true;
    };
    // The range test comes before the narrowing cast, so 256 is refused and does not turn into 0.
    const auto byte = [&](int code, Adesk::UInt8& out) {
      if (!readInt(filer, code, 0, 255, v)) return false;
      out = static_cast<Adesk::UInt8>(v);
      return true;
    };
    // The || chain runs from left to right and ends at the first failure, so the order of the
    // terms is the order of the groups in the file.
    if (!byte(kRedDxfPointType, f.pointType) || !rvdbReadDxfReal(filer, kRedDxfRed, f.red) ||
        !rvdbReadDxfReal(filer, kRedDxfBlack, f.black) || !rvdbReadDxfText(filer, kRedDxfDescription, f.description) ||
        !readPoint(filer, kRedDxfPosition, f.position) || !readPoint(filer, kRedDxfTextPosition, f.textPosition) ||
        !byte(kRedDxfMarkerType, f.markerType) || !flag(kRedDxfMarkerTurn, f.markerTurn) ||
        !rvdbReadDxfReal(filer, kRedDxfMarkerAngle, f.markerDirAngle) ||
        !rvdbReadDxfText(filer, kRedDxfTextStyle, f.textStyleName) ||
        !rvdbReadDxfReal(filer, kRedDxfTextHeight, f.textHeight) ||
        !rvdbReadDxfReal(filer, kRedDxfTextAngle, f.textDirAngle) || !flag(kRedDxfTextTurn, f.textTurn))
      return false;
    int i = 0;
    for (AcCmColor* c : {&f.descriptionColor, &f.redColor, &f.blackColor, &f.workColor}) {
      Adesk::Int32 rgbm = 0;
      const int code = kRedDxfColors + i++;
      if (!rvdbReadDxfInt(filer, code, rgbm)) return false;
      // The integer group was read, but its value is no colour; the error names the group code of
      // that colour, 91 for the first and 94 for the last.
      if (c->setRGBM(static_cast<Adesk::UInt32>(rgbm)) != Acad::eOk) {
        rvdbDxfExpected(filer, code);
        return false;
      }
    }
    if (!byte(kRedDxfVisibility, f.visibility) || !flag(kRedDxfColumn, f.column)) return false;
    i = 0;
    for (AcGeVector3d* offset : {&f.workOffset, &f.redOffset, &f.blackOffset, &f.descriptionOffset}) {
      if (!readPoint(filer, kRedDxfOffsets + i++, p)) return false;
      offset->set(p.x, p.y, 0.0);
    }
    if (!flag(kRedDxfOrient, f.orientByAxisX) || !readPoint(filer, kRedDxfNormal, p)) return false;
    f.normal = p - AcGePoint3d::kOrigin;
    if (!rvdbReadDxfReal(filer, kRedDxfXAngle, f.xDirAngle) || !rvdbReadDxfReal(filer, kRedDxfKoef, f.koefMarker) ||
        !flag(kRedDxfEndLeader, f.endLeader) || !flag(kRedDxfVerticalLine, f.verticalLine) ||
        !byte(kRedDxfBoard, f.board))
      return false;
    // The text's own z from group 11 is overridden, which keeps text and point at one elevation as
    // in the DWG reader.
    f.textPosition.z = f.position.z;
    if (!sound(f)) {
      filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid design-elevation point data");
      return false;
    }
    return true;
  }

  static Acad::ErrorStatus readDxf(RvDbRedPoint& point, AcDbDxfFiler* filer) {
    if (!filer->atSubclassData(kRedPointDxfSubclass)) return filer->filerStatus();
    resbuf rb;
    const Acad::ErrorStatus read = filer->readResBuf(&rb);
    if (read != Acad::eOk || rb.restype != kRedDxfVersion) {
      // The group that was read is not the version, so it goes back to the filer before the error
      // is set.
      if (read == Acad::eOk) filer->pushBackItem();
      return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d", kRedDxfVersion);
    }
    // The cast makes a negative version large: -1 becomes 65535 and is treated as a newer version.
    if (static_cast<Adesk::UInt16>(rb.resval.rint) > RvDbRedPoint::kCurrentVersion) return Acad::eMakeMeProxy;
    Adesk::Int32 number = 0;
    if (!rvdbReadDxfInt(filer, kRedDxfNumber, number)) return filer->filerStatus();
    // The number and the surface name go straight into the point, unlike the groups after them, so
    // they stay even if a later group fails.
    point.mF.number = number;
    if (!rvdbReadDxfText(filer, kRedDxfSurface, point.mF.surfaceName)) return filer->filerStatus();
    resbuf next;
    if (filer->readResBuf(&next) != Acad::eOk) return filer->filerStatus();
    filer->pushBackItem();
    // Looks one group ahead. A record that stops after the surface name is accepted here, and the
    // other fields keep their present values.
    if (next.restype != kRedDxfPointType) return filer->filerStatus();
    Fields f = point.mF;
    // On failure the copy is dropped, and the error set during the reading is returned by the next
    // line.
    if (readDxfRest(filer, f)) point.mF = f;
    return filer->filerStatus();
  }
};

Acad::ErrorStatus RvDbRedPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The base class writes its part first and dwgInFields reads it first; the two must stay in
  // step, and nothing of the point is written after a failure there.
  if (const Acad::ErrorStatus es = RvDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  RvSfRedPointFiling::writeDwg(mF, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbRedPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The fields of the point follow directly after those of the base class, so a failure there ends
  // the reading before mF is touched.
  if (const Acad::ErrorStatus es = RvDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return RvSfRedPointFiling::readDwg(*this, filer);
}

Acad::ErrorStatus RvDbRedPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  RvSfRedPointFiling::writeDxf(mF, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbRedPoint::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  return RvSfRedPointFiling::readDxf(*this, filer);
}
