"""Draws a diary of `play`: the deliveries, the milestones, and the link that holds the chain up."""

WIDTH, HEIGHT = 760, 340
LEFT, RIGHT, TOP, BOTTOM = 50, 740, 36, 256
STRIP_TOP, STRIP_HEIGHT = 286, 16
MINUTES_PER_TICK, BRICKS_PER_TICK = 10, 100
INK, GRID, LINE = "#33415C", "#E3E8F0", "#D9532C"
LINK_COLORS = {"Sand": "#F0C050", "Machine": "#2F80D9", "Forklifts": "#3FB070"}
MILESTONES = {
    "Machine ForkliftCount 2": "2nd forklift",
    "Sand TruckCount 2": "2nd truck",
    "Sand ExcavatorCount 2": "2nd excavator",
    "Machine MachineLv 2": "machine level 2",
    "AutoArea": "rig",
    "World 2": "world 2",
}


def element(tag, content="", **attributes):
    values = (f"{value:.1f}" if isinstance(value, float) else value for value in attributes.values())
    listed = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in zip(attributes, values))
    return f"<{tag} {listed}>{content}</{tag}>" if content != "" else f"<{tag} {listed}/>"


class Plot:
    def __init__(self, diary):
        self.diary = diary
        self.reports = [entry for entry in diary if entry["kind"] == "report"]
        self.seconds = diary[-1]["time"]
        self.most_bricks = max(report["bricks_per_minute"] for report in self.reports)

    def x(self, seconds):
        return LEFT + (RIGHT - LEFT) * seconds / self.seconds

    def y(self, bricks):
        return BOTTOM - (BOTTOM - TOP) * bricks / self.most_bricks

    def axes(self):
        yield element("text", "Bricks sold a minute", x=LEFT, y=20, font_weight="bold")
        for bricks in range(0, self.most_bricks + 1, BRICKS_PER_TICK):
            yield element("line", x1=LEFT, x2=RIGHT, y1=self.y(bricks), y2=self.y(bricks), stroke=GRID)
            yield element("text", bricks, x=LEFT - 8, y=self.y(bricks) + 4, text_anchor="end")
        for minute in range(0, self.seconds // 60 + 1, MINUTES_PER_TICK):
            yield element("text", f"{minute} min", x=self.x(minute * 60), y=BOTTOM + 18, text_anchor="middle")

    def deliveries(self):
        points = (f"{self.x(report['time']):.0f},{self.y(report['bricks_per_minute']):.0f}" for report in self.reports)
        yield element("polyline", points=" ".join(points), fill="none", stroke=LINE, stroke_width=1.5)

    def milestones(self):
        """Each label stands a line lower than the last, on the side that has more room."""
        for place, entry in enumerate(entry for entry in self.diary if entry["what"] in MILESTONES):
            x, y = self.x(entry["time"]), TOP + 12 + 15 * place
            if x > RIGHT - 100:
                label = {"x": x - 4, "y": BOTTOM - 8, "text_anchor": "end"}
            else:
                label = {"x": x + 4, "y": y}
            yield element("line", x1=x, x2=x, y1=y - 10, y2=BOTTOM, stroke=INK, stroke_dasharray="2 3")
            yield element("text", MILESTONES[entry["what"]], **label)

    def bottlenecks(self):
        """Each stretch is drawn to the end, and covered by the next."""
        link = None
        for report in self.reports:
            if report["what"] != link:
                link, x = report["what"], self.x(report["time"])
                yield element("rect", x=x, y=STRIP_TOP, width=RIGHT - x, height=STRIP_HEIGHT, fill=LINK_COLORS[link])
        yield element("text", "Held up by", x=LEFT, y=HEIGHT - 16, font_weight="bold")
        for place, (link, color) in enumerate(LINK_COLORS.items(), 1):
            yield element("rect", x=LEFT + 90 * place, y=HEIGHT - 26, width=12, height=12, fill=color)
            yield element("text", link.lower(), x=LEFT + 90 * place + 17, y=HEIGHT - 16)


def timeline(diary):
    """The text of an SVG file."""
    plot = Plot(diary)
    parts = [element("rect", width=WIDTH, height=HEIGHT, fill="white"),
             *plot.axes(), *plot.deliveries(), *plot.milestones(), *plot.bottlenecks()]
    return element("svg", "\n".join(["", *parts, ""]), xmlns="http://www.w3.org/2000/svg", width=WIDTH, height=HEIGHT,
                   font_family="sans-serif", font_size=12, fill=INK) + "\n"
