"""Icons of skills and researches, and the small pictures of the manager windows. Most are a thing with a mark."""

from .svg import (BRICK, GLASS, GOLD, INK, IRON, SAND, STEEL, WHITE, disc, icon, light, line, lit, mirrored, moved,
                  path, ramp,
                  rect, shine, tube, turned, twinkle, write)

BLUE = ramp("#5DB8FF", "#1F78E6")
GREEN = ramp("#8CEB4A", "#35B420")
RED = ramp("#FF8A70", "#E2403F")
# Keeps its colour in every world.
BRIGHT = ramp("#FFEA61", "#FFB400")

FASTER = path("M100 64 L78 99 H95 L89 124 L123 85 H104 L116 64 Z", BRIGHT, 5)
MORE = path("M99 68 L123 97 H111 V123 H87 V97 H75 Z", ramp("#FFB04A", "#FF7A14"), 5)
CHEAPER = [path("M87 68 H111 V94 H123 L99 124 L75 94 H87 Z", GREEN, 5), moved(icon("Icon_gold"), 40, 78, 0.38)]
SOONER = moved(icon("Icon_clock"), 66, 64, 0.5)
RICHER = moved(icon("Icon_gold"), 70, 70, 0.45)
STARRED = moved(icon("Icon_star"), 64, 64, 0.5)


def marked(thing, mark):
    return [moved(icon(thing) if isinstance(thing, str) else thing, 0, 0, 0.88), mark]


def bricks(*corners):
    return [rect(x, y, 34, 20, 3, BRICK, 5) for x, y in corners]


def belt(load):
    return [load, rect(18, 96, 12, 22, 2, STEEL, 5), rect(98, 96, 12, 22, 2, STEEL, 5), rect(5, 70, 118, 30, 15, IRON),
            [disc(x, 85, 7, GOLD, 0) for x in (21, 50, 78, 107)], line("M8 32 H26 M14 20 H44", 5, "#2F8CF0")]


PALLET = [path("M8 98 H120 V118 H102 V110 H74 V118 H54 V110 H26 V118 H8 Z", lit("#D9A05B"), 5),
          bricks((13, 78), (47, 78), (81, 78), (30, 58), (64, 58), (47, 38)), shine("M54 45 H66")]
EMPTY_BUCKET = [[path(f"M{x} {y} l24 -9 l-13 22 Z", STEEL, 4) for x, y in ((99, 54), (95, 70))],
                path("M22 34 L40 32 L48 58 H108 L84 102 Q76 114 56 114 Q14 112 14 68 Z", GOLD),
                line("M44 76 H82 M48 94 H72", 5, INK, 0.3), disc(30, 44, 10, IRON, 4), shine("M25 72 Q25 86 32 95")]
BUCKET = [path("M42 60 Q54 22 74 22 Q92 24 104 60 Z", SAND, 5), tube("M14 14 L30 44", 11, "#66728E"), EMPTY_BUCKET]
TEETH = [[path(f"M{x} 80 h22 l-11 36 Z", STEEL, 5) for x in (12, 39, 66, 93)], rect(50, 8, 28, 24, 6, IRON, 5),
         path("M22 26 H106 L118 84 H10 Z", GOLD), line("M46 42 L43 68 M82 42 L85 68", 5, INK, 0.3),
         shine("M29 38 L25 58")]
POUR = [path("M4 122 Q34 76 84 122 Z", SAND, 5), path("M26 56 H48 L46 102 H32 Z", SAND, 4),
        turned(mirrored(moved(EMPTY_BUCKET, 22, -2, 0.72), 66), -38, 66, 48)]
CRANE = [rect(20, 30, 22, 82, 2, GOLD), line("M22 48 L40 64 L22 80 L40 96", 3.5), rect(8, 106, 46, 14, 4, IRON, 5),
         line("M94 30 V52", 5), rect(6, 14, 114, 18, 4, GOLD), shine("M16 23 H40"),
         path("M94 50 Q70 54 70 84 L94 76 L118 84 Q118 54 94 50 Z", STEEL, 5), disc(94, 54, 6, RED, 4)]
PRESS = [rect(12, 14, 16, 96, 2, STEEL, 5), rect(100, 14, 16, 96, 2, STEEL, 5), rect(54, 26, 20, 26, 2, STEEL, 5),
         rect(6, 8, 116, 22, 6, BLUE), rect(36, 48, 56, 18, 4, GOLD, 5),
         rect(42, 80, 44, 24, 3, ramp("#FFB04A", "#F0481F"), 5),
         rect(6, 102, 116, 18, 5, IRON), shine("M16 18 H44")]
WHEEL = [line("M64 64 L22 56 M64 64 L106 56 M64 64 V108", 22),
         line("M64 64 L22 56 M64 64 L106 56 M64 64 V108", 11, "#C3CCDD"),
         tube("M16 64 a48 48 0 1 0 96 0 a48 48 0 1 0 -96 0 Z", 13, "#66728E"), disc(64, 64, 18, GOLD, 5),
         shine("M25 38 Q32 27 44 21")]
ENGINE = [rect(4, 58, 16, 34, 4, STEEL, 5), [rect(x, 16, 16, 26, 3, STEEL, 5) for x in (32, 56, 80)],
          rect(16, 48, 98, 60, 10, IRON), rect(24, 34, 82, 26, 7, RED), shine("M33 44 H56"),
          disc(44, 84, 13, GOLD, 4), line("M70 76 H100 M70 90 H100", 5, "#A3AFC6")]
RIG = [path("M52 92 H76 V104 L64 122 L52 104 Z", STEEL, 5), path("M50 20 H78 L98 84 H30 Z", GOLD),
       line("M48 34 L86 60 L36 78 M80 34 L42 60 L92 78", 3.5), rect(42, 7, 44, 17, 6, RED, 5),
       path("M14 92 V118 H30 V92 M98 92 V118 H114 V92", IRON, 5), rect(8, 80, 112, 17, 5, BLUE), shine("M17 88 H40")]
DRILL = [path("M6 122 Q26 84 60 104 Q96 84 116 122 Z", SAND, 5), path("M32 40 H92 L62 116 Z", STEEL),
         line("M38 56 L80 68 M48 80 L72 88", 4), rect(50, 5, 24, 18, 3, IRON, 5), rect(24, 20, 76, 24, 7, GOLD),
         shine("M34 30 H56")]
HOUSE = [rect(22, 56, 84, 60, 3, BRICK), path("M6 62 L64 10 L122 62 Z", BLUE),
         rect(34, 78, 24, 38, 3, lit("#FFF6E5"), 5),
         rect(70, 74, 24, 22, 3, GLASS, 5), shine("M36 47 L60 25")]

SKILLS = {
    "dig_speed": ("Icon_excavator", FASTER),
    "dig_capacity": (BUCKET, MORE),
    "speed_cost": ("Icon_excavator", CHEAPER),
    "capacity_cost": (BUCKET, CHEAPER),
    "forklift_capacity": ("Icon_forklift", MORE),
    "station_capacity": (PALLET, MORE),
    "forklift_cost": ("Icon_forklift", CHEAPER),
    "station_cost": (PALLET, CHEAPER),
    "order_reward": (HOUSE, moved(icon("diamond_11"), 64, 64, 0.5)),
    "tap_boost": ("Icon_finger", FASTER),
    "order_time": (HOUSE, SOONER),
    "epic_order": (HOUSE, STARRED),
    "vehicle_speed": (WHEEL, FASTER),
    "truck_speed": ("Icon_truck", FASTER),
    "forklift_speed": ("Icon_forklift", FASTER),
    "mission_reward": ("Icon_missions", RICHER),
    "brick_price": ("Icon_brick", RICHER),
    "price_cost": ("Icon_brick", CHEAPER),
}

# For each look of a world: what carries its sand, and the paint of its machines.
WORLDS = {
    1: ("Icon_truck", None),
    2: ("Icon_ship", {GOLD: ramp("#6FF0DC", "#14B5B0")}),
    3: ("Icon_truck", {GOLD: ramp("#FFB15C", "#F2701D")}),
}


def researches(vehicle):
    return {
        "forklift_load": ("Icon_forklift", MORE),
        "forklift_engine": ("Icon_forklift", FASTER),
        "conveyor": (belt(bricks((24, 50), (70, 50), (70, 30))), FASTER),
        "crane": (CRANE, moved(FASTER, -8, 14, 0.88)),
        "press": (PRESS, FASTER),
        "driver": (WHEEL, SOONER),
        "truck_engine": (ENGINE, moved(icon(vehicle), 52, 56, 0.59)),
        "truck_load": (vehicle, SOONER),
        "dig": (TEETH, FASTER),
        "bucket": (BUCKET, MORE),
        "pour": (POUR, SOONER),
        "rig": (RIG, FASTER),
        "rig_belt": (belt(path("M14 70 Q36 26 58 70 Q86 6 114 70 Z", SAND, 5)), FASTER),
        "rig_load": (DRILL, MORE),
    }


def frame(color, metal, ornament=()):
    rays = path("M64 70 L30 8 H52 Z M64 70 L76 8 H98 Z M64 70 L120 26 V50 Z M64 70 L8 26 V50 Z "
                "M64 70 L120 76 V100 Z M64 70 L8 76 V100 Z", WHITE, 0, 0.22)
    return [rect(1.5, 1.5, 125, 125, 17, metal, 3), rect(7.5, 7.5, 113, 113, 11, ramp(light(color, 0.45), color), 2),
            rays, ornament]


def pictures():
    bust = "M22 116 Q22 84 50 80 Q38 70 38 54 H30 Q30 46 37 44 Q40 16 64 16 Q88 16 91 44 Q98 46 98 54 H90 Q90 70 78 80 " \
           "Q106 84 106 116 Z"
    plus = path("M92 76 H108 V91 H123 V107 H108 V122 H92 V107 H77 V91 H92 Z", GREEN, 4)
    return {
        "charIconBg/charBg01": frame("#FFD86B", STEEL),
        "charIconBg/charIconBg01": frame("#4DB8FF", STEEL),
        "charIconBg/charIconBg02": frame("#FF7FA6", ramp("#FFD9B0", "#E08A4A"), twinkle(20, 21, 8)),
        "charIconBg/charIconBg03": frame("#A95CFF", GOLD,
                                         [twinkle(20, 21, 10), twinkle(110, 44, 7), twinkle(16, 76, 6)]),
        "manager_vacant": [path(bust, "#4FC596", 0), plus],
        "manager_chair": [tube("M64 90 V108 M36 116 L64 108 L92 116", 6, "#A3AFC6", 4),
                          tube("M26 60 V82 H102 V60", 6, "#A3AFC6", 4), rect(36, 8, 56, 66, 18, RED),
                          rect(28, 72, 72, 20, 10, RED), shine("M46 34 V26 Q46 19 53 18"),
                          rect(14, 54, 22, 10, 5, IRON, 4), rect(92, 54, 22, 10, 5, IRON, 4)],
        "cardIcon": [turned(rect(22, 16, 68, 94, 11, lit("#4DB8FF")), -14, 56, 64),
                     turned([rect(40, 18, 68, 94, 11, lit("#B36BFF")), disc(74, 54, 14, WHITE, 0),
                             path("M52 98 Q52 72 74 72 Q96 72 96 98 Z", WHITE, 0)], 10, 74, 64)],
        "Icon_magnifier": [tube("M82 82 L110 110", 15, "#FF9A14", 6), disc(54, 54, 45, STEEL, 7),
                           disc(54, 54, 31, GLASS, 5),
                           shine("M35 52 Q37 38 50 35", 6)],
        "lock_white": [tube("M40 60 V42 Q40 16 64 16 Q88 16 88 42 V60", 11, "#E4E4E4", 6),
                       rect(18, 54, 92, 66, 15, ramp(WHITE, "#D8D8D8"), 7), disc(64, 81, 10, INK, 0),
                       line("M64 84 V101", 9)],
        "sparkle": twinkle(64, 64, 62),
    }


def write_all():
    for name, (thing, mark) in SKILLS.items():
        write(f"UI/skillIcon/skill_{name}", marked(thing, mark))
    for look, (vehicle, paint) in WORLDS.items():
        for name, (thing, mark) in researches(vehicle).items():
            write(f"UI/World_{look}/Study/research_{name}", marked(thing, mark), repaint=paint)
    for name, picture in pictures().items():
        write(f"UI/{name}", picture)
