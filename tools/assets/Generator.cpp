/*
 * Turns the recipes read at construction into the files under one resource root. `run` is the
 * driver: it creates the root, has `pictures` collect the drawable pictures, passes them to
 * `writeSheets`, and then calls the remaining writers one after another. The writers share only
 * the loaded recipes and the two paths, and they hand nothing to each other except files on disk.
 * A failure is an exception that ends the run, so whatever was written before it stays in place.
 */
#include "Generator.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "draw/AppIcon.h"
#include "draw/Avatars.h"
#include "draw/Backgrounds.h"
#include "draw/Badges.h"
#include "draw/Buttons.h"
#include "draw/CardBacks.h"
#include "draw/CardFaces.h"
#include "draw/Chrome.h"
#include "draw/ClassicDeck.h"
#include "draw/Emotions.h"
#include "draw/Icons.h"
#include "draw/VipEmblems.h"
#include "pack/SheetWriter.h"
#include "sound/Effects.h"
#include "sound/MusicLoop.h"
#include "sound/VoiceLines.h"

namespace assets {

namespace fs = std::filesystem;

namespace {

// The resource packages this desktop build ships: content scale and folder.
// The game takes the one nearest the pixels a design point covers; the
// four-times package keeps large and high-density screens sharp.
struct Package {
    double scale;
    const char* folder;
};
// Both the sheets and the backgrounds loop over this table, so one entry here adds a package to
// both. The checker has its own list of folders in `RequiredAssets::list` and looks only at those,
// so a new folder must be entered there as well.
constexpr Package kPackages[] = {{2.0, "Resources-main/iphonehd"},
                                 {1.0, "Resources-main/iphone"},
                                 {4.0, "Resources-main/ipadhd"}};

constexpr const char* kPlistHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n";

// Starts counting when it is constructed, so where it is declared decides what is timed. The
// steady clock keeps a change of the system time from distorting the result.
class Stopwatch {
public:
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

// `recipes_` is loaded from `source_`, not from the parameter, which has already been moved from.
// Members are initialised in the order the header declares them, so `source_` must stay declared
// before `recipes_`.
Generator::Generator(fs::path resourceSource, fs::path resourceRoot)
    : source_(std::move(resourceSource)),
      root_(std::move(resourceRoot)),
      recipes_(Recipes::load(source_)) {}

// All drawing modules receive the same vector. A new module has to be called here, because
// `writeSheets` sees only what this list holds.
std::vector<Picture> Generator::pictures(const Recipes& recipes) {
    std::vector<Picture> all;
    CardFaces::add(recipes, all);
    ClassicDeck::add(recipes, all);
    CardBacks::add(recipes, all);
    Buttons::add(recipes, all);
    Icons::add(recipes, all);
    Chrome::add(recipes, all);
    Badges::add(recipes, all);
    VipEmblems::add(recipes, all);
    Emotions::add(recipes, all);
    Avatars::add(recipes, all);
    return all;
}

void Generator::writeSheets(const std::vector<Picture>& pictures, std::ostream& log) const {
    for (const Package& package : kPackages) {
        Stopwatch watch;
        // There are exactly two groups: index 0 for ordinary pictures and index 1 for those marked
        // `apart`. Both are passed to the writer even when one is empty. Every picture is rendered
        // again at each package's scale instead of being resized, and a package's frames all stay
        // in memory until its sheets are written.
        std::vector<std::vector<RenderedFrame>> groups(2);
        for (const Picture& picture : pictures)
            groups[picture.apart ? 1 : 0].push_back({picture.name, picture.render(package.scale)});
        const int sheets = SheetWriter::write(groups, root_ / package.folder);
        log << package.folder << ": " << pictures.size() << " frames in " << sheets << " sheet(s), "
            << watch.seconds() << " s\n";
    }
}

void Generator::writeBackgrounds() const {
    for (const Package& package : kPackages)
        Backgrounds::write(recipes_, package.scale, root_ / package.folder);
}

void Generator::writeFonts() const {
    const auto& doc = recipes_.doc("fonts");
    const fs::path folder = root_ / "Resources-gen/fonts";
    fs::create_directories(folder);
    for (const auto& font : field(doc, "fonts")) {
        // This path is used as the recipe gives it, without joining it to `source_`. The test
        // comes before the copy so that the error names the font that is missing.
        const fs::path from = text(font, "from");
        if (!fs::is_regular_file(from))
            throw std::runtime_error("font " + from.string() + " is not installed");
        fs::copy_file(from, folder / text(font, "file"), fs::copy_options::overwrite_existing);
    }
    // The list is built in memory and the file is opened only after the loop, so an exception
    // while reading an alias leaves no half-written list. `kPlistHead` opens the plist element
    // that the last line closes.
    std::ostringstream plist;
    plist << kPlistHead << "<dict>\n";
    for (const auto& [name, target] : field(doc, "aliases").items()) {
        plist << "  <key>" << name << "</key><string>" << target.get<std::string>()
              << "</string>\n";
    }
    plist << "</dict>\n</plist>\n";
    std::ofstream(folder / "font-aliases.plist", std::ios::binary) << plist.str();
}

void Generator::writeParticles() const {
    const fs::path folder = root_ / "Resources-main/particles";
    fs::create_directories(folder);
    // Only `.plist` files directly in this folder are copied; subfolders are not searched. Without
    // `overwrite_existing`, `copy_file` would throw on a second run into the same root.
    for (const auto& entry : fs::directory_iterator(source_ / "particles")) {
        if (entry.path().extension() == ".plist") {
            fs::copy_file(entry.path(), folder / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

void Generator::writeSounds(std::ostream& log) const {
    Stopwatch watch;
    const fs::path folder = root_ / "Resources-main/sound";
    fs::create_directories(folder);
    VoiceLines::write(recipes_, folder);
    Effects::write(recipes_, folder);
    MusicLoop::write(recipes_, folder);
    log << "sounds: " << watch.seconds() << " s\n";
}

void Generator::writeCredits() const {
    std::ofstream out(root_ / "CREDITS.txt", std::ios::binary);
    for (const auto& line : field(recipes_.doc("credits"), "lines"))
        out << line.get<std::string>() << "\n";
}

// Outside the game's own folders: the icon goes to the desktop's icon theme when installed.
void Generator::writeIcons() const {
    AppIcon::write(recipes_, root_ / "icons" / "hicolor");
}

void Generator::run(std::ostream& log) {
    Stopwatch watch;
    // Must come first: `writeCredits` opens its file directly in the root and creates no folder
    // itself. The filesystem calls throw `fs::filesystem_error`, which derives from
    // `std::runtime_error`, the type the header promises.
    fs::create_directories(root_);
    writeSheets(pictures(recipes_), log);
    writeBackgrounds();
    writeFonts();
    writeParticles();
    writeSounds(log);
    writeCredits();
    writeIcons();
    log << "assets written to " << root_.string() << " in " << watch.seconds() << " s\n";
}

}  // namespace assets
