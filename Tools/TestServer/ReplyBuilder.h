#pragma once
// Turns a scenario reply into the bytes of its frame: ${...} placeholders filled in, the text
// format body parsed against its contract and serialised by protoc's code.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Tools/ServerKit/Contracts.h"
#include "Tools/TestServer/Scenario.h"

namespace testserver
{

using SentReplies = std::map<int32_t, std::unique_ptr<google::protobuf::Message>>;

// Where placeholders take their values: ${now_ms} the server time in milliseconds since 1970,
// ${request.N} field N of the request being answered, ${sent.ID.N} field N of the last reply ID
// sent on this connection, ${name} the scenario setting `name`.
struct PlaceholderValues
{
    const std::map<std::string, std::string>* settings = nullptr;
    const google::protobuf::Message* request = nullptr;
    const SentReplies* sent = nullptr;
    int64_t nowMs = 0;
};

bool FillPlaceholders(const std::string& text, const PlaceholderValues& values, serverkit::FieldRendering rendering,
                      std::string& out, std::string& error);

struct BuiltReply
{
    std::string frame;                                  // what leaves, cut already applied
    std::unique_ptr<google::protobuf::Message> message; // the decoded body of a contract reply
};

bool BuildReply(const ScenarioReply& reply, const PlaceholderValues& values, BuiltReply& built, std::string& error);

} // namespace testserver
