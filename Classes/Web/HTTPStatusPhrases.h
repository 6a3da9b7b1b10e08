#pragma once
// The reason phrases of HTTP status codes, as the download's error text names them.

// "Not Found" for 404; a code without a phrase of its own gets its class's phrase ("Client Error"
// for an unknown 4xx), and a code outside 100..599 "Unknown Status".
const char* HTTPStatusPhrase(int statusCode);
