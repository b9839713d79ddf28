/*
 * Shows one finished deal from the archive and then checks that it replays to the result kept with
 * it. The runner parses the options into a position counted back from the newest deal, opens the
 * archive, fetches the record and passes it to either the text or the JSON printer. Bad usage is
 * reported before the archive is opened. The replay check comes after printing, so a deal that
 * fails it is still shown, but with a failing status.
 */
#include "tools/cli/save/ReplayCommand.h"

#include <ostream>

#include "app/components/DealArchive.h"
#include "engine/core/Description.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/EventJson.h"
#include "tools/cli/TerminalTable.h"
#include "tools/cli/save/QuietLog.h"

namespace thirteen::cli {
namespace {

using engine::tarn::kPlayerCount;
using lanterra::DealArchive;
using lanterra::DealRecord;

constexpr const char* kUsageText =
    "usage: thirteen-cli replay [--last | --index N] [--json] [--file PATH]\n"
    "\n"
    "Prints a finished deal the game kept (the last 50 are kept): the mode and\n"
    "rules, the four hands as dealt, the seat that led, every move in order\n"
    "with its seat, and each seat's place and points. The deal is played\n"
    "again through the rules, which must end it with the same places and\n"
    "points (otherwise the status is 1).\n"
    "--last (the default) is the newest deal; --index N the Nth counting back\n"
    "from it (1 is the newest). --json prints one object: index, mode, rules,\n"
    "first, hands (four lists of cards), moves ({\"seat\", \"cards\"}, an empty\n"
    "list for a pass), places (per seat: 1 to 4 first to fourth, 5 first while\n"
    "freezing, 6 frozen, 7 frozen and paying) and points. The default file is\n"
    "thirteen-deals.dx beside the user's save file (THIRTEEN_DATA_DIR overrides\n"
    "its folder).\n";

// Gives each failure past the usage checks the same shape: one prefixed line on err and the
// failing status, so callers can return it directly.
int failed(Io& io, const std::string& message) {
    io.err << "thirteen-cli: " << message << '\n';
    return kFailed;
}

const char* modeName(const DealRecord& deal) {
    return deal.getPointMode() == engine::tarn::PointMode::Casino ? "casino" : "score";
}

// Writes the deal in playing order: the hands as dealt, the leading seat, the numbered moves, then
// the results. The index is the one the user counts with, starting at 1, not the archive's own.
void printText(const DealRecord& deal, std::size_t index, std::ostream& out) {
    out << "deal " << index << " (counting back from the newest)\n"
        << "mode: " << modeName(deal) << '\n'
        << "rules: " << deal.getRules().describe() << '\n';
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        out << "seat " << seat << ": " << engine::getDescription(deal.getHands()[seat]) << '\n';
    out << "leads: seat " << deal.getFirstSeat() << '\n';
    // Raised before it is printed, so the first move is number 1; passes are numbered too.
    std::size_t number = 0;
    for (const auto& move : deal.getMoves()) {
        out << ++number << ". seat " << move.seat
            << (move.cards.empty() ? " passes" : " plays " + engine::getDescription(move.cards))
            << '\n';
    }
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        out << "seat " << seat << ": " << TerminalTable::placeName(deal.getPlace(seat))
            << ", points " << deal.getPoints(seat) << '\n';
    }
}

// Per-seat lists are filled in seat order, so a reader finds seat 2 at position 2 of hands, places
// and points alike. The key names and place numbers are described in the usage text and must
// change together with it.
void printJson(const DealRecord& deal, std::size_t index, std::ostream& out) {
    Json hands = Json::array();
    Json places = Json::array();
    Json points = Json::array();
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        hands.push_back(cardsJson(deal.getHands()[seat]));
        // The cast writes the place as a plain number, matching the 1 to 7 the usage text
        // explains.
        places.push_back(static_cast<int>(deal.getPlace(seat)));
        points.push_back(deal.getPoints(seat));
    }
    Json moves = Json::array();
    for (const auto& move : deal.getMoves())
        moves.push_back(Json{{"seat", move.seat}, {"cards", cardsJson(move.cards)}});
    out << Json{{"index", index},
                {"mode", modeName(deal)},
                {"rules", deal.getRules().describe()},
                {"first", deal.getFirstSeat()},
                {"hands", hands},
                {"moves", moves},
                {"places", places},
                {"points", points}}
               .dump()
        << '\n';
}

int runReplay(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, {"index", "file"}, {"last", "json"});
    if (args.wantsHelp()) {
        io.out << kUsageText;
        return kOk;
    }
    // Without --index the newest deal is taken, which is why --last needs no handling beyond the
    // conflict check below.
    const auto index = args.value("index") ? args.number("index", 1, DealArchive::Capacity)
                                           : std::optional<std::uint64_t>(1);
    if (args.flag("last") && args.value("index"))
        args.fail("--last and --index name two deals; give one of them");
    if (!args.positional().empty())
        args.fail("unexpected word '" + args.positional().front() + "'");
    // One exit for every argument problem. It also guarantees that index holds a value before it
    // is dereferenced further down.
    if (!args.error().empty() || !index)
        return usageError(io, args.error());

    // Declared before the archive so that it is destroyed after it; the log stays silent for the
    // archive's whole lifetime.
    const QuietLog quiet;
    const DealArchive archive(args.value("file").value_or(""));
    // The path is tested first because the messages below quote it.
    if (archive.getPath().empty())
        return failed(io, "no writable folder for the kept deals");
    if (archive.isLockBusy()) {
        return failed(io, "another program has kept the lock of the folder of " +
                              archive.getPath() + " for too long; nothing was read");
    }
    if (archive.isUnreadable())
        return failed(io, archive.getPath() + " exists but is not a readable file of deals");
    std::string error;
    // Users count from 1 and the archive from 0, so --index 3 asks for entry 2. The lower bound of
    // 1 keeps the subtraction from wrapping.
    const auto deal = archive.get(*index - 1, error);
    if (!deal)
        return failed(io, error);
    args.flag("json") ? printJson(*deal, *index, io.out) : printText(*deal, *index, io.out);
    if (!deal->isConsistent(error))
        return failed(io, "the kept deal does not replay: " + error);
    return kOk;
}

}  // namespace

const Command& replayCommand() {
    static const Command command{"replay", "show a finished deal the game kept", kUsageText,
                                 runReplay};
    return command;
}

}  // namespace thirteen::cli
