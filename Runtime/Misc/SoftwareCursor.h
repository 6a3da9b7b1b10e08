#pragma once
// A cursor image drawn by the engine at the mouse position on top of each rendered frame; the
// player settings install their default cursor. One process-wide state, made on first use.
// Main thread only.

class Object;

// A null texture keeps the current cursor; otherwise the texture (a Texture2D) and its hotspot,
// the pixel that sits at the mouse position.
void SetSoftwareCursor(Object* texture, float hotspotX, float hotspotY);
// After the GUI in every rendered frame.
void DrawSoftwareCursor();
// Engine shutdown.
void DestroySoftwareCursorState();
