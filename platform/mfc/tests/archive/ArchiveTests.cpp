// CArchive byte layouts against bytes written out by hand, and loading back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "afx.h"

namespace {

using Bytes = std::vector<BYTE>;

// A point with two doubles, registered as a serialisable class with schema 1.
class CTestPoint : public CObject {
  // Pairs with the IMPLEMENT_SERIAL below. It also declares the typed `operator>>` that lets
  // CTestPair read straight into a `CTestPoint*`.
  DECLARE_SERIAL(CTestPoint)
public:
  // Loading creates the object first and fills it in Serialize afterwards, so a default
  // constructor must exist; the two-argument one would otherwise suppress it.
  CTestPoint() = default;
  CTestPoint(double x, double y) : x(x), y(y) {}
  // Both directions must keep x before y. The 16 bytes carry no field names, and the hand-written
  // bytes in ObjectTags rely on this order.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << x << y;
    else ar >> x >> y;
  }
  double x = 0, y = 0;
};
// The schema number is stored as a word in front of the class name, so changing it breaks the
// hand-built `le(1, 2)` records below and the test that offers schema 2 as a wrong one.
IMPLEMENT_SERIAL(CTestPoint, CObject, 1)

// A pair of object references, to exercise references inside objects.
class CTestPair : public CObject {
  DECLARE_SERIAL(CTestPair)
public:
  // The members go through the object operators, not by value: a point already in the archive is
  // written as a reference, so two equal pointers come back as two equal pointers.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << first << second;
    } else {
      ar >> first >> second;
    }
  }
  // Not owned. Both members may name the same point, which is why there is no deleting destructor
  // and the tests free a shared point once.
  CTestPoint* first = nullptr;
  CTestPoint* second = nullptr;
};
IMPLEMENT_SERIAL(CTestPair, CObject, 2)

// A class that reads several schemas.
class CTestVersioned : public CObject {
  DECLARE_SERIAL(CTestVersioned)
public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << value;
    } else {
      // Records the schema found in the archive, which can differ from the class's own. A store
      // leaves `schemaSeen` untouched.
      schemaSeen = ar.GetObjectSchema();
      ar >> value;
    }
  }
  int value = 0;
  UINT schemaSeen = 0;
};
// The flag lets archives with another schema number load instead of failing with badSchema. It is
// not part of the stored number: a store writes plain 3.
IMPLEMENT_SERIAL(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 3)

template <class F>
Bytes store(F&& write) {
  // Declared outside the inner block because the archive holds a pointer to the file and the bytes
  // are read back after the archive is gone.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Pushes what is still in the archive's buffer into the file; the length taken below would
    // otherwise miss it.
    ar.Close();
  }
  Bytes out(static_cast<size_t>(file.GetLength()));
  // Writing left the position at the end, so a read without this seek would return nothing.
  file.SeekToBegin();
  file.Read(out.data(), static_cast<UINT>(out.size()));
  return out;
}

// Loads from the given bytes through a fresh archive; the file outlives the archive.
struct Loader {
  explicit Loader(const Bytes& bytes) {
    // The file has to be filled and rewound before the archive is attached, since loading starts
    // at the current file position.
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    ar = std::make_unique<CArchive>(&file, CArchive::load);
  }
  // Members are destroyed in reverse order, so `file` must stay declared before `ar`, which points
  // to it.
  CMemFile file;
  std::unique_ptr<CArchive> ar;
};

// The n low bytes of v, lowest first: `le(10, 2)` gives 0A 00. n may be at most 8, as a shift by
// 64 bits is undefined.
Bytes le(uint64_t v, int n) {
  Bytes b;
  for (int i = 0; i < n; ++i) b.push_back(static_cast<BYTE>(v >> (8 * i)));
  return b;
}

// Joins the pieces in order with nothing between them, so an expected record can be written field
// by field.
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The characters without the terminating zero, because class names are stored with a length word
// in front instead.
Bytes ascii(const char* s) { return Bytes(s, s + std::strlen(s)); }

// Takes the bit pattern through memcpy, not a numeric conversion. 1.0 is 0x3FF0000000000000 and
// gives six zero bytes, then F0 3F.
Bytes doubleBytes(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, 8);
  return le(bits, 8);
}

// Runs f and returns the cause of the CArchiveException it throws, or -1 when it throws nothing.
// MFC exceptions arrive as pointers and are freed with Delete, so the cause is copied out first.
// Other exception types pass through.
int causeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

TEST(CArchive, NumbersAreLittleEndianWithoutPadding) {
  Bytes got = store([](CArchive& ar) {
    // The sizes are 1, 2, 4, 4, 4, 4, 2, 8, 4, 1 and 8 bytes, 42 in all. The casts choose the
    // operator, and with it the width written.
    ar << BYTE(0xAB) << WORD(0x1234) << LONG(-2) << DWORD(0xDEADBEEF) << int(7) << UINT(8) << short(-3) << 1.5 << 2.0f
       << true << int64_t(-1);
  });
  // 1.5 = 0x3FF8000000000000, 2.0f = 0x40000000.
  Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE, 7,    0,    0,
                    0,    8,    0,    0,    0,    0xFD, 0xFF, 0,    0,    0,    0,    0,    0,    0xF8,
                    0x3F, 0,    0,    0,    0x40, 1,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(got, expected);

  // The stream holds no type marks, so the variables must be read back in the same order and with
  // the same widths as they were stored.
  Loader in(got);
  BYTE b;
  WORD w;
  LONG l;
  DWORD d;
  int i;
  UINT u;
  short s;
  double x;
  float f;
  bool flag;
  int64_t q;
  *in.ar >> b >> w >> l >> d >> i >> u >> s >> x >> f >> flag >> q;
  EXPECT_EQ(b, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(d, 0xDEADBEEFu);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(u, 8u);
  EXPECT_EQ(s, -3);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(f, 2.0f);
  EXPECT_TRUE(flag);
  EXPECT_EQ(q, -1);
}

TEST(CArchive, DoublesKeepTheirBitsIncludingNaNPayloads) {
  // A quiet NaN with extra low bits. Only a bit copy keeps the 0x1234; arithmetic or a conversion
  // may drop it.
  uint64_t payload = 0x7FF8000000001234ull;
  double nan;
  std::memcpy(&nan, &payload, 8);
  const double values[] = {0.0, -0.0, 1e308, -4.9e-324, INFINITY, nan};
  Bytes got = store([&](CArchive& ar) {
    for (double v : values) ar << v;
  });
  ASSERT_EQ(got.size(), 6u * 8);
  Loader in(got);
  for (double v : values) {
    double back;
    *in.ar >> back;
    // Compared as bytes because `==` would reject the NaN, which is unequal to itself, and would
    // accept 0.0 in place of -0.0.
    EXPECT_EQ(std::memcmp(&back, &v, 8), 0);
  }
}

TEST(CArchive, ShortReadThrowsEndOfFileAsPointer) {
  Loader in(Bytes{1, 2, 3});
  int value = 0;
  // An int needs four bytes and only three are there, so a typed read throws where the raw Read in
  // the next test returns a short count.
  EXPECT_EQ(causeOf([&] { *in.ar >> value; }), CArchiveException::endOfFile);
  Loader empty(Bytes{});
  double d;
  EXPECT_EQ(causeOf([&] { *empty.ar >> d; }), CArchiveException::endOfFile);
}

TEST(CArchive, RawReadReturnsWhatThereIs) {
  Loader in(Bytes{1, 2, 3});
  BYTE buf[8] = {};
  // A request for 8 bytes yields the 3 available, without an exception. At the end the count is 0,
  // so callers of Read must check it.
  EXPECT_EQ(in.ar->Read(buf, 8), 3u);
  EXPECT_EQ(buf[2], 3);
  EXPECT_EQ(in.ar->Read(buf, 8), 0u);
}

TEST(CArchive, StoringIntoALoadingArchiveIsRefused) {
  Loader in(Bytes{1, 2, 3, 4});
  // The cause names what the archive allows: readOnly when storing into a loading archive,
  // writeOnly when reading from a storing one.
  EXPECT_EQ(causeOf([&] { *in.ar << 1; }), CArchiveException::readOnly);
  CMemFile file;
  CArchive out(&file, CArchive::store);
  int v;
  EXPECT_EQ(causeOf([&] { out >> v; }), CArchiveException::writeOnly);
}

TEST(CArchive, WideStringForm) {
  Bytes got = store([](CArchive& ar) { ar << CString(u"Аб"); });
  // FF FE FF marks wide text, 02 counts characters rather than bytes, then come U+0410 as 10 04
  // and U+0431 as 31 04. An empty string still writes the marker and a zero length.
  EXPECT_EQ(got, (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x10, 0x04, 0x31, 0x04}));
  Bytes empty = store([](CArchive& ar) { ar << CString(); });
  EXPECT_EQ(empty, (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
}

TEST(CArchive, SurfaceFileHeaderBytes) {
  Bytes got = store([](CArchive& ar) { ar << CString(u"Vestrel SRF Points File.") << 1.0; });
  // Marker and length take 4 bytes, the 24 characters (0x18) take 48 and the double takes 8.
  ASSERT_EQ(got.size(), 4u + 48 + 8);
  EXPECT_EQ(Bytes(got.begin(), got.begin() + 4), (Bytes{0xFF, 0xFE, 0xFF, 0x18}));
  EXPECT_EQ(got[4], 'V');
  EXPECT_EQ(got[5], 0);
}

// After the three marker bytes the length is one byte up to 254. FF then announces a word, up to
// 0xFFFD, and FF FF after that a 32-bit length. 0xFFFE already needs the 32-bit form, because a
// word FFFE after FF is the wide-text marker itself. The cases sit on both sides of each step.
TEST(CArchive, StringLengthEscalation) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  const Case cases[] = {
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x10000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    CString s(u'ж', static_cast<int>(c.length));
    Bytes got = store([&](CArchive& ar) { ar << s; });
    // The length counts UTF-16 units, so the text adds two bytes for each.
    ASSERT_EQ(got.size(), c.prefix.size() + 2 * c.length) << c.length;
    EXPECT_EQ(Bytes(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix) << c.length;
    Loader in(got);
    CString back;
    *in.ar >> back;
    EXPECT_EQ(back, s);
  }
}

TEST(CArchive, ReadsTheEightBitForm) {
  // "Дом" in Windows-1251, with a byte length, then a 256-byte string with a word length.
  Bytes bytes = {0x03, 0xC4, 0xEE, 0xEC, 0xFF, 0x00, 0x01};
  // Completes the second string: FF, then the word 00 01, which is 0x0100 = 256, then that many
  // bytes.
  for (int i = 0; i < 256; ++i) bytes.push_back('a');
  Loader in(bytes);
  CString a, b;
  *in.ar >> a >> b;
  EXPECT_EQ(a, CString(u"Дом"));
  EXPECT_EQ(b, CString(u'a', 256));
}

TEST(CArchive, NarrowStringWritesTheEightBitForm) {
  // A narrow string has no FF FE FF marker: one length byte, then the bytes as they are.
  Bytes got = store([](CArchive& ar) { ar << CStringA("abc"); });
  EXPECT_EQ(got, (Bytes{0x03, 'a', 'b', 'c'}));
  Loader in(got);
  CStringA back;
  *in.ar >> back;
  EXPECT_EQ(back, CStringA("abc"));
}

TEST(CArchive, StringCutShortOrWithAHugeLengthEndsWithEndOfFile) {
  // Promises five characters but holds only one, as the two bytes 'a' and 0.
  Loader cut(Bytes{0xFF, 0xFE, 0xFF, 0x05, 'a', 0});
  CString s;
  EXPECT_EQ(causeOf([&] { *cut.ar >> s; }), CArchiveException::endOfFile);
  // A damaged 64-bit length must not make the reader reserve the memory first.
  Bytes huge = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // The escapes above run through the byte, word and 32-bit forms, so these eight bytes are taken
  // as the length.
  Bytes big = le(0x7FFFFFFFFFFFull, 8);
  huge.insert(huge.end(), big.begin(), big.end());
  Loader in(huge);
  int cause = causeOf([&] { *in.ar >> s; });
  // Either result is accepted: the reader may refuse the length itself or run out of data while
  // following it.
  EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badIndex);
}

TEST(CArchive, CountForms) {
  Bytes got = store([](CArchive& ar) {
    ar.WriteCount(5);
    ar.WriteCount(0xFFFF);
    ar.WriteCount(0x12345678);
    ar.WriteCount(0x100000000ull);
  });
  // A count is a word; FFFF escapes to 32 bits and FFFFFFFF after that to 64 bits. 0xFFFF equals
  // the first escape, so it already takes the longer form: FF FF, then FF FF 00 00.
  Bytes expected = cat({{0x05, 0x00},
                        {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},
                        {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12},
                        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                        le(0x100000000ull, 8)});
  EXPECT_EQ(got, expected);
  Loader in(got);
  EXPECT_EQ(in.ar->ReadCount(), 5u);
  EXPECT_EQ(in.ar->ReadCount(), 0xFFFFu);
  EXPECT_EQ(in.ar->ReadCount(), 0x12345678u);
  EXPECT_EQ(in.ar->ReadCount(), 0x100000000ull);
}

TEST(CArchive, ObjectTags) {
  CTestPoint a(1.0, 2.0), b(3.0, 4.0);
  Bytes got = store([&](CArchive& ar) {
    ar << static_cast<CObject*>(&a);  // new class, then the object (map: class 1, object 2)
    ar << static_cast<CObject*>(&a);  // reference to object 2
    ar << static_cast<CObject*>(&b);  // class reference 0x8001, then the object (map 3)
    ar << static_cast<CObject*>(nullptr);
  });
  // Tag FFFF introduces a new class with schema, name length and name. A plain number refers to an
  // earlier object, 0x8000 plus a number to an earlier class, and 0 is a null pointer. Classes and
  // objects share one numbering, so the first object is 2.
  Bytes expected = cat({{0xFF, 0xFF},
                        le(1, 2),
                        le(10, 2),
                        ascii("CTestPoint"),
                        doubleBytes(1.0),
                        doubleBytes(2.0),
                        {0x02, 0x00},
                        {0x01, 0x80},
                        doubleBytes(3.0),
                        doubleBytes(4.0),
                        {0x00, 0x00}});
  EXPECT_EQ(got, expected);

  Loader in(got);
  CObject *p1, *p2, *p3, *p4;
  *in.ar >> p1 >> p2 >> p3 >> p4;
  ASSERT_NE(p1, nullptr);
  EXPECT_TRUE(p1->IsKindOf(RUNTIME_CLASS(CTestPoint)));
  EXPECT_EQ(p1, p2);
  auto* q = static_cast<CTestPoint*>(p3);
  EXPECT_EQ(q->x, 3.0);
  EXPECT_EQ(q->y, 4.0);
  EXPECT_EQ(static_cast<CTestPoint*>(p1)->y, 2.0);
  EXPECT_EQ(p4, nullptr);
  // The caller owns what was loaded. p2 is the same object as p1 and p4 is null, so only p1 and p3
  // are deleted.
  delete p1;
  delete p3;
}

TEST(CArchive, TypedExtractionAndReferencesInsideObjects) {
  CTestPoint shared(5.0, 6.0);
  CTestPair pair;
  pair.first = &shared;
  pair.second = &shared;
  Bytes got = store([&](CArchive& ar) { ar << &pair; });
  Loader in(got);
  CTestPair* back = nullptr;
  *in.ar >> back;
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->first, nullptr);
  // One object again, not two equal copies, hence the single delete below.
  EXPECT_EQ(back->first, back->second);
  EXPECT_EQ(back->first->x, 5.0);
  delete back->first;
  delete back;
}

TEST(CArchive, UnknownClassWrongSchemaWrongKindAndBadIndexAreRefused) {
  Bytes unknown = cat({{0xFF, 0xFF}, le(1, 2), le(7, 2), ascii("NoSuchX")});
  Loader a(unknown);
  EXPECT_EQ(causeOf([&] { a.ar->ReadObject(nullptr); }), CArchiveException::badClass);

  // A well-formed record whose schema 2 differs from the class's 1. Without VERSIONABLE_SCHEMA
  // that is refused.
  Bytes schema = cat({{0xFF, 0xFF}, le(2, 2), le(10, 2), ascii("CTestPoint"), doubleBytes(0), doubleBytes(0)});
  Loader b(schema);
  EXPECT_EQ(causeOf([&] { b.ar->ReadObject(nullptr); }), CArchiveException::badSchema);

  CTestPoint p(1, 1);
  Bytes point = store([&](CArchive& ar) { ar << &p; });
  Loader c(point);
  // The record itself is good; it fails because a CTestPoint is not the CTestPair asked for.
  EXPECT_EQ(causeOf([&] { c.ar->ReadObject(RUNTIME_CLASS(CTestPair)); }), CArchiveException::badClass);

  // Nothing has been loaded yet, so neither object 5 nor, in the next case, class 3 (tag 0x8003)
  // can exist.
  Loader d(Bytes{0x05, 0x00});
  EXPECT_EQ(causeOf([&] { d.ar->ReadObject(nullptr); }), CArchiveException::badIndex);
  Loader e(Bytes{0x03, 0x80});
  EXPECT_EQ(causeOf([&] { e.ar->ReadObject(nullptr); }), CArchiveException::badIndex);

  Bytes longName = cat({{0xFF, 0xFF}, le(1, 2), le(64, 2)});
  // All 64 name bytes are supplied, so the refusal cannot come from running out of data.
  longName.resize(longName.size() + 64, 'A');
  Loader f(longName);
  EXPECT_EQ(causeOf([&] { f.ar->ReadObject(nullptr); }), CArchiveException::badClass);
}

TEST(CArchive, VersionableSchemaIsReportedToTheObject) {
  // The class is at schema 3; an archive of schema 1 still loads and the object sees 1.
  Bytes bytes = cat({{0xFF, 0xFF}, le(1, 2), le(14, 2), ascii("CTestVersioned"), le(42, 4)});
  Loader in(bytes);
  CObject* o = in.ar->ReadObject(nullptr);
  auto* v = static_cast<CTestVersioned*>(o);
  EXPECT_EQ(v->value, 42);
  EXPECT_EQ(v->schemaSeen, 1u);
  delete o;
  CTestVersioned fresh;
  fresh.value = 9;
  Bytes stored = store([&](CArchive& ar) { ar << &fresh; });
  // Bytes 2 and 3 hold the schema, right after the two-byte new-class tag.
  EXPECT_EQ(Bytes(stored.begin() + 2, stored.begin() + 4), le(3, 2));
}

TEST(CArchive, WriteClassAndReadClass) {
  Bytes got = store([](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CTestPoint));
    ar.WriteClass(RUNTIME_CLASS(CTestPoint));
  });
  // Class records alone, with no object data between them: the second write shrinks to the
  // reference 0x8001.
  EXPECT_EQ(got, cat({{0xFF, 0xFF}, le(1, 2), le(10, 2), ascii("CTestPoint"), {0x01, 0x80}}));
  Loader in(got);
  UINT schema = 0;
  EXPECT_EQ(in.ar->ReadClass(nullptr, &schema), RUNTIME_CLASS(CTestPoint));
  EXPECT_EQ(schema, 1u);
  EXPECT_EQ(in.ar->ReadClass(), RUNTIME_CLASS(CTestPoint));
}

TEST(CArchive, ArchiveOverADiskFileWithASmallBuffer) {
  // A writable array, because mkdtemp replaces the X characters in place.
  char dir[] = "/tmp/rvarchXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  CString path = CString::FromUtf8(std::string(dir) + "\\data.bin");  // either separator works
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    // Each pass writes 12 bytes and 512 is not a multiple of 12, so some values straddle the edge
    // of the buffer.
    CArchive ar(&file, CArchive::store, 512);
    for (int i = 0; i < 1000; ++i) ar << i << double(i) / 4;
    ar << CString(u"конец");
    // The archive must be closed before its file, as closing writes out the rest of the buffer.
    ar.Close();
    file.Close();
  }
  CFile file(path, CFile::modeRead);
  // 1000 records of an int and a double, then 4 bytes of marker and length and five Cyrillic
  // letters of two bytes.
  EXPECT_EQ(file.GetLength(), 1000u * 12 + 4 + 10);
  CArchive ar(&file, CArchive::load, 512);
  EXPECT_EQ(ar.GetFile(), &file);
  EXPECT_TRUE(ar.IsLoading());
  for (int i = 0; i < 1000; ++i) {
    int n;
    double d;
    ar >> n >> d;
    ASSERT_EQ(n, i);
    // Exact comparison works because quarters have an exact binary form.
    ASSERT_EQ(d, double(i) / 4);
  }
  CString tail;
  ar >> tail;
  EXPECT_EQ(tail, CString(u"конец"));
  int more;
  EXPECT_EQ(causeOf([&] { ar >> more; }), CArchiveException::endOfFile);
  ar.Close();
  file.Close();
  CFile::Remove(path);
}

}  // namespace

namespace {

TEST(CArchive, TextLiteralsGoInTheStringForms) {
  Bytes got = store([](CArchive& ar) { ar << u"Я" << "b"; });
  // The literal's character type picks the form: the wide one is U+042F behind the marker, the
  // narrow one just a length byte and 'b'.
  EXPECT_EQ(got, (Bytes{0xFF, 0xFE, 0xFF, 0x01, 0x2F, 0x04, 0x01, 'b'}));
}

}  // namespace
