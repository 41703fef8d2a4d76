/*
 * Converts between numbers, Boolean values, bytes and text, measures label text, and appends items
 * to menus. The decoding helpers chain together: DecodingFromURLXPN percent-decodes into raw bytes
 * and hands them to EnsureUTF8EncodingXPN, which picks the encoding. The menu helpers throw
 * NilObjectException on a null menu before they create any item.
 */
#include "core/UniversalExtension.h"

#include "core/GlobalMethods.h"
#include "framework/MenuItem.h"
#include "framework/NilObjectException.h"
#include "platform/Format.h"

#include <QFontInfo>
#include <QLabel>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>

namespace UniversalExtension {

QString JoinIntegerArrayXPN(const QList<int32_t>& values, const QString& separator) {
    QStringList texts;
    texts.reserve(values.size());
    for (int32_t value : values)
        texts.append(QString::number(value));
    return texts.join(separator);
}

QList<int32_t> SplitIntegerArrayXPN(const QString& text, const QString& separator) {
    QList<int32_t> values;
    if (text.isEmpty())
        return values;
    // Empty fields are kept, so "1,,2" gives 1, 0, 2 and a trailing separator adds a final 0.
    for (const QString& field : text.split(separator))
        values.append(WholeNumber<int32_t>(Val(field)));
    return values;
}

QString ToEnglishXPN(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString DecodingFromURLXPN(const QString& text) {
    // The escapes yield bytes, not characters, so "%C3%A9" becomes the two UTF-8 bytes of "é". An
    // escape that gives invalid UTF-8 sends the whole text to the fallback decodings.
    return EnsureUTF8EncodingXPN(QByteArray::fromPercentEncoding(text.toUtf8()));
}

QString EnsureUTF8EncodingXPN(const QByteArray& bytes) {
    auto decoded = [&bytes](QStringDecoder::Encoding encoding, QString& text) {
        // Each attempt gets its own stateless decoder, so an error in one attempt never carries
        // into the next.
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes);
        return !decoder.hasError();
    };
    QString text;
    // UTF-16 is tried only with a byte-order mark and an even byte count.
    const bool utf16 =
        bytes.size() % 2 == 0 && (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"));
    // The bytes 0xFE and 0xFF never occur in UTF-8, so a text with a byte-order mark fails the
    // first attempt. Latin-1 maps every byte to one character and cannot fail.
    if (!decoded(QStringDecoder::Utf8, text) && !(utf16 && decoded(QStringDecoder::Utf16, text)))
        text = QString::fromLatin1(bytes);
    // "A\0B\0" is valid UTF-8 and decodes to A, NUL, B, NUL; removing the NULs leaves "AB".
    text.remove(QChar(0));
    return text;
}

QString HexPadXPN(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("00");
    // "F" becomes "0F"; longer text is never cut.
    if (text.size() == 1)
        return QLatin1Char('0') + text;
    return text;
}

int32_t GetBestHeightXPN(const QLabel& label) {
    const QFont font = label.font();
    // A size given in points is passed as the pixels it takes on the screen.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return GlobalMethods::GetGraphicsTextHeight(label.text(), label.width(), font.family(), size,
                                                font.bold());
}

QString ToStringXPN(double value, bool grouping) {
    // Whole values skip the grouping pattern, so 1234567.0 gives "1234567" even with grouping on.
    if (value == std::floor(value))
        return Format(value, QStringLiteral("-#"));
    QString text = Format(value, grouping ? QStringLiteral("-###,###,###,###,###,###,##0.####")
                                          : QStringLiteral("-0.####"));
    // When the decimals round away, as 2.00001 shown as "2.", the bare point is dropped.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString ToStringXPN(int32_t value, bool grouping) {
    return Format(value, grouping ? QStringLiteral("-###,###,###,###,###,###,##0") : QStringLiteral("-0"));
}

void AddSeparatorXPN(MenuItem* menu) {
    if (!menu)
        throw NilObjectException();
    auto* separator = new MenuItem(QString(), QStringLiteral("-"), QString(), false);
    separator->SetEnabled(false);
    menu->Append(separator);
}

void AppendXPN(MenuItem* menu, const QString& text, const Variant& tag, bool enabled, bool checked,
               const QString& name, bool autoEnable) {
    // The null check comes before any item is created, so a null menu leaves nothing behind.
    if (!menu)
        throw NilObjectException();
    auto* item = new MenuItem;
    item->SetText(text);
    item->SetTag(tag);
    item->SetEnabled(enabled);
    item->SetChecked(checked);
    item->setObjectName(name);
    item->SetAutoEnable(autoEnable);
    menu->Append(item);
}

} // namespace UniversalExtension
