/*
 * Checks the parsing of rectangles and pairs, then the reading of a whole sheet from a temporary
 * file. One good sheet text serves as the base, and the broken sheets are made from it by
 * replacing one piece. A refused sheet must give false and an error that says what is wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "check/SheetReader.h"

namespace {

using assets::FrameRect;
using assets::SheetReader;

TEST(SheetReader, ParsesRectangles) {
    // Starting from -1 makes a field that the parser leaves unwritten show up in the checks below.
    FrameRect r{-1, -1, -1, -1};
    ASSERT_TRUE(SheetReader::parseRect("{{12,34},{56,78}}", r));
    EXPECT_EQ(r.x, 12);
    EXPECT_EQ(r.y, 34);
    EXPECT_EQ(r.w, 56);
    EXPECT_EQ(r.h, 78);
    double a = -1, b = -1;
    // Pairs may hold blanks, fractions and negative numbers.
    ASSERT_TRUE(SheetReader::parsePair("{ 1.5 , -2 }", a, b));
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_DOUBLE_EQ(b, -2);
}

TEST(SheetReader, RefusesBadRectangles) {
    struct Bad {
        const char* text;
        const char* why;
    } bad[] = {
        {"", "empty"},
        {"{{1,2},{3}}", "a missing height"},
        {"{{1,2},{3,4}}x", "trailing text"},
        {"{{1,2},{0,4}}", "a zero width"},
        {"{{a,2},{3,4}}", "a letter for a number"},
        {"[[1,2],[3,4]]", "the wrong brackets"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::string(b.text) + ": " + b.why);
        FrameRect r;
        EXPECT_FALSE(SheetReader::parseRect(b.text, r));
    }
}

TEST(SheetReader, ReadsASheetAndRefusesBrokenOnes) {
    const auto file = std::filesystem::temp_directory_path() / "thirteen-sheet-reader.plist";
    const std::string good =
        "<plist><dict><key>frames</key><dict><key>a.png</key><dict>"
        "<key>frame</key><string>{{2,4},{10,20}}</string><key>offset</key><string>{0,0}</string>"
        "<key>rotated</key><true/><key>sourceSize</key><string>{10,20}</string></dict></dict>"
        "<key>metadata</key><dict><key>size</key><string>{64,32}</string>"
        "<key>textureFileName</key><string>t.png</string></dict></dict></plist>";
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // it is read.
    std::ofstream(file) << good;
    assets::Sheet sheet;
    std::string error;
    ASSERT_TRUE(SheetReader::read(file, sheet, error)) << error;
    EXPECT_EQ(sheet.textureFileName, "t.png");
    EXPECT_EQ(sheet.textureW, 64);
    // This must come before the lookups below, because operator[] would insert an empty frame for
    // a missing name.
    ASSERT_EQ(sheet.frames.count("a.png"), 1u);
    EXPECT_TRUE(sheet.frames["a.png"].rotated);
    EXPECT_EQ(sheet.frames["a.png"].frame.h, 20);

    struct Bad {
        std::string from, to, why, message;
    } bad[] = {
        {"<key>rotated</key><true/>", "", "the rotated flag is missing", "no rotated flag"},
        {"{{2,4},{10,20}}", "{{2,4}}", "the frame rectangle is cut short",
         "no valid frame rectangle"},
        {"<key>metadata</key>", "<key>meta</key>", "the metadata is missing",
         "frames or metadata missing"},
        {"<string>t.png</string>", "<string></string>", "the texture has no name",
         "lacks the texture file name"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.why);
        std::string text = good;
        // Each case starts again from the good text, so faults do not add up. The piece to replace
        // must occur there word for word, or replace throws out_of_range.
        text.replace(text.find(b.from), b.from.size(), b.to);
        std::ofstream(file) << text;
        EXPECT_FALSE(SheetReader::read(file, sheet, error));
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
    std::filesystem::remove(file);
}

}  // namespace
