#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <pugixml.hpp>

// The framework's XML document model, over pugixml. A document and its nodes
// share one parsed tree: every XmlNode keeps its document alive, so a node may
// outlive the XmlDocument object it came from. A default-made XmlNode is nil.
class XmlNode {
public:
    enum class Kind { Nil, Element, Attribute, Text, Other };

    XmlNode() = default;

    bool IsNull() const { return mKind == Kind::Nil; }
    explicit operator bool() const { return !IsNull(); }
    Kind Type() const { return mKind; }

    // The element's or attribute's name; empty for other kinds.
    QString Name() const;
    // The text of a text node or the value of an attribute; empty for an
    // element.
    QString Value() const;

    int ChildCount() const;
    // The child node at index (from 0); nil when there is none.
    XmlNode Child(int index) const;
    XmlNode FirstChild() const { return Child(0); }
    // The element's attribute of that name; empty text when it is missing.
    QString GetAttribute(const QString& name) const;

    // Runs query as an XPath expression from this node and returns the nodes
    // it selects, in document order. A query that is not valid XPath, or that
    // does not select nodes, selects nothing.
    QList<XmlNode> Xql(const QString& query) const;

    // The node's XML text.
    QString ToString() const;

    // Appends a new child element, or a text node, to this element and
    // returns it.
    XmlNode AppendElement(const QString& name);
    XmlNode AppendText(const QString& text);

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node);
    XmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_attribute attribute,
            pugi::xml_node parent);

    std::shared_ptr<pugi::xml_document> mDocument;
    pugi::xml_node mNode;           // the node, or an attribute's element
    pugi::xml_attribute mAttribute; // set for an attribute
    Kind mKind = Kind::Nil;
};

class XmlDocument {
public:
    // LastError when the text nests elements deeper than MaxDepth.
    static constexpr int NestingTooDeep = 100;
    static constexpr int MaxDepth = 256;

    // A new, empty document.
    XmlDocument();

    // Fills the document from text. Returns false, with LastError set and
    // the document left empty, when the text is not well-formed XML. No DTD is
    // read and no entity but the predefined ones and character references is
    // expanded; elements nested deeper than MaxDepth are refused.
    bool LoadXml(const QString& text);
    // The parser's error code after a failed LoadXml (pugixml's status), else 0.
    int LastError() const { return mLastError; }

    // The document as a node: its children are the top-level nodes.
    XmlNode Node() const;
    // The document's XML text, with an XML declaration.
    QString ToString() const;

private:
    std::shared_ptr<pugi::xml_document> mDocument;
    int mLastError = 0;
};
