"""The five chests, shut and open, and the shop's other goods."""

from dataclasses import dataclass

from .svg import (GOLD, INK, STEEL, WHITE, dark, disc, icon, light, line, lit, mirrored, moved, oval, paired, path,
                  ramp, rect, shine, turned, twinkle, write)

MIDDLE = 64
DOME = "M12 66 V50 Q12 24 40 24 H88 Q116 24 116 50 V66 Z"
FLAT = "M12 66 V44 Q12 34 22 34 H106 Q116 34 116 44 V66 Z"
FACETED = "M11 66 V46 L30 24 H98 L117 46 V66 Z"


@dataclass
class Chest:
    color: str
    metal: str
    lid: str
    # The band on the left of the lid; the right one mirrors it.
    strap: str
    clasp: list
    # Drawn behind the shut lid, and over the whole chest.
    crest: list = ()
    extras: list = ()


def gem(color):
    return [path("M64 54 L77 68 L64 86 L51 68 Z", lit(color), 3), path("M64 57 L64 68 L54 68 Z", WHITE, 0, 0.65),
            path("M64 83 L64 68 L74 68 Z", dark(color), 0, 0.6)]


def shield(metal):
    return path("M46 52 Q64 44 82 52 V74 Q82 88 64 95 Q46 88 46 74 Z", metal, 4)


KEYHOLE = [rect(52, 56, 24, 28, 7, STEEL, 4), disc(64, 67, 4, INK, 0), line("M64 68 V76", 4)]
DOME_STRAP = "M26 66 V44 Q26 28 34 24 H46 Q39 30 39 44 V66 Z"
CROWN = [path("M42 28 L37 8 L53 17 L64 4 L75 17 L91 8 L86 28 Z", GOLD, 4), disc(64, 17, 3, "#FF4D6A", 0)]
HARD_HAT = [disc(64, 72, 19, lit("#FFFFFF"), 4), path("M52 76 Q52 61 64 61 Q76 61 76 76 Z", GOLD, 3),
            rect(49, 74, 30, 6, 3, "#FF9A14", 3), line("M64 62 V69", 3)]

CHESTS = {
    "free": Chest("#C98445", lit("#62C93C"), FLAT, "M26 66 V34 H39 V66 Z", KEYHOLE),
    "rare": Chest("#2F8CF0", STEEL, DOME, DOME_STRAP, [shield(STEEL), gem("#4FE3FF")]),
    "epic": Chest("#9B4DF0", GOLD, FACETED, "M24 66 V46 L36 24 H48 L37 46 V66 Z", [shield(GOLD), gem("#FF6BD0")],
                  extras=[twinkle(112, 22, 11, WHITE, 2.5)]),
    "legendary": Chest("#E8383D", GOLD, DOME, DOME_STRAP, [shield(GOLD), gem("#38E08A")], CROWN,
                       [twinkle(114, 20, 12, WHITE, 2.5), twinkle(13, 24, 9, WHITE, 2.5)]),
    "manager": Chest("#17BFB0", ramp("#FFC061", "#FF8A14"), FLAT, "M22 66 V34 H34 V66 Z", HARD_HAT,
                     [line("M46 34 V24 Q46 19 52 19 H76 Q82 19 82 24 V34", 13),
                      line("M46 34 V24 Q46 19 52 19 H76 Q82 19 82 24 V34", 5, "#FFB04A")]),
}


def box(chest):
    seam = dark(chest.color, 0.35)
    return [
        path("M15 66 H113 L110 110 Q110 116 104 116 H24 Q18 116 18 110 Z", ramp(chest.color, dark(chest.color)), 5),
        line("M20 86 H108 M21 101 H107", 2, seam),
        paired([path("M26 68 H39 V116 H27 Z", chest.metal, 3), disc(32.5, 86, 2, INK, 0, 0.6),
                path("M15 100 H24 Q34 102 34 112 V119 H21 Q15 119 15 113 Z", chest.metal, 4)], MIDDLE),
    ]


def rim(chest):
    return [rect(8, 61, 112, 13, 5, chest.metal, 4), paired(disc(17, 67.5, 2, INK, 0, 0.6), MIDDLE)]


def shut(chest):
    return [
        chest.crest, box(chest),
        path(chest.lid, ramp(light(chest.color, 0.35), chest.color), 5),
        line("M16 49 H112", 2, dark(chest.color, 0.3)),
        paired(path(chest.strap, chest.metal, 3), MIDDLE),
        shine("M19 55 V47 M50 41 H66", 3.5),
        rim(chest), chest.clasp, chest.extras,
    ]


def opened(chest):
    cards = [turned([rect(52, 30, 24, 36, 4, lit(color), 3), twinkle(64, 43, 7)], angle, 64, 84)
             for angle, color in ((-24, "#58E8FF"), (24, "#FFA2BD"), (0, "#E6A7FF"))]
    coins = [disc(x, y, 8, GOLD, 3) for x, y in ((24, 60), (104, 60), (36, 57), (92, 57), (48, 62), (80, 62), (64, 61))]
    return [
        path("M18 62 L8 20 Q7 8 20 8 H108 Q121 8 120 20 L110 62 Z", chest.metal, 5),
        path("M25 62 L17 22 Q17 17 22 17 H106 Q111 17 111 22 L103 62 Z", ramp(dark(chest.color, 0.5), "#FFE98A"), 3),
        path("M40 62 L26 20 H44 L54 62 Z M74 62 L84 20 H102 L88 62 Z M59 62 L56 20 H72 L69 62 Z", "#FFF6C8", 0, 0.45),
        cards, coins, box(chest), rim(chest), moved(chest.clasp, 12.8, 25, 0.8),
    ]


def coin_stack(x, y, count):
    """Its lowest coin lies at (x, y)."""
    return [[path(f"M{x - 17} {top} v7 a17 7 0 0 0 34 0 v-7 Z", "#F29B00", 3.5), oval(x, top, 17, 7, GOLD, 3.5)]
            for top in range(y, y - 9 * count, -9)]


def hourglass(color):
    glass = "M38 18 H90 Q92 48 70 64 Q92 80 90 110 H38 Q36 80 58 64 Q36 48 38 18 Z"
    return [
        path(glass, ramp("#F2FCFF", "#A9E2FA"), 5),
        path("M45 36 H83 Q79 52 64 61 Q49 52 45 36 Z M42 108 Q46 92 64 84 Q82 92 86 108 Z", GOLD, 0),
        line("M64 60 V86", 3, "#FFB000"), shine("M45 26 Q45 34 47 40"),
        rect(28, 7, 72, 14, 6, lit(color), 5), rect(28, 107, 72, 14, 6, lit(color), 5),
    ]


def time_warps():
    wing = path("M40 62 Q20 62 5 26 Q22 30 42 44 Z M40 72 Q16 76 6 52 Q24 54 42 58 Z", lit("#FFFFFF"), 4)
    return [
        [moved(icon("Icon_clock"), 4, 8, 0.84), coin_stack(104, 110, 2)],
        [turned(moved(hourglass("#2F8CF0"), 6, 4, 0.9), -10, 64, 64), coin_stack(104, 110, 4), coin_stack(24, 110, 2)],
        [wing, mirrored(wing, MIDDLE), moved(hourglass("#9B4DF0"), 6.4, 0, 0.9), coin_stack(22, 108, 3),
         coin_stack(106, 108, 4), coin_stack(48, 112, 1), coin_stack(80, 112, 2), twinkle(112, 14, 10, WHITE, 2.5)],
    ]


def sack_of_gold():
    return [
        path("M48 36 L38 12 Q52 18 64 10 Q76 18 90 12 L80 36 Z", lit("#D9A05B"), 5),
        path("M48 36 H80 Q114 62 110 94 Q108 116 84 116 H44 Q20 116 18 94 Q14 62 48 36 Z", lit("#D9A05B")),
        rect(43, 31, 42, 10, 5, lit("#E8383D"), 4), shine("M29 76 Q32 62 42 53"),
        moved(icon("Icon_gold"), 38, 50, 0.41), coin_stack(106, 111, 3), coin_stack(22, 112, 1),
    ]


def write_all():
    for name, chest in CHESTS.items():
        write(f"UI/chest_{name}", shut(chest))
        write(f"UI/chest_{name}_open", opened(chest))
    for item, picture in enumerate(time_warps(), 1):
        write(f"UI/time_warp_{item}", picture)
    write("UI/money31", sack_of_gold())
