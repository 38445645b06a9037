#include "acadstrc.h"

#define RV_ES(name) \
  case Acad::name: return u"" #name;

const ACHAR* acadErrorStatusText(Acad::ErrorStatus es) {
  switch (es) {
    // clang-format off
    RV_ES(eOk) RV_ES(eNotImplementedYet) RV_ES(eNotApplicable) RV_ES(eInvalidInput) RV_ES(eAmbiguousInput)
    RV_ES(eAmbiguousOutput) RV_ES(eOutOfMemory) RV_ES(eBufferTooSmall) RV_ES(eInvalidOpenState)
    RV_ES(eEntityInLockedLayer) RV_ES(eAlreadyInGroup) RV_ES(eNotInGroup) RV_ES(eInvalidHandle)
    RV_ES(eUnknownHandle) RV_ES(eNullHandle) RV_ES(eNullObjectPointer) RV_ES(eNullObjectId) RV_ES(eNullBlockName)
    RV_ES(eHandleInUse) RV_ES(eNullIterator) RV_ES(eNullEntityPointer) RV_ES(eInvalidObjectId) RV_ES(eKeyNotFound)
    RV_ES(eDuplicateKey) RV_ES(eInvalidIndex) RV_ES(eDuplicateIndex) RV_ES(eAlreadyInDb) RV_ES(eOutOfDisk)
    RV_ES(eDeletedEntry) RV_ES(eNegativeValueNotAllowed) RV_ES(eInvalidExtents) RV_ES(eInvalidAdsName)
    RV_ES(eInvalidSymbolTableName) RV_ES(eInvalidKey) RV_ES(eWrongObjectType) RV_ES(eWrongDatabase)
    RV_ES(eObjectToBeDeleted) RV_ES(eInvalidDwgVersion) RV_ES(eAnonymousEntry) RV_ES(eIllegalReplacement)
    RV_ES(eEndOfFile) RV_ES(eEndOfObject) RV_ES(eIsReading) RV_ES(eIsWriting) RV_ES(eNotOpenForRead)
    RV_ES(eNotOpenForWrite) RV_ES(eNotThatKindOfClass) RV_ES(eInvalidBlockName) RV_ES(eMissingDxfField)
    RV_ES(eDuplicateDxfField) RV_ES(eInvalidDxfCode) RV_ES(eInvalidResBuf) RV_ES(eBadDxfSequence) RV_ES(eFilerError)
    RV_ES(eNotInDatabase) RV_ES(eDwgNotRecoverable) RV_ES(eDwgCRCDoesNotMatch) RV_ES(eDwgObjectImproperlyRead)
    RV_ES(eNoInputFiler) RV_ES(eFileAccessErr) RV_ES(eFileSystemErr) RV_ES(eFileInternalErr) RV_ES(eFileNotFound)
    RV_ES(eWasErased) RV_ES(ePermanentlyErased) RV_ES(eWasOpenForRead) RV_ES(eWasOpenForWrite)
    RV_ES(eWasOpenForUndo) RV_ES(eWasNotifying) RV_ES(eWasOpenForNotify) RV_ES(eOnLockedLayer)
    RV_ES(eMustOpenThruOwner) RV_ES(eSubentitiesStillOpen) RV_ES(eAtMaxReaders) RV_ES(eIsWriteProtected)
    RV_ES(eIsXRefObject) RV_ES(eNotAnEntity) RV_ES(eHadMultipleReaders) RV_ES(eDuplicateRecordName)
    RV_ES(eNotInBlock) RV_ES(eDegenerateGeometry) RV_ES(eNoDatabase) RV_ES(eWrongSubentityType) RV_ES(eMakeMeProxy)
    RV_ES(eGeneralModelingFailure) RV_ES(eLockViolation) RV_ES(eNotCurrentDatabase)
    // clang-format on
  }
  return u"Unknown error status";
}
