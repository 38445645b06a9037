// Run-time classes: registration data, hierarchy, kind tests, registration twice, protocol extensions.
#include <gtest/gtest.h>

#include <memory>

#include "AbortCapture.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxsrvice.h"

class RvTestShape : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestShape);
};

class RvTestCircle : public RvTestShape {
public:
  ACRX_DECLARE_MEMBERS(RvTestCircle);
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
    const RvTestCircle* c = RvTestCircle::cast(other);
    if (c == nullptr) return Acad::eNotThatKindOfClass;
    radius = c->radius;
    return Acad::eOk;
  }
  double radius = 0.0;
};

class RvTestSquare : public RvTestShape {
public:
  ACRX_DECLARE_MEMBERS(RvTestSquare);
};

// A second C++ class that claims the name of RvTestCircle.
class RvTestImpostor : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestImpostor);
};

// A protocol (extension interface) and its implementations.
class RvTestNamer : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestNamer);
  explicit RvTestNamer(const char* n = "") : name(n) {}
  const char* name;
};

ACRX_NO_CONS_DEFINE_MEMBERS(RvTestShape, AcRxObject)
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvTestCircle, RvTestShape, 27, 8, 3071, RVTESTCIRCLE,
                        RvTestModule
                        |Product Desc:     Тестовая окружность
                        |Company:          Maker
                        |WEB Address:      www.example.ru)
// clang-format on
ACRX_CONS_DEFINE_MEMBERS(RvTestSquare, RvTestShape, 4)
ACRX_DEFINE_MEMBERS(RvTestImpostor)
void RvTestImpostor::rxInit() { RvTestImpostor::rxInit(nullptr); }
void RvTestImpostor::rxInit(AppNameChangeFuncPtr) {
  acrxInitClass(&RvTestImpostor::gpDesc, u"RvTestCircle", u"AcRxObject", 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}
ACRX_NO_CONS_DEFINE_MEMBERS(RvTestNamer, AcRxObject)

namespace {

class RxClassTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // Children first: the hierarchy is linked once the parent arrives.
    RvTestCircle::rxInit();
    RvTestSquare::rxInit();
    RvTestShape::rxInit();
    RvTestNamer::rxInit();
    acrxBuildClassHierarchy();
  }
};

TEST_F(RxClassTest, RegistrationDataIsKeptAsGiven) {
  AcRxClass* cls = RvTestCircle::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->name()), u"RvTestCircle");
  EXPECT_EQ(cls->myParent(), RvTestShape::desc());
  int dwg = -1, maint = -1;
  EXPECT_EQ(cls->getClassVersion(dwg, maint), Acad::eOk);
  EXPECT_EQ(dwg, 27);
  EXPECT_EQ(maint, 8);
  EXPECT_EQ(cls->proxyFlags(), 3071);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVTESTCIRCLE");
  // Runs of white space in the unquoted text become one space, as the preprocessor joins them.
  EXPECT_EQ(std::u16string(cls->appName()),
            u"RvTestModule |Product Desc: Тестовая окружность |Company: Maker |WEB Address: www.example.ru");

  AcRxClass* square = RvTestSquare::desc();
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->getClassVersion(dwg, maint), Acad::eOk);
  EXPECT_EQ(dwg, 4);
  EXPECT_EQ(maint, 0);
  EXPECT_EQ(square->dxfName(), nullptr);
  EXPECT_EQ(square->appName(), nullptr);
  EXPECT_EQ(RvTestShape::desc()->create(), nullptr);  // no factory
}

TEST_F(RxClassTest, ClassesAreFoundInTheClassDictionary) {
  EXPECT_EQ(acrxClassDictionary->at(u"RvTestCircle"), RvTestCircle::desc());
  EXPECT_EQ(acrxFindClass(u"RvTestShape"), RvTestShape::desc());
  EXPECT_EQ(acrxFindClass(u"NoSuchClass"), nullptr);
  EXPECT_EQ(acrxFindClass(nullptr), nullptr);
}

TEST_F(RxClassTest, FactoryCreatesAnObjectOfTheClass) {
  std::unique_ptr<AcRxObject> obj(RvTestCircle::desc()->create());
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->isA(), RvTestCircle::desc());
  EXPECT_NE(RvTestCircle::cast(obj.get()), nullptr);
}

TEST_F(RxClassTest, KindTestsFollowTheHierarchy) {
  RvTestCircle circle;
  RvTestSquare square;
  struct Case {
    const AcRxObject* obj;
    AcRxClass* cls;
    bool kind;
  };
  const Case cases[] = {
      {&circle, RvTestCircle::desc(), true},
      {&circle, RvTestShape::desc(), true},
      {&circle, AcRxObject::desc(), true},
      {&circle, RvTestSquare::desc(), false},
      {&square, RvTestCircle::desc(), false},
      {&square, RvTestShape::desc(), true},
      {&circle, nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.obj->isKindOf(c.cls), c.kind);

  EXPECT_EQ(RvTestCircle::cast(&circle), &circle);
  EXPECT_EQ(RvTestShape::cast(&circle), &circle);
  EXPECT_EQ(RvTestSquare::cast(&circle), nullptr);
  EXPECT_EQ(RvTestCircle::cast(nullptr), nullptr);

  EXPECT_TRUE(RvTestCircle::desc()->isDerivedFrom(RvTestShape::desc()));
  EXPECT_TRUE(RvTestCircle::desc()->isDerivedFrom(RvTestCircle::desc()));
  EXPECT_FALSE(RvTestShape::desc()->isDerivedFrom(RvTestCircle::desc()));
  EXPECT_FALSE(RvTestShape::desc()->isDerivedFrom(nullptr));
}

TEST_F(RxClassTest, CoreClassesAndRegistryEntries) {
  EXPECT_TRUE(AcRxClass::desc()->isDerivedFrom(AcRxObject::desc()));
  EXPECT_TRUE(AcRxDictionaryIterator::desc()->isDerivedFrom(AcRxIterator::desc()));
  EXPECT_EQ(AcRxObject::desc()->myParent(), nullptr);
  AcRxObject* linker = acrxSysRegistry()->at(u"DynamicLinker");
  ASSERT_NE(linker, nullptr);
  EXPECT_TRUE(linker->isA()->isDerivedFrom(AcRxDynamicLinker::desc()));
  EXPECT_EQ(acrxDynamicLinker, linker);
  EXPECT_NE(AcRxDictionary::cast(acrxSysRegistry()->at(u"ClassDictionary")), nullptr);
  EXPECT_NE(acrxServiceDictionary, nullptr);
  // A class object is itself a run-time object of class AcRxClass.
  EXPECT_EQ(RvTestCircle::desc()->isA(), AcRxClass::desc());
}

TEST_F(RxClassTest, SecondRegistrationOfTheSameClassDoesNothing) {
  AbortCapture aborts;
  AcRxClass* before = RvTestCircle::desc();
  Adesk::UInt32 count = acrxClassDictionary->numEntries();
  RvTestCircle::rxInit();
  EXPECT_EQ(RvTestCircle::desc(), before);
  EXPECT_EQ(acrxClassDictionary->numEntries(), count);
  // The same data through newAcRxClass also gives back the registered class.
  EXPECT_EQ(newAcRxClass(u"RvTestShape", u"AcRxObject"), RvTestShape::desc());
  EXPECT_TRUE(aborts.messages().empty());
}

TEST_F(RxClassTest, AnotherClassUnderARegisteredNameAbortsWithClassMismatch) {
  AbortCapture aborts;
  AcRxClass* before = RvTestCircle::desc();
  RvTestImpostor::rxInit();
  ASSERT_EQ(aborts.messages().size(), 1u);
  EXPECT_EQ(aborts.messages()[0], u"Class mismatch");
  // Should the abort come back, nothing changed.
  EXPECT_EQ(acrxFindClass(u"RvTestCircle"), before);
  EXPECT_EQ(RvTestImpostor::gpDesc, nullptr);

  EXPECT_EQ(newAcRxClass(u"RvTestShape", u"AcRxClass"), nullptr);
  ASSERT_EQ(aborts.messages().size(), 2u);
  EXPECT_EQ(aborts.messages()[1], u"Class mismatch");
}

TEST_F(RxClassTest, DeletedClassCanBeRegisteredAgain) {
  AcRxClass* first = newAcRxClass(u"RvTestTransient", u"RvTestShape", 1, 2, 0, nullptr, u"RVTRANSIENT", u"App");
  ASSERT_NE(first, nullptr);
  AcRxClass* child = newAcRxClass(u"RvTestTransientChild", u"RvTestTransient");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->myParent(), first);

  deleteAcRxClass(first);
  EXPECT_EQ(acrxFindClass(u"RvTestTransient"), nullptr);
  EXPECT_EQ(child->myParent(), nullptr);  // no dangling link

  AcRxClass* again = newAcRxClass(u"RvTestTransient", u"AcRxObject");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(child->myParent(), again);
  deleteAcRxClass(child);
  deleteAcRxClass(again);
}

AcRxClass* gProbeDesc = nullptr;

TEST_F(RxClassTest, DeletingAClassClearsItsDescPointer) {
  acrxInitClass(&gProbeDesc, u"RvTestProbe", u"AcRxObject", 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(gProbeDesc, nullptr);
  deleteAcRxClass(gProbeDesc);
  EXPECT_EQ(gProbeDesc, nullptr);
  acrxInitClass(&gProbeDesc, u"RvTestProbe", u"AcRxObject", 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(gProbeDesc, nullptr);
  deleteAcRxClass(gProbeDesc);
}

TEST_F(RxClassTest, ProtocolExtensionsAreFoundThroughParents) {
  RvTestNamer shapeNamer("shape");
  RvTestNamer circleNamer("circle");
  EXPECT_EQ(RvTestShape::desc()->addX(RvTestNamer::desc(), &shapeNamer), nullptr);

  RvTestCircle circle;
  RvTestSquare square;
  EXPECT_EQ(circle.x(RvTestNamer::desc()), &shapeNamer);  // inherited from the parent
  EXPECT_EQ(square.queryX(RvTestNamer::desc()), &shapeNamer);
  EXPECT_EQ(RvTestCircle::desc()->getX(RvTestNamer::desc()), nullptr);  // getX: this class only

  EXPECT_EQ(RvTestCircle::desc()->addX(RvTestNamer::desc(), &circleNamer), nullptr);
  EXPECT_EQ(circle.x(RvTestNamer::desc()), &circleNamer);  // the nearest class wins
  EXPECT_EQ(square.x(RvTestNamer::desc()), &shapeNamer);

  // An object of the protocol class answers itself.
  EXPECT_EQ(shapeNamer.x(RvTestNamer::desc()), &shapeNamer);
  EXPECT_EQ(circle.x(nullptr), nullptr);

  EXPECT_EQ(RvTestCircle::desc()->delX(RvTestNamer::desc()), &circleNamer);
  EXPECT_EQ(circle.x(RvTestNamer::desc()), &shapeNamer);
  RvTestNamer other("other");
  EXPECT_EQ(RvTestShape::desc()->addX(RvTestNamer::desc(), &other), &shapeNamer);  // the replaced one
  EXPECT_EQ(RvTestShape::desc()->delX(RvTestNamer::desc()), &other);
  EXPECT_EQ(circle.x(RvTestNamer::desc()), nullptr);
}

TEST_F(RxClassTest, CloneCopiesThroughTheFactory) {
  RvTestCircle circle;
  circle.radius = 2.5;
  std::unique_ptr<AcRxObject> copy(circle.clone());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(RvTestCircle::cast(copy.get()), nullptr);
  EXPECT_EQ(RvTestCircle::cast(copy.get())->radius, 2.5);
  RvTestSquare square;  // the base copyFrom refuses
  EXPECT_EQ(square.clone(), nullptr);
}

TEST(RxService, RegisterFindUnregister) {
  AcRxObject* service = acrxRegisterService(u"RvTestService21");
  ASSERT_NE(service, nullptr);
  EXPECT_NE(AcRxService::cast(service), nullptr);
  EXPECT_TRUE(acrxServiceIsRegistered(u"RvTestService21"));
  EXPECT_EQ(acrxRegisterService(u"RvTestService21"), service);
  EXPECT_EQ(acrxServiceDictionary->at(u"RvTestService21"), service);
  EXPECT_TRUE(acrxUnregisterService(u"RvTestService21"));
  EXPECT_FALSE(acrxServiceIsRegistered(u"RvTestService21"));
  EXPECT_FALSE(acrxUnregisterService(u"RvTestService21"));
  EXPECT_EQ(acrxRegisterService(nullptr), nullptr);
}

}  // namespace
