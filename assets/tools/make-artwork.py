#!/usr/bin/python3
"""Regenerates all of Glimmerpress's artwork under assets/.

Needs these Debian packages (apt-get install ...):
  tango-icon-theme          Tango icons, read from /usr/share/icons/Tango at run time
  librsvg2-bin              rsvg-convert, renders the SVG sources
  python3-pil               composing, pixel drawing, PNG writing
  fonts-crosextra-carlito   Carlito, the UI font, for the splash text

Run from anywhere:
  assets/tools/make-artwork.py                regenerate every file
  assets/tools/make-artwork.py --sheet DIR    also write contact sheets to DIR
                                              (sheet.png at real size, zoom.png x4)

Outputs (see assets/README.md for origin and licence of each):
  assets/icons/16/<id>.png     menu command icons, 16x16 RGBA
  assets/icons/16/<id>@2x.png  the same at 32x32, for a screen scaled by 2
  assets/icons/48/<id>.png     toolbar command icons, 48x48 RGBA
  assets/icons/48/<id>@2x.png  the same at 96x96
  assets/icons/skin/check.png  the skin's tick for check boxes, 12x12 (@2x: 24x24)
  assets/icons/app/app-<n>.png application icon, n = 16, 22, 24, 32, 48, 64,
                               128, 256 (the icon theme's sizes)
  assets/HAND-M.CUR            hand pointer, 32x32 .CUR, hot spot (11, 0)
  assets/drag.ico              row-dragging pointer, 32x32 .ICO, hot spot (0, 0)
  assets/Splash/splash.png     splash picture, 480x300
"""

import io
import os
import struct
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

TOOLS = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(TOOLS)
TANGO = "/usr/share/icons/Tango"
CARLITO = "/usr/share/fonts/truetype/crosextra"

# Tango palette (the Tango style guide's colours)
GREEN_LIGHT, GREEN, GREEN_DARK = "#8ae234", "#73d216", "#4e9a06"
RED_LIGHT, RED, RED_DARK = "#ef2929", "#cc0000", "#a40000"


# ---------------------------------------------------------------- sources

def render_svg(path, width, height=None):
    """An SVG file rendered by rsvg-convert at width x height, as RGBA."""
    height = height or width
    png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), path],
                         check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def tango16(name):
    """Tango's hand-tuned 16x16 PNG, e.g. tango16("places/folder")."""
    path = os.path.join(TANGO, "16x16", name + ".png")
    return Image.open(path).convert("RGBA")


def tango32(name):
    """Tango's hand-tuned 32x32 PNG: the 16 px icons' 2x variants."""
    path = os.path.join(TANGO, "32x32", name + ".png")
    return Image.open(path).convert("RGBA")


def tango_svg(name, size):
    """Tango's scalable SVG (drawn on a 48 px grid) rendered at size px."""
    return render_svg(os.path.join(TANGO, "scalable", name + ".svg"), size)


def tool(name):
    return os.path.join(TOOLS, name)


def rgba(colour, alpha=255):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# ---------------------------------------------------------------- badges

def _shape_mask(size, kind, inset):
    """A 1-bit mask of a plus (kind "plus") or a bar ("minus") inside a
    size x size box, shrunk by inset pixels on every side."""
    width, height = size
    mask = Image.new("L", (width, height), 0)
    d = ImageDraw.Draw(mask)
    arm = height if kind == "minus" else _shape_mask.arm
    a0 = (height - arm) // 2
    a1 = a0 + arm - 1
    if kind == "plus":
        d.rectangle([a0 + inset, inset, a1 - inset, height - 1 - inset], fill=255)
    d.rectangle([inset, a0 + inset, width - 1 - inset, a1 - inset], fill=255)
    return mask


def badge(kind, size, arm, light, mid, dark, halo=0):
    """A Tango-style emblem drawn on whole pixels: a green plus or a red bar
    with a one-pixel dark outline, a top-to-bottom gradient and, at larger
    sizes, a soft inner highlight. halo adds a light ring around it so it
    stands off the picture underneath."""
    _shape_mask.arm = arm
    width, height = (size, size) if kind == "plus" else (size, arm)
    pad = 1 if halo else 0
    out = Image.new("RGBA", (width + 2 * pad, height + 2 * pad), (0, 0, 0, 0))
    outer = _shape_mask((width, height), kind, 0)
    inner = _shape_mask((width, height), kind, 1)
    if halo:
        ring = Image.new("L", out.size, 0)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                ring.paste(255, (pad + dx, pad + dy), outer)
        out.paste(Image.new("RGBA", out.size, (255, 255, 255, halo)), (0, 0), ring)
    out.paste(Image.new("RGBA", (width, height), rgba(dark)), (pad, pad), outer)
    grad = Image.new("RGBA", (width, height))
    top, bottom = rgba(light), rgba(mid)
    for y in range(height):
        t = y / max(1, height - 1)
        grad.paste(mix(top, bottom, t), (0, y, width, y + 1))
    out.paste(grad, (pad, pad), inner)
    if arm >= 7:
        highlight = _shape_mask((width, height), kind, 2)
        edge = Image.eval(inner, lambda v: v)
        edge.paste(0, (0, 0), highlight)
        out.alpha_composite(Image.composite(
            Image.new("RGBA", (width, height), (255, 255, 255, 90)),
            Image.new("RGBA", (width, height), (0, 0, 0, 0)), edge), (pad, pad))
    return out


def with_badge(base, emblem, right=0, bottom=0):
    """base with emblem in its bottom-right corner, right/bottom px in."""
    out = base.copy()
    out.alpha_composite(emblem, (base.width - emblem.width - right,
                                 base.height - emblem.height - bottom))
    return out


# The emblems of the menu (16 px) and toolbar (48 px) icons; scale 2 draws
# them for the @2x icons.
def plus16(scale=1):
    return badge("plus", 8 * scale, 4 * scale, GREEN_LIGHT, GREEN, GREEN_DARK)


def plus48(scale=1):
    return badge("plus", (21, 42)[scale - 1], (9, 18)[scale - 1], GREEN_LIGHT, GREEN, GREEN_DARK, halo=150)


def minus16(scale=1):
    return badge("minus", 8 * scale, 4 * scale, RED_LIGHT, RED, RED_DARK)


# ---------------------------------------------------------------- icons

def start_converting(scale=1):
    """'Start Converting': the GIF picture, a bent arrow, the movie clapper;
    48 px, or 96 px at scale 2."""
    out = Image.new("RGBA", (48 * scale, 48 * scale), (0, 0, 0, 0))
    out.alpha_composite(tango_svg("mimetypes/image-x-generic", 28 * scale), (0, scale))
    out.alpha_composite(tango_svg("categories/applications-multimedia", 32 * scale), (16 * scale, 16 * scale))
    out.alpha_composite(render_svg(tool("convert-arrow.svg"), 48 * scale), (0, 0))
    return out


ICONS16 = {
    2000: lambda: with_badge(tango16("mimetypes/image-x-generic"), plus16()),       # Add Files
    2001: lambda: with_badge(tango16("places/folder"), plus16()),                   # Add Folder
    2002: lambda: with_badge(tango16("mimetypes/image-x-generic"), minus16(), 0, 2),  # Clear Selected Files
    2003: lambda: tango16("actions/edit-clear"),                                    # Clear All Files
    2004: lambda: tango16("actions/system-log-out"),                                # Exit
    2007: lambda: tango16("apps/internet-mail"),                                    # Additional Help (contact us)
    2008: lambda: tango16("mimetypes/package-x-generic"),                           # Load Sample Files
    2009: lambda: tango16("categories/applications-multimedia"),                    # Watch Old Demo Video
    2010: lambda: tango16("apps/help-browser"),                                     # FAQ
    2011: lambda: tango16("apps/internet-web-browser"),                             # maker's web site
    2012: lambda: tango16("categories/preferences-system"),                         # Show Options Tab
    2013: lambda: tango16("mimetypes/image-x-generic"),                             # Show Files Tab
}

ICONS16_2X = {
    2000: lambda: with_badge(tango32("mimetypes/image-x-generic"), plus16(2)),
    2001: lambda: with_badge(tango32("places/folder"), plus16(2)),
    2002: lambda: with_badge(tango32("mimetypes/image-x-generic"), minus16(2), 0, 4),
    2003: lambda: tango32("actions/edit-clear"),
    2004: lambda: tango32("actions/system-log-out"),
    2007: lambda: tango32("apps/internet-mail"),
    2008: lambda: tango32("mimetypes/package-x-generic"),
    2009: lambda: tango32("categories/applications-multimedia"),
    2010: lambda: tango32("apps/help-browser"),
    2011: lambda: tango32("apps/internet-web-browser"),
    2012: lambda: tango32("categories/preferences-system"),
    2013: lambda: tango32("mimetypes/image-x-generic"),
}

ICONS48 = {
    1000: lambda: with_badge(tango_svg("mimetypes/image-x-generic", 48), plus48()),  # Add Files
    1001: lambda: with_badge(tango_svg("places/folder", 48), plus48()),              # Add Folder
    1002: lambda: start_converting(1),                                             # Start Converting
    1003: lambda: tango_svg("actions/edit-clear", 48),                              # Clear List
    1004: lambda: tango_svg("actions/process-stop", 48),                            # Stop
}

ICONS48_2X = {
    1000: lambda: with_badge(tango_svg("mimetypes/image-x-generic", 96), plus48(2)),
    1001: lambda: with_badge(tango_svg("places/folder", 96), plus48(2)),
    1002: lambda: start_converting(2),
    1003: lambda: tango_svg("actions/edit-clear", 96),
    1004: lambda: tango_svg("actions/process-stop", 96),
}


def app_icons():
    """Our own application icon: the simplified drawings at 16 and 22 to
    32 px (24 is the 22 px drawing with a pixel of room around it, as icon
    themes draw that size), the full drawing from 48 px up."""
    yield 16, render_svg(tool("app-icon-16.svg"), 16)
    small = render_svg(tool("app-icon-32.svg"), 22)
    yield 22, small
    padded = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    padded.alpha_composite(small, (1, 1))
    yield 24, padded
    yield 32, render_svg(tool("app-icon-32.svg"), 32)
    for size in (48, 64, 128, 256):
        yield size, render_svg(tool("app-icon.svg"), size)


# ---------------------------------------------------------------- pointers
# Drawn pixel by pixel: X black outline, o white fill, space transparent.

HAND = [  # a pointing hand; the fingertip is the top of the index finger
    "     XX          ",
    "    XooX         ",
    "    XooX         ",
    "    XooX         ",
    "    XooX         ",
    "    XooXXX       ",
    "    XooXooXXX    ",
    "    XooXooXooXXX ",
    "    XooXooXooXooX",
    " XX XooXooXooXooX",
    "XooXXoooooooooooX",
    "XoooXoooooooooooX",
    " XooooooooooooooX",
    " XooooooooooooooX",
    "  XoooooooooooooX",
    "  XooooooooooooX ",
    "   XoooooooooooX ",
    "   XooooooooooX  ",
    "    XoooooooooX  ",
    "    XoooooooooX  ",
    "    XXXXXXXXXXX  ",
]
HAND_AT = (6, 0)                     # where the drawing's top-left goes
HAND_HOTSPOT = (HAND_AT[0] + 5, 0)   # the fingertip: (11, 0)

DRAG = [  # an arrow pointer with an up/down double arrow beside it
    "X           ",
    "XX          ",
    "XoX         ",
    "XooX        ",
    "XoooX       ",
    "XooooX      ",
    "XoooooX     ",
    "XooooooX    ",
    "XoooooooX   ",
    "XooooooooX  ",
    "XoooooXXXXX ",
    "XooXooX     ",
    "XoX XooX    ",
    "XX  XooX    ",
    "X    XooX   ",
    "     XooX   ",
    "      XX    ",
]
UPDOWN = [
    "     X     ",
    "    XoX    ",
    "   XoooX   ",
    "  XoooooX  ",
    " XoooooooX ",
    "XXXXoooXXXX",
    "   XoooX   ",
    "   XoooX   ",
    "   XoooX   ",
    "   XoooX   ",
    "   XoooX   ",
    "   XoooX   ",
    "XXXXoooXXXX",
    " XoooooooX ",
    "  XoooooX  ",
    "   XoooX   ",
    "    XoX    ",
    "     X     ",
]
DRAG_HOTSPOT = (0, 0)                # the arrow's tip
UPDOWN_AT = (12, 12)


def pixels(image, rows, at):
    colours = {"X": (0, 0, 0, 255), "o": (255, 255, 255, 255)}
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c in colours:
                image.putpixel((at[0] + x, at[1] + y), colours[c])


def hand_pointer():
    image = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    pixels(image, HAND, HAND_AT)
    return image


def drag_pointer():
    image = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    pixels(image, DRAG, (0, 0))
    pixels(image, UPDOWN, UPDOWN_AT)
    return image


def write_icon_file(path, image, hotspot=None):
    """One 32-bit image in the ICO container: type 1 (.ico) or, with a hot
    spot, type 2 (.cur), whose directory entry holds the hot spot where an
    .ico holds planes and bit count. The bitmap is a bottom-up BGRA DIB of
    double height followed by its 1-bit AND mask (1 = transparent)."""
    w, h = image.size
    px = image.load()
    xor = bytearray()
    for y in reversed(range(h)):
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes((b, g, r, a)) if a else bytes(4)
    stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(h)):
        row = bytearray(stride)
        for x in range(w):
            if px[x, y][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    data = header + bytes(xor) + bytes(mask)
    kind, f1, f2 = (1, 1, 32) if hotspot is None else (2, hotspot[0], hotspot[1])
    directory = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, f1, f2, len(data), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + data)


# ---------------------------------------------------------------- splash

def splash():
    """Icon on the left, name and subtitle beside it, the pair centred
    between the film strip at the top and the rule above the bottom line."""
    image = render_svg(tool("splash-background.svg"), 480, 300)
    d = ImageDraw.Draw(image)
    bold = ImageFont.truetype(os.path.join(CARLITO, "Carlito-Bold.ttf"), 46)
    regular = ImageFont.truetype(os.path.join(CARLITO, "Carlito-Regular.ttf"), 20)
    small = ImageFont.truetype(os.path.join(CARLITO, "Carlito-Regular.ttf"), 13)
    name, line = "Glimmerpress", "GIF to SWF, frame by frame"
    icon_size, gap = 128, 18
    text_width = max(d.textlength(name, font=bold), d.textlength(line, font=regular))
    left = round((480 - icon_size - gap - text_width) / 2)
    middle = (41 + 236) // 2
    image.alpha_composite(render_svg(tool("app-icon.svg"), icon_size), (left, middle - icon_size // 2))
    x = left + icon_size + gap
    d.text((x, middle + 4), name, font=bold, fill=rgba("#23215e"), anchor="ls")
    d.text((x + 2, middle + 32), line, font=regular, fill=rgba("#555753"), anchor="ls")
    d.text((240, 262), "Turn GIF images into Flash movies", font=small,
           fill=rgba("#888a85"), anchor="ms")
    return image


# ---------------------------------------------------------------- output

def check_mark(size):
    """The skin's tick for a ticked check box: a white check mark on
    transparent, `size` px square, drawn 8 times larger and scaled down
    so its edges are smooth."""
    big = size * 8
    image = Image.new("RGBA", (big, big), (255, 255, 255, 0))
    points = [(0.20 * big, 0.52 * big), (0.42 * big, 0.74 * big), (0.80 * big, 0.28 * big)]
    ImageDraw.Draw(image).line(points, fill=(255, 255, 255, 255), width=round(0.16 * big), joint="curve")
    return image.resize((size, size), Image.Resampling.LANCZOS)


def save_png(image, path, mode="RGBA"):
    """PNG without time stamps or other metadata, so reruns give equal files."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.convert(mode).save(path, "PNG", optimize=True)


def generate():
    made = []
    for folder, suffix, icons in (("16", "", ICONS16), ("16", "@2x", ICONS16_2X),
                                  ("48", "", ICONS48), ("48", "@2x", ICONS48_2X)):
        for ident, make in icons.items():
            path = os.path.join(ASSETS, "icons", folder, f"{ident}{suffix}.png")
            save_png(make(), path)
            made.append(path)
    for suffix, size in (("", 12), ("@2x", 24)):
        path = os.path.join(ASSETS, "icons", "skin", f"check{suffix}.png")
        save_png(check_mark(size), path)
        made.append(path)
    for size, image in app_icons():
        path = os.path.join(ASSETS, "icons", "app", f"app-{size}.png")
        save_png(image, path)
        made.append(path)
    path = os.path.join(ASSETS, "HAND-M.CUR")
    write_icon_file(path, hand_pointer(), HAND_HOTSPOT)
    made.append(path)
    path = os.path.join(ASSETS, "drag.ico")
    write_icon_file(path, drag_pointer())
    made.append(path)
    path = os.path.join(ASSETS, "Splash", "splash.png")
    save_png(splash(), path, "RGB")
    made.append(path)
    return made


# ---------------------------------------------------------------- contact sheets

def contact_sheets(folder):
    """sheet.png: everything at real size on white and on light grey;
    zoom.png: every icon and pointer x4, nearest neighbour."""
    label = ImageFont.truetype(os.path.join(CARLITO, "Carlito-Regular.ttf"), 11)
    load = lambda *p: Image.open(os.path.join(ASSETS, *p)).convert("RGBA")
    groups = [
        ("menu 16", [(str(i), load("icons", "16", f"{i}.png")) for i in ICONS16]),
        ("menu 16@2x", [(str(i), load("icons", "16", f"{i}@2x.png")) for i in ICONS16_2X]),
        ("toolbar 48", [(str(i), load("icons", "48", f"{i}.png")) for i in ICONS48]),
        ("toolbar 48@2x", [(str(i), load("icons", "48", f"{i}@2x.png")) for i in ICONS48_2X]),
        ("app", [(f"app-{s}", load("icons", "app", f"app-{s}.png"))
                 for s in (16, 22, 24, 32, 48, 64, 128, 256)]),
        ("pointers", [("HAND-M.CUR", load("HAND-M.CUR")), ("drag.ico", load("drag.ico"))]),
    ]
    backgrounds = [(255, 255, 255, 255), (212, 212, 212, 255)]

    def sheet(scale, with_splash):
        rows = []
        for title, items in groups:
            if scale > 1 and title.endswith("@2x"):
                continue  # already twice the size
            if scale > 1 and title == "app":
                items = [it for it in items if it[1].width <= 48]
            cells = [max(im.width * scale + 8, 60) for _, im in items]
            height = max(im.height for _, im in items) * scale + 22
            row = Image.new("RGBA", (110 + 2 * sum(cells), height), (255, 255, 255, 255))
            d = ImageDraw.Draw(row)
            d.text((4, 4), title, font=label, fill=(0, 0, 0, 255))
            x = 110
            for (name, im), cell in zip(items, cells):
                big = im.resize((im.width * scale, im.height * scale), Image.NEAREST)
                for k, bg in enumerate(backgrounds):
                    row.paste(bg, (x, 0, x + cell, height))
                    row.alpha_composite(big, (x + 4, 4))
                    if k == 0:
                        d.text((x + 4, height - 14), name, font=label, fill=(0, 0, 0, 255))
                    x += cell
            rows.append(row)
        if with_splash:
            s = load("Splash", "splash.png")
            frame = Image.new("RGBA", (s.width + 120, s.height + 20 + 10), (212, 212, 212, 255))
            frame.alpha_composite(s, (110, 5))
            ImageDraw.Draw(frame).text((4, 4), "splash", font=label, fill=(0, 0, 0, 255))
            ImageDraw.Draw(frame).text((114, s.height + 9), "[ ] Hide this at next startup",
                                       font=label, fill=(0, 0, 0, 255))
            rows.append(frame)
        out = Image.new("RGBA", (max(r.width for r in rows), sum(r.height + 6 for r in rows)),
                        (255, 255, 255, 255))
        y = 0
        for r in rows:
            out.alpha_composite(r, (0, y))
            y += r.height + 6
        return out

    os.makedirs(folder, exist_ok=True)
    sheet(1, True).save(os.path.join(folder, "sheet.png"))
    sheet(4, False).save(os.path.join(folder, "zoom.png"))


def main(argv):
    made = generate()
    for path in made:
        print(os.path.relpath(path, os.path.dirname(ASSETS)))
    if len(argv) == 3 and argv[1] == "--sheet":
        contact_sheets(argv[2])
    elif len(argv) != 1:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
