#pragma once

#include "core/SmartFolderItemXPN.h"
#include "framework/Date.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A typed reader over one node of a parsed XML document. Values are looked up
// by name: the name runs as a query from the reader's node, and its first
// match gives the value (an attribute its value, an element the value of its
// first child node; an element without children counts as absent). Every
// single-value getter returns its default when the name is not found.
//
// A reader over nothing (no node) is valid: Exists is false, every getter
// returns its default, an empty list, empty text or nil. Readers are small
// values that keep their document alive.
class XMLData {
public:
    XMLData() = default;
    explicit XMLData(const XmlNode& node) : private_node(node) {}

    QString GetRawString(const QString& name, const QString& defaultValue) const;
    int32_t GetInteger(const QString& name, int32_t defaultValue) const;
    double GetDouble(const QString& name, double defaultValue) const;
    bool GetBoolean(const QString& name, bool defaultValue) const;
    // URL-decoded; without plainDecoding the decoded bytes are also made
    // valid UTF-8 text.
    QString GetURLDecodedString(const QString& name, const QString& defaultValue, bool plainDecoding) const;
    // The reader's own node for an empty name, else the first match; nil
    // when nothing matches.
    XmlNode GetNode(const QString& name) const;
    // The value read as an unsigned 32-bit integer 0xRRGGBB.
    QColor GetColor(const QString& name, const QColor& defaultValue) const;
    bool Exists() const { return !private_node.IsNull(); }
    // The file that a portable file reference, held URL-encoded as the value,
    // finds (GetSmartFile(name)->GetFile()); none when the value makes no
    // reference.
    FolderItem GetFile(const QString& name, const FolderItem& defaultValue) const;
    // The values of the children of the node GetNode(name) whose name is
    // childName (any letter case) and that hold a child node, in order;
    // URL-decoded with decode, as GetURLDecodedString decodes.
    QStringList GetArray(const QString& name, const QString& childName, bool decode,
                         bool plainDecoding) const;
    // The value read as a number of seconds (Date::TotalSeconds).
    std::optional<Date> GetDate(const QString& name, const std::optional<Date>& defaultValue) const;
    QString ToString() const;
    // True when the query matches any node, an empty element included.
    bool HasValue(const QString& name) const;
    // The values of every match, in document order; matches without a value
    // are skipped.
    QStringList GetRawStrings(const QString& name) const;
    // The node's own attribute; the default when it is missing or empty.
    QString GetAttribute(const QString& attributeName, const QString& defaultValue) const;
    QString GetElementName() const;
    // With HTML character entities decoded.
    QString GetHTMLDecodedString(const QString& name, const QString& defaultValue) const;
    // A new reader over GetNode(name); over nothing when nothing matches.
    XMLData GetXMLData(const QString& name) const;
    // The portable file reference held URL-encoded as the value (its XML form
    // or a bare path); nil when the value makes no reference.
    SmartFolderItemXPNRef GetSmartFile(const QString& name, const SmartFolderItemXPNRef& defaultValue) const;

private:
    // The lookup every single-value getter shares.
    QString GetVariable(const QString& name, bool& found) const;

    XmlNode private_node;
};
