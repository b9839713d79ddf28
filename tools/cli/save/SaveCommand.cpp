/*
 * Runs the four save verbs against one store opened for the call. The dispatcher takes the verb
 * off the words, silences the log, opens the store and checks its folder and lock, then hands the
 * remaining words to the verb's function. Each verb checks its words before it reads or changes
 * stored values, and get and set share SaveItem to parse their target. Errors in the words end as
 * usage errors, while trouble with the file ends as a failure.
 */
#include "tools/cli/save/SaveCommand.h"

#include <ostream>

#include "app/components/Preferences.h"
#include "engine/core/Description.h"
#include "gx/data/DataRegistry.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/save/QuietLog.h"
#include "tools/cli/save/SaveItem.h"

namespace thirteen::cli {
namespace {

using engine::tarn::PointMode;
using lanterra::Preferences;

constexpr const char* kUsageText =
    "usage: thirteen-cli save dump [--file PATH]\n"
    "       thirteen-cli save get ID [KEY] [--file PATH]\n"
    "       thirteen-cli save set ID [KEY] VALUE [--file PATH]\n"
    "       thirteen-cli save game [score|casino] [--file PATH]\n"
    "\n"
    "Reads and edits a save file through the game's own store: absent values\n"
    "read as their defaults, the user's chips (ID 18, KEY 0) are sealed, and\n"
    "retired ids are refused. ID is the data id number; KEY the seat index of\n"
    "id 18. The default file is the user's save file (THIRTEEN_DATA_DIR\n"
    "overrides its folder).\n";

int failed(Io& io, const std::string& message) {
    io.err << "thirteen-cli: " << message << '\n';
    return kFailed;
}

// Shared by all four verbs, so a file that exists but cannot be read is always told apart from one
// that is absent.
int unreadable(Io& io, const Preferences& store) {
    return failed(io, store.getSavePath() + " exists but is not a readable save file");
}

// Prints the document without calling initialize, unlike the other verbs.
int dump(std::vector<std::string>& words, Preferences& store, Io& io) {
    if (!words.empty())
        return usageError(io, "dump takes no words, found '" + words.front() + "'");
    if (store.isSaveUnreadable())
        return unreadable(io, store);
    // Indents by two spaces and leaves non-ASCII text as it is. The replace handler puts a
    // replacement character where a string holds invalid UTF-8; the default handler would throw
    // and end the command.
    io.out << store.getGameData().dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
           << '\n';
    return kOk;
}

int get(std::vector<std::string>& words, Preferences& store, Io& io) {
    std::string error;
    // No value word is expected after the item, so any word left over is a usage error.
    const auto item = SaveItem::take(words, 0, error);
    if (!item)
        return usageError(io, error);
    if (store.isSaveUnreadable())
        return unreadable(io, store);
    // The read below is given only an id and a key, not this store, so the store has to be
    // initialized first.
    store.initialize();
    std::string text;
    gx::detail::get0(item->getId(), item->getKey(), text);
    io.out << text << '\n';
    return kOk;
}

// Order matters here: the item and value are checked first, so a rejected command ends before
// anything is stored. Success is judged afterwards by asking the store whether it saved.
int set(std::vector<std::string>& words, Preferences& store, Io& io) {
    std::string error;
    const auto item = SaveItem::take(words, 1, error);
    if (!item)
        return usageError(io, error);
    // Taking the item with one value word leaves exactly that word behind, so front() is the value
    // and is present.
    const std::string& value = words.front();
    if (!lanterra::isValidText(item->getKind(), value)) {
        return usageError(io, "'" + value + "' is not a valid value for " + item->describe());
    }
    store.initialize();
    gx::detail::set0(item->getId(), item->getKey(), value);
    // The write returns nothing that is checked here, so the store's state decides the result. An
    // unreadable file and a failed write get different messages.
    if (!store.isSaved()) {
        return store.isSaveUnreadable() ? unreadable(io, store)
                                        : failed(io, "cannot write " + store.getSavePath());
    }
    // Reached only after a successful save. The note goes to err and the status stays OK, since
    // the value was stored.
    if (!store.getMovedAside().empty())
        io.err << "thirteen-cli: the unreadable file was kept as " << store.getMovedAside() << '\n';
    return kOk;
}

// The caller passes only a game the store returned. The summary lines come first, then the deal's
// raw key and value pairs, the same map form the deal is saved in.
void printGame(const lanterra::GameData& game, Io& io) {
    const engine::tarn::State& deal = *game.getThirteenState();
    io.out << "mode " << (game.getGameMode() == PointMode::Casino ? "casino" : "score")
           << ", next to play: seat " << deal.getNextPlayerIndex()
           << ", on the table: " << engine::getDescription(deal.getWinningCollection()) << '\n';
    io.out << "rules " << deal.getRules().describe() << '\n';
    for (unsigned seat = 0; seat < lanterra::GameData::SeatCount; ++seat) {
        const lanterra::PlayerProfile* profile = game.getPlayerProfile(seat);
        io.out << "seat " << seat << ": " << profile->getName() << " (profile "
               << profile->getIndex() << ", " << profile->getSpriteFrameName() << "), total "
               << game.getTotalPoints()[seat] << ", points " << deal.getPoints(seat) << ", ranking "
               << static_cast<int>(deal.getRanking(seat))
               << ", hand: " << engine::getDescription(deal.getCollection(seat)) << '\n';
    }
    io.out << "deal:\n";
    for (const auto& [key, value] : deal.save())
        io.out << "  " << key << " = " << value << '\n';
}

int game(std::vector<std::string>& words, Preferences& store, Io& io) {
    if (words.size() > 1)
        return usageError(io, "game takes at most one mode");
    // No word selects both modes, score first; one known word selects just its own. With
    // \"casino\" the list holds a single entry, and with an unknown word it stays empty.
    std::vector<std::pair<PointMode, std::string>> modes;
    if (words.empty() || words.front() == "score")
        modes.emplace_back(PointMode::Score, "score");
    if (words.empty() || words.front() == "casino")
        modes.emplace_back(PointMode::Casino, "casino");
    // An empty list means a word was given and matched neither mode, so front() is valid in the
    // message.
    if (modes.empty())
        return usageError(io, "unknown mode '" + words.front() + "' (score or casino)");
    if (store.isSaveUnreadable())
        return unreadable(io, store);
    store.initialize();
    for (const auto& [mode, name] : modes) {
        // A null result means the mode has no saved match. That is reported as ordinary output and
        // does not change the status.
        const lanterra::GameData* saved = store.getLastSavedGame(mode);
        if (saved) {
            printGame(*saved, io);
        } else {
            io.out << "no saved " << name << " game\n";
        }
    }
    return kOk;
}

int runWithIo(const std::vector<std::string>& args, Io& io) {
    Arguments parsed(args, {"file"}, {});
    if (parsed.wantsHelp()) {
        io.out << kUsageText;
        return kOk;
    }
    if (!parsed.error().empty())
        return usageError(io, parsed.error());
    std::vector<std::string> words = parsed.positional();
    if (words.empty())
        return usageError(io, "save needs a verb: dump, get, set or game");
    // Copied before the erase, which would otherwise invalidate it; the verb functions then see
    // only their own words.
    const std::string verb = words.front();
    words.erase(words.begin());
    using Verb = int (*)(std::vector<std::string>&, Preferences&, Io&);
    // The usage text and both verb error messages repeat these names, so a new verb has to be
    // added there as well.
    const std::pair<const char*, Verb> verbs[] = {
        {"dump", dump}, {"get", get}, {"set", set}, {"game", game}};
    for (const auto& [name, run] : verbs) {
        if (verb != name)
            continue;
        // Silence begins before the store is opened and ends after it is destroyed. Both live
        // inside the match, so an unknown verb never opens a save file.
        const QuietLog quiet;
        Preferences store(parsed.value("file").value_or(""));
        if (store.getSavePath().empty())
            return failed(io, "no writable folder for the save file");
        // Checked before the verb runs, so a busy lock is reported even when the verb's own words
        // are wrong.
        if (store.isLockBusy())
            return failed(io, "another program has kept the lock of the folder of " +
                                  store.getSavePath() +
                                  " for too long; nothing was read or written");
        return run(words, store, io);
    }
    return usageError(io, "unknown save verb '" + verb + "' (dump, get, set or game)");
}

}  // namespace

// Lets a caller supply its own streams and run the command without the command table.
int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Io io{out, err};
    return runWithIo(args, io);
}

const Command& saveCommand() {
    // A function-local static, so the address put in the command table stays valid until the
    // program exits.
    static const Command command{"save", "inspect or edit a save file", kUsageText, runWithIo};
    return command;
}

}  // namespace thirteen::cli
