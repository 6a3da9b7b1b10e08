#pragma once
// Result codes of the audio kit's operations: 0 is success; every failure has a text.

namespace AudioKit
{
enum Result
{
    kOK = 0,
    kErrBadCommand = 1,
    kErrChannelAlloc = 2,
    kErrFileBad = 19,
    kErrFileCouldNotSeek = 20,
    kErrFileEOF = 21,
    kErrFileEndOfData = 22,     // file callbacks: fewer bytes than asked, the end so far
    kErrFileNotFound = 23,
    kErrFormat = 25,
    kErrInitialized = 32,
    kErrUninitialized = 33,
    kErrInvalidHandle = 36,
    kErrInvalidParam = 37,
    kErrMemory = 43,
    kErrNotReady = 46,
    kErrFileNotReady = 54,      // file callbacks: the bytes are not there yet
    kErrOutputInit = 60,
};

// The kit's text for a code.
const char* ResultText(int code);
}
