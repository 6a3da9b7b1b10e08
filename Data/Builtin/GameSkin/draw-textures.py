#!/usr/bin/env python3
# Draws the built-in GUI skin's textures: small framed panels, one PNG per style state, in the
# folder of this script. Run it again after changing a colour; the PNGs are kept in the tree.
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def panel(name, size, fill, edge, corner=True, mark=None):
    width, height = size

    def pixel(x, y):
        last_x, last_y = x == width - 1, y == height - 1
        on_edge = x == 0 or y == 0 or last_x or last_y
        if corner and (x == 0 or last_x) and (y == 0 or last_y):
            return (0, 0, 0, 0)
        if mark is not None and width // 4 <= x < width - width // 4 and height // 4 <= y < height - height // 4:
            return mark
        return edge if on_edge else fill
    write_png(name, width, height, pixel)


GREY = (77, 77, 82, 255)
EDGE = (140, 140, 150, 255)
panel("box.png", (16, 16), (51, 51, 51, 204), (102, 102, 102, 230))
panel("button.png", (16, 16), GREY, EDGE)
panel("button hover.png", (16, 16), (102, 102, 110, 255), (170, 170, 180, 255))
panel("button active.png", (16, 16), (38, 38, 41, 255), EDGE)
panel("button on.png", (16, 16), (56, 84, 140, 255), EDGE)
panel("button on hover.png", (16, 16), (72, 104, 168, 255), (170, 170, 180, 255))
panel("toggle.png", (14, 14), (38, 38, 41, 255), EDGE)
panel("toggle hover.png", (14, 14), (64, 64, 70, 255), (170, 170, 180, 255))
panel("toggle active.png", (14, 14), (26, 26, 28, 255), EDGE)
panel("toggle on.png", (14, 14), (38, 38, 41, 255), EDGE, mark=(220, 220, 230, 255))
panel("toggle on hover.png", (14, 14), (64, 64, 70, 255), (170, 170, 180, 255), mark=(240, 240, 250, 255))
panel("toggle on active.png", (14, 14), (26, 26, 28, 255), EDGE, mark=(180, 180, 190, 255))
panel("textfield.png", (16, 16), (26, 26, 28, 255), (90, 90, 96, 255))
panel("textfield hover.png", (16, 16), (34, 34, 37, 255), (120, 120, 128, 255))
panel("textfield on.png", (16, 16), (20, 20, 22, 255), (110, 140, 200, 255))
panel("window.png", (16, 32), (40, 40, 44, 240), (90, 90, 96, 255))
panel("window on.png", (16, 32), (46, 46, 52, 250), (130, 130, 140, 255))
panel("horizontalslider.png", (16, 4), (26, 26, 28, 255), (90, 90, 96, 255))
panel("verticalslider.png", (4, 16), (26, 26, 28, 255), (90, 90, 96, 255))
panel("slider thumb.png", (10, 12), GREY, EDGE)
panel("slidert humb hover.png", (10, 12), (102, 102, 110, 255), (170, 170, 180, 255))
panel("slider thumb active.png", (10, 12), (38, 38, 41, 255), EDGE)
panel("horizontal scrollbar.png", (16, 14), (30, 30, 33, 230), (70, 70, 76, 255), corner=False)
panel("horizontal scrollbar thumb.png", (16, 10), GREY, EDGE)
panel("vertical scrollbar.png", (14, 16), (30, 30, 33, 230), (70, 70, 76, 255), corner=False)
panel("vertical scrollbar thumb.png", (10, 16), GREY, EDGE)
