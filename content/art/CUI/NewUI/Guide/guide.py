"""The guide's pointing hand, the editor's empty-preview frame, the five guide characters and the mode badges."""
import os
import sys

OUT = os.path.join(sys.argv[1], "CUI", "NewUI", "Guide")
INK = "#1d1420"

HAND = """<path d="M18 0 c8 0 12 6 12 13 v34 l8 -3 c7 -2 12 2 13 8 l4 -2 c7 -2 12 2 13 8 l4 -1 c7 -1 11 4 11 11 v22
 c0 18 -12 30 -30 30 h-18 c-12 0 -20 -6 -26 -16 l-18 -30 c-4 -7 2 -14 9 -11 l16 8 v-58 c0 -7 4 -13 12 -13 z"
 fill="url(#skin)" stroke="#5a3416" stroke-width="4" stroke-linejoin="round"/>
<path d="M30 62 v18 M51 60 v18 M68 64 v14" stroke="#c77d44" stroke-width="3" stroke-linecap="round"/>
<rect x="6" y="118" width="74" height="22" rx="6" fill="#ff9a2a" stroke="#5a2a08" stroke-width="3"/>"""

SKIN = """<linearGradient id="skin" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#ffe2b8"/><stop offset="1" stop-color="#e9a86a"/></linearGradient>"""


def write(name, width, height, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>\n')


def hand(name):
    # The finger points up and to the left, its tip at the picture's top left, where the guide places it.
    body = f'<g transform="translate(22 6) rotate(-28 40 70)">{HAND}</g>'
    body += '<path d="M10 14 a14 14 0 0 1 22 -8 M4 30 a26 26 0 0 1 40 -22" fill="none" stroke="#ffffff" '
    body += 'stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>'
    write(name, 130, 160, body, SKIN)


def empty_frame():
    body = ('<rect x="6" y="6" width="88" height="88" rx="12" fill="#2a2030" stroke="#ffb040" stroke-width="4" '
            'stroke-dasharray="10 7"/><path d="M30 30 L70 70 M70 30 L30 70" stroke="#e0563a" stroke-width="9" '
            f'stroke-linecap="round"/><path d="M30 30 L70 70 M70 30 L30 70" stroke="{INK}" stroke-width="2" '
            'stroke-linecap="round" stroke-opacity="0.5"/>')
    write("kuang_not", 100, 100, body)


# name: skin, uniform, and what sits on the head
PEOPLE = {
    "guide_renwu_gang": ("#f2c08e", "#5d7a3a", "helmet"),
    "guide_renwu_hei": ("#8a5a3c", "#3b4a6b", "beret"),
    "guide_renwu_luo": ("#e8b486", "#6b4a2e", "goggles"),
    "guide_renwu_mei": ("#f6cfa6", "#7a2f3f", "ponytail"),
    "guide_renwu_ky": ("#e2a878", "#2f5d5a", "cap"),
}


def person(name, skin, uniform, top):
    body = (f'<path d="M20 260 c6 -60 40 -86 90 -86 s84 26 90 86 z" fill="{uniform}" stroke="{INK}" '
            'stroke-width="5"/>'
            f'<path d="M86 176 l24 34 l24 -34" fill="#d9c9a0" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="92" y="150" width="36" height="34" rx="8" fill="{skin}" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="110" cy="104" rx="62" ry="66" fill="{skin}" stroke="{INK}" stroke-width="5"/>'
            '<path d="M60 130 c18 22 82 22 100 0" fill="none" stroke="#000" stroke-opacity="0.12" '
            'stroke-width="14"/>'
            f'<ellipse cx="86" cy="104" rx="9" ry="11" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="136" cy="102" rx="11" ry="13" fill="#fff" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="88" cy="106" r="4" fill="{INK}"/><circle cx="133" cy="104" r="5" fill="{INK}"/>'
            f'<path d="M74 86 l22 4 M124 84 l24 -2" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M94 140 q16 10 34 -2" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    if top == "helmet":
        body += (f'<path d="M44 92 c0 -50 32 -70 66 -70 s66 20 66 70 z" fill="#6f8c44" stroke="{INK}" '
                 f'stroke-width="5"/><path d="M38 94 h144" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                 '<path d="M70 50 c20 -14 60 -14 80 0" stroke="#a7c070" stroke-width="5" fill="none"/>')
    elif top == "beret":
        body += (f'<path d="M46 70 c10 -40 110 -48 132 -6 c-30 6 -90 10 -132 6 z" fill="#a5262e" '
                 f'stroke="{INK}" stroke-width="5"/><circle cx="150" cy="56" r="7" fill="#ffd27a"/>')
    elif top == "goggles":
        body += (f'<path d="M50 72 h120" stroke="{INK}" stroke-width="9"/>'
                 f'<circle cx="86" cy="70" r="15" fill="#8fd4e8" stroke="{INK}" stroke-width="5"/>'
                 f'<circle cx="134" cy="70" r="15" fill="#8fd4e8" stroke="{INK}" stroke-width="5"/>'
                 '<path d="M150 118 l12 22" stroke="#b0503a" stroke-width="4" stroke-linecap="round"/>')
    elif top == "ponytail":
        body += (f'<path d="M48 100 c-6 -70 120 -84 126 -6 c-20 -26 -70 -34 -126 6 z" fill="#4a2a1e" '
                 f'stroke="{INK}" stroke-width="5"/><path d="M168 70 c40 10 40 70 14 96 c6 -34 -4 -60 -14 -70 z" '
                 f'fill="#4a2a1e" stroke="{INK}" stroke-width="5"/>'
                 f'<path d="M52 70 c30 -16 86 -20 118 -4" stroke="#e0443a" stroke-width="12" fill="none"/>')
    else:
        body += (f'<path d="M48 78 c0 -40 28 -56 62 -56 s62 16 62 56 z" fill="#e08a2a" stroke="{INK}" '
                 f'stroke-width="5"/><path d="M110 78 h82 c4 8 -2 14 -12 14 h-70 z" fill="#c06a1a" '
                 f'stroke="{INK}" stroke-width="4"/><path d="M46 104 c-10 -4 -10 30 2 30" fill="#333" '
                 f'stroke="{INK}" stroke-width="4"/><path d="M48 134 q20 26 44 18" stroke="#333" '
                 'stroke-width="4" fill="none"/>')
    write(name, 220, 262, body)


BADGES = {
    # name: colour, label
    "di": ("#6b5a80", "底"),
    "dantiao": ("#c8702a", "单挑"),
    "tiaozhan": ("#b0303a", "挑战"),
    "duoren": ("#2f7a5a", "多人"),
    "mf": ("#2f5d9a", "免费"),
}


def badge(name, colour, label):
    size = 28 if len(label) > 1 else 40
    body = (f'<path d="M50 4 l40 16 v30 c0 24 -18 38 -40 46 c-22 -8 -40 -22 -40 -46 v-30 z" fill="{colour}" '
            f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M50 14 l30 12 v22 c0 18 -13 28 -30 35 z" fill="#ffffff" fill-opacity="0.12"/>'
            f'<text x="50" y="{60 if size == 40 else 58}" text-anchor="middle" font-family="WenQuanYi Micro Hei" '
            f'font-weight="bold" font-size="{size}" fill="#fff4dc" stroke="{INK}" stroke-width="1.5">{label}</text>')
    write(name, 100, 100, body)


os.makedirs(OUT, exist_ok=True)
hand("guide_shou")
hand("shou")
empty_frame()
for n, (skin, uniform, top) in PEOPLE.items():
    person(n, skin, uniform, top)
for n, (colour, label) in BADGES.items():
    badge(n, colour, label)
