// Run-time classes: records, kind tests, dynamic creation and look-up by name.
#include <gtest/gtest.h>

#include "afx.h"

class CRtBase : public CObject {
  DECLARE_DYNAMIC(CRtBase)
public:
  CRtBase() = default;
};
IMPLEMENT_DYNAMIC(CRtBase, CObject)

class CRtCreatable : public CRtBase {
  DECLARE_DYNCREATE(CRtCreatable)
public:
  CRtCreatable() = default;
  int marker = 77;
};
IMPLEMENT_DYNCREATE(CRtCreatable, CRtBase)

class CRtSerial : public CRtCreatable {
  DECLARE_SERIAL(CRtSerial)
public:
  CRtSerial() = default;
};
IMPLEMENT_SERIAL(CRtSerial, CRtCreatable, 4)

namespace {

TEST(RuntimeClass, RecordsCarryNameSizeSchemaAndBase) {
  CRuntimeClass* c = RUNTIME_CLASS(CRtSerial);
  EXPECT_STREQ(c->m_lpszClassName, "CRtSerial");
  EXPECT_EQ(c->m_nObjectSize, static_cast<int>(sizeof(CRtSerial)));
  EXPECT_EQ(c->m_wSchema, 4u);
  EXPECT_EQ(c->GetBaseClass(), RUNTIME_CLASS(CRtCreatable));
  EXPECT_EQ(RUNTIME_CLASS(CRtBase)->GetBaseClass(), RUNTIME_CLASS(CObject));
  EXPECT_EQ(RUNTIME_CLASS(CObject)->GetBaseClass(), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CRtBase)->m_wSchema, 0xFFFFu);
  EXPECT_FALSE(RUNTIME_CLASS(CRtBase)->IsSerializable());
  EXPECT_TRUE(c->IsSerializable());
  EXPECT_EQ(&CRtSerial::classCRtSerial, c);
  EXPECT_EQ(CRtSerial::GetThisClass(), c);
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain) {
  CRtSerial s;
  CObject* o = &s;
  EXPECT_EQ(o->GetRuntimeClass(), RUNTIME_CLASS(CRtSerial));
  EXPECT_TRUE(o->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_TRUE(o->IsKindOf(RUNTIME_CLASS(CRtBase)));
  EXPECT_TRUE(o->IsKindOf(RUNTIME_CLASS(CRtSerial)));
  CRtBase b;
  EXPECT_FALSE(b.IsKindOf(RUNTIME_CLASS(CRtCreatable)));
  EXPECT_FALSE(b.IsKindOf(nullptr));
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtCreatable, static_cast<CObject*>(&b)), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CRtCreatable, o), &s);
}

TEST(RuntimeClass, DynamicCreation) {
  CObject* made = RUNTIME_CLASS(CRtCreatable)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CRtCreatable));
  EXPECT_EQ(static_cast<CRtCreatable*>(made)->marker, 77);
  delete made;
  EXPECT_EQ(RUNTIME_CLASS(CRtBase)->CreateObject(), nullptr);  // no factory
  CObject* serial = CRtSerial::CreateObject();
  EXPECT_TRUE(serial->IsKindOf(RUNTIME_CLASS(CRtSerial)));
  delete serial;
}

TEST(RuntimeClass, LookUpByName) {
  EXPECT_EQ(CRuntimeClass::FromName("CRtSerial"), RUNTIME_CLASS(CRtSerial));
  EXPECT_EQ(CRuntimeClass::FromName(u"CRtCreatable"), RUNTIME_CLASS(CRtCreatable));
  EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
  EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
  EXPECT_EQ(CRuntimeClass::FromName("crtserial"), nullptr);  // names are case-sensitive
  EXPECT_EQ(CRuntimeClass::FromName(static_cast<LPCSTR>(nullptr)), nullptr);
  CObject* byName = CRuntimeClass::CreateObject(u"CRtSerial");
  ASSERT_NE(byName, nullptr);
  EXPECT_TRUE(byName->IsKindOf(RUNTIME_CLASS(CRtSerial)));
  delete byName;
  EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
}

TEST(RuntimeClass, RegistrationLastsAsLongAsItsRecord) {
  static CRuntimeClass temporary = {"CRtTemporary", 8, 1, nullptr, &CObject::GetThisClass, nullptr, nullptr};
  {
    AFX_CLASSINIT init(&temporary);
    EXPECT_EQ(CRuntimeClass::FromName("CRtTemporary"), &temporary);
  }
  EXPECT_EQ(CRuntimeClass::FromName("CRtTemporary"), nullptr);
}

TEST(Exceptions, ArePointersWithCausesAndTexts) {
  try {
    AfxThrowFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, u"a.txt");
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
    auto* fe = static_cast<CFileException*>(e);
    EXPECT_EQ(fe->m_cause, CFileException::fileNotFound);
    EXPECT_EQ(fe->m_strFileName, CString(u"a.txt"));
    TCHAR text[200];
    EXPECT_TRUE(e->GetErrorMessage(text, 200));
    EXPECT_EQ(CString(text), CString(u"Файл не найден: a.txt."));
    e->Delete();
  }
  EXPECT_EQ(CFileException::OsErrorToException(ERROR_ACCESS_DENIED), CFileException::accessDenied);
  EXPECT_EQ(CFileException::OsErrorToException(ERROR_DISK_FULL), CFileException::diskFull);
}

}  // namespace
