#pragma once
// The native side of the scripts' displays, over the display manager. A display is named by its
// connection's address; null (the built-in display of the scripts) names the main one. Each call
// first makes sure the display has a surface.

class DisplayConnection;

// The connection a script's display names, or null when it is gone.
DisplayConnection* FindDisplayConnection(const void* display);
// Builds the surface with the player's colour and depth settings when it has none yet.
void EnsureDisplaySurface(DisplayConnection& display);
// The system size of a display (0 x 0 for one that is gone); the rendering extent answers the same.
void GetDisplaySystemExtent(const void* display, int& width, int& height);
// The device's wrappers of the colour and depth buffers (null for a display that is gone).
void GetDisplayRenderingBuffers(const void* display, void*& color, void*& depth);
// The main display goes through the screen manager ("Requesting Resolution: <w>x<h>" and a queued,
// full-screen change); another one rebuilds after its next present.
void SetDisplayRenderingResolution(const void* display, int width, int height);
void RequestMainRenderingResolution(unsigned width, unsigned height);
