#pragma once
// The one HTTP/1.1 request an account service connection carries: its request line, its headers
// (only Content-Length is read) and a body of exactly that length. The reader takes the bytes
// received so far and says whether they hold the whole request, need more, or can never be one.

#include <cstddef>
#include <string>

namespace accountservice
{

constexpr size_t kMaxHeaderBytes = 8192;
constexpr size_t kMaxBodyBytes = 4096;

struct HttpRequest
{
    std::string method;
    std::string path;
    std::string body;
};

enum class HttpParse
{
    kIncomplete,
    kComplete,
    kBad,
};

// On kBad, status is the HTTP status to answer with (400, 411, 413 or 505) and error says why.
HttpParse ParseHttpRequest(const std::string& bytes, HttpRequest& request, int& status, std::string& error);

} // namespace accountservice
