// Reads any bytes as a property list; what reads as a value must write and
// read back as the same value, unless libplist cannot write it whole.
#include "platform/cf/PropertyList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CFObjectMBS value = PropertyList::Read(bytes);
    bool whole = true;
    const QByteArray written = PropertyList::Write(value, PropertyList::Format::XML, &whole);
    if (whole && !written.isEmpty() && !(PropertyList::Read(written) == value))
        std::abort();
    return 0;
}
