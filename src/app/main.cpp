/*
 * Reads the command line, then prints the error and exits with 2, prints the usage, or hands the
 * options to runGame.
 */
#include <cstdio>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "primal-scope: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    return app::runGame(parsed.options);
}
