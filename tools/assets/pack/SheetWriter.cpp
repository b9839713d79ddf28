/*
 * Turns groups of rendered frames into numbered texture and plist pairs. Each group is packed on
 * its own, and for each resulting sheet the pixels are copied into a PNG and the same placements
 * are listed in the plist, so picture and description agree. Placements refer to frames by index,
 * which ties the frame list and the item list to one order. Numbering runs on without gaps across
 * groups, and higher-numbered sheets from an earlier run are then deleted.
 */
#include "pack/SheetWriter.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pack/SheetPacker.h"

namespace assets {

namespace {

std::string pair(int a, int b) {
    return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
}

// Goes through the text once, character by character, so the ampersands it inserts are not escaped
// again. Quotes can stay as they are because the result is used only as element text.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

void writePlist(const std::filesystem::path& file, const std::string& texture,
                const PackedSheet& sheet, const std::vector<RenderedFrame>& frames,
                const std::vector<PackItem>& items) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    // Sorts a copy by name, so the listing does not follow the packing order and the sheet itself
    // stays unchanged.
    std::vector<Placement> byName = sheet.placements;
    std::sort(byName.begin(), byName.end(), [&](const Placement& a, const Placement& b) {
        return frames[a.item].name < frames[b.item].name;
    });
    for (const Placement& p : byName) {
        const PackItem& item = items[p.item];
        const std::string size = pair(item.w, item.h);
        // Frames are stored whole and unturned, hence the zero offset, the false `rotated` and a
        // source size equal to the frame size. An item of 40 x 30 at (10, 20) gets the frame
        // {{10,20},{40,30}}.
        out << "    <key>" << escape(item.name) << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{" << pair(p.x, p.y) << "," << size << "}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceColorRect</key><string>{{0,0}," << size << "}</string>\n"
            << "      <key>sourceSize</key><string>" << size << "</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>realTextureFileName</key><string>" << texture << "</string>\n"
        << "    <key>size</key><string>" << pair(sheet.w, sheet.h) << "</string>\n"
        << "    <key>textureFileName</key><string>" << texture << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    // Binary mode keeps the line ends as plain newlines on every platform, so the bytes do not
    // depend on where the tool runs.
    std::ofstream(file, std::ios::binary) << out.str();
}

void writeTexture(const std::filesystem::path& file, const PackedSheet& sheet,
                  const std::vector<RenderedFrame>& frames) {
    // A new ARGB32 surface starts fully transparent, and so the padding between frames stays
    // clear.
    Surface texture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.w, sheet.h));
    cairo_t* cr = cairo_create(texture.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Placement& p : sheet.placements) {
        // SOURCE over a bounded rectangle: painting unbounded would clear the other frames.
        cairo_surface_t* pixels = frames[p.item].pixels.get();
        cairo_set_source_surface(cr, pixels, p.x, p.y);
        cairo_rectangle(cr, p.x, p.y, cairo_image_surface_get_width(pixels),
                        cairo_image_surface_get_height(pixels));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(texture.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

// An empty group yields no sheets and uses up no number. With no frames at all, nothing is written
// and the old sheets, numbered from 0 on, are removed.
int SheetWriter::write(const std::vector<std::vector<RenderedFrame>>& groups,
                       const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    size_t written = 0;
    for (const auto& frames : groups) {
        std::vector<PackItem> items;
        for (const RenderedFrame& f : frames) {
            // One item per frame in the same order: the index in a placement is used on both
            // lists.
            items.push_back({f.name, cairo_image_surface_get_width(f.pixels.get()),
                             cairo_image_surface_get_height(f.pixels.get())});
        }
        for (const PackedSheet& sheet : SheetPacker(kMaxSide, kPadding).pack(items)) {
            const std::string stem = "pack-" + std::to_string(written++);
            writeTexture(folder / (stem + ".png"), sheet, frames);
            writePlist(folder / (stem + ".plist"), stem + ".png", sheet, frames, items);
        }
    }
    // A sheet left over from a run that needed more would be loaded too, doubling frames.
    for (size_t n = written;
         std::filesystem::exists(folder / ("pack-" + std::to_string(n) + ".plist")); ++n) {
        // If five sheets existed and three were written now, numbers 3 and 4 go and the loop stops
        // at 5. A missing PNG does no harm, as removing a file that does not exist is not an
        // error.
        std::filesystem::remove(folder / ("pack-" + std::to_string(n) + ".plist"));
        std::filesystem::remove(folder / ("pack-" + std::to_string(n) + ".png"));
    }
    return static_cast<int>(written);
}

}  // namespace assets
