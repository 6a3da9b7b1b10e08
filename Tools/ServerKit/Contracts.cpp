/*
 * Gives access to the generated message classes by name and field number, through descriptors and
 * reflection. A name becomes a descriptor in FindContract, a descriptor an empty message in
 * NewContract, and ParseContractText fills that message from text. RenderField and DescribeMessage
 * turn a message back into text without changing it.
 */
#include "Tools/ServerKit/Contracts.h"

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include "socket_struct.pb.h"

namespace serverkit
{

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::TextFormat;

const Descriptor* FindContract(const std::string& name)
{
    // Going through a generated class keeps the schema's object file in every program that links this.
    return socket_struct::SocketStruct001::descriptor()->file()->FindMessageTypeByName(name);
}

std::unique_ptr<Message> NewContract(const Descriptor* contract)
{
    // The factory keeps the prototype, and New() makes a separate message that the caller owns.
    // The descriptor must be non-null and of a generated class, so a failed FindContract has to be
    // caught before this call.
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(contract)->New());
}

namespace
{

class FirstErrorCollector : public google::protobuf::io::ErrorCollector
{
public:
    void AddError(int line, int column, const std::string& message) override
    {
        if (text.empty())
            text = "line " + std::to_string(line + 1) + ", column " + std::to_string(column + 1) + ": " + message;
    }
    std::string text;
};

} // namespace

bool ParseContractText(const std::string& text, Message& message, std::string& error)
{
    FirstErrorCollector errors;
    TextFormat::Parser parser;
    parser.RecordErrorsTo(&errors);
    // Parsing clears the message first, and a failure can leave it partly filled.
    if (parser.ParseFromString(text, &message))
        return true;
    error = message.GetDescriptor()->name() + " " + (errors.text.empty() ? "does not parse" : errors.text);
    return false;
}

bool RenderField(const Message& message, int number, FieldRendering rendering, std::string& out, std::string& error)
{
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByNumber(number);
    if (!field || field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
    {
        error = message.GetDescriptor()->name() + " has no single value field " + std::to_string(number);
        return false;
    }
    // Bytes fields have this C++ type too, so kPlain gives their raw bytes. The -1 below is the
    // index protobuf expects for a field that is not repeated.
    if (rendering == FieldRendering::kPlain && field->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
        out = message.GetReflection()->GetString(message, field);
    else
        TextFormat::PrintFieldValueToString(message, field, -1, &out);
    return true;
}

std::string DescribeMessage(const Message& message, const std::set<int>& masked)
{
    const Message* shown = &message;
    std::unique_ptr<Message> copy;
    for (int number : masked)
    {
        const FieldDescriptor* field = message.GetDescriptor()->FindFieldByNumber(number);
        if (!field || field->is_repeated() || !message.GetReflection()->HasField(message, field))
            continue;
        // The copy is made at the first field that needs masking, so a message with nothing to
        // mask is printed directly and the caller's message stays untouched.
        if (!copy)
        {
            copy.reset(message.New());
            copy->CopyFrom(message);
            shown = copy.get();
        }
        // Only string and bytes fields can hold the mark; a field of another type is cleared and
        // so drops out of the line.
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
            copy->GetReflection()->SetString(copy.get(), field, "***");
        else
            copy->GetReflection()->ClearField(copy.get(), field);
    }
    TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    std::string text;
    printer.PrintToString(*shown, &text);
    // Single-line mode leaves a space after the last field.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace serverkit
