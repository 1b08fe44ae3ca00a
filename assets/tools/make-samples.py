#!/usr/bin/python3
"""Makes the sample GIFs shipped in assets/Samples.

01-..08-: eight still pictures of a sunrise over hills; queued in name order
and converted many to one they play as a short animation.
spinning-star.gif: an animated GIF with a transparent background, to show
one-to-one conversion of an animation.

Needs Debian's python3-pil. Run from anywhere: /usr/bin/python3 assets/tools/make-samples.py
"""
import math
import os

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Samples")
W, H = 240, 160
STEPS = 8


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def sky_colours(t):
    """Top and horizon colours of the sky at time t in [0, 1]."""
    night_top, night_low = (18, 24, 64), (70, 52, 110)
    dawn_top, dawn_low = (70, 90, 170), (250, 150, 90)
    day_top, day_low = (90, 160, 230), (190, 225, 250)
    if t < 0.5:
        u = t / 0.5
        return lerp(night_top, dawn_top, u), lerp(night_low, dawn_low, u)
    u = (t - 0.5) / 0.5
    return lerp(dawn_top, day_top, u), lerp(dawn_low, day_low, u)


def sunrise(i):
    t = i / (STEPS - 1)
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    top, low = sky_colours(t)
    bands = 12  # flat bands keep the palette small and the file tiny
    for b in range(bands):
        c = lerp(top, low, b / (bands - 1))
        d.rectangle([0, b * 110 // bands, W, (b + 1) * 110 // bands], fill=c)
    # The sun climbs along an arc from behind the far hill.
    angle = math.radians(185 - 90 * t)
    cx, cy = W / 2 + 100 * math.cos(angle), 130 - 110 * math.sin(angle)
    r = 18
    glow = lerp((255, 120, 60), (255, 240, 170), t)
    d.ellipse([cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6], fill=lerp(low, glow, 0.45))
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=glow)
    # Stars fade out as the day comes.
    if t < 0.5:
        star = lerp((255, 255, 255), top, t / 0.5)
        for sx, sy in [(20, 14), (60, 30), (110, 10), (170, 24), (215, 12), (140, 40), (35, 55)]:
            d.point([(sx, sy), (sx + 1, sy)], fill=star)
    far = lerp((40, 40, 80), (90, 140, 110), t)
    near = lerp((20, 40, 40), (60, 130, 60), t)
    d.polygon([(0, 110), (50, 92), (110, 104), (170, 86), (240, 100), (240, 160), (0, 160)], fill=far)
    d.polygon([(0, 130), (70, 112), (140, 126), (200, 110), (240, 118), (240, 160), (0, 160)], fill=near)
    # A little house whose window lights go out as the sun comes up.
    d.rectangle([150, 118, 176, 138], fill=lerp((120, 80, 60), (200, 150, 110), t))
    d.polygon([(146, 119), (163, 106), (180, 119)], fill=lerp((90, 30, 30), (170, 60, 50), t))
    d.rectangle([156, 124, 164, 131], fill=lerp((255, 220, 120), (80, 90, 110), t))
    return img.quantize(colors=64, dither=Image.Dither.NONE)


def star_frame(k, n):
    """One frame of a turning five-pointed star with sparkles, on transparency."""
    size = 96
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size / 2
    rot = 2 * math.pi * k / n / 5  # one fifth of a turn per cycle loops seamlessly
    pts = []
    for j in range(10):
        a = rot + math.pi * j / 5 - math.pi / 2
        rr = 38 if j % 2 == 0 else 16
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    d.polygon(pts, fill=(255, 196, 30, 255), outline=(200, 120, 0, 255))
    for j, (sx, sy) in enumerate([(14, 16), (80, 20), (76, 80), (18, 76)]):
        if (k + j) % 3 == 0:
            d.line([(sx - 5, sy), (sx + 5, sy)], fill=(120, 200, 255, 255))
            d.line([(sx, sy - 5), (sx, sy + 5)], fill=(120, 200, 255, 255))
    # Palette with index 0 reserved for full transparency.
    rgb = Image.new("RGB", img.size, (0, 0, 0))
    rgb.paste(img, mask=img.split()[3])
    p = rgb.quantize(colors=31, dither=Image.Dither.NONE)
    pal = p.getpalette()[: 31 * 3]
    out = Image.new("P", img.size, 0)
    out.putpalette([0, 0, 0] + pal)
    alpha = img.split()[3]
    px, apx, opx = p.load(), alpha.load(), out.load()
    for y in range(size):
        for x in range(size):
            opx[x, y] = px[x, y] + 1 if apx[x, y] >= 128 else 0
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(STEPS):
        sunrise(i).save(os.path.join(OUT, f"{i + 1:02d}-sunrise.gif"), optimize=True)
    n = 12
    frames = [star_frame(k, n) for k in range(n)]
    frames[0].save(os.path.join(OUT, "spinning-star.gif"), save_all=True, append_images=frames[1:],
                   duration=80, loop=0, transparency=0, disposal=2, optimize=False)
    total = sum(os.path.getsize(os.path.join(OUT, f)) for f in os.listdir(OUT))
    print(f"{len(os.listdir(OUT))} files, {total} bytes in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
