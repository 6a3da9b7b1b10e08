#pragma once
// The downloads that scripts started (TarnuEngine.WWW) and have not disposed: each holds a
// reference that only the managed object's finalizer gives back.

// At shutdown, once the managed runtime is cleaned up and no finalizer releases them any more:
// cancels and releases every download a script still holds; later releases from scripts are
// ignored. Main thread.
void ReleaseScriptDownloads();
