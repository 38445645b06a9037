#pragma once
// Exercise of the XML document on a file of any content, shared by the damage test and the fuzz target:
// load, walk every node with its name, text and attributes, look paths up, add an element with an
// attribute, save, and load the saved file again. Answers false only when a loaded and edited document
// fails to save or to load again, or the added element does not come back.
#include <string>

#include "RvUtXMLDocument.h"

namespace rvxml_exercise {

inline void walk(const RvUtXMLDocument& doc, IXMLDOMNodePtr node, int depth) {
  for (IXMLDOMNodePtr child = doc.getFirstChildNode(node); child; child = doc.getNextSibling(child)) {
    (void)doc.getNodeName(child);
    (void)doc.getNodeText(child);
    CStringArray names;
    doc.getAttributeNames(child, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) (void)doc.getNodeAttribute(child, names[i]);
    CStringArray children;
    doc.getChildNodes(child, children);
    (void)doc.getParentNode(child);
    (void)doc.getPrevSibling(child);
    if (depth < 64) walk(doc, child, depth + 1);
  }
}

}  // namespace rvxml_exercise

inline bool rvExerciseXml(const CString& path, const CString& savePath) {
  RvUtXMLDocument doc;
  if (!doc.load(path)) return true;
  rvxml_exercise::walk(doc, IXMLDOMNodePtr(), 0);
  IXMLDOMNodePtr root = doc.getRootNode();
  (void)doc.getNode(u"*/*", IXMLDOMNodePtr());
  (void)doc.getNode(u"a/b", root);
  (void)doc.getNode(u"[", root);
  doc.setNodeText(root, doc.getNodeText(root));
  IXMLDOMNodePtr added;
  try {
    added = doc.createNode(u"rvAdded", root);
  } catch (const _com_error&) { return false; }
  doc.setNodeAttribute(IXMLDOMElementPtr(added), u"mark", u"1");
  if (!doc.save(savePath)) return false;
  RvUtXMLDocument again;
  if (!again.load(savePath)) return false;
  IXMLDOMNodePtr back = again.getNode(u"rvAdded", again.getRootNode());
  return back && again.getNodeAttribute(back, u"mark") == CString(u"1");
}
