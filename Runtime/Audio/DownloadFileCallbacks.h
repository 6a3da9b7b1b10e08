#pragma once
// The kit's file callbacks of a download sound: the name handed to open is the download itself,
// and each opened file gets a DownloadCursor. Open and read answer "not ready" while bytes are
// missing; a read at the end of what arrived returns fewer bytes with kErrFileEndOfData.

class WWW;

struct DownloadCursor
{
    WWW* download;
    unsigned position;  // bytes read so far
    unsigned size;      // the size told to the kit at open
};

int DownloadFileOpen(const char* name, int unicode, unsigned* size, void** handle, void** userData);
int DownloadFileClose(void* handle, void* userData);
int DownloadFileRead(void* handle, void* buffer, unsigned wanted, unsigned* read, void* userData);
// Refused (kErrFileCouldNotSeek) for a download stream and past the told size.
int DownloadFileSeek(void* handle, unsigned position, void* userData);
