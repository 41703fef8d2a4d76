#include "platform/cf/PropertyList.h"

#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <plist/plist.h>

namespace PropertyList {
namespace {

// Seconds between the Unix epoch and Core Foundation's (2001-01-01 GMT).
constexpr int64_t kEpochOffset = 978307200;
constexpr const char* kDateOpen = "<date>";
constexpr const char* kDateClose = "</date>";

// A date as whole seconds (rounded down) and microseconds, and back. Every
// date the program holds is made by Compose, so the same moment always has
// the same double.
struct Moment {
    int64_t seconds;
    int64_t micros; // 0 to 999999
};

Moment Split(double time) {
    const double whole = std::floor(time);
    int64_t seconds = static_cast<int64_t>(whole);
    int64_t micros = std::llround((time - whole) * 1000000.0);
    if (micros >= 1000000) {
        seconds += 1;
        micros -= 1000000;
    }
    return {seconds, micros};
}

double Compose(int64_t seconds, int64_t micros) {
    return static_cast<double>(seconds) + static_cast<double>(micros) / 1000000.0;
}

bool IsUtf8(const QByteArray& bytes) {
    if (std::all_of(bytes.cbegin(), bytes.cend(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// libplist keeps a date as a double but hands it out cut to whole
// microseconds towards 0, with the microseconds' sign dropped. The moment is
// the candidate whose double libplist holds.
double DateOf(plist_t node) {
    int32_t seconds = 0;
    int32_t micros = 0;
    plist_get_date_val(node, &seconds, &micros);
    const int32_t candidates[] = {micros, micros + 1, -micros, -micros - 1};
    for (int32_t candidate : candidates) {
        plist_t probe = plist_new_date(seconds, candidate);
        const bool same = plist_compare_node_value(node, probe);
        plist_free(probe);
        if (same)
            return Compose(seconds, 0) + candidate / 1000000.0;
    }
    return Compose(seconds, seconds < 0 ? -micros : micros);
}

// The fractions of the XML dates in document order: the microseconds after
// the seconds of each "<date>" element (0 when it has none).
QList<int64_t> XmlDateFractions(const QByteArray& xml) {
    QList<int64_t> fractions;
    qsizetype at = 0;
    while ((at = xml.indexOf(kDateOpen, at)) >= 0) {
        at += qstrlen(kDateOpen);
        const qsizetype end = xml.indexOf(kDateClose, at);
        if (end < 0)
            break;
        const QByteArray text = xml.mid(at, end - at);
        int64_t micros = 0;
        const qsizetype point = text.indexOf('.');
        if (point >= 0) {
            int digits = 0;
            for (qsizetype i = point + 1;
                 i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
                if (digits < 6) {
                    micros = micros * 10 + (text[i] - '0');
                    ++digits;
                }
            }
            for (; digits < 6; ++digits)
                micros *= 10;
        }
        fractions.append(micros);
        at = end;
    }
    return fractions;
}

struct Reader {
    const QList<int64_t>* fractions = nullptr; // XML only
    qsizetype dateIndex = 0;

    CFObjectMBS Convert(plist_t node) {
        switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return NewCFBooleanMBS(value != 0);
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return CFObjectMBS::FromInteger64(static_cast<int64_t>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return NewCFNumberMBSDouble(value);
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return CFObjectMBS::FromStringBytes(QByteArray(text ? text : "", static_cast<qsizetype>(length)));
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            return CFObjectMBS::FromData(QByteArray(bytes, static_cast<qsizetype>(length)));
        }
        case PLIST_DATE: {
            const Moment moment = Split(DateOf(node));
            const qsizetype index = dateIndex++;
            // libplist reads XML dates to the whole second (rounded down).
            const int64_t micros = fractions ? fractions->at(index) : moment.micros;
            return CFObjectMBS::FromAbsoluteTime(Compose(moment.seconds, micros));
        }
        case PLIST_UID: {
            uint64_t value = 0;
            plist_get_uid_val(node, &value);
            return CFObjectMBS::FromUID(value);
        }
        case PLIST_ARRAY: {
            CFObjectMBS array = NewCFMutableArrayMBS();
            const uint32_t size = plist_array_get_size(node);
            for (uint32_t i = 0; i < size; ++i)
                array.Append(Convert(plist_array_get_item(node, i)));
            return array;
        }
        case PLIST_DICT: {
            CFObjectMBS dictionary = NewCFMutableDictionaryMBS();
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            while (iterator) {
                char* key = nullptr;
                plist_t value = nullptr;
                plist_dict_next_item(node, iterator, &key, &value);
                if (!value) {
                    free(key);
                    break;
                }
                dictionary.SetValue(QByteArray(key ? key : ""), Convert(value));
                free(key);
            }
            free(iterator);
            // XML has no identifier kind: it writes one as this dictionary.
            const CFObjectMBS uid = dictionary.Value("CF$UID");
            if (dictionary.Count() == 1 && uid.IsNumber() && !uid.isFloat())
                return CFObjectMBS::FromUID(static_cast<uint64_t>(uid.int64Value()));
            return dictionary;
        }
        case PLIST_KEY:
        case PLIST_NONE:
            break;
        }
        return {};
    }
};

// libplist 2.2 stops the program (a failed assertion) when it hands out a
// dictionary key that holds a NUL character, and takes an object of any kind
// as a key. A binary list is looked through first: true when a key of one of
// its dictionaries is not text, or holds a NUL. Lists whose layout does not
// add up are left to libplist, which refuses them.
bool BinaryKeyIsUnsafe(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const uint64_t size = static_cast<uint64_t>(bytes.size());
    if (size < 8 + 32)
        return false;
    auto number = [data](uint64_t at, unsigned width) {
        uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = value << 8 | data[at + i];
        return value;
    };
    const uint8_t* trailer = data + size - 32;
    const unsigned offsetSize = trailer[6];
    const unsigned referenceSize = trailer[7];
    const uint64_t objects = number(size - 32 + 8, 8);
    const uint64_t table = number(size - 32 + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || referenceSize < 1 || referenceSize > 8 || table >= size ||
        objects > (size - table) / offsetSize)
        return false;
    auto offsetOf = [&](uint64_t object, uint64_t& offset) {
        if (object >= objects)
            return false;
        offset = number(table + object * offsetSize, offsetSize);
        return offset < size; // libplist 2.2 takes even offsets into the header
    };
    // The count of an object at an offset, and where its contents start.
    auto countOf = [&](uint64_t offset, uint64_t& count, uint64_t& contents) {
        count = data[offset] & 0x0F;
        contents = offset + 1;
        if (count != 0x0F)
            return true;
        if (contents >= size || (data[contents] & 0xF0) != 0x10)
            return false;
        const unsigned width = 1u << (data[contents] & 0x0F);
        if (width > 8 || contents + 1 + width > size)
            return false;
        count = number(contents + 1, width);
        contents += 1 + width;
        return true;
    };
    for (uint64_t object = 0; object < objects; ++object) {
        uint64_t offset = 0;
        uint64_t count = 0;
        uint64_t keys = 0;
        if (!offsetOf(object, offset) || (data[offset] & 0xF0) != 0xD0 || !countOf(offset, count, keys) ||
            count > (size - keys) / referenceSize)
            continue;
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t key = 0;
            uint64_t length = 0;
            uint64_t text = 0;
            if (!offsetOf(number(keys + i * referenceSize, referenceSize), key))
                continue;
            const unsigned unit = (data[key] & 0xF0) == 0x50 ? 1 : (data[key] & 0xF0) == 0x60 ? 2 : 0;
            if (unit == 0)
                return true;
            if (!countOf(key, length, text) || length > (size - text) / unit)
                continue;
            for (uint64_t c = 0; c < length; ++c)
                if (data[text + c * unit] == 0 && (unit == 1 || data[text + c * unit + 1] == 0))
                    return true;
        }
    }
    return false;
}

int CountDates(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_DATE:
        return 1;
    case PLIST_ARRAY: {
        int count = 0;
        const uint32_t size = plist_array_get_size(node);
        for (uint32_t i = 0; i < size; ++i)
            count += CountDates(plist_array_get_item(node, i));
        return count;
    }
    case PLIST_DICT: {
        int count = 0;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        while (iterator) {
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, nullptr, &value);
            if (!value)
                break;
            count += CountDates(value);
        }
        free(iterator);
        return count;
    }
    default:
        return 0;
    }
}

// Builds libplist nodes; every date's text for XML is collected in document
// order, empty when libplist's own text (whole seconds) is exact.
struct Writer {
    QList<QByteArray> dateTexts;
    bool utf8 = true;  // every text is UTF-8
    bool whole = true; // libplist writes every text and date whole

    plist_t Convert(const CFObjectMBS& value) {
        switch (value.kind()) {
        case CFObjectMBS::Kind::String:
            return plist_new_string(Text(value.StringBytes()));
        case CFObjectMBS::Kind::Boolean:
            return plist_new_bool(value.BooleanValue() ? 1 : 0);
        case CFObjectMBS::Kind::Integer:
            return plist_new_uint(static_cast<uint64_t>(value.int64Value()));
        case CFObjectMBS::Kind::Real:
            return plist_new_real(value.doubleValue());
        case CFObjectMBS::Kind::Date:
            return NewDate(value.AbsoluteTime());
        case CFObjectMBS::Kind::Data: {
            const QByteArray bytes = value.Mem();
            return plist_new_data(bytes.constData(), static_cast<uint64_t>(bytes.size()));
        }
        case CFObjectMBS::Kind::UID:
            return plist_new_uid(value.UIDValue());
        case CFObjectMBS::Kind::Array: {
            plist_t array = plist_new_array();
            for (int i = 0; i < value.Count(); ++i)
                if (plist_t item = Convert(value.Item(i)))
                    plist_array_append_item(array, item);
            return array;
        }
        case CFObjectMBS::Kind::Dictionary: {
            plist_t dictionary = plist_new_dict();
            for (int i = 0; i < value.Count(); ++i)
                if (plist_t item = Convert(value.Value(i)))
                    plist_dict_set_item(dictionary, Text(value.KeyBytes(i)), item);
            return dictionary;
        }
        case CFObjectMBS::Kind::None:
            break;
        }
        return nullptr;
    }

    // libplist cuts text at a NUL character.
    const char* Text(const QByteArray& bytes) {
        whole = whole && !bytes.contains('\0');
        utf8 = utf8 && IsUtf8(bytes);
        return bytes.constData();
    }

    plist_t NewDate(double time) {
        // libplist keeps dates as 32-bit seconds.
        whole = whole && time >= -2147483648.0 && time < 2147483647.0;
        const Moment moment = Split(time);
        // libplist takes whole seconds and microseconds of one sign.
        int64_t seconds = moment.seconds;
        int64_t micros = moment.micros;
        if (seconds < 0 && micros > 0) {
            seconds += 1;
            micros -= 1000000;
        }
        QByteArray text;
        if (moment.micros != 0) {
            const time_t unixTime = static_cast<time_t>(moment.seconds + kEpochOffset);
            struct tm fields = {};
            gmtime_r(&unixTime, &fields);
            QByteArray fraction = QByteArray::number(moment.micros).rightJustified(6, '0');
            while (fraction.endsWith('0'))
                fraction.chop(1);
            char seconds[32];
            std::strftime(seconds, sizeof seconds, "%Y-%m-%dT%H:%M:%S", &fields);
            text = QByteArray(seconds) + '.' + fraction + 'Z';
        }
        dateTexts.append(text);
        seconds = std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX);
        return plist_new_date(static_cast<int32_t>(seconds), static_cast<int32_t>(micros));
    }
};

// Puts the collected date texts into libplist's XML, in document order.
QByteArray WithDateTexts(const QByteArray& xml, const QList<QByteArray>& texts) {
    QByteArray result;
    result.reserve(xml.size() + 16 * texts.size());
    qsizetype copied = 0;
    qsizetype at = 0;
    for (const QByteArray& text : texts) {
        const qsizetype open = xml.indexOf(kDateOpen, at);
        const qsizetype end = open < 0 ? -1 : xml.indexOf(kDateClose, open);
        if (end < 0)
            return xml; // not libplist's layout: keep its whole-second dates
        at = open + qstrlen(kDateOpen);
        if (text.isEmpty()) {
            at = end;
            continue;
        }
        result.append(xml.constData() + copied, at - copied);
        result.append(text);
        copied = at = end;
    }
    result.append(xml.constData() + copied, xml.size() - copied);
    return result;
}

} // namespace

CFObjectMBS Read(const QByteArray& bytes, Format* format) {
    if (bytes.isEmpty() || bytes.size() > 0x7fffffff)
        return {};
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    const bool binary = plist_is_binary(bytes.constData(), length);
    if (binary && BinaryKeyIsUnsafe(bytes))
        return {};
    plist_t root = nullptr;
    if (binary)
        plist_from_bin(bytes.constData(), length, &root);
    else
        plist_from_xml(bytes.constData(), length, &root);
    if (!root)
        return {};
    Reader reader;
    QList<int64_t> fractions;
    if (!binary) {
        fractions = XmlDateFractions(bytes);
        if (fractions.size() == CountDates(root))
            reader.fractions = &fractions;
    }
    CFObjectMBS value = reader.Convert(root);
    plist_free(root);
    if (format)
        *format = binary ? Format::Binary : Format::XML;
    return value;
}

QByteArray Write(const CFObjectMBS& value, Format format, bool* whole) {
    Writer writer;
    plist_t root = writer.Convert(value);
    if (whole)
        *whole = writer.whole;
    if (!root || (format == Format::Binary && !writer.utf8)) {
        plist_free(root);
        return {};
    }
    char* output = nullptr;
    uint32_t length = 0;
    if (format == Format::Binary)
        plist_to_bin(root, &output, &length);
    else
        plist_to_xml(root, &output, &length);
    plist_free(root);
    if (!output)
        return {};
    QByteArray bytes(output, static_cast<qsizetype>(length));
    free(output);
    if (format == Format::XML && std::any_of(writer.dateTexts.cbegin(), writer.dateTexts.cend(),
                                             [](const QByteArray& text) { return !text.isEmpty(); }))
        bytes = WithDateTexts(bytes, writer.dateTexts);
    return bytes;
}

} // namespace PropertyList
