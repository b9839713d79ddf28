// thirteen-assets: writes every picture, sheet, font and sound the game loads
// into a resource root, checks one, or draws a contact sheet of its frames.
#include <exception>
#include <iostream>
#include <string>

#include "Generator.h"
#include "check/AssetCheck.h"
#include "pack/ContactSheet.h"

namespace {

// Returns 2, which main passes on as the exit status, so a wrong command line can be told from a
// failed run, which gives 1.
int usage() {
    std::cerr << "usage: thirteen-assets generate RESOURCE_SOURCE RESOURCE_ROOT\n"
                 "       thirteen-assets check RESOURCE_ROOT\n"
                 "       thirteen-assets contact RESOURCE_ROOT OUTPUT.png [FOLDER [FILTER]]\n"
                 "       thirteen-assets table RESOURCE_ROOT OUTPUT.png\n";
    return 2;
}

}  // namespace

// Each verb needs its exact argument count; an unknown verb or a wrong count falls through every
// test to usage().
int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    try {
        if (verb == "generate" && argc == 4) {
            assets::Generator(argv[2], argv[3]).run(std::cout);
            return 0;
        }
        // The checker's result becomes the exit status unchanged.
        if (verb == "check" && argc == 3)
            return assets::checkAssets(argv[2], std::cout, std::cerr);
        if (verb == "table" && argc == 4) {
            assets::ContactSheet::writeTable(argv[2], argv[3]);
            return 0;
        }
        // FOLDER and FILTER may be left off from the end only: argc 4 has neither, 5 has the
        // folder, 6 has both.
        if (verb == "contact" && argc >= 4 && argc <= 6) {
            assets::ContactSheet::write(argv[2], argv[3],
                                        argc > 4 ? argv[4] : "Resources-main/iphonehd",
                                        argc > 5 ? argv[5] : "");
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "thirteen-assets: " << e.what() << "\n";
        return 1;
    }
    return usage();
}
