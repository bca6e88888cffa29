#!/usr/bin/env python3
"""Draws the control's icon (32x32) and toolbox bitmap (16x16): a navy tile with a
white command-line bar and a cursor block. Usage: make_images.py <output-dir>."""
import struct
import sys
from pathlib import Path

NAVY, WHITE, FACE, YELLOW = (128, 0, 0), (255, 255, 255), (192, 192, 192), (0, 255, 255)  # BGR


def pixel(x, y, size):
    edge = size // 8
    if x < edge or y < edge or x >= size - edge or y >= size - edge:
        return FACE
    bar_top, bar_bottom = size // 2, size // 2 + size // 5
    if bar_top <= y < bar_bottom and 2 * edge <= x < size - 2 * edge:
        cursor = size - 4 * edge <= x < size - 3 * edge
        return YELLOW if cursor else WHITE
    return NAVY


def rows_bottom_up(size):
    """24-bit rows, bottom row first, each padded to 4 bytes."""
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray()
        for x in range(size):
            row += bytes(pixel(x, y, size))
        row += b"\0" * ((4 - len(row) % 4) % 4)
        out += row
    return bytes(out)


def info_header(size, height):
    return struct.pack("<IiiHHIIiiII", 40, size, height, 1, 24, 0, 0, 2835, 2835, 0, 0)


def bitmap(size):
    pixels = rows_bottom_up(size)
    header = info_header(size, size)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    return file_header + header + pixels


def icon(size):
    pixels = rows_bottom_up(size)
    mask_row = (size + 31) // 32 * 4
    mask = b"\0" * (mask_row * size)  # every pixel opaque
    image = info_header(size, size * 2) + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), 6 + 16)
    return directory + image


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "toolbox.bmp").write_bytes(bitmap(16))
    (out / "orvessa.ico").write_bytes(icon(32))


if __name__ == "__main__":
    main()
