#include "platform/cf/XmlPropertyList.h"

#include "platform/cf/PropertyList.h"
#include "platform/cf/PropertyListText.h"
#include "platform/cf/ReaderScratch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace XmlPropertyList {
namespace {

// Dates are written and read as text only this far from 2001 (about 31
// million years): the days and seconds stay exact in 64-bit integers and the
// whole seconds exact in a double.
constexpr double kMaxDateSeconds = 1e15;
constexpr int64_t kSecondsPerDay = 86400;
// Days from 1970-01-01 to 2001-01-01.
constexpr int64_t kEpochDays = 11323;

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                "<plist version=\"1.0\">\n";
constexpr const char* kFooter = "</plist>\n";
constexpr const char* kUidKey = "CF$UID";

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and
// back (H. Hinnant's civil calendar algorithms).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2);
}

bool IsLeap(int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

unsigned DaysInMonth(int64_t year, unsigned month) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// 1 - 0.ddd as the digits after the point, digit by digit (the last digit is not 0).
std::string Complement(std::string_view digits) {
    std::string complement(digits);
    for (size_t i = 0; i + 1 < complement.size(); ++i)
        complement[i] = char('9' - (complement[i] - '0'));
    complement.back() = char('0' + 10 - (complement.back() - '0'));
    return complement;
}

// The date of whole seconds since 2001 and the digits of a fraction of a
// second after them: the double nearest to the exact decimal number.
double ComposeTime(int64_t seconds, std::string_view digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.empty())
        return static_cast<double>(seconds);
    // seconds + 0.ddd = -((-seconds - 1) + (1 - 0.ddd)) when seconds is negative.
    const std::string text = seconds >= 0 ? std::to_string(seconds) + '.' + std::string(digits)
                                          : '-' + std::to_string(-(seconds + 1)) + '.' + Complement(digits);
    double time = 0;
    std::from_chars(text.data(), text.data() + text.size(), time);
    return time;
}

// The fewest digits of the fraction of a second after floor(time) that give
// the date back. They come from the shortest exact decimal form of the time
// itself: time - floor(time) in doubles may round off low bits, or round up
// to a whole second just before 2001.
std::string FractionDigits(double time) {
    char text[400];
    char* end = std::to_chars(text, text + sizeof text, std::fabs(time), std::chars_format::fixed).ptr;
    const char* point = std::find(text, end, '.');
    if (point == end)
        return {};
    const std::string_view digits(point + 1, size_t(end - point - 1));
    return time < 0 ? Complement(digits) : std::string(digits);
}

bool AppendDate(QByteArray& out, double time) {
    if (!(std::fabs(time) <= kMaxDateSeconds))
        return false;
    const double whole = std::floor(time);
    const auto seconds = static_cast<int64_t>(whole);
    int64_t days = seconds / kSecondsPerDay;
    int64_t rest = seconds % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days + kEpochDays, year, month, day);
    char text[64];
    const int length = std::snprintf(text, sizeof text, "<date>%04lld-%02u-%02uT%02d:%02d:%02d",
                                     static_cast<long long>(year), month, day, int(rest / 3600),
                                     int(rest / 60 % 60), int(rest % 60));
    out.append(text, length);
    if (time != whole) {
        out.append('.');
        out.append(FractionDigits(time));
    }
    out.append("Z</date>\n");
    return true;
}

// Reads exactly count digits.
bool Digits(const char*& p, const char* end, int count, unsigned& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++p) {
        if (p >= end || *p < '0' || *p > '9')
            return false;
        value = value * 10 + unsigned(*p - '0');
    }
    return true;
}

bool Expect(const char*& p, const char* end, char c) {
    if (p >= end || *p != c)
        return false;
    ++p;
    return true;
}

// "YYYY-MM-DDTHH:MM:SSZ" in GMT, the year maybe longer or negative, the
// seconds maybe with a fraction.
bool ParseDate(std::string_view text, double& time) {
    const char* p = text.data();
    const char* end = p + text.size();
    const bool negative = p < end && *p == '-';
    p += negative;
    int64_t year = 0;
    int yearDigits = 0;
    for (; p < end && *p >= '0' && *p <= '9' && yearDigits < 10; ++p, ++yearDigits)
        year = year * 10 + (*p - '0');
    if (yearDigits < 1)
        return false;
    year = negative ? -year : year;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Expect(p, end, '-') || !Digits(p, end, 2, month) || !Expect(p, end, '-') ||
        !Digits(p, end, 2, day) || !Expect(p, end, 'T') || !Digits(p, end, 2, hour) || !Expect(p, end, ':') ||
        !Digits(p, end, 2, minute) || !Expect(p, end, ':') || !Digits(p, end, 2, second))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return false;
    std::string_view fraction;
    if (p < end && *p == '.') {
        const char* digits = ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        if (p == digits)
            return false;
        fraction = std::string_view(digits, size_t(p - digits));
    }
    if (!Expect(p, end, 'Z') || p != end)
        return false;
    const int64_t seconds =
        (DaysFromCivil(year, month, day) - kEpochDays) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    time = ComposeTime(seconds, fraction);
    return std::fabs(time) <= kMaxDateSeconds;
}

// White space, as XML has it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Text without the white space around it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ParseInteger(std::string_view raw, CFObjectMBS& out) {
    const std::string_view text = Trimmed(raw);
    const char* p = text.data();
    const char* end = p + text.size();
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    int base = 10;
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    uint64_t magnitude = 0;
    const auto [rest, error] = std::from_chars(p, end, magnitude, base);
    if (p == end || error != std::errc() || rest != end)
        return false;
    if (!negative) {
        out = CFObjectMBS::FromUnsigned64(magnitude);
        return true;
    }
    if (magnitude > uint64_t(INT64_MAX) + 1)
        return false;
    out = CFObjectMBS::FromInteger64(static_cast<int64_t>(0 - magnitude));
    return true;
}

bool ParseReal(std::string_view raw, double& value) {
    const std::string_view text = Trimmed(raw);
    const char* p = text.data();
    const char* end = p + text.size();
    if (end - p > 1 && *p == '+' && p[1] != '-')
        ++p; // from_chars takes no plus sign
    const auto [rest, error] = std::from_chars(p, end, value);
    return p != end && error == std::errc() && rest == end;
}

bool AppendBase64(QByteArray& out, std::string_view text) {
    static const auto table = [] {
        std::array<int8_t, 256> values;
        values.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
        return values;
    }();
    uint32_t bits = 0;
    int count = 0;
    out.reserve(qsizetype(text.size() / 4 * 3));
    for (const char c0 : text) {
        const auto c = static_cast<unsigned char>(c0);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '=')
            continue;
        if (table[c] < 0)
            return false;
        bits = bits << 6 | uint32_t(table[c]);
        if (++count == 4) {
            out.append(char(bits >> 16));
            out.append(char(bits >> 8 & 0xFF));
            out.append(char(bits & 0xFF));
            bits = 0;
            count = 0;
        }
    }
    if (count == 2)
        out.append(char(bits >> 4));
    else if (count == 3) {
        out.append(char(bits >> 10));
        out.append(char(bits >> 2 & 0xFF));
    }
    return count != 1;
}

// Appends text with its references decoded: the five named ones and numeric
// character references. Any other entity is refused: none is ever defined.
bool AppendDecoded(QByteArray& out, std::string_view text) {
    while (!text.empty()) {
        const size_t amp = text.find('&');
        if (amp == std::string_view::npos) {
            out.append(text.data(), qsizetype(text.size()));
            return true;
        }
        out.append(text.data(), qsizetype(amp));
        const size_t semicolon = text.find(';', amp);
        if (semicolon == std::string_view::npos)
            return false;
        const std::string_view name = text.substr(amp + 1, semicolon - amp - 1);
        if (name == "lt")
            out.append('<');
        else if (name == "gt")
            out.append('>');
        else if (name == "amp")
            out.append('&');
        else if (name == "quot")
            out.append('"');
        else if (name == "apos")
            out.append('\'');
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const char* digits = name.data() + (hex ? 2 : 1);
            const char* end = name.data() + name.size();
            uint32_t code = 0;
            const auto [rest, error] = std::from_chars(digits, end, code, hex ? 16 : 10);
            if (digits == end || error != std::errc() || rest != end || code > 0x10FFFF)
                return false;
            PropertyListText::AppendCodePoint(out, code);
        } else {
            return false;
        }
        text.remove_prefix(semicolon + 1);
    }
    return true;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return IsBlank(c); });
}

// The text of an element that holds text only.
bool TextOf(pugi::xml_node node, QByteArray& text) {
    if (!AppendDecoded(text, node.value())) // text before any child (embedded by the parser)
        return false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            if (!AppendDecoded(text, child.value()))
                return false;
        } else if (child.type() == pugi::node_cdata) {
            text.append(child.value());
        } else {
            return false;
        }
    }
    return true;
}

// The next element child from child on, passing blank text; false at text
// that is not blank.
bool NextElement(pugi::xml_node& child) {
    for (; child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            return true;
        if (child.type() != pugi::node_pcdata || !IsBlank(child.value()))
            return false;
    }
    return true;
}

// The one element among the children of parent, which hold only blank text
// besides.
bool OnlyElement(pugi::xml_node parent, pugi::xml_node& element) {
    element = parent.first_child();
    if (!NextElement(element) || !element)
        return false;
    pugi::xml_node after = element.next_sibling();
    return NextElement(after) && !after;
}

bool Convert(pugi::xml_node node, int depth, CFObjectMBS& out);

// XML has no identifier kind: an identifier is written as a dictionary of
// one key, which becomes the identifier again.
void FoldIdentifier(CFObjectMBS& dictionary) {
    if (dictionary.Count() != 1)
        return;
    const CFObjectMBS uid = dictionary.Value(kUidKey);
    if (uid.kind() == CFObjectMBS::Kind::Integer && (uid.isUnsigned() || uid.int64Value() >= 0))
        dictionary = CFObjectMBS::FromUID(uid.uint64Value());
}

int ElementCount(pugi::xml_node node) {
    int count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        count += child.type() == pugi::node_element;
    return count;
}

bool ConvertArray(pugi::xml_node node, int depth, CFObjectMBS& out) {
    out = NewCFMutableArrayMBS();
    out.Reserve(ElementCount(node));
    pugi::xml_node child = node.first_child();
    for (; NextElement(child) && child; child = child.next_sibling()) {
        CFObjectMBS item;
        if (!Convert(child, depth + 1, item))
            return false;
        out.Append(item);
    }
    return !child;
}

bool ConvertDictionary(pugi::xml_node node, int depth, CFObjectMBS& out) {
    out = NewCFMutableDictionaryMBS();
    out.Reserve(ElementCount(node) / 2);
    pugi::xml_node child = node.first_child();
    for (; NextElement(child) && child; child = child.next_sibling()) {
        QByteArray key;
        if (std::strcmp(child.name(), "key") != 0 || !TextOf(child, key))
            return false;
        child = child.next_sibling();
        CFObjectMBS value;
        if (!NextElement(child) || !child || !Convert(child, depth + 1, value))
            return false;
        out.SetValue(key, value);
    }
    if (child)
        return false;
    FoldIdentifier(out);
    return true;
}

enum class Tag { Dictionary, Array, String, Integer, Real, True, False, Date, Data, Other };

Tag TagOf(std::string_view name) {
    auto is = [name](std::string_view tag) { return name == tag; };
    switch (name.empty() ? '\0' : name[0]) {
    case 'a':
        return is("array") ? Tag::Array : Tag::Other;
    case 'd':
        return is("dict") ? Tag::Dictionary : is("date") ? Tag::Date : is("data") ? Tag::Data : Tag::Other;
    case 'f':
        return is("false") ? Tag::False : Tag::Other;
    case 'i':
        return is("integer") ? Tag::Integer : Tag::Other;
    case 'r':
        return is("real") ? Tag::Real : Tag::Other;
    case 's':
        return is("string") ? Tag::String : Tag::Other;
    case 't':
        return is("true") ? Tag::True : Tag::Other;
    default:
        return Tag::Other;
    }
}

bool TextValue(Tag tag, std::string_view text, const QByteArray& joined, CFObjectMBS& out);

bool Convert(pugi::xml_node node, int depth, CFObjectMBS& out) {
    const Tag tag = TagOf(node.name());
    if (tag == Tag::Dictionary || tag == Tag::Array) {
        if (depth > PropertyList::kMaxDepth || !IsBlank(node.value()))
            return false;
        return tag == Tag::Dictionary ? ConvertDictionary(node, depth, out) : ConvertArray(node, depth, out);
    }
    if (tag == Tag::Other)
        return false;
    // Most elements hold plain text only, which the parser keeps as their
    // value; anything else is put together first.
    QByteArray joined;
    std::string_view text = node.value();
    if (node.first_child() || text.find('&') != std::string_view::npos) {
        if (!TextOf(node, joined))
            return false;
        text = std::string_view(joined.constData(), size_t(joined.size()));
    }
    return TextValue(tag, text, joined, out);
}

// The value of an element of text, from its text with references decoded;
// joined holds that text when it had to be put together.
bool TextValue(Tag tag, std::string_view text, const QByteArray& joined, CFObjectMBS& out) {
    switch (tag) {
    case Tag::String:
        out = CFObjectMBS::FromStringBytes(joined.isNull() ? QByteArray(text.data(), qsizetype(text.size()))
                                                           : joined);
        return true;
    case Tag::Integer:
        return ParseInteger(text, out);
    case Tag::Real: {
        double value = 0;
        if (!ParseReal(text, value))
            return false;
        out = NewCFNumberMBSDouble(value);
        return true;
    }
    case Tag::True:
    case Tag::False:
        out = NewCFBooleanMBS(tag == Tag::True);
        return text.empty();
    case Tag::Date: {
        double time = 0;
        if (!ParseDate(text, time))
            return false;
        out = CFObjectMBS::FromAbsoluteTime(time);
        return true;
    }
    case Tag::Data: {
        QByteArray bytes;
        if (!AppendBase64(bytes, text))
            return false;
        out = CFObjectMBS::FromData(bytes);
        return true;
    }
    default:
        return false;
    }
}

// The items and entries of the containers being read, the innermost last:
// each container is made at its end, at its size.
struct Scratch {
    std::vector<CFObjectMBS> items;
    std::vector<std::pair<QByteArray, CFObjectMBS>> entries;
};

// Reads the plain form of a property list, the one Mac OS X and this program
// write, straight from its bytes: no copy of them and no document tree, which
// took most of the time and memory of a parse. It reads only what it reads
// exactly as the XML parser would (UTF-8, the usual header, tags without
// attributes or white space, text without CDATA sections or comments) and
// gives up on anything else, which the parser then reads or refuses.
class PlainReader {
public:
    explicit PlainReader(const QByteArray& text) : mAt(text.constData()), mEnd(mAt + text.size()) {}

    ~PlainReader() {
        ReaderScratch::Empty(mItems);
        ReaderScratch::Empty(mEntries);
    }

    bool Read(CFObjectMBS& out) {
        Skip("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); // only at the start
        SkipBlank();
        if (Skip("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"))
            SkipBlank();
        const bool plist = Skip("<plist version=\"1.0\">") || Skip("<plist>");
        if (plist)
            SkipBlank();
        if (!Element(1, out))
            return false;
        SkipBlank();
        if (plist && !EndTag("plist"))
            return false;
        SkipBlank();
        return mAt == mEnd;
    }

private:
    bool Skip(std::string_view literal) {
        if (size_t(mEnd - mAt) < literal.size() || std::memcmp(mAt, literal.data(), literal.size()) != 0)
            return false;
        mAt += literal.size();
        return true;
    }

    void SkipBlank() {
        while (mAt < mEnd && IsBlank(*mAt))
            ++mAt;
    }

    // "<name>", or "<name/>" when the element is empty.
    bool StartTag(std::string_view& name, bool& empty) {
        if (mAt == mEnd || *mAt != '<')
            return false;
        const char* start = ++mAt;
        while (mAt < mEnd && *mAt >= 'a' && *mAt <= 'z')
            ++mAt;
        name = std::string_view(start, size_t(mAt - start));
        empty = mAt < mEnd && *mAt == '/';
        mAt += empty;
        return !name.empty() && mAt < mEnd && *mAt++ == '>';
    }

    bool EndTag(std::string_view name) {
        if (size_t(mEnd - mAt) < name.size() + 3 || mAt[0] != '<' || mAt[1] != '/' ||
            std::memcmp(mAt + 2, name.data(), name.size()) != 0 || mAt[name.size() + 2] != '>')
            return false;
        mAt += name.size() + 3;
        return true;
    }

    // The text of an element named name up to its end tag, references decoded
    // into decoded when it holds any.
    bool Text(std::string_view name, bool empty, std::string_view& text, QByteArray& decoded) {
        text = {};
        if (empty)
            return true;
        const char* start = mAt;
        const auto* less = static_cast<const char*>(std::memchr(mAt, '<', size_t(mEnd - mAt)));
        if (!less)
            return false;
        mAt = less;
        text = std::string_view(start, size_t(less - start));
        if (!EndTag(name))
            return false;
        if (text.find('&') == std::string_view::npos)
            return true;
        if (!AppendDecoded(decoded, text))
            return false;
        text = std::string_view(decoded.constData(), size_t(decoded.size()));
        return true;
    }

    // The element that starts here, at nesting depth.
    bool Element(int depth, CFObjectMBS& out) {
        std::string_view name;
        bool empty = false;
        if (!StartTag(name, empty))
            return false;
        const Tag tag = TagOf(name);
        if (tag == Tag::Dictionary || tag == Tag::Array) {
            if (depth > PropertyList::kMaxDepth)
                return false;
            return tag == Tag::Dictionary ? Dictionary(empty, depth, out) : Array(empty, depth, out);
        }
        std::string_view text;
        QByteArray decoded;
        return tag != Tag::Other && Text(name, empty, text, decoded) && TextValue(tag, text, decoded, out);
    }

    bool Array(bool empty, int depth, CFObjectMBS& out) {
        const size_t first = mItems.size();
        if (!empty) {
            for (SkipBlank(); !EndTag("array"); SkipBlank()) {
                CFObjectMBS item; // made before it is stored: what it holds grows mItems
                if (!Element(depth + 1, item))
                    return false;
                mItems.push_back(std::move(item));
            }
        }
        out = NewCFMutableArrayMBS();
        out.Reserve(int(mItems.size() - first));
        for (size_t i = first; i < mItems.size(); ++i)
            out.Append(std::move(mItems[i]));
        mItems.resize(first);
        return true;
    }

    bool Dictionary(bool empty, int depth, CFObjectMBS& out) {
        const size_t first = mEntries.size();
        if (!empty) {
            for (SkipBlank(); !EndTag("dict"); SkipBlank()) {
                std::string_view name;
                bool emptyKey = false;
                std::string_view text;
                QByteArray key;
                if (!StartTag(name, emptyKey) || name != "key" || !Text(name, emptyKey, text, key))
                    return false;
                if (key.isNull())
                    key = QByteArray(text.data(), qsizetype(text.size()));
                SkipBlank();
                CFObjectMBS value;
                if (!Element(depth + 1, value))
                    return false;
                mEntries.emplace_back(std::move(key), std::move(value));
            }
        }
        out = NewCFMutableDictionaryMBS();
        out.Reserve(int(mEntries.size() - first));
        for (size_t i = first; i < mEntries.size(); ++i)
            out.SetValue(std::move(mEntries[i].first), std::move(mEntries[i].second));
        mEntries.resize(first);
        FoldIdentifier(out);
        return true;
    }

    const char* mAt;
    const char* mEnd;
    Scratch mOwn; // used only when the thread's lists are gone
    Scratch& mScratch = ReaderScratch::Kept(mOwn);
    std::vector<CFObjectMBS>& mItems = mScratch.items;
    std::vector<std::pair<QByteArray, CFObjectMBS>>& mEntries = mScratch.entries;
};

class Writer {
public:
    QByteArray out;

    // No static buffer: the writer also runs at exit, when such objects may be gone.
    void Indent(int level) { out.append(qsizetype(level), '\t'); }

    bool Value(const CFObjectMBS& value, int level) {
        if (out.size() > PropertyList::kMaxBytes)
            return false;
        Indent(level);
        switch (value.kind()) {
        case CFObjectMBS::Kind::String:
            out.append("<string>");
            AppendEscaped(value.StringBytes());
            out.append("</string>\n");
            return true;
        case CFObjectMBS::Kind::Boolean:
            out.append(value.BooleanValue() ? "<true/>\n" : "<false/>\n");
            return true;
        case CFObjectMBS::Kind::Integer:
            out.append("<integer>");
            AppendInteger(value);
            out.append("</integer>\n");
            return true;
        case CFObjectMBS::Kind::Real:
            out.append("<real>");
            AppendReal(value.doubleValue());
            out.append("</real>\n");
            return true;
        case CFObjectMBS::Kind::Date:
            return AppendDate(out, value.AbsoluteTime());
        case CFObjectMBS::Kind::Data:
            out.append("<data>\n");
            AppendData(value.Mem(), level);
            Indent(level);
            out.append("</data>\n");
            return true;
        case CFObjectMBS::Kind::UID: {
            if (level + 1 > PropertyList::kMaxDepth)
                return false;
            out.append("<dict>\n");
            Indent(level + 1);
            out.append("<key>CF$UID</key>\n");
            Indent(level + 1);
            out.append("<integer>");
            AppendInteger(CFObjectMBS::FromUnsigned64(value.UIDValue()));
            out.append("</integer>\n");
            Indent(level);
            out.append("</dict>\n");
            return true;
        }
        case CFObjectMBS::Kind::Array:
        case CFObjectMBS::Kind::Dictionary:
            return Container(value, level);
        case CFObjectMBS::Kind::None:
            break;
        }
        return false;
    }

private:
    bool Container(const CFObjectMBS& value, int level) {
        if (level + 1 > PropertyList::kMaxDepth)
            return false;
        const bool array = value.IsArray();
        const int count = value.Count();
        if (count == 0) {
            out.append(array ? "<array/>\n" : "<dict/>\n");
            return true;
        }
        out.append(array ? "<array>\n" : "<dict>\n");
        for (int i = 0; i < count; ++i) {
            if (!array) {
                Indent(level + 1);
                out.append("<key>");
                AppendEscaped(value.KeyBytes(i));
                out.append("</key>\n");
            }
            if (!Value(array ? value.Item(i) : value.Value(i), level + 1))
                return false;
        }
        Indent(level);
        out.append(array ? "</array>\n" : "</dict>\n");
        return true;
    }

    // As Mac OS X writes text: the three characters that XML needs escaped
    // are, and a carriage return is written as a reference, which every XML
    // reader keeps (a raw one reads as a line feed); everything else goes as
    // it is, the control characters that XML 1.0 cannot carry included.
    void AppendEscaped(const QByteArray& text) {
        const char* run = text.constData();
        const char* end = run + text.size();
        for (const char* p = run; p < end; ++p) {
            const char* escaped = *p == '<'    ? "&lt;"
                                  : *p == '>'  ? "&gt;"
                                  : *p == '&'  ? "&amp;"
                                  : *p == '\r' ? "&#13;"
                                               : nullptr;
            if (!escaped)
                continue;
            out.append(run, p - run);
            out.append(escaped);
            run = p + 1;
        }
        out.append(run, end - run);
    }

    void AppendInteger(const CFObjectMBS& value) {
        char text[24];
        const auto result = value.isUnsigned() ? std::to_chars(text, text + sizeof text, value.uint64Value())
                                               : std::to_chars(text, text + sizeof text, value.int64Value());
        out.append(text, result.ptr - text);
    }

    void AppendReal(double value) {
        if (std::isnan(value)) {
            out.append("nan");
        } else if (std::isinf(value)) {
            out.append(value > 0 ? "+infinity" : "-infinity");
        } else if (value == 0) {
            out.append(std::signbit(value) ? "-0.0" : "0.0");
        } else {
            char text[32]; // "%.17g", as printf writes it
            const auto end =
                std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
            out.append(text, end - text);
        }
    }

    // Base 64 in lines of 76 characters less 8 for each level of indentation,
    // both counted to 8 levels at most, as Mac OS X writes it.
    void AppendData(const QByteArray& bytes, int level) {
        static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const int indent = std::min(level, 8);
        const qsizetype lineBytes = (76 - 8 * indent) / 4 * 3;
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
        char line[80];
        for (qsizetype start = 0; start < bytes.size(); start += lineBytes) {
            Indent(indent);
            const qsizetype stop = std::min(bytes.size(), start + lineBytes);
            char* p = line;
            for (qsizetype i = start; i < stop; i += 3) {
                const uint32_t a = data[i];
                const uint32_t b = i + 1 < stop ? data[i + 1] : 0;
                const uint32_t c = i + 2 < stop ? data[i + 2] : 0;
                const uint32_t group = a << 16 | b << 8 | c;
                *p++ = alphabet[group >> 18];
                *p++ = alphabet[group >> 12 & 0x3F];
                *p++ = i + 1 < stop ? alphabet[group >> 6 & 0x3F] : '=';
                *p++ = i + 2 < stop ? alphabet[group & 0x3F] : '=';
            }
            *p++ = '\n';
            out.append(line, p - line);
        }
    }
};

// The encoding of the text's bytes, as far as its NUL characters go: one
// byte per unit, two bytes (little or big end first), or four.
enum class Units { One, TwoLittle, TwoBig, Four };

Units UnitsOf(const QByteArray& text) {
    if (text.size() < 4)
        return Units::One;
    const auto at = [&](int i) { return uchar(text[i]); };
    if ((at(0) == 0 && at(1) == 0) || (at(2) == 0 && at(3) == 0 && at(0) != 0xFE && at(1) != 0xFF))
        return Units::Four;
    if ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) != 0 && at(1) == 0))
        return Units::TwoLittle;
    if ((at(0) == 0xFE && at(1) == 0xFF) || (at(0) == 0 && at(1) != 0))
        return Units::TwoBig;
    return Units::One;
}

void ReplaceNulCharacters(QByteArray& text) {
    // No static QByteArray: a file is also read at exit, when such objects may be gone.
    constexpr QByteArrayView reference = "&#0;";
    const Units units = UnitsOf(text);
    switch (units) {
    case Units::One:
        if (text.contains('\0'))
            text.replace(QByteArray(1, '\0'), reference);
        return;
    case Units::Four: // left to the parser as they are
        return;
    case Units::TwoLittle:
    case Units::TwoBig: {
        const bool little = units == Units::TwoLittle;
        QByteArray out;
        out.reserve(text.size());
        for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
            if (text[i] != '\0' || text[i + 1] != '\0') {
                out.append(text.constData() + i, 2);
                continue;
            }
            for (const char c : reference) {
                out.append(little ? c : '\0');
                out.append(little ? '\0' : c);
            }
        }
        text = out;
        return;
    }
    }
}

} // namespace

CFObjectMBS Read(QByteArray text) {
    CFObjectMBS value;
    if (PlainReader(text).Read(value))
        return value;
    // A NUL character in text, which Mac OS X writes as it is, would end
    // pugixml's text: it is read as the reference to it, in the text's own
    // encoding.
    ReplaceNulCharacters(text);
    // Parsed in place: the bytes are ours (copied here only when shared).
    pugi::xml_document document;
    const unsigned options = pugi::parse_cdata | pugi::parse_ws_pcdata | pugi::parse_embed_pcdata;
    if (!document.load_buffer_inplace(text.data(), static_cast<size_t>(text.size()), options,
                                      pugi::encoding_auto))
        return {};
    pugi::xml_node root;
    if (!OnlyElement(document, root))
        return {};
    if (!std::strcmp(root.name(), "plist") && (!IsBlank(root.value()) || !OnlyElement(root, root)))
        return {};
    value = {};
    return Convert(root, 1, value) ? value : CFObjectMBS();
}

QByteArray Write(const CFObjectMBS& value) {
    Writer writer;
    writer.out.append(kHeader);
    if (!writer.Value(value, 0))
        return {};
    writer.out.append(kFooter);
    if (writer.out.size() > PropertyList::kMaxBytes)
        return {};
    return writer.out;
}

} // namespace XmlPropertyList
