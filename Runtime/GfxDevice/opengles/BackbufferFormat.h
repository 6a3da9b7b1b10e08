#pragma once
// The current framebuffer's colour format from its bit depths, as both GL ES devices report it:
// 4444 -> 5, 565 -> 4, 5551 -> 6, anything else 0.
int BackbufferColorFormatFromBits();
