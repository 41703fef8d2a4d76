// Reads any bytes after the binary header as a binary property list: the
// trailer, offset table, references and object kinds all come from the input.
// What reads as a value must write to bytes that read and write back the same.
#include "platform/cf/PropertyList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        "bplist00" + QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CFObjectMBS value = PropertyList::Read(bytes);
    const QByteArray written = PropertyList::Write(value, PropertyList::Format::Binary);
    if (!written.isEmpty() &&
        PropertyList::Write(PropertyList::Read(written), PropertyList::Format::Binary) != written)
        std::abort();
    return 0;
}
