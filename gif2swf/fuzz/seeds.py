#!/usr/bin/env python3
"""Writes libFuzzer seeds for gif2swf_fuzz from picture files: each file as
it is, and for GIFs and JPEGs also what the world makes of them, so that
the readers' paths for such files are fuzzed from the start:

- GIF: the last 1 to 3 bytes cut off (no trailer, no terminator, the end
  of the last data block), and without its global colour table;
- JPEG: without its DHT segments (a Motion-JPEG frame), and the last 1, 2
  and 40 bytes cut off (no end marker, a cut inside the last scan).

A file is written once per option byte the target reads first (see
FuzzConvert.cpp), a variant of it only plain and between two other
inputs, which keeps the seeds few enough for a short run.

usage: seeds.py OUT FOLDER...   (the files in each, but *.json, *.md and
files over 100,000 bytes; a seed is named after the format's folder, the
one above FOLDER)
"""
import os
import sys

# Plain, forced rate, compressed, scaled, centred, fitted and enlarged, a
# still time, between two other inputs, fitted between them.
MODES = [0o000, 0o001, 0o002, 0o014, 0o010, 0o060, 0o100, 0o200, 0o220]
VARIANT_MODES = [0o000, 0o200]


def without_global_table(gif):
    flags = gif[10]
    if not flags & 0x80:
        return None
    size = 3 << ((flags & 7) + 1)
    return gif[:10] + bytes([flags & 0x7F]) + gif[11:13] + gif[13 + size:]


def without_dht(jpeg):
    out, pos = bytearray(jpeg[:2]), 2
    while pos + 4 <= len(jpeg) and jpeg[pos] == 0xFF and jpeg[pos + 1] != 0xDA:
        end = pos + 2 + (jpeg[pos + 2] << 8 | jpeg[pos + 3])
        if jpeg[pos + 1] != 0xC4:
            out += jpeg[pos:end]
        pos = end
    return bytes(out + jpeg[pos:]) if pos < len(jpeg) else None


def variants(data):
    yield "", data
    if data[:6] in (b"GIF87a", b"GIF89a"):
        for n in (1, 2, 3):
            yield f"-cut{n}", data[:-n]
        yield "-notable", without_global_table(data)
    elif data[:3] == b"\xff\xd8\xff":
        yield "-nodht", without_dht(data)
        for n in (1, 2, 40):
            yield f"-cut{n}", data[:-n]


def main():
    out, folders = sys.argv[1], sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    files = [os.path.join(d, f) for d in folders if os.path.isdir(d) for f in sorted(os.listdir(d))]
    for path in files:
        if not os.path.isfile(path) or path.endswith((".json", ".md")):
            continue
        with open(path, "rb") as f:
            data = f.read()
        if len(data) > 100000:
            continue
        base = os.path.basename(os.path.dirname(os.path.dirname(path))) + "-" + os.path.basename(path)
        for suffix, seed in variants(data):
            if not seed:
                continue
            for mode in VARIANT_MODES if suffix else MODES:
                with open(os.path.join(out, f"{base}{suffix}-{mode:03o}"), "wb") as f:
                    f.write(bytes([mode]) + seed)


if __name__ == "__main__":
    main()
