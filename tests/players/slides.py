#!/usr/bin/env python3
"""Player check of slideshows: centred, fitted and tiled pictures and
animations at their own speed beside stills, in Ruffle and AwayFL.

    python3 tests/players/slides.py --converter PATH --shared DIR --work DIR [--all]

Every input is made here with Pillow (or taken from the JPEG corpus), and
every expected frame is composed by Pillow from Pillow's (djpeg's for a
JPEG) decode of the input:

- centred: pictures of three sizes, one an animation of 1/5 s frames, with
  --center --still 1: each centred on the largest one's stage, a still
  lasting five frames at 5 fps and each animation frame one. Exact.
- pixel art: two small pictures of few colours with --fit 100x80
  --enlarge, grown by whole factors (Pillow NEAREST) and centred. Exact.
- photos: a corpus JPEG and a lossless gradient with --fit 160x120
  --keep-originals, shrunk smoothly by the players: compared with Pillow's bilinear resampling at the scale the
  movie stores (an affine transform sampled at pixel centres, as a GPU
  samples a texture), away from the pictures' edges, within
  SMOOTH_MAX per channel with at most SMOOTH_SHARE of the pixels off by
  more than 8.
- resampled: fine lines (two colours, stored lossless) and a photo turned
  by its EXIF orientation (stored as a JPEG again) with --fit 320x240,
  each larger than its slide: resampled by the converter and drawn at
  1:1. Compared with Pillow's LANCZOS in linear light at the shown size,
  centred: the lines within LINES_MAX per channel, the photo within
  RESAMPLED_MEAN on average and RESAMPLED_MAX (JPEG quality 90 and the
  players' decoders). Moiré would be off by tens in most pixels.
- tiles: a 4097x4097 lossless picture at 1:1, split into tiles. Exact.
- play once: three stills with the options the window passes when "Play
  the slideshow once, then stop" is ticked (-l 1), played three frames
  past the end: each player must still show the last slide, and the same
  movie without -l must start over (so the check can tell the two apart).
  Exact.
With --all also a 6000x4000 JPEG (djpeg's decode; the JPEG rule of
jpeg.py, since players decode each tile themselves) and a 300x17700 strip.
The checkers take stages of up to 4096 px a side, so a movie with a larger
stage is played through a window: its header's stage rectangle is made
the top left 4096 px (every tag as written), which holds the tile edges
at 3072 px, and compared with the same crop of the picture.

Exit 0 on PASS, 1 on FAIL; 0 with a line saying SKIPPED when the players,
djpeg or Pillow are missing.
"""
import os
import random
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import playercheck  # noqa: E402

playercheck.prefer_python_with_pillow()
try:
    from PIL import Image, ImageChops, ImageSequence
except ImportError:
    print("slides player check SKIPPED: Pillow (python3-pil) is not installed")
    sys.exit(0)

import jpeg  # noqa: E402  (djpeg's decode and the JPEG rule)

# Smoothed scaling against Pillow's bilinear sampling, measured (Ruffle
# 0.6.0, AwayFL 0.2.50, Pillow 9.4, scales 0.70 and 0.53): at most 6 in
# Ruffle and 4 in AwayFL, no pixel off by more than 8. The limits leave
# room for other versions' rounding; a wrong scale or offset is off by far
# more, in most pixels.
SMOOTH_MAX = 12
SMOOTH_SHARE = 0.005
PHOTO = None  # a corpus JPEG, set by main()
# Resampled slides against Pillow's LANCZOS in linear light, measured
# (Ruffle 0.6.0, AwayFL 0.2.50, Pillow 9.4): lines max 1; the photo mean
# 2.2, max 42 in both, nearly all of it the JPEG itself (Pillow's own
# quality 90 encode of the reference is off by 2.1, max 38). The players'
# own shrinking of a whole photo was off by 9.3 on average.
LINES_MAX = 2
RESAMPLED_MEAN = 3.0
RESAMPLED_MAX = 64


def noise(w, h, seed, colours=None):
    """A picture where any shift or scale shows: 1-pixel noise, of at most
    `colours` colours when given."""
    rnd = random.Random(seed)
    if colours:
        table = [bytes(rnd.getrandbits(8) for _ in range(3)) for _ in range(colours)]
        return Image.frombytes("RGB", (w, h), b"".join(rnd.choice(table) for _ in range(w * h)))
    return Image.frombytes("RGB", (w, h), bytes(rnd.getrandbits(8) for _ in range(w * h * 3)))


def tiled_noise(w, h, seed):
    """Large noise made of one 64x64 block repeated (quick to make)."""
    block = noise(64, 64, seed)
    im = Image.new("RGB", (w, h))
    for y in range(0, h, 64):
        for x in range(0, w, 64):
            im.paste(block, (x, y))
    return im


def gradient(w, h):
    r = Image.linear_gradient("L").resize((w, h))
    g = Image.radial_gradient("L").resize((w, h))
    b = Image.linear_gradient("L").rotate(90).resize((w, h))
    return Image.merge("RGB", (r, g, b))


def on_stage(stage, picture, at):
    frame = Image.new("RGBA", stage, (0, 0, 0, 0))
    frame.paste(picture.convert("RGBA"), at)
    return frame


def convert(converter, out, args, inputs):
    movie = os.path.join(out, "movie.swf")
    run = subprocess.run([converter] + args + ["-o", movie, "--"] + inputs, capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"gif2swf failed: {run.stderr.strip()}")
    return movie


def save_expected(out, frames):
    paths = []
    for k, frame in enumerate(frames):
        paths.append(os.path.join(out, f"expected{k:03d}.png"))
        frame.save(paths[-1])
    return paths


def fresh(work, name):
    out = os.path.join(work, name)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    return out


def centred(players, converter, work):
    out = fresh(work, "slides-centred")
    small, large = noise(60, 40, 1), noise(100, 80, 2)
    small.save(os.path.join(out, "a.png"))
    large.save(os.path.join(out, "c.png"))
    frames = [noise(24, 30, 10 + k, colours=16) for k in range(3)]
    frames[0].save(os.path.join(out, "b.gif"), save_all=True, append_images=frames[1:], duration=200, loop=0)
    shown = [f.convert("RGB") for f in ImageSequence.Iterator(Image.open(os.path.join(out, "b.gif")))]
    movie = convert(converter, out, ["--center", "--still", "1"],
                    [os.path.join(out, n) for n in ("a.png", "b.gif", "c.png")])
    stage = (100, 80)
    middle = lambda im: ((stage[0] - im.width) // 2, (stage[1] - im.height) // 2)  # noqa: E731
    expected = [on_stage(stage, small, middle(small))] * 5
    expected += [on_stage(stage, f, middle(f)) for f in shown]
    expected += [on_stage(stage, large, middle(large))] * 5
    return players.check(movie, save_expected(out, expected), name="slides-centred")


def pixel_art(players, converter, work):
    out = fresh(work, "slides-pixel-art")
    a, b = noise(20, 15, 3, colours=4), noise(7, 9, 4, colours=6)
    a.save(os.path.join(out, "a.gif"))
    b.convert("P", palette=Image.Palette.ADAPTIVE, colors=6).save(os.path.join(out, "b.png"))
    movie = convert(converter, out, ["-r", "5", "--fit", "100x80", "--enlarge"],
                    [os.path.join(out, "a.gif"), os.path.join(out, "b.png")])
    expected = []
    for name, factor in (("a.gif", 5), ("b.png", 8)):
        with Image.open(os.path.join(out, name)) as im:
            big = im.convert("RGB").resize((im.width * factor, im.height * factor), Image.Resampling.NEAREST)
        expected.append(on_stage((100, 80), big, ((100 - big.width) // 2, (80 - big.height) // 2)))
    return players.check(movie, save_expected(out, expected), name="slides-pixel-art")


def scaled_bilinear(picture, stage, w, h):
    """`picture` shrunk into `stage` as the movie places it: the scale
    rounded down to 16.16 fixed point, the offset to whole pixels. Returns
    the frame and the box of pixels fully inside the picture."""
    s = min(stage[0] / w, stage[1] / h)
    s = int(s * 65536) / 65536
    x0, y0 = int((stage[0] - w * s) // 2), int((stage[1] - h * s) // 2)
    # Output pixel centre (X + .5) maps to source (X + .5 - x0) / s; Pillow
    # samples its input at the mapped centre.
    frame = picture.convert("RGBA").transform(stage, Image.Transform.AFFINE,
                                               (1 / s, 0, -x0 / s, 0, 1 / s, -y0 / s),
                                               resample=Image.Resampling.BILINEAR, fillcolor=(0, 0, 0, 0))
    inner = (x0 + 1, y0 + 1, x0 + int(w * s) - 1, y0 + int(h * s) - 1)
    return frame, inner


def photos(players, converter, work):
    out = fresh(work, "slides-photos")
    photo = PHOTO
    smooth = gradient(300, 200)
    smooth.save(os.path.join(out, "b.png"))
    inputs = [photo, os.path.join(out, "b.png")]
    movie = convert(converter, out, ["-r", "5", "--fit", "160x120", "--keep-originals"], inputs)
    decoded = [jpeg.upright(photo, False), smooth]
    frames = [scaled_bilinear(p, (160, 120), p.width, p.height) for p in decoded]
    paths = save_expected(out, [f for f, _ in frames])
    shots = os.path.join(out, "shots")
    # The checkers judge the structure and the frames' order; the pixels
    # are judged below, inside each picture.
    ok = players.check(movie, paths, name="slides-photos", tol=255, out=shots)
    for player, folder in (("Ruffle", "ruffle"), ("AwayFL", "awayfl")):
        for k, (frame, inner) in enumerate(frames, 1):
            shot = os.path.join(shots, folder, f"frame{k:03d}.png")
            if not os.path.exists(shot):
                continue
            with Image.open(shot) as s:
                shown = s.convert("RGB").crop(inner)
            want = frame.convert("RGB").crop(inner)
            r, g, b = ImageChops.difference(shown, want).split()
            hist = ImageChops.lighter(ImageChops.lighter(r, g), b).histogram()
            biggest = max(v for v in range(256) if hist[v])
            share = sum(hist[9:]) / sum(hist)
            good = biggest <= SMOOTH_MAX and share <= SMOOTH_SHARE
            ok = ok and good
            print(f"slides-photos: {player} frame {k}: max diff {biggest}, {share:.2%} of pixels off by more "
                  f"than 8: {'ok' if good else 'FAIL'}")
    return ok


def to_srgb(v):
    return v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def linear_lanczos(picture, size):
    """`picture` (RGB) resized to `size` by Pillow's LANCZOS on each
    channel in linear light, as floats."""
    from array import array
    to_linear = [(c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4) for c in range(256)]
    channels = []
    for band in picture.convert("RGB").split():
        floats = array("f", (to_linear[v] for v in band.tobytes()))
        channel = Image.frombytes("F", picture.size, floats.tobytes()).resize(size, Image.Resampling.LANCZOS)
        values = array("f")
        values.frombytes(channel.tobytes())
        srgb = bytes(round(255 * min(1.0, to_srgb(max(0.0, v)))) for v in values)
        channels.append(Image.frombytes("L", size, srgb))
    return Image.merge("RGB", channels)


def resampled(players, converter, work):
    out = fresh(work, "slides-resampled")
    lines = Image.new("L", (960, 720))
    lines.putdata([255 if (x % 3 == 0 if x < 480 else y % 4 == 0) else 0 for y in range(720) for x in range(960)])
    lines.convert("RGB").save(os.path.join(out, "lines.png"))
    photo = os.path.join(out, "photo.jpg")
    scene = Image.merge("RGB", (Image.radial_gradient("L").resize((1600, 1200)),
                                Image.linear_gradient("L").resize((1600, 1200)),
                                Image.effect_mandelbrot((1600, 1200), (-2, -1.2, 1, 1.2), 60)))
    exif = Image.Exif()
    exif[0x0112] = 6
    scene.save(photo, quality=92, exif=exif.tobytes())
    movie = convert(converter, out, ["-r", "5", "--fit", "320x240"], [os.path.join(out, "lines.png"), photo])
    stage = (320, 240)
    upright = [lines.convert("RGB"), jpeg.upright(photo, False)]
    shown = [(320, 240), (180, 240)]
    frames = [linear_lanczos(p, s) for p, s in zip(upright, shown)]
    boxes = [((stage[0] - s[0]) // 2, (stage[1] - s[1]) // 2) for s in shown]
    paths = save_expected(out, [on_stage(stage, f, at) for f, at in zip(frames, boxes)])
    shots = os.path.join(out, "shots")
    ok = players.check(movie, paths, name="slides-resampled", tol=255, out=shots)
    for player, folder in (("Ruffle", "ruffle"), ("AwayFL", "awayfl")):
        for k, (frame, at) in enumerate(zip(frames, boxes), 1):
            shot = os.path.join(shots, folder, f"frame{k:03d}.png")
            if not os.path.exists(shot):
                continue
            with Image.open(shot) as s:
                got = s.convert("RGB").crop((at[0], at[1], at[0] + frame.width, at[1] + frame.height))
            r, g, b = ImageChops.difference(got, frame).split()
            hist = ImageChops.lighter(ImageChops.lighter(r, g), b).histogram()
            biggest = max(v for v in range(256) if hist[v])
            mean = sum(v * n for v, n in enumerate(hist)) / sum(hist)
            good = biggest <= LINES_MAX if k == 1 else mean <= RESAMPLED_MEAN and biggest <= RESAMPLED_MAX
            ok = ok and good
            print(f"slides-resampled: {player} {('lines', 'photo')[k - 1]}: mean diff {mean:.2f}, "
                  f"max {biggest}: {'ok' if good else 'FAIL'}")
    return ok


WINDOW = 4096


def rect(w, h):
    """A SWF RECT of (0, w, 0, h) pixels."""
    values = [0, w * 20, 0, h * 20]
    nbits = max(v.bit_length() for v in values) + 1
    bits = format(nbits, "05b") + "".join(format(v, f"0{nbits}b") for v in values)
    bits += "0" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


def windowed(movie):
    """`movie` (FWS) with its stage cut to the top left WINDOW px; the
    picture's part in it, as (movie, crop box)."""
    data = open(movie, "rb").read()
    w, h = playercheck.stage_size(movie)
    if w <= WINDOW and h <= WINDOW:
        return movie, (0, 0, w, h)
    nbits = data[8] >> 3
    rest = data[8 + (5 + 4 * nbits + 7) // 8:]
    body = rect(min(w, WINDOW), min(h, WINDOW)) + rest
    out = movie[:-4] + "-window.swf"
    with open(out, "wb") as f:
        f.write(data[:4] + (8 + len(body)).to_bytes(4, "little") + body)
    return out, (0, 0, min(w, WINDOW), min(h, WINDOW))


def tiles(players, converter, work, w, h, name):
    out = fresh(work, name)
    picture = tiled_noise(w, h, 5)
    picture.save(os.path.join(out, "big.png"))
    movie, box = windowed(convert(converter, out, ["-r", "5"], [os.path.join(out, "big.png")]))
    return players.check(movie, save_expected(out, [picture.crop(box).convert("RGBA")]), name=name)


def big_photo(players, converter, work):
    out = fresh(work, "slides-tiles-jpeg")
    path = os.path.join(out, "photo.jpg")
    Image.merge("RGB", (Image.radial_gradient("L").resize((6000, 4000)),
                        Image.linear_gradient("L").resize((6000, 4000)),
                        Image.effect_noise((6000, 4000), 40))).save(path, quality=90)
    movie, box = windowed(convert(converter, out, ["-r", "5"], [path]))
    picture = jpeg.upright(path, False).crop(box)
    paths = save_expected(out, [picture])
    shots = os.path.join(out, "shots")
    ok = players.check(movie, paths, name="slides-tiles-jpeg", tol=255, out=shots)
    good, worst = jpeg.judge("slides-tiles-jpeg", shots, [(picture, picture)], [False])
    return ok and good


def shown_frames(players, movie, frames, out):
    """What each player shows at `frames` (1-based, past the end too), as
    {player: [RGB picture per frame]}. AwayFL steps frames through its API,
    Ruffle by the clock."""
    shown = {}
    listed = ",".join(str(k) for k in frames)
    for player, tool in (("Ruffle", players.swfcheck), ("AwayFL", players.awaycheck)):
        folder = os.path.join(out, player.lower())
        run = subprocess.run(["node", os.path.join(tool, "render.mjs"), movie, "--out", folder,
                              "--frames", listed, "--wmode", "opaque"], capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"{player} could not play {movie}: {run.stderr.strip()}")
        shown[player] = []
        for k in frames:
            with Image.open(os.path.join(folder, f"frame{k:03d}.png")) as im:
                shown[player].append(im.convert("RGB"))
    return shown


def play_once(players, converter, work):
    out = fresh(work, "slides-play-once")
    slides = [noise(40, 30, 20 + k) for k in range(3)]
    inputs = []
    for k, slide in enumerate(slides):
        inputs.append(os.path.join(out, f"{k}.png"))
        slide.save(inputs[-1])
    frames = list(range(1, 7))
    ok = True
    for loop, args, want in (("once", ["-l", "1"], [0, 1, 2, 2, 2, 2]), ("looping", [], [0, 1, 2, 0, 1, 2])):
        movie = convert(converter, out, ["--still", "0.5", "--center"] + args, inputs)
        for player, pictures in shown_frames(players, movie, frames, os.path.join(out, loop)).items():
            wrong = [k for k, picture, slide in zip(frames, pictures, want)
                     if ImageChops.difference(picture, slides[slide]).getbbox() is not None]
            good = not wrong
            ok = ok and good
            print(f"slides-play-once: {player} {loop}: frames 1 to {frames[-1]} show slides "
                  f"{[w + 1 for w in want]}: {'ok' if good else f'FAIL at frames {wrong}'}")
    return ok


def main():
    a = playercheck.parse_args(__doc__)
    corpus = os.path.join(a.shared, "testdata", "jpeg", "valid")
    for need in (os.path.join(corpus, "ljt-testorig.jpg"),
                 os.path.join(a.shared, "tools", "swfcheck", "package-lock.json"),
                 os.path.join(a.shared, "tools", "awaycheck", "package-lock.json")):
        if not os.path.exists(need):
            print(f"slides player check SKIPPED: {need} is missing")
            return 0
    if shutil.which("djpeg") is None:
        print("slides player check SKIPPED: djpeg (libjpeg-turbo-progs) is not installed")
        return 0
    why = subprocess.run(["sh", os.path.join(ROOT, "scripts", "ruffle-available.sh")], capture_output=True, text=True)
    if why.returncode != 0:
        print(f"slides player check SKIPPED: {why.stdout.strip()}")
        return 0
    work = os.path.join(os.path.abspath(a.work), "slides")
    os.makedirs(work, exist_ok=True)
    global PHOTO
    PHOTO = os.path.join(corpus, "ljt-testorig.jpg")
    players = playercheck.Players(a.shared, os.path.abspath(a.work))
    checks = [centred, pixel_art, photos, resampled, lambda p, c, w: tiles(p, c, w, 4097, 4097, "slides-tiles-4097"), play_once]
    if a.all:
        checks += [big_photo, lambda p, c, w: tiles(p, c, w, 300, 17700, "slides-tiles-strip")]
    ok = True
    for check in checks:
        try:
            ok = check(players, a.converter, work) and ok
        except RuntimeError as e:
            print(e)
            ok = False
    print("slides player check:", "PASS" if ok else "FAIL")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
