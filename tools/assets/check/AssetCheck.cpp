/*
 * Checks a resource root against the list in `RequiredAssets` and against the contents of the
 * files themselves. `checkAssets` is the entry point; it passes one `Report` through the helpers,
 * which write each fault and carry on where they can, so a single run can show many problems.
 * `checkSheets` goes first for each package, because the frame names it gathers are needed for the
 * required-frame test and later for the particle textures. The fault count alone decides the final
 * result, except that a missing root ends the check at once.
 */
#include "check/AssetCheck.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "check/PngHeader.h"
#include "check/RequiredAssets.h"
#include "check/SheetReader.h"
#include "check/SoundProbe.h"

namespace assets {

namespace fs = std::filesystem;

namespace {

// Writing a line and counting it happen together in `fault`, so the total always matches the lines
// written. It keeps a reference to the stream, which must outlive it.
class Report {
public:
    explicit Report(std::ostream& err) : err_(err) {}
    void fault(const std::string& line) {
        err_ << line << "\n";
        ++faults_;
    }
    int faults() const { return faults_; }

private:
    std::ostream& err_;
    int faults_ = 0;
};

using FrameSizes = std::map<std::string, std::pair<int, int>>;

// For example, a rotated frame of 100 x 40 at x 1980 covers 40 pixels across, ends at 2020 and
// fits a 2048 wide texture. Without the swap it would seem to end at 2080 and be rejected.
// Touching the far edge exactly is allowed.
bool inside(const SheetFrame& f, const Sheet& sheet) {
    // A rotated frame occupies its rectangle turned by 90 degrees.
    const int w = f.rotated ? f.frame.h : f.frame.w;
    const int h = f.rotated ? f.frame.w : f.frame.h;
    return f.frame.x >= 0 && f.frame.y >= 0 && f.frame.x + w <= sheet.textureW &&
           f.frame.y + h <= sheet.textureH;
}

// Loads pack-0, pack-1 ... as the start-up does, stopping at the first missing sheet.
FrameSizes checkSheets(const fs::path& folder, Report& report, int& sheetCount) {
    FrameSizes frames;
    // The caller's counter is also the loop index, so on leaving it equals the number of
    // consecutive lists found, unreadable ones included. With pack-0, pack-1 and pack-3 present it
    // ends at 2, and pack-3 is never opened.
    for (sheetCount = 0;; ++sheetCount) {
        const fs::path plist = folder / ("pack-" + std::to_string(sheetCount) + ".plist");
        if (!fs::exists(plist))
            break;
        Sheet sheet;
        std::string error;
        if (!SheetReader::read(plist, sheet, error)) {
            report.fault(error);
            // Still advances to the next number, so one malformed list does not hide faults in
            // later sheets. Its frames are not added and will be reported as missing if they are
            // required.
            continue;
        }
        int w = 0, h = 0;
        const fs::path texture = folder / sheet.textureFileName;
        // The tests form one chain, so a sheet gets at most one texture fault here. The frames
        // below are checked in any case, against the size in the metadata, even if the texture
        // itself cannot be read.
        if (!PngHeader::size(texture, w, h)) {
            report.fault(plist.string() + ": texture " + texture.string() +
                         " is missing or not a PNG");
        } else if (w != sheet.textureW || h != sheet.textureH) {
            report.fault(plist.string() + ": metadata size does not match the texture's");
        } else if (w > 2048 || h > 2048) {
            report.fault(texture.string() + ": larger than 2048 x 2048");
        }
        for (const auto& [name, frame] : sheet.frames) {
            if (!inside(frame, sheet))
                report.fault(plist.string() + ": frame " + name + " lies outside its texture");
            // The stored size is the source size, not the rectangle packed in the texture.
            // `emplace` does not replace an existing entry, so when two sheets share a name the
            // first size stays and the second is reported. Within one sheet the map has already
            // made names unique.
            if (!frames.emplace(name, std::make_pair(frame.sourceW, frame.sourceH)).second) {
                report.fault(folder.string() + ": frame " + name + " is in two sheets");
            }
        }
    }
    if (sheetCount == 0)
        report.fault(folder.string() + ": no sprite sheet pack-0.plist");
    return frames;
}

void checkScales(const FrameSizes& high, const FrameSizes& low, double ratio, Report& report) {
    for (const auto& [name, size] : high) {
        auto it = low.find(name);
        if (it == low.end()) {
            report.fault("frame " + name + " is missing from the lower package");
        } else if (std::abs(size.first - ratio * it->second.first) > ratio ||
                   std::abs(size.second - ratio * it->second.second) > ratio) {
            report.fault("frame " + name + " is not drawn at the packages' scales");
        }
    }
}

// A JPEG starts with the marker ff d8, followed by the ff that begins the next marker. A file
// shorter than three bytes fails the read and counts as not a JPEG.
bool isJpeg(const fs::path& file) {
    unsigned char head[3] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(reinterpret_cast<char*>(head), 3) && head[0] == 0xff && head[1] == 0xd8 &&
           head[2] == 0xff;
}

void checkFile(const fs::path& file, Report& report) {
    std::error_code ec;
    // The overloads taking an error code keep an unreachable path from throwing, so it becomes a
    // fault like any other. The size is asked for only once the path is known to be a regular
    // file.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) {
        report.fault(file.string() + ": missing or empty");
    } else if (file.extension() == ".jpg" && !isJpeg(file)) {
        report.fault(file.string() + ": not a JPEG picture");
    }
}

// Returns the text of the element after the matching key and puts that element's tag name in
// `kind`. If the key is absent, both come back empty, so callers can tell a missing entry from one
// of the wrong type by looking at `kind`.
std::string dictValue(pugi::xml_node dict, const std::string& key, std::string& kind) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (k.child_value() == key) {
            kind = k.next_sibling().name();
            return k.next_sibling().child_value();
        }
    }
    kind.clear();
    return {};
}

void checkParticles(const fs::path& file, const FrameSizes& frames, Report& report) {
    static const char* kNumbers[] = {"maxParticles", "duration", "emissionRate", "life",
                                     "speed",        "angle",    "gravityX",     "gravityY",
                                     "startSize",    "endSize",  "startSpin",    "endSpin"};
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) {
        report.fault(file.string() + ": not a readable property list");
        return;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    std::string kind;
    // Stops at an unknown format, since testing the keys of some other format would only add a row
    // of misleading faults.
    if (dictValue(dict, "format", kind) != "thirteen-particles-1") {
        report.fault(file.string() + ": not a particle file of format thirteen-particles-1");
        return;
    }
    // Only the element's tag is tested, not its text: a value in a `real` element passes, while
    // the same digits in a `string` element are reported. The returned text is ignored on purpose.
    for (const char* key : kNumbers) {
        dictValue(dict, key, kind);
        if (kind != "real" && kind != "integer")
            report.fault(file.string() + ": no number " + key);
    }
    const std::string texture = dictValue(dict, "texture", kind);
    if (!frames.count(texture))
        report.fault(file.string() + ": texture frame '" + texture + "' is not in the sheets");
}

void checkFonts(const fs::path& root, Report& report) {
    const fs::path aliases = root / "Resources-gen/fonts/font-aliases.plist";
    pugi::xml_document doc;
    if (!doc.load_file(aliases.c_str()))
        return;  // already reported as a missing file
    pugi::xml_node dict = doc.child("plist").child("dict");
    int count = 0;
    // Each value is taken as a file name relative to the alias list's own folder, which is where
    // `writeFonts` copies the fonts.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"), ++count) {
        const fs::path font = aliases.parent_path() / k.next_sibling().child_value();
        if (!fs::is_regular_file(font))
            report.fault(aliases.string() + ": " + k.child_value() + " maps to missing " +
                         font.string());
    }
    if (count == 0)
        report.fault(aliases.string() + ": maps no font");
}

void checkSounds(const fs::path& root, const RequiredAssets& required, Report& report,
                 std::ostream& out) {
    SoundProbe probe;
    // Without a working mixer every sound would fail for the same reason, so the cause is reported
    // once and the decoding is skipped.
    if (!probe.ready()) {
        report.fault(probe.error());
        return;
    }
    double total = 0;
    std::size_t decoded = 0;
    for (const std::string& name : required.effects) {
        double seconds = 0;
        std::string why;
        if (!probe.decodeEffect(root / name, seconds, why)) {
            report.fault((root / name).string() + ": does not decode (" + why + ")");
            continue;
        }
        ++decoded;
        total += seconds;
    }
    // Music is opened and asked for its length, not decoded in full as the effects are. The
    // summary line is printed even after a fault, so its length may then be no real duration.
    for (const std::string& name : required.music) {
        double seconds = 0;
        std::string why;
        if (!probe.openMusic(root / name, seconds, why)) {
            report.fault((root / name).string() + ": does not decode (" + why + ")");
        } else if (seconds < 60) {
            report.fault((root / name).string() + ": shorter than a minute");
        }
        out << "music: " << name << " " << seconds << " s\n";
    }
    out << "effects: " << decoded << " of " << required.effects.size() << " decoded, " << total
        << " s in all\n";
}

}  // namespace

int checkAssets(const std::string& resourceRoot, std::ostream& out, std::ostream& err) {
    const fs::path root(resourceRoot);
    if (!fs::is_directory(root)) {
        err << resourceRoot << ": no such resource folder\n";
        return 1;
    }
    Report report(err);
    const RequiredAssets required = RequiredAssets::list();
    std::vector<FrameSizes> packages;
    // Results are appended in the order of `packageFolders`, and `packages.back()` is the package
    // just read. Required frames are looked up in each package separately, so a name missing from
    // two packages gives two faults.
    for (const std::string& folder : required.packageFolders) {
        int sheets = 0;
        packages.push_back(checkSheets(root / folder, report, sheets));
        for (const std::string& frame : required.frames) {
            if (!packages.back().count(frame))
                report.fault(folder + ": frame " + frame + " is missing");
        }
        for (const std::string& file : required.packageFiles)
            checkFile(root / folder / file, report);
        out << folder << ": " << sheets << " sheet(s), " << packages.back().size() << " frames\n";
    }
    if (packages.size() == 2)
        checkScales(packages[0], packages[1], 2.0, report);
    for (const std::string& file : required.sharedFiles)
        checkFile(root / file, report);
    // Texture names are looked up in the first package only, so `packageFolders` must hold at
    // least one entry. The `exists` test avoids a second fault for a file that `checkFile` has
    // just reported as missing.
    for (const std::string& file : required.particles) {
        checkFile(root / file, report);
        if (fs::exists(root / file))
            checkParticles(root / file, packages.front(), report);
    }
    checkFonts(root, report);
    checkSounds(root, required, report, out);
    out << (report.faults() == 0 ? "assets: all present and sound\n"
                                 : "assets: " + std::to_string(report.faults()) + " fault(s)\n");
    return report.faults() == 0 ? 0 : 1;
}

}  // namespace assets
