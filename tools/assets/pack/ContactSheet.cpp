/*
 * Draws packed sprite sheets back onto one page so that they can be looked at. Both entry points
 * load the numbered sheets of a folder into entries that point into the sheet textures, index them
 * by frame name, paint onto a cairo page and save it as PNG. The full page puts a mock table and
 * the backgrounds above a labelled grid of frames; the table alone uses the same preview code. The
 * textures have to outlive the drawing, because entries only borrow them. Unreadable sheets,
 * frames missing from the preview and failed writes end in exceptions.
 */
#include "pack/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "check/SheetReader.h"
#include "core/Picture.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"
#include "pack/JpegReader.h"

namespace assets {

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 2000;
constexpr int kGap = 14;
constexpr int kLabel = 22;

// A filter is a comma-separated list of name fragments; a frame matching any is kept.
bool matches(const std::string& name, const std::string& filter) {
    if (filter.empty())
        return true;
    size_t start = 0;
    while (start <= filter.size()) {
        const size_t end = std::min(filter.find(',', start), filter.size());
        const std::string part = filter.substr(start, end - start);
        // Empty parts are skipped because an empty string is found in every name; without this
        // test a trailing comma would let all frames through.
        if (!part.empty() && name.find(part) != std::string::npos)
            return true;
        start = end + 1;
    }
    return false;
}

// A frame and where to find it: `texture` is borrowed from the list that readSheets fills, and
// `rect` is the frame's pixel area within that texture.
struct Entry {
    std::string name;
    cairo_surface_t* texture;
    FrameRect rect;
};

void checker(cairo_t* cr, double x, double y, double w, double h) {
    // A two-tone checker shows where frames are translucent.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The tiles are a fixed 8 pixels, so the clip trims the last row and column: a width of 20
    // draws columns at 0, 8 and 16, the last cut to 4 pixels.
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            cairo_set_source_rgb(cr, (i + j) % 2 ? 0.36 : 0.42, (i + j) % 2 ? 0.4 : 0.46,
                                 (i + j) % 2 ? 0.44 : 0.5);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

using Atlas = std::map<std::string, Entry>;

// Draws a frame centred on (cx, cy) at its pixel size times `scale`.
void put(cairo_t* cr, const Atlas& atlas, const std::string& name, double cx, double cy,
         double scale = 1, double rotation = 0) {
    // Looks the frame up by its full name, ".png" included, and throws if it is absent, so a
    // preview is never drawn with a piece silently left out.
    auto it = atlas.find(name);
    if (it == atlas.end())
        throw std::runtime_error("the preview needs frame " + name);
    const Entry& e = it->second;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotation);
    cairo_scale(cr, scale, scale);
    // Moving back by half the size comes last so that rotation and scale turn about the frame's
    // centre instead of its corner.
    cairo_translate(cr, -e.rect.w / 2.0, -e.rect.h / 2.0);
    cairo_rectangle(cr, 0, 0, e.rect.w, e.rect.h);
    cairo_clip(cr);
    // The whole sheet is shifted so that the frame's corner lands on the origin; the clip set just
    // before keeps neighbouring frames on the sheet out of the picture.
    cairo_set_source_surface(cr, e.texture, -e.rect.x, -e.rect.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A table as the game would show it at 960 x 640, built from the frames, to judge them together.
void preview(cairo_t* cr, const Atlas& atlas, cairo_surface_t* felt, double x0, double y0) {
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rectangle(cr, 0, 0, 960, 640);
    cairo_clip(cr);
    const double fw = cairo_image_surface_get_width(felt),
                 fh = cairo_image_surface_get_height(felt);
    // The larger ratio makes the felt fill the table, with the excess cropped evenly. A 1024 x 768
    // felt gives 0.9375 and 0.833; scaling by 0.9375 makes it 960 x 720, so 40 pixels go at the
    // top and at the bottom.
    const double cover = std::max(960 / fw, 640 / fh);
    cairo_save(cr);
    cairo_translate(cr, 480 - fw * cover / 2, 320 - fh * cover / 2);
    cairo_scale(cr, cover, cover);
    cairo_set_source_surface(cr, felt, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    const char* hand[] = {"3-4", "5-1", "6-3", "7-2", "8-4", "9-1", "10-2",
                          "J-3", "Q-1", "K-4", "A-2", "2-3", "2-1"};
    for (int i = 0; i < 13; ++i) {
        // Thirteen cards stand 54 pixels apart around the middle one, from x 156 to 804. Card 8 is
        // lifted by 18 pixels, and its highlight is drawn at the same centre before the next card
        // overlaps it.
        const double cx = 480 + (i - 6) * 54, cy = 640 - 96 - (i == 8 ? 18 : 0);
        put(cr, atlas, std::string("big-icon-") + hand[i] + ".png", cx, cy);
        if (i == 8)
            put(cr, atlas, "card-hilight.png", cx, cy);
    }
    for (int i = 0; i < 4; ++i)
        put(cr, atlas, "classic-icon-7-" + std::to_string(4 - i) + ".png", 410 + i * 46, 300);
    put(cr, atlas, "TuQuy.png", 480, 196);
    // (ax, ay) is the centre of the avatar, (bx, by) that of the card backs, and rot their turn in
    // radians, about a quarter turn for the two side seats.
    struct Seat {
        double ax, ay, bx, by, rot;
    } seats[] = {{70, 250, 150, 250, 1.57}, {480, 62, 480, 140, 0}, {890, 250, 810, 250, -1.57}};
    const char* avatars[] = {"avatar-2.png", "avatar-6.png", "avatar-4.png"};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The three backs fan out 14 pixels apart, sideways at the top seat and downwards at
            // the side seats, where the cards lie turned.
            put(cr, atlas, "card-back-1.png", seats[i].bx + (i == 1 ? (k - 1) * 14 : 0),
                seats[i].by + (i == 1 ? 0 : (k - 1) * 14), 0.7, seats[i].rot);
        }
        put(cr, atlas, "avatar-border.png", seats[i].ax, seats[i].ay, 1.5);
        put(cr, atlas, avatars[i], seats[i].ax, seats[i].ay);
    }
    put(cr, atlas, "hehe-3.png", 118, 196);
    put(cr, atlas, "Nhat.png", 548, 70, 0.8);
    put(cr, atlas, "pass-hand.png", 840, 196);
    put(cr, atlas, "btn-pass-en.png", 700, 392);
    put(cr, atlas, "btn-play-en.png", 830, 392);
    put(cr, atlas, "indicator-arrow.png", 830, 336, 0.4);
    put(cr, atlas, "icon-menu.png", 924, 36);
    put(cr, atlas, "icon-sort.png", 140, 392);
    put(cr, atlas, "coin.png", 36, 36);
    cairo_restore(cr);
}

// Every frame of the folder's sheets whose name passes the filter; the
// textures the frames point into are kept in `textures`.
std::vector<Entry> readSheets(const fs::path& resourceRoot, const std::string& folder,
                              const std::string& filter, std::vector<Surface>& textures) {
    std::vector<Entry> entries;
    for (int n = 0;; ++n) {
        const fs::path plist = resourceRoot / folder / ("pack-" + std::to_string(n) + ".plist");
        if (!fs::exists(plist))
            break;
        Sheet sheet;
        std::string error;
        if (!SheetReader::read(plist, sheet, error))
            throw std::runtime_error(error);
        const fs::path png = plist.parent_path() / sheet.textureFileName;
        textures.emplace_back(cairo_image_surface_create_from_png(png.c_str()));
        // cairo hands back an error surface, not null, when a PNG cannot be loaded, so the status
        // is what has to be tested.
        if (cairo_surface_status(textures.back().get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot read " + png.string());
        }
        for (const auto& [name, frame] : sheet.frames) {
            if (matches(name, filter)) {
                entries.push_back({name, textures.back().get(), frame.frame});
            }
        }
    }
    return entries;
}

}  // namespace

// Works in two passes: the first fixes a cell for each frame and so the page height, the second
// creates the page and paints. The surface cannot grow afterwards, so the whole layout must be
// known before it is made.
void ContactSheet::write(const fs::path& resourceRoot, const fs::path& output,
                         const std::string& folder, const std::string& filter) {
    std::vector<Surface> textures;
    std::vector<Entry> entries = readSheets(resourceRoot, folder, filter, textures);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    Atlas atlas;
    for (const Entry& e : entries)
        atlas[e.name] = e;
    // The whole set opens with a table preview and the backgrounds; a filtered one shows frames
    // only.
    std::vector<Surface> felts;
    // With a filter set, `felts` stays empty, which also turns off the preview further down; that
    // preview needs many named frames that a filter may have dropped.
    if (filter.empty()) {
        for (int n = 0;
             fs::exists(resourceRoot / folder / ("background-" + std::to_string(n) + ".jpg"));
             ++n) {
            felts.push_back(JpegReader::read(resourceRoot / folder /
                                             ("background-" + std::to_string(n) + ".jpg")));
        }
    }
    // Room for the table and one gap; the first row of frames then starts at y 668 instead of 14.
    const int top = felts.empty() ? 0 : 640 + kGap;

    // Lay the frames out in rows, left to right, then size the page to fit.
    struct Spot {
        int x, y, w;
    };
    std::vector<Spot> spots;
    int x = kGap, y = kGap + top, rowH = 0;
    for (const Entry& e : entries) {
        // Narrow frames still get a 110 pixel cell to leave room for their names; a 40 pixel frame
        // sits 35 pixels in from the cell's left edge.
        const int cellW = std::max(e.rect.w, 110);
        // A row is closed when the next cell and its right margin no longer fit. Its height is
        // that of its tallest frame, so rowH starts again at 0 for the new row.
        if (x + cellW + kGap > kWidth) {
            x = kGap;
            y += rowH + kLabel + kGap;
            rowH = 0;
        }
        spots.push_back({x, y, cellW});
        x += cellW + kGap;
        rowH = std::max(rowH, e.rect.h);
    }
    // The last row is never closed inside the loop, so its height, label and margin are added
    // here. With no frames and no preview the page is still 50 pixels high.
    const int height = y + rowH + kLabel + kGap;
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height));
    cairo_t* cr = cairo_create(page.get());
    cairo_set_source_rgb(cr, 0.17, 0.19, 0.23);
    cairo_paint(cr);
    if (!felts.empty()) {
        preview(cr, atlas, felts.front().get(), kGap, kGap);
        for (size_t n = 0; n < felts.size(); ++n) {
            cairo_save(cr);
            // Backgrounds stack to the right of the table at a pitch of 218 pixels. Each is scaled
            // to fit within 600 x 204, so three of them with two 14 pixel gaps match the table's
            // height of 640.
            cairo_translate(cr, 960 + 2 * kGap, kGap + n * (640 + kGap) / 3.0);
            const double w = cairo_image_surface_get_width(felts[n].get());
            const double scale = std::min(
                600 / w, (640.0 - 2 * kGap) / 3 / cairo_image_surface_get_height(felts[n].get()));
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, felts[n].get(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    TextStyle label;
    label.bold = false;
    label.size = 11;
    label.top = label.bottom = {0.9, 0.92, 0.95, 1};
    for (size_t i = 0; i < entries.size(); ++i) {
        // Spots were pushed in the order of the entries, so one index serves both; neither list
        // may be reordered between the two passes.
        const Entry& e = entries[i];
        const Spot& s = spots[i];
        const int fx = s.x + (s.w - e.rect.w) / 2;
        checker(cr, fx, s.y, e.rect.w, e.rect.h);
        cairo_save(cr);
        cairo_rectangle(cr, fx, s.y, e.rect.w, e.rect.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, e.texture, fx - e.rect.x, s.y - e.rect.y);
        cairo_paint(cr);
        cairo_restore(cr);
        TextSetter::centred(cr, e.name, label, s.x + s.w / 2.0, s.y + e.rect.h + kLabel / 2.0 + 1,
                            s.w);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(page.get(), output.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + output.string());
    }
}

}  // namespace assets

namespace assets {

// Loads every frame without a filter, since the preview looks up its pieces by name. Here
// background-0.jpg is required: if it cannot be read the call throws, whereas the full page just
// leaves the preview out when it does not exist.
void ContactSheet::writeTable(const fs::path& resourceRoot, const fs::path& output,
                              const std::string& folder) {
    std::vector<Surface> textures;
    Atlas atlas;
    for (const Entry& e : readSheets(resourceRoot, folder, "", textures))
        atlas[e.name] = e;
    const Surface felt = JpegReader::read(resourceRoot / folder / "background-0.jpg");
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 640));
    cairo_t* cr = cairo_create(page.get());
    preview(cr, atlas, felt.get(), 0, 0);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(page.get(), output.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + output.string());
    }
}

}  // namespace assets
