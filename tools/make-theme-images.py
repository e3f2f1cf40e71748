#!/usr/bin/env python3
"""Writes the default theme's images into assets/images/: small SVG icons drawn from simple
shapes, coloured by the variant in their names, and the start-screen background PNGs."""
import os, re, struct, sys, zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "images")
BRAND, GREY, DARK, WHITE, RED, GREEN = "#2F6FEB", "#7A8194", "#1B1F2A", "#FFFFFF", "#D93B3B", "#2E9E5B"

# The pen's stroke colours (States.pen*): a colour's dot, and the pen's icon while it is chosen,
# show the colour its strokes are drawn in.
PENS = {"black": "#000000", "red": "#FF001F", "blue": "#5EB3E4", "green": "#A7D186", "yellow": "#FFD100"}

def colour(name):
    # A pen colour's dot is in that colour, chosen or not; so is the pen's icon while that pen is
    # in use (the active Pen button).
    pen = re.search(r"pen-(black|red|blue|green|yellow)-colour-|ic-pen-(black|red|blue|green|yellow)-focus", name)
    if pen: return PENS[pen.group(1) or pen.group(2)]
    if re.search(r"white|ic-resume-primary|select-bg", name): return WHITE if "white" in name else BRAND
    if re.search(r"error|alert|remove", name): return RED
    if re.search(r"success|check-success", name): return GREEN
    if re.search(r"focus|active|primary|hover", name): return BRAND
    if re.search(r"pressed|dark|black", name): return DARK
    for c, v in PENS.items():
        if f"-{c}-" in name: return v
    return GREY

SHAPES = {
    "pen": '<path d="M5 19l2-6 9-9 4 4-9 9z" fill="none" stroke="{c}" stroke-width="2" stroke-linejoin="round"/>',
    "eraser": '<path d="M4 16l8-8 6 6-6 6H8z" fill="none" stroke="{c}" stroke-width="2"/><path d="M12 20h8" stroke="{c}" stroke-width="2"/>',
    "clear": '<path d="M6 6l12 12M18 6L6 18" stroke="{c}" stroke-width="2" stroke-linecap="round"/>',
    "x-": '<path d="M6 6l12 12M18 6L6 18" stroke="{c}" stroke-width="2" stroke-linecap="round"/>',
    "close": '<path d="M6 6l12 12M18 6L6 18" stroke="{c}" stroke-width="2" stroke-linecap="round"/>',
    "capture": '<rect x="3" y="6" width="18" height="13" rx="2" fill="none" stroke="{c}" stroke-width="2"/><circle cx="12" cy="12.5" r="3.5" fill="none" stroke="{c}" stroke-width="2"/>',
    "participants": '<circle cx="9" cy="9" r="3" fill="none" stroke="{c}" stroke-width="2"/><circle cx="16" cy="10" r="2.5" fill="none" stroke="{c}" stroke-width="2"/><path d="M3 19c1-4 11-4 12 0M14 18c1-3 6-3 7 0" fill="none" stroke="{c}" stroke-width="2"/>',
    "shared-items": '<rect x="4" y="4" width="7" height="7" rx="1" fill="none" stroke="{c}" stroke-width="2"/><rect x="13" y="4" width="7" height="7" rx="1" fill="none" stroke="{c}" stroke-width="2"/><rect x="4" y="13" width="7" height="7" rx="1" fill="none" stroke="{c}" stroke-width="2"/><rect x="13" y="13" width="7" height="7" rx="1" fill="none" stroke="{c}" stroke-width="2"/>',
    "exit": '<path d="M10 4H5v16h5M14 8l4 4-4 4M18 12H9" fill="none" stroke="{c}" stroke-width="2"/>',
    "present": '<rect x="3" y="4" width="18" height="12" rx="1.5" fill="none" stroke="{c}" stroke-width="2"/><path d="M9 20h6M12 16v4M12 7v6M9.5 9.5L12 7l2.5 2.5" fill="none" stroke="{c}" stroke-width="2"/>',
    "chevron-down": '<path d="M6 9l6 6 6-6" fill="none" stroke="{c}" stroke-width="2"/>',
    "chev-right": '<path d="M9 6l6 6-6 6" fill="none" stroke="{c}" stroke-width="2"/>',
    "arrow-right": '<path d="M4 12h15M13 6l6 6-6 6" fill="none" stroke="{c}" stroke-width="2"/>',
    "radio": '<circle cx="12" cy="12" r="9" fill="none" stroke="{c}" stroke-width="2"/><circle cx="12" cy="12" r="4" fill="{c}"/>',
    "check": '<path d="M5 12.5l4.5 4.5L19 7.5" fill="none" stroke="{c}" stroke-width="2.5" stroke-linecap="round"/>',
    "stroke-default": '<path d="M5 12.5l4.5 4.5L19 7.5" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>',
    "spinner": '<path d="M12 3a9 9 0 1 1-9 9" fill="none" stroke="{c}" stroke-width="2.5" stroke-linecap="round"/>',
    "stop": '<rect x="6" y="6" width="12" height="12" rx="1.5" fill="{c}"/>',
    "pause": '<rect x="6" y="5" width="4" height="14" rx="1" fill="{c}"/><rect x="14" y="5" width="4" height="14" rx="1" fill="{c}"/>',
    "play": '<path d="M7 4l13 8-13 8z" fill="{c}"/>',
    "resume": '<path d="M7 4l13 8-13 8z" fill="{c}"/>',
    "rwd": '<path d="M12 5L4 12l8 7zM20 5l-8 7 8 7z" fill="{c}"/>',
    "ffwd": '<path d="M12 5l8 7-8 7zM4 5l8 7-8 7z" fill="{c}"/>',
    "cursor": '<path d="M6 3l12 9-5 1 3 6-2 1-3-6-4 4z" fill="{c}"/>',
    "sound": '<path d="M4 9h4l5-4v14l-5-4H4z" fill="{c}"/><path d="M16 8c2 2 2 6 0 8M18.5 5.5c3.5 3.5 3.5 9.5 0 13" fill="none" stroke="{c}" stroke-width="2"/>',
    "upload": '<path d="M12 16V5M7 10l5-5 5 5M5 19h14" fill="none" stroke="{c}" stroke-width="2"/>',
    "google": '<circle cx="12" cy="12" r="9" fill="none" stroke="#4285F4" stroke-width="3"/><path d="M12 12h9" stroke="#4285F4" stroke-width="3"/>',
    "maximize": '<path d="M4 9V4h5M20 9V4h-5M4 15v5h5M20 15v5h-5" fill="none" stroke="{c}" stroke-width="2"/>',
    "minimize": '<path d="M9 4v5H4M15 4v5h5M9 20v-5H4M15 20v-5h5" fill="none" stroke="{c}" stroke-width="2"/>',
    "attendee-remove": '<circle cx="10" cy="8" r="3.5" fill="none" stroke="{c}" stroke-width="2"/><path d="M3 20c1-5 13-5 14 0M16 11h6" fill="none" stroke="{c}" stroke-width="2"/>',
    "grid": '<rect x="3" y="3" width="8" height="8" fill="{c}"/><rect x="13" y="3" width="8" height="8" fill="{c}"/><rect x="3" y="13" width="8" height="8" fill="{c}"/><rect x="13" y="13" width="8" height="8" fill="{c}"/>',
    "back": '<path d="M15 5l-7 7 7 7" fill="none" stroke="{c}" stroke-width="2"/>',
    "home": '<path d="M4 11l8-7 8 7v9h-5v-6H9v6H4z" fill="none" stroke="{c}" stroke-width="2"/>',
    "apps": '<circle cx="6" cy="6" r="2" fill="{c}"/><circle cx="12" cy="6" r="2" fill="{c}"/><circle cx="18" cy="6" r="2" fill="{c}"/><circle cx="6" cy="12" r="2" fill="{c}"/><circle cx="12" cy="12" r="2" fill="{c}"/><circle cx="18" cy="12" r="2" fill="{c}"/><circle cx="6" cy="18" r="2" fill="{c}"/><circle cx="12" cy="18" r="2" fill="{c}"/><circle cx="18" cy="18" r="2" fill="{c}"/>',
    "discovery": '<rect x="3" y="5" width="18" height="12" rx="1.5" fill="none" stroke="{c}" stroke-width="2"/><path d="M8 20h8" stroke="{c}" stroke-width="2"/>',
    "colour": '<circle cx="12" cy="12" r="9" fill="{c}"/>',
    "bubble": '<path d="M4 5h16v11H9l-5 4z" fill="{c}"/>',
}

# The pen colours' panels: a light box with a thin border, as large as the panel that shows it.
PANELS = {"slider-bg-horizontal.svg": (184, 66), "slider-bg.svg": (80, 204)}

def panel(name):
    w, h = PANELS[name]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="0.5" y="0.5" width="{w-1}" height="{h-1}" rx="12" fill="{WHITE}" stroke="#C8CDD8"/></svg>\n')

def avatar(name):
    """The head and shoulders of a person on a round light ground."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">'
            '<circle cx="20" cy="20" r="20" fill="#E3ECFD"/><circle cx="20" cy="15" r="7" fill="' + BRAND + '"/>'
            '<path d="M6 34c2-8 8-11 14-11s12 3 14 11a20 20 0 0 1-28 0z" fill="' + BRAND + '"/></svg>\n')

def icon(name):
    c = colour(name)
    body = None
    if re.match(r"ic-pen-(black|red|blue|green|yellow)-focus", name):
        # The pen in use: filled with its colour, in a thin white rim that keeps even the black
        # one apart from the dark ground of an active toolbar button.
        outline = SHAPES["pen"].replace('fill="none"', 'fill="{c}"')
        body = outline.replace('stroke="{c}" stroke-width="2"', 'stroke="#FFFFFF" stroke-width="4"') + outline
    elif "-colour-" in name:
        body = SHAPES["colour"]
        # The chosen colour: its dot in a ring of the same colour.
        if "focus" in name:
            body = '<circle cx="12" cy="12" r="7" fill="{c}"/><circle cx="12" cy="12" r="10.5" fill="none" stroke="{c}" stroke-width="2"/>'
    else:
        for key, shape in SHAPES.items():
            if key in name:
                body = shape
                break
    if body is None:
        body = '<rect x="4" y="4" width="16" height="16" rx="3" fill="none" stroke="{c}" stroke-width="2"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">{body.format(c=c)}</svg>\n'

def graphic(name):
    """Larger pictures: logos, empty-state graphics and thumbnails."""
    w, h = (160, 48) if "logo" in name else (200, 140)
    accent = BRAND if "alt" not in name else "#5C8DF0"
    if "logo" in name:
        body = (f'<rect x="0" y="6" width="36" height="36" rx="8" fill="{accent}"/>'
                f'<path d="M10 24h16M18 16v16" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
                f'<rect x="48" y="18" width="104" height="12" rx="6" fill="{DARK}"/>')
    else:
        body = (f'<rect x="10" y="10" width="{w-20}" height="{h-40}" rx="10" fill="#E3ECFD"/>'
                f'<rect x="30" y="28" width="{w-60}" height="{h-76}" rx="6" fill="{accent}"/>'
                f'<rect x="{w//2-30}" y="{h-22}" width="60" height="8" rx="4" fill="#C8CDD8"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'

def png(path, width, height, top, bottom):
    rows = []
    for y in range(height):
        t = y / max(1, height - 1)
        px = bytes(round(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        rows.append(b"\x00" + px * width)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)

def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name in names:
        path = os.path.join(OUT, name)
        if name.endswith(".png"):
            png(path, 480, 270, (233, 238, 248), (205, 216, 240))
        elif name in PANELS:
            open(path, "w").write(panel(name))
        elif name.startswith("avatar"):
            open(path, "w").write(avatar(name))
        elif name.startswith(("ic-", "pen-", "bubble", "ic_")):
            open(path, "w").write(icon(name))
        else:
            open(path, "w").write(graphic(name))

if __name__ == "__main__":
    main([l.strip() for l in open(sys.argv[1]) if l.strip()])
