/*
 * Draws from a Mersenne Twister engine, seeded once from Qt's system generator unless a seed is
 * given.
 */
#include "platform/Random.h"

#include <QRandomGenerator>

Random::Random() : mEngine(QRandomGenerator::system()->generate()) {}

int Random::InRange(int low, int high) {
    // The swap makes InRange(5, 1) draw from 1 to 5.
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(mEngine);
}

double Random::Number() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(mEngine);
}
