#include "Tools/TestServer/ReplyBuilder.h"

#include "Tools/ServerKit/FrameCodec.h"

namespace testserver
{

using namespace serverkit;

namespace
{

bool ParseNumber(const std::string& s, long long& value)
{
    if (s.empty() || s.find_first_not_of("-0123456789") != std::string::npos)
        return false;
    try
    {
        value = std::stoll(s);
    }
    catch (...)
    {
        return false;
    }
    return true;
}

bool FieldPlaceholder(const google::protobuf::Message* message, const std::string& what, const std::string& numberText,
                      FieldRendering rendering, std::string& out, std::string& error)
{
    long long number = 0;
    if (!ParseNumber(numberText, number))
    {
        error = "bad field number in ${" + what + "}";
        return false;
    }
    if (!message)
    {
        error = "${" + what + "} has nothing to read from";
        return false;
    }
    return RenderField(*message, static_cast<int>(number), rendering, out, error);
}

bool Resolve(const std::string& name, const PlaceholderValues& values, FieldRendering rendering, std::string& out,
             std::string& error)
{
    if (name == "now_ms")
    {
        out = std::to_string(values.nowMs);
        return true;
    }
    if (name.compare(0, 8, "request.") == 0)
        return FieldPlaceholder(values.request, name, name.substr(8), rendering, out, error);
    if (name.compare(0, 5, "sent.") == 0)
    {
        size_t dot = name.find('.', 5);
        long long id = 0;
        if (dot == std::string::npos || !ParseNumber(name.substr(5, dot - 5), id))
        {
            error = "expected ${sent.<id>.<field>}";
            return false;
        }
        const google::protobuf::Message* sent = nullptr;
        if (values.sent)
        {
            auto it = values.sent->find(static_cast<int32_t>(id));
            if (it != values.sent->end())
                sent = it->second.get();
        }
        if (!sent)
        {
            error = "no reply " + std::to_string(id) + " was sent on this connection";
            return false;
        }
        return FieldPlaceholder(sent, name, name.substr(dot + 1), rendering, out, error);
    }
    if (values.settings)
    {
        auto it = values.settings->find(name);
        if (it != values.settings->end())
        {
            out = it->second;
            return true;
        }
    }
    error = "unknown placeholder ${" + name + "}";
    return false;
}

} // namespace

bool FillPlaceholders(const std::string& text, const PlaceholderValues& values, FieldRendering rendering,
                      std::string& out, std::string& error)
{
    out.clear();
    size_t at = 0;
    while (true)
    {
        size_t open = text.find("${", at);
        if (open == std::string::npos)
        {
            out.append(text, at, std::string::npos);
            return true;
        }
        size_t close = text.find('}', open);
        if (close == std::string::npos)
        {
            error = "unterminated placeholder";
            return false;
        }
        out.append(text, at, open - at);
        std::string value;
        if (!Resolve(text.substr(open + 2, close - open - 2), values, rendering, value, error))
            return false;
        out += value;
        at = close + 1;
    }
}

bool BuildReply(const ScenarioReply& reply, const PlaceholderValues& values, BuiltReply& built, std::string& error)
{
    std::string body;
    built.message.reset();
    switch (reply.kind)
    {
    case ScenarioReply::Kind::kEmpty:
        break;
    case ScenarioReply::Kind::kRaw:
        body = reply.raw;
        break;
    case ScenarioReply::Kind::kHeaderOnly:
        built.frame = EncodeFrameHeader(reply.declaredLength, reply.id).substr(0, reply.cut);
        return true;
    case ScenarioReply::Kind::kMessage:
    {
        const google::protobuf::Descriptor* contract = FindContract(reply.contract);
        if (!contract)
        {
            error = "no contract " + reply.contract + " in the schema";
            return false;
        }
        std::string text;
        if (!FillPlaceholders(reply.text, values, FieldRendering::kTextFormat, text, error))
            return false;
        built.message = NewContract(contract);
        if (!ParseContractText(text, *built.message, error))
            return false;
        built.message->SerializeToString(&body);
        break;
    }
    }
    built.frame = EncodeFrame(reply.id, body).substr(0, reply.cut);
    return true;
}

} // namespace testserver
