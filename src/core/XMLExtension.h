#pragma once

#include "core/XMLData.h"
#include "framework/XmlDocument.h"

#include <QString>

class Date;

// Reading and writing XML replies, and the dates they carry.
namespace XMLExtension {

// Parses text into a reader over the document's first node. Empty text, or
// text that is not well-formed XML, gives a reader over nothing; for the
// latter a message box says so when showMessage is set.
XMLData LoadXMLStr(const QString& text, bool showMessage);

// Appends to parent an element of that name holding value as its text,
// URL-encoded with urlEncode; an empty value still makes the element.
void SetString(XmlNode& parent, const QString& name, const QString& value, bool urlEncode);

// The date's abbreviated date, a blank, and its short time (shortTime true)
// or long time.
QString NiceDateXPN(const Date& date, bool shortTime);

} // namespace XMLExtension
