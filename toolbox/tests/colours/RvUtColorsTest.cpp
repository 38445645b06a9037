// Colours to and from texts, colour filters, GUID texts and byte-array variants.
#include <gtest/gtest.h>

#include <vector>

#include "accmnames.h"
#include "acutads.h"
#include "afxfile.h"
#include "rvtext.h"
#include "rvutColors.h"
#include "rvtesttext.h"

namespace {

// Names are accepted in Russian and English in any case. Empty and unknown texts fall back to 256,
// ByLayer, whereas a number beyond the range, such as 257, gives 0, the index of ByBlock.
TEST(RvUtStringToColor, NamesAndIndexTexts) {
  const struct {
    const char16_t* text;
    int index;
  } cases[] = {{u"Красный", 1}, {u"RED", 1},        {u"1", 1},          {u"поСлою", 256},
               {u"256", 256},   {u"257", 0},        {u"", 256},         {u"byblock", 0},
               {u"ПОБЛОКУ", 0}, {u"magenta", 6},    {u"фиолетовый", 6}, {u"Белый", 7},
               {u"42", 42},     {u"nonsense", 256}, {u"зеленый", 3},    {u"CYAN", 4}};
  for (const auto& c : cases) {
    RvCmColor colour = rvedStringToColor(c.text);
    // An index alone would not show which kind of colour was made, so a true colour is ruled out
    // first.
    EXPECT_TRUE(colour.isByACI() || colour.isByLayer() || colour.isByBlock()) << rv::toUtf8(c.text);
    EXPECT_EQ(colour.colorIndex(), c.index) << rv::toUtf8(c.text);
  }
}

TEST(RvUtStringToColor, TrueAndBookColoursRoundTrip) {
  RvCmColor rgb = rvedStringToColor(u"10,20,30");
  EXPECT_TRUE(rgb.isByColor());
  EXPECT_EQ(rgb.red(), 10);
  EXPECT_EQ(rgb.blue(), 30);

  rvcmAddColorBookColor(u"RAL", u"RAL 3020", 204, 6, 5);
  // A book colour is written as book name, bar, colour name, and rvedColorToString gives the same
  // text back.
  RvCmColor book = rvedStringToColor(u"RAL|RAL 3020");
  EXPECT_EQ(rvedColorToString(book), CString(u"RAL|RAL 3020"));
  RvCmColor back = rvedStringToColor(rvedColorToString(book));
  EXPECT_EQ(back.getRGBM(), book.getRGBM());
  // A colour missing from a known book ends as ByLayer, like any other unreadable text.
  EXPECT_EQ(rvedStringToColor(u"RAL|unknown").colorIndex(), 256);
  rvcmClearColorBooks();
}

// The nodes of a result-buffer chain as (code, text or number) pairs.
struct Node {
  int code;
  CString text;
  // Stays 0 for nodes read as text, just as text stays empty for the numeric ones.
  int number;
  bool operator==(const Node&) const = default;
};

// The value of a result buffer is a union, so the group code decides which member may be read: a
// string for -4 and 430, a short for 62. Everything else is read as a long, so the number of any
// other string group means nothing.
std::vector<Node> nodesOf(const resbuf* rb) {
  std::vector<Node> out;
  for (; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == -4 || rb->restype == 430) out.push_back({rb->restype, rb->resval.rstring, 0});
    else if (rb->restype == 62) out.push_back({rb->restype, u"", rb->resval.rint});
    else out.push_back({rb->restype, u"", static_cast<int>(rb->resval.rlong)});
  }
  return out;
}

TEST(RvUtResbufByTrueColor, IndexColourSelectsEntitiesWithoutTrueColour) {
  resbuf* list = rvedResbufByTrueColor(rvutConvertColorIndex(3), nullptr);
  // Group 62 alone would also match entities with a true colour, since they carry an index too.
  // The NOT pair excludes them: the "*" operator lets the 420 that follows match any value.
  const std::vector<Node> expected = {{62, u"", 3}, {-4, u"<NOT", 0}, {-4, u"*", 0}, {420, u"", 0}, {-4, u"NOT>", 0}};
  EXPECT_EQ(nodesOf(list), expected);
  acutRelRb(list);
}

TEST(RvUtResbufByTrueColor, TrueAndBookColoursAppendToTheCallersList) {
  // The trailing 0 ends the argument list and adds no node.
  resbuf* head = acutBuildList(8, u"0", 0);
  resbuf* list = rvedResbufByTrueColor(rvedStringToColor(u"1,2,3"), head);
  // A list passed in keeps its head and the new nodes go to its end, so one release at the head
  // frees everything.
  ASSERT_EQ(list, head);
  const std::vector<Node> expected = {{8, u"", 0}, {420, u"", 0x010203}};
  std::vector<Node> got = nodesOf(list);
  ASSERT_EQ(got.size(), 2u);
  // Only the appended node is compared. The first one is a layer name, which nodesOf reads as a
  // number. The colour 1,2,3 is packed as 0x010203, red in the highest byte.
  EXPECT_EQ(got[1], expected[1]);
  acutRelRb(list);

  rvcmAddColorBookColor(u"RAL", u"RAL 1000", 190, 189, 127);
  resbuf* bookList = rvedResbufByTrueColor(rvedStringToColor(u"RAL|RAL 1000"), nullptr);
  std::vector<Node> bookNodes = nodesOf(bookList);
  ASSERT_FALSE(bookNodes.empty());
  // In the filter the book and the colour are joined by a dollar sign, not by the bar used in
  // colour texts. Only the last node is checked.
  EXPECT_EQ(bookNodes.back(), (Node{430, u"RAL$RAL 1000", 0}));
  acutRelRb(bookList);
  rvcmClearColorBooks();
}

TEST(RvUtColorIndex, BothFormsGiveTheIndex) {
  EXPECT_EQ(rvutConvertColorIndex(5).colorIndex(), 5);
  EXPECT_EQ(rvedGetAcCmColor(256).colorIndex(), 256);
  EXPECT_TRUE(rvedGetAcCmColor(256).isByLayer());
}

TEST(RvUtGuid, RegistryTextRoundTrip) {
  const GUID known{0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  EXPECT_EQ(rvutGUIDToString(known), CString(u"{01234567-89AB-CDEF-0123-456789ABCDEF}"));
  // Lower-case digits are accepted when reading, although writing gives capitals.
  EXPECT_EQ(rvutStringToGUID(CString(u"{01234567-89ab-cdef-0123-456789abcdef}")), known);
  const GUID fresh = rvutCreateGUID();
  EXPECT_NE(fresh, GUID_NULL);
  EXPECT_NE(fresh, rvutCreateGUID());
  // 32 digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(rvutGUIDToString(fresh).GetLength(), 38);
  EXPECT_EQ(rvutStringToGUID(rvutGUIDToString(fresh)), fresh);
}

// The texts break the form in different ways: empty, a missing closing brace, no braces, a digit
// that is not hexadecimal, an extra character at the end, and hyphens in the wrong places at the
// correct length of 38.
TEST(RvUtGuid, NonGuidTextsGiveTheNullGuidAndFailure) {
  for (const char16_t* text : {u"", u"{01234567-89AB-CDEF-0123-456789ABCDEF", u"01234567-89AB-CDEF-0123-456789ABCDEF",
                               u"{01234567-89AB-CDEF-0123-456789ABCDEG}", u"{01234567-89AB-CDEF-0123-456789ABCDEF}x",
                               u"{0123456789AB-CDEF-0123-456789ABCDEF-}", u"hello"}) {
    // Starts out non-null, so the check below proves that a failed conversion overwrites the
    // result.
    GUID guid{1, 2, 3, {4}};
    EXPECT_FALSE(rvutStringToGUID(CString(text), guid)) << rv::toUtf8(text);
    EXPECT_EQ(guid, GUID_NULL);
    EXPECT_EQ(rvutStringToGUID(CString(text)), GUID_NULL);
  }
}

TEST(RvUtVariant, FileBytesRoundTrip) {
  // Includes a zero byte and values above 0x7F, which would expose code that stops at zero or
  // treats the bytes as signed characters.
  const BYTE bytes[] = {0x00, 0xFF, 0x10, 0x7F, 0x80};
  CMemFile source;
  source.Write(bytes, sizeof bytes);
  VARIANT value;
  // Writing left the position of source at its end, yet the whole content is expected in the
  // variant.
  rvutFileToVariant(source, value);
  EXPECT_EQ(value.vt, VT_ARRAY | VT_UI1);
  CMemFile target;
  rvutVariantToFile(value, target);
  ASSERT_EQ(target.GetLength(), sizeof bytes);
  BYTE back[sizeof bytes] = {};
  // Read without a seek, so rvutVariantToFile has to leave the file positioned at its start.
  EXPECT_EQ(target.Read(back, sizeof back), sizeof bytes);
  EXPECT_EQ(std::vector<BYTE>(back, back + sizeof back), std::vector<BYTE>(bytes, bytes + sizeof bytes));
  VariantClear(&value);
}

TEST(RvUtVariant, EmptyFileAndOtherVariants) {
  CMemFile empty;
  VARIANT value;
  rvutFileToVariant(empty, value);
  // If the two bound calls wrote nothing, these zeros would count as one element and the check
  // would fail.
  LONG lower = 0, upper = 0;
  SafeArrayGetLBound(value.parray, 1, &lower);
  SafeArrayGetUBound(value.parray, 1, &upper);
  // An empty file still gives an array, one whose upper bound lies one below its lower bound.
  EXPECT_EQ(upper - lower + 1, 0);
  CMemFile target;
  rvutVariantToFile(value, target);
  EXPECT_EQ(target.GetLength(), 0u);
  VariantClear(&value);

  VARIANT number;
  VariantInit(&number);
  number.vt = VT_I4;
  number.lVal = 5;
  // A variant that holds no byte array writes nothing, so target, still empty from the step
  // before, stays empty.
  rvutVariantToFile(number, target);
  EXPECT_EQ(target.GetLength(), 0u);
}

}  // namespace
