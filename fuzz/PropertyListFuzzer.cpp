// Reads any bytes as a property list; what reads as a value must write in
// both forms (unless it cannot be: a date XML cannot name, text that is not
// UTF-8 in binary) to bytes that read and write back to the same bytes.
// Bytes, not values, are compared: a value may share one object in many
// places, and comparing it would visit each place.
#include "platform/cf/PropertyList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CFObjectMBS value = PropertyList::Read(bytes);
    for (PropertyList::Format format : {PropertyList::Format::XML, PropertyList::Format::Binary}) {
        const QByteArray written = PropertyList::Write(value, format);
        if (!written.isEmpty() && PropertyList::Write(PropertyList::Read(written), format) != written)
            std::abort();
    }
    return 0;
}
