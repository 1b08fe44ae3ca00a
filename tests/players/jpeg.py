#!/usr/bin/env python3
"""Player check of the JPEG reader: converted corpus JPEGs played in Ruffle
and AwayFL, frame by frame against libjpeg-turbo's djpeg.

    python3 tests/players/jpeg.py --converter PATH --shared DIR --work DIR [--all]

Without --all: one many-to-one movie (gif2swf -r 5) of six corpus files
covering baseline and progressive coding, greyscale, an EXIF turn, an EXIF
mirror with a colour profile other than sRGB, and a CMYK picture (decoded
and stored lossless), and one of files made here as the world has them: a
Motion-JPEG frame (no Huffman tables: the standard ones are written in)
and a baseline and a progressive photo that lack only their end marker.
With --all: one movie per valid corpus file that converts, and a summary.

A JPEG kept as it is reaches each player undecoded, and the player's own
decoder (the image-rs crate's in Ruffle, Chromium's libjpeg-turbo in
AwayFL) may differ a little from djpeg's: such frames pass when no channel
differs by more than KEPT_MAX and at most KEPT_SHARE of the pixels differ
by 4 or more. Measured over every valid corpus file: Ruffle at most 3 and
no pixel off by 4; AwayFL 0 (1 where it converts a colour profile). The
limits leave room for other versions' rounding, while a wrong turn, mirror
or colour space is off by far more, in most pixels. Pictures stored
lossless must be exact. Expected frames are djpeg's output turned as the
file's EXIF orientation says (read with Pillow) and padded with
transparency to the stage at its top left corner; for AwayFL, which decodes
with the browser and so applies an embedded colour profile, converted from
that profile to sRGB first (Pillow's ImageCms). Ruffle and djpeg ignore the
profile.

Exit 0 on PASS, 1 on FAIL; 0 with a line saying SKIPPED when the corpus,
djpeg, Pillow or the players are missing.
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import playercheck  # noqa: E402

playercheck.prefer_python_with_pillow()

# Measured with --all (Ruffle 0.6.0, AwayFL 0.2.50, djpeg 2.1.5): 3 and 0.
KEPT_MAX = 6
KEPT_SHARE = 0.005

SAMPLE = [
    "ljt-testorig.jpg",              # baseline 4:2:0
    "imagers-progressive-cat.jpg",   # progressive, EXIF and ICC segments; the stage
    "pillow-hopper-orientation-6.jpg",  # EXIF: turn a quarter clockwise
    "imagers-portrait-2.jpg",        # EXIF: mirror, not square
    "go-video-005-gray.jpeg",        # greyscale
    "go-video-001-cmyk.jpeg",        # CMYK: decoded, stored lossless
]

def skip(why):
    print(f"jpeg player check SKIPPED: {why}")
    sys.exit(0)


def upright(jpeg, managed):
    """djpeg's decode of `jpeg` turned as its EXIF orientation says, as
    RGBA; `managed`: converted from its embedded colour profile to sRGB."""
    import io
    import tempfile
    from PIL import Image, ImageCms
    with tempfile.NamedTemporaryFile(suffix=".ppm") as ppm:
        # Exit status 2: warnings only (stray bytes the converter skips too).
        if subprocess.run(["djpeg", "-outfile", ppm.name, jpeg], stderr=subprocess.DEVNULL).returncode not in (0, 2):
            raise RuntimeError(f"djpeg cannot decode {jpeg}")
        with Image.open(ppm.name) as decoded:
            picture = decoded.convert("RGB")
    with Image.open(jpeg) as original:
        orientation = original.getexif().get(0x0112, 1)
        icc = original.info.get("icc_profile")
    if managed and icc:
        try:
            picture = ImageCms.profileToProfile(picture, ImageCms.ImageCmsProfile(io.BytesIO(icc)),
                                                ImageCms.createProfile("sRGB"), outputMode="RGB")
        except (ImageCms.PyCMSError, OSError):
            pass  # a profile littleCMS cannot read: browsers ignore it too
    turn = {2: Image.Transpose.FLIP_LEFT_RIGHT, 3: Image.Transpose.ROTATE_180,
            4: Image.Transpose.FLIP_TOP_BOTTOM, 5: Image.Transpose.TRANSPOSE,
            6: Image.Transpose.ROTATE_270, 7: Image.Transpose.TRANSVERSE, 8: Image.Transpose.ROTATE_90}
    if orientation in turn:
        picture = picture.transpose(turn[orientation])
    return picture.convert("RGBA")


def padded(picture, stage):
    from PIL import Image
    frame = Image.new("RGBA", stage, (0, 0, 0, 0))
    frame.paste(picture, (0, 0))
    return frame


def stored_lossless(movie):
    """Per picture in the movie: True when its bitmap is lossless (read
    from the tags: DefineBitsJPEG2 is 21, DefineBitsLossless2 36)."""
    import zlib
    with open(movie, "rb") as f:
        data = f.read()
    body = data[8:] if data[:3] == b"FWS" else zlib.decompress(data[8:])
    nbits = body[0] >> 3
    pos = (5 + 4 * nbits + 7) // 8 + 4
    kinds = []
    while pos + 2 <= len(body):
        head = int.from_bytes(body[pos:pos + 2], "little")
        code, length = head >> 6, head & 0x3F
        pos += 2
        if length == 0x3F:
            length = int.from_bytes(body[pos:pos + 4], "little")
            pos += 4
        if code in (21, 36):
            kinds.append(code == 36)
        pos += length
        if code == 0:
            break
    return kinds


def difference(shot, expected):
    """Largest channel difference and the share of pixels off by 4 or more
    between a screenshot and an expected frame over the page colour."""
    from PIL import Image, ImageChops
    with Image.open(shot) as s:
        shown = s.convert("RGB")
    with Image.open(os.path.join(os.path.dirname(shot), "blank.png")) as blank:
        page = blank.convert("RGB").getpixel((0, 0))
    want = Image.new("RGB", expected.size, page)
    want.paste(expected, (0, 0), expected)
    shown = shown.crop((0, 0) + expected.size)
    r, g, b = ImageChops.difference(shown, want).split()
    worst = ImageChops.lighter(ImageChops.lighter(r, g), b)
    hist = worst.histogram()
    biggest = max(v for v in range(256) if hist[v])
    return biggest, sum(hist[4:]) / (expected.size[0] * expected.size[1])


def judge(name, shots, frames, lossless):
    """Applies the per-frame rule to both players' screenshots; prints a
    line per player and frame. Returns (every frame passes, the worst
    figures per player)."""
    ok, worst = True, {}
    for player, folder in (("Ruffle", "ruffle"), ("AwayFL", "awayfl")):
        for k, (plain, managed) in enumerate(frames, 1):
            shot = os.path.join(shots, folder, f"frame{k:03d}.png")
            if not os.path.exists(shot):
                continue  # not run (Ruffle under 16 px), or the checker failed and said so
            # AwayFL decodes with the browser, which applies an embedded
            # colour profile; Ruffle, like djpeg, does not.
            biggest, share = difference(shot, managed if player == "AwayFL" else plain)
            exact = lossless[k - 1]
            good = biggest == 0 if exact else biggest <= KEPT_MAX and share <= KEPT_SHARE
            ok = ok and good
            old = worst.get(player, (0, 0))
            worst[player] = (max(old[0], biggest), max(old[1], share))
            print(f"{name}: {player} frame {k} ({'lossless' if exact else 'kept'}): max diff {biggest}, "
                  f"{share:.2%} of pixels off by 4 or more: {'ok' if good else 'FAIL'}")
    return ok, worst


def as_found(folder):
    """Writes the files made here (Pillow, libjpeg's standard tables unless
    optimised); returns their paths."""
    from PIL import Image
    card = Image.new("RGB", (64, 48))
    card.putdata([(x * 4, y * 5, (x + y) * 2) for y in range(48) for x in range(64)])
    files = {}
    for name, progressive in (("frame", False), ("cut", False), ("cut-progressive", True)):
        path = os.path.join(folder, name + ".jpg")
        card.save(path, quality=90, progressive=progressive)
        with open(path, "rb") as f:
            files[path] = f.read()
    frame, cut, progressive = files
    # A webcam's frame: every DHT segment (libjpeg writes them before the scan) left out.
    data, pos, out = files[frame], 2, bytearray(files[frame][:2])
    while data[pos + 1] != 0xDA:
        end = pos + 2 + int.from_bytes(data[pos + 2:pos + 4], "big")
        if data[pos + 1] != 0xC4:
            out += data[pos:end]
        pos = end
    files[frame] = bytes(out + data[pos:])
    files[cut] = files[cut][:-2]
    files[progressive] = files[progressive][:-1]
    for path, data in files.items():
        with open(path, "wb") as f:
            f.write(data)
    return list(files)


def check_movie(players, converter, files, name, work):
    out = os.path.join(work, name)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    movie = os.path.join(out, "movie.swf")
    run = subprocess.run([converter, "-r", "5", "-o", movie, "--"] + files, capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{name}: gif2swf failed: {run.stderr.strip()}")
        return False, {}
    stage = playercheck.stage_size(movie)
    expected, frames = [], []
    for i, jpeg in enumerate(files):
        plain, managed = padded(upright(jpeg, False), stage), padded(upright(jpeg, True), stage)
        path = os.path.join(out, f"expected{i:03d}.png")
        plain.save(path)
        expected.append(path)
        frames.append((plain, managed))
    shots = os.path.join(out, "shots")
    # The checkers judge the structure and the frames' order here; the
    # pixels are judged below, with a rule per kind of picture.
    structure = players.check(movie, expected, name=name, tol=255, out=shots)
    ok, worst = judge(name, shots, frames, stored_lossless(movie))
    return structure and ok, worst


def main():
    a = playercheck.parse_args(__doc__)
    corpus = os.path.join(a.shared, "testdata", "jpeg", "valid")
    for need in (corpus, os.path.join(a.shared, "tools", "swfcheck", "package-lock.json"),
                 os.path.join(a.shared, "tools", "awaycheck", "package-lock.json")):
        if not os.path.exists(need):
            skip(f"{need} is missing")
    if shutil.which("djpeg") is None:
        skip("djpeg (libjpeg-turbo-progs) is not installed")
    try:
        import PIL  # noqa: F401
    except ImportError:
        skip("Pillow (python3-pil) is not installed")
    why = subprocess.run(["sh", os.path.join(ROOT, "scripts", "ruffle-available.sh")], capture_output=True, text=True)
    if why.returncode != 0:
        skip(why.stdout.strip())
    os.makedirs(a.work, exist_ok=True)
    players = playercheck.Players(a.shared, a.work)
    if not a.all:
        ok, _ = check_movie(players, a.converter, [os.path.join(corpus, f) for f in SAMPLE], "jpeg-sample", a.work)
        made = os.path.join(a.work, "jpeg-made")
        shutil.rmtree(made, ignore_errors=True)
        os.makedirs(made)
        found, _ = check_movie(players, a.converter, as_found(made), "jpeg-as-found", a.work)
        print("jpeg player check:", "PASS" if ok else "FAIL")
        print("jpeg player check (as found):", "PASS" if found else "FAIL")
        return 0 if ok and found else 1
    names = sorted(f for f in os.listdir(corpus) if f.lower().endswith((".jpg", ".jpeg")))
    passed, failed, refused, worst = [], [], [], {}
    for f in names:
        probe = subprocess.run([a.converter, "-q", "-o", os.path.join(a.work, "probe.swf"), "--",
                                os.path.join(corpus, f)], capture_output=True, text=True)
        if probe.returncode != 0:
            refused.append(f"{f} ({probe.stderr.strip().split(': ')[-1]})")
            continue
        ok, w = check_movie(players, a.converter, [os.path.join(corpus, f)], f.rsplit(".", 1)[0], a.work)
        (passed if ok else failed).append(f)
        for player, (biggest, share) in w.items():
            old = worst.get(player, (0, 0))
            worst[player] = (max(old[0], biggest), max(old[1], share))
    print(f"\n{len(passed)} movies pass, {len(failed)} fail: {' '.join(failed) or '-'}")
    print(f"refused by gif2swf: {'; '.join(refused) or '-'}")
    for player, (biggest, share) in sorted(worst.items()):
        print(f"{player}: largest difference {biggest}, largest share off by 4 or more {share:.2%}")
    return 0 if not failed else 1


if __name__ == "__main__":
    sys.exit(main())
