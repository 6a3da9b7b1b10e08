#pragma once
// Draws the lower-resolution render target over the whole system framebuffer: the target's GL
// texture, wrapped once in a LowerResBlitTexture, goes through the built-in "Hidden/BlitCopy"
// material with the render manager's window and the viewport set to the system size for the blit.
// Needs the graphics device; the framebuffer to draw into is bound by the caller and stays bound.

// Clears the bound framebuffer to (0, 0, 0, 0) and fills systemW x systemH with the texture of
// targetW x targetH, depth test off; the window rectangle and viewport are restored after.
void DrawLowerResBlit(unsigned texture, unsigned targetW, unsigned targetH, unsigned systemW, unsigned systemH);
