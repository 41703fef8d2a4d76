#pragma once

#include <QString>
#include <cstdint>

namespace ErrorCodeHandler {

// The text for an error code of the program's sockets (SocketErrorCodes): a
// title, two line ends and an explanation. Codes 101, 102 and 104 give empty text; a code not
// in the table gives "Unknown Socket Error" with the code.
QString GetSocketErrorMsg(int32_t code);

} // namespace ErrorCodeHandler
