#!/usr/bin/env python3
"""Draws the preview pictures of the shipped styles as small PNG files.

Usage: make-previews.py DATA_FOLDER. Each picture is a sketch of a page of its style made of
filled rectangles; the output is the same on every run.
"""

import struct
import sys
import zlib

WIDTH, HEIGHT = 160, 120


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    def __init__(self, background):
        self.rows = [[hex_colour(background)] * WIDTH for _ in range(HEIGHT)]

    def rect(self, x, y, w, h, colour):
        rgb = hex_colour(colour)
        for row in range(max(0, y), min(HEIGHT, y + h)):
            for col in range(max(0, x), min(WIDTH, x + w)):
                self.rows[row][col] = rgb

    def text_lines(self, x, y, widths, colour, step=7):
        for i, w in enumerate(widths):
            self.rect(x, y + i * step, w, 3, colour)

    def png(self):
        raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in self.rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


BODY = [118, 124, 120, 96, 124, 110, 122, 70, 124, 116, 104]


def book():
    c = Canvas("FBF7EC")
    c.rect(52, 8, 12, 3, "6B3A1F")
    c.rect(74, 8, 12, 3, "6B3A1F")
    c.rect(96, 8, 12, 3, "6B3A1F")
    c.rect(55, 20, 50, 6, "8B0000")
    c.text_lines(20, 34, BODY, "5A5A5A")
    c.rect(70, 112, 20, 2, "B0A890")
    return c


def xmldoc():
    c = Canvas("FBF7EC")
    c.rect(50, 8, 60, 6, "2B2B2B")
    c.rect(56, 20, 16, 3, "6B3A1F")
    c.rect(88, 20, 16, 3, "6B3A1F")
    c.rect(14, 29, 132, 1, "D8CCB0")
    c.text_lines(14, 35, [124, 104, 130, 90, 120, 128, 84, 116, 100, 126], "5A5A5A")
    c.rect(14, 106, 132, 1, "D8CCB0")
    return c


def index_list():
    c = Canvas("FFFFFF")
    c.rect(62, 8, 36, 6, "222222")
    for i in range(11):
        y = 24 + i * 8
        c.rect(24, y, 6, 3, "9A9A9A")
        c.rect(34, y, [70, 54, 88, 62, 76, 48, 90, 66, 58, 80, 72][i], 3, "1F4E79")
    return c


def index_tree():
    c = Canvas("FFFFFF")
    c.rect(62, 8, 36, 6, "222222")
    entries = [(0, "8A6D3B", 40), (1, "1F4E79", 60), (1, "1F4E79", 48), (1, "8A6D3B", 36),
               (2, "1F4E79", 52), (2, "1F4E79", 44), (0, "8A6D3B", 46), (1, "1F4E79", 66),
               (1, "1F4E79", 50), (0, "1F4E79", 58), (0, "1F4E79", 42)]
    for i, (depth, colour, width) in enumerate(entries):
        x = 20 + depth * 14
        y = 24 + i * 8
        if depth:
            c.rect(x - 8, y - 5, 1, 8, "B0B0B0")
        c.rect(x, y, 4, 3, colour)
        c.rect(x + 8, y, width, 3, colour)
    return c


PICTURES = {
    "styles/book/preview.png": book,
    "styles/xmldoc/preview.png": xmldoc,
    "indexstyles/list/preview.png": index_list,
    "indexstyles/tree/preview.png": index_tree,
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-previews.py DATA_FOLDER")
    for path, draw in PICTURES.items():
        with open(sys.argv[1] + "/" + path, "wb") as out:
            out.write(draw().png())


if __name__ == "__main__":
    main()
