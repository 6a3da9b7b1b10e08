#pragma once
// Whole-image routines: copies of compressed block rows, edge padding and mip-map generation.

#include <cstdint>

class PixelImageView;

// Copies the block rows of a compressed image into a destination whose block rows may be longer
// (and more); with zeroFill the rest of each destination row and the rows after the copy are
// cleared. Rows are clipped to the destination.
void CopyCompressedImageBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight,
                               uint8_t* destination, int destinationWidth, int destinationHeight, bool zeroFill);

// Fills the view outside its top-left width x height area by repeating the last column and row.
void PadImageEdges(const PixelImageView& view, int width, int height);

// Writes every level after the first of a 2D or volume image, each filtered down from the one
// before; the levels follow each other in memory.
void CreateMipMaps(uint8_t* data, int width, int height, int depth, int format);
