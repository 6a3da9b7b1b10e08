#pragma once
// The managed layout caches and control state objects, kept by behaviour instance id and window id
// on the managed side, are dropped from here: a behaviour's cache when the behaviour goes, all of
// them (with the controls' state objects) when a level is loaded.

// Any thread (a behaviour may be released from mono's finalizer thread): the managed cache of the
// behaviour goes on the main thread, at once there or at the start of its next frame.
void ReleaseGUILayoutCache(int instanceID);
// Main thread.
void ClearGUILayoutCaches();
