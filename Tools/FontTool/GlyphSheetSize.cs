// The width and height of a glyph sheet, read from the header of its PNG file (the signature and
// the first chunk, which must be the image header).
using System;
using System.IO;

namespace FontTool
{
    public static class GlyphSheetSize
    {
        static readonly byte[] Signature = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A };
        const int HeaderBytes = 24;

        // False, with the reason, when the file cannot be read or is no PNG.
        public static bool Read(string path, out int width, out int height, out string error)
        {
            width = height = 0;
            var header = new byte[HeaderBytes];
            int read = 0;
            try
            {
                using (FileStream stream = File.OpenRead(path))
                {
                    int got;
                    while (read < HeaderBytes && (got = stream.Read(header, read, HeaderBytes - read)) > 0)
                        read += got;
                }
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                error = "the glyph sheet '" + path + "' cannot be read: " + e.Message;
                return false;
            }
            for (int i = 0; i < Signature.Length; ++i)
                if (i >= read || header[i] != Signature[i])
                {
                    error = "the glyph sheet '" + path + "' is no PNG file";
                    return false;
                }
            if (read < HeaderBytes || header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
            {
                error = "the glyph sheet '" + path + "' has no image header (truncated?)";
                return false;
            }
            width = BigEndian(header, 16);
            height = BigEndian(header, 20);
            if (width <= 0 || height <= 0)
            {
                error = "the glyph sheet '" + path + "' declares the size " + width + " x " + height;
                return false;
            }
            error = null;
            return true;
        }

        static int BigEndian(byte[] bytes, int at)
        {
            return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
        }
    }
}
