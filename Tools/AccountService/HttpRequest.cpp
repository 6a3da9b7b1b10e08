/*
 * Judges the received bytes from scratch on every call and keeps nothing between calls, so the
 * caller passes the whole buffer again once more has arrived. Nothing is parsed until the blank
 * line that ends the head is there; then come the request line, the header lines and the body's
 * length. The method and path are filled in before the later checks, so the request counts only
 * after kComplete.
 */
#include "Tools/AccountService/HttpRequest.h"

#include <cctype>

#include "Tools/ServerKit/DecimalNumbers.h"

namespace accountservice
{

namespace
{

constexpr char kHeaderEnd[] = "\r\n\r\n";
// Nine digits reach 999999999 at most, which fits a 32-bit size_t, so the casts of value below
// keep it whole.
constexpr size_t kMaxLengthDigits = 9;

HttpParse Bad(int code, const char* why, int& status, std::string& error)
{
    status = code;
    error = why;
    return HttpParse::kBad;
}

std::string Lower(std::string text)
{
    // tolower is undefined for a negative char, so bytes from 0x80 up go through unsigned char
    // first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "METHOD SP path SP HTTP/1.x": false for anything else.
bool ParseRequestLine(const std::string& line, HttpRequest& request, bool& version11)
{
    size_t first = line.find(' ');
    size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (first == std::string::npos || first == 0 || second == std::string::npos || second == first + 1)
        return false;
    request.method = line.substr(0, first);
    request.path = line.substr(first + 1, second - first - 1);
    std::string version = line.substr(second + 1);
    // "HTTP/2" leaves version11 false but still returns true, so the caller answers 505 and not
    // 400.
    version11 = version == "HTTP/1.1" || version == "HTTP/1.0";
    return version.compare(0, 5, "HTTP/") == 0 && request.path[0] == '/';
}

} // namespace

HttpParse ParseHttpRequest(const std::string& bytes, HttpRequest& request, int& status, std::string& error)
{
    size_t headerEnd = bytes.find(kHeaderEnd);
    if (headerEnd == std::string::npos)
    {
        if (bytes.size() > kMaxHeaderBytes)
            return Bad(413, "the request's head is too long", status, error);
        return HttpParse::kIncomplete;
    }
    if (headerEnd > kMaxHeaderBytes)
        return Bad(413, "the request's head is too long", status, error);
    size_t lineEnd = bytes.find("\r\n");
    bool version11 = false;
    if (!ParseRequestLine(bytes.substr(0, lineEnd), request, version11))
        return Bad(400, "the request line is malformed", status, error);
    if (!version11)
        return Bad(505, "the request is not HTTP/1.0 or 1.1", status, error);

    bool hasLength = false;
    size_t length = 0;
    // The last header line's CRLF starts at headerEnd, so within this bound find succeeds. With no
    // headers, as in "GET / HTTP/1.1" and its blank line, lineEnd and headerEnd are both 14, at
    // starts at 16 and the loop is skipped.
    for (size_t at = lineEnd + 2; at < headerEnd + 2;)
    {
        size_t end = bytes.find("\r\n", at);
        std::string line = bytes.substr(at, end - at);
        at = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return Bad(400, "a header line has no name", status, error);
        std::string name = Lower(line.substr(0, colon));
        if (name == "transfer-encoding")
            return Bad(411, "a chunked body is not taken; the body needs a Content-Length", status, error);
        if (name != "content-length")
            continue;
        long long value = 0;
        // A repeated Content-Length passes if it gives the same number.
        if (!serverkit::ParseDigits(Trimmed(line.substr(colon + 1)), kMaxLengthDigits, value) ||
            (hasLength && static_cast<size_t>(value) != length))
            return Bad(400, "the Content-Length is malformed", status, error);
        hasLength = true;
        length = static_cast<size_t>(value);
    }
    if (request.method == "POST" && !hasLength)
        return Bad(411, "a form needs a Content-Length", status, error);
    if (length > kMaxBodyBytes)
        return Bad(413, "the body is too long", status, error);
    size_t bodyStart = headerEnd + 4;
    if (bytes.size() < bodyStart + length)
        return HttpParse::kIncomplete;
    // A GET without a length has length 0, so bytes after its blank line are refused here.
    if (bytes.size() > bodyStart + length)
        return Bad(400, "more bytes follow the body", status, error);
    request.body = bytes.substr(bodyStart, length);
    return HttpParse::kComplete;
}

} // namespace accountservice
