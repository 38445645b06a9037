// XML document: loading, navigation, texts and attributes, node creation, round trip through a file,
// external entities left unresolved, and damaged files that never crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../fuzz/XmlExercise.h"
#include "RvUtXMLDocument.h"
#include "rvtext.h"
#include "rvtesttext.h"

namespace {

const std::string kSample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<table name=\"\xD0\x92\xD0\xB8\xD1\x80\xD0\xB0\xD0\xB6\" empty=\"\">"
    "<row speed=\"60\"><radius>250</radius><slope>0.04</slope></row>"
    "<!--note--><row speed=\"80\"><radius>400</radius><slope>0.035</slope></row>"
    "text<inner><radius>9</radius></inner></table>\n";

class XmlFile : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("rvut_xml_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  CString file(const char* name) { return CString::FromUtf8((folder / name).string()); }
  CString write(const char* name, const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    return file(name);
  }
  std::string read(const char* name) {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<CString> names(const CStringArray& a) {
    std::vector<CString> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
    return v;
  }

  std::filesystem::path folder;
  RvUtXMLDocument doc;
};

TEST_F(XmlFile, LoadsAndNavigates) {
  ASSERT_EQ(doc.load(write("t.xml", kSample)), 1);
  IXMLDOMNodePtr root = doc.getRootNode();
  ASSERT_TRUE(root);
  EXPECT_EQ(doc.getNodeName(root), CString(u"table"));
  EXPECT_EQ(doc.getNodeAttribute(root, u"name"), CString(u"Вираж"));
  IXMLDOMNodePtr first = doc.getFirstChildNode(root);
  EXPECT_EQ(doc.getNodeAttribute(first, u"speed"), CString(u"60"));
  EXPECT_EQ(doc.getNodeName(doc.getNextSibling(first)), CString(u"#comment"));
  EXPECT_FALSE(doc.getPrevSibling(first));
  EXPECT_EQ(doc.getNodeName(doc.getLastChildNode(root)), CString(u"inner"));
  EXPECT_EQ(doc.getParentNode(first), root);
  EXPECT_FALSE(doc.getParentNode(IXMLDOMNodePtr()));
  // For an empty reference the document itself answers: its only child is the root.
  EXPECT_EQ(doc.getNodeName(doc.getFirstChildNode(IXMLDOMNodePtr())), CString(u"table"));
  EXPECT_FALSE(doc.getNextSibling(IXMLDOMNodePtr()));
  EXPECT_EQ(doc.getNodeText(first), CString(u"2500.04"));
}

TEST_F(XmlFile, PathsSearchFromRootOrBelowTheNode) {
  ASSERT_EQ(doc.load(write("t.xml", kSample)), 1);
  EXPECT_EQ(doc.getNodeText(doc.getNode(u"table/row/radius", IXMLDOMNodePtr())), CString(u"250"));
  IXMLDOMNodePtr inner = doc.getNode(u"table/inner", IXMLDOMNodePtr());
  ASSERT_TRUE(inner);
  EXPECT_EQ(doc.getNodeText(doc.getNode(u"radius", inner)), CString(u"9"));
  // Below a node only: the rows are not below <inner>; from the root a relative path finds nothing
  // but the root element's own name.
  EXPECT_FALSE(doc.getNode(u"row", inner));
  EXPECT_FALSE(doc.getNode(u"row", IXMLDOMNodePtr()));
  EXPECT_FALSE(doc.getNode(u"table/[", IXMLDOMNodePtr()));
}

TEST_F(XmlFile, MissingAndEmptyAttributesReadEmpty) {
  ASSERT_EQ(doc.load(write("t.xml", kSample)), 1);
  IXMLDOMNodePtr root = doc.getRootNode();
  EXPECT_EQ(doc.getNodeAttribute(root, u"empty"), CString());
  EXPECT_EQ(doc.getNodeAttribute(root, u"missing"), CString());
  EXPECT_EQ(doc.getNodeAttribute(IXMLDOMNodePtr(), u"name"), CString());
  CStringArray attrs;
  attrs.Add(u"kept");
  doc.getAttributeNames(root, attrs);
  EXPECT_EQ(names(attrs), (std::vector<CString>{u"kept", u"name", u"empty"}));
}

TEST_F(XmlFile, ChildListsNameTextAndCommentNodes) {
  ASSERT_EQ(doc.load(write("t.xml", kSample)), 1);
  CStringArray children;
  EXPECT_EQ(doc.getChildNodes(doc.getRootNode(), children), 1);
  EXPECT_EQ(names(children), (std::vector<CString>{u"row", u"#comment", u"row", u"#text", u"inner"}));
  EXPECT_EQ(doc.getChildNodes(IXMLDOMNodePtr(), children), 0);
}

TEST_F(XmlFile, MissingOrBrokenFilesGiveEmptyResults) {
  EXPECT_EQ(doc.load(file("none.xml")), 0);
  EXPECT_EQ(doc.load(write("bad.xml", "<a><b></a>")), 0);
  EXPECT_FALSE(doc.getRootNode());
  EXPECT_FALSE(doc.getNode(u"a", IXMLDOMNodePtr()));
  EXPECT_EQ(doc.getNodeText(IXMLDOMNodePtr()), CString());
  EXPECT_EQ(doc.getNodeName(IXMLDOMNodePtr()), CString());
  EXPECT_EQ(doc.save(file("no/such/folder/x.xml")), 0);
}

TEST_F(XmlFile, CreatedNodesAttachOnlyWhenAsked) {
  IXMLDOMNodePtr loose = doc.createNode(u"loose");
  EXPECT_FALSE(doc.getParentNode(loose));
  EXPECT_FALSE(doc.getRootNode());
  IXMLDOMNodePtr top = doc.createNode(u"top", IXMLDOMNodePtr());
  EXPECT_EQ(doc.getRootNode(), top);
  // The document holds one element at its top.
  EXPECT_THROW(doc.createNode(u"second", IXMLDOMNodePtr()), _com_error);
  EXPECT_THROW(doc.createNode(u"bad name"), _com_error);
  IXMLDOMNodePtr child = doc.createNode(u"child", top);
  EXPECT_EQ(doc.getParentNode(child), top);
  EXPECT_EQ(doc.getLastChildNode(top), child);
}

TEST_F(XmlFile, AttributesAreSetAndReplaced) {
  IXMLDOMNodePtr top = doc.createNode(u"top", IXMLDOMNodePtr());
  doc.setNodeAttribute(IXMLDOMElementPtr(top), u"a", u"1");
  doc.setNodeAttribute(IXMLDOMElementPtr(top), u"b", u"2");
  doc.setNodeAttribute(IXMLDOMElementPtr(top), u"a", u"3");
  doc.setNodeAttribute(IXMLDOMElementPtr(), u"a", u"4");
  EXPECT_EQ(doc.getNodeAttribute(top, u"a"), CString(u"3"));
  CStringArray attrs;
  doc.getAttributeNames(top, attrs);
  EXPECT_EQ(names(attrs), (std::vector<CString>{u"b", u"a"}));
}

// Loaded, edited and saved, the file loads again with every change and every untouched node.
TEST_F(XmlFile, EditedDocumentRoundTrips) {
  ASSERT_EQ(doc.load(write("t.xml", kSample)), 1);
  IXMLDOMNodePtr root = doc.getRootNode();
  IXMLDOMNodePtr radius = doc.getNode(u"table/row/radius", IXMLDOMNodePtr());
  doc.setNodeText(radius, u"300 & <более>");
  IXMLDOMNodePtr row = doc.createNode(u"row", root);
  doc.setNodeAttribute(IXMLDOMElementPtr(row), u"speed", u"100");
  doc.setNodeText(doc.createNode(u"radius", row), u"600");
  ASSERT_EQ(doc.save(file("saved.xml")), 1);

  RvUtXMLDocument again;
  ASSERT_EQ(again.load(file("saved.xml")), 1);
  EXPECT_EQ(again.getNodeText(again.getNode(u"table/row/radius", IXMLDOMNodePtr())), CString(u"300 & <более>"));
  IXMLDOMNodePtr last = again.getLastChildNode(again.getRootNode());
  EXPECT_EQ(again.getNodeAttribute(last, u"speed"), CString(u"100"));
  EXPECT_EQ(again.getNodeText(again.getNode(u"radius", last)), CString(u"600"));
  EXPECT_EQ(again.getNodeAttribute(again.getRootNode(), u"name"), CString(u"Вираж"));
  CStringArray children;
  again.getChildNodes(again.getRootNode(), children);
  EXPECT_EQ(names(children), (std::vector<CString>{u"row", u"#comment", u"row", u"#text", u"inner", u"row"}));
  // Saving the reloaded document again gives the same bytes.
  ASSERT_EQ(again.save(file("saved2.xml")), 1);
  EXPECT_EQ(read("saved.xml"), read("saved2.xml"));
}

// An external entity and an external DTD are neither fetched nor expanded; the file still loads.
TEST_F(XmlFile, ExternalEntitiesAreNotResolved) {
  const std::string secretPath = (folder / "secret.txt").string();
  write("secret.txt", "TOPSECRET");
  write("ext.dtd", "<!ENTITY fromdtd \"DTDTEXT\">");
  const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"" + (folder / "ext.dtd").string() +
                           "\" [<!ENTITY ext SYSTEM \"file://" + secretPath +
                           "\"><!ENTITY inner \"in\">]>\n<r a=\"x\">&ext;|&inner;|</r>";
  ASSERT_EQ(doc.load(write("ext.xml", text)), 1);
  const CString value = doc.getNodeText(doc.getRootNode());
  EXPECT_EQ(value, CString(u"|in|"));
  ASSERT_EQ(doc.save(file("ext-saved.xml")), 1);
  EXPECT_EQ(read("ext-saved.xml").find("TOPSECRET"), std::string::npos);
  EXPECT_EQ(read("ext-saved.xml").find("DTDTEXT"), std::string::npos);
}

// Nested internal entities do not multiply a small file into an unbounded text or time.
TEST_F(XmlFile, NestedEntitiesStayBounded) {
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e0 \"\">";
  for (int i = 1; i <= 9; ++i) {
    text += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) text += "&e" + std::to_string(i - 1) + ";";
    text += "\">";
  }
  text += "]>\n<r>&e9;</r>";
  if (doc.load(write("nested.xml", text))) { EXPECT_EQ(doc.getNodeText(doc.getRootNode()), CString()); }
}

// Every prefix of the sample, and every byte changed to a few values: refused or read, never a crash.
TEST_F(XmlFile, DamagedFilesNeverCrash) {
  const std::string sample =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE t [<!ENTITY e \"v\">]>\n"
      "<t a=\"1\"><r>&e;<![CDATA[c]]></r><!--c--><?p d?></t>";
  const unsigned char changes[] = {0x00, '<', '>', '&', '"', 0xFF};
  for (size_t n = 0; n <= sample.size(); ++n)
    ASSERT_TRUE(rvExerciseXml(write("d.xml", sample.substr(0, n)), file("d-saved.xml"))) << "prefix " << n;
  for (size_t i = 0; i < sample.size(); ++i) {
    for (unsigned char b : changes) {
      std::string damaged = sample;
      damaged[i] = static_cast<char>(b);
      ASSERT_TRUE(rvExerciseXml(write("d.xml", damaged), file("d-saved.xml"))) << "byte " << i << " " << int(b);
    }
  }
}

}  // namespace
