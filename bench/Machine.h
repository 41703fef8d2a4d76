#pragma once

// What every benchmark prints about the machine it ran on: other programs'
// work stretches wall times, and how much they took tells how fair a figure
// is.
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Machine {

// "load average 4.2 on 8 cores", a line of its own.
inline void PrintLoad() {
    double load[1] = {0};
    if (::getloadavg(load, 1) != 1)
        load[0] = -1;
    std::printf("load average %.1f on %u cores\n", load[0], std::thread::hardware_concurrency());
}

} // namespace Machine
