"""The parts of a person, from the front, on a sheet 256 wide and 288 high. The face is centred on (128, 114)."""

from .svg import (GLASS, GOLD, INK, IRON, STEEL, WHITE, cloud, dark, disc, icon, light, line, lit, mirrored, moved,
                  oval,
                  paired, path, ramp, rect, shine, tube, turned)

# Faces ----------------------------------------------------------------------------------------------------------------

FACES = {
    "round": "M78 104 Q78 54 128 54 Q178 54 178 104 V116 Q178 164 128 164 Q78 164 78 116 Z",
    "oval": "M81 104 Q81 54 128 54 Q175 54 175 104 Q176 140 156 156 Q128 176 100 156 Q80 140 81 104 Z",
    "square": "M79 102 Q79 54 128 54 Q177 54 177 102 V134 Q177 166 144 166 H112 Q79 166 79 134 Z",
    "heart": "M79 104 Q79 54 128 54 Q177 54 177 104 Q178 136 152 155 Q128 172 104 155 Q78 136 79 104 Z",
    "wide": "M82 100 Q82 54 128 54 Q174 54 174 100 Q186 128 174 148 Q162 166 128 166 Q94 166 82 148 Q70 128 82 100 Z",
}


def eyes(kind, iris):
    open_eye = [oval(108, 114, 9.5, 10.5, WHITE, 2.5), disc(109.5, 114.5, 6.6, iris, 0),
                disc(109.5, 114.5, 3.8, INK, 0)]
    bead = oval(108, 115, 5.5, 7.5, INK, 0)
    shut = line("M99 117 Q108 106 117 117", 4.5)
    lashes = [open_eye, line("M117 109 Q108 99 98 110 L93 106", 4)]
    left, right = {"open": (open_eye, open_eye), "bead": (bead, bead), "happy": (shut, shut),
                   "lashes": (lashes, lashes),
                   "wink": (open_eye, shut), "lashwink": (lashes, shut)}[kind]
    glints = [disc(x, 111.5, 2.3, WHITE, 0) for x, eye in ((107, left), (145, right)) if eye is not shut]
    return [left, mirrored(right), glints]


def brows(kind, color):
    arch = line("M99 98 Q107 92 117 96", 3.5, color)
    return {
        "arch": paired(arch),
        "thick": paired(line("M98 98 Q107 93 117 96", 6.5, color)),
        "keen": [line("M98 96 L117 99", 5, color), line("M139 95 Q149 88 158 95", 5, color)],
    }[kind]


def nose(kind, skin):
    return {
        "small": line("M123 129 Q128 134 133 129", 3.5, dark(skin, 0.4)),
        "long": line("M129 116 L135 130 Q131 134 125 132", 3.5, dark(skin, 0.4)),
        "bulb": [oval(128, 127, 10, 8, dark(skin, 0.14), 0), line("M119 130 Q128 139 137 130", 3, dark(skin, 0.45)),
                 disc(125, 124, 2.2, WHITE, 0, 0.6)],
    }[kind]


MOUTHS = {
    "smile": line("M113 141 Q128 154 143 141", 4),
    "smirk": line("M116 145 Q134 151 145 138", 4),
    "grin": path("M110 139 Q128 143 146 139 Q142 155 128 155 Q114 155 110 139 Z", WHITE, 3.5),
    "laugh": [path("M111 139 H145 Q144 158 128 158 Q112 158 111 139 Z", "#8A2038", 3.5),
              oval(128, 153, 8, 3.6, "#FF7F8E", 0),
              rect(115, 140.5, 26, 4.5, 2, WHITE, 0)],
    "lips": [path("M113 141 Q122 138 128 141 Q134 138 143 141 Q138 155 128 155 Q118 155 113 141 Z", "#E23A5E", 0),
             path("M117 143 Q128 146 139 143 Q128 153 117 143 Z", WHITE, 0)],
}


def beard(kind, color):
    """What lies under the mouth, and what lies over it."""
    moustache = paired(path("M128 133 Q114 128 104 142 Q118 146 128 139 Z", lit(color), 3))
    return {
        None: ([], []),
        "stubble": (path("M84 128 Q102 140 128 134 Q154 140 172 128 Q170 162 128 163 Q86 162 84 128 Z", color, 0, 0.28),
                    []),
        "moustache": ([], moustache),
        "curled": ([], paired(path("M128 133 Q116 128 108 136 Q100 140 96 130 Q92 150 112 146 Q122 144 128 139 Z",
                                   lit(color), 3))),
        "goatee": (path("M116 158 Q128 162 140 158 Q138 176 128 179 Q118 176 116 158 Z", lit(color), 3.5), moustache),
        "full": (path("M78 112 Q88 136 108 135 H148 Q168 136 178 112 Q186 176 128 182 Q70 176 78 112 Z", lit(color),
                      4.5), moustache),
        "long": (path("M78 112 Q88 136 108 135 H148 Q168 136 178 112 Q190 160 164 180 L160 194 L148 190 L128 212 "
                      "L108 190 "
                      "L96 194 L92 180 Q66 160 78 112 Z", lit(color), 4.5), moustache),
    }[kind]


# Hair: each gives what lies behind the head, and what lies over it ----------------------------------------------------

CROWN = "M76 112 Q66 44 128 44 Q190 44 180 112 "
FRINGES = {
    "short": CROWN + "L171 104 Q170 84 160 78 Q128 88 96 78 Q86 84 85 104 Z",
    "swept": CROWN + "Q166 98 160 74 Q128 96 88 90 Q84 100 76 112 Z",
    "parted": CROWN + "Q168 92 150 84 Q134 78 128 66 Q122 78 106 84 Q88 92 76 112 Z",
    "bangs": CROWN + "L170 90 Q128 82 86 90 Z",
    "spiky": "M77 110 L68 74 L80 74 L76 46 L96 54 L104 28 L122 44 L140 22 L150 46 L176 36 L172 62 L190 68 L179 110 "
             "L168 84 L150 78 L140 88 L126 76 L108 86 L102 78 L88 86 Z",
    "quiff": "M77 110 Q68 70 86 58 Q84 30 122 28 Q152 30 178 24 Q180 44 170 58 Q188 74 179 110 L170 100 Q170 84 162 78 "
             "Q124 88 96 78 Q86 84 86 100 Z",
    "mohawk": "M112 78 L104 44 L114 48 L116 20 L128 32 L140 16 L143 44 L154 40 L144 78 Q128 86 112 78 Z",
    "sides": "M78 114 Q62 96 74 84 Q78 72 90 74 Q84 92 86 110 Z M178 114 Q194 96 182 84 Q178 72 166 74 "
    "Q172 92 170 110 Z",
}


def hair(fringe, style, color):
    fill = lit(color)
    puffs = [(74, 104, 17), (72, 76, 22), (92, 50, 24), (128, 42, 26), (164, 50, 24), (184, 76, 22), (182, 104, 17),
             (128, 80, 40)]
    back = {
        None: [],
        "bob": path("M70 100 Q66 42 128 42 Q190 42 186 100 Q196 150 172 160 H84 Q60 150 70 100 Z", fill),
        "long": path("M70 100 Q66 42 128 42 Q190 42 186 100 Q184 130 196 152 Q204 186 170 196 H86 Q52 186 60 152 "
                     "Q72 130 70 100 Z", fill),
        "bun": [disc(128, 36, 21, fill), line("M116 30 Q128 22 138 32", 3, dark(color))],
        "buns": paired(disc(80, 52, 22, fill)),
        "ponytail": path("M164 66 Q196 40 210 78 Q216 112 204 134 Q206 152 216 160 Q182 160 182 120 Z", fill),
        "braids": paired([[oval(76 - i, 134 + 17 * i, 11, 12, fill, 4) for i in (2, 1, 0)],
                          disc(74, 182, 5, "#FF5252", 3)]),
        "afro": cloud(puffs, color),
        "locks": paired([tube(d, 11, color, 4) for d in ("M92 60 Q58 80 60 140", "M96 70 Q70 100 74 160")]),
    }[style]
    if fringe == "curls":
        return back, cloud([(86, 86, 10), (94, 68, 14), (113, 60, 16), (138, 58, 17), (160, 67, 15), (170, 86, 10)],
                           color, 4)
    if not fringe:
        return back, shine("M98 76 Q104 66 116 63")
    gloss = line("M92 68 Q100 56 116 53", 4, light(color, 0.5)) if fringe not in ("mohawk", "sides") else []
    return back, [path(FRINGES[fringe], fill, 4.5), gloss]


# Hats and trinkets ----------------------------------------------------------------------------------------------------

def hard_hat(color):
    return [path("M74 80 Q74 28 128 28 Q182 28 182 80 Z", lit(color)), rect(116, 22, 24, 50, 8, light(color), 4),
            rect(64, 74, 128, 14, 7, lit(dark(color, 0.08))), shine("M88 62 Q92 46 104 41")]


def lamp_hat(color):
    return [hard_hat(color), disc(128, 54, 16, IRON, 4), disc(128, 54, 10, ramp(WHITE, "#FFE259"), 0)]


def cap(color):
    return [path("M77 82 Q76 34 128 34 Q180 34 179 82 Z", lit(color)), disc(128, 56, 9, WHITE, 3),
            path("M76 80 Q128 64 172 76 Q200 80 206 92 Q170 92 140 85 Q106 82 76 88 Z", dark(color, 0.2), 4.5),
            shine("M90 62 Q94 50 104 45")]


def beanie(color):
    return [disc(128, 26, 12, lit(WHITE), 4), path("M78 76 Q78 32 128 32 Q178 32 178 76 Z", lit(color)),
            rect(72, 66, 112, 22, 10, light(color)),
            line(" ".join(f"M{x} 72 v10" for x in range(86, 180, 14)), 3, dark(color))]


def sun_hat(color):
    return [oval(128, 74, 82, 15, lit(color)),
            path("M86 70 Q86 26 112 28 Q128 36 144 28 Q170 26 170 70 Q128 82 86 70 Z", lit(color)),
            path("M87 58 Q128 68 169 58 L170 70 Q128 82 86 70 Z", "#C8452F", 3.5)]


def captain_hat(color):
    return [path("M80 70 L64 46 Q128 14 192 46 L176 70 Z", lit(WHITE)), rect(78, 62, 100, 16, 4, color, 4.5),
            path("M78 78 H178 Q128 102 78 78 Z", IRON, 4.5), disc(128, 50, 10, GOLD, 3)]


def top_hat(color):
    return [path("M92 70 L86 16 Q128 8 170 16 L164 70 Z", lit(color)), rect(91, 52, 74, 16, 2, GOLD, 3.5),
            rect(66, 66, 124, 14, 7, lit(color)), shine("M98 24 L100 42")]


def beret(color):
    return [line("M134 34 L138 22", 6),
            path("M80 76 Q54 66 76 46 Q110 24 160 36 Q196 50 178 72 Q128 58 80 76 Z", lit(color)),
            shine("M82 54 Q94 44 110 41")]


def bandana(color):
    return [path("M176 74 L202 56 L204 78 Z M176 76 L204 92 L186 102 Z", lit(color), 4),
            path("M77 88 Q76 76 82 66 Q128 54 174 66 Q180 76 179 88 Q128 74 77 88 Z", lit(color), 4.5),
            [disc(x, y, 2.5, WHITE, 0) for x, y in ((94, 73), (116, 69), (140, 69), (162, 73))]]


def turban(color):
    return [path("M76 104 Q58 36 128 24 Q198 36 180 104 Q160 84 128 76 Q96 84 76 104 Z", lit(color)),
            line("M128 76 Q150 56 178 58 M128 76 Q112 50 86 48 M120 60 Q136 40 160 38", 3.5, dark(color, 0.35))]


def headscarf(color):
    return [path("M128 40 Q62 42 66 116 Q66 156 88 178 Q84 196 128 204 Q172 196 168 178 Q190 156 190 116 "
                 "Q194 42 128 40 Z "
                 "M128 72 Q170 82 170 118 Q168 160 128 164 Q88 160 86 118 Q86 82 128 72 Z", lit(color)),
            line("M98 180 Q128 192 160 176", 3.5, dark(color)), shine("M82 82 Q90 60 108 53")]


def goggles(color):
    return [line("M78 76 Q128 60 178 76", 10), paired([disc(108, 66, 17, lit(color), 4), disc(108, 66, 10, GLASS, 3)])]


def ear_guards(color):
    return [tube("M76 106 Q68 40 128 40 Q188 40 180 106", 5, "#A3AFC6", 3.5),
            paired(rect(62, 96, 22, 42, 11, lit(color), 4.5))]


def headset(color):
    return [line("M78 106 Q70 44 128 42 Q186 44 178 106", 6), line("M76 126 Q80 150 102 150", 4),
            oval(104, 150, 7, 5, color, 3),
            paired(rect(68, 102, 15, 30, 7, lit(color), 4))]


def glasses(color, radius=16):
    lens = f"M{92 + radius} 99 h{32 - 2 * radius} a{radius} 15 0 0 1 {radius} 15 a{radius} 15 0 0 1 {-radius} 15 " \
           f"h{2 * radius - 32} a{radius} 15 0 0 1 {-radius} -15 a{radius} 15 0 0 1 {radius} -15 Z"
    return paired([path(lens, WHITE, 0, 0.22), line(lens + " M124 111 H128 M92 110 L81 106", 4, color)])


def shades(color):
    return [paired([path("M90 103 H124 Q124 128 106 128 Q90 128 90 103 Z", ramp(dark(color, 0.5), color), 4),
                    line("M124 106 H128 M90 105 L80 103")]), shine("M99 118 L107 109 M141 118 L149 109", 3)]


MONOCLE = [disc(148, 114, 15, WHITE, 0, 0.25),
           line("M133 114 a15 15 0 1 0 30 0 a15 15 0 1 0 -30 0 M162 121 Q176 150 166 176", 3.5, "#E09A00")]
FRECKLES = paired([disc(x, y, 1.6, "#B5602F", 0) for x, y in ((96, 130), (103, 134), (108, 129))])
HOOPS = paired(tube("M70 137 a8 8 0 1 0 16 0 a8 8 0 1 0 -16 0", 3, "#FFC21A", 2))
PEARLS = paired(disc(78, 131, 5, WHITE, 2.5))
PENCIL = turned([rect(172, 76, 8, 36, 2, GOLD, 3), path("M172 112 h8 l-4 9 Z", "#FFE9AD", 3)], 28, 176, 98)
FLOWER = [cloud([(166, 60, 7), (178, 66, 7), (176, 79, 7), (163, 81, 7), (157, 69, 7)], WHITE, 3),
          disc(168, 71, 5, GOLD, 0)]

# Clothes: each takes the colours of the shirt and of what is worn over it ---------------------------------------------

TORSO = "M76 300 L72 208 Q72 174 108 170 H148 Q184 174 184 208 L180 300 Z"



def _collar(color):
    return paired(path("M110 164 L128 182 L114 194 L101 172 Z", light(color, 0.4), 3.5))


def vest(shirt, over):
    return [_collar(shirt), paired([path("M76 300 L74 222 Q88 206 86 178 L102 171 L121 216 V300 Z", lit(over), 4),
                                    rect(77, 242, 42, 13, 0, "#F2F6FF", 0), line("M97 180 L102 242", 8, "#F2F6FF")])]


def overalls(shirt, over):
    return [_collar(shirt), path("M76 300 V262 Q94 256 96 216 H160 Q162 256 180 262 V300 Z", lit(over), 4),
            paired([path("M88 175 L100 172 L111 222 H98 Z", over, 3.5), disc(105, 224, 5, GOLD, 3)]),
            rect(112, 238, 32, 26, 6, dark(over, 0.15), 3)]


def suit(shirt, over, neckwear=None):
    tie = path("M122 182 H134 L132 192 L137 222 L128 236 L119 222 L124 192 Z", lit("#E8383D"), 3)
    return [neckwear or tie, paired([path("M76 300 L72 208 Q72 174 106 170 L128 240 V300 Z", lit(over), 4),
                                     path("M106 170 L128 240 L98 204 L104 196 L94 190 Z", light(over, 0.2), 3)]),
            _collar(shirt), disc(135, 258, 3.5, GOLD, 2), disc(135, 278, 3.5, GOLD, 2)]


def tails(shirt, over):
    return [suit(shirt, over, [[]]), paired(path("M128 186 L110 177 V197 Z", GOLD, 3)), disc(128, 187, 4.5, GOLD, 3)]


def jacket(shirt, over):
    return paired([path("M76 300 L72 208 Q72 174 106 170 L114 206 V300 Z", lit(over), 4),
                   path("M106 166 L116 204 L90 190 Z", light(over, 0.3), 3.5),
                   line("M86 244 H104", 4, dark(over, 0.4))])


def kerchief(shirt, over):
    return [line("M128 204 V296", 3, dark(shirt)), paired(rect(86, 218, 28, 24, 5, dark(shirt, 0.12), 3)),
            path("M104 168 Q128 184 152 168 Q150 194 128 208 Q106 194 104 168 Z", lit(over), 4)]


def jumper(shirt, over):
    return [line("M78 216 H178 M79 240 H177 M80 264 H176", 10, over), rect(104, 164, 48, 19, 9, light(shirt), 4)]


# Those whose sleeves are in the second colour.
COATS = (suit, tails, jacket)

# Arms and what they hold: the hand is at (216, 208) -------------------------------------------------------------------

WRENCH = [tube("M214 232 L220 160", 9, "#C3CCDD", 4.5),
          path("M212 126 V146 H230 V126 Q246 136 240 156 Q234 168 220 168 Q204 166 200 152 Q198 134 212 126 Z", STEEL,
               4.5)]
SHOVEL = [tube("M212 296 L220 150", 7, "#C98445", 4.5),
          path("M200 158 V126 Q204 106 222 98 Q240 108 242 128 L240 160 Z", STEEL, 4.5)]
PICK = [tube("M213 250 L221 136", 7, "#C98445", 4.5), path("M188 150 Q218 108 252 154 Q220 136 188 150 Z", STEEL, 4.5)]
MUG = [tube("M234 170 Q250 178 234 192", 4, WHITE, 3.5), rect(198, 160, 38, 42, 7, lit("#FF5252"), 4.5),
       line("M210 150 q-5 -7 0 -13 t0 -13 M224 150 q-5 -7 0 -13", 4, WHITE, 0.9)]
PLANS = turned([rect(206, 136, 22, 112, 6, lit("#4DB8FF"), 4.5), oval(217, 140, 11, 6, WHITE, 3.5),
                rect(206, 168, 22, 7, 0, WHITE, 2.5)], 8, 216, 208)


def showing(name):
    return moved(icon(name), 181, 132, 0.56)


def arms(sleeve, skin, held):
    """One hand is on the hip. The other holds `held`, or waves without."""
    fingers = [tube(d, 7, skin, 4) for d in ("M208 198 L202 178", "M216 196 L216 172", "M224 198 L230 177",
                                             "M228 208 L241 197")]
    return [
        tube("M86 194 Q56 214 44 242 Q54 262 80 272", 25, sleeve),
        tube("M170 194 Q188 214 198 250 Q212 244 215 222", 25, sleeve),
        held or fingers, disc(216, 208, 15, lit(skin), 4.5),
        line("M222 203 h8 M222 212 h8", 2.5, dark(skin, 0.45)) if held else [],
    ]
