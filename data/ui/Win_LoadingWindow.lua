-- The loading picture. It is drawn for the widest and the tallest screen, and all that matters lies in the middle
-- 750 x 1070, which every screen shows.

local function picture(name, sprite, x, y, width, height, node)
  node = node or {}
  table.insert(node, 1, name)
  node.Rect = { pos = { x, y }, size = { width, height }, pivot = node.pivot }
  node.Image = { sprite = "Atlas/Loading/" .. sprite }
  node.pivot = nil
  return node
end

-- Plays `track` out to `far` and back again, for ever.
local function sway(track, near, far, seconds)
  local keys = { { 0, near }, { seconds / 2, far }, { seconds, near } }
  return { clip = { loop = true, ease = "InOutSine", { [track] = keys } } }
end

local function cloud(x, y, size, drift)
  return picture("Cloud", "Cloud", x, y, 240 * size, 110 * size, { Animator = sway("move", { 0, 0 }, { drift, 0 }, 12) })
end

local function wheel(x)
  return picture("Wheel", "Wheel", x, -78, 72, 72, { RotateProxy = { speed = { 0, 0, -150 } } })
end

local function hoppingBrick(index)
  local start = index * 0.15
  local hop = { { start, { 0, 0 } }, { start + 0.2, { 0, 16 }, "OutQuad" }, { start + 0.4, { 0, 0 }, "InQuad" } }
  return picture("Brick", "Brick", (index - 1) * 58, -506, 52, 34, {
    Animator = { clip = { loop = true, length = 1, { move = hop } } },
  })
end

local drive = { { 0, { -150, 0 } }, { 4, { 150, 0 } }, { 14, { 900, 0 } } }

return { "Win_LoadingWindow", LoadingWindow = {},
  Rect = { anchor = { 0, 0, 1, 1 }, size = { 0, 0 } },
  WindowInfo = { windowType = "Tips", closeAnimType = "Alpha", animTime = 0.3 },

  { "Sky", Rect = { anchor = { 0, 0, 1, 1 }, size = { 0, 0 } }, Image = { sprite = "Atlas/Loading/Sky", hit = true } },
  picture("Rays", "Rays", 0, 380, 1000, 1000, { RotateProxy = { speed = { 0, 0, -5 } } }),
  cloud(-290, 130, 0.9, 70),
  cloud(380, 30, 0.6, -50),
  cloud(290, 600, 0.8, -80),
  cloud(-250, 760, 1.1, 60),
  picture("Site", "Site", 0, -300, 1040, 1200),
  picture("Load", "Load", -50, 152, 140, 200, {
    pivot = { 0.5, 1 },
    Animator = sway("turn", { 0, 0, -4 }, { 0, 0, 4 }, 2.6),
  }),
  { "Truck", Rect = { pos = { -40, -320 } }, Animator = { clip = { { move = drive } } },
    picture("Body", "Truck", 0, 0, 330, 190, { Animator = sway("move", { 0, 0 }, { 0, 3 }, 0.4) }),
    wheel(-102),
    wheel(-26),
    wheel(94),
  },
  picture("Logo", "Logo", 0, 400, 700, 290, { Animator = sway("grow", 1, 1.025, 2.4) }),
  hoppingBrick(0),
  hoppingBrick(1),
  hoppingBrick(2),
}
