#pragma once

#include "framework/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class MenuItem;
class QLabel;

// Small helpers that turn numbers, Boolean values and bytes into text and back.
namespace UniversalExtension {

// The values' decimal texts joined with the separator ("3,-1,20").
QString JoinIntegerArrayXPN(const QList<int32_t>& values, const QString& separator);
// The text split at every separator, each field read as the number it starts
// with (0 when it starts with none); empty text gives no values.
QList<int32_t> SplitIntegerArrayXPN(const QString& text, const QString& separator);

// "Yes" or "No".
QString ToEnglishXPN(bool value);

// The text with its URL escapes ("%20") turned back into characters.
QString DecodingFromURLXPN(const QString& text);

// The bytes as text: taken as UTF-8 when they are UTF-8, else as UTF-16 when
// they start with a byte-order mark and are valid UTF-16, else as Latin-1
// (the system's default encoding here). NUL characters are removed.
QString EnsureUTF8EncodingXPN(const QByteArray& bytes);

// "00" for empty text, "0" before a single character, any other text unchanged.
QString HexPadXPN(const QString& text);

// The height in pixels that the label's text needs at the label's width and font.
int32_t GetBestHeightXPN(const QLabel& label);

// A whole number without grouping or decimals; else up to four decimals, with
// the integer digits grouped by three when grouping is on.
QString ToStringXPN(double value, bool grouping);
QString ToStringXPN(int32_t value, bool grouping);

// Appends a separator line to the menu: a disabled item "-" that the enable
// pass leaves disabled. A null menu throws NilObjectException.
void AddSeparatorXPN(MenuItem* menu);
// Appends a new item with these settings and no keyboard shortcut to the
// menu. A null menu throws NilObjectException.
void AppendXPN(MenuItem* menu, const QString& text, const Variant& tag, bool enabled, bool checked,
               const QString& name, bool autoEnable);

} // namespace UniversalExtension
