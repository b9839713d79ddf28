/*
 * Maps the sound enums to file names. An effect's number is its index in EffectFiles, so the
 * table's order must follow the enum.
 */
#include "app/services/SoundEffect.h"

#include <array>

namespace lanterra {

namespace {

// By number; there is no effect 6.
constexpr std::array<const char*, 24> EffectFiles = {
    "button_click.mp3",
    "chia_bai.mp3",
    "win.mp3",
    "thua.mp3",
    "bo_qua.mp3",
    "toi_luot.mp3",
    nullptr,
    "chet_may_ne_con.mp3",
    "chiu_thua_di.mp3",
    "doi_heo_ne.mp3",
    "heo_ne.mp3",
    "tu_quy_ne.mp3",
    "ho_bao_ha_may.mp3",
    "may_ha_buoi.mp3",
    "lau_ba_co_luon.mp3",
    "le_di.mp3",
    "ngon_do_di.mp3",
    "downcards.mp3",
    "downcardshard.mp3",
    "downcardssoft.mp3",
    "dung_lai.mp3",
    "rut_bai_0.mp3",
    "rut_bai_1.mp3",
    "vo_tay.mp3",
};

}  // namespace

const char* getSoundEffectFile(SoundEffect effect) {
    // A negative number becomes a huge unsigned index, so the one upper bound check rejects it
    // too: -1 and 24 both give null, while 23 gives the last entry.
    const auto index = static_cast<std::size_t>(effect);
    return index < EffectFiles.size() ? EffectFiles[index] : nullptr;
}

const char* getBackgroundMusicFile(BackgroundMusic music) {
    return music == BackgroundMusic::Main ? "background.mp3" : nullptr;
}

}  // namespace lanterra
