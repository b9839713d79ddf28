/*
 * Builds the list of names that `checkAssets` looks for, partly from number and rank patterns and
 * partly from names written out. Frames are bare names looked up in the sheets, `packageFiles` are
 * relative to each package folder, and the other file lists are relative to the resource root.
 * Nothing is read from disk or from the recipes, so a renamed asset has to be changed here by
 * hand.
 */
#include "check/RequiredAssets.h"

namespace assets {

namespace {

// Each rank gives four plain names and two ending in `-four`, for example `big-icon-3-1.png` to
// `big-icon-3-4.png`, then `big-icon-3-2-four.png` and `big-icon-3-3-four.png`. Thirteen ranks
// make 78 names per prefix and 156 for both; the backs and the two extra frames bring the total to
// 162.
void addCards(std::vector<std::string>& frames) {
    static const char* kRanks[] = {"3",  "4", "5", "6", "7", "8", "9",
                                   "10", "J", "Q", "K", "A", "2"};
    for (const char* prefix : {"big-icon-", "classic-icon-"}) {
        for (const char* rank : kRanks) {
            for (int n = 1; n <= 4; ++n)
                frames.push_back(prefix + std::string(rank) + "-" + std::to_string(n) + ".png");
            // The four-colour deck's green clubs (3) and blue diamonds (2).
            for (int n = 2; n <= 3; ++n)
                frames.push_back(prefix + std::string(rank) + "-" + std::to_string(n) +
                                 "-four.png");
        }
    }
    for (int i = 0; i < 4; ++i)
        frames.push_back("card-back-" + std::to_string(i) + ".png");
    frames.push_back("card-hilight.png");
    frames.push_back("card-focus.png");
}

// Both ends are included: 0 to 9 gives ten names, `vip0.png` to `vip9.png`. The stem carries its
// own hyphen if the name needs one, and nothing is added when `from` is greater than `to`.
void addNumbered(std::vector<std::string>& frames, const std::string& stem, int from, int to) {
    for (int i = from; i <= to; ++i)
        frames.push_back(stem + std::to_string(i) + ".png");
}

}  // namespace

RequiredAssets RequiredAssets::list() {
    RequiredAssets r;
    addCards(r.frames);
    addNumbered(r.frames, "vip", 0, 9);
    addNumbered(r.frames, "avatar-", 1, 6);
    for (const char* lang : {"vi", "en"}) {
        for (const char* button :
             {"btn-play-", "btn-pass-", "btn-score-mode-", "btn-chip-mode-", "flag-"}) {
            r.frames.push_back(button + std::string(lang) + ".png");
        }
    }
    for (const char* name :
         {"btn-sound-on.png", "btn-sound-off.png", "btn-music-on.png", "btn-music-off.png",
          "logo-splash.png", "light.png", "strong-hand.png", "rounding-effect.png",
          "indicator-arrow.png", "Nhat.png", "Nhi.png", "Ba.png", "Bet.png", "TuQuy.png",
          "Badoithong.png",
          // emotions, in the order of the emotion table
          "ahhh.png", "angry.png", "chongmat.png", "cry.png", "cry-2.png", "cry-3.png", "gg.png",
          "hehe.png", "hehe-2.png", "hehe-3.png", "killyou.png", "killyou-2.png", "oops.png",
          "pokerface.png", "pudency.png", "sad.png", "sleepy.png", "stick.png", "sweat.png"}) {
        r.frames.push_back(name);
    }
    // The order matters: `checkAssets` keeps its results in this order and looks up particle
    // textures in the first entry. The folders must be spelled as in the generator's package
    // table.
    r.packageFolders = {"Resources-main/iphonehd", "Resources-main/iphone",
                        "Resources-main/ipadhd"};
    r.packageFiles = {"background-0.jpg", "background-1.jpg", "background-2.jpg"};
    r.sharedFiles = {"Resources-gen/fonts/font-aliases.plist", "CREDITS.txt"};
    // Only the stem is listed; the loop adds the folder and the `.mp3` ending, so an effect in
    // another format would need a different loop.
    for (const char* name :
         {"button_click", "chia_bai",        "win",           "thua",           "bo_qua",
          "toi_luot",     "chet_may_ne_con", "chiu_thua_di",  "doi_heo_ne",     "heo_ne",
          "tu_quy_ne",    "ho_bao_ha_may",   "may_ha_buoi",   "lau_ba_co_luon", "le_di",
          "ngon_do_di",   "downcards",       "downcardshard", "downcardssoft",  "dung_lai",
          "rut_bai_0",    "rut_bai_1",       "vo_tay"}) {
        r.effects.push_back("Resources-main/sound/" + std::string(name) + ".mp3");
    }
    r.music = {"Resources-main/sound/background.mp3"};
    r.particles = {"Resources-main/particles/particle_item_effects.plist",
                   "Resources-main/particles/particle_star_field.plist",
                   "Resources-main/particles/particle_flower.plist"};
    return r;
}

}  // namespace assets
