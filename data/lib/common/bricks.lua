-- The five kinds of brick, and stacks of them. A brick stands on its origin and lies along x.

local s = require("solids")
local c = require("palette")

local bricks = {
  size = { 0.15, 0.065, 0.085 },
  -- From one brick of a stack to the next.
  pitch = { 0.162, 0.068, 0.095 },
  colors = { c.brick, "#F7B32B", "#35C26B", "#3D9BF5", "#A56BF0" },
  clay = "#D9B184",
}

-- Look 0 is the raw brick; 1 and 2 are two shades of the fired one.
function bricks.color(kind, look)
  local color = bricks.colors[kind]
  if look == 0 then return c.mix(c.light(color, 0.35), bricks.clay, 0.4) end
  return look == 2 and c.light(color, 0.16) or color
end

-- Twelve triangles, with the hollow in its top.
function bricks.solid(kind, look)
  local color, length, height, depth = bricks.color(kind, look), table.unpack(bricks.size)
  return {
    s.box { length, height, depth, color, foot = 0.22, drop = "bottom" },
    s.patch { length * 0.62, depth * 0.42, c.dark(color, 0.16), pos = { 0, height + 0.002, 0 } },
  }
end

function bricks.template(kind, look)
  return { ("Brick_%02d_%d"):format(kind, look), Mesh = bricks.solid(kind, look) }
end

-- The places of a stack `across` long, `deep` and `high`, centred on the origin: layer by layer, each from the back.
function bricks.places(across, deep, high)
  return s.times(across * deep * high, function(index)
    local column, row, layer = (index - 1) % across, (index - 1) // across % deep, (index - 1) // (across * deep)
    local stagger = layer % 2 == 0 and -0.008 or 0.008
    return {
      (column - (across - 1) / 2) * bricks.pitch[1] + stagger, layer * bricks.pitch[2],
      ((deep - 1) / 2 - row) * bricks.pitch[3],
      look = (column + row + layer) % 2 + 1,
    }
  end)
end

-- Such a stack as nodes tagged "Brick", which the game shows one by one.
function bricks.slots(kind, across, deep, high)
  local places = bricks.places(across, deep, high)
  return s.times(#places, function(index)
    local place = places[index]
    return { "Brick", tag = "Brick", pos = { table.unpack(place) }, Mesh = bricks.solid(kind, place.look) }
  end)
end

-- Such a stack as solids, for scenery.
function bricks.stack(kind, across, deep, high)
  local places = bricks.places(across, deep, high)
  return s.times(#places, function(index)
    return { pos = { table.unpack(places[index]) }, bricks.solid(kind, places[index].look) }
  end)
end

-- What a forklift carries.
function bricks.load(kind)
  return { ("Bricks_%02d"):format(kind), bricks.slots(kind, 2, 2, 6) }
end

return bricks
