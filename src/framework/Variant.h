#pragma once

#include <QVariant>

// The framework's dynamically typed value. Qt's variant already holds text,
// numbers, Booleans and object references, so it serves as it is.
using Variant = QVariant;
