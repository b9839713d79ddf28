/*
 * Checks that packed frames lie inside their sheet without overlapping, that equal input gives
 * equal places, and that a frame too large for a sheet is refused by name. The frame lists come
 * from items(), and a placement refers back to its frame by index into that list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pack/SheetPacker.h"

namespace {

using assets::PackedSheet;
using assets::PackItem;
using assets::SheetPacker;

// Sizes vary a little so that the packer does not see a uniform grid: with 10 by 10, item 8 is 11
// by 13.
std::vector<PackItem> items(int count, int w, int h) {
    std::vector<PackItem> out;
    for (int i = 0; i < count; ++i)
        out.push_back({"f" + std::to_string(i), w + i % 7, h + i % 5});
    return out;
}

// The comparisons are strict, so frames that merely touch do not overlap: x 0 with width 10 is
// clear of x 10.
bool overlap(const PackItem& a, const assets::Placement& pa, const PackItem& b,
             const assets::Placement& pb) {
    return pa.x < pb.x + b.w && pb.x < pa.x + a.w && pa.y < pb.y + b.h && pb.y < pa.y + a.h;
}

TEST(SheetPacker, FramesStayInsideAndApart) {
    // In the last row frames are 300 to 306 wide and 300 to 304 high. Three fit along 1024, so
    // nine fill a sheet and 60 need seven.
    struct Row {
        const char* name;
        int count, w, h, maxSide;
        size_t sheets;
    } rows[] = {
        {"one small frame", 1, 10, 10, 2048, 1},
        {"a card deck", 104, 124, 168, 2048, 1},
        {"nine to a sheet", 60, 300, 300, 1024, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto list = items(row.count, row.w, row.h);
        const auto sheets = SheetPacker(row.maxSide, 2).pack(list);
        EXPECT_EQ(sheets.size(), row.sheets);
        size_t placed = 0;
        for (const PackedSheet& s : sheets) {
            EXPECT_LE(s.w, row.maxSide);
            EXPECT_LE(s.h, row.maxSide);
            // A power of two shares no bit with the number below it: 1024 & 1023 is 0, but 768 &
            // 767 is 512.
            EXPECT_EQ(s.w & (s.w - 1), 0) << "width is a power of two";
            EXPECT_EQ(s.h & (s.h - 1), 0) << "height is a power of two";
            for (size_t i = 0; i < s.placements.size(); ++i) {
                const auto& p = s.placements[i];
                const PackItem& item = list[p.item];
                EXPECT_GE(p.x, 0);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.x + item.w, s.w);
                EXPECT_LE(p.y + item.h, s.h);
                // Looking back at earlier placements alone tests each pair once.
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(overlap(item, p, list[s.placements[j].item], s.placements[j]))
                        << item.name;
                }
            }
            placed += s.placements.size();
        }
        EXPECT_EQ(placed, list.size());
    }
}

TEST(SheetPacker, SameFramesSamePlaces) {
    const auto list = items(40, 50, 70);
    const auto a = SheetPacker(512, 2).pack(list);
    const auto b = SheetPacker(512, 2).pack(list);
    ASSERT_EQ(a.size(), b.size());
    for (size_t s = 0; s < a.size(); ++s) {
        ASSERT_EQ(a[s].placements.size(), b[s].placements.size());
        for (size_t i = 0; i < a[s].placements.size(); ++i) {
            EXPECT_EQ(a[s].placements[i].item, b[s].placements[i].item);
            EXPECT_EQ(a[s].placements[i].x, b[s].placements[i].x);
            EXPECT_EQ(a[s].placements[i].y, b[s].placements[i].y);
        }
    }
}

TEST(SheetPacker, FrameLargerThanASheetIsRefused) {
    try {
        // The width of 300 is over the limit of 256 although the height would fit.
        SheetPacker(256, 2).pack({{"huge.png", 300, 10}});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("huge.png"), std::string::npos);
    }
}

}  // namespace
