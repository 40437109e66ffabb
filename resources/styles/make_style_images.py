#!/usr/bin/env python3
"""Draws the small images of the application style sheet (check indicators and
combo box arrows) into images/. Run it again after changing a colour here."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images")


def write_png(name, width, height, pixels):
    """pixels: list of rows of (r, g, b, a)."""
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)


def checkbox(checked, border, fill, mark, alpha=255):
    size = 15
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            edge = x in (0, size - 1) or y in (0, size - 1)
            colour = border if edge else fill
            if checked and not edge:
                # A tick from (3, 7) down to (6, 10) and up to (11, 4), two pixels thick.
                on_down = 3 <= x <= 6 and y - x in (4, 5)
                on_up = 6 <= x <= 11 and x + y in (16, 17)
                if on_down or on_up:
                    colour = mark
            row.append(colour + (alpha,))
        rows.append(row)
    return size, size, rows


def arrow(colour):
    width, height = 9, 5
    rows = []
    for y in range(height):
        rows.append([colour + (255,) if y <= x <= width - 1 - y else (0, 0, 0, 0) for x in range(width)])
    return width, height, rows


STATES = {
    "": ((40, 40, 40), (225, 225, 225), (30, 30, 30), 255),
    "_hover": ((90, 90, 90), (245, 245, 245), (30, 30, 30), 255),
    "_pressed": ((20, 20, 20), (190, 190, 190), (10, 10, 10), 255),
    "_disabled": ((90, 90, 90), (150, 150, 150), (90, 90, 90), 160),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for suffix, (border, fill, mark, alpha) in STATES.items():
        write_png("checkbox_checked%s.png" % suffix, *checkbox(True, border, fill, mark, alpha))
        write_png("checkbox_unchecked%s.png" % suffix, *checkbox(False, border, fill, mark, alpha))
    write_png("combobox_downarrow.png", *arrow((150, 150, 150)))
    write_png("combobox_downarrow_on.png", *arrow((200, 200, 200)))
