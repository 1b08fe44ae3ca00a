"""Player check of PNG and APNG movies in Ruffle and AwayFL.

    python3 tests/players/png.py --converter PATH --shared DIR --work DIR [--all]

Without --all: one many-to-one movie (gif2swf -r 5) of corpus files that
cover a palette with tRNS, 16-bit colour with partial alpha, interlacing,
low-depth grey and two animations (dispose and blend operations, partial
alpha over earlier frames). With --all: every valid corpus file, one movie
each, and a summary. Expected frames come from independent decoders:
Pillow for still PNGs (16-bit samples reduced to their high byte, and
palette indices beyond the palette opaque black, as browsers show them;
ffmpeg where Pillow 9.4 cannot read the file or compares a 16-bit tRNS
colour with 8-bit samples), apngdis for APNGs (the
decoder the corpus's Taylor conventions agree with). Each expected frame is
padded with transparency to the stage (pictures sit at its top left
corner). Exit 0 on PASS, 1 on FAIL; 0 with "SKIPPED" when the corpus, the
players or the decoders are missing.
"""
import glob
import os
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

sys.path.insert(0, HERE)
import playercheck  # noqa: E402

playercheck.prefer_python_with_pillow()
try:
    from PIL import Image
except ImportError:
    print("player check (PNG) SKIPPED: Pillow (python3-pil) is not installed")
    sys.exit(0)

SAMPLE = [
    ("png", "pngsuite-tbbn3p08.png"),  # palette with tRNS
    ("png", "pngsuite-basi6a16.png"),  # interlaced 16-bit RGBA, partial alpha
    ("png", "pngsuite-basn0g04.png"),  # 4-bit grey
    ("apng", "imagers-ball-20-frames.png"),  # partial alpha, dispose and blend
    ("apng", "pillow-dispose-op-previous-uses-previous-frame.png"),
]


def chunks(data):
    """(type, body) of each chunk up to the first IDAT (included)."""
    out, p = [], 8
    while p + 8 <= len(data):
        n, t = struct.unpack(">I4s", data[p:p + 8])
        out.append((t, data[p + 8:p + 8 + n]))
        p += 12 + n
        if t == b"IDAT":
            break
    return out


def ffmpeg_rgba(path):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgba64be", "-"],
                         capture_output=True, check=True).stdout
    return bytes(raw[0::2])  # the high byte of each sample


def still_rgba(path):
    """(width, height, straight RGBA bytes) of a still PNG."""
    data = open(path, "rb").read()
    head = chunks(data)
    ihdr = head[0][1]
    width, height = struct.unpack(">II", ihdr[:8])
    depth, ctype = ihdr[8], ihdr[9]
    trns = [body for t, body in head if t == b"tRNS"]
    try:
        im = Image.open(path)
        im.load()
    except Exception:
        return width, height, ffmpeg_rgba(path)
    if depth == 16 and ctype == 2 and trns:
        return width, height, ffmpeg_rgba(path)
    if im.mode in ("I", "I;16", "I;16B"):  # 16-bit grey: Pillow keeps all 16 bits
        key = struct.unpack(">H", trns[0][:2])[0] if trns else None
        out = bytearray()
        for v in im.getdata():
            g = v >> 8
            out += bytes((g, g, g, 0 if v == key else 255))
        return width, height, bytes(out)
    if ctype == 0 and depth < 8 and trns:  # Pillow leaves the key unscaled
        key = struct.unpack(">H", trns[0][:2])[0] * (255 // ((1 << depth) - 1))
        out = bytearray()
        for v in im.convert("L").getdata():
            out += bytes((v, v, v, 0 if v == key else 255))
        return width, height, bytes(out)
    if im.mode == "P":  # Pillow pads a short palette with greys; libpng and browsers show black
        plte = next(body for t, body in head if t == b"PLTE")
        alphas = trns[0] if trns else b""
        table = [(plte[3 * i], plte[3 * i + 1], plte[3 * i + 2], alphas[i] if i < len(alphas) else 255)
                 if 3 * i + 2 < len(plte) else (0, 0, 0, 255) for i in range(256)]
        return width, height, b"".join(bytes(table[i]) for i in im.getdata())
    return width, height, im.convert("RGBA").tobytes()


def apng_frames(path, work):
    """Full-canvas RGBA after each animation frame, from apngdis."""
    folder = os.path.join(work, "apngdis")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy(path, os.path.join(folder, "in.png"))
    subprocess.run(["apngdis", "in.png", "f"], cwd=folder, check=True, stdout=subprocess.DEVNULL)
    files = sorted(glob.glob(os.path.join(folder, "f*.png")), key=lambda f: int(os.path.basename(f)[1:-4]))
    # apngdis counts the default image as frame 0 even when no fcTL comes
    # before the image data, that is when it is not part of the animation.
    names = [t for t, _ in chunks(open(path, "rb").read())]
    if b"fcTL" not in names and len(files) > 1:
        files = files[1:]
    frames = []
    for f in files:
        im = Image.open(f).convert("RGBA")
        frames.append((im.width, im.height, im.tobytes()))
    return frames


def frames_of(kind, path, work):
    return apng_frames(path, work) if kind == "apng" else [still_rgba(path)]


def write_padded(frame, stage, path):
    width, height, rgba = frame
    canvas = Image.new("RGBA", stage, (0, 0, 0, 0))
    canvas.paste(Image.frombytes("RGBA", (width, height), rgba), (0, 0))
    canvas.save(path)


def check_movie(players, converter, inputs, work, name):
    """Converts `inputs` ((kind, path) pairs) into one movie and plays it."""
    out = os.path.join(work, "movies", name)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    frames = []
    for kind, path in inputs:
        frames += frames_of(kind, path, out)
    stage = (max(f[0] for f in frames), max(f[1] for f in frames))
    expected = []
    for i, frame in enumerate(frames):
        expected.append(os.path.join(out, f"expected{i:03d}.png"))
        write_padded(frame, stage, expected[-1])
    movie = os.path.join(out, "movie.swf")
    subprocess.run([converter, "-q", "-r", "5", "-o", movie, "--"] + [p for _, p in inputs], check=True)
    return players.check(movie, expected, name=name)


def main():
    args = playercheck.parse_args(__doc__)
    shared = os.path.abspath(args.shared)
    work = os.path.abspath(args.work)

    needs = [os.path.join(shared, p) for p in ("testdata/png/valid", "testdata/apng/valid", "tools/swfcheck",
                                               "tools/awaycheck")]
    missing = [p for p in needs if not os.path.exists(p)]
    missing += [tool for tool in ("apngdis", "ffmpeg") if shutil.which(tool) is None]
    if missing:
        print("player check (PNG) SKIPPED: missing " + ", ".join(missing))
        return 0
    why = subprocess.run(["sh", os.path.join(ROOT, "scripts", "ruffle-available.sh")], capture_output=True, text=True)
    if why.returncode != 0:
        print("player check (PNG) SKIPPED: " + why.stdout.strip())
        return 0

    players = playercheck.Players(shared, work)
    corpus = lambda kind, name: (kind, os.path.join(shared, "testdata", kind, "valid", name))  # noqa: E731
    if not args.all:
        ok = check_movie(players, args.converter, [corpus(k, n) for k, n in SAMPLE], work, "png-sample")
        print("player check (PNG sample):", "PASS" if ok else "FAIL")
        return 0 if ok else 1

    failed = []
    files = [(kind, os.path.basename(p)) for kind in ("apng", "png")
             for p in sorted(glob.glob(os.path.join(shared, "testdata", kind, "valid", "*.png")))]
    for kind, name in files:
        if not check_movie(players, args.converter, [corpus(kind, name)], work, kind + "-" + name[:-4]):
            failed.append(kind + "/" + name)
    print(f"player check (PNG, all): {len(files) - len(failed)} of {len(files)} movies PASS in both players")
    for name in failed:
        print("FAIL", name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
