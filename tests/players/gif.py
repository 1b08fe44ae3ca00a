"""Player check of GIF movies in Ruffle and AwayFL.

    python3 tests/players/gif.py --converter PATH --shared DIR --work DIR [--all]

Without --all: one many-to-one movie (gif2swf -r 5) of corpus files that
cover interlacing, transparency, every disposal method, frames reaching
outside the screen and local colour tables, and one of files made here as
the world has them: an animation cut short inside its last data block
after its last pixel, and a picture without any colour table. With --all:
every valid corpus file of at most 60 frames, one movie each, and a
summary. Expected frames are ImageMagick's coalesced frames (the corpus
ships that tool's frames for the files this ImageMagick refuses; for a cut
file those of the whole one), each padded with transparency to the stage;
a picture without a colour table is transparent (ImageMagick makes up
opaque black). Exit 0 on PASS, 1 on FAIL; 0 with "SKIPPED" when the
corpus, the players or ImageMagick are missing.
"""
import glob
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import playercheck  # noqa: E402

SAMPLE = ["giflib-treescap-interlaced", "gifsuite-transparent-restore-previous",
          "gifsuite-first-frame-restore-previous", "gifsuite-frames-out-of-bounds", "nsgif-waves",
          "wuffs-animated-red-blue"]


def coalesced(gif, valid, folder, prefix):
    """ImageMagick's frames of `gif`, or the corpus's copies of them."""
    pattern = os.path.join(folder, prefix + "-%03d.png")
    if subprocess.run(["convert", gif, "-coalesce", "PNG32:" + pattern], capture_output=True).returncode == 0:
        return sorted(glob.glob(os.path.join(folder, prefix + "-*.png")))
    name = os.path.basename(gif)[:-4]
    return sorted(glob.glob(os.path.join(valid, "reference", name + "-frame*.png")))


def lzw(indices):
    """Code size 2 without compression: a clear code every two pixels keeps
    every code 3 bits wide."""
    codes = [4]
    for k, i in enumerate(indices):
        codes += [i] if k % 2 == 0 else [i, 4]
    value = sum(c << (3 * k) for k, c in enumerate(codes + [5]))
    return value.to_bytes((3 * (len(codes) + 1) + 7) // 8, "little")


def gif(width, height, frames, palette, last_alone=False):
    """A GIF of `frames` (index lists), `palette` None for no colour table;
    `last_alone`: each frame's last data byte in a block of its own."""
    head = b"GIF89a" + width.to_bytes(2, "little") + height.to_bytes(2, "little")
    head += (bytes([0x81, 0, 0]) + bytes(sum(palette, ()))) if palette else bytes(3)
    for indices in frames:
        data = lzw(indices)
        head += b"\x21\xf9\x04\x04\x14\x00\x00\x00"  # keep, 20 hundredths
        head += b"\x2c" + bytes(4) + width.to_bytes(2, "little") + height.to_bytes(2, "little") + b"\x00\x02"
        body, last = (data[:-1], [data[-1:]]) if last_alone else (data, [])
        for block in [body[i:i + 200] for i in range(0, len(body), 200)] + last:
            head += bytes([len(block)]) + block
        head += b"\x00"
    return head + b"\x3b"


def as_found(folder):
    """Writes the files made here; returns (inputs, their expected frames)."""
    rgbw = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
    stripes = [[(x // 4 + y // 4 + k) % 4 for y in range(24) for x in range(24)] for k in range(2)]
    whole = os.path.join(folder, "whole.gif")
    with open(whole, "wb") as f:
        f.write(gif(24, 24, stripes, rgbw))
    cut, bare = os.path.join(folder, "cut.gif"), os.path.join(folder, "no-table.gif")
    # Into the last data block, which holds only the end code's last bits
    # (ImageMagick misreads such a block even whole: it decodes whole.gif).
    with open(cut, "wb") as f:
        f.write(gif(24, 24, stripes, rgbw, last_alone=True)[:-3])
    with open(bare, "wb") as f:
        f.write(gif(24, 24, stripes[:1], None))
    transparent = os.path.join(folder, "transparent.png")
    subprocess.run(["convert", "-size", "24x24", "xc:none", "PNG32:" + transparent], check=True)
    return [cut, bare], {cut: coalesced(whole, folder, folder, "whole"), bare: [transparent]}


def check_movie(players, converter, gifs, valid, work, name, expected_frames=None):
    out = os.path.join(work, "movies", name)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    frames = []
    for i, gif in enumerate(gifs):
        frames += (expected_frames or {}).get(gif) or coalesced(gif, valid, out, f"in{i:02d}")
    sizes = [tuple(map(int, subprocess.run(["identify", "-format", "%w %h", f], capture_output=True, text=True,
                                           check=True).stdout.split())) for f in frames]
    width, height = max(w for w, _ in sizes), max(h for _, h in sizes)
    expected = []
    for i, frame in enumerate(frames):
        expected.append(os.path.join(out, f"expected{i:03d}.png"))
        subprocess.run(["convert", frame, "-background", "none", "-gravity", "NorthWest", "-extent",
                        f"{width}x{height}", "+repage", "PNG32:" + expected[-1]], check=True)
    movie = os.path.join(out, "movie.swf")
    subprocess.run([converter, "-q", "-r", "5", "-o", movie, "--"] + gifs, check=True)
    return players.check(movie, expected, name=name)


def main():
    args = playercheck.parse_args(__doc__)
    shared, work = os.path.abspath(args.shared), os.path.abspath(args.work)
    valid = os.path.join(shared, "testdata", "gif", "valid")
    missing = [p for p in (valid, os.path.join(shared, "tools", "swfcheck"), os.path.join(shared, "tools", "awaycheck"))
               if not os.path.exists(p)]
    missing += [t for t in ("convert", "identify") if shutil.which(t) is None]
    if missing:
        print("player check (GIF) SKIPPED: missing " + ", ".join(missing))
        return 0
    why = subprocess.run(["sh", os.path.join(ROOT, "scripts", "ruffle-available.sh")], capture_output=True, text=True)
    if why.returncode != 0:
        print("player check (GIF) SKIPPED: " + why.stdout.strip())
        return 0
    players = playercheck.Players(shared, work)
    if not args.all:
        ok = check_movie(players, args.converter, [os.path.join(valid, n + ".gif") for n in SAMPLE], valid, work,
                         "gif-sample")
        made = os.path.join(work, "as-found")
        shutil.rmtree(made, ignore_errors=True)
        os.makedirs(made)
        inputs, expected = as_found(made)
        found = check_movie(players, args.converter, inputs, valid, work, "gif-as-found", expected)
        print("player check (GIF sample):", "PASS" if ok else "FAIL")
        print("player check (GIF as found):", "PASS" if found else "FAIL")
        return 0 if ok and found else 1
    failed, files = [], []
    for gif in sorted(glob.glob(os.path.join(valid, "*.gif"))):
        frames = subprocess.run(["identify", gif], capture_output=True, text=True).stdout.count("\n")
        if 0 < frames <= 60:
            files.append(gif)
    for gif in files:
        if not check_movie(players, args.converter, [gif], valid, work, "gif-" + os.path.basename(gif)[:-4]):
            failed.append(os.path.basename(gif))
    print(f"player check (GIF, all): {len(files) - len(failed)} of {len(files)} movies PASS in both players")
    for name in failed:
        print("FAIL", name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
