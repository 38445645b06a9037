// The DWG record of a pipe network: the host entity's fields, the version, the vertex chain, the
// network's fields, its segment records and structures, then the fields later versions added.
#include "RvDbNet.h"
#include "RvDbNetworkStyle.h"
#include "RvDbSegmentInfo.h"
#include "RvGeDwgIO.h"
#include "RvNtFiling.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "gedwgio.h"
#include "rvdbaudit.h"
#include "rvutSymbolTables.h"

namespace {
// The first network version holding each group of the later fields.
constexpr int kNetVersionClosed = 6;
constexpr int kNetVersionNodeSchemes = 8;
constexpr int kNetVersionTextStyle = 9;
constexpr int kNetVersionNumberHeight = 12;
constexpr int kNetVersionStations = 13;
constexpr int kNetVersionPipe = 14;
constexpr int kNetVersionChannels = 15;
constexpr int kNetVersionProfilePoints = 16;
constexpr int kNetVersionPrefixes = 17;
constexpr int kNetVersionFireAction = 18;
constexpr int kNetVersionStyle = 20;
constexpr int kNetVersionProject = 21;

void writeConnection(AcDbDwgFiler* filer, const CString& name, Adesk::Int32 vertexId) {
  filer->writeString(name);
  filer->writeInt32(vertexId);
}

template <class List>
void writePointList(AcDbDwgFiler* filer, const List& points) {
  filer->writeInt32(static_cast<Adesk::Int32>(points.size()));
  for (const auto& [x, y] : points) {
    filer->writeDouble(x);
    filer->writeDouble(y);
  }
}

// A filed point list: a count (a negative one refused) and as many points as the record holds.
template <class Add>
Acad::ErrorStatus readPointList(AcDbDwgFiler* filer, Add&& add) {
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return rvntfile::failure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    double x = 0.0, y = 0.0;
    if (filer->readDouble(&x) != Acad::eOk || filer->readDouble(&y) != Acad::eOk) return rvntfile::failure(filer);
    add(x, y);
  }
  return Acad::eOk;
}

// A Bool item (the form some flags are written in) into a bool member.
void readBoolItem(AcDbDwgFiler* filer, bool& value) {
  bool read = value;
  if (filer->readBool(&read) == Acad::eOk) value = read;
}
}  // namespace

Acad::ErrorStatus RvDbNet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbCurve::dwgOutFields(filer); es != Acad::eOk) return es;
  return writeNetworkFields(filer);
}

Acad::ErrorStatus RvDbNet::writeNetworkFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  AcGeIntArray kinds, ids;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (size_t i = 0; i < mVertices.size(); ++i) {
    kinds.append(mVertices[i]->typeVertex());
    ids.append(mVertices[i]->id());
    AcGePoint2d point;
    mPolyline.getPointAt(static_cast<unsigned>(i), point);
    points.append(point);
    if (i + 1 < mVertices.size()) bulges.append(bulgeAt(static_cast<int>(i)));
  }
  AcGeDwgIO::outFields(filer, kinds);
  AcGeDwgIO::outFields(filer, ids);
  AcGeDwgIO::outFields(filer, points);
  AcGeDwgIO::outFields(filer, bulges);
  filer->writeString(mUniqueName);
  filer->writeString(mDescription);
  filer->writeString(mTypeNet);
  filer->writeBoolean(mDirection);
  filer->writeDouble(mPipeDiamDefault);
  filer->writeDouble(mPipeLineWidth);
  filer->writeDouble(mNameTextHeight);
  AcGeDwgIO::outFields(filer, mInscriptions);
  AcGeDwgIO::outFields(filer, mBreakStarts);
  AcGeDwgIO::outFields(filer, mBreakEnds);
  filer->writeDouble(mMinBias);
  filer->writeBoolean(mEnd.connected);
  filer->writeBoolean(mStart.connected);
  if (mEnd.connected) writeConnection(filer, mEnd.name, mEnd.vertexId);
  if (mStart.connected) writeConnection(filer, mStart.name, mStart.vertexId);
  filer->writeDouble(mShaftDiamDefault);
  filer->writeDouble(mDrawChamberSizeA);
  filer->writeDouble(mDrawChamberSizeB);
  filer->writeDouble(mDrawShaftDiamDefault);
  filer->writeDouble(mChamberSizeA);
  filer->writeDouble(mChamberSizeB);
  filer->writeDouble(mShaftLineWidth);
  filer->writeBoolean(mNumberShaftVisible);
  filer->writeDouble(mApproximateByArc);
  for (const auto& record : mSegments) record->dwgOutFields(filer);
  for (const auto& v : mVertices) v->dwgOutFields(filer);
  filer->writeBoolean(mClosed);
  filer->writeBoolean(mViewNodeScheme);
  filer->writeString(mTextStyle);
  filer->writeDouble(mVertexNumberTextHeight);
  filer->writeDouble(mStartStation);
  filer->writeDouble(mStationInterval);
  filer->writeBool(mStationDrawingStatus);
  filer->writeInt16(static_cast<Adesk::Int16>(mStationOrder));
  filer->writeInt16(mTypeCase);
  filer->writeBool(mIsPipe);
  filer->writeDouble(mDrawChannelWidth);
  filer->writeDouble(mDrawCaseWidth);
  filer->writeBoolean(mUseNetWidthInChannel);
  filer->writeBoolean(mUseNetWidthInCase);
  filer->writeBoolean(mDrawMultiPipe);
  writePointList(filer, mPrfPointsFirst);
  writePointList(filer, mPrfPointsSecond);
  writePointList(filer, mViewPrfPoints);
  filer->writeBoolean(mViewSrfSection);
  filer->writeInt32(kFiledPrefixCount);
  for (int key = 0; key < kFiledPrefixCount; ++key) {
    const auto found = mPrefixMap.find(key);
    filer->writeString(found != mPrefixMap.end() ? found->second : CString());
  }
  filer->writeBoolean(mDrawFireAction);
  mFireActionColor.dwgOut(filer);
  filer->writeHardPointerId(mStyleId);
  mLabelSet.dwgOutFields(filer);
  filer->writeBoolean(mIsNetTrack);
  filer->writeBoolean(mIsDesigned);
  filer->writeBoolean(mSelfFlowing);
  filer->writeInt32(mPipeAligment);
  filer->writeHardPointerId(mTextStyleId);
  RvGeDwgIO::outFields(filer, mProjectGUID);
  filer->writeBool(mErasedFromProject);
  filer->writeBool(mBlocked);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbCurve::dwgInFields(filer); es != Acad::eOk) return es;
  return readNetworkFields(filer);
}

Acad::ErrorStatus RvDbNet::readNetworkFields(AcDbDwgFiler* filer) {
  reset();
  // Reading again (undo, copy) takes the stored profile points only, whatever the version holds.
  mPrfPointsFirst.clear();
  mPrfPointsSecond.clear();
  mViewPrfPoints.clear();
  if (filer->readInt16(&mVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer record is kept as it is: 301 lets the host keep the network as a proxy with its bytes.
  if (static_cast<Adesk::UInt16>(mVersion) > kCurrentVersion) return rvntfile::kNewerVersion;
  if (mVersion < kFirstCurrentLayoutVersion) return readFromOldNet(filer);
  if (const Acad::ErrorStatus es = readRecord(filer); es != Acad::eOk) return es;
  // Only a drawing read from a file drops a network without a segment: undo and copies keep it as it was.
  if (filer->filerType() == AcDb::kFileFiler && isDatabaseResident() && numVerts() < 2) erase();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNet::readRecord(AcDbDwgFiler* filer) {
  AcGeIntArray kinds, ids;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  AcGeDwgIO::inFields(filer, kinds);
  AcGeDwgIO::inFields(filer, ids);
  AcGeDwgIO::inFields(filer, points);
  AcGeDwgIO::inFields(filer, bulges);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (kinds.length() != points.length() || ids.length() != points.length()) return Acad::eDwgObjectImproperlyRead;
  if (!rvntfile::allMeasures(points) || !rvntfile::allMeasures(bulges)) return Acad::eDwgObjectImproperlyRead;
  for (int i = 0; i < points.length(); ++i) {
    if (addVertexAt(i, points[i], static_cast<RvDbVertex::TypeVertex>(kinds[i]), ids[i]) == nullptr)
      return Acad::eDwgObjectImproperlyRead;
  }
  for (int i = 0; i < bulges.length() && i < numVerts() - 1; ++i) setBulgeAt(i, rvntfile::straightenedBulge(bulges[i]));

  rvntfile::readText(filer, mUniqueName);
  rvntfile::readText(filer, mDescription);
  rvntfile::readText(filer, mTypeNet);
  rvntfile::readFlag(filer, mDirection);
  filer->readDouble(&mPipeDiamDefault);
  filer->readDouble(&mPipeLineWidth);
  filer->readDouble(&mNameTextHeight);
  AcGeDwgIO::inFields(filer, mInscriptions);
  AcGeDwgIO::inFields(filer, mBreakStarts);
  AcGeDwgIO::inFields(filer, mBreakEnds);
  if (mBreakStarts.length() != mBreakEnds.length()) return Acad::eDwgObjectImproperlyRead;
  filer->readDouble(&mMinBias);
  rvntfile::readFlag(filer, mEnd.connected);
  rvntfile::readFlag(filer, mStart.connected);
  for (ConnectionEnd* joined : {&mEnd, &mStart}) {
    if (!joined->connected) continue;
    rvntfile::readText(filer, joined->name);
    filer->readInt32(&joined->vertexId);
  }
  filer->readDouble(&mShaftDiamDefault);
  filer->readDouble(&mDrawChamberSizeA);
  filer->readDouble(&mDrawChamberSizeB);
  filer->readDouble(&mDrawShaftDiamDefault);
  filer->readDouble(&mChamberSizeA);
  filer->readDouble(&mChamberSizeB);
  filer->readDouble(&mShaftLineWidth);
  rvntfile::readFlag(filer, mNumberShaftVisible);
  filer->readDouble(&mApproximateByArc);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  for (const auto& record : mSegments) {
    if (const Acad::ErrorStatus es = record->dwgInFields(filer); es != Acad::eOk) return es;
  }
  for (const auto& v : mVertices) {
    if (const Acad::ErrorStatus es = v->dwgInFields(filer); es != Acad::eOk) return es;
  }
  return readLaterFields(filer);
}

Acad::ErrorStatus RvDbNet::readLaterFields(AcDbDwgFiler* filer) {
  const int v = mVersion;
  if (v >= kNetVersionClosed) rvntfile::readFlag(filer, mClosed);
  if (v >= kNetVersionNodeSchemes) rvntfile::readFlag(filer, mViewNodeScheme);
  if (v >= kNetVersionTextStyle) rvntfile::readText(filer, mTextStyle);
  if (v >= kNetVersionNumberHeight) filer->readDouble(&mVertexNumberTextHeight);
  if (v >= kNetVersionStations) {
    filer->readDouble(&mStartStation);
    // An interval that is no length (stations and marks could not be counted by it) is the default.
    double interval = mStationInterval;
    if (filer->readDouble(&interval) == Acad::eOk)
      mStationInterval = interval > 0.0 && rvdbIsMeasure(interval) ? interval : kDefaultStationInterval;
    readBoolItem(filer, mStationDrawingStatus);
    Adesk::Int16 order = 0;
    if (filer->readInt16(&order) == Acad::eOk) {
      if (order != kStationIncreasing && order != kStationDecreasing) return Acad::eDwgObjectImproperlyRead;
      mStationOrder = static_cast<StationOrderType>(order);
    }
    Adesk::Int16 typeCase = 0;
    if (filer->readInt16(&typeCase) == Acad::eOk) {
      // The casing is drawn in one of four ways: another is damage, set to the first and said.
      Adesk::Int32 kind = typeCase;
      if (!rvdbMendInteger(filer, u"the casing's drawing type", kind, 0, 3, 0, u"the first"))
        return Acad::eDwgObjectImproperlyRead;
      mTypeCase = static_cast<Adesk::Int16>(kind);
    }
  }
  if (v >= kNetVersionPipe) readBoolItem(filer, mIsPipe);
  if (v >= kNetVersionChannels) {
    filer->readDouble(&mDrawChannelWidth);
    filer->readDouble(&mDrawCaseWidth);
    rvntfile::readFlag(filer, mUseNetWidthInChannel);
    rvntfile::readFlag(filer, mUseNetWidthInCase);
    rvntfile::readFlag(filer, mDrawMultiPipe);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (v >= kNetVersionProfilePoints) {
    Acad::ErrorStatus es = readPointList(filer, [&](double x, double y) { addPrfPoint(x, y, 1); });
    if (es == Acad::eOk) es = readPointList(filer, [&](double x, double y) { addPrfPoint(x, y, 0); });
    if (es == Acad::eOk) es = readPointList(filer, [&](double x, double y) { mViewPrfPoints.emplace_back(x, y); });
    if (es != Acad::eOk) return es;
    rvntfile::readFlag(filer, mViewSrfSection);
  }
  if (v >= kNetVersionPrefixes) {
    Adesk::Int32 count = 0;
    if (filer->readInt32(&count) != Acad::eOk) return rvntfile::failure(filer);
    if (count < 0) return Acad::eDwgObjectImproperlyRead;
    mPrefixMap.clear();
    for (Adesk::Int32 key = 0; key < count; ++key) {
      CString text;
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
      rvntfile::readText(filer, text);
      mPrefixMap[key] = text;
    }
  }
  if (v >= kNetVersionFireAction) {
    rvntfile::readFlag(filer, mDrawFireAction);
    mFireActionColor.dwgIn(filer);
  }
  if (v >= kNetVersionStyle) {
    AcDbHardPointerId style;
    if (filer->readHardPointerIdOfKind(&style, RvDbNetworkStyle::desc()) == Acad::eOk) mStyleId = style;
    if (const Acad::ErrorStatus es = mLabelSet.dwgInFields(filer); es != Acad::eOk) return es;
    rvntfile::readFlag(filer, mIsNetTrack);
    rvntfile::readFlag(filer, mIsDesigned);
    rvntfile::readFlag(filer, mSelfFlowing);
    Adesk::Int32 aligment = mPipeAligment;
    if (filer->readInt32(&aligment) == Acad::eOk) mPipeAligment = static_cast<RvNt::PipeAligmentType>(aligment);
  }
  if (v >= kNetVersionProject) {
    AcDbHardPointerId textStyle;
    if (filer->readHardPointerIdOfKind(&textStyle, AcDbTextStyleTableRecord::desc()) == Acad::eOk)
      mTextStyleId = textStyle;
    RvGeDwgIO::inFields(filer, mProjectGUID);
    readBoolItem(filer, mErasedFromProject);
    readBoolItem(filer, mBlocked);
  } else if (filer->filerStatus() == Acad::eOk) {
    // Older records name the text style only: its id is looked up in the working drawing.
    AcDbObjectId id;
    if (rvdbGetTextStyleIdFromString(mTextStyle, id) == 0) mTextStyleId = id;
  }
  return filer->filerStatus();
}
