#!/usr/bin/env python3
"""Writes the PNG seeds of the picture fuzzer into fuzz/corpus/picture/.

Each seed is a small, whole PNG of one kind the decoder meets (every colour
type and bit depth, a palette with transparency, interlacing, image data split
over chunks, side chunks), with right check sums, so that the fuzzer starts
past them. The files are committed; run this again only to change the set.
"""

import os
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "picture")


def chunk(kind, data=b""):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def header(width, height, depth, colour, interlace=0):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace))


CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def sample(x, y, c, depth):
    return (x * 7 + y * 13 + c * 5) % (1 << depth)


def row_bytes(width, y, depth, colour, xs=None):
    """One filtered row (filter 0) of samples packed at the depth."""
    xs = list(range(width)) if xs is None else xs
    samples = [sample(x, y, c, depth) for x in xs for c in range(CHANNELS[colour])]
    if depth == 16:
        return b"\x00" + b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return b"\x00" + bytes(samples)
    out, bits, used = bytearray(), 0, 0
    for s in samples:
        bits = (bits << depth) | s
        used += depth
        if used == 8:
            out.append(bits)
            bits, used = 0, 0
    if used:
        out.append(bits << (8 - used))
    return b"\x00" + bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def pixels(width, height, depth, colour, interlace):
    if not interlace:
        return b"".join(row_bytes(width, y, depth, colour) for y in range(height))
    out = b""
    for x0, y0, dx, dy in ADAM7:
        xs = list(range(x0, width, dx))
        if xs:
            out += b"".join(row_bytes(width, y, depth, colour, xs) for y in range(y0, height, dy))
    return out


def png(width, height, depth, colour, interlace=0, before_data=(), idat_parts=1, after_data=()):
    data = zlib.compress(pixels(width, height, depth, colour, interlace), 9)
    step = max(1, -(-len(data) // idat_parts))
    idats = b"".join(chunk(b"IDAT", data[i:i + step]) for i in range(0, len(data), step))
    return (SIGNATURE + header(width, height, depth, colour, interlace) + b"".join(before_data) + idats +
            b"".join(after_data) + chunk(b"IEND"))


def palette(count):
    return chunk(b"PLTE", bytes((i * 40 % 256, i * 90 % 256, i * 150 % 256)[k] for i in range(count) for k in range(3)))


SEEDS = {
    "gray_1bit_5x3.png": png(5, 3, 1, 0),
    "gray_4bit_5x3.png": png(5, 3, 4, 0),
    "gray_8bit_transparent_4x4.png": png(4, 4, 8, 0, before_data=[chunk(b"tRNS", b"\x00\x07")]),
    "gray_16bit_3x3.png": png(3, 3, 16, 0),
    "gray_alpha_8bit_3x2.png": png(3, 2, 8, 4),
    "rgb_8bit_4x3.png": png(4, 3, 8, 2),
    "rgb_16bit_2x2.png": png(2, 2, 16, 2),
    "palette_2bit_6x2.png": png(6, 2, 2, 3, before_data=[palette(4)]),
    "palette_8bit_transparent_4x4.png": png(4, 4, 8, 3, before_data=[palette(16), chunk(b"tRNS", bytes(range(0, 255, 32)))]),
    "rgba_16bit_2x2.png": png(2, 2, 16, 6),
    "rgba_interlaced_9x9.png": png(9, 9, 8, 6, interlace=1),
    "rgba_side_chunks_split_data_8x8.png": png(
        8, 8, 8, 6, idat_parts=3,
        before_data=[chunk(b"gAMA", struct.pack(">I", 45455)), chunk(b"pHYs", struct.pack(">IIB", 2835, 2835, 1))],
        after_data=[chunk(b"tEXt", b"Comment\x00seed")]),
    # The file that once spun the decoder for ever: a 1 x 1 header, two empty
    # image chunks with right check sums, then the end of the file.
    "empty_image_chunks_no_end.png": SIGNATURE + header(1, 1, 8, 6) + chunk(b"IDAT") + chunk(b"IDAT"),
}


def main():
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
    print(f"wrote {len(SEEDS)} seeds to {HERE}")


if __name__ == "__main__":
    main()
