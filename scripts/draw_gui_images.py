#!/usr/bin/env python3
"""Draws the compiled-in cursor images (32 x 32) and the section and help icons
(16 x 16) of the GUI foundation as PNG files. Run from the repository root:
    python3 scripts/draw_gui_images.py
The shapes are drawn as black masks with a one-pixel white outline, so they stay
visible on dark and bright backgrounds."""

import math
import os
import struct
import zlib


def write_png(path, width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels[y * width + x])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Mask:
    def __init__(self, size):
        self.size = size
        self.on = [[False] * size for _ in range(size)]

    def set(self, x, y):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.on[y][x] = True

    def disc(self, cx, cy, r):
        for y in range(self.size):
            for x in range(self.size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.on[y][x] = True

    def ring(self, cx, cy, r, w=1.0):
        for y in range(self.size):
            for x in range(self.size):
                d = math.hypot(x - cx, y - cy)
                if r - w / 2 <= d <= r + w / 2:
                    self.on[y][x] = True

    def line(self, x0, y0, x1, y1, w=1.0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 4) + 1
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            if w <= 1.0:
                self.set(int(round(x)), int(round(y)))
            else:
                self.disc(x, y, w / 2)

    def polygon(self, pts):
        for y in range(self.size):
            for x in range(self.size):
                px, py = x + 0.5, y + 0.5
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.on[y][x] = True

    def rect(self, x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y)

    def render(self, fill=(0, 0, 0, 255), outline=(255, 255, 255, 255)):
        n = self.size
        pixels = [(0, 0, 0, 0)] * (n * n)
        for y in range(n):
            for x in range(n):
                if self.on[y][x]:
                    pixels[y * n + x] = fill
                elif any(
                    0 <= x + dx < n and 0 <= y + dy < n and self.on[y + dy][x + dx]
                    for dx in (-1, 0, 1)
                    for dy in (-1, 0, 1)
                ):
                    pixels[y * n + x] = outline
        return pixels


def stamp(m):
    m.rect(22, 22, 30, 23)
    m.rect(22, 28, 30, 29)
    m.rect(22, 22, 23, 29)
    m.rect(29, 22, 30, 29)


def arrow(m):
    m.polygon([(0, 0), (0, 22), (5, 17), (9, 26), (12, 25), (8, 16), (15, 16)])


def pipette(m):
    m.line(1, 30, 19, 12, 2.5)
    m.line(16, 9, 22, 15, 3)
    m.disc(24.5, 7.5, 5)
    m.set(0, 31)


def closed_hand(m):
    m.polygon([(2, 6), (15, 4), (17, 8), (16, 16), (5, 17), (2, 12)])


def open_hand(m):
    m.polygon([(3, 9), (15, 9), (15, 18), (5, 18)])
    for x, top in ((4, 2), (7, 0), (10, 0), (13, 2)):
        m.line(x, top, x, 9, 2)
    m.line(16, 12, 19, 8, 2)


def cross(m):
    m.line(16, 3, 16, 13)
    m.line(16, 19, 16, 29)
    m.line(3, 16, 13, 16)
    m.line(19, 16, 29, 16)
    m.set(16, 16)


def paint(m):
    m.line(0, 0, 14, 14, 2)
    m.line(14, 14, 24, 24, 5)


def smooth(m):
    m.line(0, 0, 10, 10, 2)
    m.disc(14, 14, 5)
    m.line(16, 16, 24, 24, 3)


def deghost(m):
    m.set(0, 0)
    m.line(0, 0, 6, 6, 1.5)
    m.disc(16, 14, 7)
    m.polygon([(9, 14), (23, 14), (23, 27), (20, 24), (16, 27), (12, 24), (9, 27)])


def clear(m):
    m.set(0, 0)
    m.line(0, 0, 6, 6, 1.5)
    m.polygon([(8, 16), (18, 6), (26, 14), (16, 24)])


def drag_direction(m):
    m.line(8, 1, 8, 15)
    m.line(1, 8, 15, 8)
    m.polygon([(8, 0), (5, 4), (11, 4)])
    m.polygon([(8, 16), (5, 12), (11, 12)])
    m.polygon([(0, 8), (4, 5), (4, 11)])
    m.polygon([(16, 8), (12, 5), (12, 11)])


def fill(m):
    m.polygon([(12, 6), (24, 10), (22, 22), (12, 20)])
    m.line(12, 6, 8, 14, 2)
    m.line(8, 14, 10, 21, 2)
    m.disc(10, 21, 1.5)


CURSORS = {
    "Cursor_Arrow": [arrow],
    "Cursor_Pipette": [pipette],
    "Cursor_ClosedHand": [closed_hand],
    "Cursor_OpenHand": [open_hand],
    "Cursor_Cross": [cross],
    "Cursor_Paint": [paint],
    "Cursor_PaintStamp": [paint, stamp],
    "Cursor_Smooth": [smooth],
    "Cursor_SmoothStamp": [smooth, stamp],
    "Cursor_DeGhost": [deghost],
    "Cursor_Clear": [clear],
    "Cursor_ClearStamp": [clear, stamp],
    "Cursor_DragDirection": [drag_direction],
    "Cursor_Fill": [fill],
}


def icon_arrow(up, colour):
    m = Mask(16)
    if up:
        m.polygon([(8, 4), (14, 11), (2, 11)])
    else:
        m.polygon([(2, 5), (14, 5), (8, 12)])
    return m.render(fill=colour, outline=(0, 0, 0, 0))


def icon_help():
    m = Mask(16)
    m.ring(7.5, 7.5, 6.5, 1.5)
    q = Mask(16)
    q.line(5.5, 5, 7.5, 3.5)
    q.line(7.5, 3.5, 10, 5)
    q.line(10, 5, 8, 8)
    q.line(8, 8, 8, 9.5)
    q.rect(7, 11, 8, 12)
    pixels = m.render(fill=(90, 140, 210, 255), outline=(0, 0, 0, 0))
    for y in range(16):
        for x in range(16):
            if q.on[y][x]:
                pixels[y * 16 + x] = (240, 240, 240, 255)
    return pixels


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    cursor_dir = os.path.join(root, "cursor")
    icon_dir = os.path.join(root, "icons", "lumentis", "16x16")
    os.makedirs(cursor_dir, exist_ok=True)
    os.makedirs(icon_dir, exist_ok=True)
    for name, painters in CURSORS.items():
        m = Mask(32)
        for p in painters:
            p(m)
        write_png(os.path.join(cursor_dir, name + ".png"), 32, 32, m.render())
    grey = (200, 200, 200, 255)
    changed = (230, 140, 40, 255)
    icons = {
        "CollapsableArrowUp": icon_arrow(True, grey),
        "CollapsableArrowDown": icon_arrow(False, grey),
        "CollapsableArrowUp_Changed": icon_arrow(True, changed),
        "CollapsableArrowDown_Changed": icon_arrow(False, changed),
        "help": icon_help(),
    }
    for name, pixels in icons.items():
        write_png(os.path.join(icon_dir, name + ".png"), 16, 16, pixels)


if __name__ == "__main__":
    main()
