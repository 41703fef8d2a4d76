#pragma once

#include <cstdint>
#include <random>

// The framework's random generator. A new generator is seeded from the system;
// tests give it a seed to make its draws repeatable.
class Random {
public:
    Random();
    explicit Random(uint32_t seed) : mEngine(seed) {}

    void Seed(uint32_t seed) { mEngine.seed(seed); }
    // A uniformly drawn integer from low to high, both included.
    int InRange(int low, int high);
    // A uniformly drawn number from 0 up to, but not including, 1.
    double Number();

private:
    std::mt19937 mEngine;
};
