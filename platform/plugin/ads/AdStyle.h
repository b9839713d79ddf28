#pragma once
// Everything the desktop ads look like and how long they last, in one place:
// sizes in design points, colours from the game's felt-and-gold palette,
// the frames of the sprite sheets they are made of, the node names the
// tests and scripted runs find them by, and the keys of their texts.
#include "platform/core/base/Color.h"
#include "platform/core/base/Size.h"

namespace veltro::plugin::ads::style {

// A rewarded video is watched for this long before it pays out.
inline constexpr float VideoSeconds = 5.0f;
// The paid-out card stays up this long, so the player sees the reward land.
inline constexpr float RewardedHoldSeconds = 1.0f;
inline constexpr float CardPopSeconds = 0.2f;
inline constexpr float CardPopStartScale = 0.8f;

// Above every dialog container of the toolkit (they sit at 123456).
inline constexpr int OverlayZOrder = 1 << 20;

// The ad network's banner height, in density-independent pixels.
inline constexpr float BannerHeightDp = 50.0f;

inline constexpr stage::Size InterstitialPanel{330.0f, 230.0f};
inline constexpr stage::Size VideoPanel{300.0f, 212.0f};
inline constexpr float PanelInset = 22.0f;
inline constexpr float CloseButtonMargin = 10.0f;
inline constexpr float CloseButtonScale = 0.9f;
inline constexpr float TitleFontSize = 22.0f;
inline constexpr float BodyFontSize = 13.0f;
inline constexpr float TagFontSize = 9.0f;
// The tag sits in the band along the panel's top edge.
inline constexpr float TagInsetX = 18.0f;
inline constexpr float TagInsetY = 18.0f;
inline constexpr float CountdownFontSize = 30.0f;
inline constexpr float CountdownRadius = 28.0f;
inline constexpr float ProgressBarWidth = 220.0f;
inline constexpr float ProgressBarHeight = 18.0f;
// The fill keeps clear of the track's rounded ends and its gold rim.
inline constexpr float ProgressFillInsetX = 9.0f;
inline constexpr float ProgressFillInsetY = 5.0f;
inline constexpr float GlowScale = 0.55f;
inline constexpr float BannerFontSize = 12.0f;
inline constexpr float BannerIconHeightShare = 0.7f;

inline constexpr stage::Color4B Backdrop{6, 20, 13, 170};
inline constexpr stage::Color4B Gold{245, 192, 74, 255};
inline constexpr stage::Color4B GoldLight{255, 233, 166, 255};
inline constexpr stage::Color4B GoldDeep{122, 77, 12, 255};
inline constexpr stage::Color4B Cream{255, 253, 246, 255};
inline constexpr stage::Color4B FeltDark{11, 61, 38, 255};
inline constexpr stage::Color4B FeltGreen{31, 122, 76, 255};
inline constexpr stage::Color4B NavyDeep{15, 26, 48, 255};
inline constexpr stage::Color4B TextShadow{0, 0, 0, 140};

inline constexpr const char* PanelFrame = "panel-dialog.png";
inline constexpr const char* TrackFrame = "money-box.png";
inline constexpr const char* CloseFrame = "icon-close.png";
inline constexpr const char* GlowFrame = "rounding-effect.png";
// The interstitial's picture: the four twos fanned out, chips in front.
inline constexpr const char* FanFrames[] = {"big-icon-2-4.png", "big-icon-2-3.png",
                                            "big-icon-2-2.png", "big-icon-2-1.png"};
inline constexpr float FanSpreadDegrees = 15.0f;
inline constexpr float FanCardScale = 0.72f;
inline constexpr const char* ChipFrame = "chip.png";
inline constexpr const char* CoinFrame = "coin.png";
inline constexpr const char* VideoPicture = "lucky-star.png";
inline constexpr const char* BannerIcon = "chip.png";
inline constexpr const char* TitleFont = "fonts/thirteen-sans-bold.ttf";
inline constexpr const char* BodyFont = "fonts/thirteen-sans.ttf";

inline constexpr const char* InterstitialCardName = "adInterstitialCard";
inline constexpr const char* VideoCardName = "adVideoCard";
inline constexpr const char* CloseButtonName = "adCloseButton";
inline constexpr const char* CountdownName = "adCountdown";
inline constexpr const char* ProgressName = "adProgress";
inline constexpr const char* BannerName = "adBanner";

inline constexpr const char* TagKey = "ads_tag";
inline constexpr const char* BannerKey = "ads_banner_text";
inline constexpr const char* InterstitialTitleKey = "ads_interstitial_title";
inline constexpr const char* InterstitialBodyKey = "ads_interstitial_body";
inline constexpr const char* VideoTitleKey = "ads_video_title";
inline constexpr const char* VideoHintKey = "ads_video_hint";
inline constexpr const char* VideoDoneKey = "ads_video_done";

}  // namespace veltro::plugin::ads::style
