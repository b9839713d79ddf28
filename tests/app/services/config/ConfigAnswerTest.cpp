/*
 * Feeds JSON texts to ConfigAnswer::parse() and checks both of its results: the optional answer
 * and the list of problems it fills. Three outcomes are told apart: an answer without problems, an
 * answer that stands although parts of it were dropped, and no answer with a single problem that
 * says why. The tests work on strings alone and need no server; most are tables whose rows are run
 * through the same checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/services/config/ConfigAnswer.h"

namespace lanterra {
namespace {

// The pictures text is pasted as it is between the brackets of ImgUrls, so it must be empty or a
// comma-separated list of strings that already have their JSON quotes. The other members are the
// same for each id.
std::string campaign(int id, const std::string& pictures) {
    return R"({"ID":)" + std::to_string(id) +
           R"(,"Link":"https://example.test/p","Title":"T","Content":"C","BonusAdd":1.5,)"
           R"("BonusMulti":2,"EventType":3,"BundleId":"com.example.game","ImgUrls":[)" +
           pictures + "]}";
}

TEST(ConfigAnswerTest, AFullAnswerIsRead) {
    const std::string text = R"({"Code":1,"Message":"hi","Url":"https://example.test/n","Info":{)"
                             R"("VersionCode":"2.0","MustUpdate":true,"UpdateUrl":"https://u",)"
                             R"("Events":[)" +
                             campaign(4, R"("http://a.test/e.png")") + R"(],"Promotes":[)" +
                             campaign(7, R"("https://b.test/1.jpg","https://b.test/2.png")") + "," +
                             campaign(3, "") + "]}}";
    // A returned answer does not mean that nothing was wrong, since parse() can drop a member and
    // still succeed. The list has to be checked as well.
    std::vector<std::string> problems;
    const auto answer = ConfigAnswer::parse(text, problems);
    ASSERT_TRUE(answer);
    // The streamed part is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(answer->code, 1);
    EXPECT_EQ(answer->message, "hi");
    EXPECT_EQ(answer->url, "https://example.test/n");
    ASSERT_TRUE(answer->info);
    EXPECT_EQ(answer->info->versionCode, "2.0");
    EXPECT_TRUE(answer->info->mustUpdate);
    EXPECT_EQ(answer->info->updateUrl, "https://u");
    ASSERT_EQ(answer->info->events.size(), 1u);
    ASSERT_EQ(answer->info->promotes.size(), 2u);
    // Campaigns are looked up by their ID, not by their place in the array: the key 7 is the first
    // promotion sent and 3 the second.
    const AppEvent& promotion = answer->info->promotes.at(7);
    EXPECT_EQ(promotion.link, "https://example.test/p");
    EXPECT_EQ(promotion.bundleId, "com.example.game");
    EXPECT_FLOAT_EQ(promotion.bonusAdd, 1.5f);
    EXPECT_FLOAT_EQ(promotion.bonusMulti, 2.0f);
    EXPECT_EQ(promotion.eventType, 3);
    EXPECT_EQ(promotion.imgUrls.size(), 2u);
    EXPECT_TRUE(answer->info->promotes.at(3).imgUrls.empty());
}

TEST(ConfigAnswerTest, MembersAreOptionalAndLaterCampaignsReplaceEarlierOnes) {
    struct Row {
        const char* text;
        bool hasInfo;
        std::size_t promotes;
        const char* link;  // of promotion 5 when there is one
    };
    // The third row sends ID 5 twice: one entry is left and its link is "b", the later one. In the
    // last row a null Message counts as absent and raises no problem, unlike a Message of another
    // type, and the missing Link reads as an empty string.
    const Row rows[] = {
        {R"({"Code":0})", false, 0, ""},
        {R"({"Code":2,"Info":{}})", true, 0, ""},
        {R"({"Code":2,"Info":{"Promotes":[{"ID":5,"Link":"a"},{"ID":5,"Link":"b"}]}})", true, 1,
         "b"},
        {R"({"Code":2,"Message":null,"Info":{"Promotes":[{"ID":5}]}})", true, 1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<std::string> problems;
        const auto answer = ConfigAnswer::parse(row.text, problems);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(answer->info.has_value(), row.hasInfo);
        // Info is optional, so its lists may be read only once it is known to be there.
        if (answer->info) {
            EXPECT_EQ(answer->info->promotes.size(), row.promotes);
            if (row.promotes != 0) {
                EXPECT_EQ(answer->info->promotes.at(5).link, row.link);
            }
        }
    }
}

// Faults that concern the answer as a whole: no answer comes back, not even a partial one, and
// exactly one problem names the cause.
TEST(ConfigAnswerTest, RefusedAnswers) {
    struct Row {
        std::string text;
        const char* reason;
        const char* message;
    };
    // The padding alone is MaxBytes long, so the JSON around it takes the text past the limit
    // whatever that limit is. The nesting limit leaves room for real answers: root object, Info,
    // Promotes, campaign and ImgUrls make five levels. The last row goes on nesting inside ImgUrls
    // until it passes eight.
    const Row rows[] = {
        {"", "empty body", "not JSON"},
        {"<html>502 Bad Gateway</html>", "an error page", "not JSON"},
        {R"({"Code":1)", "cut off", "not JSON"},
        {"[1,2]", "an array", "not a JSON object"},
        {R"("Code")", "a string", "not a JSON object"},
        {R"({"Message":"x"})", "no Code", "no integer \"Code\""},
        {R"({"Code":"1"})", "Code as text", "no integer \"Code\""},
        {R"({"Code":1.5})", "Code not whole", "no integer \"Code\""},
        {R"({"Code":null})", "Code null", "no integer \"Code\""},
        {"{\"Code\":1,\"Message\":\"" + std::string(ConfigAnswer::MaxBytes, 'x') + "\"}",
         "over a mebibyte", "over the limit"},
        // Freeing such a value would recurse once a level and overflow the stack.
        {R"({"Code":1,"x":)" + std::string(200000, '[') + std::string(200000, ']') + "}",
         "200000 nested arrays", "nested deeper than 8"},
        {R"({"Code":1,"Info":{"Promotes":[{"ImgUrls":[[[[[["x"]]]]]]}]}})",
         "pictures nested past the answer's shape", "nested deeper than 8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        std::vector<std::string> problems;
        EXPECT_FALSE(ConfigAnswer::parse(row.text, problems));
        // Checked with ASSERT because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(row.message), std::string::npos) << problems[0];
    }
}

// 100 campaigns of three pictures each once filled the data folder with
// 382 MB: one answer brings a dozen campaigns of two pictures at most.
TEST(ConfigAnswerTest, OnlyTheFirstCampaignsAndPicturesAreTaken) {
    // Ids 0 to 4 become events and 5 to 99 promotions, which makes 5 and 95 campaigns. Ids 0 and 5
    // open their lists and therefore get no comma in front.
    std::string events, promotions;
    for (int id = 0; id < 100; ++id) {
        const std::string pictures = R"("https://cdn.test/)" + std::to_string(id) +
                                     R"(a.png","https://cdn.test/b.png","https://cdn.test/c.png")";
        (id < 5 ? events : promotions) += (id == 0 || id == 5 ? "" : ",") + campaign(id, pictures);
    }
    std::vector<std::string> problems;
    const auto answer = ConfigAnswer::parse(
        R"({"Code":1,"Info":{"Events":[)" + events + R"(],"Promotes":[)" + promotions + "]}}",
        problems);
    ASSERT_TRUE(answer && answer->info);
    EXPECT_EQ(answer->info->events.size(), 5u);
    // Both lists draw on one limit. With 12 campaigns allowed, the 5 events leave room for 7 of
    // the 95 promotions.
    EXPECT_EQ(answer->info->promotes.size(), ConfigAnswer::MaxCampaigns - 5);
    // Pointers let one loop run over both maps without copying them. Each campaign was sent with
    // three pictures, so each has to be cut down to the limit.
    for (const auto* campaigns : {&answer->info->events, &answer->info->promotes}) {
        for (const auto& [id, campaign] : *campaigns)
            EXPECT_EQ(campaign.imgUrls.size(), ConfigAnswer::MaxPicturesPerCampaign) << id;
    }
    // The message is searched for in the whole list, so the check does not depend on its position
    // or on what else was reported.
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "Promotes: campaigns past the first 12 ignored"),
              problems.end());
}

// A wrong type below the top-level Code costs only the member concerned: the answer is still
// returned with its Code, and one problem is noted.
TEST(ConfigAnswerTest, MembersOfTheWrongTypeReadAsAbsent) {
    struct Row {
        const char* text;
        const char* reason;
        const char* problem;
    };
    // The last three rows have pictures of the right JSON type whose addresses are refused: a file
    // address, an ftp address and a relative path. They count as one problem each, just like a
    // wrong type.
    const Row rows[] = {
        {R"({"Code":1,"Message":5})", "message a number", "\"Message\" is not a string"},
        {R"({"Code":1,"Info":[]})", "info an array", "\"Info\" is not an object"},
        {R"({"Code":1,"Info":{"MustUpdate":"yes"}})", "flag as text",
         "\"MustUpdate\" is not a boolean"},
        {R"({"Code":1,"Info":{"Promotes":{"ID":1}}})", "list an object",
         "\"Promotes\" is not an array"},
        {R"({"Code":1,"Info":{"Promotes":[7]}})", "campaign a number",
         "Promotes[0]: not an object"},
        {R"({"Code":1,"Info":{"Promotes":[{"ID":"7"}]}})", "id as text",
         "\"ID\" is not an integer"},
        {R"({"Code":1,"Info":{"Promotes":[{"ID":1,"ImgUrls":[3]}]}})", "picture a number",
         "not a string"},
        {R"({"Code":1,"Info":{"Promotes":[{"ID":1,"ImgUrls":["file:///etc/passwd"]}]}})",
         "local file", "picture address refused"},
        {R"({"Code":1,"Info":{"Promotes":[{"ID":1,"ImgUrls":["ftp://x.test/a.png"]}]}})", "ftp",
         "picture address refused"},
        {R"({"Code":1,"Info":{"Promotes":[{"ID":1,"ImgUrls":["../../a.png"]}]}})", "relative path",
         "picture address refused"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        std::vector<std::string> problems;
        const auto answer = ConfigAnswer::parse(row.text, problems);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->code, 1);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(row.problem), std::string::npos) << problems[0];
        // When Info itself has the wrong type it is absent, and there is nothing further to look
        // at. Otherwise a flag sent as text must have stayed false, and a campaign that was kept
        // must hold no picture.
        if (answer->info) {
            EXPECT_FALSE(answer->info->mustUpdate);
            for (const auto& [id, promotion] : answer->info->promotes)
                EXPECT_TRUE(promotion.imgUrls.empty());
        }
    }
}

}  // namespace
}  // namespace lanterra
