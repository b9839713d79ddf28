// thirteen: for now the developer's scene viewer; the game comes later.
#include <cstdio>
#include <string>
#include <vector>

#include "app/main/Viewer.h"
#include "app/main/ViewerOptions.h"

int main(int argc, char** argv) {
    using lanterra::viewer::ViewerOptions;
    ViewerOptions options;
    std::string error;
    if (!ViewerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "thirteen: %s\n%s", error.c_str(), ViewerOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(ViewerOptions::usage(), stdout);
        return 0;
    }
    lanterra::viewer::Viewer viewer(options);
    return viewer.run();
}
