#pragma once
// The game's message contracts as protoc compiled them from the schema: lookup by name, text
// format in and out, and single field values for placeholders and checks.

#include <memory>
#include <set>
#include <string>

#include <google/protobuf/message.h>

namespace serverkit
{

// The contract socket_struct.<name>, or null.
const google::protobuf::Descriptor* FindContract(const std::string& name);
std::unique_ptr<google::protobuf::Message> NewContract(const google::protobuf::Descriptor* contract);

// Text format into the message; the error names line and column.
bool ParseContractText(const std::string& text, google::protobuf::Message& message, std::string& error);

enum class FieldRendering
{
    kTextFormat,  // as text format writes it: strings quoted and escaped
    kPlain        // the bare value: strings as they are
};
// A singular scalar field's value (its default when unset).
bool RenderField(const google::protobuf::Message& message, int number, FieldRendering rendering, std::string& out,
                 std::string& error);

// One line of text format; the fields numbered in `masked` (top level) show as "***".
std::string DescribeMessage(const google::protobuf::Message& message, const std::set<int>& masked);

} // namespace serverkit
