// The ads are drawn from frames of the game's sprite sheets; a frame renamed
// or dropped there would leave a hole in every card.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/files/PropertyList.h"
#include "platform/plugin/ads/AdStyle.h"

namespace veltro::plugin::ads {
namespace {

TEST(AdPicturesTest, EveryFrameTheAdsUseIsInTheSheetsOfBothScales) {
    std::vector<const char*> frames = {style::PanelFrame, style::TrackFrame,   style::CloseFrame,
                                       style::GlowFrame,  style::VideoPicture, style::BannerIcon,
                                       style::ChipFrame,  style::CoinFrame};
    frames.insert(frames.end(), std::begin(style::FanFrames), std::end(style::FanFrames));
    for (const char* folder : {"iphone", "iphonehd"}) {
        SCOPED_TRACE(folder);
        std::string error;
        const auto sheet =
            stage::PropertyList::readFile(std::string(THIRTEEN_GENERATED_RESOURCES) +
                                              "/Resources-main/" + folder + "/pack-0.plist",
                                          error);
        ASSERT_TRUE(sheet) << error;
        const stage::PlistValue* listed = sheet->find("frames");
        ASSERT_NE(listed, nullptr);
        for (const char* frame : frames) {
            SCOPED_TRACE(frame);
            EXPECT_NE(listed->find(frame), nullptr);
        }
    }
}

}  // namespace
}  // namespace veltro::plugin::ads
