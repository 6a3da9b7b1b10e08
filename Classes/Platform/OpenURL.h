#pragma once
// Hands a URL to the desktop's opener.

// Opens an http or https URL given as UTF-8 with the system's handler ("xdg-open", started without
// a shell, the URL as its one argument). Text that is not valid UTF-8, is empty or has another
// scheme opens nothing; true when the opener was started.
bool OpenURLWithSystem(const char* url);
