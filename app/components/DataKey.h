#pragma once
// Every value the game keeps between runs: its data id (part of the save
// file, never reused), its type, whether it takes a seat index, and its
// default. One table serves both the compile-time descriptors that call
// sites use (Data<DataKey::Money>) and the storing handler and the CLI,
// which meet ids as numbers at run time.
//
// Ids 12, 24, 30 and 35 are retired and ids above 42 do not exist: the store
// refuses them. Ids in between that the table does not list are kept as
// plain texts.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/common/Language.h"
#include "app/components/AppRate.h"
#include "gx/data/DataInfo.h"

namespace lanterra {

enum class DataKey : unsigned {
    BackgroundIndex = 0,
    CardFrontStyle = 1,
    CardBackStyle = 2,
    ShowRemainingCards = 3,
    SoundEnabled = 4,
    SavedScoreGame = 5,
    Wins = 6,
    Losses = 7,
    ChoppedTwos = 8,
    MusicEnabled = 9,
    AvatarIndex = 10,
    InterfaceLanguage = 13,
    Difficulty = 15,
    RateVersion = 16,
    BettingIndex = 17,
    Money = 18,
    CasinoGameRunning = 19,
    SavedCasinoGame = 20,
    RateLaunchCount = 21,
    RateTime = 22,
    RateState = 23,
    LuckyStar = 31,
    ScoreGoalIndex = 32,
    Stars = 33,
    LastRewardTime = 34,
    RewardStreakStart = 36,
    FirstReward = 37,
    MatchRules = 38,
    AnimationSpeed = 39,
    FullScreen = 40,
    WindowSize = 41,
    ShowDailyReward = 42,
    HintedDeals = 43,
};

inline constexpr unsigned LastDataId = 43;

enum class ValueKind { Bool, Unsigned, Int, LongLong, String, Language, AppRate };

struct DataKeyEntry {
    DataKey key;
    std::string_view name;
    ValueKind kind;
    bool seatKeyed;              // takes a seat index as its key argument
    std::string_view fallback;   // the text read when nothing is stored
    bool fallbackIsNow = false;  // timers: an absent value reads as the present second
};

inline constexpr std::array<DataKeyEntry, 33> DataKeyTable = {{
    {DataKey::BackgroundIndex, "BackgroundIndex", ValueKind::Unsigned, false, "1"},
    {DataKey::CardFrontStyle, "CardFrontStyle", ValueKind::Unsigned, false, "0"},
    {DataKey::CardBackStyle, "CardBackStyle", ValueKind::Unsigned, false, "0"},
    {DataKey::ShowRemainingCards, "ShowRemainingCards", ValueKind::Bool, false, "1"},
    {DataKey::SoundEnabled, "SoundEnabled", ValueKind::Bool, false, "1"},
    {DataKey::SavedScoreGame, "SavedScoreGame", ValueKind::String, false, ""},
    {DataKey::Wins, "Wins", ValueKind::Unsigned, false, "0"},
    {DataKey::Losses, "Losses", ValueKind::Unsigned, false, "0"},
    {DataKey::ChoppedTwos, "ChoppedTwos", ValueKind::Unsigned, false, "0"},
    {DataKey::MusicEnabled, "MusicEnabled", ValueKind::Bool, false, "1"},
    {DataKey::AvatarIndex, "AvatarIndex", ValueKind::Unsigned, false, "0"},
    {DataKey::InterfaceLanguage, "InterfaceLanguage", ValueKind::Language, false, "0"},
    {DataKey::Difficulty, "Difficulty", ValueKind::Unsigned, false, "3"},
    {DataKey::RateVersion, "RateVersion", ValueKind::String, false, ""},
    {DataKey::BettingIndex, "BettingIndex", ValueKind::Unsigned, false, "0"},
    // Seat 0 (the user) defaults to the starting chips; a computer seat that
    // was never given chips reads 0, so it is handed fresh money.
    {DataKey::Money, "Money", ValueKind::LongLong, true, "0"},
    {DataKey::CasinoGameRunning, "CasinoGameRunning", ValueKind::Bool, false, "0"},
    {DataKey::SavedCasinoGame, "SavedCasinoGame", ValueKind::String, false, ""},
    {DataKey::RateLaunchCount, "RateLaunchCount", ValueKind::Unsigned, false, "0"},
    {DataKey::RateTime, "RateTime", ValueKind::LongLong, false, "", true},
    {DataKey::RateState, "RateState", ValueKind::AppRate, false, "0"},
    {DataKey::LuckyStar, "LuckyStar", ValueKind::Bool, false, "0"},
    {DataKey::ScoreGoalIndex, "ScoreGoalIndex", ValueKind::Int, false, "0"},
    {DataKey::Stars, "Stars", ValueKind::Int, false, "0"},
    {DataKey::LastRewardTime, "LastRewardTime", ValueKind::LongLong, false, "", true},
    {DataKey::RewardStreakStart, "RewardStreakStart", ValueKind::LongLong, false, "", true},
    {DataKey::FirstReward, "FirstReward", ValueKind::Bool, false, "1"},
    // The rules a new match is dealt under, as the engine codes them; 0 is
    // the strict set with today's switches.
    {DataKey::MatchRules, "MatchRules", ValueKind::Unsigned, false, "0"},
    // How fast the table moves: 0 normal, 1 fast, 2 instant.
    {DataKey::AnimationSpeed, "AnimationSpeed", ValueKind::Unsigned, false, "0"},
    {DataKey::FullScreen, "FullScreen", ValueKind::Bool, false, "0"},
    // The window's last size outside full screen, "960x640"; empty for the default.
    {DataKey::WindowSize, "WindowSize", ValueKind::String, false, ""},
    {DataKey::ShowDailyReward, "ShowDailyReward", ValueKind::Bool, false, "1"},
    // The deals in which the user asked the table for a hint.
    {DataKey::HintedDeals, "HintedDeals", ValueKind::Unsigned, false, "0"},
}};

inline constexpr long long UserStartingMoney = 20000;

constexpr unsigned toId(DataKey key) {
    return static_cast<unsigned>(key);
}

// True for the retired ids and for every id past the last one.
constexpr bool isRefusedDataId(unsigned id) {
    return id > LastDataId || id == 12 || id == 24 || id == 30 || id == 35;
}

// The table row of an id, or nothing for ids the table does not list.
constexpr const DataKeyEntry* findDataKeyEntry(unsigned id) {
    for (const auto& entry : DataKeyTable) {
        if (toId(entry.key) == id)
            return &entry;
    }
    return nullptr;
}

// Whether a stored text decodes as the kind (in range, nothing trailing; texts are UTF-8).
bool isValidText(ValueKind kind, const std::string& text);

namespace detail {

template <ValueKind Kind>
struct KindType;
template <>
struct KindType<ValueKind::Bool> : std::type_identity<bool> {};
template <>
struct KindType<ValueKind::Unsigned> : std::type_identity<unsigned> {};
template <>
struct KindType<ValueKind::Int> : std::type_identity<int> {};
template <>
struct KindType<ValueKind::LongLong> : std::type_identity<long long> {};
template <>
struct KindType<ValueKind::String> : std::type_identity<std::string> {};
template <>
struct KindType<ValueKind::Language> : std::type_identity<Language> {};
template <>
struct KindType<ValueKind::AppRate> : std::type_identity<AppRate> {};

template <DataKey Key>
struct DataOf {
    static constexpr const DataKeyEntry& entry = *findDataKeyEntry(toId(Key));
    using Value = typename KindType<entry.kind>::type;
    using type = std::conditional_t<entry.seatKeyed, gx::DataInfo<toId(Key), Value, unsigned>,
                                    gx::DataInfo<toId(Key), Value>>;
};

}  // namespace detail

// The descriptor of a stored value: gx::get<Data<DataKey::Money>>(0u).
template <DataKey Key>
using Data = typename detail::DataOf<Key>::type;

}  // namespace lanterra
