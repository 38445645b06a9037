// CFile, CMemFile, CStdioFile and CFileFind on a temporary folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "afx.h"

namespace {

class FileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/rvfileXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_dir = dir;
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
  // The path in Windows form, with backslashes.
  CString path(const char* name) const { return CString(rv::windowsPath(m_dir + "/" + name)); }
  // The native path lets the helpers look at the disk without going through the classes under
  // test.
  std::string osPath(const char* name) const { return m_dir + "/" + name; }
  // Binary mode keeps carriage returns visible. A file that cannot be opened gives an empty
  // string, just as an empty file does.
  std::string bytesOf(const char* name) const {
    std::ifstream in(osPath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeBytes(const char* name, const std::string& bytes) const {
    std::ofstream out(osPath(name), std::ios::binary);
    out << bytes;
  }
  std::string m_dir;
};

// Returns the cause of the thrown CFileException, or -1 if f throws nothing. MFC throws a pointer,
// so the handler has to call Delete; exceptions of other types pass through.
int fileCause(const std::function<void()>& f) {
  try {
    f();
  } catch (CFileException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

TEST_F(FileTest, WriteSeekReadAndLength) {
  CFile f;
  ASSERT_TRUE(f.Open(path("a.bin"), CFile::modeCreate | CFile::modeReadWrite));
  f.Write("hello world", 11);
  EXPECT_EQ(f.GetLength(), 11u);
  EXPECT_EQ(f.GetPosition(), 11u);
  EXPECT_EQ(f.Seek(6, CFile::begin), 6u);
  char buf[16] = {};
  // Sixteen bytes are asked for but five remain. The zeroed buffer supplies the terminator for the
  // string comparison.
  EXPECT_EQ(f.Read(buf, 16), 5u);
  EXPECT_STREQ(buf, "world");
  // Five back from the end at 11 is 6; one further from there is 7.
  EXPECT_EQ(f.Seek(-5, CFile::end), 6u);
  EXPECT_EQ(f.Seek(1, CFile::current), 7u);
  f.SeekToBegin();
  EXPECT_EQ(f.GetPosition(), 0u);
  f.SetLength(5);
  EXPECT_EQ(f.GetLength(), 5u);
  // A seek before the start throws, and the file stays usable for the calls below.
  EXPECT_EQ(fileCause([&] { f.Seek(-1, CFile::begin); }), CFileException::badSeek);
  EXPECT_EQ(f.GetFileName(), CString(u"a.bin"));
  EXPECT_EQ(f.GetFileTitle(), CString(u"a"));
  EXPECT_EQ(f.GetFilePath(), path("a.bin"));
  f.Close();
  EXPECT_EQ(bytesOf("a.bin"), "hello");
}

TEST_F(FileTest, OpenModes) {
  writeBytes("old.txt", "12345");
  {
    // modeNoTruncate keeps the old content although modeCreate is set. The block ends before the
    // bytes are checked, so the destructor has closed the file by then.
    CFile f(path("old.txt"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    f.SeekToEnd();
    f.Write("6", 1);
  }
  EXPECT_EQ(bytesOf("old.txt"), "123456");
  {
    // Opening for writing without modeCreate starts at offset 0 and overwrites in place: ab
    // replaces 12 and the rest stays.
    CFile f(path("old.txt"), CFile::modeWrite | CFile::shareDenyWrite);
    f.Write("ab", 2);
  }
  EXPECT_EQ(bytesOf("old.txt"), "ab3456");
  { CFile f(path("old.txt"), CFile::modeCreate | CFile::modeWrite); }
  EXPECT_EQ(bytesOf("old.txt"), "");
  CFileException error;
  CFile f;
  // Open reports failure through its result and the error object, while the constructor form used
  // below throws.
  EXPECT_FALSE(f.Open(path("missing.txt"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(fileCause([&] { CFile g(path("missing.txt"), CFile::modeRead); }), CFileException::fileNotFound);
  // A missing parent folder gives the same cause as a missing file.
  EXPECT_EQ(fileCause([&] { CFile g(path("no\\such\\dir.txt"), CFile::modeCreate | CFile::modeWrite); }),
            CFileException::fileNotFound);
  EXPECT_FALSE(f.Open(CString(rv::windowsPath(m_dir)), CFile::modeRead, &error));  // a folder
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  {
    CFile ro(path("old.txt"), CFile::modeRead);
    EXPECT_EQ(fileCause([&] { ro.Write("x", 1); }), CFileException::accessDenied);
  }
}

TEST_F(FileTest, RenameAndRemove) {
  writeBytes("a.txt", "x");
  CFile::Rename(path("a.txt"), path("b.txt"));
  EXPECT_EQ(bytesOf("b.txt"), "x");
  CFileStatus status;
  // GetStatus answers with FALSE for a missing file, whereas Remove and Rename throw.
  EXPECT_TRUE(CFile::GetStatus(path("b.txt"), status));
  EXPECT_EQ(status.m_size, 1);
  CFile::Remove(path("b.txt"));
  EXPECT_FALSE(CFile::GetStatus(path("b.txt"), status));
  EXPECT_EQ(fileCause([&] { CFile::Remove(path("b.txt")); }), CFileException::fileNotFound);
  EXPECT_EQ(fileCause([&] { CFile::Rename(path("b.txt"), path("c.txt")); }), CFileException::fileNotFound);
}

TEST_F(FileTest, Utf8FileNames) {
  {
    CFile f(path("Трасса.bin"), CFile::modeCreate | CFile::modeWrite);
    f.Write("z", 1);
  }
  EXPECT_EQ(bytesOf("Трасса.bin"), "z");
}

TEST(CMemFile, GrowsReadsAndSeeks) {
  CMemFile m(16);
  for (int i = 0; i < 100; ++i) m.Write(&i, sizeof i);
  EXPECT_EQ(m.GetLength(), 400u);
  // With four-byte ints, value 50 starts at byte 200.
  m.Seek(4 * 50, CFile::begin);
  int v = 0;
  EXPECT_EQ(m.Read(&v, sizeof v), sizeof v);
  EXPECT_EQ(v, 50);
  // Seeking past the end is allowed and leaves the length at 400; a read there returns 0 bytes.
  m.Seek(404, CFile::begin);
  EXPECT_EQ(m.Read(&v, sizeof v), 0u);
  m.Write("ab", 2);  // past the end: the gap is zero-filled
  // Writing two bytes at 404 gives 406, with the gap covering bytes 400 to 403.
  EXPECT_EQ(m.GetLength(), 406u);
  m.SetLength(10);
  // The position was 406, and shortening the file pulls it back to the new end.
  EXPECT_EQ(m.GetPosition(), 10u);
  BYTE* raw = m.Detach();
  ASSERT_NE(raw, nullptr);
  // Byte 4 is the low byte of the second int, whose value is 1, on a little-endian machine.
  EXPECT_EQ(raw[4], 1);
  // Detach hands the buffer to the caller, who must release it with free; the CMemFile is empty
  // afterwards.
  free(raw);
  EXPECT_EQ(m.GetLength(), 0u);
}

TEST(CMemFile, CallersBufferWithoutGrowth) {
  BYTE buffer[4] = {1, 2, 3, 4};
  // No growth step is given, so the file stays at four bytes and writes go straight into the
  // caller's array.
  CMemFile m(buffer, 4);
  EXPECT_EQ(m.GetLength(), 4u);
  BYTE b[4];
  EXPECT_EQ(m.Read(b, 4), 4u);
  m.SeekToBegin();
  m.Write("\x09", 1);
  EXPECT_EQ(buffer[0], 9);
  m.SeekToEnd();
  try {
    // The position is at the end, so even one more byte must throw.
    m.Write("x", 1);
    FAIL() << "grew a fixed buffer";
  } catch (CMemoryException* e) { e->Delete(); }
}

TEST_F(FileTest, StdioAnsiTextHasCrLfAnd1251) {
  {
    CStdioFile f(path("t.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    f.WriteString(u"Строка 1\n");
    f.WriteString(u"line 2\n");
  }
  // Each Cyrillic letter takes one byte, and each \n is written as CR LF.
  EXPECT_EQ(bytesOf("t.txt"), "\xD1\xF2\xF0\xEE\xEA\xE0 1\r\nline 2\r\n");
  CStdioFile f(path("t.txt"), CFile::modeRead | CFile::typeText);
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(u"Строка 1"));
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(u"line 2"));
  EXPECT_FALSE(f.ReadString(line));
}

TEST_F(FileTest, StdioUnicodeTextHasBomAndUtf16) {
  {
    CStdioFile f(path("u.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeUnicode);
    f.WriteString(u"Я\n");
  }
  // The explicit length is needed because the literal contains zero bytes. The 8 bytes are the
  // mark, one letter, CR and LF at two bytes each.
  EXPECT_EQ(bytesOf("u.txt"), std::string("\xFF\xFE\x2F\x04\r\0\n\0", 8));
  // The byte-order mark decides, whatever the flags.
  CStdioFile f(path("u.txt"), CFile::modeRead);
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(u"Я"));
  EXPECT_FALSE(f.ReadString(line));
}

TEST_F(FileTest, StdioReadsLfOnlyUtf8BomAndLastLineWithoutEnd) {
  writeBytes("lf.txt", "a\nb\r\n\nlast");
  CStdioFile f(path("lf.txt"), CFile::modeRead);
  std::vector<std::string> lines;
  CString line;
  while (f.ReadString(line)) lines.push_back(line.ToUtf8());
  // The empty third line must come back as a successful read, so an empty string does not mean the
  // end of the file.
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "last"}));

  writeBytes("u8.txt", "\xEF\xBB\xBF\xD0\x9F\xF0\x9F\x98\x80\r\n");
  CStdioFile g(path("u8.txt"), CFile::modeRead);
  ASSERT_TRUE(g.ReadString(line));
  // The mark is not part of the text. The second character lies outside the 16-bit range and takes
  // a surrogate pair in the CString.
  EXPECT_EQ(line, CString(u"П\U0001F600"));
}

TEST_F(FileTest, StdioBufferFormKeepsTheNewline) {
  writeBytes("b.txt", "ab\r\ncd");
  CStdioFile f(path("b.txt"), CFile::modeRead);
  TCHAR buf[16];
  ASSERT_NE(f.ReadString(buf, 16), nullptr);
  EXPECT_EQ(CString(buf), CString(u"ab\n"));
  // The size includes the terminator, so 2 leaves room for one character; the next call goes on in
  // the same line with d.
  ASSERT_NE(f.ReadString(buf, 2), nullptr);
  EXPECT_EQ(CString(buf), CString(u"c"));
  ASSERT_NE(f.ReadString(buf, 16), nullptr);
  EXPECT_EQ(CString(buf), CString(u"d"));
  EXPECT_EQ(f.ReadString(buf, 16), nullptr);
}

TEST_F(FileTest, FileFind) {
  writeBytes("one.PNT", "12");
  writeBytes("two.pnt", "1");
  writeBytes("three.tin", "");
  ::mkdir(osPath("sub").c_str(), 0777);
  CFileFind find;
  std::vector<std::string> found;
  // FindFile only prepares the first match. Its data can be read after FindNextFile, whose result
  // says whether another match follows, so the loop body must still handle the match when more
  // turns false.
  BOOL more = find.FindFile(path("*.pnt"));
  while (more) {
    more = find.FindNextFile();
    found.push_back(find.GetFileName().ToUtf8());
    if (find.GetFileName() == u"one.PNT") {
      EXPECT_EQ(find.GetLength(), 2u);
      EXPECT_EQ(find.GetFilePath(), path("one.PNT"));
      EXPECT_EQ(find.GetFileTitle(), CString(u"one"));
    }
  }
  // The pattern ignores case, as one.PNT shows, and the comparison also fixes the order.
  EXPECT_EQ(found, (std::vector<std::string>{"one.PNT", "two.pnt"}));
  int dirs = 0, dots = 0, all = 0;
  more = find.FindFile(path("*.*"));
  while (more) {
    more = find.FindNextFile();
    ++all;
    if (find.IsDots()) ++dots;
    else if (find.IsDirectory()) ++dirs;
  }
  // Three files, one folder and the two dot entries make six.
  EXPECT_EQ(all, 6);
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(dirs, 1);
  EXPECT_FALSE(find.FindFile(path("*.none")));
  EXPECT_FALSE(find.FindFile(path("nofolder\\*.*")));
}

}  // namespace

namespace {

TEST_F(FileTest, StdioPositionCountsOnlyWhatWasRead) {
  writeBytes("p.txt", "first\r\nsecond\r\nthird\r\n");
  CStdioFile f(path("p.txt"), CFile::modeReadWrite);
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  // The first line is five letters plus CR LF. The position must say 7 even if the reader has
  // buffered more.
  EXPECT_EQ(f.GetPosition(), 7u);
  ULONGLONG mark = f.GetPosition();
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(u"second"));
  f.Seek(static_cast<LONGLONG>(mark), CFile::begin);
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(line, CString(u"second"));
  // Two lines take 7 + 8 = 15 bytes, so the write starts there. The new line is as long as the old
  // third one and replaces it exactly.
  f.WriteString(u"THIRD\n");  // writes where reading stopped
  f.Close();
  EXPECT_EQ(bytesOf("p.txt"), "first\r\nsecond\r\nTHIRD\r\n");
}

}  // namespace
