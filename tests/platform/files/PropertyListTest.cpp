/*
 * Parses property lists written out in the tests and checks the values, the answers to questions
 * of the wrong kind, and the reasons given for refusal. The plist helper wraps a body in the
 * header and root element, so a test spells out only the part it is about. On failure the parser
 * returns nothing and puts the reason in error.
 */
#include <gtest/gtest.h>

#include "platform/files/PropertyList.h"

namespace stage {
namespace {

// The body goes in without escaping, so it must already be valid XML for a test that expects to
// get past the XML stage.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>";
}

// A depth of 2 gives two opening tags and then two closing ones. The text is well formed at any
// depth, so only the limit on nesting can refuse it.
std::string nestedArrays(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<array>";
        close += "</array>";
    }
    return open + close;
}

TEST(PropertyListTest, ReadsEveryKindOfValue) {
    std::string error;
    const auto value = PropertyList::parse(
        plist("<dict>"
              "<key>text</key><string>Xin chào</string>"
              "<key>count</key><integer>-42</integer>"
              "<key>scale</key><real>1.5</real>"
              "<key>on</key><true/>"
              "<key>off</key><false/>"
              "<key>list</key><array><integer>1</integer><string>2</string></array>"
              "<key>inner</key><dict><key>x</key><string>y</string></dict>"
              "<key>empty</key><string/>"
              "</dict>"),
        error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(value->find("text")->asString(), "Xin chào");
    EXPECT_EQ(value->find("count")->asInteger(), -42);
    // Values convert between kinds where that makes sense: a number or a boolean reads as text,
    // and further down the string "2" reads as the integer 2.
    EXPECT_EQ(value->find("count")->asString(), "-42");
    EXPECT_DOUBLE_EQ(value->find("scale")->asReal(), 1.5);
    EXPECT_TRUE(value->find("on")->asBool());
    EXPECT_FALSE(value->find("off")->asBool());
    EXPECT_EQ(value->find("off")->asString(), "false");
    ASSERT_EQ(value->find("list")->asArray().size(), 2u);
    EXPECT_EQ(value->find("list")->asArray()[1].asInteger(), 2);
    EXPECT_EQ(value->find("inner")->find("x")->asString(), "y");
    EXPECT_EQ(value->find("empty")->asString(), "");
    // A missing key gives null, so the chained reads above rely on their keys being in the
    // document.
    EXPECT_EQ(value->find("absent"), nullptr);
}

TEST(PropertyListTest, WrongKindsAnswerEmptyValues) {
    const PlistValue text(std::string("abc"));
    EXPECT_TRUE(text.asArray().empty());
    EXPECT_TRUE(text.asDictionary().empty());
    EXPECT_EQ(text.find("x"), nullptr);
    // Text that is not a number reads as 0, which a caller cannot tell from a real zero without
    // checking the kind.
    EXPECT_EQ(text.asInteger(), 0);
    EXPECT_EQ(PlistValue().asString(), "");
}

TEST(PropertyListTest, AnEmptyPlistIsAnEmptyDictionary) {
    std::string error;
    const auto value = PropertyList::parse(plist(""), error);
    ASSERT_TRUE(value);
    // A root element with nothing in it is accepted, and callers get a dictionary they can search
    // at once.
    EXPECT_TRUE(value->isDictionary());
    EXPECT_TRUE(value->asDictionary().empty());
}

TEST(PropertyListTest, BadDocumentsAreRefusedWithTheReason) {
    struct Bad {
        const char* name;
        std::string xml;
        const char* reason;
    };
    // The rows go from the outside in: broken XML, then a missing root element, then faults in the
    // contents. Rows that do not use the helper are whole documents. The depth of 100 is merely
    // beyond the limit; it does not say where the limit lies.
    const Bad rows[] = {
        {"truncated XML", "<plist><dict><key>a</key><string>b", "not XML"},
        {"not XML at all", "\x01\x02garbage", "not XML"},
        {"no plist element", "<dict/>", "no <plist> element"},
        {"value without key", plist("<dict><string>b</string></dict>"), "expected <key>"},
        {"key without value", plist("<dict><key>a</key></dict>"), "has no value"},
        {"unknown element", plist("<dict><key>a</key><blob/></dict>"), "unknown element <blob>"},
        {"nested too deeply", plist(nestedArrays(100)), "nested too deeply"},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(PropertyList::parse(row.xml, error));
        // Only part of the message is compared, so the words around it may change.
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
}

TEST(PropertyListTest, MissingFileNamesThePath) {
    std::string error;
    EXPECT_FALSE(PropertyList::readFile("/nonexistent/strings.plist", error));
    // The path has to be in the reason, since the caller may pass the message on without saying
    // which file it was reading.
    EXPECT_NE(error.find("/nonexistent/strings.plist"), std::string::npos);
}

}  // namespace
}  // namespace stage
