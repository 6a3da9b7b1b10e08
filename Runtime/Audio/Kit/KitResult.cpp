/*
 * Translates the kit's numeric result codes into fixed English texts through a single switch, with
 * no state.
 */
#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
// The texts are string literals, so the pointer stays valid for the whole run and must not be
// freed. The result is never null, so it can go straight into a log message.
const char* ResultText(int code)
{
    switch (code)
    {
        case kOK: return "No errors.";
        case kErrBadCommand: return "Tried to call a function on a data type that does not allow this type of functionality.";
        case kErrChannelAlloc: return "Error trying to allocate a channel.";
        case kErrFileBad: return "Error loading file.";
        case kErrFileCouldNotSeek: return "Couldn't perform seek operation.";
        case kErrFileEndOfData: return "End of the data reached.";
        case kErrFileNotReady: return "The data is not there yet.";
        case kErrFileEOF: return "End of file unexpectedly reached while trying to read essential data (truncated data?).";
        case kErrFileNotFound: return "File not found.";
        case kErrFormat: return "Unsupported file or audio format.";
        case kErrInitialized: return "Cannot call this command after the system has been initialized.";
        case kErrUninitialized: return "This command failed because the system was not initialized.";
        case kErrInvalidHandle: return "An invalid object handle was used.";
        case kErrInvalidParam: return "An invalid parameter was passed to this function.";
        case kErrMemory: return "Not enough memory or resources.";
        case kErrNotReady: return "The operation could not be performed because the output is not ready.";
        case kErrOutputInit: return "Error initializing output device.";
        // Catches numbers that are not in Result, such as 3. As the parameter is a plain int, a
        // new enumerator without its own case would also end up here.
        default: return "Unknown error.";
    }
}
}
