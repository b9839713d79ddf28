/*
 * Turns the answer text into a ConfigAnswer in two stages. parse first runs the checks that refuse
 * the whole text, then Reader objects pull out typed members and put a default in place of what is
 * absent or mistyped. One problems list is handed by reference through all levels, so findings
 * stay in reading order.
 */
#include "app/services/config/ConfigAnswer.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "app/services/config/PictureCache.h"
#include "platform/files/JsonDepth.h"

namespace lanterra {
namespace {

using Value = rapidjson::Value;

// Reads typed members of one JSON object and prefixes each finding with its place, such as
// "Events[0]: ". It keeps references, so the object and the problems list must outlive it.
class Reader {
public:
    Reader(const Value& object, std::string where, std::vector<std::string>& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}

    // As in the other typed getters, an absent member gives the default silently, and one of the
    // wrong type gives it with a finding.
    std::string string(const char* name) const {
        const Value* value = find(name);
        return value && check(value->IsString(), name, "a string") ? value->GetString() : "";
    }
    int integer(const char* name) const {
        const Value* value = find(name);
        // IsInt holds only for whole numbers that fit an int, so 1.5 and 3000000000 are both
        // reported and read as 0.
        return value && check(value->IsInt(), name, "an integer") ? value->GetInt() : 0;
    }
    float number(const char* name) const {
        const Value* value = find(name);
        return value && check(value->IsNumber(), name, "a number")
                   ? static_cast<float>(value->GetDouble())
                   : 0.0f;
    }
    bool boolean(const char* name) const {
        const Value* value = find(name);
        return value && check(value->IsBool(), name, "a boolean") && value->GetBool();
    }
    const Value* array(const char* name) const {
        const Value* value = find(name);
        return value && check(value->IsArray(), name, "an array") ? value : nullptr;
    }
    const Value* object(const char* name) const {
        const Value* value = find(name);
        return value && check(value->IsObject(), name, "an object") ? value : nullptr;
    }
    void problem(const std::string& text) const { problems_.push_back(where_ + text); }

private:
    // Null members count as absent.
    const Value* find(const char* name) const {
        // FindMember answers a missing name with the end iterator, where operator[] would assert.
        const auto member = object_.FindMember(name);
        return member == object_.MemberEnd() || member->value.IsNull() ? nullptr : &member->value;
    }
    // Hands ok back after noting a failure, so the getters can use it as a condition behind their
    // null test.
    bool check(bool ok, const char* name, const char* kind) const {
        if (!ok)
            problem(std::string("\"") + name + "\" is not " + kind);
        return ok;
    }

    const Value& object_;
    std::string where_;
    std::vector<std::string>& problems_;
};

void readPictures(const Reader& reader, AppEvent& event) {
    const Value* urls = reader.array("ImgUrls");
    if (!urls)
        return;
    for (const Value& url : urls->GetArray()) {
        // Counts distinct accepted addresses: duplicates merge in the map and refused entries take
        // no place. With a limit of 2, the list a, a, b, c keeps a and b and stops at c.
        if (event.imgUrls.size() == ConfigAnswer::MaxPicturesPerCampaign) {
            reader.problem("pictures past the first " +
                           std::to_string(ConfigAnswer::MaxPicturesPerCampaign) + " ignored");
            return;
        }
        if (!url.IsString()) {
            reader.problem("a picture address is not a string");
        } else if (!PictureCache::isDownloadableUrl(url.GetString())) {
            reader.problem(std::string("picture address refused: ") + url.GetString());
        } else {
            // The flag starts false and is set by AppEvent::iSReadyForShow once the file is found.
            event.imgUrls.emplace(url.GetString(), false);
        }
    }
}

// `room` is how many campaigns the answer may still bring.
std::map<int, AppEvent> readCampaigns(const Reader& info, const char* name, std::size_t& room,
                                      std::vector<std::string>& problems) {
    std::map<int, AppEvent> campaigns;
    const Value* list = info.array(name);
    if (!list)
        return campaigns;
    std::size_t index = 0;
    for (const Value& item : list->GetArray()) {
        if (room == 0) {
            problems.push_back(std::string(name) + ": campaigns past the first " +
                               std::to_string(ConfigAnswer::MaxCampaigns) + " ignored");
            break;
        }
        // Charged before the type check, so an item that is no object uses up a place too. With 12
        // places and 10 events, two promotions are taken and a third ends the loop.
        --room;
        // The index is the item's position in the JSON list, from 0, and it advances for skipped
        // items as well, so findings point at the right entry.
        const std::string where = std::string(name) + "[" + std::to_string(index++) + "]: ";
        if (!item.IsObject()) {
            problems.push_back(where + "not an object");
            continue;
        }
        const Reader reader(item, where, problems);
        AppEvent event;
        // A campaign without an "ID" reads as 0, which is also its key in the map.
        event.id = reader.integer("ID");
        event.link = reader.string("Link");
        event.title = reader.string("Title");
        event.content = reader.string("Content");
        event.bonusAdd = reader.number("BonusAdd");
        event.bonusMulti = reader.number("BonusMulti");
        event.eventType = reader.integer("EventType");
        event.bundleId = reader.string("BundleId");
        readPictures(reader, event);
        // A later campaign with the same id replaces the earlier one.
        campaigns.insert_or_assign(event.id, std::move(event));
    }
    return campaigns;
}

AppVersion readInfo(const Value& object, std::vector<std::string>& problems) {
    const Reader info(object, "Info: ", problems);
    AppVersion version;
    version.versionCode = info.string("VersionCode");
    version.mustUpdate = info.boolean("MustUpdate");
    version.updateUrl = info.string("UpdateUrl");
    std::size_t room = ConfigAnswer::MaxCampaigns;
    // Both calls draw on the same room; events come first, and promotions get what is left.
    version.events = readCampaigns(info, "Events", room, problems);
    version.promotes = readCampaigns(info, "Promotes", room, problems);
    return version;
}

}  // namespace

std::optional<ConfigAnswer> ConfigAnswer::parse(const std::string& text,
                                                std::vector<std::string>& problems) {
    // The limit is inclusive: a text of exactly 1048576 bytes goes on to the next check.
    if (text.size() > MaxBytes) {
        problems.push_back("answer of " + std::to_string(text.size()) + " bytes is over the limit");
        return std::nullopt;
    }
    if (!stage::isJsonDepthWithin(text, MaxDepth)) {
        problems.push_back("nested deeper than " + std::to_string(MaxDepth) + " levels");
        return std::nullopt;
    }
    rapidjson::Document document;
    // By default the parser also reports an error when anything but white space follows the root
    // value.
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        problems.push_back(std::string("not JSON: ") +
                           rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                           std::to_string(document.GetErrorOffset()));
        return std::nullopt;
    }
    if (!document.IsObject()) {
        problems.push_back("not a JSON object");
        return std::nullopt;
    }
    // Checked here rather than through Reader::integer, which would turn a missing code into 0, no
    // longer distinguishable from a real status 0.
    const auto code = document.FindMember("Code");
    if (code == document.MemberEnd() || !code->value.IsInt()) {
        problems.push_back("no integer \"Code\"");
        return std::nullopt;
    }
    // From here on nothing refuses the answer; findings only tell what was left out.
    const Reader root(document, "", problems);
    ConfigAnswer answer;
    answer.code = code->value.GetInt();
    answer.message = root.string("Message");
    answer.url = root.string("Url");
    // Without an "Info" object the optional stays empty, which tells Config::onUpdate to keep the
    // version data it has.
    if (const Value* info = root.object("Info"))
        answer.info = readInfo(*info, problems);
    return answer;
}

}  // namespace lanterra
