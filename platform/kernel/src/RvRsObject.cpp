#include "RvRsObject.h"

#include "dbmain.h"

RvRsObject::RvRsObject(AcDbObject* owner) : mOwner(owner) {}
RvRsObject::RvRsObject(const RvRsObject& other) = default;
RvRsObject::~RvRsObject() = default;
RvRsObject& RvRsObject::operator=(const RvRsObject& other) = default;

void RvRsObject::assertReadEnabled() const {
  if (mOwner != nullptr) mOwner->assertReadEnabled();
}

void RvRsObject::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) mOwner->assertWriteEnabled(autoUndo, recordModified);
}

void RvRsObject::setOwnerDbObject(AcDbObject* owner) { mOwner = owner; }
