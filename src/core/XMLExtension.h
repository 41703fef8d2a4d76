#pragma once

#include <QString>

class Date;

// Helpers around XML replies and the dates they carry.
namespace XMLExtension {

// The date's abbreviated date, a blank, and its short time (shortTime true)
// or long time.
QString NiceDateXPN(const Date& date, bool shortTime);

} // namespace XMLExtension
