"""Who each manager is, drawn twice: a face for the cards, and a half figure for the manager's own window."""

from dataclasses import dataclass

from . import figure as f
from .svg import dark, disc, light, line, lit, mirrored, moved, oval, paired, path, ramp, turned, write

PALE, FAIR, TAN, OLIVE, BROWN, DEEP = "#FFDCC4", "#FBC9A0", "#EDB07E", "#D9A070", "#B87A4E", "#8F5A3A"
BLACK, COCOA, CHESTNUT, GINGER = "#39364D", "#5C3A2A", "#94552E", "#E8702A"
BLOND, GREY, SNOW = "#F5C84A", "#AEB4C4", "#F0F2F8"
RED, ORANGE, YELLOW, GREEN, TEAL, BLUE = "#E8483F", "#FF8A1E", "#FFC21A", "#4DBB4A", "#17BFB0", "#2F8CF0"
NAVY, PURPLE, PINK, CREAM, KHAKI = "#34508F", "#9B4DF0", "#FF6BA8", "#FFF6E5", "#D2B06A"


@dataclass
class Person:
    skin: str
    # Shape, eyes, brows, nose and mouth.
    face: str
    # Fringe, style and colour.
    hair: tuple
    # Outfit, shirt colour and second colour.
    clothes: tuple
    wears: list = ()
    holds: list = ()
    beard: str = None
    iris: str = "#7A4A2A"


PEOPLE = {
    "dunby": Person(FAIR, "wide bead thick bulb smile", ("short", None, GINGER), (f.overalls, RED, BLUE),
                    f.hard_hat(YELLOW), f.SHOVEL, "full"),
    "mirla": Person(PALE, "round lashes arch small grin", ("parted", "braids", GINGER), (f.overalls, CREAM, GREEN),
                    [f.FRECKLES, f.sun_hat("#F4D58D")], iris="#3FAE5A"),
    "osk": Person(TAN, "square happy thick long smile", ("sides", None, GREY), (f.jumper, NAVY, CREAM),
                  f.beanie(RED), f.MUG, "moustache"),
    "tavi": Person(BROWN, "oval wink arch small grin", ("curls", "locks", BLACK), (f.vest, TEAL, ORANGE),
                   f.bandana(YELLOW), f.SHOVEL),
    "brenno": Person(OLIVE, "square open keen long smirk", ("short", None, COCOA), (f.kerchief, KHAKI, RED),
                     f.lamp_hat(ORANGE), f.PICK, "stubble"),
    "zefa": Person(DEEP, "heart lashes arch small lips", ("curls", "afro", BLACK), (f.jacket, CREAM, ORANGE),
                   [f.HOOPS, f.goggles(YELLOW)], f.showing("Icon_map")),
    "korrin": Person(TAN, "wide wink thick bulb grin", ("sides", None, SNOW), (f.jacket, CREAM, NAVY),
                     f.captain_hat(NAVY), f.showing("diamond_11"), "long", BLUE),
    "pim": Person(PALE, "round open arch small laugh", ("spiky", None, BLOND), (f.jumper, GREEN, YELLOW),
                  [f.FRECKLES, f.PENCIL], iris=BLUE),
    "nessa": Person(OLIVE, "heart lashes arch small smile", ("bangs", "bob", COCOA), (f.jacket, CREAM, TEAL),
                    f.headset(PINK), f.MUG),
    "wilbo": Person(FAIR, "wide bead thick bulb smile", ("sides", None, CHESTNUT), (f.suit, CREAM, "#A8754A"),
                    f.glasses(BLACK), f.showing("Icon_clock"), "moustache"),
    "ilka": Person(PALE, "oval lashes keen small lips", ("swept", "bun", BLOND), (f.suit, CREAM, BLUE),
                   [f.glasses(RED, 9), f.PEARLS], f.showing("Icon_missions"), iris=BLUE),
    "fenner": Person(TAN, "oval open keen long grin", ("quiff", None, BLACK), (f.jacket, CREAM, RED),
                     f.shades(PURPLE), f.showing("Icon_bolt")),
    "junel": Person(OLIVE, "oval lashes arch long smile", (None, None, COCOA), (f.jacket, CREAM, NAVY),
                    f.headscarf(TEAL), f.PLANS),
    "marlo": Person(FAIR, "round open keen bulb smile", ("short", None, GREY), (f.tails, CREAM, PURPLE),
                    [f.top_hat("#5A3A9E"), f.MONOCLE], f.showing("Icon_gold"), "curled", GREEN),
    "sabeth": Person(BROWN, "heart lashes keen small lips", ("swept", "long", SNOW), (f.tails, CREAM, RED),
                     [f.HOOPS, f.FLOWER], f.showing("Icon_star")),
    "rudo": Person(DEEP, "square open thick bulb grin", (None, None, BLACK), (f.overalls, CREAM, ORANGE),
                   f.ear_guards(RED), f.showing("Icon_brick"), "goatee"),
    "tilsa": Person(FAIR, "heart lashwink arch small grin", ("swept", "ponytail", CHESTNUT), (f.overalls, YELLOW, NAVY),
                    f.cap(RED), f.WRENCH, iris=GREEN),
    "gannet": Person(PALE, "oval bead thick long smirk", ("short", None, COCOA), (f.jumper, CREAM, BLUE),
                     [f.beret(RED), f.PENCIL], f.PLANS, "goatee"),
    "yori": Person(FAIR, "round happy arch small laugh", ("bangs", "buns", BLACK), (f.vest, PINK, YELLOW),
                   holds=f.showing("Icon_gear")),
    "bolo": Person(TAN, "wide open thick bulb laugh", ("short", None, COCOA), (f.vest, BLUE, ORANGE),
                   f.hard_hat(CREAM)),
    "vexa": Person(PALE, "heart lashes keen small smirk", ("spiky", None, PINK), (f.jacket, YELLOW, "#4A4A68"),
                   [f.PEARLS, f.goggles(TEAL)], f.WRENCH, iris=PURPLE),
    "hadrik": Person(BROWN, "square open thick long grin", (None, None, BLACK), (f.suit, CREAM, TEAL),
                     f.turban(ORANGE), f.showing("Icon_gear"), "full"),
    "nilo": Person(BROWN, "round open arch small laugh", ("curls", None, COCOA), (f.kerchief, GREEN, YELLOW),
                   holds=f.WRENCH),
    "quill": Person(PALE, "oval open arch long grin", ("parted", None, GINGER), (f.tails, CREAM, GREEN),
                    [f.FRECKLES, f.glasses(NAVY)], f.showing("Icon_missions"), iris=TEAL),
    "edda": Person(FAIR, "wide happy arch small lips", ("curls", "bun", "#D9D4EC"), (f.jumper, PURPLE, PINK),
                   [f.PEARLS, f.glasses("#E09A00")], f.MUG),
    "torvi": Person(PALE, "square lashes thick small grin", ("parted", "braids", BLOND), (f.vest, NAVY, GREEN),
                    f.lamp_hat(BLUE), f.PICK, iris=BLUE),
    "lumo": Person(OLIVE, "oval open keen long laugh", ("mohawk", None, "#4FE3FF"), (f.jacket, PURPLE, SNOW),
                   [f.glasses(TEAL, 7), f.HOOPS], f.showing("Icon_research")),
}

FACE_SIZE = 184
# The top left corner of the face's picture, on the figure's sheet.
FACE_CORNER = (36, 12)
TILTS = (-4, 3, 0, 4, -2)


def head(person):
    """What lies behind the body, and what lies over it."""
    shape, eyes, brows, nose, mouth = person.face.split()
    skin, hair_color = person.skin, person.hair[2]
    hair_back, hair_front = f.hair(*person.hair)
    chin, moustache = f.beard(person.beard, hair_color)
    return hair_back, [
        paired([disc(78, 118, 11, skin, 4.5), line("M75 115 Q79 117 78 122", 2.5, dark(skin))]),
        path(f.FACES[shape], ramp(light(skin, 0.14), skin)),
        paired(oval(97, 133, 10, 6.5, "#FF5A5A", 0, 0.26)),
        chin, f.eyes(eyes, person.iris), f.MOUTHS[mouth], moustache, f.nose(nose, skin),
        f.brows(brows, dark(hair_color, 0.35)), hair_front, person.wears,
    ]


def draw(person, number, with_arms):
    outfit, shirt, over = person.clothes
    sleeve = over if outfit in f.COATS else shirt
    arms = f.arms(sleeve, person.skin, person.holds) if with_arms else []
    behind, front = (turned(part, TILTS[number % len(TILTS)], 128, 160) for part in head(person))
    return [
        behind, mirrored(arms) if number % 2 else arms,
        path(f.TORSO, lit(shirt)), path("M112 150 V172 Q128 190 144 172 V150 Z", dark(person.skin, 0.16), 4),
        outfit(shirt, over), front,
    ]


def write_all():
    for number, (name, person) in enumerate(PEOPLE.items()):
        face = moved(draw(person, number, with_arms=False), -FACE_CORNER[0], -FACE_CORNER[1])
        write(f"UI/charIcon/new/manager_{name}", face, (FACE_SIZE, FACE_SIZE), edge=5)
        write(f"Char/manager_{name}_1", draw(person, number, with_arms=True), (256, 288), edge=5)
