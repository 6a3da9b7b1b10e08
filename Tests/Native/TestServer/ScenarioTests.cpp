/*
 * Tests the scenario language in its three stages. ParseScenario turns text into scripts and
 * settings and reports syntax errors; CheckScenario on a server then tries the replies and checks
 * against the protobuf schema; FillPlaceholders puts values into the text. Errors found in a
 * scenario carry the name given to the parser and a line number, here "t:2:", and the tables
 * compare them word for word.
 */
#include <gtest/gtest.h>

#include "Tools/TestServer/ReplyBuilder.h"
#include "Tools/TestServer/Scenario.h"
#include "Tools/TestServer/TestServer.h"
#include "socket_struct.pb.h"

using namespace testserver;
using namespace serverkit;

TEST(Scenario, ReadsScriptsRepliesAndSettings)
{
    Scenario s;
    std::string error;
    // The script mixes the forms that are easy to misread: a '#' inside quotes, a '}' inside a
    // quoted value, a body over several lines, and modifiers that follow the replies they belong
    // to.
    ASSERT_TRUE(ParseScenario("set token \"secret # not a comment\"\n"
                              "on 10102 SocketStruct011   # sign-in\n"
                              "  refuse 3 ${token}\n"
                              "  check 5 \"10001\"\n"
                              "  reply 10105 SocketStruct084 { field1: 5 }\n"
                              "  reply 10102 SocketStruct285 {\n"
                              "    field3 { field1: 1 field2 { field2: \"a}b\" } }\n"
                              "  }\n"
                              "  reply 0 raw 01 02 ff\n"
                              "  reply 10201 length 7\n"
                              "  reply 10118\n"
                              "  cut 3\n"
                              "  split 2\n"
                              "  close\n"
                              "  bind-account 1\n"
                              "end\n"
                              "on 10000 SocketStruct006\n"
                              "  gm-only\n"
                              "end\n",
                              "t", s, error))
        << error;
    // A '#' starts a comment only outside quotes, as the "# sign-in" after the contract name does.
    EXPECT_EQ(s.settings["token"], "secret # not a comment");
    const ScenarioScript& script = s.scripts.at(10102);
    // Both refuse and check lines land in checks, in script order; the refuse flag tells them
    // apart.
    ASSERT_EQ(script.checks.size(), 2u);
    EXPECT_TRUE(script.checks[0].refuse);
    EXPECT_EQ(script.checks[1].expected, "10001");
    ASSERT_EQ(script.replies.size(), 5u);
    // The body is kept as the raw text between the braces, spaces included, and ends in a newline.
    EXPECT_EQ(script.replies[0].text, " field1: 5 \n");
    // The brace inside the quoted "a}b" must not count towards the nesting, or the body would end
    // early.
    EXPECT_NE(script.replies[1].text.find("a}b"), std::string::npos);
    EXPECT_EQ(script.replies[2].raw, std::string("\x01\x02\xFF", 3));
    EXPECT_EQ(script.replies[3].declaredLength, 7);
    // A cut belongs to the reply before it, here the fifth, while split and close belong to the
    // script as a whole.
    EXPECT_EQ(script.replies[4].cut, 3u);
    EXPECT_EQ(script.split, 2u);
    EXPECT_TRUE(script.close);
    EXPECT_EQ(script.bindAccountField, 1);
    EXPECT_FALSE(script.gmOnly);
    EXPECT_TRUE(s.scripts.at(10000).gmOnly);
}

TEST(Scenario, RefusesMalformedTextNamingTheLine)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"on 10102\n  reply 1 SocketStruct084 {\n", "t:2: reply body without its closing '}'"},
        {"on 10102\n", "t:1: block without 'end'"},
        {"on abc\nend\n", "t:1: bad request id 'abc'"},
        {"on 10118\nend\non 10118\nend\n", "t:3: request 10118 has a script already"},
        {"hello\n", "t:1: expected 'set', 'on' or 'refusal'"},
        {"on 1\n  reply 2 raw 0g\nend\n", "t:2: bad hex bytes"},
        {"on 1\n  check 0 x\nend\n", "t:2: expected a field number"},
        {"refusal\n  close\nend\n", "t:2: a refusal holds only replies and cuts"},
        {"set a ${b}\n", "t:1: a setting cannot hold a placeholder"},
    };
    for (const Case& c : cases)
    {
        Scenario s;
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, "t", s, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Scenario, CheckBuildsEveryReplyAgainstTheSchema)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // Each of these texts parses, so the error can only come from CheckScenario. Columns count
    // from 1 within the body text, whose first character is the space after '{': in " field9: 1 "
    // the colon is column 8, and in the next case the opening quote of "text" is column 10.
    const Case cases[] = {
        {"on 1\n  reply 2 NoSuchStruct { }\nend\n", "t:2: no contract NoSuchStruct in the schema"},
        {"on 1\n  reply 2 SocketStruct084 { field9: 1 }\nend\n", "t:2: SocketStruct084 line 1, column 8: Message type \"socket_struct.SocketStruct084\" has no field named \"field9\"."},
        {"on 1\n  reply 2 SocketStruct084 { field1: \"text\" }\nend\n", "t:2: SocketStruct084 line 1, column 10: Expected integer, got: \"text\""},
        {"on 1\n  reply 2 SocketStruct084 { field1: ${nothing} }\nend\n", "t:2: unknown placeholder ${nothing}"},
        {"on 1 SocketStruct083\n  reply 2 SocketStruct084 { field1: ${request.2} }\nend\n", "t:2: SocketStruct083 has no single value field 2"},
        {"on 1\n  reply 2 SocketStruct084 { field1: ${request.1} }\nend\n", "t:2: ${request.1} has nothing to read from"},
        {"on 1 SocketStruct083\n  check 1 ${sent.5.1}\nend\n", "t:2: no reply 5 was sent on this connection"},
        {"on 1\n  check 1 2\nend\n", "t:2: a check needs the request's contract"},
        {"on 1 NoSuchStruct\nend\n", "t:1: no contract NoSuchStruct in the schema"},
    };
    for (const Case& c : cases)
    {
        Scenario s;
        std::string error;
        ASSERT_TRUE(ParseScenario(c.text, "t", s, error)) << error;
        // The scenario moves into the server, so each case needs a freshly parsed one.
        TestServer server(std::move(s));
        EXPECT_FALSE(server.CheckScenario(error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Scenario, PlaceholdersTakeRequestFieldsQuotedInBodiesAndBareInChecks)
{
    socket_struct::SocketStruct011 request;
    request.set_field3("say \"hi\"");
    request.set_field6(-4);
    std::map<std::string, std::string> settings = {{"port", "8080"}};
    PlaceholderValues values{&settings, &request, nullptr, 1234};
    std::string out, error;
    // Text format adds quotes and escapes to string fields so that the result can stand in a reply
    // body; numbers, settings and the time go in as they are. The 1234 in values is what ${now_ms}
    // yields.
    ASSERT_TRUE(FillPlaceholders("${request.3} ${request.6} ${port} ${now_ms}", values, FieldRendering::kTextFormat, out, error));
    EXPECT_EQ(out, "\"say \\\"hi\\\"\" -4 8080 1234");
    // Plain rendering leaves out quotes and escapes, as a check compares bare values. The result
    // replaces the earlier content of out and is not appended to it.
    ASSERT_TRUE(FillPlaceholders("${request.3}", values, FieldRendering::kPlain, out, error));
    EXPECT_EQ(out, "say \"hi\"");
    EXPECT_FALSE(FillPlaceholders("${port", values, FieldRendering::kPlain, out, error));
    EXPECT_EQ(error, "unterminated placeholder");
}
