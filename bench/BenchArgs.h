// The command line every benchmark understands: `--short` runs one round on
// small inputs and checks no figure, so that CI sees each benchmark still run
// to its end (a broken one fails there instead of going unnoticed); without
// it a benchmark runs its full rounds and compares its figures.
#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace bench {

struct Args {
    bool isShort = false;            // `--short` was given
    std::vector<std::string> rest;   // the other arguments, in order
};

// Splits argv[1..] into `--short` and the rest.
inline Args ParseArgs(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            a.isShort = true;
        else
            a.rest.push_back(argv[i]);
    }
    return a;
}

}  // namespace bench
