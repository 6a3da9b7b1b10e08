#pragma once
// OpenGL ES extension queries and entry-point lookup, shared by both GL back ends.

// Caches the extension text of the context a device is being created on; each device creation
// reads it again, so a second context never answers with the first one's list. Null: no
// extension string, and every query answers false.
void CacheGLExtensionString(const char* extensions);

// Whether name occurs in the cached extension text as a whole word (at the start or after a
// space, and followed by a space or the end). False for a null or empty name or one containing a
// space.
bool QueryGLExtension(const char* name);

// The driver's entry point of that name through eglGetProcAddress (which also finds extension
// functions); null when it has none.
void* LookupGLSymbol(const char* name);
